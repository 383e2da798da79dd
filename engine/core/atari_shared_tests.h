// The shape and neighbour tests that the generators for chains in atari share,
// with the diagonal two-liberty test that the shape rule books ask.
#pragma once

#include "game/record.h"

namespace go {

// The highest status digit of a chain whose group the atari generators count
// as weak beside a liberty.
constexpr int weakChainDigitMost = 2;

// True when a's single stone s, taken by b at its liberty d, is answered at
// once: b's stone at d keeps one liberty t, a's stone at t would have more
// than one, and b could not connect at s after that with two liberties. The
// trial stones are taken back.
bool CaptureInvitesRetake(GameRecord& r, int a, int b, int s, int d);

// The first neighbour n of the liberty d (neighbour order) that is free, with
// the point beyond it empty and, of the two points beside n, one a stone of a
// and the other empty: where b blocks a chain of a whose extension gets only
// two liberties. 0 when there is none.
int FindBlockPointNearLiberty(const GameRecord& r, int a, int d);

// True when a neighbour of q belongs to a chain with two liberties.
bool HasTwoLibertyNeighbour(const GameRecord& r, int q);

// True when a stone of chain (newest first) touches a two-liberty stone
// labelled above atariOrClosedLabel.
bool ChainTouchesWeakTwoLibertyChain(const GameRecord& r, int chain);

// True when a neighbour of q holds a stone (or probe block) labelled above
// atariOrClosedLabel whose chain has a status digit of weakChainDigitMost or less.
bool HasWeakLabelledNeighbour(const GameRecord& r, int q);

// False when the stone s stands between different groups, on the +21 or -21
// side against the +1 or -1 side, one of them labelled 1000 or more with a
// status digit of 3 or less; true otherwise.
bool NoWeakGroupAtCorner(const GameRecord& r, int s);

// The bonus for taking chain (of colour y, surrounded by x) at q: 5 when q is
// an eye-deciding point or y's key point, 5 more when one of the chain's
// stones cuts two x chains of which one is unrated and one is weak. 0, 5 or 10.
int CaptureCutBonus(const GameRecord& r, int x, int y, int q, int chain);

// The small-chain test for y's stone s in atari: true when exactly one x
// neighbour of s is a small chain in atari held in x's shape with y's weak
// stones or the edge on both sides, or when no x neighbour is in atari or weak.
bool SmallAtariChainShape(const GameRecord& r, int x, int y, int s);

// True when a diagonal point of s holds an x stone with more than one liberty
// and the two points between hold y stones of different chains, both with
// fewer than four liberties and one with exactly two.
bool DiagonalCutShape(const GameRecord& r, int x, int y, int s);

// True when a free neighbour n of q has, on a point beside n diagonal to q, an
// x stone whose chain has exactly two liberties.
bool FindDiagonalTwoLibertyNeighbour(const GameRecord& r, int x, int q);

}  // namespace go
