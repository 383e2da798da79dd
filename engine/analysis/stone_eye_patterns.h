// Eye patterns around a stone: edge and corner shapes in which a stone's group
// can still make an eye that no enclosed region shows yet.
#pragma once

#include "game/record.h"

namespace go {

// Tries the edge and corner eye shapes around the stone on point, of colour
// ownColour against opponentColour, in their fixed order; marks the eye point
// of every shape found in vitalPoints and answers how many were found, at most 2.
int EvalStoneEyePatterns(GameRecord& r, int opponentColour, int ownColour, int point);

}  // namespace go
