// Cut marks and atari mouths: the points where the opponent can cut or break
// into a stone's shape (vitalPoints), and opponent stones in atari in a mouth.
#pragma once

#include "game/record.h"

namespace go {

// Walks the move list from the newest move down and marks, beside each
// two-liberty stone whose shape is closed on three sides, the point the
// opponent would cut at: 1 (black) or 2 (white) for a stone of the engine's
// colour, 45 for a stone of the other side.
void MarkDiagonalShapePoints(GameRecord& r);

// The cut rules of the stone on s, run by the shape pass between its
// third-line and two-point-jump rules: the diagonal pair, the one-point jump
// and the knight's move, in that order.
void MarkCutPoints(GameRecord& r, int s);

// The diagonal pair toward s+22 and its x-mirror toward s-20.
void MarkDiagonalPairCuts(GameRecord& r, int s);

// The one-point jumps toward s+42 and s+2; a cut found toward s+42, or a
// stop there, ends the rule before s+2 is tried.
void MarkOnePointJumpCuts(GameRecord& r, int s);

// The knight's moves toward s+43, s+41, s+23 and s-19, in that order; a cut
// mark set and stopped at in one of them ends the rule.
void MarkKnightsMoveCuts(GameRecord& r, int s);

// After all stones: flags in eyeShapeFlag the opponent chains in atari that sit
// in the mouth of a stone's shape and still have an escape.
void MarkAtariMouths(GameRecord& r);

// True when, after an own stone on p, the opponent of the stone on s can play q2
// beside its stone on q3, and q3 beside its stone on q2, without the stone
// being capturable; false also when a point is taken or no opponent stone is near.
bool OpponentCanHoldPair(GameRecord& r, int s, int p, int q2, int q3);

// True when none of the eight points around p holds a stone of colour.
bool HasNoStoneAround(const GameRecord& r, int colour, int p);

// True when own can defend the gap q2 against opp's push through the points p1/p2.
bool IsGapDefended(GameRecord& r, int opp, int own, int p1, int p2, int q1, int q2);

// The number of empty points among the four neighbours of p.
int CountEmptyNeighbours(const GameRecord& r, int p);

// True when own, playing beside the gap, can attack one of the flanking opponent
// chains through p1 or p2.
bool CanAttackFlankingChain(GameRecord& r, int opp, int own, int p1, int p2, int q1, int q2, int q3);

}  // namespace go
