// The main window: menus, controls and their layout, the pictures it reads
// once, the window's half of the reset and the seam's texts and services.
#include "app/form1_base.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <cstdlib>
#include <ctime>

#include "app/asset_names.h"
#include "app/board_view.h"
#include "app/form5.h"
#include "app/platform.h"

namespace go {

namespace {

// The client area with the menu bar: the original's outer size less its frame
// of 7 pixels across and 26 down.
constexpr int windowWidth = 632;
constexpr int windowHeight = 454;
constexpr int statusBarHeight = 26;
const QColor yellow{VclColour(0x00FFFF)};
const QColor lime{VclColour(0x00FF00)};
// The board when its picture is missing: the size the picture has.
const QSize standardBoardSize{375, 374};

// The column of the message lines right of the board, as wide as the panels
// above it, and where its first line stands.
constexpr int messageColumnX = 480;
constexpr int messageColumnWidth = 152;
constexpr int firstMessageLineY = 248;

// The widest text each message line shows, top to bottom. Wider than the
// column in the upright 19-pixel face, so the lines are set condensed to fit:
// a line never wraps, as Qt would break Japanese between any two characters.
QStringList LongestMessages() {
  return {QStringLiteral("私(ヌピカ)の中押勝ち"), QStringLiteral("   になります よ---"),
          QStringLiteral("pattern data error!"), QStringLiteral("point121  確認エラー")};
}

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The object under its form name, by which Qt's tools and the tests find it.
template <class Object>
Object* Named(Object* object, const char* name) {
  object->setObjectName(QLatin1String(name));
  return object;
}

// One of the four message lines: one row of lime text in the column, as high
// as its font's line.
QLabel* MessageLine(QWidget* parent, const char* name, const QFont& font, int line) {
  auto* label = Named(new QLabel(parent), name);
  const int height = QFontMetrics(font).height() + 2;
  label->setGeometry(messageColumnX, firstMessageLineY + line * (height + 2), messageColumnWidth, height);
  label->setWordWrap(false);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, lime);
  label->setPalette(palette);
  return label;
}

MemoBox* PanelMemo(QWidget* panel, const char* name, int y) {
  auto* memo = Named(new MemoBox(panel), name);
  memo->setGeometry(6, y, 140, 28);
  memo->setFont(MinchoFont(16));
  QPalette palette = memo->palette();
  palette.setColor(QPalette::Text, Qt::black);
  memo->setPalette(palette);
  return memo;
}

QFrame* PlayerPanel(QWidget* parent, const char* name, int y, QRgb colour) {
  auto* panel = Named(new QFrame(parent), name);
  panel->setGeometry(messageColumnX, y, 152, 104);
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Raised);
  QPalette palette = panel->palette();
  palette.setColor(QPalette::Window, QColor(colour));
  panel->setPalette(palette);
  panel->setAutoFillBackground(true);
  return panel;
}

QLabel* HiddenPicture(QWidget* parent, const char* name, const char* path) {
  auto* image = Named(new QLabel(parent), name);
  if (path != nullptr) image->setPixmap(LoadPicture(path));
  image->hide();
  return image;
}

SpeedButton* GlyphButton(QWidget* parent, const char* name, const char* glyphPath, int x, int y, int w,
                         int h) {
  auto* button = Named(new SpeedButton(parent), name);
  button->setGeometry(x, y, w, h);
  if (glyphPath != nullptr) button->SetGlyph(LoadPicture(glyphPath));
  return button;
}

}  // namespace

Form1Base::Form1Base() {
  record.window = this;
  CreateMenus();
  CreateControls();

  // Construction in the order the game's start-up keeps: size and colours,
  // the program folder, the pictures and the paint box, the no-game state,
  // the defaults and the glyphs the button column shares with the end phase.
  setFixedSize(windowWidth, windowHeight);
  for (MemoBox* memo : {Memo4, Memo5, Memo6}) {
    QPalette palette = memo->palette();
    palette.setColor(QPalette::Text, QColor(VclColour(8943848)));
    memo->setPalette(palette);
  }
  record.programDir = QCoreApplication::applicationDirPath().toStdString() + "/";
  LoadPictures();
  Label8->move(565, Label8->y());
  Label10->move(467, Label10->y());
  ResetGame();
  SpeedButton12->move(2, 282);
  SpeedButton22->move(8, SpeedButton22->y());
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  record.cursorX = firstCursorX;
  record.cursorY = firstCursorY;
  record.depthLimit = 1;
  record.showDiagnostics = 1;
  record.announceAtari = true;
  KTA->setChecked(true);
  SpeedButton17->SetGlyph(Image11->pixmap());
  SpeedButton18->SetGlyph(Image10->pixmap());

  ConnectHandlers();
  Timer1->start();

  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
  }
}

Form1Base::~Form1Base() = default;

void Form1Base::CreateMenus() {
  setWindowTitle(QStringLiteral(" ラクモリ"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowContextHelpButtonHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  MainMenu1 = Named(menuBar(), "MainMenu1");
  MainMenu1->setFont(GothicFont(13));
  MainMenu1->setPalette(QApplication::palette());
  MainMenu1->setAutoFillBackground(true);

  KF0 = Named(MainMenu1->addMenu(QStringLiteral("ファイル(&F)")), "KF0");
  KFB = Named(KF0->addAction(QStringLiteral("手順番号(&B)  (ON/OFF)")), "KFB");
  KF0->addSeparator();
  KFZ = Named(KF0->addAction(QStringLiteral("終了(&Z)     ")), "KFZ");

  KT0 = Named(MainMenu1->addMenu(QStringLiteral("対局(&T)")), "KT0");
  KTT = Named(KT0->addAction(QStringLiteral("新規対局(&T)")), "KTT");
  KT0->addSeparator();
  KTB = Named(KT0->addAction(QStringLiteral("バック(&B)")), "KTB");
  KTP = Named(KT0->addAction(QStringLiteral("パ  ス(&P)")), "KTP");
  KTR = Named(KT0->addAction(QStringLiteral("投  了(&R)")), "KTR");
  KTK = Named(KT0->addAction(QStringLiteral("局  面(&K)  (ON/OFF)")), "KTK");
  KTH = Named(KT0->addAction(QStringLiteral("ヒント(&H)")), "KTH");
  KTA = Named(KT0->addAction(QStringLiteral("あたりを告げる(&A)")), "KTA");
  KTA->setCheckable(true);
  KT0->addSeparator();
  KTZ = Named(KT0->addAction(QStringLiteral("対局終了(&Z)")), "KTZ");
  for (QAction* item : {KTB, KTP, KTR, KTK, KTH, KTA, KTZ}) item->setEnabled(false);
}

void Form1Base::CreateControls() {
  client = new QWidget(this);
  setCentralWidget(client);
  setFocusPolicy(Qt::StrongFocus);
  client->setFont(MinchoFont(13));
  QPalette palette = client->palette();
  palette.setColor(QPalette::Window, QColor(clTeal));
  palette.setColor(QPalette::WindowText, yellow);
  client->setPalette(palette);
  client->setAutoFillBackground(true);
  const int clientHeight = windowHeight - MainMenu1->sizeHint().height();

  PaintBox1 = Named(new PaintBox(client), "PaintBox1");
  PaintBox1->move(95, 14);
  Image3 = HiddenPicture(client, "Image3", nullptr);
  Image1 = HiddenPicture(client, "Image1", nullptr);
  Image2 = HiddenPicture(client, "Image2", assets::putBackGlyph);
  Image10 = HiddenPicture(client, "Image10", assets::endGameGlyph);
  Image11 = HiddenPicture(client, "Image11", assets::estimateGlyph);
  Image16 = HiddenPicture(client, "Image16", assets::finishMarkingGlyph);
  Image17 = HiddenPicture(client, "Image17", assets::startMarkingGlyph);
  Image18 = HiddenPicture(client, "Image18", assets::recountGlyph);

  Image6 = Named(new QLabel(client), "Image6");

  SpeedButton22 = GlyphButton(client, "SpeedButton22", assets::newGameGlyph, 8, 14, 78, 78);

  GroupBox2 = Named(new QGroupBox(client), "GroupBox2");
  GroupBox2->setGeometry(2, 100, 88, 178);
  SpeedButton14 = GlyphButton(GroupBox2, "SpeedButton14", assets::backGlyph, 4, 6, 80, 27);
  SpeedButton15 = GlyphButton(GroupBox2, "SpeedButton15", assets::passGlyph, 4, 34, 80, 27);
  SpeedButton16 = GlyphButton(GroupBox2, "SpeedButton16", assets::resignGlyph, 4, 62, 80, 27);
  SpeedButton17 = GlyphButton(GroupBox2, "SpeedButton17", nullptr, 4, 90, 80, 27);
  SpeedButton1 = GlyphButton(GroupBox2, "SpeedButton1", assets::hintGlyph, 4, 118, 80, 27);
  SpeedButton18 = GlyphButton(GroupBox2, "SpeedButton18", nullptr, 4, 146, 80, 27);

  SpeedButton12 = GlyphButton(client, "SpeedButton12", nullptr, 2, 282, 44, 44);
  SpeedButton13 = GlyphButton(client, "SpeedButton13", nullptr, 47, 282, 44, 44);

  Panel1 = PlayerPanel(client, "Panel1", 8, VclColour(10012808));
  Memo1 = PanelMemo(Panel1, "Memo1", 6);
  Memo2 = PanelMemo(Panel1, "Memo2", 38);
  Memo3 = PanelMemo(Panel1, "Memo3", 70);
  Panel2 = PlayerPanel(client, "Panel2", 118, VclColour(8442111));
  Memo4 = PanelMemo(Panel2, "Memo4", 6);
  Memo5 = PanelMemo(Panel2, "Memo5", 38);
  Memo6 = PanelMemo(Panel2, "Memo6", 70);

  // Below the panels: the komi line, then the four message lines, transparent.
  Label9 = Named(new QLabel(client), "Label9");
  Label9->setGeometry(messageColumnX, 226, messageColumnWidth, 20);
  const QFont messageFont = CondensedToFit(MinchoFont(19), LongestMessages(), messageColumnWidth);
  Label11 = MessageLine(client, "Label11", messageFont, 0);
  Label13 = MessageLine(client, "Label13", messageFont, 1);
  Label19 = MessageLine(client, "Label19", messageFont, 2);
  Label20 = MessageLine(client, "Label20", messageFont, 3);

  // The status bar across the bottom of the client area.
  Panel3 = Named(new QFrame(client), "Panel3");
  Panel3->setGeometry(0, clientHeight - statusBarHeight, windowWidth, statusBarHeight);
  Panel3->setFrameShape(QFrame::Panel);
  Panel3->setFrameShadow(QFrame::Sunken);
  QPalette statusPalette = Panel3->palette();
  statusPalette.setColor(QPalette::Window, QColor(0, 96, 96));
  Panel3->setPalette(statusPalette);
  Panel3->setAutoFillBackground(true);
  Label7 = Named(new ClickLabel(Panel3), "Label7");
  Label7->setGeometry(8, 4, 46, 18);
  Label7->setToolTip(QStringLiteral("着手数 "));
  Image9 = Named(new ClickLabel(Panel3), "Image9");
  Image9->setGeometry(58, 2, 22, 22);
  Image9->setPixmap(LoadPicture(assets::moveNumberPicture));
  Image9->setToolTip(QStringLiteral("着手番号(ON/OFF)"));
  Label23 = Named(new QLabel(Panel3), "Label23");
  Label23->setGeometry(88, 4, 276, 18);
  SpeedButton30 = GlyphButton(Panel3, "SpeedButton30", nullptr, 370, 2, 92, 22);
  Label10 = Named(new ClickLabel(Panel3), "Label10");
  Label10->setGeometry(467, 4, 92, 18);
  SpeedButton29 = GlyphButton(Panel3, "SpeedButton29", nullptr, 467, 2, 92, 22);
  // The time ends three pixels inside the bar's right edge, as the move count
  // starts eight pixels inside its left.
  Label8 = Named(new ClickLabel(Panel3), "Label8");
  Label8->setGeometry(565, 4, windowWidth - 3 - 565, 18);
  SpeedButton28 = GlyphButton(Panel3, "SpeedButton28", nullptr, 565, 2, windowWidth - 3 - 565, 22);
  SpeedButton28->setText(QStringLiteral("時刻"));

  // The message lines stay above the title picture.
  for (QLabel* label : {Label11, Label13, Label19, Label20, Label9}) label->raise();

  Timer1 = Named(new QTimer(this), "Timer1");
  Timer1->setInterval(1000);
}

void Form1Base::LoadPictures() {
  stoneSheet = QImage(QString::fromUtf8(assets::stoneSheet)).convertToFormat(QImage::Format_RGB32);
  boardPicture =
      QImage(QString::fromUtf8(assets::boardPicture)).convertToFormat(QImage::Format_RGB32);
  Image1->setPixmap(QPixmap::fromImage(stoneSheet));
  Image3->setPixmap(QPixmap::fromImage(boardPicture));
  const QSize board = boardPicture.isNull() ? standardBoardSize : boardPicture.size();
  PaintBox1->move(95, 14);
  PaintBox1->ResizeCanvas(board + QSize(1, 1), QColor(clTeal));

  Image6->setGeometry(494, 33, 127, 348);
  Image6->setPixmap(LoadPicture(assets::titlePicture));
}

void Form1Base::ConnectHandlers() {
  connect(KFB, &QAction::triggered, this, [this] { Label7Click(); });
  connect(KFZ, &QAction::triggered, this, [this] { KFZClick(); });
  connect(KTT, &QAction::triggered, this, [this] { SpeedButton22Click(); });
  connect(KTB, &QAction::triggered, this, [this] { SpeedButton14Click(); });
  connect(KTP, &QAction::triggered, this, [this] { SpeedButton15Click(); });
  connect(KTR, &QAction::triggered, this, [this] { SpeedButton16Click(); });
  connect(KTK, &QAction::triggered, this, [this] { SpeedButton17Click(); });
  connect(KTH, &QAction::triggered, this, [this] { KTHClick(); });
  connect(KTA, &QAction::triggered, this, [this] { KTAClick(); });
  connect(KTZ, &QAction::triggered, this, [this] { SpeedButton18Click(); });

  connect(SpeedButton22, &QToolButton::clicked, this, [this] { SpeedButton22Click(); });
  connect(SpeedButton14, &QToolButton::clicked, this, [this] { SpeedButton14Click(); });
  connect(SpeedButton15, &QToolButton::clicked, this, [this] { SpeedButton15Click(); });
  connect(SpeedButton16, &QToolButton::clicked, this, [this] { SpeedButton16Click(); });
  connect(SpeedButton17, &QToolButton::clicked, this, [this] { SpeedButton17Click(); });
  connect(SpeedButton1, &QToolButton::clicked, this, [this] { KTHClick(); });
  connect(SpeedButton18, &QToolButton::clicked, this, [this] { SpeedButton18Click(); });
  connect(SpeedButton12, &QToolButton::clicked, this, [this] { SpeedButton12Click(); });
  connect(SpeedButton13, &QToolButton::clicked, this, [this] { SpeedButton13Click(); });
  connect(SpeedButton28, &QToolButton::clicked, this, [this] { SpeedButton28Click(); });
  connect(SpeedButton29, &QToolButton::clicked, this, [this] { SpeedButton29Click(); });
  connect(SpeedButton30, &QToolButton::clicked, this, [this] { SpeedButton30Click(); });
  connect(Label7, &ClickLabel::clicked, this, [this] { Label7Click(); });
  connect(Image9, &ClickLabel::clicked, this, [this] { Label7Click(); });
  connect(Label8, &ClickLabel::clicked, this, [this] { Label8Click(); });
  connect(Label10, &ClickLabel::clicked, this, [this] { Label10Click(); });

  connect(PaintBox1, &PaintBox::mouseDown, this,
          [this](Qt::MouseButton button, int x, int y) { PaintBox1MouseDown(button, x, y); });
  connect(PaintBox1, &PaintBox::mouseMove, this, [this](int x, int y) { PaintBox1MouseMove(x, y); });
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
}

void Form1Base::keyPressEvent(QKeyEvent* event) { FormKeyDown(event->key()); }

bool Form1Base::event(QEvent* event) {
  const bool handled = QMainWindow::event(event);
  // The window is shown, comes back from the task bar or to the front after a
  // dialog: the board is painted again from the record.
  switch (event->type()) {
    case QEvent::Show:
    case QEvent::WindowActivate:
      FormPaint();
      break;
    case QEvent::WindowStateChange:
      if (!isMinimized()) FormPaint();
      break;
    default:
      break;
  }
  return handled;
}

// ---- The window's half of the reset -------------------------------------

void Form1Base::ResetGame() {
  go::ResetGame(record);
  setWindowTitle(QStringLiteral(" ラクモリ"));
  Memo3->SetText(QStringLiteral("0"));
  Memo6->SetText(QStringLiteral("0"));
  Memo2->SetText(QStringLiteral("0: 0: 0"));
  Memo5->SetText(QStringLiteral("0: 0: 0"));
  for (QWidget* hidden : {static_cast<QWidget*>(GroupBox2), static_cast<QWidget*>(Panel1),
                          static_cast<QWidget*>(Panel2), static_cast<QWidget*>(SpeedButton12),
                          static_cast<QWidget*>(SpeedButton13)}) {
    hidden->hide();
  }
  SpeedButton22->show();
  SpeedButton28->show();
  SpeedButton29->setText(QStringLiteral("日付"));
  SpeedButton29->setToolTip(QString());
  SpeedButton29->show();
  SpeedButton30->setText(QStringLiteral("ゲーム説明"));
  SpeedButton30->show();
  Label7->clear();
  Label9->clear();
  Label23->clear();
  Label8->setText(ShortTime(QTime::currentTime()));
  Label10->setText(ShortDate(QDate::currentDate()));
  for (QAction* item : {KTB, KTP, KTR, KTK, KTZ, KTH, KTA}) item->setEnabled(false);
  KT0->setEnabled(true);
  KT0->menuAction()->setEnabled(true);
  KTT->setEnabled(true);
  Image6->show();
  ClearMessages();
  DrawBoard();
}

void Form1Base::ShowMessageBox(const QString& text) {
  if (Form5 != nullptr) Form5->ShowMessageBox(text);
}

void Form1Base::KFZClick() {
  // Not while the computer thinks: its search runs inside this window's handler.
  if (ComputerThinking()) return;
  close();
}

void Form1Base::closeEvent(QCloseEvent* event) {
  // Nor from the title bar: the think must come back to a living window.
  if (ComputerThinking()) {
    event->ignore();
    return;
  }
  QMainWindow::closeEvent(event);
}

// ---- The seam -------------------------------------------------------------

QLabel* Form1Base::LabelOf(TextSlot slot) const {
  switch (slot) {
    case TextSlot::Label11: return Label11;
    case TextSlot::Label13: return Label13;
    case TextSlot::Label19: return Label19;
    case TextSlot::Label20: return Label20;
    case TextSlot::Label7: return Label7;
    case TextSlot::Label9: return Label9;
    case TextSlot::Label23: return Label23;
    default: return nullptr;
  }
}

MemoBox* Form1Base::MemoOf(TextSlot slot) const {
  switch (slot) {
    case TextSlot::Memo2: return Memo2;
    case TextSlot::Memo3: return Memo3;
    case TextSlot::Memo5: return Memo5;
    case TextSlot::Memo6: return Memo6;
    default: return nullptr;
  }
}

void Form1Base::ShowText(TextSlot slot, std::string_view text) {
  if (QLabel* label = LabelOf(slot)) label->setText(FromUtf8(text));
  if (MemoBox* memo = MemoOf(slot)) memo->SetText(FromUtf8(text));
  // The message lines stand where the title picture stands: a message shown
  // with no game (a resignation's result) takes the picture's place rather
  // than being drawn over it.
  const bool messageLine = slot == TextSlot::Label11 || slot == TextSlot::Label13 ||
                           slot == TextSlot::Label19 || slot == TextSlot::Label20;
  if (messageLine && !text.empty()) Image6->hide();
}

void Form1Base::ClearMessages() {
  for (QLabel* label : {Label11, Label13, Label19, Label20}) label->clear();
}

QString Form1Base::TextOf(TextSlot slot) const {
  if (QLabel* label = LabelOf(slot)) return label->text();
  if (MemoBox* memo = MemoOf(slot)) return memo->Text();
  return {};
}

void Form1Base::PlaySound(std::string_view fileName) { platform::PlaySound(fileName); }

void Form1Base::Wait(int ms) {
  // What was drawn or written just before the wait shows during it.
  repaint();
  platform::Wait(ms);
}

unsigned Form1Base::TickCount() { return platform::TickCount(); }

void Form1Base::ProcessMessages() { platform::ProcessMessages(); }

}  // namespace go
