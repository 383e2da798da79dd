// Tests of the board view on the real main window: the sprite's copy modes,
// the dots, move numbers, the cursor box, the repaint and the mouse snapping.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <string>
#include <algorithm>
#include <utility>
#include <vector>

#include "app/board_view.h"
#include "app/platform.h"
#include "game/codes.h"
#include "gui_test_support.h"
#include "main_window_probe.h"
#include "support/board_diagram.h"

namespace go {
namespace {

using go::test::At;
using testing::MainWindowProbe;
using testing::PlainPictures;

// The main window over the plain pictures, with every sound and wait recorded.
class BoardView : public ::testing::Test {
 protected:
  PlainPictures pictures;
  testing::WorkingFolder folder{pictures.Path()};
  testing::PlatformRecorder recorder;
  MainWindowProbe form;

  // Plays the moves through the real bookkeeping as a game between two
  // humans and paints the board from the record.
  void PlayAndPaint(const std::vector<int>& moves) {
    form.record.gameMode = twoHumans;
    test::PlayMoves(form.record, moves);
    form.FormPaint();
  }
};

// The bounding box of the pixels of the kept image inside a rectangle (and,
// when radius > 0, inside that circle around its centre) that differ from colour.
QRect DifferingPixels(const QImage& image, const QRect& area, QRgb colour, int radius = 0) {
  QRect box;
  const QPoint centre = area.center();
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const int dx = x - centre.x(), dy = y - centre.y();
      if (radius > 0 && dx * dx + dy * dy > radius * radius) continue;
      if (image.pixel(x, y) != colour) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

TEST_F(BoardView, StonesShowTheirOwnColourInsideTheDiscAndTheBoardAroundIt) {
  form.show();
  form.DrawBlackStone(PointToX(132), PointToY(132));
  form.DrawWhiteStone(PointToX(220), PointToY(220));
  form.DrawBlackStone(PointToX(308), PointToY(308));
  const QString path = testing::BuildFolder() + QStringLiteral("/board_with_stones.png");
  ASSERT_TRUE(form.grab().toImage().save(path));
  const QImage shot = QImage(path).convertToFormat(QImage::Format_RGB32);
  const QPoint board = form.Board()->mapTo(&form, QPoint(0, 0));

  struct Probe {
    int point;
    int dx, dy;
    QRgb expected;
  };
  const Probe probes[] = {
      {132, 0, 0, PlainPictures::blackStone},     // the centre, on two board lines
      {132, 13, 13, PlainPictures::blackStone},   // near the edge of the disc
      {132, -13, 12, PlainPictures::blackStone},
      {132, 15, 15, PlainPictures::wood},         // just outside the disc
      {132, 20, -20, PlainPictures::wood},        // the corner of the cell
      {220, 0, 0, PlainPictures::whiteStone},
      {220, 0, -19, PlainPictures::whiteStone},   // the top of the disc
      {220, 13, -13, PlainPictures::whiteStone},
      {220, -15, 15, PlainPictures::wood},
      {220, 14, -16, PlainPictures::wood},
      {220, 0, -20, PlainPictures::line},         // the line under the cell stays outside the disc
      {308, 0, 19, PlainPictures::blackStone},
      {308, -16, -16, PlainPictures::wood},
  };
  for (const auto& probe : probes) {
    const QPoint at = board + QPoint(PointToX(probe.point) + probe.dx, PointToY(probe.point) + probe.dy);
    EXPECT_EQ(shot.pixel(at), probe.expected)
        << "point " << probe.point << " offset " << probe.dx << "," << probe.dy;
  }
}

TEST(BoardViewPictures, TheGameOwnStoneSheetShowsTheBoardOutsideAndTheImageInside) {
  const QString data = testing::DataFolder();
  ASSERT_TRUE(QFile::exists(data + QStringLiteral("/bmp/GoStone9.bmp")) &&
              QFile::exists(data + QStringLiteral("/bmp/GoBan9.bmp")))
      << "the game's pictures are missing from data/";
  testing::WorkingFolder folder(data);
  testing::PlatformRecorder recorder;
  MainWindowProbe form;
  const QImage& sheet = form.stoneSheet;
  for (const bool black : {true, false}) {
    const int row = black ? 0 : 41;
    form.DrawBoard();
    form.DrawStone(PointToX(220), PointToY(220), black);
    const QImage cell = form.Cell(220);
    const QImage board = form.boardPicture.copy(PointToX(220) - 20, PointToY(220) - 20, 41, 41);
    for (int y = 0; y < 41; ++y) {
      for (int x = 0; x < 41; ++x) {
        const QRgb image = sheet.pixel(41 + x, row + y);
        const QRgb mask = sheet.pixel(x, row + y);
        const QRgb expected = ((board.pixel(x, y) | image) & mask) | 0xFF000000u;
        ASSERT_EQ(cell.pixel(x, y), expected) << (black ? "black" : "white") << " at " << x << "," << y;
      }
    }
    EXPECT_EQ(cell.pixel(20, 20), sheet.pixel(61, row + 20) | 0xFF000000u) << "the stone inside";
    EXPECT_EQ(cell.pixel(0, 0), board.pixel(0, 0)) << "the board outside";
  }
}

TEST_F(BoardView, DotsFillTheirEllipsesOfElevenAndTenPixels) {
  struct Case {
    bool black;
    QRgb colour;
    int first, last;  // extent around the centre along the row and the column
  };
  const Case cases[] = {{true, 0xFF000000u, -5, 5}, {false, 0xFFFFFFFFu, -5, 4}};
  for (const auto& c : cases) {
    form.DrawBoard();
    const int x = 200, y = 200;  // between the lines of the plain board
    if (c.black) {
      form.DrawBlackDot(x, y);
    } else {
      form.DrawWhiteDot(x, y);
    }
    const QRect dot = DifferingPixels(form.Canvas(), QRect(x - 8, y - 8, 17, 17), PlainPictures::wood);
    EXPECT_EQ(dot, QRect(QPoint(x + c.first, y + c.first), QPoint(x + c.last, y + c.last)))
        << (c.black ? "black" : "white");
    EXPECT_EQ(form.Canvas().pixel(x, y), c.colour);
    EXPECT_EQ(form.Canvas().pixel(x + c.first, y), c.colour);
    EXPECT_EQ(form.Canvas().pixel(x + c.last, y), c.colour);
  }
}

// Stones of moves 1 and 2 on two points, black and white, drawn plain.
void TwoPlainStones(MainWindowProbe& form, int blackPoint, int whitePoint) {
  form.record.moveList[1] = blackPoint;
  form.record.boardColour[blackPoint] = black;
  form.record.moveList[2] = whitePoint;
  form.record.boardColour[whitePoint] = white;
  form.record.moveCount = 2;
  form.DrawBoard();
  form.DrawBlackStone(PointToX(blackPoint), PointToY(blackPoint));
  form.DrawWhiteStone(PointToX(whitePoint), PointToY(whitePoint));
}

// Where the number's pixels lie, relative to the point's centre.
QRect NumberBox(const MainWindowProbe& form, int p, QRgb stone) {
  const int x = PointToX(p), y = PointToY(p);
  return DifferingPixels(form.Canvas(), QRect(x - 18, y - 18, 37, 37), stone, 18).translated(-x, -y);
}

TEST_F(BoardView, MoveNineSitsOnePixelFurtherLeftOnABlackStone) {
  TwoPlainStones(form, 132, 220);
  form.DrawMoveNumber(9, 1);
  form.DrawMoveNumber(9, 2);
  const QRect onBlack = NumberBox(form, 132, PlainPictures::blackStone);
  const QRect onWhite = NumberBox(form, 220, PlainPictures::whiteStone);
  ASSERT_FALSE(onBlack.isEmpty());
  EXPECT_EQ(onBlack.left(), onWhite.left() - 1);
  EXPECT_EQ(onBlack.top(), onWhite.top());
  EXPECT_EQ(onBlack.size(), onWhite.size());
  // White figures on the black stone, black ones on the white stone.
  auto extremes = [&](int p, const QRect& box) {
    int lightest = 0, darkest = 255;
    for (int y = box.top(); y <= box.bottom(); ++y) {
      for (int x = box.left(); x <= box.right(); ++x) {
        const int gray = qGray(form.Canvas().pixel(PointToX(p) + x, PointToY(p) + y));
        lightest = std::max(lightest, gray);
        darkest = std::min(darkest, gray);
      }
    }
    return std::pair{lightest, darkest};
  };
  EXPECT_GT(extremes(132, onBlack).first, 200);
  EXPECT_LT(extremes(220, onWhite).second, 60);
}

TEST_F(BoardView, MoveNumbersGetSmallerWithTwoAndThreeDigits) {
  struct Case {
    int n;
    QRect box;
  };
  std::vector<Case> cases{{7, {}}, {47, {}}, {147, {}}};
  for (auto& c : cases) {
    TwoPlainStones(form, 132, 220);
    form.DrawMoveNumber(c.n, 2);
    c.box = NumberBox(form, 220, PlainPictures::whiteStone);
    ASSERT_FALSE(c.box.isEmpty()) << c.n;
  }
  EXPECT_GT(cases[0].box.height(), cases[1].box.height());
  EXPECT_GT(cases[1].box.height(), cases[2].box.height());
  // The small figures of move 100 and later start at (X - 11, Y - 8).
  EXPECT_GE(cases[2].box.left(), -11);
  EXPECT_GE(cases[2].box.top(), -8);
  EXPECT_LE(cases[2].box.left(), -9);
  // Two figures start at X - 15.
  EXPECT_GE(cases[1].box.left(), -15);
  EXPECT_LE(cases[1].box.left(), -12);
}

TEST_F(BoardView, NumbersGoOnEveryStoneButTheLastMoveAndComeOffAgain) {
  const std::vector<int> moves{At(3, 3), At(5, 5), At(7, 7)};
  PlayAndPaint(moves);
  std::vector<QImage> plain;
  for (int p : moves) plain.push_back(form.Cell(p));

  form.Label7Click();
  EXPECT_EQ(form.record.showMoveNumbers, 1);
  EXPECT_NE(form.Cell(moves[0]), plain[0]);
  EXPECT_NE(form.Cell(moves[1]), plain[1]);
  EXPECT_EQ(form.Cell(moves[2]), plain[2]) << "the last move keeps its dot and gets no number";

  form.Label7Click();
  EXPECT_EQ(form.record.showMoveNumbers, 0);
  for (size_t k = 0; k < moves.size(); ++k) EXPECT_EQ(form.Cell(moves[k]), plain[k]) << k;

  form.Label7Click();
  form.HideMoveNumbers();
  EXPECT_EQ(form.record.showMoveNumbers, 0);
  for (size_t k = 0; k < 2; ++k) EXPECT_EQ(form.Cell(moves[k]), plain[k]) << k;
}

TEST_F(BoardView, AfterTwoFinalPassesTheLastStoneGetsNoNumberEither) {
  PlayAndPaint({At(3, 3), At(5, 5), At(7, 7), 0, 0});
  const QImage last = form.Cell(At(7, 7));
  const QImage second = form.Cell(At(5, 5));
  form.Label7Click();
  EXPECT_EQ(form.Cell(At(7, 7)), last);
  EXPECT_NE(form.Cell(At(5, 5)), second);
}

TEST_F(BoardView, ACapturedStoneGetsNoNumberWhenTheNumbersGoOn) {
  // White takes the black corner stone with its second stone.
  PlayAndPaint({At(1, 1), At(2, 1), At(5, 5), At(1, 2), At(7, 7)});
  ASSERT_EQ(form.record.boardColour[At(1, 1)], empty);
  const QImage emptyCorner = form.Cell(At(1, 1));
  const QImage taker = form.Cell(At(2, 1));
  form.Label7Click();
  EXPECT_TRUE(form.IsMoveGone(1));
  EXPECT_EQ(form.Cell(At(1, 1)), emptyCorner);
  EXPECT_NE(form.Cell(At(2, 1)), taker);
}

TEST_F(BoardView, OnlyTheNewestMoveAtAPointGivesItsNumber) {
  // White's stone of move 4 at (2,2) is taken in a ko by move 9 and retaken by move 12.
  PlayAndPaint({At(2, 1), At(3, 1), At(1, 2), At(2, 2), At(2, 3), At(4, 2), At(7, 7), At(3, 3),
                At(3, 2), At(8, 8), At(9, 9), At(2, 2)});
  ASSERT_EQ(form.record.moveCount, 12);
  ASSERT_EQ(form.record.boardColour[At(2, 2)], white);
  const QImage retaken = form.Cell(At(2, 2));
  const QImage older = form.Cell(At(3, 1));
  form.RedrawMoveNumberAt(At(2, 2));
  EXPECT_EQ(form.Cell(At(2, 2)), retaken) << "the last move keeps its dot and shows no older number";
  form.RedrawMoveNumberAt(At(3, 1));
  EXPECT_NE(form.Cell(At(3, 1)), older) << "move 2's number";
}

TEST_F(BoardView, NumbersSkipPointsEmptiedByTheMarking) {
  PlayAndPaint({At(3, 3), At(7, 7), At(3, 7), At(7, 3)});
  // The marking lifts the white stone of move 2 without a capture-log entry.
  form.record.boardColour[At(7, 7)] = empty;
  form.ErasePoint(PointToX(At(7, 7)), PointToY(At(7, 7)));
  const QImage lifted = form.Cell(At(7, 7));
  const QImage kept = form.Cell(At(3, 3));
  form.Label7Click();
  EXPECT_EQ(form.Cell(At(7, 7)), lifted);
  EXPECT_NE(form.Cell(At(3, 3)), kept);
  form.Label7Click();
  EXPECT_EQ(form.Cell(At(7, 7)), lifted) << "nor a plain stone when the numbers go off";
}

TEST_F(BoardView, HidingTheCursorBoxRestoresTheStoneWithItsDotOrNumber) {
  PlayAndPaint({At(3, 3), At(5, 5), At(7, 7)});
  struct Case {
    const char* what;
    int point;
    bool numbers;
  };
  const Case cases[] = {
      {"the last move with its dot", At(7, 7), false},
      {"a numbered stone", At(3, 3), true},
      {"an empty point", At(9, 9), false},
  };
  for (const auto& c : cases) {
    if (c.numbers != (form.record.showMoveNumbers == 1)) form.Label7Click();
    form.record.cursorX = PointToX(c.point);
    form.record.cursorY = PointToY(c.point);
    const QImage before = form.Cell(c.point);
    form.ShowCursor();
    const QImage boxed = form.Cell(c.point);
    EXPECT_EQ(boxed.pixel(10, 20), QColor(0, 128, 0).rgb()) << c.what << ": the box's left side";
    form.HideCursor();
    EXPECT_EQ(form.Cell(c.point), before) << c.what;
  }
}

TEST_F(BoardView, FormPaintDrawsTheStonesAndTheDotOfTheLastMove) {
  struct Case {
    std::vector<int> moves;
    int last;
    QRgb dot;
  };
  const Case cases[] = {
      {{At(3, 3), At(5, 5), At(7, 7)}, At(7, 7), 0xFFFFFFFFu},  // black last: the white dot
      {{At(3, 3), At(5, 5)}, At(5, 5), 0xFF000000u},            // white last: the black dot
  };
  for (const auto& c : cases) {
    form.ResetGame();
    PlayAndPaint(c.moves);
    EXPECT_EQ(form.Canvas().pixel(PointToX(c.last), PointToY(c.last)), c.dot);
    EXPECT_EQ(form.Canvas().pixel(PointToX(At(3, 3)), PointToY(At(3, 3))), PlainPictures::blackStone);
    EXPECT_EQ(form.Canvas().pixel(PointToX(At(3, 3)) + 15, PointToY(At(3, 3)) + 15), PlainPictures::wood);
  }
}

TEST_F(BoardView, ARepaintWhileTheComputerThinksLeavesTheKeptImage) {
  PlayAndPaint({At(3, 3), At(5, 5)});
  const QImage before = form.Canvas();
  // A trial stone of the search stands in the record.
  form.record.boardColour[At(7, 7)] = black;
  form.record.moveList[3] = At(7, 7);
  form.record.moveCount = 3;
  platform::SetBusyCursor(true);
  form.FormPaint();
  platform::SetBusyCursor(false);
  EXPECT_EQ(form.Canvas(), before);
  form.FormPaint();
  EXPECT_NE(form.Canvas(), before) << "without the hourglass the record is drawn again";
}

TEST_F(BoardView, WhileTheComputerThinksNeitherTheNumbersNorTheWindowGo) {
  form.show();
  PlayAndPaint({At(3, 3), At(5, 5), At(7, 7)});
  const QImage before = form.Canvas();
  platform::SetBusyCursor(true);
  form.Label7Click();
  form.Item("KFZ")->trigger();
  form.close();
  const bool stillOpen = form.isVisible();
  platform::SetBusyCursor(false);
  EXPECT_EQ(form.record.showMoveNumbers, 0);
  EXPECT_EQ(form.Canvas(), before);
  EXPECT_TRUE(stillOpen);
  form.close();
  EXPECT_FALSE(form.isVisible()) << "once the think is over the window closes";
}

TEST_F(BoardView, TheMouseSnapsTheBoxOnlyDuringAGameWithTheBoardFree) {
  struct Case {
    const char* what;
    int gameMode, boardBusy;
    int x, y;
    int cursorX, cursorY;
  };
  const Case cases[] = {
      {"no game", noGame, 0, 300, 300, firstCursorX, firstCursorY},
      {"the estimate is shown", againstComputer, 1, 300, 300, firstCursorX, firstCursorY},
      {"against the computer", againstComputer, 0, 300, 300, 313, 312},
      {"between the bands", twoHumans, 0, 88, 87, firstCursorX, firstCursorY},
      {"two humans", twoHumans, 0, 87, 86, 67, 66},
  };
  for (const auto& c : cases) {
    form.record.cursorX = firstCursorX;
    form.record.cursorY = firstCursorY;
    form.record.gameMode = c.gameMode;
    form.record.boardBusy = c.boardBusy;
    form.DrawBoard();
    form.PaintBox1MouseMove(c.x, c.y);
    EXPECT_EQ(form.record.cursorX, c.cursorX) << c.what;
    EXPECT_EQ(form.record.cursorY, c.cursorY) << c.what;
  }
  // The box stands on its new point, drawn in green.
  EXPECT_EQ(form.Canvas().pixel(67 - 10, 66), QColor(0, 128, 0).rgb());
}

// The pixels of the top-left 8 x 8 corner of the kept image that are black, as a diagram.
std::string CornerDiagram(const QImage& image) {
  std::string rows;
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) rows += image.pixel(x, y) == 0xFF000000u ? '#' : '.';
    rows += '\n';
  }
  return rows;
}

TEST_F(BoardView, LinesLeaveOutTheirEndPoint) {
  struct Case {
    int x1, y1, x2, y2;
    const char* pixels;
  };
  const Case cases[] = {
      {1, 1, 6, 1,
       "........\n"
       ".#####..\n"
       "........\n........\n........\n........\n........\n........\n"},
      {2, 6, 2, 1,
       "........\n........\n"
       "..#.....\n"
       "..#.....\n"
       "..#.....\n"
       "..#.....\n"
       "..#.....\n"
       "........\n"},
      {1, 1, 5, 5,
       "........\n"
       ".#......\n"
       "..#.....\n"
       "...#....\n"
       "....#...\n"
       "........\n........\n........\n"},
  };
  for (const auto& c : cases) {
    form.Board()->ResizeCanvas(QSize(8, 8), Qt::white);
    form.DrawLine(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(CornerDiagram(form.Canvas()), c.pixels);
  }
}

TEST_F(BoardView, TheCursorBoxIsASquareOfTwentyPixelSidesInGreen) {
  form.DrawBoard();
  const QImage before = form.Canvas();
  form.record.cursorX = 190;
  form.record.cursorY = 189;
  form.ShowCursor();
  const QRgb green = QColor(0, 128, 0).rgb();
  int greens = 0;
  for (int y = 179; y <= 199; ++y) {
    for (int x = 180; x <= 200; ++x) greens += form.Canvas().pixel(x, y) == green;
  }
  EXPECT_EQ(greens, 79) << "four sides of 20 pixels; the top and left ones share their corner";
  EXPECT_EQ(form.Canvas().pixel(180, 179), green);
  EXPECT_EQ(form.Canvas().pixel(199, 199), green);
  EXPECT_EQ(form.Canvas().pixel(200, 198), green);
  EXPECT_EQ(form.Canvas().pixel(200, 199), before.pixel(200, 199)) << "the corner no side reaches";
}

TEST_F(BoardView, MoveNumbersCannotBeSwitchedOnBeforeTheFirstMove) {
  const QImage before = form.Canvas();
  form.Label7Click();
  EXPECT_EQ(form.record.showMoveNumbers, 0);
  EXPECT_EQ(form.Canvas(), before);
}

}  // namespace
}  // namespace go
