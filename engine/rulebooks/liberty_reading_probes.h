// The reading probes of the three- and four-liberty rule books: small fights
// read on trial stones for one rule each, two of them proposing the rule's point.
#pragma once

#include "game/record.h"

namespace go {

// Every probe lists its trial stones above moveCount (the first at moveCount
// + 1), blocks points with probeMark for one liberty search at a time, and
// takes all of it back, the reading maps included, before it returns. An
// occupied trial point, or a liberty search that finds nothing, answers 0.
// a is the colour of the chain under test and b the other, unless named otherwise.

// Rule 302: q a liberty of s's three-liberty chain where b would stand in
// self-atari. On an empty q it first sets regionOwner(q) and patAnswer to 1;
// then reads whether b's play around q catches the chain (1) or not (0).
bool SelfAtariLibertyProbe(GameRecord& r, int a, int b, int s, int q);

// True when none of p's four diagonal points holds c, or one does and p is not on the first line.
bool HasFewDiagonalsOfColour(const GameRecord& r, int c, int p);

// True when a stone of chain j touches a stone of c labelled -14..-1 whose
// chain has fewer than three liberties and is not chain x.
bool TouchesCapturableShortChain(const GameRecord& r, int c, int j, int x);

// Rule 314: JumpLibertyProbe in each of the eight frames of a one-point jump
// from s to an a stone with the point between free and one side open.
// type 1 when s has the colour to move, 2 otherwise.
void JumpLibertyRule(GameRecord& r, int b, int a, int type, int s);

// Rule 314 in one frame: with q1 and q2 blocked, the last liberty t of s's
// chain; proposes (size(s), reason 314) a diagonal of t beside its two-liberty
// a neighbour, q2 or t.
void JumpLibertyProbe(GameRecord& r, int b, int a, int type, int q1, int q2, int s);

// Rule 315 (frame (2, -1), (2, 0), s, (0, -1), (1, -1), (1, 0)): whether b's
// cut through the jump catches s's chain.
bool JumpCutProbe(GameRecord& r, int a, int b, int p1, int p2, int s, int q1, int q2, int q3);

// True when a neighbour n of t is an a stone whose chain has two liberties and
// neither diagonal point of t beside n is a chain in atari (no ko shape) whose
// point beside t belongs to chain j.
bool TwoLibertyNeighbourOfLiberty(const GameRecord& r, int a, int t, int j);

// Rule 329 (frame (2, 1), s, (0, 1), (1, 1), (1, 0)): whether b's cut ladders
// s's chain, or captures the chain through p.
bool CutLadderProbe(GameRecord& r, int a, int b, int p, int s, int q1, int q2, int q3);

// Rule 328: with q and r2 blocked, the last liberty t of s's chain is empty,
// worth more than one liberty to b and fewer than four to a.
bool RemainingLibertyTest(GameRecord& r, int b, int a, int q, int r2, int s);

// Rule 318 (frame s, (1, -1), (1, 0)): whether b's block at q ladders s's chain.
bool BlockLadderProbe(GameRecord& r, int a, int b, int s, int n, int q);

// Rule 317: the second-line connection of s between two a stones; proposes at
// most one point (type 1 when s has the colour that just moved, 2 otherwise).
void SecondLineConnectionRule(GameRecord& r, int a, int b, int type, int s);

// Rule 403: the approach point against two two-liberty a chains diagonal to
// s's four-liberty chain that ladders s's chain; 0 when none.
int DoubleApproachPoint(GameRecord& r, int b, int a, int s);

// b at x1, a at x2, b at x3, a at x4: whether the ladder on s's liberties l1, l2 then catches it.
bool DoubleApproachLadder(GameRecord& r, int b, int a, int s, int l2, int l1, int x4, int x3, int x2, int x1);

}  // namespace go
