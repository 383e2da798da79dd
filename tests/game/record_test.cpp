// Tests of the game state record: geometry tables, the game reset and the
// clock text.
#include "game/board_predicates.h"
#include "game/record.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/codes.h"

namespace go {
namespace {

struct EdgeCase {
  int point;
  int edgeDistance;
  int edgeDistanceX;
};

TEST(RecordGeometry, EdgeDistancesCountLinesFromTheNearerEdge) {
  auto r = std::make_unique<GameRecord>();
  const EdgeCase cases[] = {
      {132, 1, 1}, {174, 1, 3}, {176, 3, 3}, {220, 5, 5},
      {0, 0, 0},   {131, 0, 0}, {309, 0, 0}, {440, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(r->edgeDistance[c.point], c.edgeDistance) << "point " << c.point;
    EXPECT_EQ(r->edgeDistanceX[c.point], c.edgeDistanceX) << "point " << c.point;
  }
  EXPECT_EQ(r->lineCoord[4], 10);
  EXPECT_EQ(r->lineCoord[5], 10);
  EXPECT_EQ(r->pointX[174], 8);
  EXPECT_EQ(r->pointY[174], 6);
}

TEST(RecordReset, OffBoardCellsCarrySentinelsAndBoardPointsAreClear) {
  auto r = std::make_unique<GameRecord>();
  r->boardColour[220] = black;
  r->chainId[220] = 3;
  r->groupLabel[220] = 17;
  r->moveCount = 12;
  r->depthLimit = 7;
  r->blackName = "たろう";
  r->midway0.recordCount = 4;
  r->midway0.copies[0][0] = 99;
  ResetGame(*r);
  for (int p = 0; p < gridSize; ++p) {
    const bool on = IsOnBoard(p);
    EXPECT_EQ(r->boardColour[p], on ? 0 : offBoard) << p;
    EXPECT_EQ(r->chainId[p], on ? 0 : offBoard) << p;
    EXPECT_EQ(r->groupLabel[p], on ? 0 : offBoardLabel) << p;
  }
  EXPECT_EQ(r->moveCount, 0);
  EXPECT_EQ(r->depthLimit, 7) << "the level survives the reset";
  EXPECT_EQ(r->blackName, "ひかる くん");
  EXPECT_EQ(r->komiText, "互先 (コミ5目半)");
  EXPECT_EQ(r->midway0.recordCount, 0);
  EXPECT_EQ(r->midway0.copies[0][0], 99) << "table contents are kept";
  for (int d = 0; d < 10; ++d) EXPECT_EQ(r->searchBound[d], d % 2 ? 1000 : -1000) << d;
}

// A field of the record, how a game changes it, and whether the reset keeps that value.
struct ResetField {
  const char* name;
  void (*change)(GameRecord&);
  bool (*changed)(const GameRecord&);
  bool kept;
};

TEST(RecordReset, KeepsTheCursorLevelScoresTextsAndTraceEntriesAndZeroesTheGame) {
  const ResetField fields[] = {
      {"cursorX", [](GameRecord& r) { r.cursorX = 354; }, [](const GameRecord& r) { return r.cursorX == 354; }, true},
      {"cursorY", [](GameRecord& r) { r.cursorY = 353; }, [](const GameRecord& r) { return r.cursorY == 353; }, true},
      {"patternFile", [](GameRecord& r) { r.patternFile = 3; }, [](const GameRecord& r) { return r.patternFile == 3; }, true},
      {"blackScore", [](GameRecord& r) { r.blackScore = 40; }, [](const GameRecord& r) { return r.blackScore == 40; }, true},
      {"whiteScore", [](GameRecord& r) { r.whiteScore = 35; }, [](const GameRecord& r) { return r.whiteScore == 35; }, true},
      {"showDiagnostics", [](GameRecord& r) { r.showDiagnostics = 0; }, [](const GameRecord& r) { return r.showDiagnostics == 0; }, true},
      {"announceAtari", [](GameRecord& r) { r.announceAtari = false; }, [](const GameRecord& r) { return !r.announceAtari; }, true},
      {"traceLog entries", [](GameRecord& r) { r.traceLog[7] = 123; }, [](const GameRecord& r) { return r.traceLog[7] == 123; }, true},
      {"judgementText", [](GameRecord& r) { r.judgementText = "黒半目勝ち"; }, [](const GameRecord& r) { return r.judgementText == "黒半目勝ち"; }, true},
      {"clockText", [](GameRecord& r) { r.clockText = "0: 1: 0"; }, [](const GameRecord& r) { return r.clockText == "0: 1: 0"; }, true},
      {"programDir", [](GameRecord& r) { r.programDir = "/opt/go/"; }, [](const GameRecord& r) { return r.programDir == "/opt/go/"; }, true},
      {"traceLogCount", [](GameRecord& r) { r.traceLogCount = 8; }, [](const GameRecord& r) { return r.traceLogCount == 8; }, false},
      {"moverIsBlack", [](GameRecord& r) { r.moverIsBlack = 1; }, [](const GameRecord& r) { return r.moverIsBlack == 1; }, false},
      {"komiMode", [](GameRecord& r) { r.komiMode = 1; }, [](const GameRecord& r) { return r.komiMode == 1; }, false},
      {"gameMode", [](GameRecord& r) { r.gameMode = 3; }, [](const GameRecord& r) { return r.gameMode == 3; }, false},
      {"endPhase", [](GameRecord& r) { r.endPhase = 3; }, [](const GameRecord& r) { return r.endPhase == 3; }, false},
      {"whitePrisoners", [](GameRecord& r) { r.whitePrisoners = 4; }, [](const GameRecord& r) { return r.whitePrisoners == 4; }, false},
      {"captureLog", [](GameRecord& r) { r.captureLog[1] = 30001540; }, [](const GameRecord& r) { return r.captureLog[1] != 0; }, false},
      {"humanTime", [](GameRecord& r) { r.humanTime = 61000; }, [](const GameRecord& r) { return r.humanTime != 0; }, false},
      {"clockSnapshots", [](GameRecord& r) { r.clockSnapshots[5] = 9000; }, [](const GameRecord& r) { return r.clockSnapshots[5] != 0; }, false},
      {"computerIsBlack", [](GameRecord& r) { r.computerIsBlack = true; }, [](const GameRecord& r) { return r.computerIsBlack; }, false},
      {"chainSize", [](GameRecord& r) { r.chainSize[2] = 3; }, [](const GameRecord& r) { return r.chainSize[2] != 0; }, false},
      {"savedChainTables", [](GameRecord& r) { r.savedChainTables[11][4] = 1; }, [](const GameRecord& r) { return r.savedChainTables[11][4] != 0; }, false},
      {"vitalPoints", [](GameRecord& r) { r.vitalPoints[220] = 13; }, [](const GameRecord& r) { return r.vitalPoints[220] != 0; }, false},
      {"whiteName", [](GameRecord& r) { r.whiteName = "はなこ"; }, [](const GameRecord& r) { return r.whiteName == "はなこ"; }, false},
      {"komiText", [](GameRecord& r) { r.komiText = "定先 (コミなし)"; }, [](const GameRecord& r) { return r.komiText != "互先 (コミ5目半)"; }, false},
      {"copyCursors", [](GameRecord& r) { r.copyCursors[6] = 40; }, [](const GameRecord& r) { return r.copyCursors[6] != 0; }, false},
  };
  auto r = std::make_unique<GameRecord>();
  for (const auto& f : fields) f.change(*r);
  ResetGame(*r);
  for (const auto& f : fields) EXPECT_EQ(f.changed(*r), f.kept) << f.name;
  EXPECT_EQ(r->mapCopyBytes, 419);
  EXPECT_EQ(r->mapBytes, 441);
  EXPECT_EQ(r->chainTableBytes, 182);
  EXPECT_EQ(r->cornerAnchorA, 110);
  EXPECT_EQ(r->edgeDistance[220], 5) << "the geometry stays";
}

TEST(RecordChains, ChainOfAnswersAChainNumberOnlyForANumberedStone) {
  struct Case {
    const char* name;
    int colour;
    int chainId;
    int expected;
  };
  const Case cases[] = {
      {"a numbered black stone", black, 3, 3},
      {"a numbered white stone", white, 181, 181},
      {"an empty point with a ko mark", empty, koMark, 0},
      {"a probe block", probeMark, 4, 0},
      {"a cell off the board", offBoard, offBoard, 0},
      {"a trial stone on a ko mark", black, koMark, 0},
      {"a trial stone on a suicide mark", white, suicideMark, 0},
      {"a trial stone not numbered yet", black, 0, 0},
  };
  for (const auto& c : cases) {
    auto r = std::make_unique<GameRecord>();
    const int p = 220;
    r->boardColour[p] = c.colour;
    r->chainId[p] = c.chainId;
    EXPECT_EQ(ChainOf(*r, p), c.expected) << c.name;
  }
}

TEST(RecordClock, FormatClockWritesHoursMinutesSecondsWithoutLeadingZeros) {
  EXPECT_EQ(FormatClock(0), "0: 0: 0");
  EXPECT_EQ(FormatClock(3600000 + 2 * 60000 + 3000), "1: 2: 3");
  EXPECT_EQ(FormatClock(59999), "0: 0: 59");
  EXPECT_EQ(FormatClock(60000), "0: 1: 0");
}

TEST(RecordTurn, BlackIsToMoveAfterAnEvenNumberOfMoves) {
  auto r = std::make_unique<GameRecord>();
  EXPECT_TRUE(IsBlackToMove(*r));
  r->moveCount = 3;
  EXPECT_FALSE(IsBlackToMove(*r));
}

}  // namespace
}  // namespace go
