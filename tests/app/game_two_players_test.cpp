// A whole game between two people in the window: stones by clicks and keys,
// a capture, a refused ko retake, back, two passes, the marking and the count.
#include <gtest/gtest.h>

#include "game_fixture.h"

namespace go::testing {
namespace {

using TwoPlayerGame = GameTest;

// Plays the two lists in turn, black first, each stone by a click.
void PlayByClicks(GameWindow& window, const std::vector<int>& blackStones, const std::vector<int>& whiteStones) {
  for (size_t i = 0; i < blackStones.size() || i < whiteStones.size(); ++i) {
    if (i < blackStones.size()) window.ClickPoint(blackStones[i]);
    if (i < whiteStones.size()) window.ClickPoint(whiteStones[i]);
  }
}

TEST_F(TwoPlayerGame, CaptureCountsAPrisonerKoRetakeIsRefusedAndBackTakesOneMove) {
  StartTwoPlayerGame();
  // A ko in the top-left corner; black's capture at (3,2) comes by the keys.
  PlayByClicks(window, {At(2, 1), At(1, 2), At(2, 3), At(7, 7)}, {At(3, 1), At(2, 2), At(4, 2), At(3, 3)});
  window.EnterAt(At(3, 2));
  EXPECT_EQ(Board(), Rows({". X O . . . . . .",
                           "X . X O . . . . .",
                           ". X O . . . . . .",
                           ". . . . . . . . .",
                           ". . . . . . . . .",
                           ". . . . . . . . .",
                           ". . . . . . X . .",
                           ". . . . . . . . .",
                           ". . . . . . . . ."}));
  EXPECT_EQ(window.record.moveCount, 9);
  EXPECT_EQ(window.Text(TextSlot::Label7), "9");
  EXPECT_EQ(window.Text(TextSlot::Memo3), "1");  // white stones taken by black
  EXPECT_EQ(window.Text(TextSlot::Memo6), "0");

  // White may not take back at once: two clicks and the message, nothing played.
  ClearRecords();
  window.ClickPoint(At(2, 2));
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"sound pin.wav", "wait 200", "sound pin.wav", "modal"}));
  EXPECT_EQ(messages, std::vector<std::string>{"反 則 で す ！"});
  EXPECT_EQ(window.record.moveCount, 9);
  EXPECT_EQ(window.record.boardColour[At(2, 2)], empty);

  // Back between two people takes one move: the captured stone returns.
  window.SpeedButton14Click();
  EXPECT_EQ(Board(), Rows({". X O . . . . . .",
                           "X O . O . . . . .",
                           ". X O . . . . . .",
                           ". . . . . . . . .",
                           ". . . . . . . . .",
                           ". . . . . . . . .",
                           ". . . . . . X . .",
                           ". . . . . . . . .",
                           ". . . . . . . . ."}));
  EXPECT_EQ(window.record.moveCount, 8);
  EXPECT_EQ(window.Text(TextSlot::Memo3), "0");
  EXPECT_TRUE(IsBlackToMove(window.record));
}

TEST_F(TwoPlayerGame, TheFirstStoneCarriesTheLastMoveDotAndPassesSwitchTheSide) {
  StartTwoPlayerGame();
  window.ClickPoint(At(5, 5));
  EXPECT_EQ(window.PixelAt(At(5, 5)), QColor(Qt::white));  // the white dot on the black stone
  EXPECT_EQ(window.PixelAt(At(5, 5), 12, 0), QColor(Qt::black));

  ClearRecords();
  window.SpeedButton15Click();  // white passes
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"sound pin.wav", "wait 200", "sound pin.wav", "wait 200",
                                                       "sound pin.wav", "wait 800", "sound pin.wav"}));
  EXPECT_EQ(window.record.moveCount, 2);
  EXPECT_EQ(window.record.moveList[2], 0);
  EXPECT_EQ(window.PixelAt(At(5, 5)), QColor(Qt::black));  // the dot went with the pass
  EXPECT_EQ(window.record.endPhase, gamePlaying);

  window.ClickPoint(At(4, 4));  // black again
  EXPECT_EQ(window.record.boardColour[At(4, 4)], black);
}

TEST_F(TwoPlayerGame, TwoPassesEndTheGameDeadChainsAreMarkedCountedRecountedAndReset) {
  StartTwoPlayerGame();
  // A wall down the middle: black owns columns 1-4, white 7-9; a dead white
  // pair sits in black's area and a dead black pair in white's.
  std::vector<int> blackStones;
  std::vector<int> whiteStones;
  for (int row = 1; row <= 9; ++row) {
    blackStones.push_back(At(5, row));
    whiteStones.push_back(At(6, row));
  }
  blackStones.insert(blackStones.end(), {At(8, 2), At(8, 3)});
  whiteStones.insert(whiteStones.end(), {At(2, 5), At(2, 6)});
  PlayByClicks(window, blackStones, whiteStones);
  ASSERT_EQ(window.record.moveCount, 22);

  window.SpeedButton15Click();  // black passes
  EXPECT_EQ(window.record.moveCount, 23);
  window.SpeedButton15Click();  // white passes too: the game is over
  EXPECT_EQ(window.record.endPhase, gameOver);
  EXPECT_EQ(window.record.gameMode, noGame);
  EXPECT_EQ(window.record.moveCount, 22);
  EXPECT_EQ(window.Text(TextSlot::Label7), "22");
  EXPECT_EQ(window.Text(TextSlot::Label11), " 終局です！");
  EXPECT_EQ(window.Text(TextSlot::Label19), "地を計算する時");
  EXPECT_EQ(window.Text(TextSlot::Label20), "[盤面整理]を押す");
  EXPECT_TRUE(window.Widget("GroupBox2")->isHidden());
  EXPECT_FALSE(window.Button("SpeedButton12")->isHidden());
  EXPECT_FALSE(window.Button("SpeedButton13")->isHidden());
  EXPECT_FALSE(window.Item("KTB")->isEnabled());

  // A click on the board does nothing before the marking starts.
  window.ClickPoint(At(2, 5));
  EXPECT_EQ(window.record.boardColour[At(2, 5)], white);

  window.SpeedButton13Click();  // start marking
  EXPECT_EQ(window.record.endPhase, markingDeadStones);
  EXPECT_EQ(window.Text(TextSlot::Label11), "盤面整理します");
  EXPECT_EQ(window.Text(TextSlot::Label20), "[整理終了]を押す");

  window.ClickPoint(At(4, 4));  // an empty point: nothing
  window.ClickPoint(At(2, 6));  // the white pair, by a click
  window.EnterAt(At(8, 2));     // the black pair, by Enter
  EXPECT_EQ(window.Text(TextSlot::Memo3), "2");
  EXPECT_EQ(window.Text(TextSlot::Memo6), "2");
  const std::string marked = Rows({". . . . X O . . .",
                                   ". . . . X O . . .",
                                   ". . . . X O . . .",
                                   ". . . . X O . . .",
                                   ". . . . X O . . .",
                                   ". . . . X O . . .",
                                   ". . . . X O . . .",
                                   ". . . . X O . . .",
                                   ". . . . X O . . ."});
  EXPECT_EQ(Board(), marked);

  // Backspace puts back the last removed chain first.
  window.FormKeyDown(Qt::Key_Backspace);
  EXPECT_EQ(window.record.boardColour[At(8, 2)], black);
  EXPECT_EQ(window.record.boardColour[At(8, 3)], black);
  EXPECT_EQ(window.record.boardColour[At(2, 5)], empty);
  EXPECT_EQ(window.Text(TextSlot::Memo6), "0");
  window.SpeedButton12Click();  // the left button puts back the white pair
  EXPECT_EQ(window.record.boardColour[At(2, 5)], white);
  EXPECT_EQ(window.Text(TextSlot::Memo3), "0");
  EXPECT_EQ(window.record.captureStackTop, 0);

  window.ClickPoint(At(2, 5));
  window.ClickPoint(At(8, 3));
  window.FormKeyDown(Qt::Key_End);  // finish and count
  EXPECT_EQ(window.record.endPhase, gameCounted);
  EXPECT_EQ(window.Text(TextSlot::Label11), "黒地38 白地29");  // 36 + 2 prisoners, 27 + 2
  EXPECT_EQ(window.Text(TextSlot::Label13), "黒 3 目半勝ち");   // 9 ahead, komi 5.5
  EXPECT_EQ(window.Text(TextSlot::Label20), " ま た ど う ぞ");

  // Recount: the dead chains come back and the game waits for the marking again.
  window.SpeedButton12Click();
  EXPECT_EQ(window.record.endPhase, gameOver);
  EXPECT_EQ(window.record.gameMode, noGame);
  EXPECT_EQ(window.record.captureStackTop, 0);
  EXPECT_EQ(window.record.blackPrisoners, 0);
  EXPECT_EQ(window.record.whitePrisoners, 0);
  EXPECT_EQ(window.record.boardColour[At(2, 5)], white);
  EXPECT_EQ(window.record.boardColour[At(8, 3)], black);
  EXPECT_EQ(window.Text(TextSlot::Label11), " 再計算します");
  EXPECT_EQ(window.Text(TextSlot::Label19), "地を計算する時");

  // Counting again without marking: the dead stones now spoil both areas.
  window.SpeedButton13Click();
  window.SpeedButton13Click();
  EXPECT_EQ(window.Text(TextSlot::Label11), "黒地0 白地0");
  EXPECT_EQ(window.Text(TextSlot::Label13), "白 5 目半勝ち");

  // The right button in the counted state: back to no game.
  window.SpeedButton13Click();
  EXPECT_EQ(window.record.gameMode, noGame);
  EXPECT_EQ(window.record.endPhase, gamePlaying);
  EXPECT_EQ(window.record.moveCount, 0);
  EXPECT_FALSE(window.Button("SpeedButton22")->isHidden());
  EXPECT_TRUE(window.Button("SpeedButton13")->isHidden());
  EXPECT_TRUE(window.Item("KTT")->isEnabled());
  EXPECT_EQ(Board(), Rows({". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                           ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                           ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."}));
}

}  // namespace
}  // namespace go::testing
