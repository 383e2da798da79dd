// Tests of the game state record: geometry tables, the game reset and the
// clock text.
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
