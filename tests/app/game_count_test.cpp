// The count at the end of a game in the window: territory and result texts
// with and without komi, and regions that touch both colours in either move order.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game_fixture.h"

namespace go::testing {
namespace {

using GameCount = GameTest;

// The stones of colour ('X' or 'O') of nine rows of nine cells, in reading order.
std::vector<int> StonesOf(const std::vector<std::string>& rows, char colour) {
  std::vector<int> stones;
  for (int row = 1; row <= 9; ++row) {
    for (int column = 1; column <= 9; ++column) {
      if (rows[row - 1][column - 1] == colour) stones.push_back(At(column, row));
    }
  }
  return stones;
}

// Two people play the stones by clicks, black and white in turn, pass twice,
// and count at once without marking any chain.
void PlayAndCount(GameWindow& window, const std::vector<int>& blackStones, const std::vector<int>& whiteStones) {
  ASSERT_EQ(blackStones.size(), whiteStones.size());
  for (size_t i = 0; i < blackStones.size(); ++i) {
    window.ClickPoint(blackStones[i]);
    window.ClickPoint(whiteStones[i]);
  }
  ASSERT_EQ(window.record.moveCount, static_cast<int>(2 * blackStones.size()));
  window.SpeedButton15Click();
  window.SpeedButton15Click();
  ASSERT_EQ(window.record.endPhase, gameOver);
  window.SpeedButton13Click();  // start marking
  window.SpeedButton13Click();  // finish and count
  ASSERT_EQ(window.record.endPhase, gameCounted);
}

// Rows of a wall across the board: black owns the cells left of its stone,
// white those right of its own; a gap between the two walls is neutral.
const std::string blackAhead = "....XO...";  // black 4, white 3
const std::string whiteAhead = "...XO....";  // black 3, white 4
const std::string evenGap = "...X.O...";     // black 3, white 3
const std::string blackGap = "....X.O..";    // black 4, white 2

std::vector<std::string> Wall(std::initializer_list<std::pair<int, std::string>> parts) {
  std::vector<std::string> rows;
  for (const auto& [count, row] : parts) rows.insert(rows.end(), count, row);
  return rows;
}

struct ResultCase {
  const char* name;
  bool noKomi;
  std::vector<std::string> rows;
  const char* territory;
  const char* result;
};

TEST_F(GameCount, ResultTextsWithAndWithoutKomi) {
  const ResultCase cases[] = {
      {"no komi, black by 3", true, Wall({{6, blackAhead}, {3, whiteAhead}}), "黒地33 白地30", "黒 3 目勝ち"},
      {"no komi, white by 3", true, Wall({{3, blackAhead}, {6, whiteAhead}}), "黒地30 白地33", "白 3 目勝ち"},
      {"no komi, jigo", true, Wall({{9, evenGap}}), "黒地27 白地27", "  持碁"},
      {"komi, black 7 ahead", false, Wall({{8, blackAhead}, {1, whiteAhead}}), "黒地35 白地28", "黒 1 目半勝ち"},
      {"komi, black 6 ahead", false, Wall({{3, blackGap}, {6, evenGap}}), "黒地30 白地24", "黒半目勝ち"},
      {"komi, black 5 ahead", false, Wall({{7, blackAhead}, {2, whiteAhead}}), "黒地34 白地29", "白半目勝ち"},
      {"komi, white 1 ahead", false, Wall({{4, blackAhead}, {5, whiteAhead}}), "黒地31 白地32", "白 6 目半勝ち"},
  };
  for (const ResultCase& c : cases) {
    SCOPED_TRACE(c.name);
    StartTwoPlayerGame(c.noKomi);
    PlayAndCount(window, StonesOf(c.rows, 'X'), StonesOf(c.rows, 'O'));
    EXPECT_EQ(window.Text(TextSlot::Label11), c.territory);
    EXPECT_EQ(window.Text(TextSlot::Label13), c.result);
    EXPECT_EQ(window.Text(TextSlot::Label20), " ま た ど う ぞ");
    window.SpeedButton13Click();  // reset for the next case
  }
}

TEST_F(GameCount, ARegionTouchingBothColoursCountsForNobodyWhateverTheMoveOrder) {
  // The corridor on the top edge touches white at (2,1) and black at (3,1)
  // and (4,1); only the two corner points are one colour's territory.
  const std::vector<std::string> rows = {
      "O...X...O",
      "OOXXX....",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      "O.......X",
      ".O.....X.",
  };
  for (bool reversed : {false, true}) {
    SCOPED_TRACE(reversed ? "stones in reverse reading order" : "stones in reading order");
    std::vector<int> blackStones = StonesOf(rows, 'X');
    std::vector<int> whiteStones = StonesOf(rows, 'O');
    if (reversed) {
      std::reverse(blackStones.begin(), blackStones.end());
      std::reverse(whiteStones.begin(), whiteStones.end());
    }
    StartTwoPlayerGame(true);
    PlayAndCount(window, blackStones, whiteStones);
    EXPECT_EQ(window.Text(TextSlot::Label11), "黒地1 白地1");
    EXPECT_EQ(window.Text(TextSlot::Label13), "  持碁");
    window.SpeedButton13Click();
  }
}

}  // namespace
}  // namespace go::testing
