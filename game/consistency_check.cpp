// The self-checks after the computer's move: search state left behind,
// candidate list not cleared, and maps that break their invariants.
#include "game/consistency_check.h"

#include <string>

#include "game/codes.h"
#include "game/geometry.h"

namespace go {

namespace {

bool InLineRange(int v) { return v >= 0 && v <= 5; }

// True when point n holds every invariant the rules and the engine keep
// between two moves.
bool PointIsSound(const GameRecord& r, int n) {
  const int colour = r.boardColour[n];
  if (r.regionMarks[n] != 0 || r.chainVisitMarks[n] != 0 || r.regionOwner[n] != 0) return false;
  if (colour != empty && !IsStoneColour(colour) && colour >= 0) return false;
  if (r.pointX[n] != n / 21 || r.pointY[n] != n % 21) return false;
  if (!InLineRange(r.edgeDistanceX[n]) || !InLineRange(r.edgeDistanceY[n]) ||
      !InLineRange(r.edgeDistance[n])) {
    return false;
  }
  if (colour == empty && r.chainLiberties[n] != 0) return false;
  if (r.edgeDistance[n] == 0 &&
      (colour != offBoard || r.chainId[n] != offBoard || r.groupLabel[n] != offBoardLabel ||
       r.chainLiberties[n] != 0)) {
    return false;
  }
  return true;
}

}  // namespace

void CheckConsistency(const GameRecord& r) {
  if (r.moveCount == 0) return;
  if (r.captureStackTop != 0 || r.searchDepth != 0) {
    r.window->ShowText(TextSlot::Label19, "kg-dep error !");
  }
  for (int i = 0; i < 10; ++i) {
    if (r.candidateScores[i] != 0 || r.candidatePoints[i] != 0) {
      r.window->ShowText(TextSlot::Label20, "kati error !");
      break;
    }
  }
  // The label ends up naming the last faulty point, so only that one is written.
  int lastFaulty = -1;
  for (int n = 0; n < gridSize; ++n) {
    if (!PointIsSound(r, n)) lastFaulty = n;
  }
  if (lastFaulty >= 0) {
    r.window->ShowText(TextSlot::Label11, "shan error !" + std::to_string(lastFaulty));
  }
}

}  // namespace go
