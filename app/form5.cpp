// The message dialog, placed 42 pixels left of the screen centre and centred
// vertically, with its picture, message box and OK button.
#include "app/form5.h"

#include <QGuiApplication>
#include <QScreen>

#include "app/asset_names.h"
#include "app/platform.h"

namespace go {

TForm5* Form5 = nullptr;

namespace {

constexpr int dialogHeight = 250;
constexpr int memoLeft = 110;
constexpr int memoRightMargin = 20;

// The messages the game shows here, the widest decides the memo's width: a
// message keeps to one line, as Qt would break Japanese between any two
// characters.
QStringList Messages() {
  return {QStringLiteral("ようこそ。"), QStringLiteral("反 則 で す ！"),
          QStringLiteral("人々対局ではヒントが出ません"), QStringLiteral("着手が二手以上から判断できます")};
}

}  // namespace

TForm5::TForm5() {
  setWindowTitle(QStringLiteral(" ラクモリ"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setFont(GothicFont(14));

  Image1 = new QLabel(this);
  const QPixmap picture = LoadPicture(assets::messagePicture);
  Image1->setPixmap(picture);
  Image1->move(0, 0);
  Image1->resize(picture.isNull() ? QSize(0, 0) : picture.size());

  Memo1 = new MemoBox(this);
  Memo1->setFont(GothicFont(21));
  // Wide enough for the widest message between the document's margins and the frame.
  const int margins = 2 * (static_cast<int>(Memo1->document()->documentMargin()) + Memo1->frameWidth());
  const int memoWidth = WidestLine(Memo1->font(), Messages()) + margins + 1;
  Memo1->setGeometry(memoLeft, 50, memoWidth, 110);
  const int dialogWidth = memoLeft + memoWidth + memoRightMargin;
  setFixedSize(dialogWidth, dialogHeight);
  QPalette memoPalette = Memo1->palette();
  memoPalette.setColor(QPalette::Text, QColor(VclColour(0xFF0000)));
  Memo1->setPalette(memoPalette);
  Memo1->SetText(QStringLiteral("ようこそ。"));

  BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
  BitBtn1->setGeometry((dialogWidth - 100) / 2, 190, 100, 38);
  const QPixmap ok = LoadPicture(assets::okGlyph);
  if (!ok.isNull()) {
    BitBtn1->setIcon(QIcon(ok));
    BitBtn1->setIconSize(ok.size());
  }
  BitBtn1->setDefault(true);
  connect(BitBtn1, &QPushButton::clicked, this, [this] { done(1); });

  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    move(area.x() + (area.width() - width()) / 2 - 42, area.y() + (area.height() - height()) / 2);
  }
  if (Form5 == nullptr) Form5 = this;
}

TForm5::~TForm5() {
  if (Form5 == this) Form5 = nullptr;
}

void TForm5::ShowMessageBox(const QString& text) {
  Memo1->SetText(text);
  platform::ShowModal(*this);
}

}  // namespace go
