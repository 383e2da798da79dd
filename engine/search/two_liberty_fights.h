// The tactical generators for chains with two liberties: pressing an opponent
// chain towards capture, and guarding an own chain, with the small tests they share.
#pragma once

#include "game/record.h"

namespace go {

// Reason codes of the two generators, as the trace log records them.
constexpr int twoLibertyAttack = 3;
constexpr int twoLibertyDefence = 4;

// Proposes (reason 3) the attack on the two-liberty chain of a, the colour
// that has just moved, through its newest stone; b is to move. Labels the
// chain caughtTwoLibertyLabel or deadTwoLibertyLabel when it can be caught,
// and then leaves the attacking point in the chain's atariLiberty, which the
// later proposers of the node read.
void PressTwoLibertyChain(GameRecord& r, int a, int b, int stone);

// Proposes (reason 4) the defence of the two-liberty chain of b, the colour to
// move, through its newest stone, when a can catch it: the extension, a
// counter-capture, a connection, a key point or a better escape point. Labels
// the chain caughtTwoLibertyLabel (deadTwoLibertyLabel when it cannot be
// saved) and leaves the liberty of a's atari in its atariLiberty.
void GuardTwoLibertyChain(GameRecord& r, int a, int b, int stone);

// The chain a two-liberty generator looks at: a has just moved and b is to
// move; the chain's newest stone s, its number, size, value (its size and
// bonus) and its two liberties as the chain tactics pass found them.
struct TwoLibertyFight {
  GameRecord& r;
  int a;
  int b;
  int s;
  int c;
  int size;
  int v0;
  int d;
  int e;
};

// The fight over the chain of the stone s.
inline TwoLibertyFight FightOver(GameRecord& r, int a, int b, int s) {
  const int c = ChainOf(r, s);
  return {r, a, b, s, c, r.chainSize[c], r.chainSize[c] + r.chainBonus[c], r.firstLiberty[c], r.secondLiberty[c]};
}

// ---- the liberty-pair tests of both generators ----

// Whether the two one-liberty points p and q of a chain (k = p - q) still
// work for colour x: for neighbours AtMostOneSingleAtariNeighbour at both, for
// points one apart OnePointGapHolds; false for any other pair.
bool LibertyPairHolds(const GameRecord& r, int x, int p, int q, int k);

// True when at most one neighbour of q is a stone of x in atari, and that
// neighbour's chain, if there is one, is a single stone.
bool AtMostOneSingleAtariNeighbour(const GameRecord& r, int x, int q);

// True when no neighbour of p or of q is in atari and a single stone of x
// with two liberties beside p has q as its other liberty.
bool OnePointGapHolds(const GameRecord& r, int x, int p, int q);

// True when a weak stone of x (newest first) touches the chain: short of
// liberties and caught (capturableAtariLabel, caughtTwoLibertyLabel) or a dead
// second-line stone, or in a weak group labelled alone.
bool WeakChainTouches(const GameRecord& r, int x, int chain);

// True when the stone on q is a dead chain in atari (deadAtariLabel) on a
// second line with the five first-line points below it empty.
bool SecondLineDeadStone(const GameRecord& r, int q);

// True when the ladder catches the chain of the defender's stone target: the
// attacker's atari at atari, the defender extending at extension, in the
// position as it stands; with a helper point, a stone of the defender stands
// there first, listed above the real moves.
bool LadderCatches(GameRecord& r, int defender, int attacker, int target, int extension, int atari, int helper = 0);

// ---- the attacker's tests and finders ----

// The point from which b attacks the chain whose liberties p and q are a
// suicide point and a self-atari point for b, a's stone on either having two
// liberties: b's roomy neighbour of the self-atari point, where a's stone on
// the suicide point would be caught. 0 when there is none.
int SuicidePairAttackPoint(GameRecord& r, int a, int b, int chain, int p, int q);

// True when a's extension from q, through q's first empty neighbour, stays
// short of liberties (fewer than three for a stone of a back on q).
bool ExtensionStaysShort(GameRecord& r, int a, int b, int q);

// The point b plays on the edge after its atari at q, where a's chain would
// run along the first line between b's strong stone and a's second-line
// stone: one or two points along the edge; 0 when the shape is not there.
int EdgeFollowUpPoint(GameRecord& r, int a, int b, int q);

// ExtensionPointForLadder's answer when q has no empty neighbour.
constexpr int shutInExtension = 1;

// Where a runs on after its stone on the liberty q of its chain (n: a's
// liberties when it extends at the chain's other liberty, other that liberty,
// k the chain's size): q's first empty neighbour when a's stones there stay
// short; 0 when a cannot go that way; shutInExtension when q has no empty neighbour.
int ExtensionPointForLadder(GameRecord& r, int a, int q, int n, int other, int k);

// True when q is a 2-3 point of a corner where the 2-2 stone of the node's
// side to move, with three liberties, faces the three-stone chain of the
// colour that has just moved on the 3-3 point, with that colour's stones on
// the edge beside q and one line further in.
bool CornerTwoTwoShape(const GameRecord& r, int q);

// 1 when a diagonal point of s holds x with three liberties or more and one of
// the two points between them is empty; else 0.
int DiagonalSupportBonus(const GameRecord& r, int x, int s);

// ---- the defender's tests and finders ----

// The eye of b's own beside its chain (marked searchSuicideMark) that b
// fills now: a's stone on the chain's other liberty would stand in atari, the
// chain has more than two stones or touches the eye more than once, a's
// stones crowd the eye, no chain of a beside b's is lost, and after a's
// approach beside the other liberty b's stone on the eye could be caught.
// i and h are a's liberties at d and at e; 0 when neither liberty is such an eye.
int SurroundedLibertyMove(GameRecord& r, int a, int b, int chain, int i, int h, int d, int e);

// The capture b answers a's atari at q with (b extending at p): a's short
// chain beside b's group whose atari point stays out of a ladder after b's
// stone there. Its atari point, as a negative number; positive when p and q
// both stand on the first line or a's stone is still in play; 0 when none.
// Uses chainExcludeFlag as scratch and clears it for every chain.
int CounterCapturePoint(GameRecord& r, int a, int b, int p, int q, int s);

// The liberty of a's three-liberty chain beside q (the last one in neighbour
// order) that b takes once q is filled, when a's extension at the other
// stays under five liberties and no stone in atari (or only a dead one) is
// beside it; 0 when none.
int ThirdLibertyPoint(GameRecord& r, int a, int q);

// The other liberty o of b's first two-liberty chain beside q other than
// chain, when b's extension there gets four liberties or more and o is free
// or an eye of b's that a crowds; 0 when none.
int OtherTwoLibertyNeighbourPoint(GameRecord& r, int a, int b, int chain, int q);

// The point q + k two steps from a's two-liberty stone beside it, which
// blocks that stone's way along k when a's stone on q would be short; 0 when
// no direction gives one, or a's stone on q would keep three liberties.
int TwoStepBlockPoint(GameRecord& r, int a, int q);

// The free point beside b's chain labelled label next to p or q (in that
// order; a chain with more than two liberties) that also touches another
// chain of b, where b gets more than two liberties and a more than one; 0 when none.
int ConnectingExtension(GameRecord& r, int b, int p, int label, int q);

// True when the neighbours p and q are both open on a second line: the two
// points along the line empty and no stone of x two points along.
bool SecondLinePairOpen(const GameRecord& r, int x, int p, int q);

// True when no neighbour of q carries a caught label.
bool HasNoNegativeNeighbour(const GameRecord& r, int q);

// True when a neighbour of q belongs to chain and both diagonal points of q on
// that side hold a.
bool DiagonalsHoldColour(const GameRecord& r, int a, int q, int chain);

// True when a neighbour of q is a stone of a labelled caughtTwoLibertyLabel
// whose chain's attacking point is q.
bool IsAtariPointOfLostNeighbour(const GameRecord& r, int a, int q);

// True when no stone of chain touches a stone of a labelled caughtTwoLibertyLabel or deadTwoLibertyLabel.
bool NoLostNeighbourChain(const GameRecord& r, int a, int chain);

// True when the diagonal points of q holding x, with one more on the first
// line, are two or more.
bool CrowdedByDiagonals(const GameRecord& r, int x, int q);

}  // namespace go
