// The shape predicates of the three- and four-liberty rule books: small tests
// around one point, some with one short read on trial stones put back after it.
#pragma once

#include "game/record.h"

namespace go {

// Every test here leaves the board, the move list and the reading maps as it
// found them; a test that finds one of its trial points occupied answers 0.

// True when some stone of chain touches a stone of colour whose chain has
// fewer than fewerThan liberties, whose label passes labelTest and whose chain
// is not except (0: no chain left out). Chain 0 touches nothing.
bool TouchesShortLabelledStone(const GameRecord& r, int colour, int chain, int fewerThan, int except,
                               bool (*labelTest)(int));

// Whether an a stone played at p is captured once b has stones at q2 and then q1.
bool IsCapturableAfterAttackerPair(GameRecord& r, int b, int a, int p, int q1, int q2);

// With q blocked, the two liberties l1, l2 of s's chain: true when neither
// touches a short chain of b with an attacking point (TouchesShortChainWithLiberty),
// an a stone at l1 gets at most 4 liberties and one at l2 fewer than 5.
bool TrialStoneLibertyTest(GameRecord& r, int b, int a, int q, int s);

// True when a neighbour of p is a stone of c whose chain has at most two
// liberties and an atariLiberty entry.
bool TouchesShortChainWithLiberty(const GameRecord& r, int c, int p);

// With q blocked, the two liberties l1, l2 of s's chain: when an a stone at l1
// gets at most 3 liberties and one at l2 fewer than 4, l1 if it is free, else
// l2 if it is free; 0 otherwise.
int AtariSideOfTwoLiberties(GameRecord& r, int a, int s, int q);

// False when a stone of chain j touches a b stone with a negative label and
// fewer than 3 liberties, or an empty point that is no playable liberty for b.
bool HasNoWeakNeighbourNorEyeLiberty(GameRecord& r, int b, int j);

// True when e has an empty neighbour, a neighbour of colour b or a neighbour
// whose chain is in atari; an off-board neighbour counts as the other colour.
bool IsPlayableLiberty(const GameRecord& r, int b, int e);

// The loose-stone test around the a stone p (o the other colour): an a stone
// behind p with an open point before it and an a stone beside it whose outer
// point gives o more than one liberty, in the four turns; otherwise true when
// no orthogonal neighbour is an a stone and neither side of p is a hanging
// diagonal of a beside an open point.
bool LooseStoneTest(GameRecord& r, int a, int p);

// False when some stone labelled L touches a weak b stone (a negative label,
// or weaknessLevel above 12), directly or across one empty point in a line.
bool UnitFacesNoWeakChain(const GameRecord& r, int b, int L);

// False when some stone of chain j touches a stone of c labelled -14..-1.
bool HasNoDeadMarkNeighbour(const GameRecord& r, int c, int j);

// The third-line shape of the stone p (z its colour, w the other): canonical
// c = 8, (-1, 0) and (-2, 0) empty (shared by the pairs of allCopies),
// (-1, -1) to (-2, -2) empty, w at (0, 1), z at (0, -1), (0, -2), (0, -3) and
// (-1, -3). The first copy that holds decides: HasNoDeadMarkNeighbour(w, p's chain).
bool ThirdLineShape(const GameRecord& r, int p);

// The point p on a third line (canonical c = 8) with a stones at (0, -1),
// (0, -2) and (0, -3) along it and the ground towards the edge open: (-1, 0)
// and (-2, 0) empty (shared by the pairs of allCopies), (-1, -1) to (-2, -2)
// empty, (-2, -3) empty or both (-1, -3) and (-2, -3) a stones, and (-1, -3)
// occupied or worth fewer than 6 liberties to a. True at the first copy that holds.
bool SecondLineShape(GameRecord& r, int a, int p);

// The net against s's chain j of a, with q the point beside s toward the far
// point two steps away: on one side the two points beside q and the far point
// empty, the two beyond them on j, and b escaping after the three blocks
// (EscapesAfterThreeBlocks); then true when an a stone at the far point gets
// exactly 3 liberties. False for a q not beside s.
bool JumpNetPattern(GameRecord& r, int a, int b, int q, int s);

// b at r4, a at r3, b at r2: when s's chain is then captured, true when the
// jumping partner p is captured with b at r1 in place of r2. False when a
// point is occupied, an a stone at r3 would get more than 4 liberties, or b's
// stones at r2 or r1 would get at most 2.
bool LadderAfterThreeStones(GameRecord& r, int a, int b, int p, int s, int r1, int r2, int r3, int r4);

}  // namespace go
