// The position estimate in the window: drawn over the board from the
// analysis, with the scores and the result in the labels, and taken off again.
#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "game/codes.h"
#include "game_fixture.h"

namespace go::testing {
namespace {

class Estimate : public GameTest {
 protected:
  // A black wall on column 3 facing an open centre, a white stone alone
  // behind it and two white stones on the right. Played by clicks, black
  // first; white passes once its three stones stand.
  void PlayWalls() {
    const std::vector<int> whiteMoves = {At(1, 5), At(8, 5), At(8, 8)};
    for (int row = 1; row <= 9; ++row) {
      window.ClickPoint(At(3, row));
      if (row == 9) break;
      if (row <= 3) {
        window.ClickPoint(whiteMoves[row - 1]);
      } else {
        window.SpeedButton15Click();
      }
    }
  }
};

TEST_F(Estimate, MarksTheAnalysedPositionAndLeavesTheBoardAsItWasWhenSwitchedOff) {
  StartTwoPlayerGame();
  PlayWalls();
  const QImage before = window.Board()->Canvas().copy();
  window.SpeedButton17Click();
  EXPECT_EQ(window.record.boardBusy, 1);
  EXPECT_EQ(window.Text(TextSlot::Label20), "[形勢判断]->戻る");
  EXPECT_NE(window.Text(TextSlot::Label11), "");
  EXPECT_EQ(window.record.groupLabel[At(1, 1)], blackTerritory) << "behind black's wall";
  EXPECT_EQ(window.PixelAt(At(1, 1)), QColor(0, 255, 0)) << "black territory is dotted lime";
  EXPECT_EQ(window.record.groupLabel[At(9, 7)], whiteTerritory);
  EXPECT_EQ(window.PixelAt(At(9, 7)), QColor(255, 0, 255)) << "white territory is dotted fuchsia";
  EXPECT_LT(window.record.groupLabel[At(1, 5)], deadLabelBelow) << "the lone white stone is dead";
  EXPECT_EQ(window.PixelAt(At(1, 5), -6, -6), QColor(Qt::black)) << "its cross in black over the white stone";
  const QImage marked = window.Board()->Canvas().copy();
  window.FormPaint();
  EXPECT_EQ(window.Board()->Canvas(), marked) << "a repaint draws the marks again";
  window.SpeedButton17Click();
  EXPECT_EQ(window.record.boardBusy, 0);
  EXPECT_EQ(window.Board()->Canvas(), before);
  EXPECT_EQ(window.Text(TextSlot::Label20), "");
}

struct ResultCase {
  const char* name;
  bool noKomi;
  int lead;            // black's lead after komi: 19 - 4, less 5 with komi
  const char* result;  // black 19 and white 4 on the board
};

class EstimateResult : public Estimate, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(EstimateResult, ShowsTheScoresWithTheKomiOfTheGame) {
  StartTwoPlayerGame(GetParam().noKomi);
  PlayWalls();
  window.SpeedButton17Click();
  EXPECT_EQ(window.record.blackScore, 19);
  EXPECT_EQ(window.record.whiteScore, 4);
  EXPECT_EQ(window.Text(TextSlot::Label11), "黒地19 白地4");
  EXPECT_EQ(window.record.scoreDifference, GetParam().lead);
  EXPECT_EQ(window.Text(TextSlot::Label13), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(Komi, EstimateResult,
                         ::testing::Values(ResultCase{"EvenGameWithKomi", false, 10, "黒 9 目半勝ち"},
                                           ResultCase{"NoKomi", true, 15, "黒 15 目勝ち"}),
                         [](const ::testing::TestParamInfo<ResultCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace go::testing
