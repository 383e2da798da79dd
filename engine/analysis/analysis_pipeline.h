// The whole-board analysis: group labels with their status digits, region
// codes and vital-point marks rebuilt for the position on the board.
#pragma once

#include "game/record.h"

namespace go {

// Rebuilds the chain tactics, the territory map, the unit labels and every
// status pass for the current position. Expects the chain numbers, sizes and
// liberties of the board to be current and the move list to hold the stones.
void AnalyseBoard(GameRecord& r);

// Gives every chain of the unit just filled (its newest stone labelled
// floodCount) the unit's stone count floodStones as unitSize.
void StoreUnitSize(GameRecord& r);

}  // namespace go
