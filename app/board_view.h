// The board's paint box: the image it keeps, which every drawing operation of the
// main window's board view writes into, the mouse on the board; the cursor box's limits.
#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QWidget>

#include "game/geometry.h"

namespace go {

// The cursor box's centre over the first and the last column and row of the
// board: where it stands when the window opens, and how far the arrow keys move it.
constexpr int firstCursorX = PointToX(firstPoint);
constexpr int firstCursorY = PointToY(firstPoint);
constexpr int lastCursorX = PointToX(lastPoint);
constexpr int lastCursorY = PointToY(lastPoint);

class PaintBox : public QWidget {
  Q_OBJECT
 public:
  explicit PaintBox(QWidget* parent);
  QImage& Canvas() { return canvas_; }
  const QImage& Canvas() const { return canvas_; }
  // A new canvas of the given size, filled with fill.
  void ResizeCanvas(QSize size, QColor fill);
 signals:
  void mouseDown(Qt::MouseButton button, int x, int y);
  void mouseMove(int x, int y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  QImage canvas_;
};

}  // namespace go
