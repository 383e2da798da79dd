// A game against the computer in the window: the new game's settings, the
// computer's first stone, its answers by the fallback move, hint and back.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/platform.h"
#include "game/board_rules.h"
#include "game_fixture.h"

namespace go::testing {
namespace {

using ComputerGame = GameTest;

struct NamesCase {
  const char* name;
  GameSettings settings;
  const char* blackName;
  const char* whiteName;
  int depthLimit;
  const char* komiText;
};

TEST_F(ComputerGame, SettingsGiveTheNamesLevelKomiAndColours) {
  GameSettings computerBlackLevel1;
  computerBlackLevel1.computerBlack = true;
  GameSettings computerWhiteLevel4;
  computerWhiteLevel4.level = 4;
  computerWhiteLevel4.humanName = QStringLiteral("みどり");
  computerWhiteLevel4.noKomi = true;
  GameSettings computerBlackLevel7;
  computerBlackLevel7.computerBlack = true;
  computerBlackLevel7.level = 7;
  GameSettings twoPlayersUnnamed;
  twoPlayersUnnamed.twoPlayers = true;
  GameSettings twoPlayersNamed;
  twoPlayersNamed.twoPlayers = true;
  twoPlayersNamed.blackName = QStringLiteral("一郎");
  twoPlayersNamed.whiteName = QStringLiteral("二郎");
  const NamesCase cases[] = {
      {"computer black, level 1", computerBlackLevel1, "ひかる くん", "あなた", 1, "互先(コミ5目半)"},
      {"computer white, level 4", computerWhiteLevel4, "みどり", "ゆかり ちゃん", 4, "定先(コミなし)"},
      {"computer black, level 7", computerBlackLevel7, "ぬね せんせい", "あなた", 7, "互先(コミ5目半)"},
      {"two people, no names", twoPlayersUnnamed, "太郎", "花子", 1, "互先(コミ5目半)"},
      {"two people, named", twoPlayersNamed, "一郎", "二郎", 1, "互先(コミ5目半)"},
  };
  for (const NamesCase& c : cases) {
    SCOPED_TRACE(c.name);
    StartGame(c.settings);
    EXPECT_EQ(window.record.blackName, c.blackName);
    EXPECT_EQ(window.record.whiteName, c.whiteName);
    EXPECT_EQ(window.Memo1->Text().toStdString(), c.blackName);
    EXPECT_EQ(window.Memo4->Text().toStdString(), c.whiteName);
    EXPECT_EQ(window.record.depthLimit, c.depthLimit);
    EXPECT_EQ(window.Text(TextSlot::Label9), c.komiText);
    EXPECT_EQ(window.record.komiText, c.komiText);
    const bool twoPlayers = c.settings.twoPlayers;
    EXPECT_EQ(window.record.gameMode, twoPlayers ? 3 : 1);
    if (!twoPlayers) {
      const int computer = c.settings.computerBlack ? 1 : 5;
      EXPECT_EQ(window.record.computerColour, computer);
      EXPECT_EQ(window.record.humanColour, computer ^ 4);
      EXPECT_EQ(window.record.moverIsBlack, c.settings.computerBlack ? 1 : 0);
      EXPECT_EQ(window.record.computerIsBlack, c.settings.computerBlack);
    }
    // The window plays: the button column and the panels show, the menu offers the game.
    EXPECT_TRUE(window.SpeedButton22->isHidden());
    EXPECT_TRUE(window.Image6->isHidden());
    EXPECT_FALSE(window.GroupBox2->isHidden());
    EXPECT_FALSE(window.KTT->isEnabled());
    EXPECT_TRUE(window.KTB->isEnabled());
    EXPECT_EQ(window.SpeedButton30->text(), QStringLiteral("手合時計"));
    // The pattern tables are not loaded yet, and the checks say so.
    EXPECT_EQ(window.Text(TextSlot::Label11), twoPlayers ? "黒番 の 方 か ら" : "  お願いします");
    EXPECT_EQ(window.Text(TextSlot::Label13), twoPlayers ? "お 打 ち 下 さ い" : "");
    EXPECT_EQ(window.Text(TextSlot::Label19), twoPlayers ? "" : "pattern data error!");
    EXPECT_EQ(window.Text(TextSlot::Label20), "eye data error!");
    window.SpeedButton18Click();
  }
}

TEST_F(ComputerGame, CancelInTheSettingsDialogChangesNothing) {
  window.SpeedButton22Click();  // the recorder answers Cancel
  EXPECT_EQ(recorder.modalDialogs.size(), 1u);
  EXPECT_EQ(window.record.gameMode, 0);
  EXPECT_FALSE(window.SpeedButton22->isHidden());
  EXPECT_FALSE(window.Image6->isHidden());
  EXPECT_TRUE(window.KTT->isEnabled());
  EXPECT_EQ(window.Text(TextSlot::Label20), "");
}

TEST_F(ComputerGame, TheComputerAnswersOnTheMirrorPointAndBackTakesBothMoves) {
  StartGame(GameSettings{});  // the computer plays white
  EXPECT_EQ(window.record.moveCount, 0);
  window.ClickPoint(At(3, 4));
  EXPECT_EQ(Board(), Rows({". . . . . . . . .",
                           ". . . . . . . . .",
                           ". . . . . . . . .",
                           ". . X . . . . . .",
                           ". . . . . . . . .",
                           ". . . . . . O . .",
                           ". . . . . . . . .",
                           ". . . . . . . . .",
                           ". . . . . . . . ."}));
  EXPECT_EQ(window.record.moveCount, 2);
  EXPECT_EQ(window.Text(TextSlot::Label7), "2");
  EXPECT_EQ(recorder.sounds, (std::vector<std::string>{"stone.wav", "stone.wav"}));
  EXPECT_FALSE(platform::IsBusyCursor());
  EXPECT_EQ(window.record.boardBusy, 0);
  EXPECT_EQ(window.PixelAt(At(7, 6)), QColor(Qt::black));  // the black dot on the white stone
  EXPECT_EQ(window.PixelAt(At(3, 4)), QColor(Qt::black));  // the human's stone lost its dot

  window.SpeedButton14Click();
  EXPECT_EQ(window.record.moveCount, 0);
  EXPECT_EQ(window.record.boardColour[At(3, 4)], 0);
  EXPECT_EQ(window.record.boardColour[At(7, 6)], 0);
  EXPECT_EQ(recorder.waits.back(), 300);
}

TEST_F(ComputerGame, AfterTheHumansPassTheComputerPlaysARandomFreePoint) {
  StartGame(GameSettings{});
  window.ClickPoint(At(3, 4));
  window.SpeedButton15Click();  // the mirror of a pass is off the board
  EXPECT_EQ(window.record.moveCount, 4);
  EXPECT_EQ(window.record.moveList[3], 0);
  const int answer = window.record.moveList[4];
  EXPECT_TRUE(IsOnBoard(answer));
  EXPECT_EQ(window.record.boardColour[answer], 5);
  EXPECT_EQ(window.record.endPhase, 0);
}

TEST_F(ComputerGame, BackPressedWhileTheComputerThinksTakesBackTheHumansMove) {
  StartGame(GameSettings{});
  window.ClickPoint(At(3, 4));
  const std::string before = Board();
  // The think starts by reading the tick count; Back is pressed right then,
  // as the search would let the click through.
  bool pressed = false;
  platform::CurrentHooks().tickCount = [&] {
    if (!pressed && platform::IsBusyCursor()) {
      pressed = true;
      window.SpeedButton14Click();
    }
    return 0u;
  };
  window.ClickPoint(At(5, 5));
  EXPECT_TRUE(pressed);
  EXPECT_EQ(Board(), before);
  EXPECT_EQ(window.record.moveCount, 2);
  EXPECT_FALSE(window.record.abortFlag);
  EXPECT_FALSE(platform::IsBusyCursor());
  window.ClickPoint(At(5, 5));  // the human is to move again
  EXPECT_EQ(window.record.moveCount, 4);
}

TEST_F(ComputerGame, WithBlackTheComputersFirstStoneComesFromTheOpeningBlockWithItsDot) {
  GameSettings s;
  s.computerBlack = true;
  recorder.sounds.clear();
  StartGame(s);
  ASSERT_EQ(window.record.moveCount, 1);
  const int first = window.record.moveList[1];
  // Block 1 of the openings: columns 10-12, rows 8-10 of the grid.
  EXPECT_GE(first / 21, 10);
  EXPECT_LE(first / 21, 12);
  EXPECT_GE(first % 21, 8);
  EXPECT_LE(first % 21, 10);
  EXPECT_EQ(window.record.boardColour[first], 1);
  EXPECT_EQ(window.Text(TextSlot::Label7), "1");
  EXPECT_EQ(window.PixelAt(first), QColor(Qt::white));       // the last-move dot
  EXPECT_EQ(window.PixelAt(first, 12, 0), QColor(Qt::black));  // on the black stone

  // Back has nothing of the human's to take: the first stone stays.
  window.SpeedButton14Click();
  EXPECT_EQ(window.record.moveCount, 1);
  EXPECT_EQ(window.record.boardColour[first], 1);

  // The human answers with white; back takes the answer and the computer's reply.
  const int answer = first == At(4, 4) ? At(4, 5) : At(4, 4);
  window.ClickPoint(answer);
  EXPECT_EQ(window.record.boardColour[answer], 5);
  EXPECT_EQ(window.record.moveCount, 3);
  EXPECT_EQ(window.record.boardColour[window.record.moveList[3]], 1);
  window.SpeedButton14Click();
  EXPECT_EQ(window.record.moveCount, 1);
  EXPECT_EQ(window.record.boardColour[answer], 0);
  EXPECT_EQ(window.record.boardColour[first], 1);
}

TEST_F(ComputerGame, HintBlinksTheHumansColourAndLeavesTheSearchSettingsAsTheyWere) {
  GameSettings s;
  s.level = 4;
  StartGame(s);
  window.ClickPoint(At(3, 4));
  const int chosen = window.record.chosenMove;
  std::vector<std::string> shown;
  platform::CurrentHooks().wait = [&](int ms) {
    recorder.waits.push_back(ms);
    shown.push_back(window.Text(TextSlot::Label19) + "|" + window.Text(TextSlot::Label20));
  };
  window.KTHClick();
  EXPECT_EQ(recorder.waits, (std::vector<int>{280, 280, 280, 500}));
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front(), "ヒントだよ...|<ゆかり ちゃん>");
  EXPECT_EQ(window.Text(TextSlot::Label19), "");
  EXPECT_EQ(window.record.chosenMove, chosen);
  EXPECT_EQ(window.record.depthLimit, 4);
  EXPECT_EQ(window.record.moverIsBlack, 0);
  EXPECT_FALSE(window.record.hintSearch);
  EXPECT_EQ(window.record.moveCount, 2);
}

// Black owns columns 1-5 and white (the computer) columns 6-9, all but the
// given eye points, and white played the last stone. Black's extra stones
// came first, while white passed.
void FillBoardAround(GameWindow& window, const std::vector<int>& eyes) {
  GameRecord& r = window.record;
  std::vector<int> blackStones;
  std::vector<int> whiteStones;
  for (int column = 1; column <= 9; ++column) {
    for (int row = 1; row <= 9; ++row) {
      const int p = At(column, row);
      if (std::find(eyes.begin(), eyes.end(), p) != eyes.end()) continue;
      (column <= 5 ? blackStones : whiteStones).push_back(p);
    }
  }
  auto play = [&r](int p, int colour) {
    r.moveList[++r.moveCount] = p;
    if (p != 0) r.boardColour[p] = colour;
  };
  const size_t extra = blackStones.size() - whiteStones.size();
  for (size_t i = 0; i < blackStones.size(); ++i) {
    play(blackStones[i], 1);
    play(i < extra ? 0 : whiteStones[i - extra], 5);
  }
  UpdateAfterMove(r, 1, 5);
}

// Two eyes for each side: no point is left where either side may play.
void FillBoardButFourEyes(GameWindow& window) { FillBoardAround(window, {At(1, 1), At(1, 9), At(9, 1), At(9, 9)}); }

TEST_F(ComputerGame, WithNoPointLeftAfterTheHumansStoneTheComputerPassesAndPlayGoesOn) {
  StartGame(GameSettings{});
  // Black has a third eye and fills it; white may then play nowhere.
  FillBoardAround(window, {At(1, 1), At(1, 5), At(1, 9), At(9, 1), At(9, 9)});
  const int before = window.record.moveCount;
  ClearRecords();
  window.ClickPoint(At(1, 5));
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"sound stone.wav", "sound pin.wav", "wait 150", "sound pin.wav",
                                                       "wait 400", "sound pin.wav"}));
  ASSERT_EQ(window.record.moveCount, before + 2);
  EXPECT_EQ(window.record.moveList[before + 1], At(1, 5));
  EXPECT_EQ(window.record.moveList[before + 2], 0);
  EXPECT_EQ(window.Text(TextSlot::Label19), "ひかる くんが");
  EXPECT_EQ(window.Text(TextSlot::Label20), " パスしました！");
  EXPECT_EQ(window.Text(TextSlot::Label7), std::to_string(before + 2));
  EXPECT_EQ(window.record.endPhase, 0);
  EXPECT_EQ(window.record.gameMode, 1);
}

TEST_F(ComputerGame, WithNoPointLeftTheComputerPassesAndAfterTheHumansPassTheGameEnds) {
  StartGame(GameSettings{});
  FillBoardButFourEyes(window);
  const int stones = window.record.moveCount;
  ClearRecords();
  window.SpeedButton15Click();
  EXPECT_EQ(window.record.endPhase, 1);
  EXPECT_EQ(window.record.gameMode, 0);
  EXPECT_EQ(window.record.moveCount, stones);  // the human's pass is dropped
  EXPECT_EQ(window.Text(TextSlot::Label11), " 終局です！");
  for (int eye : {At(1, 1), At(1, 9), At(9, 1), At(9, 9)}) EXPECT_EQ(window.record.boardColour[eye], 0);
  EXPECT_FALSE(platform::IsBusyCursor());
}

TEST_F(ComputerGame, WithNoPointLeftTheHintRecommendsAPass) {
  StartGame(GameSettings{});
  FillBoardButFourEyes(window);
  const int stones = window.record.moveCount;
  window.KTHClick();
  EXPECT_EQ(window.Text(TextSlot::Label19), "ヒントなし");
  EXPECT_EQ(window.Text(TextSlot::Label20), "<パスがお勧め>");
  EXPECT_EQ(window.record.endPhase, 0);
  EXPECT_EQ(window.record.moveCount, stones);
}

}  // namespace
}  // namespace go::testing
