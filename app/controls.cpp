// The clickable label, the glyph button, the memo box and the paint box that
// keeps the board image.
#include "app/controls.h"

#include <QMouseEvent>
#include <QPainter>

namespace go {

void ClickLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit clicked();
  QLabel::mousePressEvent(event);
}

SpeedButton::SpeedButton(QWidget* parent) : QToolButton(parent) {
  setFocusPolicy(Qt::NoFocus);
  setAutoRaise(false);
  setToolButtonStyle(Qt::ToolButtonTextOnly);
}

void SpeedButton::SetGlyph(const QPixmap& glyph) {
  setIcon(QIcon(glyph));
  if (!glyph.isNull()) {
    setIconSize(glyph.size());
    setToolButtonStyle(text().isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
  }
}

MemoBox::MemoBox(QWidget* parent) : QTextEdit(parent) {
  setReadOnly(true);
  setFocusPolicy(Qt::NoFocus);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setLineWrapMode(QTextEdit::NoWrap);
  setTextInteractionFlags(Qt::NoTextInteraction);
}

void MemoBox::SetText(const QString& text) {
  setPlainText(text);
  selectAll();
  setAlignment(Qt::AlignHCenter);
  QTextCursor cursor = textCursor();
  cursor.clearSelection();
  setTextCursor(cursor);
}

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

}  // namespace go

namespace go {

QFont MinchoFont(int pixelSize) {
  QFont font(QStringLiteral("IPAMincho"));
  font.setPixelSize(pixelSize);
  return font;
}

QFont GothicFont(int pixelSize) {
  QFont font(QStringLiteral("IPAGothic"));
  font.setPixelSize(pixelSize);
  return font;
}

QPixmap LoadPicture(const char* path) { return QPixmap(QString::fromUtf8(path)); }

}  // namespace go
