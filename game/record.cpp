// Construction of the game state record with its geometry tables, the game
// reset, the side to move and the clock text.
#include "game/record.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "game/codes.h"

namespace go {

namespace {

SilentWindow silentWindow;

// Line number from the nearer edge of a board coordinate 6..14.
int LineFromEdge(int c) { return c > 10 ? 15 - c : c - 5; }

void FillGeometry(GameRecord& r) {
  for (int p = 0; p < gridSize; ++p) {
    const int x = p / 21;
    const int y = p % 21;
    r.pointX[p] = x;
    r.pointY[p] = y;
    r.edgeDistanceX[p] = 0;
    r.edgeDistanceY[p] = 0;
    r.edgeDistance[p] = 0;
    if (x >= 6 && x <= 14 && y >= 6 && y <= 14) {
      r.edgeDistanceX[p] = LineFromEdge(x);
      r.edgeDistanceY[p] = LineFromEdge(y);
      r.edgeDistance[p] = std::min(r.edgeDistanceX[p], r.edgeDistanceY[p]);
    }
  }
}

// The parts of the reset that a freshly built record needs too: names, komi
// text, the off-board sentinels and the search bounds.
void SetNoGameValues(GameRecord& r) {
  r.blackName = "ひかる くん";
  r.whiteName = "ひかる くん";
  for (int p = 0; p < gridSize; ++p) {
    if (r.edgeDistance[p] == 0) {
      r.chainId[p] = offBoard;
      r.boardColour[p] = offBoard;
      r.groupLabel[p] = offBoardLabel;
    }
  }
  for (int d = 0; d < 10; ++d) {
    r.searchMove[d] = 0;
    r.searchBound[d] = d % 2 == 1 ? 1000 : -1000;
  }
  r.komiText = "互先 (コミ5目半)";
}

}  // namespace

PatternTable::PatternTable(int tableId, int mostValues, int copyAreaValues)
    : id(tableId), capacity(mostValues), copyArea(copyAreaValues) {
  copies[0].assign(static_cast<size_t>(mostValues) + 1, 0);
  for (int k = 1; k < 8; ++k) copies[k].assign(static_cast<size_t>(copyAreaValues), 0);
}

GameRecord::GameRecord() : window(&silentWindow) {
  FillGeometry(*this);
  SetNoGameValues(*this);
}

std::array<PatternTable*, 15> PatternTables(GameRecord& r) {
  return {&r.mekata1, &r.mekata2, &r.mekata11, &r.mekata12, &r.midway0,
          &r.midway2, &r.midway3, &r.midway4,  &r.yonhen0,  &r.midway1,
          &r.yose1,   &r.yose2,   &r.yonsumi1, &r.pattern1, &r.pattern2};
}

void ResetGame(GameRecord& r) {
  // A fresh record holds every zero, sentinel and constant of the no-game
  // state; the fields the reset keeps are carried over into it.
  auto fresh = std::make_unique<GameRecord>();
  fresh->window = r.window;
  fresh->cursorX = r.cursorX;
  fresh->cursorY = r.cursorY;
  fresh->patternFile = r.patternFile;
  fresh->depthLimit = r.depthLimit;
  fresh->blackScore = r.blackScore;
  fresh->whiteScore = r.whiteScore;
  fresh->showDiagnostics = r.showDiagnostics;
  fresh->traceLog = r.traceLog;
  fresh->announceAtari = r.announceAtari;
  fresh->judgementText = std::move(r.judgementText);
  fresh->clockText = std::move(r.clockText);
  fresh->programDir = std::move(r.programDir);
  // Table contents stay as they are; only their counts go back to 0.
  auto keptTables = PatternTables(r);
  auto freshTables = PatternTables(*fresh);
  for (size_t t = 0; t < keptTables.size(); ++t) {
    std::swap(freshTables[t]->copies, keptTables[t]->copies);
  }
  r = std::move(*fresh);
}

bool IsBlackToMove(const GameRecord& r) { return r.moveCount % 2 == 0; }

std::string FormatClock(int ms) {
  return std::to_string(ms / 3600000) + ": " + std::to_string(ms % 3600000 / 60000) + ": " +
         std::to_string(ms % 60000 / 1000);
}

}  // namespace go
