// The settings dialog: its controls at fixed places over the frame picture,
// the panel switching between the two kinds of game and the name-field focus.
#include "app/form2.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include "app/asset_names.h"
#include "app/controls.h"

namespace go {

// Builds a fixed-size dialog whose widgets hold the settings themselves: the choices stay in the
// radio buttons and name fields, and only the modal result says how it was closed. Clicking
// RadioButton11 or RadioButton12 swaps Panel2 and Panel4 against Panel3, after which
// CheckNameFields moves the focus to an empty name. Both push buttons and reject() end in done()
// with mrOk or mrCancel. Form2 refers to the instance that found it null, until that one is
// destroyed.
TForm2* Form2 = nullptr;

namespace {

// Qt makes radio buttons with the same parent exclusive, so the parent passed here decides the
// group; moving a button to another panel changes which choices exclude each other.
QRadioButton* AddRadio(QWidget* parent, const char* caption, int x, int y, int w) {
  auto* button = new QRadioButton(QString::fromUtf8(caption), parent);
  button->setGeometry(x, y, w, 24);
  return button;
}

QLabel* AddLabel(QWidget* parent, const char* caption, int x, int y, int w) {
  auto* label = new QLabel(QString::fromUtf8(caption), parent);
  label->setGeometry(x, y, w, 24);
  return label;
}

// The panel fills its own background, as the frame picture beneath would otherwise show through.
QFrame* AddPanel(QWidget* parent, int x, int y, int w, int h) {
  auto* panel = new QFrame(parent);
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Raised);
  panel->setAutoFillBackground(true);
  panel->setGeometry(x, y, w, h);
  return panel;
}

}  // namespace

TForm2::TForm2() {
  setWindowTitle(QStringLiteral(" 対局設定"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  // The client area is the frame picture's: the original's outer size less
  // its frame of 7 pixels across and 26 down.
  setFixedSize(630, 452);
  setFont(GothicFont(15));
  QPalette silver = palette();
  silver.setColor(QPalette::Window, QColor(VclColour(0xC0C0C0)));
  silver.setColor(QPalette::Button, QColor(VclColour(0xC0C0C0)));
  setPalette(silver);
  setAutoFillBackground(true);

  // The frame picture lies under every other control.
  Image1 = new QLabel(this);
  Image1->setGeometry(0, 0, 630, 452);
  Image1->setPixmap(LoadPicture(assets::settingsFrame));

  RadioButton1 = AddRadio(this, "互 先 (コミ５目半)", 70, 52, 220);
  RadioButton2 = AddRadio(this, "定 先 (コミなし)", 70, 80, 220);
  RadioButton1->setChecked(true);

  Panel1 = AddPanel(this, 340, 44, 230, 64);
  RadioButton11 = AddRadio(Panel1, "コンピュータと対局", 12, 6, 206);
  RadioButton12 = AddRadio(Panel1, "人間同士の対局", 12, 34, 206);
  RadioButton11->setChecked(true);

  Panel4 = AddPanel(this, 340, 116, 230, 98);
  Label1 = AddLabel(Panel4, "コンピュータ相手", 12, 4, 206);
  RadioButton5 = AddRadio(Panel4, "ひかる くん", 24, 26, 190);
  RadioButton6 = AddRadio(Panel4, "ゆかり ちゃん", 24, 48, 190);
  RadioButton7 = AddRadio(Panel4, "ぬね せんせい", 24, 70, 190);
  RadioButton5->setChecked(true);

  Panel2 = AddPanel(this, 200, 220, 230, 95);
  RadioButton3 = AddRadio(Panel2, "コンピュータが黒番", 12, 4, 206);
  RadioButton4 = AddRadio(Panel2, "コンピュータが白番", 12, 30, 206);
  RadioButton3->setChecked(true);
  Label2 = AddLabel(Panel2, "お 名 前", 12, 62, 70);
  Edit1 = new QLineEdit(Panel2);
  Edit1->setGeometry(84, 60, 134, 26);

  // Shares Panel2's rectangle, so exactly one of the two may be shown at a time; it starts hidden
  // to match RadioButton11 being checked.
  Panel3 = AddPanel(this, 200, 220, 230, 95);
  Label14 = AddLabel(Panel3, "黒 名", 12, 14, 60);
  Label15 = AddLabel(Panel3, "白 名", 12, 54, 60);
  Edit12 = new QLineEdit(Panel3);
  Edit12->setGeometry(76, 12, 142, 26);
  Edit13 = new QLineEdit(Panel3);
  Edit13->setGeometry(76, 52, 142, 26);
  Panel3->hide();

  Edit1->clear();
  Edit12->clear();
  Edit13->clear();

  BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
  BitBtn1->setGeometry(192, 373, 123, 38);
  const QPixmap ok = LoadPicture(assets::okGlyph);
  if (!ok.isNull()) {
    BitBtn1->setIcon(QIcon(ok));
    BitBtn1->setIconSize(ok.size());
  }
  BitBtn2 = new QPushButton(QStringLiteral("キャンセル"), this);
  BitBtn2->setGeometry(314, 373, 123, 38);

  // clicked is not emitted by setChecked(), so code that selects a kind of game itself must also
  // call the matching handler to switch the panels.
  connect(RadioButton11, &QRadioButton::clicked, this, [this] { RadioButton11Click(); });
  connect(RadioButton12, &QRadioButton::clicked, this, [this] { RadioButton12Click(); });
  connect(RadioButton3, &QRadioButton::clicked, this, [this] { RadioButton3Click(); });
  connect(RadioButton4, &QRadioButton::clicked, this, [this] { RadioButton3Click(); });
  // The name check can only move the focus; done() follows regardless, so the dialog can return
  // mrOk with an empty name.
  connect(BitBtn1, &QPushButton::clicked, this, [this] {
    BitBtn1Click();
    done(mrOk);
  });
  connect(BitBtn2, &QPushButton::clicked, this, [this] {
    BitBtn1Click();
    done(mrCancel);
  });
  // Centres on the whole primary screen: at 1920 by 1080 from the origin, 630 by 452 goes to (645,
  // 314).
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
  }
  if (Form2 == nullptr) Form2 = this;
}

TForm2::~TForm2() {
  if (Form2 == this) Form2 = nullptr;
}

void TForm2::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormShow();
}

void TForm2::FormShow() {
  // isVisibleTo() ignores whether the dialog itself is on screen yet and asks only whether the
  // panel is hidden within it.
  if (Panel2->isVisibleTo(this)) {
    Edit1->setFocus();
  } else if (Panel3->isVisibleTo(this)) {
    Edit12->setFocus();
  }
}

// QDialog's own version would return 0, which is neither mrOk nor mrCancel.
void TForm2::reject() { done(mrCancel); }

void TForm2::RadioButton11Click() {
  Panel3->hide();
  Panel2->show();
  Panel4->show();
  CheckNameFields();
}

void TForm2::RadioButton12Click() {
  Panel2->hide();
  Panel4->hide();
  Panel3->show();
  CheckNameFields();
}

void TForm2::RadioButton3Click() { CheckNameFields(); }

void TForm2::BitBtn1Click() { CheckNameFields(); }

void TForm2::CheckNameFields() {
  // A hidden dialog has no focus to direct, so handlers called before it is shown change only the
  // panels.
  if (!isVisible()) return;
  if (Panel2->isVisible() && Edit1->text().isEmpty()) {
    Edit1->setFocus();
    return;
  }
  // Between two humans only the black name is checked; an empty Edit13 leaves the focus where it
  // is.
  if (Panel3->isVisible() && Edit12->text().isEmpty()) Edit12->setFocus();
}

}  // namespace go
