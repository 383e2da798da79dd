// The main window: menus, controls and layout, the pictures it reads once,
// the board view drawn into the paint box's kept image, and the seam.
#include "app/form1_base.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QScreen>
#include <QTime>
#include <cstdlib>
#include <cmath>
#include <ctime>
#include <utility>

#include "app/asset_names.h"
#include "app/form5.h"
#include "app/platform.h"
#include "game/board_view.h"
#include "game/codes.h"

namespace go {

namespace {

constexpr int windowWidth = 639;
constexpr int windowHeight = 480;
constexpr int statusBarHeight = 26;
const QColor teal{VclColour(0x808000)};
const QColor yellow{VclColour(0x00FFFF)};
const QColor lime{VclColour(0x00FF00)};
const QColor green{VclColour(0x008000)};
// The board when its picture is missing: the size the picture has.
const QSize standardBoardSize{375, 374};
// Two rows of the message lines' 19-pixel font.
constexpr int messageLineHeight = 42;

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// One of the four message lines in the column right of the board. The column
// is narrower than the longest messages (a resignation, "pattern data error!",
// a check error), so a line is two rows high and a long text wraps onto its
// second row instead of being cut off at the window's edge.
QLabel* MessageLabel(QWidget* parent, int y) {
  auto* label = new QLabel(parent);
  label->setGeometry(480, y, 158, messageLineHeight);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setFont(MinchoFont(19));
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, lime);
  label->setPalette(palette);
  return label;
}

MemoBox* PanelMemo(QWidget* panel, int y) {
  auto* memo = new MemoBox(panel);
  memo->setGeometry(6, y, 140, 28);
  memo->setFont(MinchoFont(16));
  QPalette palette = memo->palette();
  palette.setColor(QPalette::Text, Qt::black);
  memo->setPalette(palette);
  return memo;
}

QFrame* PlayerPanel(QWidget* parent, int y, QRgb colour) {
  auto* panel = new QFrame(parent);
  panel->setGeometry(480, y, 152, 104);
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Raised);
  QPalette palette = panel->palette();
  palette.setColor(QPalette::Window, QColor(colour));
  panel->setPalette(palette);
  panel->setAutoFillBackground(true);
  return panel;
}

QLabel* HiddenPicture(QWidget* parent, const char* path) {
  auto* image = new QLabel(parent);
  image->setPixmap(LoadPicture(path));
  image->hide();
  return image;
}

SpeedButton* GlyphButton(QWidget* parent, const char* glyphPath, int x, int y, int w, int h) {
  auto* button = new SpeedButton(parent);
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
  record.cursorX = 26;
  record.cursorY = 25;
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
  MainMenu1 = menuBar();
  MainMenu1->setFont(GothicFont(13));
  MainMenu1->setPalette(QApplication::palette());
  MainMenu1->setAutoFillBackground(true);

  KF0 = MainMenu1->addMenu(QStringLiteral("ファイル(&F)"));
  KFB = KF0->addAction(QStringLiteral("手順番号(&B)  (ON/OFF)"));
  KF0->addSeparator();
  KFZ = KF0->addAction(QStringLiteral("終了(&Z)     "));

  KT0 = MainMenu1->addMenu(QStringLiteral("対局(&T)"));
  KTT = KT0->addAction(QStringLiteral("新規対局(&T)"));
  KT0->addSeparator();
  KTB = KT0->addAction(QStringLiteral("バック(&B)"));
  KTP = KT0->addAction(QStringLiteral("パ  ス(&P)"));
  KTR = KT0->addAction(QStringLiteral("投  了(&R)"));
  KTK = KT0->addAction(QStringLiteral("局  面(&K)  (ON/OFF)"));
  KTH = KT0->addAction(QStringLiteral("ヒント(&H)"));
  KTA = KT0->addAction(QStringLiteral("あたりを告げる(&A)"));
  KTA->setCheckable(true);
  KT0->addSeparator();
  KTZ = KT0->addAction(QStringLiteral("対局終了(&Z)"));
  for (QAction* item : {KTB, KTP, KTR, KTK, KTH, KTA, KTZ}) item->setEnabled(false);
}

void Form1Base::CreateControls() {
  client = new QWidget(this);
  setCentralWidget(client);
  setFocusPolicy(Qt::StrongFocus);
  client->setFont(MinchoFont(13));
  QPalette palette = client->palette();
  palette.setColor(QPalette::Window, teal);
  palette.setColor(QPalette::WindowText, yellow);
  client->setPalette(palette);
  client->setAutoFillBackground(true);
  const int clientHeight = windowHeight - MainMenu1->sizeHint().height();

  PaintBox1 = new PaintBox(client);
  PaintBox1->move(95, 14);
  Image3 = new QLabel(client);
  Image3->hide();
  Image1 = new QLabel(client);
  Image1->hide();
  Image2 = HiddenPicture(client, assets::putBackGlyph);
  Image10 = HiddenPicture(client, assets::endGameGlyph);
  Image11 = HiddenPicture(client, assets::estimateGlyph);
  Image16 = HiddenPicture(client, assets::finishMarkingGlyph);
  Image17 = HiddenPicture(client, assets::startMarkingGlyph);
  Image18 = HiddenPicture(client, assets::recountGlyph);

  Image6 = new QLabel(client);

  SpeedButton22 = GlyphButton(client, assets::newGameGlyph, 8, 14, 78, 78);

  GroupBox2 = new QGroupBox(client);
  GroupBox2->setGeometry(2, 100, 88, 178);
  SpeedButton14 = GlyphButton(GroupBox2, assets::backGlyph, 4, 6, 80, 27);
  SpeedButton15 = GlyphButton(GroupBox2, assets::passGlyph, 4, 34, 80, 27);
  SpeedButton16 = GlyphButton(GroupBox2, assets::resignGlyph, 4, 62, 80, 27);
  SpeedButton17 = GlyphButton(GroupBox2, nullptr, 4, 90, 80, 27);
  SpeedButton1 = GlyphButton(GroupBox2, assets::hintGlyph, 4, 118, 80, 27);
  SpeedButton18 = GlyphButton(GroupBox2, nullptr, 4, 146, 80, 27);

  SpeedButton12 = GlyphButton(client, nullptr, 2, 282, 44, 44);
  SpeedButton13 = GlyphButton(client, nullptr, 47, 282, 44, 44);

  Panel1 = PlayerPanel(client, 8, VclColour(10012808));
  Memo1 = PanelMemo(Panel1, 6);
  Memo2 = PanelMemo(Panel1, 38);
  Memo3 = PanelMemo(Panel1, 70);
  Panel2 = PlayerPanel(client, 118, VclColour(8442111));
  Memo4 = PanelMemo(Panel2, 6);
  Memo5 = PanelMemo(Panel2, 38);
  Memo6 = PanelMemo(Panel2, 70);

  // Below the panels: the komi line, then the message lines, which lie over
  // the title picture when it shows; they are transparent.
  Label9 = new QLabel(client);
  Label9->setGeometry(480, 226, 158, 20);
  Label11 = MessageLabel(client, 248);
  Label13 = MessageLabel(client, 248 + messageLineHeight + 2);
  Label19 = MessageLabel(client, 248 + 2 * (messageLineHeight + 2));
  Label20 = MessageLabel(client, 248 + 3 * (messageLineHeight + 2));

  Panel3 = new QFrame(client);
  Panel3->setGeometry(0, clientHeight - statusBarHeight, windowWidth, statusBarHeight);
  Panel3->setFrameShape(QFrame::Panel);
  Panel3->setFrameShadow(QFrame::Sunken);
  QPalette statusPalette = Panel3->palette();
  statusPalette.setColor(QPalette::Window, QColor(0, 96, 96));
  Panel3->setPalette(statusPalette);
  Panel3->setAutoFillBackground(true);
  Label7 = new ClickLabel(Panel3);
  Label7->setGeometry(8, 4, 46, 18);
  Label7->setToolTip(QStringLiteral("着手数 "));
  Image9 = new ClickLabel(Panel3);
  Image9->setGeometry(58, 2, 22, 22);
  Image9->setPixmap(LoadPicture(assets::moveNumberPicture));
  Image9->setToolTip(QStringLiteral("着手番号(ON/OFF)"));
  Label23 = new QLabel(Panel3);
  Label23->setGeometry(88, 4, 276, 18);
  SpeedButton30 = GlyphButton(Panel3, nullptr, 370, 2, 92, 22);
  Label10 = new ClickLabel(Panel3);
  Label10->setGeometry(467, 4, 92, 18);
  SpeedButton29 = GlyphButton(Panel3, nullptr, 467, 2, 92, 22);
  Label8 = new ClickLabel(Panel3);
  Label8->setGeometry(565, 4, 70, 18);
  SpeedButton28 = GlyphButton(Panel3, nullptr, 565, 2, 70, 22);
  SpeedButton28->setText(QStringLiteral("時刻"));

  // The message lines stay above the title picture.
  for (QLabel* label : {Label11, Label13, Label19, Label20, Label9}) label->raise();

  Timer1 = new QTimer(this);
  Timer1->setInterval(1000);

  // The form names, for Qt's own tools and the tests' messages.
  const std::pair<QObject*, const char*> names[] = {
      {PaintBox1, "PaintBox1"},         {Image1, "Image1"},           {Image2, "Image2"},
      {Image3, "Image3"},               {Image6, "Image6"},           {Image9, "Image9"},
      {Image10, "Image10"},             {Image11, "Image11"},         {Image16, "Image16"},
      {Image17, "Image17"},             {Image18, "Image18"},         {SpeedButton1, "SpeedButton1"},
      {SpeedButton12, "SpeedButton12"}, {SpeedButton13, "SpeedButton13"},
      {SpeedButton14, "SpeedButton14"}, {SpeedButton15, "SpeedButton15"},
      {SpeedButton16, "SpeedButton16"}, {SpeedButton17, "SpeedButton17"},
      {SpeedButton18, "SpeedButton18"}, {SpeedButton22, "SpeedButton22"},
      {SpeedButton28, "SpeedButton28"}, {SpeedButton29, "SpeedButton29"},
      {SpeedButton30, "SpeedButton30"}, {GroupBox2, "GroupBox2"},   {Label7, "Label7"},
      {Label8, "Label8"},               {Label9, "Label9"},           {Label10, "Label10"},
      {Label11, "Label11"},             {Label13, "Label13"},         {Label19, "Label19"},
      {Label20, "Label20"},             {Label23, "Label23"},         {Memo1, "Memo1"},
      {Memo2, "Memo2"},                 {Memo3, "Memo3"},             {Memo4, "Memo4"},
      {Memo5, "Memo5"},                 {Memo6, "Memo6"},             {Panel1, "Panel1"},
      {Panel2, "Panel2"},               {Panel3, "Panel3"},           {Timer1, "Timer1"},
      {MainMenu1, "MainMenu1"},         {KF0, "KF0"},                 {KT0, "KT0"},
      {KFB, "KFB"},                     {KFZ, "KFZ"},                 {KTT, "KTT"},
      {KTB, "KTB"},                     {KTP, "KTP"},                 {KTR, "KTR"},
      {KTK, "KTK"},                     {KTH, "KTH"},                 {KTA, "KTA"},
      {KTZ, "KTZ"},
  };
  for (const auto& [control, name] : names) control->setObjectName(QString::fromLatin1(name));
}

void Form1Base::LoadPictures() {
  stoneSheet = QImage(QString::fromUtf8(assets::stoneSheet)).convertToFormat(QImage::Format_RGB32);
  boardPicture =
      QImage(QString::fromUtf8(assets::boardPicture)).convertToFormat(QImage::Format_RGB32);
  Image1->setPixmap(QPixmap::fromImage(stoneSheet));
  Image3->setPixmap(QPixmap::fromImage(boardPicture));
  const QSize board = boardPicture.isNull() ? standardBoardSize : boardPicture.size();
  PaintBox1->move(95, 14);
  PaintBox1->ResizeCanvas(board + QSize(1, 1), teal);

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
  QCoreApplication::setApplicationName(windowTitle());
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
  Label8->setText(QLocale::system().toString(QTime::currentTime(), QLocale::ShortFormat));
  Label10->setText(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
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

// ---- The board view ---------------------------------------------------------

void Form1Base::UpdateBoard(const QRect& rect) { PaintBox1->update(rect); }

// Without its picture the board is the window's background colour, so that
// erased and captured stones still disappear.
void Form1Base::DrawBoard() {
  QPainter painter(&PaintBox1->Canvas());
  if (boardPicture.isNull()) {
    painter.fillRect(PaintBox1->Canvas().rect(), teal);
  } else {
    painter.drawImage(0, 0, boardPicture);
  }
  UpdateBoard(PaintBox1->rect());
}

void Form1Base::ErasePoint(int x, int y) {
  const QRect cell(x - 20, y - 20, 41, 41);
  QPainter painter(&PaintBox1->Canvas());
  if (boardPicture.isNull()) {
    painter.fillRect(cell, teal);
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
  const bool stone = colour == black || colour == white;
  if (record.showMoveNumbers == 1 && stone) RedrawMoveNumberAt(p);
  if ((record.gameMode == 1 || record.gameMode == 3) && record.endPhase == 0 &&
      p == record.moveList[record.moveCount]) {
    if (colour == black) DrawWhiteDot(record.cursorX, record.cursorY);
    if (colour == white) DrawBlackDot(record.cursorX, record.cursorY);
  }
}

void Form1Base::ClearMessages() {
  for (QLabel* label : {Label11, Label13, Label19, Label20}) label->clear();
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
  const bool playing = record.gameMode == 1 || record.gameMode == 3;
  if (playing && newest == record.moveCount) return;
  DrawMoveNumber(newest, newest);
}

void Form1Base::RedrawMoves() {
  int n = record.moveCount;
  if (n >= 2 && record.moveList[n] == 0 && record.moveList[n - 1] == 0) n = record.moveCount - 2;
  for (int i = 1; i <= n - 1; ++i) {
    if (IsMoveGone(i) != 0) continue;
    // A chain removed as dead in the marking left its points empty without a
    // capture-log entry: nothing is drawn there.
    const int p = record.moveList[i];
    const int colour = record.boardColour[p];
    if (colour != black && colour != white) continue;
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

int Form1Base::IsMoveGone(int i) const { return go::IsMoveGone(record, i); }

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
  if (last != 0 && (record.gameMode == 1 || record.gameMode == 3)) {
    if (record.boardColour[last] == black) DrawWhiteDot(PointToX(last), PointToY(last));
    if (record.boardColour[last] == white) DrawBlackDot(PointToX(last), PointToY(last));
  }
}

void Form1Base::PaintBox1MouseMove(int x, int y) {
  if (record.gameMode == 0 || record.boardBusy == 1) return;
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
