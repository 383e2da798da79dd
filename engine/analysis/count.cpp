// The count at the end of the game: territory of the empty regions bounded by
// one colour only, and the territory and result texts with or without komi.
#include "engine/analysis/count.h"

#include <string>

#include "game/board_predicates.h"
#include "game/codes.h"
#include "game/geometry.h"

namespace go {

namespace {

constexpr int visited = 1;  // regionMarks of a point the count has flooded

// Marks every point of the region and counts it; the flood never stops
// early, so no later flood can start inside a region that touched both
// colours and claim the rest of it.
void FloodRegion(GameRecord& r, int other, int p, int& counter, bool& touchesOther) {
  counter += 1;
  r.regionMarks[p] = visited;
  for (int d : neighbourOffsets) {
    if (r.boardColour[p + d] == other) touchesOther = true;
  }
  for (int d : neighbourOffsets) {
    const int q = p + d;
    if (r.regionMarks[q] != visited && IsEmpty(r, q)) {
      FloodRegion(r, other, q, counter, touchesOther);
    }
  }
}

}  // namespace

bool FillPlainRegion(GameRecord& r, int other, int p, int& counter) {
  bool touchesOther = false;
  FloodRegion(r, other, p, counter, touchesOther);
  return !touchesOther;
}

void CountPlainTerritory(GameRecord& r) {
  for (int m = r.moveCount; m >= 1; --m) {
    const int s = r.moveList[m];
    const int colour = r.boardColour[s];
    if (!IsStoneColour(colour)) continue;
    for (int d : neighbourOffsets) {
      const int q = s + d;
      if (!IsEmpty(r, q) || r.regionMarks[q] == visited) continue;
      int counter = 0;
      if (FillPlainRegion(r, Opponent(colour), q, counter)) {
        (colour == black ? r.blackScore : r.whiteScore) += counter;
      }
    }
  }
  r.regionMarks.fill(0);
}

void ShowTerritoryCount(GameRecord& r) {
  r.window->ShowText(TextSlot::Label11, "黒地" + std::to_string(r.blackScore) + " 白地" +
                                            std::to_string(r.whiteScore));
  r.scoreDifference = r.blackScore - r.whiteScore;
  ComposeResultText(r);
  r.window->ShowText(TextSlot::Label13, r.judgementText);
}

void ComposeResultText(GameRecord& r) {
  if (r.komiMode != 0) {
    const int n = r.scoreDifference;
    if (n > 0) {
      r.judgementText = "黒 " + std::to_string(n) + " 目勝ち";
    } else if (n < 0) {
      r.judgementText = "白 " + std::to_string(-n) + " 目勝ち";
    } else {
      r.judgementText = "  持碁";
      if (r.endPhase != gamePlaying) r.window->ShowText(TextSlot::Label20, "めでたし めでたし !");
    }
    return;
  }
  // Komi 5.5: black wins by d - 0.5 points, so d = 1 is a half-point win for
  // black and d = 0 a half-point win for white.
  const int d = r.scoreDifference - 5;
  r.scoreDifference = d;
  if (d >= 2) {
    r.judgementText = "黒 " + std::to_string(d - 1) + " 目半勝ち";
  } else if (d == 1) {
    r.judgementText = "黒半目勝ち";
  } else if (d == 0) {
    r.judgementText = "白半目勝ち";
  } else {
    r.judgementText = "白 " + std::to_string(-d) + " 目半勝ち";
  }
}

}  // namespace go
