// The small controls of the windows that Qt lacks as such: a clickable label,
// a glyph button, a read-only centred memo and the board's paint box.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTextEdit>
#include <QToolButton>
#include <QWidget>

namespace go {

// A label (or a picture) that answers a click.
class ClickLabel : public QLabel {
  Q_OBJECT
 public:
  explicit ClickLabel(QWidget* parent) : QLabel(parent) {}
 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};

// A flat button with a picture or a caption that never takes the focus, so
// the keys always reach the window.
class SpeedButton : public QToolButton {
  Q_OBJECT
 public:
  explicit SpeedButton(QWidget* parent);
  // The glyph; a null picture leaves the button without one.
  void SetGlyph(const QPixmap& glyph);
};

// A read-only text box with centred lines that is no tab stop.
class MemoBox : public QTextEdit {
  Q_OBJECT
 public:
  explicit MemoBox(QWidget* parent);
  void SetText(const QString& text);
  QString Text() const { return toPlainText(); }
};

// The board's paint box: shows the image it keeps, which every drawing
// operation of the board view writes into.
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

namespace go {

// The window font's Mincho face ("ＭＳ 明朝" on the original desktop) and a
// Gothic face for the dialogs, both at a pixel height.
QFont MinchoFont(int pixelSize);
QFont GothicFont(int pixelSize);

// A colour written as the class library's number 0x00BBGGRR.
constexpr QRgb VclColour(unsigned bgr) {
  return 0xFF000000u | ((bgr & 0xFFu) << 16) | (bgr & 0xFF00u) | ((bgr >> 16) & 0xFFu);
}

// A picture file relative to the working folder; a null picture when it is missing.
QPixmap LoadPicture(const char* path);

}  // namespace go
