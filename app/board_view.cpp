// The board view of the main window: stones, dots, move numbers, the cursor
// box and the repaint, drawn into the paint box's kept image.
#include "app/board_view.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cstdlib>

#include "app/form1_base.h"
#include "game/board_predicates.h"
#include "game/board_view.h"
#include "game/codes.h"

namespace go {

namespace {
// The cursor box.
const QColor green{VclColour(0x008000)};
}  // namespace

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
}

void PaintBox::ResizeCanvas(QSize size, QColor fill) {
  canvas_ = QImage(size, QImage::Format_RGB32);
  canvas_.fill(fill);
  resize(size);
  update();
}

void PaintBox::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.drawImage(event->rect(), canvas_, event->rect());
}

void PaintBox::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  emit mouseDown(event->button(), p.x(), p.y());
}

void PaintBox::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  emit mouseMove(p.x(), p.y());
}

void Form1Base::UpdateBoard(const QRect& rect) { PaintBox1->update(rect); }

// Without its picture the board is the window's background colour, so that
// erased and captured stones still disappear.
void Form1Base::DrawBoard() {
  QPainter painter(&PaintBox1->Canvas());
  if (boardPicture.isNull()) {
    painter.fillRect(PaintBox1->Canvas().rect(), QColor(clTeal));
  } else {
    painter.drawImage(0, 0, boardPicture);
  }
  UpdateBoard(PaintBox1->rect());
}

void Form1Base::ErasePoint(int x, int y) {
  const QRect cell(x - 20, y - 20, 41, 41);
  QPainter painter(&PaintBox1->Canvas());
  if (boardPicture.isNull()) {
    painter.fillRect(cell, QColor(clTeal));
  } else {
    painter.drawImage(cell.topLeft(), boardPicture, cell);
  }
  UpdateBoard(cell);
}

void Form1Base::DrawStone(int x, int y, bool isBlack) {
  if (stoneSheet.isNull()) return;
  // The sheet: the stone images on the right half, their masks on the left,
  // black in the top row and white in the bottom row.
  const int row = isBlack ? 0 : 41;
  const QRect cell(x - 20, y - 20, 41, 41);
  QPainter painter(&PaintBox1->Canvas());
  painter.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
  painter.drawImage(cell.topLeft(), stoneSheet, QRect(41, row, 41, 41));
  painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
  painter.drawImage(cell.topLeft(), stoneSheet, QRect(0, row, 41, 41));
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  UpdateBoard(cell);
}

void Form1Base::DrawBlackDot(int x, int y) {
  // The ellipse fills (x - 5, y - 5) up to but not including (x + 6, y + 6).
  DrawDot(x, y, Qt::black, 10);
}

void Form1Base::DrawWhiteDot(int x, int y) {
  // The ellipse fills (x - 5, y - 5) up to but not including (x + 5, y + 5).
  DrawDot(x, y, Qt::white, 9);
}

// A dot of one colour whose box starts at (x - 5, y - 5) and is size pixels
// across; pen and brush keep the colour afterwards.
void Form1Base::DrawDot(int x, int y, const QColor& colour, int size) {
  penColour = colour;
  brushColour = colour;
  QPainter painter(&PaintBox1->Canvas());
  painter.setPen(penColour);
  painter.setBrush(brushColour);
  painter.drawEllipse(QRect(x - 5, y - 5, size, size));
  UpdateBoard(QRect(x - 5, y - 5, size + 1, size + 1));
}

void Form1Base::DrawLine(int x1, int y1, int x2, int y2) {
  // Like the class library's MoveTo and LineTo: every pixel from (x1, y1)
  // towards (x2, y2), the end point itself left out.
  QImage& canvas = PaintBox1->Canvas();
  const QRgb colour = penColour.rgb();
  const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int error = dx - dy;
  int x = x1, y = y1;
  while (x != x2 || y != y2) {
    if (canvas.rect().contains(x, y)) canvas.setPixel(x, y, colour);
    const int twice = 2 * error;
    if (twice > -dy) {
      error -= dy;
      x += sx;
    }
    if (twice < dx) {
      error += dx;
      y += sy;
    }
  }
  UpdateBoard(QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized());
}

void Form1Base::DrawCursorBox(int x, int y) {
  DrawLine(x - 10, y - 10, x + 10, y - 10);  // top
  DrawLine(x - 10, y - 10, x - 10, y + 10);  // left
  DrawLine(x - 10, y + 10, x + 10, y + 10);  // bottom
  DrawLine(x + 10, y - 10, x + 10, y + 10);  // right
}

void Form1Base::ShowCursor() {
  penColour = green;
  DrawCursorBox(record.cursorX, record.cursorY);
}

void Form1Base::EraseCursor() {
  const int p = CursorPoint();
  const int colour = record.boardColour[p];
  if (colour == black) {
    DrawBlackStone(record.cursorX, record.cursorY);
  } else if (colour == white) {
    DrawWhiteStone(record.cursorX, record.cursorY);
  } else {
    ErasePoint(record.cursorX, record.cursorY);
  }
}

void Form1Base::HideCursor() {
  const int p = CursorPoint();
  EraseCursor();
  const int colour = record.boardColour[p];
  if (record.showMoveNumbers == 1 && IsStoneColour(colour)) RedrawMoveNumberAt(p);
  if (GameOrMarkingOn() && record.endPhase == gamePlaying &&
      p == record.moveList[record.moveCount]) {
    if (colour == black) DrawWhiteDot(record.cursorX, record.cursorY);
    if (colour == white) DrawBlackDot(record.cursorX, record.cursorY);
  }
}

void Form1Base::DrawMoveNumber(int n, int i) {
  const int p = record.moveList[i];
  const int x = PointToX(p);
  const int y = PointToY(p);
  const bool onBlack = record.boardColour[p] == black;
  int points = 13;
  QPoint origin(x - 11, y - 8);
  if (n <= 9) {
    points = 28;
    origin = QPoint(onBlack ? x - 9 : x - 8, y - 18);
  } else if (n <= 99) {
    points = 24;
    origin = QPoint(x - 15, y - 16);
  }
  QFont font = MinchoFont(1);
  // A font size in points, at the 96 dots per inch of the original desktop.
  font.setPixelSize((points * 96 + 36) / 72);
  QPainter painter(&PaintBox1->Canvas());
  painter.setFont(font);
  painter.setPen(onBlack ? Qt::white : Qt::black);
  const QFontMetrics metrics(font);
  const QString text = QString::number(n);
  const QRect area(origin, QSize(metrics.horizontalAdvance(text) + 1, metrics.height()));
  painter.drawText(area, Qt::AlignLeft | Qt::AlignTop, text);
  UpdateBoard(area);
}

void Form1Base::RedrawMoveNumberAt(int p) {
  // The newest move at p owns the stone there. In a game the last move
  // carries the dot instead of a number, so when it is the newest move at p
  // nothing is drawn: an older move at p (a stone taken in a ko and retaken)
  // must not show its number under the new stone's dot.
  int newest = record.moveCount;
  while (newest >= 1 && record.moveList[newest] != p) --newest;
  if (newest < 1) return;
  const bool playing = GameOrMarkingOn();
  if (playing && newest == record.moveCount) return;
  DrawMoveNumber(newest, newest);
}

void Form1Base::RedrawMoves() {
  int n = record.moveCount;
  if (n >= 2 && record.moveList[n] == 0 && record.moveList[n - 1] == 0) n = record.moveCount - 2;
  for (int i = 1; i <= n - 1; ++i) {
    if (IsMoveGone(i)) continue;
    // A chain removed as dead in the marking left its points empty without a
    // capture-log entry: nothing is drawn there.
    const int p = record.moveList[i];
    const int colour = record.boardColour[p];
    if (!IsStoneColour(colour)) continue;
    if (record.showMoveNumbers == 1) {
      DrawMoveNumber(i, i);
    } else {
      DrawStone(PointToX(p), PointToY(p), colour == black);
    }
  }
}

void Form1Base::HideMoveNumbers() {
  record.showMoveNumbers = 0;
  for (int i = record.moveCount; i >= 1; --i) {
    const int p = record.moveList[i];
    if (p == 0) continue;
    if (record.boardColour[p] == black) DrawBlackStone(PointToX(p), PointToY(p));
    if (record.boardColour[p] == white) DrawWhiteStone(PointToX(p), PointToY(p));
  }
}

bool Form1Base::IsMoveGone(int i) const { return go::IsMoveGone(record, i); }

int Form1Base::CursorPoint() const { return go::CursorPoint(record); }

void Form1Base::FormPaint() {
  if (ComputerThinking()) return;
  DrawBoard();
  if (record.moveCount == 0) return;
  for (int i = 1; i <= record.moveCount; ++i) {
    const int p = record.moveList[i];
    if (p == 0) continue;
    if (record.boardColour[p] == black) DrawBlackStone(PointToX(p), PointToY(p));
    if (record.boardColour[p] == white) DrawWhiteStone(PointToX(p), PointToY(p));
  }
  if (record.boardBusy == 1) {
    DrawJudgementMarks();
    return;
  }
  if (record.showMoveNumbers == 1) RedrawMoves();
  const int last = record.moveList[record.moveCount];
  if (last != 0 && GameOrMarkingOn()) {
    if (record.boardColour[last] == black) DrawWhiteDot(PointToX(last), PointToY(last));
    if (record.boardColour[last] == white) DrawBlackDot(PointToX(last), PointToY(last));
  }
}

void Form1Base::PaintBox1MouseMove(int x, int y) {
  if (record.gameMode == noGame || record.boardBusy == 1) return;
  HideCursor();
  record.cursorX = SnapCursorX(x, record.cursorX);
  record.cursorY = SnapCursorY(y, record.cursorY);
  ShowCursor();
}

void Form1Base::Label7Click() {
  // While the computer thinks the record holds the search's trial stones.
  if (ComputerThinking() || record.moveCount <= 0) return;
  record.showMoveNumbers = record.showMoveNumbers == 1 ? 0 : 1;
  RedrawMoves();
}

}  // namespace go
