// The clocks of a game driven by calling the timer's handler, the time and
// date buttons of the status bar and the description button.
#include <gtest/gtest.h>

#include "app/platform.h"
#include "game_fixture.h"

namespace go::testing {
namespace {

using GameClock = GameTest;

// Calls the window's handlers directly, so each Timer1Timer call counts as one second and the
// tests do not wait. A clock test starts a game, switches the clock on, lets ticks pass and
// compares the record's counters with the text slots. Between two people the side to move chooses
// the counter; against the computer the hourglass does. The clock switch acts differently when no
// game is on, so the game has to be started first.
TEST(ClockText, ShowsHoursMinutesAndSecondsWithoutLeadingZeros) {
  // Input is in milliseconds and part seconds are dropped: 999 still gives 0. 3723000 is 3600000 +
  // 2 * 60000 + 3 * 1000, hence 1: 2: 3.
  const std::pair<int, const char*> cases[] = {
      {0, "0: 0: 0"},      {999, "0: 0: 0"},       {1000, "0: 0: 1"},
      {59999, "0: 0: 59"}, {60000, "0: 1: 0"},     {3599999, "0: 59: 59"},
      {3600000, "1: 0: 0"}, {3723000, "1: 2: 3"},
  };
  for (const auto& [ms, text] : cases) EXPECT_EQ(FormatClock(ms), text) << ms;
}

TEST_F(GameClock, BetweenTwoPeopleTheSideToMoveGainsASecondPerTick) {
  StartTwoPlayerGame();
  window.SpeedButton30Click();  // the clock switch
  ASSERT_EQ(window.record.clockRunning, 1);
  window.Timer1Timer();
  window.Timer1Timer();
  EXPECT_EQ(window.record.blackClock, 2000);
  EXPECT_EQ(window.Text(TextSlot::Memo2), "0: 0: 2");
  EXPECT_EQ(window.Text(TextSlot::Memo5), "0: 0: 0");

  // Black's stone hands the turn to white, so the next tick goes to whiteClock and Memo5 while
  // blackClock stays at 2000.
  window.ClickPoint(At(5, 5));
  window.Timer1Timer();
  EXPECT_EQ(window.record.whiteClock, 1000);
  EXPECT_EQ(window.Text(TextSlot::Memo5), "0: 0: 1");

  window.SpeedButton15Click();  // white passes: black's clock runs again
  window.Timer1Timer();
  EXPECT_EQ(window.record.blackClock, 3000);
  EXPECT_EQ(window.record.whiteClock, 1000);
}

TEST_F(GameClock, NothingMovesWhileTheClockIsOff) {
  StartTwoPlayerGame();
  window.Timer1Timer();
  window.SpeedButton30Click();
  window.SpeedButton30Click();  // on and off again
  window.Timer1Timer();
  EXPECT_EQ(window.record.blackClock, 0);
  EXPECT_EQ(window.record.whiteClock, 0);
  EXPECT_EQ(window.Text(TextSlot::Memo2), "0: 0: 0");
}

TEST_F(GameClock, AgainstTheComputerItsClockRunsOnlyWhileItThinks) {
  const bool computerBlackCases[] = {false, true};
  for (bool computerBlack : computerBlackCases) {
    SCOPED_TRACE(computerBlack ? "computer black" : "computer white");
    GameSettings s;
    s.computerBlack = computerBlack;
    StartGame(s);
    window.SpeedButton30Click();
    window.Timer1Timer();
    EXPECT_EQ(window.record.humanTime, 1000);
    // The slots belong to colours, Memo2 to black and Memo5 to white, so the human's time moves to
    // Memo5 when the computer has black.
    EXPECT_EQ(window.Text(computerBlack ? TextSlot::Memo5 : TextSlot::Memo2), "0: 0: 1");
    {
      // The computer counts as thinking only while this object lives; the inner block ends that
      // before the checks.
      Hourglass thinking;
      window.Timer1Timer();
      window.Timer1Timer();
    }
    EXPECT_EQ(window.record.computerTime, 2000);
    EXPECT_EQ(window.record.humanTime, 1000);
    EXPECT_EQ(window.Text(computerBlack ? TextSlot::Memo2 : TextSlot::Memo5), "0: 0: 2");
    window.SpeedButton18Click();
  }
}

TEST_F(GameClock, TheEndOfTheGameStopsTheClock) {
  StartTwoPlayerGame();
  window.SpeedButton30Click();
  // No tick comes before the two passes, so both counters stay zero unless the tick after the end
  // still counts.
  window.ClickPoint(At(5, 5));
  window.SpeedButton15Click();
  window.SpeedButton15Click();
  EXPECT_EQ(window.record.clockRunning, 0);
  window.Timer1Timer();
  EXPECT_EQ(window.record.blackClock, 0);
  EXPECT_EQ(window.record.whiteClock, 0);
}

TEST_F(GameClock, TheTimeLabelIsRefreshedOnlyWhileItsButtonIsHidden) {
  // Emptied as a marker: text in the label afterwards means that the tick refreshed it.
  window.Label("Label8")->setText(QString());
  window.Timer1Timer();
  EXPECT_TRUE(window.Label("Label8")->text().isEmpty());
  window.SpeedButton28Click();
  EXPECT_TRUE(window.Button("SpeedButton28")->isHidden());
  window.Timer1Timer();
  EXPECT_FALSE(window.Label("Label8")->text().isEmpty());
  window.Label8Click();
  EXPECT_FALSE(window.Button("SpeedButton28")->isHidden());
}

TEST_F(GameClock, TheDateButtonHidesItselfOnlyUnderItsOwnCaption) {
  // A foreign caption has to leave the button visible, which shows that the handler reads the
  // caption before hiding.
  window.Button("SpeedButton29")->setText(QStringLiteral("今日"));
  window.SpeedButton29Click();
  EXPECT_FALSE(window.Button("SpeedButton29")->isHidden());
  window.Button("SpeedButton29")->setText(QStringLiteral("日付"));
  window.SpeedButton29Click();
  EXPECT_TRUE(window.Button("SpeedButton29")->isHidden());
  window.Label10Click();
  EXPECT_FALSE(window.Button("SpeedButton29")->isHidden());
}

TEST_F(GameClock, TheDescriptionButtonOpensTheReadmeOnlyWithNoGame) {
  window.SpeedButton30Click();
  ASSERT_EQ(recorder.documents.size(), 1u);
  EXPECT_TRUE(recorder.documents[0].endsWith(QStringLiteral("|Readme.txt")));
  EXPECT_EQ(window.record.clockRunning, 0);

  StartTwoPlayerGame();
  window.SpeedButton30Click();
  // The list held one entry above, so this check also relies on its having been emptied since.
  EXPECT_TRUE(recorder.documents.empty());
  EXPECT_EQ(window.record.clockRunning, 1);
}

}  // namespace
}  // namespace go::testing
