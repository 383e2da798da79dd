// The commands of a game in the window: resign, hint, the estimate toggle,
// what the hourglass blocks, the cursor box under the arrow keys and after Enter, and the move limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "app/platform.h"
#include "game/board_rules.h"
#include "game/codes.h"
#include "support/board_diagram.h"
#include "game_fixture.h"

namespace go::testing {
namespace {

using GameCommands = GameTest;

// Plays games through the window's click and key handlers, then compares the record, texts,
// buttons, sounds and messages. Recorded sounds are cleared first where those of earlier stones
// would get in the way. Two things hold commands back: boardBusy, set while the estimate is on,
// and the hourglass, under which only the back button has an effect. Two passes bring endPhase to
// gameOver, and from there SpeedButton13Click starts the marking of dead stones. Several loops end
// their game with SpeedButton18Click before starting the next.
struct ResignCase {
  const char* name;
  bool twoPlayers;
  int movesBefore;  // stones played before the resignation
  const char* line1;
  const char* line2;
};

TEST_F(GameCommands, ResignShowsTheWinnerAndReturnsToNoGame) {
  // movesBefore counts the clicks made by the test, not the computer's answer. Between two people
  // the side to move resigns: after one stone that is white, so black wins; after two it is black.
  const ResignCase cases[] = {
      {"against the computer", false, 1, "私(ヌピカ)の中押勝ち", "   になります よ---"},
      {"black resigns", true, 2, "  白の中押勝です !", ""},
      {"white resigns", true, 1, "  黒の中押勝です !", ""},
  };
  for (const ResignCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameSettings s;
    s.twoPlayers = c.twoPlayers;
    StartGame(s);
    const int points[] = {At(3, 3), At(7, 3)};
    for (int i = 0; i < c.movesBefore; ++i) window.ClickPoint(points[i]);
    // Drops the sounds of the stones, so the exact list below holds only those of the resignation.
    ClearRecords();
    window.SpeedButton16Click();
    EXPECT_EQ(recorder.sounds, (std::vector<std::string>{"pin.wav", "pin.wav"}));
    EXPECT_EQ(window.Text(TextSlot::Label11), c.line1);
    EXPECT_EQ(window.Text(TextSlot::Label13), c.line2);
    EXPECT_EQ(window.record.gameMode, noGame);
    EXPECT_EQ(window.record.moveCount, 0);
    EXPECT_FALSE(window.Button("SpeedButton22")->isHidden());
  }
}

TEST_F(GameCommands, ResignWithNoMoveOnTheBoardIsIgnored) {
  StartTwoPlayerGame();
  window.SpeedButton16Click();
  EXPECT_EQ(window.record.gameMode, twoHumans);
  EXPECT_TRUE(recorder.sounds.empty());
}

TEST_F(GameCommands, HintIsRefusedBetweenTwoPeople) {
  StartTwoPlayerGame();
  window.ClickPoint(At(5, 5));
  window.KTHClick();
  EXPECT_EQ(messages, std::vector<std::string>{"人々対局ではヒントが出ません"});
  EXPECT_EQ(window.record.moveCount, 1);
  // chosenMove still holds the stone just played, so the refused hint has put no proposal in its
  // place.
  EXPECT_EQ(window.record.chosenMove, At(5, 5));
  EXPECT_TRUE(recorder.waits.empty());
}

TEST_F(GameCommands, EstimateIsRefusedBeforeTheSecondMove) {
  StartTwoPlayerGame();
  window.ClickPoint(At(5, 5));
  ClearRecords();
  window.SpeedButton17Click();
  // The two sounds are expected even though the estimate is refused; the checks after them show
  // that the refusal leaves neither the busy flag set nor the buttons off.
  EXPECT_EQ(recorder.sounds, (std::vector<std::string>{"pin.wav", "pin.wav"}));
  EXPECT_EQ(messages, std::vector<std::string>{"着手が二手以上から判断できます"});
  EXPECT_EQ(window.record.boardBusy, 0);
  EXPECT_TRUE(window.Button("SpeedButton14")->isEnabled());
}

TEST_F(GameCommands, EstimateKeepsTheBoardBusyAndTheSideButtonsOffUntilSwitchedOff) {
  StartTwoPlayerGame();
  window.ClickPoint(At(5, 5));
  window.ClickPoint(At(6, 6));
  // Switched on first so that the estimate has something to put back: it clears showMoveNumbers
  // and keeps the old setting in numbersBeforeJudgement until it is switched off.
  window.Label7Click();  // move numbers on
  ASSERT_EQ(window.record.showMoveNumbers, 1);

  window.SpeedButton17Click();
  EXPECT_EQ(window.record.boardBusy, 1);
  EXPECT_FALSE(window.Button("SpeedButton14")->isEnabled());
  EXPECT_EQ(window.record.showMoveNumbers, 0);
  EXPECT_TRUE(window.numbersBeforeJudgement);
  // The board takes no move meanwhile, nor a pass.
  window.ClickPoint(At(1, 1));
  window.SpeedButton15Click();
  EXPECT_EQ(window.record.moveCount, 2);

  // The same handler switches the estimate off, restoring the move numbers and clearing the
  // remembered setting.
  window.SpeedButton17Click();
  EXPECT_EQ(window.record.boardBusy, 0);
  EXPECT_TRUE(window.Button("SpeedButton14")->isEnabled());
  EXPECT_EQ(window.record.showMoveNumbers, 1);
  EXPECT_FALSE(window.numbersBeforeJudgement);
  // White played (6, 6) as the second move, so a black pixel at its centre can only be the mark
  // and not the stone.
  EXPECT_EQ(window.PixelAt(At(6, 6)), QColor(Qt::black));  // the last move's dot is back
}

TEST_F(GameCommands, AfterTheGameTheLeftButtonTogglesTheEstimateAndHoldsTheRightButton) {
  StartTwoPlayerGame();
  window.ClickPoint(At(5, 5));
  window.ClickPoint(At(6, 6));
  // Black and white pass in turn, and the second pass ends the game.
  window.SpeedButton15Click();
  window.SpeedButton15Click();
  ASSERT_EQ(window.record.endPhase, gameOver);

  window.SpeedButton12Click();  // estimate on
  EXPECT_EQ(window.record.boardBusy, 1);
  EXPECT_FALSE(window.Button("SpeedButton13")->isEnabled());
  EXPECT_EQ(window.Text(TextSlot::Label19), "");
  // Calling the handler directly bypasses the disabled button, so the handler itself has to refuse
  // while the board is busy.
  window.SpeedButton13Click();  // the marking cannot start meanwhile
  EXPECT_EQ(window.record.endPhase, gameOver);

  window.SpeedButton12Click();  // estimate off
  EXPECT_EQ(window.record.boardBusy, 0);
  EXPECT_TRUE(window.Button("SpeedButton13")->isEnabled());
  EXPECT_EQ(window.Text(TextSlot::Label19), "地を計算する時");
  EXPECT_EQ(window.Text(TextSlot::Label20), "[盤面整理]を押す");
  window.SpeedButton13Click();
  EXPECT_EQ(window.record.endPhase, markingDeadStones);
}

// The end-game menu item still acts while the estimate holds the side
// buttons off; the next game gets its buttons back all the same.
TEST_F(GameCommands, EndGameDuringTheEstimateLeavesTheNextGamesButtonsOn) {
  // Both ways in are tried because a different button switches each estimate on and each disables
  // different buttons.
  for (bool afterTheGame : {false, true}) {
    SCOPED_TRACE(afterTheGame ? "estimate after two passes" : "estimate during play");
    StartTwoPlayerGame();
    window.ClickPoint(At(5, 5));
    window.ClickPoint(At(6, 6));
    window.Label7Click();  // move numbers on, so the estimate remembers them
    if (afterTheGame) {
      window.SpeedButton15Click();
      window.SpeedButton15Click();
      window.SpeedButton12Click();  // estimate on: the right end-phase button goes off
      ASSERT_FALSE(window.Button("SpeedButton13")->isEnabled());
    } else {
      window.SpeedButton17Click();  // estimate on: the button column goes off
      ASSERT_FALSE(window.Button("SpeedButton14")->isEnabled());
    }
    ASSERT_EQ(window.record.boardBusy, 1);
    window.SpeedButton18Click();  // the menu's end game
    EXPECT_EQ(window.record.boardBusy, 0);
    // A setting still remembered here would carry over from the ended game into the next one.
    EXPECT_FALSE(window.numbersBeforeJudgement);

    StartTwoPlayerGame();
    // The buttons of both cases are checked each time, so a button left off by either kind of
    // estimate is found.
    for (QWidget* button : {static_cast<QWidget*>(window.Button("SpeedButton14")),
                            static_cast<QWidget*>(window.Button("SpeedButton15")),
                            static_cast<QWidget*>(window.Button("SpeedButton16")),
                            static_cast<QWidget*>(window.Button("SpeedButton18")),
                            static_cast<QWidget*>(window.Button("SpeedButton13"))}) {
      EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();
    }
    window.ClickPoint(At(5, 5));
    window.ClickPoint(At(6, 6));
    window.SpeedButton15Click();
    window.SpeedButton15Click();
    // An enabled button is not enough: a busy flag left over would still make the handler ignore
    // the press.
    window.SpeedButton13Click();  // the marking can start
    EXPECT_EQ(window.record.endPhase, markingDeadStones);
    window.SpeedButton18Click();
  }
}

TEST_F(GameCommands, AtariOnTheHumansChainIsAnnouncedOnlyWhenTheOptionIsOn) {
  for (bool announce : {true, false}) {
    SCOPED_TRACE(announce ? "announced" : "silent");
    StartGame(GameSettings{});  // the computer plays white
    // KTAClick toggles the option, which starts switched on, so one call silences it and the one
    // at the end of the loop turns it on again.
    if (!announce) window.KTAClick();
    EXPECT_EQ(window.Item("KTA")->isChecked(), announce);
    // Past the opening stones: the centre taken, the computer searches.
    test::PlayMoves(window.record, {At(5, 5), At(7, 3)});
    window.FormPaint();
    {
      // The proposal holds only inside this block, so it governs the reply to this one click.
      const ComputerProposes reply({At(2, 1)});
      window.ClickPoint(At(1, 1));  // the corner stone, answered beside it: atari
    }
    // Checks that the proposed move was really played, as move 4. The corner stone had two
    // liberties, (2, 1) and (1, 2); white's stone takes the first and leaves one.
    ASSERT_EQ(window.record.moveList[4], At(2, 1));
    ASSERT_EQ(window.record.chainLiberties[At(1, 1)], 1);
    EXPECT_EQ(window.Text(TextSlot::Label11), announce ? " あたりです！" : "");
    EXPECT_EQ(window.Text(TextSlot::Label13), announce ? "つぎ取られるよ" : "");
    const bool warned = std::find(recorder.sounds.begin(), recorder.sounds.end(), "ano.wav") != recorder.sounds.end();
    EXPECT_EQ(warned, announce);

    // A reply that leaves the human's chains more than one liberty says nothing.
    ClearRecords();
    {
      const ComputerProposes reply({At(9, 9)});
      // Move 5 joins the centre stone at (5, 5), and the reply at (9, 9) touches neither of them.
      window.ClickPoint(At(5, 6));
    }
    ASSERT_EQ(window.record.moveList[6], At(9, 9));
    EXPECT_EQ(window.Text(TextSlot::Label11), "");
    EXPECT_EQ(std::count(recorder.sounds.begin(), recorder.sounds.end(), "ano.wav"), 0);
    window.SpeedButton18Click();
    if (!announce) window.KTAClick();  // the option outlives the game
  }
}

TEST_F(GameCommands, WhileTheHourglassShowsOnlyBackActsAndItOnlyAsksForTheAbort) {
  StartTwoPlayerGame();
  window.ClickPoint(At(5, 5));
  window.ClickPoint(At(6, 6));
  // Taken before the hourglass appears; each command has to leave the board equal to this.
  const std::string before = Board();
  const std::vector<std::pair<const char*, std::function<void()>>> commands = {
      {"pass", [&] { window.SpeedButton15Click(); }},
      {"resign", [&] { window.SpeedButton16Click(); }},
      {"estimate", [&] { window.SpeedButton17Click(); }},
      {"end game", [&] { window.SpeedButton18Click(); }},
      {"hint", [&] { window.KTHClick(); }},
      {"new game", [&] { window.SpeedButton22Click(); }},
      {"left end-phase button", [&] { window.SpeedButton12Click(); }},
      {"right end-phase button", [&] { window.SpeedButton13Click(); }},
      {"clock switch", [&] { window.SpeedButton30Click(); }},
      {"atari option", [&] { window.KTAClick(); }},
      {"move numbers", [&] { window.Label7Click(); }},
      {"key", [&] { window.FormKeyDown(Qt::Key_Return); }},
      {"click", [&] { window.ClickPoint(At(1, 1)); }},
  };
  // Lives to the end of the test, so the commands in the loop and the back button after it all run
  // under the hourglass.
  Hourglass thinking;
  for (const auto& [name, command] : commands) {
    SCOPED_TRACE(name);
    // Cleared for each command, so a sound or dialog found below belongs to the command named in
    // the trace.
    ClearRecords();
    command();
    EXPECT_EQ(Board(), before);
    EXPECT_EQ(window.record.moveCount, 2);
    EXPECT_EQ(window.record.gameMode, twoHumans);
    EXPECT_EQ(window.record.boardBusy, 0);
    EXPECT_EQ(window.record.clockRunning, 0);
    // The option is on from the start, so true means that the menu command did not toggle it.
    EXPECT_TRUE(window.record.announceAtari);
    EXPECT_EQ(window.record.showMoveNumbers, 0);
    EXPECT_TRUE(recorder.sounds.empty());
    EXPECT_TRUE(recorder.modalDialogs.empty());
  }
  window.SpeedButton14Click();
  EXPECT_TRUE(window.record.abortFlag);
  // Back would normally undo; here the count stays at 2, so the press has only raised the flag.
  EXPECT_EQ(window.record.moveCount, 2);
}

TEST_F(GameCommands, TheArrowKeysMoveTheCursorBoxOnePointAndStopAtTheEdges) {
  struct Case {
    const char* what;
    int from;
    int key;
    int to;
  };
  // Each direction has a pair: one step that reaches the edge, and one from the edge that has to
  // stay. Left from (2, 5) gives column 1, and left again still gives column 1.
  const Case cases[] = {
      {"left from the second column", At(2, 5), Qt::Key_Left, At(1, 5)},
      {"left on the first column", At(1, 5), Qt::Key_Left, At(1, 5)},
      {"up from the second row", At(5, 2), Qt::Key_Up, At(5, 1)},
      {"up on the first row", At(5, 1), Qt::Key_Up, At(5, 1)},
      {"right from the eighth column", At(8, 5), Qt::Key_Right, At(9, 5)},
      {"right on the last column", At(9, 5), Qt::Key_Right, At(9, 5)},
      {"down from the eighth row", At(5, 8), Qt::Key_Down, At(5, 9)},
      {"down on the last row", At(5, 9), Qt::Key_Down, At(5, 9)},
  };
  StartTwoPlayerGame();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Sets the starting point anew, so a case does not depend on where the one before it ended.
    window.KeysTo(c.from);
    window.FormKeyDown(c.key);
    EXPECT_EQ(window.record.cursorX, PointToX(c.to));
    EXPECT_EQ(window.record.cursorY, PointToY(c.to));
  }
}

TEST_F(GameCommands, EnterDrawsTheCursorBoxAgainOnlyWhileTheGameGoesOn) {
  const QColor green(0, 128, 0);
  StartTwoPlayerGame();
  window.EnterAt(At(4, 4));
  // Ten pixels left of the point's centre lies on the edge of the cursor box, so green there means
  // that the box was drawn.
  EXPECT_EQ(window.PixelAt(At(4, 4), -10, 0), green);

  // The last move the record holds room for ends the game as two passes would.
  window.KeysTo(At(6, 6));
  // Fills the unused entries before moveCount is overwritten, since the loop starts from the old
  // count. It stops at realGameMoveLimit - 1, leaving the last entry for the move made with Enter.
  for (int i = window.record.moveCount + 1; i < realGameMoveLimit; ++i) window.record.moveList[i] = 0;
  window.record.moveCount = realGameMoveLimit - 1;
  // Read before Enter, while the record still tells whose turn it is; the raised moveCount may
  // have changed the side.
  const int colour = IsBlackToMove(window.record) ? black : white;
  window.FormKeyDown(Qt::Key_Return);
  EXPECT_EQ(window.record.boardColour[At(6, 6)], colour);
  EXPECT_EQ(window.record.endPhase, gameOver);
  EXPECT_EQ(window.record.gameMode, noGame);
  EXPECT_EQ(window.record.moveCount, realGameMoveLimit);
  EXPECT_EQ(window.record.moveList[window.record.moveCount], At(6, 6));
  // The stone, with no box drawn on it.
  EXPECT_EQ(window.PixelAt(At(6, 6), -10, 0), QColor(colour == black ? Qt::black : Qt::white));
}

}  // namespace
}  // namespace go::testing
