// The shape predicates and small probes of the two-liberty rule book; the
// three-liberty book asks EscapesAfterThreeBlocks too.
#pragma once

#include "game/record.h"

namespace go {

// Every probe here takes back its trial stones (and their reading-board
// entries) and its blocked points before it returns; a probe that finds one of
// its trial points occupied answers false (or 0).

// True when an orthogonal neighbour of p holds a stone of colour with a group label above 0.
bool HasLabelledNeighbourStone(const GameRecord& r, int colour, int p);

// True when p stands on a third line with a stone of colour next to it
// towards that edge and one side open down to the edge: canonical c = 8, the
// stone at (-1, 0), and (0, s), (0, 2s), (-1, s), (-2, s), (-1, 2s) empty for
// s = 1 or s = -1, in the copies of sideCopies.
bool ThirdLineOpenShape(const GameRecord& r, int colour, int p);

// Of two points, the one where a stone of colour gets exactly one liberty more
// than at the other (d liberties); 0 when they differ otherwise, or when a
// stone of chain touches an opponent stone with a negative label and fewer
// than d - 2 liberties.
int LibertyRaceChoice(GameRecord& r, int colour, int p1, int chain, int p2);

// False when a stone x of chain1 or chain2 touches a chain in atari (other
// than at b) that no snapback protects, unless a is one of the two points
// diagonal to x beside it; true otherwise.
bool HasNoUnansweredAtari(const GameRecord& r, int chain1, int chain2, int a, int b);

// With b1, b2, b3 blocked, the chain through chainPoint has one liberty e left
// that carries no mark and gives the chain's colour at most 5 liberties; true
// when a stone of colour at e gets 2 or more liberties, or a neighbour of e is
// a ko stone in atari. False when a block point is occupied or the chain
// touches a capturable stone of colour with fewer than 3 liberties.
bool EscapesAfterThreeBlocks(GameRecord& r, int colour, int chainPoint, int b1, int b2, int b3);

// With a stone of colour on the empty point p, SecondLineShape(colour, q) holds
// and q's chain touches no capturable stone of other with fewer than 3 liberties.
bool SecondLineShapeAfterMove(GameRecord& r, int colour, int other, int p, int q);

// With b1 and b2 blocked, the first empty neighbour of a stone of the group
// (chainGroupLabel groupLabel, move list newest first) that carries no mark;
// only the first empty neighbour of each stone is looked at. 0 when none, or
// when b1 or b2 is occupied.
int GroupFreeLiberty(GameRecord& r, int groupLabel, int b1, int b2);

// False when a stone of chain touches a stone of colour with fewer than 3
// liberties and a negative label whose chain is not except.
bool NoWeakDeadMarkNeighbour(const GameRecord& r, int colour, int chain, int except);

// The weak contacts of chain: neighbours of colour with fewer than 3 liberties
// and a negative label. True when fewer than two are counted; false at once
// for a contact off the first line or one that repeats the contact before it.
bool FewFirstLineContacts(const GameRecord& r, int colour, int chain);

// True when a neighbour of p belongs to a two-liberty chain other than chain
// that avoids the chain other.
bool TwoLibertyNeighbourApart(const GameRecord& r, int p, int chain, int other);

// True when no stone of chainB touches a stone of chainA.
bool ChainAvoidsChain(const GameRecord& r, int chainA, int chainB);

// When chain touches contactChain in at most one place: true for the first
// neighbour n of p with three liberties, avoiding contactChain, whose chain
// (defended by other) is captured after stones of colour at p and q1.
bool LoneContactLadder(GameRecord& r, int colour, int other, int contactChain, int chain, int q1, int p);

// The throw-in beside t against a three-liberty chain g of colour next to t:
// the liberty of g (other than t) to play, r2 when r1 touches no stone of
// other, else r1; 0 when the shape or its liberties do not allow it.
int ThrowInMove(GameRecord& r, int colour, int other, int t);

// True when a stone of chain touches a chain of colour in atari with no
// snapback, other than the chain except.
bool HasOtherAtariNeighbour(const GameRecord& r, int colour, int chain, int except);

// The chain number of the first neighbour of p holding colour; 0 when none.
int NeighbourChainOfColour(const GameRecord& r, int colour, int p);

// The sizes of the chains of colour next to p, a chain touching p twice counted twice.
int AdjacentStonesCount(const GameRecord& r, int colour, int p);

// The read of colour's stone at p2 between the blocks p1 and p3: with 3
// liberties (captures counted) whether its last liberty once p1 and p3 are
// blocked is unmarked; with 4, whether other's stone at p3 and colour's at p2
// leave colour's chain caught by the two-move read at its two liberties.
bool TwoPointBlockRead(GameRecord& r, int colour, int other, int p1, int p2, int p3);

// The attack of other on the stones s1 and s2 of colour beside the examined
// stone, after other's move and colour's answer: through the diagonal points
// d1 (against s2) and d2 (against s1).
bool FlankingAttackRead(GameRecord& r, int colour, int other, int s1, int s2, int d2, int d1, int answer, int move);

}  // namespace go
