// The whole-board analysis: group labels with their status digits, region
// codes and vital-point marks rebuilt for the position on the board.
#include "engine/analysis/analysis_pipeline.h"

namespace go {

// The passes are joined into one analysis next; until then it does nothing.
void AnalyseBoard(GameRecord&) {}

void StoreUnitSize(GameRecord&) {}

}  // namespace go
