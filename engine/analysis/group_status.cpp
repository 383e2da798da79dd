// The group status coordinator: every pass that raises or lowers the status
// digits of the labelled units, in its fixed order.
#include "engine/analysis/group_status.h"

#include <algorithm>
#include <array>

#include "engine/analysis/boundary_eyes.h"
#include "engine/analysis/captured_chain_credit.h"
#include "engine/analysis/corner_life.h"
#include "engine/analysis/eye_regions.h"
#include "engine/analysis/group_labels.h"
#include "engine/analysis/nakade.h"
#include "engine/analysis/two_liberty_chains.h"
#include "engine/analysis/weak_chains.h"
#include "engine/analysis/weak_group_key_points.h"
#include "engine/core/capture_queries.h"
#include "engine/patterns/eye_shape_tables.h"
#include "engine/rulebooks/group_life_rules.h"
#include "game/board_predicates.h"
#include "game/chain_walks.h"
#include "game/codes.h"
#include "game/geometry.h"

namespace go {
namespace {

constexpr int boardPointCount = 81;  // the points of the 9x9 board

// True when both points between s and its diagonal s + d are empty.
bool OpenDiagonal(const GameRecord& r, int s, int d) {
  return IsEmpty(r, s + XStepOf(d)) && IsEmpty(r, s + YStepOf(d));
}

// Calls visit(q) for the points a stone s reaches: its four neighbours, then
// its diagonals with both points between empty.
template <class Visit>
void ForReachedPoints(const GameRecord& r, int s, Visit visit) {
  for (int d : neighbourOffsets) visit(s + d);
  for (int d : diagonalOffsets) {
    if (OpenDiagonal(r, s, d)) visit(s + d);
  }
}

// The corner and side eye-shape tables, once for every chain with more than
// one liberty that no earlier match took into its shape.
void MatchEyeShapesOfChains(GameRecord& r) {
  WalkChains(r, [&](int chain, int s) {
    if (r.chainLiberties[s] <= 1) return false;
    r.eyeChainId = chain;
    if (r.eyeShapeUsed[chain] != 0) return false;
    const int own = r.boardColour[s];
    r.eyeOwnerColour = own;
    r.eyeOpponentColour = Opponent(own);
    r.eyeOwnerIsMover = IsMoverColour(r, own) ? 1 : 0;
    const int value = MatchCornerSideEyeShapes(r);
    if (value > 0) AddToGroupStatus(r, r.groupLabel[s], value);
    return false;
  });
}

// Evaluates every enclosed region of a stone's own territory that the stone
// reaches orthogonally, or diagonally with both points between empty, for the
// stone's group; each region once.
void EvaluateEnclosedRegions(GameRecord& r) {
  WalkListedStones(r, [&](int s) {
    const int own = r.boardColour[s];
    const int territory = TerritoryCode(own);
    r.eyeOwnerColour = own;
    r.eyeOpponentColour = Opponent(own);
    const auto evaluate = [&](int q) {
      if (r.groupLabel[q] != territory || r.regionOwner[q] != 0) return;
      r.eyeGroupLabel = r.groupLabel[s];
      EvaluateEyeRegion(r, q);
    };
    ForReachedPoints(r, s, evaluate);
  });
}

// The first neighbour of s, in the neighbour order, that is an empty vital
// point of an eye shape outside any region; a stone on the second line does
// not look toward the edge. 0 when none.
int MarkedEscapePoint(const GameRecord& r, int s) {
  const std::array<bool, 4> inside{r.pointX[s] < secondLineHigh, r.pointX[s] > secondLineLow,
                                   r.pointY[s] < secondLineHigh, r.pointY[s] > secondLineLow};
  for (int k = 0; k < 4; ++k) {
    const int q = s + neighbourOffsets[k];
    if (inside[k] && r.vitalPoints[q] == eyeShapeVitalMark && IsEmpty(r, q) &&
        r.groupLabel[q] < regionUnderEvaluation) {
      return q;
    }
  }
  return 0;
}

// Writes code on p and on every 3900 point connected to it orthogonally.
void FloodRegionCode(GameRecord& r, int p, int code) {
  r.groupLabel[p] = code;
  for (int d : neighbourOffsets) {
    if (r.groupLabel[p + d] == regionUnderEvaluation) FloodRegionCode(r, p + d, code);
  }
}

// Clears the owners of the evaluated regions and the region marks.
void ClearRegionScratch(GameRecord& r) {
  const int cells = std::clamp(r.mapCopyBytes, 0, gridSize);
  std::fill_n(r.regionOwner.begin(), cells, 0);
  std::fill_n(r.regionMarks.begin(), cells, 0);
}

}  // namespace

void EvaluateGroupStatus(GameRecord& r) {
  MarkWeakChains(r);
  MatchEyeShapesOfChains(r);
  EvaluateEnclosedRegions(r);
  CreditAtariChainsOnEyePoints(r);
  StoreChainGroupLabels(r);
  ResolveTwoLibertyGroups(r);
  RestoreRegionLabels(r);
  CreditBoundaryEyes(r);
  ClearRegionScratch(r);
  ReduceEdgeEyes(r);
  MarkWeakGroupKeyPoints(r, 0);
  DetectSeki(r);
  CheckEnclosedChains(r);
  CreditCapturedChains(r);
  RemarkStoneNeighbours(r);
  CornerStatusShapes(r, black, white);
  CornerStatusShapes(r, white, black);
  FindCornerShapeMove(r, black, white);
  FindCornerShapeMove(r, white, black);
  MarkWeakGroupKeyPoints(r, 1);
}

void CreditAtariChainsOnEyePoints(GameRecord& r) {
  std::array<int, boardPointCount> tried{};
  int triedCount = 0;
  WalkListedStones(r, [&](int s) {
    const int label = r.groupLabel[s];
    if (label <= atariOrClosedLabel || statusDigit(label) != 3 || r.eyeShapeUsed[ChainOf(r, s)] != 0) return;
    const int q = MarkedEscapePoint(r, s);
    if (q == 0) return;
    r.vitalPoints[q] = escapeTestMark;
    tried[triedCount++] = q;
    const int own = r.boardColour[s];
    if (IsCapturableIfPlayed(r, Opponent(own), own, r.moveCount, q)) ReplaceLabel(r, label, label + 2);
  });
  for (int i = 0; i < triedCount; ++i) r.vitalPoints[tried[i]] = eyeShapeVitalMark;
}

void StoreChainGroupLabels(GameRecord& r) {
  WalkChains(r, [&](int chain, int s) {
    const int label = r.groupLabel[s];
    r.chainGroupLabel[chain] = label;
    if (label > atariOrClosedLabel && r.neighbourLabel[chain] == 0) {
      const int common = CommonNeighbourLabel(r, Opponent(r.boardColour[s]), label);
      if (common > 0) r.neighbourLabel[chain] = common;
    }
    return false;
  });
}

void RestoreRegionLabels(GameRecord& r) {
  WalkListedStones(r, [&](int s) {
    const int territory = TerritoryCode(r.boardColour[s]);
    ForReachedPoints(r, s, [&](int q) {
      if (r.groupLabel[q] == regionUnderEvaluation) FloodRegionCode(r, q, territory);
    });
  });
}

void RemarkStoneNeighbours(GameRecord& r) {
  WalkListedStones(r, [&](int s) {
    const int side = SideCode(r.boardColour[s]);
    for (int d : neighbourOffsets) {
      int& code = r.groupLabel[s + d];
      if (code == creditedBoundaryPoint) code = side;
      else if (code == creditedNeutralPoint) code = neutralRegion;
    }
    for (int d : diagonalOffsets) {
      int& code = r.groupLabel[s + d];
      if (code == creditedBoundaryPoint && OpenDiagonal(r, s, d)) code = side;
      else if (code == creditedNeutralPoint) code = neutralRegion;
    }
  });
}

}  // namespace go
