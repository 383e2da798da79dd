// Whether a stone that would be played, or an existing chain, is captured:
// the two core queries, the wrappers that lay imagined stones first, and the ladder entries.
#pragma once

#include "game/record.h"

namespace go {

// 1 when a stone of a played at p (listed at listTop + 1) would be captured by
// b; 0 when it would not, or when p is occupied.
int IsCapturableIfPlayed(GameRecord& r, int a, int b, int listTop, int p);

// 1 when the chain of a through p, in the position listed up to listTop with
// the captures of the last listed stone lifted, is captured by b. Shows
// "apple4 err!" and answers 0 when the entry at listTop holds no point.
int IsChainCapturable(GameRecord& r, int a, int b, int listTop, int p);

// 1 when the stone at p on a third line is lost to b's shape without reading.
int EdgeCaptureShape(const GameRecord& r, int b, int p);

// 1 when b captures the two-liberty chain of a through p by a ladder on the real board.
int LadderCapturesTwoLibertyChain(GameRecord& r, int a, int b, int p);

// 1 when, after a stone of a at q, b's atari at y with a's extension at x
// ladders the chain of target.
int LadderAfterStone(GameRecord& r, int b, int a, int x, int y, int q, int target);

// The wrappers: each answers 0 when one of its stone points is occupied, lays
// its stones above moveCount (or above listTop), asks the core query and takes
// the stones back.
int IsCapturableAfterOneStone(GameRecord& r, int a, int b, int p, int q);
int IsCapturableAfterOneStoneIfFree(GameRecord& r, int a, int b, int p, int q);
int IsCapturableAfterTwoStones(GameRecord& r, int a, int b, int p, int q1, int q2);
int IsCapturableAfterExchange(GameRecord& r, int a, int b, int listTop, int p, int qb, int qa);
int IsCapturableAfterThreeStones(GameRecord& r, int a, int b, int p, int q1, int q2, int q3);
int IsCapturableAfterFiveStones(GameRecord& r, int a, int b, int p, int q1, int q2, int q3, int q4, int q5);
int IsChainCapturableAfterOneStone(GameRecord& r, int a, int b, int chainPoint, int q);
int IsChainCapturableAfterTwoStones(GameRecord& r, int a, int b, int chainPoint, int q1, int q2);
int IsChainCapturableAfterExchange(GameRecord& r, int a, int b, int chainPoint, int qa, int qb);
int IsChainCapturableAfterThreeStones(GameRecord& r, int a, int b, int chainPoint, int q1, int q2, int q3);
int IsChainCapturableAfterFourStones(GameRecord& r, int a, int b, int chainPoint, int q1, int q2, int q3, int q4);

}  // namespace go
