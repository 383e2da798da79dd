// Tests of the board geometry the window draws with: pixel centres of points,
// the point under the cursor box, the mouse snapping bands and gone moves.
#include <gtest/gtest.h>

#include <memory>

#include "game/board_view.h"
#include "game/codes.h"
#include "game/record.h"

namespace go {
namespace {

TEST(BoardGeometry, PixelCentresOfPointsLie41PixelsApart) {
  struct Case {
    int point, x, y;
  };
  const Case cases[] = {
      {132, 26, 25},    // column 1, row 1
      {140, 26, 353},   // column 1, row 9
      {300, 354, 25},   // column 9, row 1
      {308, 354, 353},  // column 9, row 9
      {220, 190, 189},  // the centre
      {153, 67, 25},    // column 2, row 1
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PointToX(c.point), c.x) << c.point;
    EXPECT_EQ(PointToY(c.point), c.y) << c.point;
  }
}

TEST(BoardGeometry, CursorPointIsThePointUnderTheBoxOnEveryColumnAndRow) {
  auto r = std::make_unique<GameRecord>();
  for (int i = 1; i <= 9; ++i) {
    for (int j = 1; j <= 9; ++j) {
      r->cursorX = 41 * i - 15;
      r->cursorY = 41 * j - 16;
      const int p = CursorPoint(*r);
      EXPECT_EQ(p, PointAt(i + 5, j + 5)) << "column " << i << " row " << j;
      EXPECT_EQ(PointToX(p), r->cursorX);
      EXPECT_EQ(PointToY(p), r->cursorY);
    }
  }
  r->cursorX = 354;
  r->cursorY = 353;
  EXPECT_EQ(CursorPoint(*r), 308);
  r->cursorX = 26;
  r->cursorY = 25;
  EXPECT_EQ(CursorPoint(*r), 132);
}

TEST(BoardGeometry, MouseSnapsToTheColumnAndRowOfItsBand) {
  // kept: the coordinate lies in no band and the box stays where it was (column 5 / row 5).
  constexpr int kept = -1;
  struct Case {
    int mouse, column, row;
  };
  const Case cases[] = {
      {6, kept, 1},      // x: 6 = 41 - 35 is still left of column 1; y: 6 is row 1 already
      {5, kept, kept},
      {7, 1, 1},         // the first pixel of column 1 and of row 1
      {41 + 4, 1, 1},    // 41i + 4: both bands still hold
      {41 + 5, 1, kept},  // 41i + 5 still selects column i; 41j + 5 lies between rows
      {41 + 6, kept, 2},  // 41i + 6 lies between columns; 41j + 6 is row j + 1
      {41 + 7, 2, 2},    // 41i + 7 selects column i + 1
      {41 * 4 + 5, 4, kept},
      {41 * 4 + 6, kept, 5},
      {41 * 9 + 4, 9, 9},
      {41 * 9 + 5, 9, kept},
      {41 * 9 + 6, kept, kept},  // right of and below the board
      {-3, kept, kept},
  };
  const int keptX = 41 * 5 - 15;
  const int keptY = 41 * 5 - 16;
  for (const auto& c : cases) {
    const int x = SnapCursorX(c.mouse, keptX);
    const int y = SnapCursorY(c.mouse, keptY);
    EXPECT_EQ(x, c.column == kept ? keptX : 41 * c.column - 15) << "x = " << c.mouse;
    EXPECT_EQ(y, c.row == kept ? keptY : 41 * c.row - 16) << "y = " << c.mouse;
  }
}

TEST(BoardGeometry, AMoveIsGoneWhenItWasAPassOrALaterMoveCapturedItsStone) {
  auto r = std::make_unique<GameRecord>();
  // Moves: 1 black at 200, 2 white at 220, 3 pass, 4 white at 241; move 5
  // captured the stone of move 1, and move 2 a stone at 241 before move 4 was played there.
  const int moves[] = {0, 200, 220, 0, 241, 179};
  for (int i = 1; i <= 5; ++i) r->moveList[i] = moves[i];
  r->moveCount = 5;
  r->captureLog[1] = 2 * 10000 + 241 * 10;
  r->captureLog[2] = 5 * 10000 + 200 * 10 + 1;
  r->captureLogCount = 2;
  const int gone[] = {0, 1, 0, 1, 0, 0};
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(IsMoveGone(*r, i), gone[i]) << "move " << i;
}

}  // namespace
}  // namespace go
