// The alpha-beta step of the search: one trial move played, valued and taken
// back; and the root's probe of what passing would be worth.
#include "engine/search/alpha_beta.h"

#include <algorithm>

#include "engine/analysis/analysis_pipeline.h"
#include "engine/analysis/estimate_refinement.h"
#include "engine/search/search_node.h"
#include "game/board_predicates.h"
#include "game/board_rules.h"

namespace go {

namespace {

// Below this depth the window's messages are let through, so Back can be pressed.
constexpr int pumpDepthBelow = 5;

// A node's value, taken back down when the node had no candidates (no
// searched value comes near this).
constexpr int offsetValuesAbove = 2000;
int WithoutLeafOffset(int value) { return value > offsetValuesAbove ? value - leafWithoutCandidates : value; }

// Takes the trial move at point back and puts the stones it captured back for
// a, their colour, with the prisoners they gave.
void UndoTrialMove(GameRecord& r, int a, int point, int captured) {
  r.moveCount -= 1;
  r.searchDepth -= 1;
  r.readingLiberties[point] = 0;
  r.readingChainId[point] = 0;
  r.chainId[point] = 0;
  r.chainLiberties[point] = 0;
  r.boardColour[point] = empty;
  for (int d : neighbourOffsets) {
    if (IsEmpty(r, point + d)) r.chainId[point + d] = 0;
  }
  for (int i = 0; i < captured; ++i) {
    r.boardColour[r.captureStack[r.captureStackTop]] = a;
    r.captureStackTop -= 1;
    PrisonersTakenOf(r, a) -= 1;
  }
}

}  // namespace

int SearchNode(GameRecord& r, int a, int m, int point, int bound, int callerPicks) {
  if (r.searchDepth < pumpDepthBelow) r.window->ProcessMessages();
  if (r.abortFlag) return searchAborted;

  ClearPointMarks(r);
  r.searchDepth += 1;
  r.moveCount += 1;
  r.searchNodeCount += 1;
  r.boardColour[point] = m;
  r.searchMove[r.searchDepth] = point;
  r.moveList[r.moveCount] = point;
  const int stackBefore = r.captureStackTop;
  UpdateAfterMove(r, a, m);
  const int captured = r.captureStackTop - stackBefore;
  r.moverIsBlack ^= 1;

  int value = 0;
  if (r.searchDepth == r.depthLimit) {
    AnalyseBoard(r);
    RefineTerritory(r);
    value = searchSeam.leafScore(r, a);
  } else {
    MarkSearchPoints(r, m, a);
    AnalyseBoard(r);
    value = GenerateAndSearchCandidates(r, m, a);
    r.searchBound[r.searchDepth] = StartingBound(r.searchDepth);
    value = WithoutLeafOffset(value);
  }

  UndoTrialMove(r, a, point, captured);
  r.moverIsBlack ^= 1;

  const int d = r.searchDepth;
  if (d % 2 == 1 && value < bound) {
    bound = value;
    r.searchBound[d] = std::min(r.searchBound[d], bound);
  } else if (d % 2 == 0 && value > bound) {
    bound = value;
    r.searchBound[d] = std::max(r.searchBound[d], bound);
    if (d == 0) r.chosenMove = point;
  }
  // The calling node stops once its bound can no longer change its parent's choice.
  r.cutoffFlag = 0;
  if (d > 0 && callerPicks > 1) {
    const int parentBest = r.searchBound[d - 1];
    if ((d % 2 == 1 && parentBest >= bound) || (d % 2 == 0 && parentBest <= bound)) r.cutoffFlag = 1;
  }
  return bound;
}

int EvaluatePass(GameRecord& r, int a, int b) {
  r.searchNodeCount += 1;
  ClearPointMarks(r);
  r.searchDepth += 1;
  r.moveCount += 1;
  r.searchMove[1] = 0;
  r.moveList[r.moveCount] = 0;
  UpdateAfterMove(r, a, b);
  r.moverIsBlack ^= 1;
  MarkSearchPoints(r, b, a);
  AnalyseBoard(r);

  const int value = GenerateAndSearchCandidates(r, b, a);

  r.searchBound[1] = StartingBound(1);
  r.cutoffFlag = 0;
  r.searchDepth -= 1;
  r.moveCount -= 1;
  r.moverIsBlack ^= 1;
  return WithoutLeafOffset(value);
}

}  // namespace go
