// The whole-board analysis: group labels with their status digits, region
// codes and vital-point marks rebuilt for the position on the board.
#include "engine/analysis/analysis_pipeline.h"

#include "engine/analysis/group_status.h"
#include "engine/analysis/territory_map.h"
#include "engine/analysis/unit_labels.h"
#include "engine/core/chain_tactics.h"
#include "game/board_predicates.h"
#include "game/chain_walks.h"
#include "game/codes.h"

namespace go {
namespace {

// Labels every chain in atari alone, newest first, and gives it its own size
// as unit size. A point listed twice is labelled at its newest entry only.
void LabelAtariChains(GameRecord& r) {
  WalkListedStones(r, [&](int s) {
    if (r.chainLiberties[s] != 1 || r.groupLabel[s] != 0) return;
    r.floodCount += unitNumberStep;
    r.floodParam = r.floodCount + atariChainLabelBase;
    r.floodColour = r.boardColour[s];
    FillAtariChainLabel(r, s);
    const int chain = ChainOf(r, s);
    r.unitSize[chain] = r.chainSize[chain];
  });
}

// Joins the remaining stones into units, newest first, each with the next
// unit number, and stores each unit's stone count with its chains.
void LabelUnits(GameRecord& r) {
  WalkListedStones(r, [&](int s) {
    if (r.groupLabel[s] != 0) return;
    r.floodCount += unitNumberStep;
    r.floodColour = r.boardColour[s];
    r.floodOtherColour = Opponent(r.boardColour[s]);
    FillConnectedUnit(r, s);
    StoreUnitSize(r);
    r.floodStones = 0;
  });
}

}  // namespace

void AnalyseBoard(GameRecord& r) {
  UpdateChainTactics(r);
  ClassifyEmptyRegions(r);
  r.floodCount = 0;
  r.floodStones = 0;
  LabelAtariChains(r);
  const int lastAtariLabel = r.floodCount;
  LabelUnits(r);
  AddUnitOpenness(r, lastAtariLabel);
  EvaluateGroupStatus(r);
}

void StoreUnitSize(GameRecord& r) {
  WalkChains(r, [&](int chain, int s) {
    if (r.groupLabel[s] == r.floodCount) r.unitSize[chain] = r.floodStones;
    return false;
  });
}

}  // namespace go
