// Small tactical probes for the move generators and rule books: a few trial
// stones combined with the capturability queries and the ladder reader.
#pragma once

#include <string_view>

#include "game/record.h"

namespace go {

// True when the chain has no captureOption and a stone of b at p is not capturable by a.
bool AtariEscapeFails(GameRecord& r, int a, int b, int chain, int p);

// True when a's extension at p is safe: more than two liberties, or two that
// survive b's stone at q; false when p or q is occupied.
bool ExtensionEscapes(GameRecord& r, int a, int b, int p, int q);

// True when after b plays p (listed at listTop + 1) the chain of a through chainPoint is captured.
bool IsChainCapturableAfterMove(GameRecord& r, int a, int b, int listTop, int p, int chainPoint);

// True when, with b's stone at removed lifted, b at qb and a at qa, the chain of a
// through chainPoint1 or through chainPoint2 is captured.
bool NetAfterRemoval(GameRecord& r, int a, int b, int chainPoint2, int chainPoint1, int qa, int qb, int removed);

// The net point against the single stone s of b in atari with liberty L, or 0.
int SingleStoneNet(GameRecord& r, int a, int b, int L, int s);

// True when after a's stones at q1 and q2 a stone of b at p is captured by a.
bool CanCaptureAfterTwoStones(GameRecord& r, int a, int b, int p, int q1, int q2);

// True when b's atari at p against the two-liberty chain leaves the stone of a at q
// capturable after a extends (also true when p or q is occupied or a cannot extend well).
bool IsLadderAfterAtari(GameRecord& r, int a, int b, int chain, int q, int p);

// True when the chain's first liberty other than qa and qb is a safe point for a
// after a at qa and b at qb.
bool IsThreeLibertyChainCapturable(GameRecord& r, int a, int b, int qb, int qa, int chainPoint);

// True when after a at qa (and b at qb when it is empty) a stone of a at p is not capturable.
bool IsSafeAfterExchange(GameRecord& r, int a, int b, int p, int qb, int qa);

// b plays p with q1 and q2 kept out; 1 when a stone of a on p's remaining
// liberty is then capturable (-1 instead when p is an own eye of the side to move).
int TryMoveThenCapture(GameRecord& r, int a, int b, int q1, int q2, int p);

// The capture requirements of the two points x and y after b at p, by their classes.
int TryMoveThenCaptureIfNeeded(GameRecord& r, int a, int b, int classY, int classX, int y, int x, int p);

// True when b's move at m threatens two of a's two-liberty chains beside s at once, or captures one of them.
bool DoubleAtariAfterMove(GameRecord& r, int a, int b, int m, int s);

// True when a stone of a at p captures or wins a neighbouring chain of b not marked in regionMarks.
bool IsCapturingMove(GameRecord& r, int a, int b, int p);

// True when the chain of a has none of the ladder escapes: a double atari on two
// chasing chains, a weak chaser one point away, the edge shape, or a near
// two-liberty chaser that is itself laddered.
bool LadderHasNoEscape(GameRecord& r, int a, int b, int chain);

// True for the second-line shapes in which the stone at p escapes along the edge.
bool LadderEscapeEdgeShape(GameRecord& r, int a, int b, int p);

// A liberty where a's atari ladders a two-liberty chain of v labelled label,
// after a at qa and v at qv; 0 when none.
int FindLadderableGroupChain(GameRecord& r, int v, int a, int qv, int qa, int label);

// Size plus chainBonus of a chain of the two-liberty group beside s that a
// ladders after b connects at L, or 0.
int LadderableGroupChainValue(GameRecord& r, int a, int b, int L, int s);

// True when the chain can capture a neighbour in atari (liberty neither x1 nor x2) worth taking.
bool CounterCaptureWorth(GameRecord& r, int chain, int x1, int x2);

// True when capturing the chain of s at L (two stones when twoStones) gives the
// capturer more than 4 liberties.
bool CaptureGivesRoom(GameRecord& r, int s, int L, int twoStones);

// Shows text followed by "  確認エラー" in Label20 when showDiagnostics is set; answers 0.
int ShowCheckError(const GameRecord& r, std::string_view text);

}  // namespace go
