// Whether a stone that would be played, or an existing chain, is captured:
// the two core queries, the wrappers that lay imagined stones first, and the ladder entries.
#pragma once

#include "game/record.h"

namespace go {

// True when a stone of a played at p (listed at listTop + 1) would be captured by
// b; false when it would not, or when p is occupied.
bool IsCapturableIfPlayed(GameRecord& r, int a, int b, int listTop, int p);

// True when the chain of a through p, in the position listed up to listTop with
// the captures of the last listed stone lifted, is captured by b. Shows
// "apple4 err!" and answers false when the entry at listTop holds no point.
bool IsChainCapturable(GameRecord& r, int a, int b, int listTop, int p);

// True when the stone at p on a third line is lost to b's shape without reading.
bool EdgeCaptureShape(const GameRecord& r, int b, int p);

// True when b captures the two-liberty chain of a through p by a ladder on the real board.
bool LadderCapturesTwoLibertyChain(GameRecord& r, int a, int b, int p);

// True when, after a stone of a at q, b's atari at y with a's extension at x
// ladders the chain of target.
bool LadderAfterStone(GameRecord& r, int b, int a, int x, int y, int q, int target);

// The wrappers: each answers false when one of its stone points is occupied, lays
// its stones above moveCount (or above listTop), asks the core query and takes
// the stones back.
bool IsCapturableAfterOneStone(GameRecord& r, int a, int b, int p, int q);
bool IsCapturableAfterOneStoneIfFree(GameRecord& r, int a, int b, int p, int q);
bool IsCapturableAfterTwoStones(GameRecord& r, int a, int b, int p, int q1, int q2);
bool IsCapturableAfterExchange(GameRecord& r, int a, int b, int listTop, int p, int qb, int qa);
bool IsCapturableAfterThreeStones(GameRecord& r, int a, int b, int p, int q1, int q2, int q3);
bool IsCapturableAfterFiveStones(GameRecord& r, int a, int b, int p, int q1, int q2, int q3, int q4, int q5);
bool IsChainCapturableAfterOneStone(GameRecord& r, int a, int b, int chainPoint, int q);
bool IsChainCapturableAfterTwoStones(GameRecord& r, int a, int b, int chainPoint, int q1, int q2);
bool IsChainCapturableAfterExchange(GameRecord& r, int a, int b, int chainPoint, int qa, int qb);
bool IsChainCapturableAfterThreeStones(GameRecord& r, int a, int b, int chainPoint, int q1, int q2, int q3);
bool IsChainCapturableAfterFourStones(GameRecord& r, int a, int b, int chainPoint, int q1, int q2, int q3, int q4);

}  // namespace go
