// The territory estimate as two scores, and the leaf value the search takes
// from it for one colour.
#include "engine/analysis/score.h"

#include "game/board_predicates.h"
#include "game/codes.h"
#include "game/geometry.h"

namespace go {

namespace {

constexpr int visited = 1;           // regionMarks of a dead stone already counted
constexpr int deadStoneValue = 2;    // a dead stone counts as a point and a prisoner

}  // namespace

void CountDeadChain(GameRecord& r, int p) {
  r.floodCount += deadStoneValue;
  r.regionMarks[p] = visited;
  for (int d : neighbourOffsets) {
    const int q = p + d;
    if (r.regionMarks[q] != visited && r.boardColour[q] == r.floodColour) CountDeadChain(r, q);
  }
}

void CountScore(GameRecord& r) {
  r.blackScore = 0;
  r.whiteScore = 0;
  for (int m = r.moveCount; m >= 1; --m) {
    const int p = r.moveList[m];
    const int colour = r.boardColour[p];
    if (!IsStoneColour(colour)) continue;
    if (r.regionMarks[p] == visited || !IsDeadStoneLabel(r.groupLabel[p])) continue;
    r.floodColour = colour;
    r.floodCount = 0;
    CountDeadChain(r, p);
    (colour == white ? r.blackScore : r.whiteScore) += r.floodCount;
  }
  r.regionMarks.fill(0);
  for (int p = firstScanPoint; p <= lastScanPoint; ++p) {
    if (!IsEmpty(r, p)) continue;
    if (r.groupLabel[p] == whiteTerritory) r.whiteScore += 1;
    if (r.groupLabel[p] == blackTerritory) r.blackScore += 1;
  }
  r.whiteScore += r.whitePrisoners;
  r.blackScore += r.blackPrisoners;
}

int ScoreForColour(GameRecord& r, int colour) {
  r.evalCount += 1;
  CountScore(r);
  int value = colour == white ? r.whiteScore - r.blackScore : r.blackScore - r.whiteScore;
  if (r.searchDepth % 2 != 0) value = -value;
  return value;
}

}  // namespace go
