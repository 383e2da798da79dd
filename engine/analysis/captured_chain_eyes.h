// How much eye the capture of a weak one- or two-stone chain is worth to the
// group that encloses it, and the key point of that eye in vitalPoints.
#pragma once

#include "game/record.h"

namespace go {

// The answer of PairStoneKeyPoint for an end of a pair that gives a sound eye.
constexpr int soundPairEnd = 2000;

// Point is a weak single stone: 0 when its capture makes no eye, 1 for an eye
// the opponent can still spoil at one key point (marked in vitalPoints), 2 for
// a sound eye. Sets chainExcludeFlag on the stone's chain when it reaches the
// shared last stage.
int EvalCapturedStone(GameRecord& r, int point);

// Point is a stone of a weak two-stone chain: 0, 1 or 2 as for
// EvalCapturedStone, judged from the two ends of the pair.
int EvalCapturedPair(GameRecord& r, int point);

// The end of the pair at point: soundPairEnd when it gives a sound eye, the key
// point of the eye at this end, or 0 for no eye.
int PairStoneKeyPoint(const GameRecord& r, int weakColour, int capturingColour, int point);

}  // namespace go
