// The small controls of the windows that Qt lacks as such: a clickable label,
// a glyph button and a read-only centred memo; the windows' fonts, colours,
// pictures, the fitting of texts and the Japanese date and time.
#pragma once

#include <QColor>
#include <QDate>
#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTextEdit>
#include <QTime>
#include <QToolButton>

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
  // The glyph; a null picture leaves the button without one. A glyph smaller
  // than the button's face is widened to it (GlyphFace), so that every glyph
  // button of the window shows one full face.
  void SetGlyph(const QPixmap& glyph);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ShowGlyph();
  QPixmap glyph_;
};

// The face inside a glyph button's two-pixel bevel.
QSize FaceSize(QSize button);

// The glyph widened to face: the glyph in the middle, its one-pixel border at
// the face's edge and the rows and columns just inside the border repeated in
// between. A side already as large as the face's stays as it is.
QPixmap GlyphFace(const QPixmap& glyph, QSize face);

// A read-only text box with centred lines that is no tab stop.
class MemoBox : public QTextEdit {
  Q_OBJECT
 public:
  explicit MemoBox(QWidget* parent);
  void SetText(const QString& text);
  QString Text() const { return toPlainText(); }
};

// The window font's Mincho face ("ＭＳ 明朝" on the original desktop) and a
// Gothic face for the dialogs, both at a pixel height.
QFont MinchoFont(int pixelSize);
QFont GothicFont(int pixelSize);

// The widest line of the texts in font, in pixels.
int WidestLine(const QFont& font, const QStringList& texts);

// The font condensed (its height kept) so that the widest line of the texts
// fits width; the font itself when it fits already.
QFont CondensedToFit(QFont font, const QStringList& texts, int width);

// A colour written as the class library's number 0x00BBGGRR.
constexpr QRgb VclColour(unsigned bgr) {
  return 0xFF000000u | ((bgr & 0xFFu) << 16) | (bgr & 0xFF00u) | ((bgr >> 16) & 0xFFu);
}

// The main window's background, which the board shows where its picture is missing.
inline constexpr QRgb clTeal = VclColour(0x808000);

// A picture file relative to the working folder; a null picture when it is missing.
QPixmap LoadPicture(const char* path);

// The date and the time of day in the Japanese locale's short formats
// ("2026/12/31", "3:52"), whatever the system's locale: the interface is Japanese.
QString ShortDate(const QDate& date);
QString ShortTime(const QTime& time);

}  // namespace go
