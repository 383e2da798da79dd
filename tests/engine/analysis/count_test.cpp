// Tests of the count at the end of the game: the result texts with and
// without komi, and territory that does not depend on the order of the moves.
#include "engine/analysis/count.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/codes.h"
#include "support/board_diagram.h"
#include "support/recording_window.h"

namespace go {
namespace {

class CountTexts : public ::testing::Test {
 protected:
  CountTexts() { r->window = &window; }
  std::unique_ptr<GameRecord> r = std::make_unique<GameRecord>();
  test::RecordingWindow window;
};

TEST_F(CountTexts, ResultTextFollowsTheDifferenceAndTheKomi) {
  struct Case {
    int komiMode;
    int blackScore;
    int whiteScore;
    const char* result;
    int storedDifference;
  };
  const Case cases[] = {
      // Without komi: the plain difference.
      {1, 20, 17, "黒 3 目勝ち", 3},
      {1, 17, 20, "白 3 目勝ち", -3},
      {1, 12, 12, "  持碁", 0},
      // Komi 5.5: the difference less 5 is stored, and decides half points.
      {0, 30, 20, "黒 4 目半勝ち", 5},
      {0, 27, 20, "黒 1 目半勝ち", 2},
      {0, 26, 20, "黒半目勝ち", 1},
      {0, 25, 20, "白半目勝ち", 0},
      {0, 24, 20, "白 1 目半勝ち", -1},
      {0, 0, 0, "白 5 目半勝ち", -5},
      {0, 10, 30, "白 25 目半勝ち", -25},
  };
  for (const Case& c : cases) {
    window.Clear();
    r->komiMode = c.komiMode;
    r->blackScore = c.blackScore;
    r->whiteScore = c.whiteScore;
    ShowTerritoryCount(*r);
    const std::string label = std::to_string(c.blackScore) + " to " + std::to_string(c.whiteScore) +
                              (c.komiMode == 0 ? " with komi" : " without komi");
    EXPECT_EQ(window.Text(TextSlot::Label11),
              "黒地" + std::to_string(c.blackScore) + " 白地" + std::to_string(c.whiteScore))
        << label;
    EXPECT_EQ(r->judgementText, c.result) << label;
    EXPECT_EQ(window.Text(TextSlot::Label13), c.result) << label;
    EXPECT_EQ(r->scoreDifference, c.storedDifference) << label;
  }
}

TEST_F(CountTexts, JigoIsCelebratedOnlyOnceTheGameIsOver) {
  r->komiMode = 1;
  r->scoreDifference = 0;
  ComposeResultText(*r);
  EXPECT_EQ(r->judgementText, "  持碁");
  EXPECT_EQ(window.Text(TextSlot::Label20), "");
  r->endPhase = gameCounted;
  ComposeResultText(*r);
  EXPECT_EQ(window.Text(TextSlot::Label20), "めでたし めでたし !");
  // With komi no game ends in jigo, and the greeting never shows.
  window.Clear();
  r->komiMode = 0;
  r->scoreDifference = 5;
  ComposeResultText(*r);
  EXPECT_EQ(r->judgementText, "白半目勝ち");
  EXPECT_EQ(window.Text(TextSlot::Label20), "");
}

// Black's wall on row 4, white's on row 8: rows 1-3 are black's, row 9 is
// white's, and the three rows between the walls touch both colours.
constexpr const char* twoWalls = R"(
  . . . . . . . . .
  . . . . . . . . .
  . . . . . . . . .
  X X X X X X X X X
  . . . . . . . . .
  . . . . . . . . .
  . . . . . . . . .
  O O O O O O O O O
  . . . . . . . . .
)";

// The count walks the moves from the newest; the stones of the colour
// played last are the first to flood the band between the walls.
TEST(PlainTerritory, ARegionTouchingBothColoursCountsForNobodyWhicheverColourMovedLast) {
  const std::vector<int> blacks = test::DiagramStones(twoWalls, black);
  const std::vector<int> whites = test::DiagramStones(twoWalls, white);
  struct Order {
    const char* name;
    std::vector<int> moves;
  };
  std::vector<int> blackLast = whites;
  blackLast.insert(blackLast.end(), blacks.begin(), blacks.end());
  std::vector<int> whiteLast = blacks;
  whiteLast.insert(whiteLast.end(), whites.begin(), whites.end());
  for (const Order& order : {Order{"black stones played last", blackLast}, Order{"white stones played last", whiteLast}}) {
    auto r = test::MakePosition(twoWalls, order.moves);
    ASSERT_EQ(r->boardColour[order.moves.back()], order.moves.back() == blacks.back() ? black : white);
    r->blackScore = 0;
    r->whiteScore = 0;
    CountPlainTerritory(*r);
    EXPECT_EQ(r->blackScore, 27) << order.name;
    EXPECT_EQ(r->whiteScore, 9) << order.name;
    EXPECT_EQ(test::MapDiagram(r->regionMarks), test::MapDiagram(PointMap{})) << order.name;
  }
}

TEST(PlainTerritory, AFloodThatMeetsTheOtherColourStillMarksItsWholeRegion) {
  auto r = test::MakePosition(twoWalls);
  int counter = 0;
  EXPECT_FALSE(FillPlainRegion(*r, white, test::At(4, 5), counter));
  EXPECT_EQ(counter, 27);
  EXPECT_EQ(test::MapDiagram(r->regionMarks), test::Diagram(R"(
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    1 1 1 1 1 1 1 1 1
    1 1 1 1 1 1 1 1 1
    1 1 1 1 1 1 1 1 1
    . . . . . . . . .
    . . . . . . . . .
  )"));
  counter = 0;
  EXPECT_TRUE(FillPlainRegion(*r, white, test::At(9, 1), counter));
  EXPECT_EQ(counter, 27);
}

// Dead stones removed in the marking phase leave their points empty while
// their moves stay in the move list; the points count for the side around them.
TEST(PlainTerritory, PointsOfRemovedDeadStonesCountForTheSurroundingColour) {
  auto r = test::MakePosition(R"(
    . . . . . . . . .
    . O . . . . . . .
    . . . . . . . . .
    X X X X X X X X X
    . . . . . . . . .
    . . . . . . . . .
    O O O O O O O O O
    . . . . . . . . .
    . . . . . . . . .
  )");
  r->boardColour[test::At(2, 2)] = empty;  // as the marking phase removes a dead chain
  CountPlainTerritory(*r);
  EXPECT_EQ(r->blackScore, 27);
  EXPECT_EQ(r->whiteScore, 18);
}

}  // namespace
}  // namespace go
