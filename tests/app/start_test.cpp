// Tests of the main window at start-up and after the game reset: the no-game
// state, the menus and their handlers, the layout and the seam's controls.
#include <gtest/gtest.h>

#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QSignalSpy>
#include <QTest>
#include <map>
#include <string>
#include <vector>

#include "app/form1_base.h"
#include "gui_test_support.h"
#include "main_window_probe.h"

namespace go {
namespace {

using testing::MainWindowProbe;
using testing::PlainPictures;

class MainWindow : public ::testing::Test {
 protected:
  PlainPictures pictures;
  testing::WorkingFolder folder{pictures.Path()};
  testing::PlatformRecorder recorder;
};

// The no-game state of the window, checked as a whole.
void ExpectNoGameState(MainWindowProbe& form) {
  EXPECT_EQ(form.windowTitle(), QStringLiteral(" ラクモリ"));
  EXPECT_TRUE(form.Image6->isVisibleTo(&form)) << "the title picture";
  EXPECT_TRUE(form.SpeedButton22->isVisibleTo(&form)) << "the new-game button";
  for (QWidget* hidden : std::vector<QWidget*>{form.GroupBox2, form.Panel1, form.Panel2,
                                               form.SpeedButton12, form.SpeedButton13}) {
    EXPECT_FALSE(hidden->isVisibleTo(&form)) << hidden->objectName().toStdString();
  }
  EXPECT_TRUE(form.SpeedButton28->isVisibleTo(&form));
  EXPECT_TRUE(form.SpeedButton29->isVisibleTo(&form));
  EXPECT_EQ(form.SpeedButton29->text(), QStringLiteral("日付"));
  EXPECT_TRUE(form.SpeedButton29->toolTip().isEmpty());
  EXPECT_TRUE(form.SpeedButton30->isVisibleTo(&form));
  EXPECT_EQ(form.SpeedButton30->text(), QStringLiteral("ゲーム説明"));
  EXPECT_EQ(form.Memo3->Text(), QStringLiteral("0"));
  EXPECT_EQ(form.Memo6->Text(), QStringLiteral("0"));
  EXPECT_EQ(form.Memo2->Text(), QStringLiteral("0: 0: 0"));
  EXPECT_EQ(form.Memo5->Text(), QStringLiteral("0: 0: 0"));
  for (QLabel* emptied : std::vector<QLabel*>{form.Label7, form.Label9, form.Label23, form.Label11,
                                              form.Label13, form.Label19, form.Label20}) {
    EXPECT_TRUE(emptied->text().isEmpty()) << emptied->text().toStdString();
  }
  EXPECT_FALSE(form.Label8->text().isEmpty()) << "the time";
  EXPECT_FALSE(form.Label10->text().isEmpty()) << "the date";
  // Only New game in the game menu.
  EXPECT_TRUE(form.KT0->isEnabled());
  EXPECT_TRUE(form.KTT->isEnabled());
  for (QAction* item : {form.KTB, form.KTP, form.KTR, form.KTK, form.KTH, form.KTA, form.KTZ}) {
    EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();
  }
  // The empty board: the board picture, nothing on it.
  EXPECT_EQ(form.Canvas().copy(QRect(QPoint(0, 0), form.boardPicture.size())), form.boardPicture);
}

TEST_F(MainWindow, AtStartItShowsTheEmptyBoardTheTitlePictureAndTheNewGameButton) {
  MainWindowProbe form;
  form.show();
  ExpectNoGameState(form);
  EXPECT_EQ(form.size(), QSize(639, 480));
  EXPECT_TRUE(form.KTA->isChecked()) << "atari announcements on";
  EXPECT_TRUE(form.record.announceAtari);
  EXPECT_EQ(form.record.depthLimit, 1);
  EXPECT_EQ(form.record.cursorX, 26);
  EXPECT_EQ(form.record.cursorY, 25);
  EXPECT_EQ(form.record.window, static_cast<WindowSeam*>(&form));
  EXPECT_TRUE(form.Timer1->isActive());
  EXPECT_EQ(form.Timer1->interval(), 1000);
}

TEST_F(MainWindow, TheResetReturnsAGameWindowToTheNoGameState) {
  MainWindowProbe form;
  form.show();
  for (QWidget* shown : std::vector<QWidget*>{form.GroupBox2, form.Panel1, form.Panel2,
                                              form.SpeedButton12, form.SpeedButton13}) {
    shown->show();
  }
  form.Image6->hide();
  form.SpeedButton22->hide();
  form.SpeedButton29->setText(QStringLiteral("x"));
  form.SpeedButton30->setText(QStringLiteral("手合時計"));
  for (QAction* item : {form.KTB, form.KTP, form.KTR, form.KTK, form.KTH, form.KTA, form.KTZ}) {
    item->setEnabled(true);
  }
  form.KTT->setEnabled(false);
  for (TextSlot slot : {TextSlot::Label11, TextSlot::Label13, TextSlot::Label19, TextSlot::Label20,
                        TextSlot::Label7, TextSlot::Label9, TextSlot::Label23, TextSlot::Memo2,
                        TextSlot::Memo3, TextSlot::Memo5, TextSlot::Memo6}) {
    form.ShowText(slot, "12");
  }
  form.record.moveCount = 1;
  form.record.moveList[1] = 220;
  form.record.boardColour[220] = 1;
  form.DrawBlackStone(190, 189);
  form.setWindowTitle(QStringLiteral("x"));

  form.ResetGame();
  ExpectNoGameState(form);
  EXPECT_EQ(form.record.moveCount, 0);
  EXPECT_EQ(form.record.boardColour[220], 0);
}

TEST_F(MainWindow, MenusCarryTheirCaptionsWithSeparatorsWhereGiven) {
  MainWindowProbe form;
  auto captions = [](QMenu* menu) {
    std::vector<std::string> texts;
    for (QAction* item : menu->actions()) {
      texts.push_back(item->isSeparator() ? "-" : item->text().toStdString());
    }
    return texts;
  };
  EXPECT_EQ(form.KF0->title(), QStringLiteral("ファイル(&F)"));
  EXPECT_EQ(captions(form.KF0), (std::vector<std::string>{"手順番号(&B)  (ON/OFF)", "-", "終了(&Z)     "}));
  EXPECT_EQ(form.KT0->title(), QStringLiteral("対局(&T)"));
  EXPECT_EQ(captions(form.KT0),
            (std::vector<std::string>{"新規対局(&T)", "-", "バック(&B)", "パ  ス(&P)", "投  了(&R)",
                                      "局  面(&K)  (ON/OFF)", "ヒント(&H)", "あたりを告げる(&A)", "-",
                                      "対局終了(&Z)"}));
}

// The window foundation alone, every game handler writing its name down.
class HandlerLog : public testing::OpenedControls<Form1Base> {
 public:
  std::vector<std::string> calls;

 protected:
  void FormKeyDown(int key) override { calls.push_back("FormKeyDown " + std::to_string(key)); }
  void PaintBox1MouseDown(Qt::MouseButton button, int x, int y) override {
    calls.push_back("PaintBox1MouseDown " + std::to_string(button == Qt::LeftButton) + " " +
                    std::to_string(x) + " " + std::to_string(y));
  }
  void Timer1Timer() override { calls.push_back("Timer1Timer"); }
  void SpeedButton22Click() override { calls.push_back("SpeedButton22Click"); }
  void SpeedButton14Click() override { calls.push_back("SpeedButton14Click"); }
  void SpeedButton15Click() override { calls.push_back("SpeedButton15Click"); }
  void SpeedButton16Click() override { calls.push_back("SpeedButton16Click"); }
  void SpeedButton17Click() override { calls.push_back("SpeedButton17Click"); }
  void SpeedButton18Click() override { calls.push_back("SpeedButton18Click"); }
  void KTHClick() override { calls.push_back("KTHClick"); }
  void KTAClick() override { calls.push_back("KTAClick"); }
  void SpeedButton12Click() override { calls.push_back("SpeedButton12Click"); }
  void SpeedButton13Click() override { calls.push_back("SpeedButton13Click"); }
  void SpeedButton28Click() override { calls.push_back("SpeedButton28Click"); }
  void SpeedButton29Click() override { calls.push_back("SpeedButton29Click"); }
  void SpeedButton30Click() override { calls.push_back("SpeedButton30Click"); }
  void Label8Click() override { calls.push_back("Label8Click"); }
  void Label10Click() override { calls.push_back("Label10Click"); }
};

TEST_F(MainWindow, EveryMenuItemAndButtonReachesItsHandler) {
  HandlerLog form;
  form.show();
  struct Case {
    std::function<void()> trigger;
    std::string handler;
  };
  auto click = [](QAbstractButton* button) { return [button] { button->click(); }; };
  auto pick = [](QAction* item) {
    return [item] {
      item->setEnabled(true);
      item->trigger();
    };
  };
  const std::vector<Case> cases{
      {pick(form.KTT), "SpeedButton22Click"}, {pick(form.KTB), "SpeedButton14Click"},
      {pick(form.KTP), "SpeedButton15Click"}, {pick(form.KTR), "SpeedButton16Click"},
      {pick(form.KTK), "SpeedButton17Click"}, {pick(form.KTH), "KTHClick"},
      {pick(form.KTA), "KTAClick"},           {pick(form.KTZ), "SpeedButton18Click"},
      {click(form.SpeedButton22), "SpeedButton22Click"},
      {click(form.SpeedButton14), "SpeedButton14Click"},
      {click(form.SpeedButton15), "SpeedButton15Click"},
      {click(form.SpeedButton16), "SpeedButton16Click"},
      {click(form.SpeedButton17), "SpeedButton17Click"},
      {click(form.SpeedButton1), "KTHClick"},
      {click(form.SpeedButton18), "SpeedButton18Click"},
      {click(form.SpeedButton12), "SpeedButton12Click"},
      {click(form.SpeedButton13), "SpeedButton13Click"},
      {click(form.SpeedButton28), "SpeedButton28Click"},
      {click(form.SpeedButton29), "SpeedButton29Click"},
      {click(form.SpeedButton30), "SpeedButton30Click"},
      {[&] { QTest::mouseClick(form.Label8, Qt::LeftButton); }, "Label8Click"},
      {[&] { QTest::mouseClick(form.Label10, Qt::LeftButton); }, "Label10Click"},
      {[&] { QMetaObject::invokeMethod(form.Timer1, "timeout", Qt::DirectConnection); }, "Timer1Timer"},
      {[&] { QTest::keyClick(&form, Qt::Key_Left); }, "FormKeyDown " + std::to_string(Qt::Key_Left)},
      {[&] { QTest::keyClick(&form, Qt::Key_Return); }, "FormKeyDown " + std::to_string(Qt::Key_Return)},
      {[&] { QTest::mouseClick(form.PaintBox1, Qt::LeftButton, {}, QPoint(30, 40)); },
       "PaintBox1MouseDown 1 30 40"},
  };
  for (const auto& c : cases) {
    form.calls.clear();
    c.trigger();
    EXPECT_EQ(form.calls, std::vector<std::string>{c.handler}) << c.handler;
  }
}

TEST_F(MainWindow, TheMoveNumberControlsAndTheExitItemDoTheirOwnWork) {
  MainWindowProbe form;
  form.show();
  form.record.moveCount = 1;
  form.record.moveList[1] = 220;
  form.record.boardColour[220] = 1;
  form.KFB->trigger();
  EXPECT_EQ(form.record.showMoveNumbers, 1);
  QTest::mouseClick(form.Image9, Qt::LeftButton);
  EXPECT_EQ(form.record.showMoveNumbers, 0);
  QTest::mouseClick(form.Label7, Qt::LeftButton);
  EXPECT_EQ(form.record.showMoveNumbers, 1);
  form.KFZ->trigger();
  EXPECT_FALSE(form.isVisible()) << "Exit closes the main window";
}

TEST_F(MainWindow, TextsOfTheSeamGoToTheirLabelsAndMemos) {
  MainWindowProbe form;
  const std::map<TextSlot, QWidget*> controls{
      {TextSlot::Label11, form.Label11}, {TextSlot::Label13, form.Label13},
      {TextSlot::Label19, form.Label19}, {TextSlot::Label20, form.Label20},
      {TextSlot::Label7, form.Label7},   {TextSlot::Label9, form.Label9},
      {TextSlot::Label23, form.Label23}, {TextSlot::Memo2, form.Memo2},
      {TextSlot::Memo3, form.Memo3},     {TextSlot::Memo5, form.Memo5},
      {TextSlot::Memo6, form.Memo6},
  };
  for (const auto& [slot, control] : controls) {
    const std::string text = "あたり " + std::to_string(static_cast<int>(slot));
    form.ShowText(slot, text);
    QString shown;
    if (auto* label = qobject_cast<QLabel*>(control)) shown = label->text();
    if (auto* memo = qobject_cast<MemoBox*>(control)) shown = memo->Text();
    EXPECT_EQ(shown.toStdString(), text);
    EXPECT_EQ(form.TextOf(slot).toStdString(), text);
  }
  form.ClearMessages();
  for (QLabel* line : {form.Label11, form.Label13, form.Label19, form.Label20}) {
    EXPECT_TRUE(line->text().isEmpty());
  }
  EXPECT_FALSE(form.Label7->text().isEmpty()) << "only the four message lines are cleared";
}

// Counts the paints a widget receives.
class PaintCounter : public QObject {
 public:
  int paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

TEST_F(MainWindow, AWaitShowsWhatWasDrawnAndWrittenBeforeIt) {
  MainWindowProbe form;
  form.show();
  QCoreApplication::processEvents();
  PaintCounter board, label;
  form.PaintBox1->installEventFilter(&board);
  form.Label19->installEventFilter(&label);
  int boardPaintsInWait = -1, labelPaintsInWait = -1;
  platform::CurrentHooks().wait = [&](int) {
    boardPaintsInWait = board.paints;
    labelPaintsInWait = label.paints;
  };
  form.DrawBlackStone(190, 189);
  form.ShowText(TextSlot::Label19, "ヒントだよ...");
  form.Wait(280);
  EXPECT_GT(boardPaintsInWait, 0) << "the stone was painted before the wait";
  EXPECT_GT(labelPaintsInWait, 0) << "the label was painted before the wait";
}

TEST_F(MainWindow, SoundsWaitsAndTicksGoToThePlatform) {
  MainWindowProbe form;
  form.PlaySound("stone.wav");
  form.Wait(200);
  recorder.tick = 5000;
  EXPECT_EQ(form.TickCount(), 5000u);
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"sound stone.wav", "wait 200"}));
}

TEST_F(MainWindow, ControlsStandWhereTheyArePlacedAndClearOfEachOther) {
  MainWindowProbe form;
  form.show();
  struct Place {
    QWidget* control;
    QRect where;  // in its parent
  };
  const Place places[] = {
      {form.PaintBox1, QRect(95, 14, 376, 375)},
      {form.Image6, QRect(494, 33, 127, 348)},
      {form.SpeedButton22, QRect(8, 14, 78, 78)},
  };
  for (const auto& place : places) EXPECT_EQ(place.control->geometry(), place.where);
  EXPECT_EQ(form.SpeedButton12->pos(), QPoint(2, 282));
  EXPECT_EQ(form.Label8->x(), 565);
  EXPECT_EQ(form.Label10->x(), 467);

  // The controls of the client area that show together during a game lie
  // inside the window and clear of the board and of each other.
  std::vector<QWidget*> playing{form.PaintBox1, form.SpeedButton22, form.GroupBox2, form.Panel1,
                                form.Panel2, form.Label11, form.Label13, form.Label19,
                                form.Label20, form.Label9, form.Panel3, form.SpeedButton12,
                                form.SpeedButton13};
  const QRect client = form.PaintBox1->parentWidget()->rect();
  for (size_t a = 0; a < playing.size(); ++a) {
    EXPECT_TRUE(client.contains(playing[a]->geometry())) << a;
    for (size_t b = a + 1; b < playing.size(); ++b) {
      const bool endPhasePair = (playing[a] == form.GroupBox2 && (playing[b] == form.SpeedButton12 ||
                                                                 playing[b] == form.SpeedButton13));
      if (endPhasePair) continue;
      EXPECT_FALSE(playing[a]->geometry().intersects(playing[b]->geometry())) << a << " and " << b;
    }
  }
  // The status bar's buttons cover the time and date labels until clicked.
  EXPECT_TRUE(form.SpeedButton28->geometry().contains(form.Label8->geometry().center()));
  EXPECT_TRUE(form.SpeedButton29->geometry().contains(form.Label10->geometry().center()));
}

TEST_F(MainWindow, TheLongestMessagesShowInFullBesideTheBoard) {
  MainWindowProbe form;
  form.show();
  struct Message {
    QLabel* line;
    const char* text;
  };
  const Message messages[] = {
      {form.Label11, "私(ヌピカ)の中押勝ち"},
      {form.Label13, "   になります よ---"},
      {form.Label19, "pattern data error!"},
      {form.Label19, "四隅の目急所エラー"},
      {form.Label20, "point121  確認エラー"},
      {form.Label20, "めでたし めでたし !"},
  };
  const QRect board = form.PaintBox1->geometry();
  const QRect client = form.PaintBox1->parentWidget()->rect();
  for (const auto& m : messages) {
    const QString text = QString::fromUtf8(m.text);
    m.line->setText(text);
    const QRect place = m.line->geometry();
    EXPECT_GT(place.left(), board.right()) << m.text;
    EXPECT_TRUE(client.contains(place)) << m.text;
    // What the line needs for the whole text in its font, wrapped at its width.
    const QRect needed = QFontMetrics(m.line->font())
                             .boundingRect(QRect(0, 0, place.width(), 1000),
                                           Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    EXPECT_LE(needed.width(), place.width()) << m.text;
    EXPECT_LE(needed.height(), place.height()) << m.text;
    EXPECT_LE(m.line->heightForWidth(place.width()), place.height()) << m.text;
  }
  // A short message keeps to one row at the top of its line.
  form.Label11->setText(QStringLiteral(" 終局です！"));
  EXPECT_LE(form.Label11->heightForWidth(form.Label11->width()), form.Label11->height() / 2 + 1);
  EXPECT_TRUE(form.Label11->alignment() & Qt::AlignTop);
  ASSERT_TRUE(form.grab().toImage().save(testing::BuildFolder() + QStringLiteral("/messages.png")));
}

TEST_F(MainWindow, FontsAndColoursAreTheWindowsOwn) {
  MainWindowProbe form;
  const QWidget* client = form.PaintBox1->parentWidget();
  EXPECT_EQ(client->font().family(), QStringLiteral("IPAMincho"));
  EXPECT_EQ(client->font().pixelSize(), 13);
  // The face is installed and holds the game's Japanese texts, so none shows as empty boxes.
  EXPECT_EQ(QFontInfo(client->font()).family(), QStringLiteral("IPAMincho"));
  const QFontMetrics metrics(client->font());
  for (const QChar c : QStringLiteral("ラクモリ黒白あたりです！盤面整理")) {
    EXPECT_TRUE(metrics.inFont(c)) << QString(c).toStdString();
  }
  EXPECT_EQ(client->palette().color(QPalette::Window), QColor(0, 128, 128)) << "teal";
  EXPECT_EQ(client->palette().color(QPalette::WindowText), QColor(255, 255, 0)) << "yellow";
  for (QLabel* line : {form.Label11, form.Label13, form.Label19, form.Label20}) {
    EXPECT_EQ(line->font().pixelSize(), 19);
    EXPECT_EQ(line->palette().color(QPalette::WindowText), QColor(0, 255, 0)) << "lime";
    EXPECT_FALSE(line->autoFillBackground()) << "transparent";
  }
  EXPECT_EQ(form.Panel1->palette().color(QPalette::Window), QColor(136, 200, 152));
  EXPECT_EQ(form.Panel2->palette().color(QPalette::Window), QColor(255, 208, 128));
  for (MemoBox* memo : {form.Memo4, form.Memo5, form.Memo6}) {
    EXPECT_EQ(memo->palette().color(QPalette::Text), QColor(232, 120, 136));
  }
  for (MemoBox* memo : {form.Memo1, form.Memo2, form.Memo3, form.Memo4, form.Memo5, form.Memo6}) {
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_EQ(memo->focusPolicy(), Qt::NoFocus);
  }
  EXPECT_EQ(form.Label7->toolTip(), QStringLiteral("着手数 "));
  EXPECT_EQ(form.Image9->toolTip(), QStringLiteral("着手番号(ON/OFF)"));
}

TEST(MainWindowPictures, TheGameOwnPicturesAreLoadedAtStart) {
  const QString data = testing::DataFolder();
  ASSERT_TRUE(QFile::exists(data + QStringLiteral("/bmp/fav1.bmp"))) << "the game's pictures are missing from data/";
  testing::WorkingFolder folder(data);
  testing::PlatformRecorder recorder;
  MainWindowProbe form;
  EXPECT_FALSE(form.boardPicture.isNull());
  EXPECT_FALSE(form.stoneSheet.isNull());
  EXPECT_EQ(form.stoneSheet.size(), QSize(82, 82));
  EXPECT_FALSE(form.Image6->pixmap().isNull());
  EXPECT_EQ(form.PaintBox1->size(), form.boardPicture.size() + QSize(1, 1));
  for (QWidget* right : std::vector<QWidget*>{form.Panel1, form.Panel2, form.Label11, form.Label9}) {
    EXPECT_GT(right->x(), form.PaintBox1->geometry().right()) << "clear of the board";
  }
  EXPECT_LT(form.PaintBox1->geometry().bottom(), form.Panel3->y());
}

TEST(MainWindowPictures, WithoutPicturesTheWindowStillOpens) {
  QTemporaryDir emptyFolder;
  testing::WorkingFolder folder(emptyFolder.path());
  testing::PlatformRecorder recorder;
  MainWindowProbe form;
  form.show();
  form.DrawBoard();
  form.DrawBlackStone(190, 189);
  form.ErasePoint(190, 189);
  EXPECT_TRUE(form.boardPicture.isNull());
  EXPECT_EQ(form.PaintBox1->size(), QSize(376, 375));
  EXPECT_TRUE(form.Image6->pixmap().isNull());
}

TEST(MainWindowPictures, WithoutTheBoardPictureErasedStonesStillGo) {
  PlainPictures pictures;
  ASSERT_TRUE(QFile::remove(pictures.Path() + QStringLiteral("/bmp/GoBan9.bmp")));
  testing::WorkingFolder folder(pictures.Path());
  testing::PlatformRecorder recorder;
  MainWindowProbe form;
  const QImage background = form.Canvas();
  ASSERT_FALSE(form.stoneSheet.isNull());
  struct Case {
    const char* what;
    void (*clear)(MainWindowProbe&);
  };
  const Case cases[] = {
      {"erased", [](MainWindowProbe& f) { f.ErasePoint(PointToX(220), PointToY(220)); }},
      {"board drawn again", [](MainWindowProbe& f) { f.DrawBoard(); }},
  };
  for (const auto& c : cases) {
    form.DrawBlackStone(PointToX(220), PointToY(220));
    ASSERT_NE(form.Canvas(), background) << c.what;
    c.clear(form);
    EXPECT_EQ(form.Canvas(), background) << c.what;
  }
}

}  // namespace
}  // namespace go
