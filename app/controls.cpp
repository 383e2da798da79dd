// The clickable label, the glyph button with its face, the memo box, and the
// fonts, texts and pictures the windows share.
#include "app/controls.h"

#include <QFontMetrics>
#include <QImage>
#include <QLocale>
#include <QMouseEvent>
#include <algorithm>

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
  glyph_ = glyph;
  ShowGlyph();
}

void SpeedButton::resizeEvent(QResizeEvent* event) {
  QToolButton::resizeEvent(event);
  ShowGlyph();
}

void SpeedButton::ShowGlyph() {
  if (glyph_.isNull()) {
    setIcon(QIcon());
    return;
  }
  const QPixmap face = GlyphFace(glyph_, FaceSize(size()));
  setIcon(QIcon(face));
  setIconSize(face.size());
  setToolButtonStyle(text().isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
}

QSize FaceSize(QSize button) { return button - QSize(4, 4); }

namespace {

// The glyph's coordinate for a face coordinate along one side: the border
// stays at the edge, the middle shows the glyph, and in between the line
// just inside the border repeats.
int GlyphCoordinate(int faceAt, int faceLength, int glyphLength) {
  if (faceAt == 0) return 0;
  if (faceAt == faceLength - 1) return glyphLength - 1;
  const int offset = (faceLength - glyphLength) / 2;
  const int border = glyphLength >= 3 ? 1 : 0;
  return std::clamp(faceAt - offset, border, glyphLength - 1 - border);
}

}  // namespace

QPixmap GlyphFace(const QPixmap& glyph, QSize face) {
  const QSize size = glyph.size().expandedTo(face);
  if (glyph.isNull() || size == glyph.size()) return glyph;
  const QImage source = glyph.toImage();
  QImage widened(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y) {
    const int gy = GlyphCoordinate(y, size.height(), source.height());
    for (int x = 0; x < size.width(); ++x) {
      widened.setPixel(x, y, source.pixel(GlyphCoordinate(x, size.width(), source.width()), gy));
    }
  }
  return QPixmap::fromImage(widened);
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

int WidestLine(const QFont& font, const QStringList& texts) {
  const QFontMetrics metrics(font);
  int widest = 0;
  for (const QString& text : texts) {
    for (const QString& line : text.split(QLatin1Char('\n'))) {
      widest = std::max(widest, metrics.horizontalAdvance(line));
    }
  }
  return widest;
}

QFont CondensedToFit(QFont font, const QStringList& texts, int width) {
  const int widest = WidestLine(font, texts);
  if (widest <= width) return font;
  // A first guess in proportion, then down a percent at a time, since the
  // glyph advances round to whole pixels.
  int stretch = std::max(1, 100 * width / widest);
  font.setStretch(stretch);
  while (stretch > 1 && WidestLine(font, texts) > width) font.setStretch(--stretch);
  return font;
}

QPixmap LoadPicture(const char* path) { return QPixmap(QString::fromUtf8(path)); }

namespace {
const QLocale& JapaneseLocale() {
  static const QLocale japanese(QLocale::Japanese, QLocale::Japan);
  return japanese;
}
}  // namespace

QString ShortDate(const QDate& date) { return JapaneseLocale().toString(date, QLocale::ShortFormat); }

QString ShortTime(const QTime& time) { return JapaneseLocale().toString(time, QLocale::ShortFormat); }

}  // namespace go
