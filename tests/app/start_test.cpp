// Tests of the main window at start-up and after the game reset: the no-game
// state, the menus and their handlers, the layout and the seam's controls.
#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QSignalSpy>
#include <QTest>
#include <QTime>
#include <map>
#include <string>
#include <vector>

#include "app/controls.h"
#include "app/board_view.h"
#include "app/form1_base.h"
#include "game/codes.h"
#include "gui_test_support.h"
#include "main_window_probe.h"

namespace go {
namespace {

using testing::MainWindowProbe;
using testing::PlainPictures;

// Members are built in this order and destroyed in reverse. The pictures exist before their folder
// becomes the working folder, and at the end the services are restored and the folder is left
// before its files are deleted. A window made in a test body dies before all three, so it never
// outlives the recorder.
class MainWindow : public ::testing::Test {
 protected:
  PlainPictures pictures;
  // The initializer reads pictures, so this member must stay below it. The window looks for its
  // bitmaps in the working folder while it is constructed, so the folder has to be set before a
  // test makes one.
  testing::WorkingFolder folder{pictures.Path()};
  testing::PlatformRecorder recorder;
};

// The no-game state of the window, checked as a whole.
void ExpectNoGameState(MainWindowProbe& form) {
  // These checks are non-fatal, so one run reports every part of the state that is off. The
  // leading space belongs to the caption and is compared exactly.
  EXPECT_EQ(form.windowTitle(), QStringLiteral(" ラクモリ"));
  // isVisibleTo asks whether the control would show if the form did, so a control inside a hidden
  // panel counts as hidden too.
  EXPECT_TRUE(form.Picture("Image6")->isVisibleTo(&form)) << "the title picture";
  EXPECT_TRUE(form.Button("SpeedButton22")->isVisibleTo(&form)) << "the new-game button";
  // The element type is spelled out because the pointers are of different widget classes, from
  // which a bare braced list could not deduce a common type.
  for (QWidget* hidden :
       std::vector<QWidget*>{form.Widget("GroupBox2"), form.Widget("Panel1"), form.Widget("Panel2"),
                             form.Button("SpeedButton12"), form.Button("SpeedButton13")}) {
    EXPECT_FALSE(hidden->isVisibleTo(&form)) << hidden->objectName().toStdString();
  }
  EXPECT_TRUE(form.Button("SpeedButton28")->isVisibleTo(&form));
  EXPECT_TRUE(form.Button("SpeedButton29")->isVisibleTo(&form));
  EXPECT_EQ(form.Button("SpeedButton29")->text(), QStringLiteral("日付"));
  EXPECT_TRUE(form.Button("SpeedButton29")->toolTip().isEmpty());
  EXPECT_TRUE(form.Button("SpeedButton30")->isVisibleTo(&form));
  EXPECT_EQ(form.Button("SpeedButton30")->text(), QStringLiteral("ゲーム説明"));
  EXPECT_EQ(form.Memo("Memo3")->Text(), QStringLiteral("0"));
  EXPECT_EQ(form.Memo("Memo6")->Text(), QStringLiteral("0"));
  EXPECT_EQ(form.Memo("Memo2")->Text(), QStringLiteral("0: 0: 0"));
  EXPECT_EQ(form.Memo("Memo5")->Text(), QStringLiteral("0: 0: 0"));
  // These slots carry text only while a game runs. The memos above go back to a zero text instead,
  // so they are not in this list.
  for (QLabel* emptied : std::vector<QLabel*>{
           form.Label("Label7"), form.Label("Label9"), form.Label("Label23"), form.Label("Label11"),
           form.Label("Label13"), form.Label("Label19"), form.Label("Label20")}) {
    EXPECT_TRUE(emptied->text().isEmpty()) << emptied->text().toStdString();
  }
  EXPECT_FALSE(form.Label("Label8")->text().isEmpty()) << "the time";
  EXPECT_FALSE(form.Label("Label10")->text().isEmpty()) << "the date";
  // Only New game in the game menu.
  EXPECT_TRUE(form.Menu("KT0")->isEnabled());
  EXPECT_TRUE(form.Item("KTT")->isEnabled());
  // KTA is disabled here like the others, yet it keeps its check mark: being enabled and being
  // checked are separate states of the item.
  for (QAction* item : {form.Item("KTB"), form.Item("KTP"), form.Item("KTR"), form.Item("KTK"),
                        form.Item("KTH"), form.Item("KTA"), form.Item("KTZ")}) {
    EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();
  }
  // The empty board: the board picture, nothing on it.
  EXPECT_EQ(form.Canvas().copy(QRect(QPoint(0, 0), form.boardPicture.size())), form.boardPicture);
}

TEST_F(MainWindow, AtStartItShowsTheEmptyBoardTheTitlePictureAndTheNewGameButton) {
  MainWindowProbe form;
  form.show();
  ExpectNoGameState(form);
  EXPECT_TRUE(form.Item("KTA")->isChecked()) << "atari announcements on";
  // The menu's check mark and the record's flag are stored apart and have to agree from the start.
  EXPECT_TRUE(form.record.announceAtari);
  EXPECT_EQ(form.record.depthLimit, 1);
  EXPECT_EQ(form.record.cursorX, firstCursorX);
  EXPECT_EQ(form.record.cursorY, firstCursorY);
  // The record reaches the window through its seam base. The cast gives the address of that base
  // part, which need not equal the address of the whole form object.
  EXPECT_EQ(form.record.window, static_cast<WindowSeam*>(&form));
  EXPECT_TRUE(form.Timer()->isActive());
  // In milliseconds: one tick a second.
  EXPECT_EQ(form.Timer()->interval(), 1000);
}

// The test first turns around what ExpectNoGameState looks at, so a step left out of ResetGame
// shows as a failure. When that function gains a check, spoil the same control here too, or the
// check proves nothing about the reset.
TEST_F(MainWindow, TheResetReturnsAGameWindowToTheNoGameState) {
  MainWindowProbe form;
  form.show();
  for (QWidget* shown :
       std::vector<QWidget*>{form.Widget("GroupBox2"), form.Widget("Panel1"), form.Widget("Panel2"),
                             form.Button("SpeedButton12"), form.Button("SpeedButton13")}) {
    shown->show();
  }
  form.Picture("Image6")->hide();
  form.Button("SpeedButton22")->hide();
  form.Button("SpeedButton29")->setText(QStringLiteral("x"));
  form.Button("SpeedButton30")->setText(QStringLiteral("手合時計"));
  for (QAction* item : {form.Item("KTB"), form.Item("KTP"), form.Item("KTR"), form.Item("KTK"),
                        form.Item("KTH"), form.Item("KTA"), form.Item("KTZ")}) {
    item->setEnabled(true);
  }
  // The one item that goes the other way: it is enabled with no game, so it is disabled here.
  form.Item("KTT")->setEnabled(false);
  // Both kinds of slot are filled: the labels must come back empty, the memos with their zero
  // texts.
  for (TextSlot slot : {TextSlot::Label11, TextSlot::Label13, TextSlot::Label19, TextSlot::Label20,
                        TextSlot::Label7, TextSlot::Label9, TextSlot::Label23, TextSlot::Memo2,
                        TextSlot::Memo3, TextSlot::Memo5, TextSlot::Memo6}) {
    form.ShowText(slot, "12");
  }
  form.record.moveCount = 1;
  // Moves count from 1, so the first move stands at moveList[1] and moveCount is also the index of
  // the last move.
  form.record.moveList[1] = 220;
  form.record.boardColour[220] = black;
  // The stone goes straight onto the kept image, apart from the record, so the reset must redraw
  // the board and not just clear the data. The pixel is where the fifth lines of the plain board
  // cross: 41 * 5 - 15 = 190 across and 41 * 5 - 16 = 189 down.
  form.DrawBlackStone(190, 189);
  form.setWindowTitle(QStringLiteral("x"));

  form.ResetGame();
  ExpectNoGameState(form);
  // The window checks do not look at the record, so its move count and board are checked apart.
  EXPECT_EQ(form.record.moveCount, 0);
  EXPECT_EQ(form.record.boardColour[220], empty);
}

TEST_F(MainWindow, MenusCarryTheirCaptionsWithSeparatorsWhereGiven) {
  MainWindowProbe form;
  // Turns a menu into a list with "-" for a separator. Comparing whole lists checks the order and
  // the number of items along with their captions.
  auto captions = [](QMenu* menu) {
    std::vector<std::string> texts;
    for (QAction* item : menu->actions()) {
      texts.push_back(item->isSeparator() ? "-" : item->text().toStdString());
    }
    return texts;
  };
  EXPECT_EQ(form.Menu("KF0")->title(), QStringLiteral("ファイル(&F)"));
  // Captions are compared exactly, with their padding spaces and the & that marks the shortcut
  // letter.
  EXPECT_EQ(captions(form.Menu("KF0")),
            (std::vector<std::string>{"手順番号(&B)  (ON/OFF)", "-", "終了(&Z)     "}));
  EXPECT_EQ(form.Menu("KT0")->title(), QStringLiteral("対局(&T)"));
  EXPECT_EQ(captions(form.Menu("KT0")),
            (std::vector<std::string>{"新規対局(&T)", "-", "バック(&B)", "パ  ス(&P)", "投  了(&R)",
                                      "局  面(&K)  (ON/OFF)", "ヒント(&H)", "あたりを告げる(&A)", "-",
                                      "対局終了(&Z)"}));
}

// The window foundation alone, every game handler writing its name down.
class HandlerLog : public testing::ControlsByName<Form1Base> {
 public:
  // Names in the order of the calls. A handler with arguments adds them after its name, so a test
  // can check them by comparing strings.
  std::vector<std::string> calls;

 protected:
  // The overrides replace the game's reactions: the class derives from Form1Base and not from
  // TForm1, so no game code runs and what is tested is the wiring alone.
  void FormKeyDown(int key) override { calls.push_back("FormKeyDown " + std::to_string(key)); }
  // The button is written as 1 for the left one and 0 for another, followed by the position: a
  // left click at (30, 40) gives "PaintBox1MouseDown 1 30 40".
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

// A menu item and a button for the same action must end in the same handler, so several handler
// names appear twice in the table.
TEST_F(MainWindow, EveryMenuItemAndButtonReachesItsHandler) {
  HandlerLog form;
  form.show();
  // The trigger is stored as a function, so that building the table sets nothing off; each one
  // runs in the loop below, after the log is emptied.
  struct Case {
    std::function<void()> trigger;
    std::string handler;
  };
  // click() also works on a button that is hidden, so the buttons need not be brought up first.
  // The pointer is captured by value because the returned function outlives this call.
  auto click = [](QAbstractButton* button) { return [button] { button->click(); }; };
  // Triggering a disabled action does nothing, and most items of the game menu are disabled with
  // no game, so the item is enabled first.
  auto pick = [](QAction* item) {
    return [item] {
      item->setEnabled(true);
      item->trigger();
    };
  };
  // The label, key and board cases send their events directly to the widget, so it does not matter
  // that status bar buttons lie over the time and date labels. The timer case raises the timeout
  // signal itself instead of waiting a second.
  const std::vector<Case> cases{
      {pick(form.Item("KTT")), "SpeedButton22Click"},
      {pick(form.Item("KTB")), "SpeedButton14Click"},
      {pick(form.Item("KTP")), "SpeedButton15Click"},
      {pick(form.Item("KTR")), "SpeedButton16Click"},
      {pick(form.Item("KTK")), "SpeedButton17Click"},
      {pick(form.Item("KTH")), "KTHClick"},
      {pick(form.Item("KTA")), "KTAClick"},
      {pick(form.Item("KTZ")), "SpeedButton18Click"},
      {click(form.Button("SpeedButton22")), "SpeedButton22Click"},
      {click(form.Button("SpeedButton14")), "SpeedButton14Click"},
      {click(form.Button("SpeedButton15")), "SpeedButton15Click"},
      {click(form.Button("SpeedButton16")), "SpeedButton16Click"},
      {click(form.Button("SpeedButton17")), "SpeedButton17Click"},
      {click(form.Button("SpeedButton1")), "KTHClick"},
      {click(form.Button("SpeedButton18")), "SpeedButton18Click"},
      {click(form.Button("SpeedButton12")), "SpeedButton12Click"},
      {click(form.Button("SpeedButton13")), "SpeedButton13Click"},
      {click(form.Button("SpeedButton28")), "SpeedButton28Click"},
      {click(form.Button("SpeedButton29")), "SpeedButton29Click"},
      {click(form.Button("SpeedButton30")), "SpeedButton30Click"},
      {[&] { QTest::mouseClick(form.Label("Label8"), Qt::LeftButton); }, "Label8Click"},
      {[&] { QTest::mouseClick(form.Label("Label10"), Qt::LeftButton); }, "Label10Click"},
      {[&] { QMetaObject::invokeMethod(form.Timer(), "timeout", Qt::DirectConnection); }, "Timer1Timer"},
      {[&] { QTest::keyClick(&form, Qt::Key_Left); }, "FormKeyDown " + std::to_string(Qt::Key_Left)},
      {[&] { QTest::keyClick(&form, Qt::Key_Return); }, "FormKeyDown " + std::to_string(Qt::Key_Return)},
      {[&] { QTest::mouseClick(form.Board(), Qt::LeftButton, {}, QPoint(30, 40)); },
       "PaintBox1MouseDown 1 30 40"},
  };
  for (const auto& c : cases) {
    // Emptied before each trigger, and the whole list is compared afterwards. A handler that runs
    // twice, or a second handler that runs along with the right one, fails the case just as a
    // missing call does.
    form.calls.clear();
    c.trigger();
    EXPECT_EQ(form.calls, std::vector<std::string>{c.handler}) << c.handler;
  }
}

// These controls are not in the table above, because their work is done in the window itself and
// can be checked by its effect.
TEST_F(MainWindow, TheMoveNumberControlsAndTheExitItemDoTheirOwnWork) {
  MainWindowProbe form;
  form.show();
  // One stone on the board gives the numbers something to be drawn on.
  form.record.moveCount = 1;
  form.record.moveList[1] = 220;
  form.record.boardColour[220] = black;
  // The menu item, the picture and the label share one switch, so three clicks take it from 0 to
  // 1, to 0 and to 1 again.
  form.Item("KFB")->trigger();
  EXPECT_EQ(form.record.showMoveNumbers, 1);
  QTest::mouseClick(form.Picture("Image9"), Qt::LeftButton);
  EXPECT_EQ(form.record.showMoveNumbers, 0);
  QTest::mouseClick(form.Label("Label7"), Qt::LeftButton);
  EXPECT_EQ(form.record.showMoveNumbers, 1);
  form.Item("KFZ")->trigger();
  EXPECT_FALSE(form.isVisible()) << "Exit closes the main window";
}

TEST_F(MainWindow, TextsOfTheSeamGoToTheirLabelsAndMemos) {
  MainWindowProbe form;
  const std::map<TextSlot, QWidget*> controls{
      {TextSlot::Label11, form.Label("Label11")}, {TextSlot::Label13, form.Label("Label13")},
      {TextSlot::Label19, form.Label("Label19")}, {TextSlot::Label20, form.Label("Label20")},
      {TextSlot::Label7, form.Label("Label7")},   {TextSlot::Label9, form.Label("Label9")},
      {TextSlot::Label23, form.Label("Label23")}, {TextSlot::Memo2, form.Memo("Memo2")},
      {TextSlot::Memo3, form.Memo("Memo3")},      {TextSlot::Memo5, form.Memo("Memo5")},
      {TextSlot::Memo6, form.Memo("Memo6")},
  };
  for (const auto& [slot, control] : controls) {
    // The slot's number makes each text different, so a text left by an earlier round cannot pass
    // for this one. The Japanese part checks that UTF-8 survives the way into the control and
    // back.
    const std::string text = "あたり " + std::to_string(static_cast<int>(slot));
    form.ShowText(slot, text);
    QString shown;
    // qobject_cast gives null for the wrong class, so just one of the two branches fills shown.
    // For a control of neither class it stays empty and the comparison fails.
    if (auto* label = qobject_cast<QLabel*>(control)) shown = label->text();
    if (auto* memo = qobject_cast<MemoBox*>(control)) shown = memo->Text();
    EXPECT_EQ(shown.toStdString(), text);
    EXPECT_EQ(form.TextOf(slot).toStdString(), text);
  }
  // Label7 still holds its text from the loop, which is what the last check of this test relies
  // on.
  form.ClearMessages();
  for (QLabel* line :
       {form.Label("Label11"), form.Label("Label13"), form.Label("Label19"), form.Label("Label20")}) {
    EXPECT_TRUE(line->text().isEmpty());
  }
  EXPECT_FALSE(form.Label("Label7")->text().isEmpty()) << "only the four message lines are cleared";
}

// Counts the paints a widget receives.
class PaintCounter : public QObject {
 public:
  int paints = 0;
  // Returning false passes the event on, so the widget still paints itself; true would swallow the
  // paint.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

TEST_F(MainWindow, AWaitShowsWhatWasDrawnAndWrittenBeforeIt) {
  MainWindowProbe form;
  form.show();
  // Lets the paints caused by show() happen before the counters are installed, so that they are
  // not counted as paints of the stone or the text.
  QCoreApplication::processEvents();
  PaintCounter board, label;
  form.Board()->installEventFilter(&board);
  form.Label("Label19")->installEventFilter(&label);
  // -1 means that the wait service was never called. The checks ask for more than 0, so they fail
  // for that as well as for a wait reached without a paint.
  int boardPaintsInWait = -1, labelPaintsInWait = -1;
  // The counts are taken inside the service, at the moment the wait would begin; read after Wait
  // returns, they would also include later paints. This replaces the recorder's own function, and
  // the recorder's destructor puts the saved services back.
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
  // Set after the wait, because a recorded wait moves the tick on: 1000 at the start and 200
  // waited would give 1200.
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
  // The height of the menu bar is not fixed here, so the place of the status bar is worked out
  // from the client area's real height.
  const QRect client = form.Client()->rect();
  const Place places[] = {
      {form.Board(), QRect(95, 14, 376, 375)},
      {form.Picture("Image6"), QRect(494, 33, 127, 348)},
      {form.Button("SpeedButton22"), QRect(8, 14, 78, 78)},
      {form.Widget("GroupBox2"), QRect(2, 100, 88, 178)},
      {form.Widget("Panel1"), QRect(480, 8, 152, 104)},
      {form.Widget("Panel2"), QRect(480, 118, 152, 104)},
      {form.Widget("Panel3"), QRect(0, client.height() - 26, 632, 26)},
  };
  // The columns leave small gaps: the board takes x from 95 to 470, between GroupBox2, which ends
  // at 89, and the panels, which start at 480 and end at 631, the last pixel of the window.
  for (const auto& place : places) EXPECT_EQ(place.control->geometry(), place.where);
  EXPECT_EQ(form.Button("SpeedButton12")->pos(), QPoint(2, 282));
  EXPECT_EQ(form.Label("Label8")->x(), 565);
  EXPECT_EQ(form.Label("Label10")->x(), 467);

  // The controls of the client area that show together during a game lie
  // inside the window and clear of the board and of each other.
  std::vector<QWidget*> playing{form.Board(),
                                form.Button("SpeedButton22"),
                                form.Widget("GroupBox2"),
                                form.Widget("Panel1"),
                                form.Widget("Panel2"),
                                form.Label("Label11"),
                                form.Label("Label13"),
                                form.Label("Label19"),
                                form.Label("Label20"),
                                form.Label("Label9"),
                                form.Widget("Panel3"),
                                form.Button("SpeedButton12"),
                                form.Button("SpeedButton13")};
  // Starting b at a + 1 takes each pair once. geometry() is relative to the parent and is also
  // known for hidden controls, so controls of different phases can be compared without showing
  // them.
  for (size_t a = 0; a < playing.size(); ++a) {
    EXPECT_TRUE(client.contains(playing[a]->geometry())) << a;
    for (size_t b = a + 1; b < playing.size(); ++b) {
      // GroupBox2 is hidden when the end-phase buttons appear, so these pairs may overlap. The
      // test looks for GroupBox2 at a, so it must stay before both buttons in the list.
      const bool endPhasePair =
          (playing[a] == form.Widget("GroupBox2") &&
           (playing[b] == form.Button("SpeedButton12") || playing[b] == form.Button("SpeedButton13")));
      if (endPhasePair) continue;
      EXPECT_FALSE(playing[a]->geometry().intersects(playing[b]->geometry())) << a << " and " << b;
    }
  }
  // The status bar's controls lie inside it.
  for (QWidget* bar :
       std::vector<QWidget*>{form.Label("Label7"), form.Picture("Image9"), form.Label("Label23"),
                             form.Button("SpeedButton30"), form.Button("SpeedButton29"),
                             form.Button("SpeedButton28"), form.Label("Label10"), form.Label("Label8")}) {
    // Here the positions are relative to Panel3, the parent of these controls, and contentsRect
    // leaves out its frame.
    EXPECT_TRUE(form.Widget("Panel3")->contentsRect().contains(bar->geometry()))
        << bar->objectName().toStdString();
  }
  // The status bar's buttons cover the time and date labels until clicked.
  EXPECT_TRUE(form.Button("SpeedButton28")->geometry().contains(form.Label("Label8")->geometry().center()));
  // Just the centre of each label has to be covered; its edges may reach past the button.
  EXPECT_TRUE(form.Button("SpeedButton29")->geometry().contains(form.Label("Label10")->geometry().center()));
}

TEST_F(MainWindow, TheWindowIsTheOriginalsClientAreaWithTheMenuBarAndTheClientFillsIt) {
  MainWindowProbe form;
  form.show();
  // The original's 639 x 480 less its frame of 7 across and 26 down.
  EXPECT_EQ(form.size(), QSize(632, 454));
  // The menu bar's height depends on font and style, so it is read from the window and the client
  // area is expected to take 454 less that height.
  const QRect menuBar = form.Widget("MainMenu1")->geometry();
  EXPECT_EQ(menuBar.topLeft(), QPoint(0, 0));
  EXPECT_EQ(menuBar.width(), 632);
  // The client area takes all the rest, so no band of another colour shows.
  EXPECT_EQ(form.Client()->geometry(), QRect(0, menuBar.height(), 632, 454 - menuBar.height()));
  EXPECT_TRUE(form.Client()->autoFillBackground());
  // The panels reach the right edge and the status bar the bottom.
  for (const char* panel : {"Panel1", "Panel2", "Panel3"}) {
    // right() is the last pixel inside, x + width - 1, so a panel at 480 with a width of 152 has
    // to end at 631.
    EXPECT_EQ(form.Widget(panel)->geometry().right(), form.Client()->rect().right()) << panel;
  }
  EXPECT_EQ(form.Widget("Panel3")->geometry().bottom(), form.Client()->rect().bottom());
}

// The texts the game writes into the lines right of the board, the longest of
// each kind: the messages of the game flow, the end of the game, the count,
// the estimate and the diagnostics, with the widest numbers they carry.
struct LineText {
  // The control's name. It is used to find the label, to choose the slot in SlotOf and as the
  // first part of the test's name.
  const char* line;
  const char* name;  // the test's name
  const char* text;
};
// GoogleTest finds this by its name and argument type and uses it in failure messages; without it
// the pointers would be printed.
void PrintTo(const LineText& t, std::ostream* os) { *os << t.line << " \"" << t.text << "\""; }

// A new text goes in as a row here. Its name must consist of letters and digits and be unique
// among the rows of the same line, since both together name the test.
const LineText gameTexts[] = {
    {"Label11", "ComputerWinsByResignation", "私(ヌピカ)の中押勝ち"},
    {"Label11", "WhiteWinsByResignation", "  白の中押勝です !"},
    {"Label11", "BlackWinsByResignation", "  黒の中押勝です !"},
    {"Label11", "TerritoryCount", "黒地100 白地100"},
    {"Label11", "ShanError", "shan error !418"},
    {"Label11", "BlackToPlayFirst", "黒番 の 方 か ら"},
    {"Label11", "PleaseBegin", "  お願いします"},
    {"Label11", "Atari", " あたりです！"},
    {"Label11", "GameOver", " 終局です！"},
    {"Label11", "MarkingBegins", "盤面整理します"},
    {"Label11", "Recount", " 再計算します"},
    {"Label11", "DiagnosticNumbersFirstLine", "100 100 1 0"},
    {"Label13", "ResignationTail", "   になります よ---"},
    {"Label13", "PleasePlay", "お 打 ち 下 さ い"},
    {"Label13", "CaptureWarning", "つぎ取られるよ"},
    {"Label13", "ClickTheDeadStones", "死石をクリック"},
    {"Label13", "WhiteWinsByPointsAndAHalf", "白 100 目半勝ち"},
    {"Label13", "BlackWinsByPoints", "黒 100 目勝ち"},
    {"Label13", "BlackWinsByHalfAPoint", "黒半目勝ち"},
    {"Label13", "Draw", "  持碁"},
    {"Label13", "DiagnosticNumbersSecondLine", "100 100 100 100"},
    {"Label19", "PatternDataError", "pattern data error!"},
    {"Label19", "CornerEyePointError", "四隅の目急所エラー"},
    {"Label19", "EdgeEyePointError", "四辺目の急所エラー"},
    {"Label19", "ComputerPassesToo", "  電脳もパスします"},
    {"Label19", "HintShown", "ヒントだよ..."},
    {"Label19", "NoHint", "ヒントなし"},
    {"Label19", "YukariPasses", "ゆかり ちゃんが"},
    {"Label19", "NunePasses", "ぬね せんせいが"},
    {"Label19", "CountingPromptFirstLine", "地を計算する時"},
    {"Label19", "MarkingPromptFirstLine", "全部終わったら"},
    {"Label19", "KgDepError", "kg-dep error !"},
    {"Label19", "Apple4Error", "apple4 err!"},
    {"Label19", "IkuraError", "ikura err! 418"},
    {"Label19", "FourHanError", "4 han error! "},
    {"Label19", "DiagnosticNumbersThirdLine", "12 1 100"},
    {"Label20", "PointCheckErrorThreeDigits", "point121  確認エラー"},
    {"Label20", "PointCheckErrorTwoDigits", "point11  確認エラー"},
    {"Label20", "HappyEnding", "めでたし めでたし !"},
    {"Label20", "EstimateGoesBack", "[形勢判断]->戻る"},
    {"Label20", "PressStartMarking", "[盤面整理]を押す"},
    {"Label20", "PressFinishMarking", "[整理終了]を押す"},
    {"Label20", "PassRecommended", "<パスがお勧め>"},
    {"Label20", "HintByYukari", "<ゆかり ちゃん>"},
    {"Label20", "HintByNune", "<ぬね せんせい>"},
    {"Label20", "ComputerPassed", " パスしました！"},
    {"Label20", "BlackPassed", " 黒がパスした"},
    {"Label20", "WhitePassed", " 白がパスした"},
    {"Label20", "ComeAgain", " ま た ど う ぞ"},
    {"Label20", "EyeDataError", "eye data error!"},
    {"Label20", "KatiError", "kati error !"},
    {"Label20", "TeinfoError", "teinfo err!"},
    {"Label20", "TansakuError", "tansaku err !"},
    {"Label20", "DiagnosticNumbersFourthLine", "-50 3300 1000"},
    {"Label9", "EvenGameKomi", "互先(コミ5目半)"},
    {"Label9", "HandicapNoKomi", "定先(コミなし)"},
};

TextSlot SlotOf(const std::string& line) {
  // Just the lines that gameTexts uses. A row with another line needs an entry here as well: at()
  // throws for an unknown name, so its test fails instead of writing to a wrong line.
  const std::map<std::string, TextSlot> byName{{"Label11", TextSlot::Label11},
                                               {"Label13", TextSlot::Label13},
                                               {"Label19", TextSlot::Label19},
                                               {"Label20", TextSlot::Label20},
                                               {"Label9", TextSlot::Label9}};
  return byName.at(line);
}

// Where the pixels of the client area differ between two pictures of it.
QRect ChangedArea(const QImage& before, const QImage& after) {
  // Starts as a null rectangle, and uniting with a pixel grows it to the smallest box around all
  // changed pixels. With no difference it stays empty. Both pictures must have the same size,
  // since the loops follow the first.
  QRect area;
  for (int y = 0; y < before.height(); ++y) {
    for (int x = 0; x < before.width(); ++x) {
      if (before.pixel(x, y) != after.pixel(x, y)) area |= QRect(x, y, 1, 1);
    }
  }
  return area;
}

// Each row of gameTexts runs as a test of its own with new pictures, recorder and window, so no
// text can leave traces for the next. The order of the members matters as in MainWindow.
class MessageLines : public ::testing::TestWithParam<LineText> {
 protected:
  PlainPictures pictures;
  testing::WorkingFolder folder{pictures.Path()};
  testing::PlatformRecorder recorder;
};

TEST_P(MessageLines, EachOfTheGamesTextsShowsOnOneLineBesideTheBoardClearOfThePictures) {
  const LineText& t = GetParam();
  MainWindowProbe form;
  form.show();
  QLabel* line = form.Label(t.line);
  const QRect place = line->geometry();
  const QRect board = form.Board()->geometry();
  EXPECT_FALSE(line->wordWrap()) << "Qt breaks Japanese between any two characters";
  EXPECT_TRUE(form.Client()->rect().contains(place));
  EXPECT_FALSE(place.intersects(board));
  // It fits: its width in the line's font, one row of it.
  const QString text = QString::fromUtf8(t.text);
  // The width is measured with the label's own font, since the message lines use a larger one than
  // the rest of the window.
  const QFontMetrics metrics(line->font());
  EXPECT_LE(metrics.horizontalAdvance(text), line->contentsRect().width());
  EXPECT_LE(metrics.height(), line->contentsRect().height());

  // The text drawn during a game: one row inside its line.
  form.Picture("Image6")->hide();
  // The title picture is hidden before the first grab because a text written to a message line
  // hides it, and its disappearance would then count as part of the drawn area.
  const QImage before = form.Client()->grab().toImage();
  form.ShowText(SlotOf(t.line), t.text);
  const QRect drawn = ChangedArea(before, form.Client()->grab().toImage());
  // Stops here if nothing was drawn, since the checks of place and height would say nothing about
  // the text.
  ASSERT_FALSE(drawn.isEmpty());
  EXPECT_TRUE(place.contains(drawn));
  EXPECT_LE(drawn.height(), metrics.height()) << "one row";

  // Written with no game, while the title picture shows, it is not drawn over the picture.
  form.ResetGame();
  // The reset must have brought the picture back, or the check below would pass without testing
  // anything.
  ASSERT_TRUE(form.Picture("Image6")->isVisibleTo(&form));
  form.ShowText(SlotOf(t.line), t.text);
  QLabel* title = form.Picture("Image6");
  // It is enough that the picture is hidden or that it does not reach the line. Label9 is exempt
  // from this check.
  if (line != form.Label("Label9")) {
    EXPECT_FALSE(title->isVisibleTo(&form) && title->geometry().intersects(place));
  }
}

INSTANTIATE_TEST_SUITE_P(GameTexts, MessageLines, ::testing::ValuesIn(gameTexts),
                         [](const ::testing::TestParamInfo<LineText>& param) {
                           // Gives names such as Label11_Atari, so that a single text can be
                           // picked with a test filter.
                           return std::string(param.param.line) + "_" + param.param.name;
                         });

TEST_F(MainWindow, TheTitlePictureComesBackWithTheResetAndStaysForAnEmptyLine) {
  MainWindowProbe form;
  form.show();
  // The empty text is written while the picture still shows; after the next message the picture
  // would be gone and this case could not be seen.
  form.ShowText(TextSlot::Label20, "");
  EXPECT_TRUE(form.Picture("Image6")->isVisibleTo(&form)) << "an emptied line leaves the picture";
  form.ShowText(TextSlot::Label11, "私(ヌピカ)の中押勝ち");
  EXPECT_FALSE(form.Picture("Image6")->isVisibleTo(&form));
  form.ResetGame();
  EXPECT_TRUE(form.Picture("Image6")->isVisibleTo(&form));
}

TEST_F(MainWindow, FontsAndColoursAreTheWindowsOwn) {
  MainWindowProbe form;
  const QWidget* client = form.Board()->parentWidget();
  EXPECT_EQ(client->font().family(), QStringLiteral("IPAMincho"));
  EXPECT_EQ(client->font().pixelSize(), 13);
  // The face is installed and holds the game's Japanese texts, so none shows as empty boxes.
  EXPECT_EQ(QFontInfo(client->font()).family(), QStringLiteral("IPAMincho"));
  const QFontMetrics metrics(client->font());
  // Each of these characters is a single QChar, so they can be looked up one by one.
  for (const QChar c : QStringLiteral("ラクモリ黒白あたりです！盤面整理")) {
    EXPECT_TRUE(metrics.inFont(c)) << QString(c).toStdString();
  }
  EXPECT_EQ(client->palette().color(QPalette::Window), QColor(0, 128, 128)) << "teal";
  EXPECT_EQ(client->palette().color(QPalette::WindowText), QColor(255, 255, 0)) << "yellow";
  for (QLabel* line :
       {form.Label("Label11"), form.Label("Label13"), form.Label("Label19"), form.Label("Label20")}) {
    EXPECT_EQ(line->font().pixelSize(), 19);
    EXPECT_EQ(line->palette().color(QPalette::WindowText), QColor(0, 255, 0)) << "lime";
    EXPECT_FALSE(line->autoFillBackground()) << "transparent";
  }
  EXPECT_EQ(form.Widget("Panel1")->palette().color(QPalette::Window), QColor(136, 200, 152));
  EXPECT_EQ(form.Widget("Panel2")->palette().color(QPalette::Window), QColor(255, 208, 128));
  for (MemoBox* memo : {form.Memo("Memo4"), form.Memo("Memo5"), form.Memo("Memo6")}) {
    EXPECT_EQ(memo->palette().color(QPalette::Text), QColor(232, 120, 136));
  }
  for (MemoBox* memo : {form.Memo("Memo1"), form.Memo("Memo2"), form.Memo("Memo3"), form.Memo("Memo4"),
                        form.Memo("Memo5"), form.Memo("Memo6")}) {
    EXPECT_TRUE(memo->isReadOnly());
    // Keys go to the widget with the focus first. A memo that took it would come between the
    // player's keys and the window's FormKeyDown.
    EXPECT_EQ(memo->focusPolicy(), Qt::NoFocus);
  }
  EXPECT_EQ(form.Label("Label7")->toolTip(), QStringLiteral("着手数 "));
  EXPECT_EQ(form.Picture("Image9")->toolTip(), QStringLiteral("着手番号(ON/OFF)"));
}

TEST_F(MainWindow, DateAndTimeAreInTheJapaneseShortFormatsWhateverTheSystemLocale) {
  // Month and day are padded to two digits, the hour is not, and seconds are dropped rather than
  // rounded: 23:05:59 shows as 23:05.
  EXPECT_EQ(ShortDate(QDate(2026, 12, 31)), QStringLiteral("2026/12/31"));
  EXPECT_EQ(ShortDate(QDate(2027, 1, 5)), QStringLiteral("2027/01/05"));
  EXPECT_EQ(ShortTime(QTime(3, 52)), QStringLiteral("3:52"));
  EXPECT_EQ(ShortTime(QTime(23, 5, 59)), QStringLiteral("23:05"));
  // The status bar shows them so, with the system in another language.
  const QLocale saved;
  // The default locale applies to QLocale objects made after this call, so the window has to be
  // built between this line and the one that restores it. A British short date would put the day
  // first.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
  const QDate today = QDate::currentDate();
  MainWindowProbe form;
  // Restored before the checks, so that later tests in the same process do not inherit the English
  // locale.
  QLocale::setDefault(saved);
  EXPECT_EQ(form.Label("Label10")->text(), ShortDate(today));
  // The minute may turn between building the window and this line, so the previous one is accepted
  // too: a window built at 12:04:59 and checked at 12:05:00 shows 12:04.
  const QStringList times{ShortTime(QTime::currentTime().addSecs(-60)), ShortTime(QTime::currentTime())};
  EXPECT_TRUE(times.contains(form.Label("Label8")->text())) << form.Label("Label8")->text().toStdString();
}

TEST_F(MainWindow, TheApplicationKeepsItsNameWhateverTheCaption) {
  MainWindowProbe form;
  form.ResetGame();
  EXPECT_EQ(form.windowTitle(), QStringLiteral(" ラクモリ"));
  EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("rakumori"));
  // Desktops use this name to match a window to its desktop entry, so it has to stay the same when
  // the caption changes.
  EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("rakumori"));
}

TEST(MainWindowPictures, TheGameOwnPicturesAreLoadedAtStart) {
  const QString data = testing::DataFolder();
  // Checked first and fatally, so that a missing data folder is reported as such and not as a row
  // of null pictures.
  ASSERT_TRUE(QFile::exists(data + QStringLiteral("/bmp/fav1.bmp"))) << "the game's pictures are missing from data/";
  testing::WorkingFolder folder(data);
  testing::PlatformRecorder recorder;
  MainWindowProbe form;
  EXPECT_FALSE(form.boardPicture.isNull());
  EXPECT_FALSE(form.stoneSheet.isNull());
  // Two by two cells of 41 pixels, the layout that PlainPictures copies: masks on the left and
  // stones on the right, black above white.
  EXPECT_EQ(form.stoneSheet.size(), QSize(82, 82));
  EXPECT_FALSE(form.Picture("Image6")->pixmap().isNull());
  EXPECT_EQ(form.Board()->size(), form.boardPicture.size() + QSize(1, 1));
  for (QWidget* right : std::vector<QWidget*>{form.Widget("Panel1"), form.Widget("Panel2"),
                                              form.Label("Label11"), form.Label("Label9")}) {
    EXPECT_GT(right->x(), form.Board()->geometry().right()) << "clear of the board";
  }
  EXPECT_LT(form.Board()->geometry().bottom(), form.Widget("Panel3")->y());
}

TEST(MainWindowPictures, WithoutPicturesTheWindowStillOpens) {
  // Declared before the working folder, so the process has left this directory by the time it is
  // deleted.
  QTemporaryDir emptyFolder;
  testing::WorkingFolder folder(emptyFolder.path());
  testing::PlatformRecorder recorder;
  MainWindowProbe form;
  form.show();
  // The three calls need both bitmaps; with neither loaded they must simply return without a
  // crash.
  form.DrawBoard();
  form.DrawBlackStone(190, 189);
  form.ErasePoint(190, 189);
  EXPECT_TRUE(form.boardPicture.isNull());
  // The same size as with the 375 x 374 picture, so the layout around the board holds without it.
  EXPECT_EQ(form.Board()->size(), QSize(376, 375));
  EXPECT_TRUE(form.Picture("Image6")->pixmap().isNull());
}

TEST(MainWindowPictures, WithoutTheBoardPictureErasedStonesStillGo) {
  PlainPictures pictures;
  // Removed before the window is built, since the pictures are loaded then. The file belongs to
  // this test's own temporary folder.
  ASSERT_TRUE(QFile::remove(pictures.Path() + QStringLiteral("/bmp/GoBan9.bmp")));
  testing::WorkingFolder folder(pictures.Path());
  testing::PlatformRecorder recorder;
  MainWindowProbe form;
  // A QImage copy keeps its pixels when the original is painted on later, so this stays the board
  // as it was before the first stone.
  const QImage background = form.Canvas();
  // Without the sheet no stone from it could appear, and an unchanged board would prove nothing
  // about erasing.
  ASSERT_FALSE(form.stoneSheet.isNull());
  struct Case {
    const char* what;
    // A plain function pointer: the lambdas in the table capture nothing and get the window as
    // their argument.
    void (*clear)(MainWindowProbe&);
  };
  const Case cases[] = {
      {"erased", [](MainWindowProbe& f) { f.ErasePoint(PointToX(220), PointToY(220)); }},
      {"board drawn again", [](MainWindowProbe& f) { f.DrawBoard(); }},
  };
  for (const auto& c : cases) {
    form.DrawBlackStone(PointToX(220), PointToY(220));
    // Proves that the stone changed the image, so that the equality below really comes from
    // clearing it.
    ASSERT_NE(form.Canvas(), background) << c.what;
    c.clear(form);
    // The whole image is compared, so a single pixel left of the stone fails the case. It also
    // leaves a bare board for the next one.
    EXPECT_EQ(form.Canvas(), background) << c.what;
  }
}

}  // namespace
}  // namespace go
