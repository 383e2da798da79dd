// A game against the computer in the window: the new game's settings, the
// computer's first stone, its answers, hint and back, also during its think.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/platform.h"
#include "game/board_rules.h"
#include "game/codes.h"
#include "support/board_diagram.h"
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
    EXPECT_EQ(window.Memo("Memo1")->Text().toStdString(), c.blackName);
    EXPECT_EQ(window.Memo("Memo4")->Text().toStdString(), c.whiteName);
    EXPECT_EQ(window.record.depthLimit, c.depthLimit);
    EXPECT_EQ(window.Text(TextSlot::Label9), c.komiText);
    EXPECT_EQ(window.record.komiText, c.komiText);
    const bool twoPlayers = c.settings.twoPlayers;
    EXPECT_EQ(window.record.gameMode, twoPlayers ? twoHumans : againstComputer);
    if (!twoPlayers) {
      const int computer = c.settings.computerBlack ? black : white;
      EXPECT_EQ(window.record.computerColour, computer);
      EXPECT_EQ(window.record.humanColour, Opponent(computer));
      EXPECT_EQ(window.record.moverIsBlack, c.settings.computerBlack ? 1 : 0);
      EXPECT_EQ(window.record.computerIsBlack, c.settings.computerBlack);
    }
    // The window plays: the button column and the panels show, the menu offers the game.
    EXPECT_TRUE(window.Button("SpeedButton22")->isHidden());
    EXPECT_TRUE(window.Picture("Image6")->isHidden());
    EXPECT_FALSE(window.Widget("GroupBox2")->isHidden());
    EXPECT_FALSE(window.Item("KTT")->isEnabled());
    EXPECT_TRUE(window.Item("KTB")->isEnabled());
    EXPECT_EQ(window.Button("SpeedButton30")->text(), QStringLiteral("手合時計"));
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
  EXPECT_EQ(window.record.gameMode, noGame);
  EXPECT_FALSE(window.Button("SpeedButton22")->isHidden());
  EXPECT_FALSE(window.Picture("Image6")->isHidden());
  EXPECT_TRUE(window.Item("KTT")->isEnabled());
  EXPECT_EQ(window.Text(TextSlot::Label20), "");
}

TEST_F(ComputerGame, TheComputerAnswersWithAStoneOfItsOwnAndBackTakesBothMoves) {
  StartGame(GameSettings{});  // the computer plays white
  EXPECT_EQ(window.record.moveCount, 0);
  window.ClickPoint(At(3, 4));
  ASSERT_EQ(window.record.moveCount, 2);
  const int answer = window.record.moveList[2];
  ASSERT_TRUE(IsOnBoard(answer)) << "a stone, not a pass";
  EXPECT_NE(answer, At(3, 4));
  EXPECT_EQ(window.record.boardColour[At(3, 4)], black);
  EXPECT_EQ(window.record.boardColour[answer], white);
  EXPECT_EQ(window.Text(TextSlot::Label7), "2");
  EXPECT_EQ(recorder.sounds, (std::vector<std::string>{"stone.wav", "stone.wav"}));
  EXPECT_FALSE(platform::IsBusyCursor());
  EXPECT_EQ(window.record.boardBusy, 0);
  EXPECT_EQ(window.PixelAt(answer), QColor(Qt::black));  // the black dot on the white stone
  EXPECT_EQ(window.PixelAt(answer, 12, 0), QColor(Qt::white));
  EXPECT_EQ(window.PixelAt(At(3, 4)), QColor(Qt::black));  // the human's stone lost its dot

  window.SpeedButton14Click();
  EXPECT_EQ(window.record.moveCount, 0);
  EXPECT_EQ(window.record.boardColour[At(3, 4)], empty);
  EXPECT_EQ(window.record.boardColour[answer], empty);
  EXPECT_EQ(window.PixelAt(answer), QColor(GameWindow::boardColourShown));
  EXPECT_EQ(recorder.waits.back(), 300);
}

TEST_F(ComputerGame, AfterTheHumansPassTheComputerPlaysOnWithAStone) {
  StartGame(GameSettings{});
  window.ClickPoint(At(3, 4));
  window.SpeedButton15Click();  // a pass early in the game ends nothing
  EXPECT_EQ(window.record.moveCount, 4);
  EXPECT_EQ(window.record.moveList[3], 0);
  const int answer = window.record.moveList[4];
  EXPECT_TRUE(IsOnBoard(answer));
  EXPECT_EQ(window.record.boardColour[answer], white);
  EXPECT_EQ(window.record.endPhase, gamePlaying);
}

TEST_F(ComputerGame, BackPressedWhileTheComputerThinksTakesBackTheHumansMove) {
  GameSettings s;
  s.level = 4;  // a search four plies deep, which lets messages through at every node
  StartGame(s);
  // Past the opening stones: the centre taken, the computer searches, its
  // nodes proposing points of the lower right.
  test::PlayMoves(window.record, {At(5, 5), At(7, 3)});
  window.FormPaint();
  const ComputerProposes proposals({At(7, 7), At(8, 7), At(7, 8)});
  const std::string before = Board();
  // Back is pressed the first time the search lets the window's messages through.
  int pumps = 0;
  bool pressed = false;
  platform::CurrentHooks().processMessages = [&] {
    ++pumps;
    if (!pressed && platform::IsBusyCursor()) {
      pressed = true;
      window.SpeedButton14Click();
    }
  };
  window.ClickPoint(At(3, 4));
  EXPECT_TRUE(pressed);
  EXPECT_EQ(pumps, 1) << "the think stops at the pump that let Back through";
  EXPECT_EQ(Board(), before);
  EXPECT_EQ(window.record.moveCount, 2);
  EXPECT_FALSE(window.record.abortFlag);
  EXPECT_FALSE(platform::IsBusyCursor());
  EXPECT_EQ(window.PixelAt(At(3, 4)), QColor(GameWindow::boardColourShown)) << "the stone is gone";

  // The human is to move again, and the computer answers in full.
  platform::CurrentHooks().processMessages = [] {};
  window.ClickPoint(At(3, 4));
  EXPECT_EQ(window.record.moveCount, 4);
  EXPECT_EQ(window.record.boardColour[At(3, 4)], black);
  const int answer = window.record.moveList[4];
  EXPECT_TRUE(answer == At(7, 7) || answer == At(8, 7) || answer == At(7, 8)) << answer;
  EXPECT_EQ(window.record.boardColour[answer], white);
}

// Past the opening, white's stone at (4,4) stands between black's stones at
// (4,3) and (3,4); black plays (4,5), ataring it with a stone that has only
// (3,5) left. The move list holds black's moves at odd entries. White's sixth
// stone stands off at (7,7): at (6,4) the capture would join white's stones
// into one unit shut in on all four sides and without an eye, which the
// estimate counts dead beside black's corner with its eight-point region, so
// the searching levels would pass the capture by for what passing is worth.
const std::vector<int> stoneThatAtaris = {At(4, 3), At(4, 4), At(3, 4), At(5, 3), At(8, 8),
                                          At(7, 7), At(2, 8), At(5, 5), At(8, 2), At(4, 6)};

struct OpponentCase {
  int level;
  const char* name;
};

class EveryOpponent : public GameTest, public ::testing::WithParamInterface<OpponentCase> {};

TEST_P(EveryOpponent, TakesTheStoneThatAtarisAndAnswersTheNextMovesOnTheBoard) {
  GameSettings s;
  s.level = GetParam().level;
  StartGame(s);
  test::PlayMoves(window.record, stoneThatAtaris);
  window.FormPaint();
  window.ClickPoint(At(4, 5));
  // The mirror point through the centre would be (6,5): the engine takes the stone instead.
  ASSERT_EQ(window.record.moveCount, 12);
  EXPECT_EQ(window.record.moveList[12], At(3, 5));
  EXPECT_EQ(window.record.boardColour[At(4, 5)], empty) << "black's stone is taken";
  EXPECT_EQ(window.record.boardColour[At(3, 5)], white);
  EXPECT_EQ(window.Text(TextSlot::Label11), "");
  EXPECT_EQ(window.Text(TextSlot::Label19), "");

  // Two more moves of black's, each answered with a legal stone or a pass.
  for (int p : {At(7, 6), At(3, 7)}) {
    const int before = window.record.moveCount;
    ASSERT_TRUE(IsLegalMove(window.record, p));
    window.ClickPoint(p);
    ASSERT_EQ(window.record.moveCount, before + 2);
    const int answer = window.record.moveList[before + 2];
    if (answer != 0) {
      EXPECT_EQ(window.record.boardColour[answer], white);
    }
    EXPECT_EQ(window.record.gameMode, againstComputer);
    EXPECT_FALSE(platform::IsBusyCursor());
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryOpponent,
                         ::testing::Values(OpponentCase{1, "Hikaru"}, OpponentCase{4, "Yukari"},
                                           OpponentCase{7, "Nune"}),
                         [](const ::testing::TestParamInfo<OpponentCase>& c) { return std::string(c.param.name); });

TEST_F(ComputerGame, TheHintTakesTheStoneThatAtarisTheHumansStone) {
  GameSettings s;
  s.level = 4;
  StartGame(s);
  // The same shape with the colours changed: white's last stone at (4,5)
  // ataris black's (4,4) and has only (3,5) left itself.
  test::PlayMoves(window.record, {At(4, 4), At(4, 3), At(5, 3), At(3, 4), At(6, 4), At(8, 8), At(5, 5), At(2, 8),
                                  At(4, 6), At(4, 5)});
  window.FormPaint();
  std::vector<QColor> blinks;
  platform::CurrentHooks().wait = [&](int ms) {
    recorder.waits.push_back(ms);
    blinks.push_back(window.PixelAt(At(3, 5)));
  };
  window.KTHClick();
  EXPECT_EQ(blinks, (std::vector<QColor>{QColor(Qt::black), QColor(GameWindow::boardColourShown), QColor(Qt::black),
                                         QColor(GameWindow::boardColourShown)}))
      << "the hint blinks black at (3,5)";
  EXPECT_EQ(window.record.moveCount, 10) << "the hint plays nothing";
  EXPECT_EQ(window.record.boardColour[At(3, 5)], empty);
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
  EXPECT_EQ(window.record.boardColour[first], black);
  EXPECT_EQ(window.Text(TextSlot::Label7), "1");
  EXPECT_EQ(window.PixelAt(first), QColor(Qt::white));       // the last-move dot
  EXPECT_EQ(window.PixelAt(first, 12, 0), QColor(Qt::black));  // on the black stone

  // Back has nothing of the human's to take: the first stone stays.
  window.SpeedButton14Click();
  EXPECT_EQ(window.record.moveCount, 1);
  EXPECT_EQ(window.record.boardColour[first], black);

  // The human answers with white; back takes the answer and the computer's reply.
  const int answer = first == At(4, 4) ? At(4, 5) : At(4, 4);
  window.ClickPoint(answer);
  EXPECT_EQ(window.record.boardColour[answer], white);
  EXPECT_EQ(window.record.moveCount, 3);
  EXPECT_EQ(window.record.boardColour[window.record.moveList[3]], 1);
  window.SpeedButton14Click();
  EXPECT_EQ(window.record.moveCount, 1);
  EXPECT_EQ(window.record.boardColour[answer], empty);
  EXPECT_EQ(window.record.boardColour[first], black);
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
    play(blackStones[i], black);
    play(i < extra ? 0 : whiteStones[i - extra], white);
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
  EXPECT_EQ(window.record.endPhase, gamePlaying);
  EXPECT_EQ(window.record.gameMode, againstComputer);
}

TEST_F(ComputerGame, WithNoPointLeftTheComputerPassesAndAfterTheHumansPassTheGameEnds) {
  StartGame(GameSettings{});
  FillBoardButFourEyes(window);
  const int stones = window.record.moveCount;
  ClearRecords();
  window.SpeedButton15Click();
  EXPECT_EQ(window.record.endPhase, gameOver);
  EXPECT_EQ(window.record.gameMode, noGame);
  EXPECT_EQ(window.record.moveCount, stones);  // the human's pass is dropped
  EXPECT_EQ(window.Text(TextSlot::Label11), " 終局です！");
  for (int eye : {At(1, 1), At(1, 9), At(9, 1), At(9, 9)}) EXPECT_EQ(window.record.boardColour[eye], empty);
  EXPECT_FALSE(platform::IsBusyCursor());
}

TEST_F(ComputerGame, WithNoPointLeftTheHintRecommendsAPass) {
  StartGame(GameSettings{});
  FillBoardButFourEyes(window);
  const int stones = window.record.moveCount;
  window.KTHClick();
  EXPECT_EQ(window.Text(TextSlot::Label19), "ヒントなし");
  EXPECT_EQ(window.Text(TextSlot::Label20), "<パスがお勧め>");
  EXPECT_EQ(window.record.endPhase, gamePlaying);
  EXPECT_EQ(window.record.moveCount, stones);
}

}  // namespace
}  // namespace go::testing
