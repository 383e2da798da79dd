// Move numbers in a game in the window: no number on a point emptied by the
// marking, and no older number under the dot of a ko retake.
#include <gtest/gtest.h>

#include "game_fixture.h"

namespace go::testing {
namespace {

using MoveNumbers = GameTest;

// The pixels of the 41 x 41 cell of point p that have the given colour;
// away from the dot leaves out the disc of radius 6 around the centre.
int PixelsOfColour(const GameWindow& window, int p, QColor colour, bool awayFromTheDot) {
  int found = 0;
  for (int dx = -20; dx <= 20; ++dx) {
    for (int dy = -20; dy <= 20; ++dy) {
      if (awayFromTheDot && dx * dx + dy * dy <= 36) continue;
      if (window.PixelAt(p, dx, dy) == colour) ++found;
    }
  }
  return found;
}

TEST_F(MoveNumbers, NoNumberIsDrawnOnAChainRemovedInTheMarking) {
  StartTwoPlayerGame();
  window.ClickPoint(At(3, 3));
  window.ClickPoint(At(7, 7));
  window.ClickPoint(At(3, 7));
  window.ClickPoint(At(7, 3));
  window.SpeedButton15Click();
  window.SpeedButton15Click();
  window.SpeedButton13Click();   // marking
  window.ClickPoint(At(7, 7));   // the white stone of move 2 is dead
  ASSERT_EQ(window.record.boardColour[At(7, 7)], empty);
  window.Label7Click();  // numbers on
  ASSERT_EQ(window.record.showMoveNumbers, 1);
  const QColor board(GameWindow::boardColourShown);
  EXPECT_EQ(PixelsOfColour(window, At(7, 7), board, false), 41 * 41);
  // A stone still on the board does get its number: white figures on black.
  EXPECT_GT(PixelsOfColour(window, At(3, 3), QColor(Qt::white), true), 0);
}

TEST_F(MoveNumbers, AKoRetakeShowsOnlyItsDotNotTheNumberOfTheStoneTakenThereBefore) {
  StartTwoPlayerGame();
  // White's stone of move 4 at (2,2) is taken in the ko by move 9 and retaken by move 12.
  for (int p : {At(2, 1), At(3, 1), At(1, 2), At(2, 2), At(2, 3), At(4, 2), At(7, 7), At(3, 3), At(3, 2), At(8, 8),
                At(9, 9), At(2, 2)}) {
    window.ClickPoint(p);
  }
  ASSERT_EQ(window.record.moveCount, 12);
  ASSERT_EQ(window.record.boardColour[At(3, 2)], empty);
  window.Label7Click();  // numbers on
  // The cursor leaves the last move's point.
  window.PaintBox1MouseMove(PointToX(At(5, 5)), PointToY(At(5, 5)));
  EXPECT_EQ(window.PixelAt(At(2, 2)), QColor(Qt::black));  // the last-move dot
  EXPECT_EQ(PixelsOfColour(window, At(2, 2), QColor(Qt::black), true), 0);
  // An older white stone keeps its number: black figures on white.
  EXPECT_GT(PixelsOfColour(window, At(3, 1), QColor(Qt::black), true), 0);
}

}  // namespace
}  // namespace go::testing
