// Tests of the settings dialog (its panels, focus and modal results) and of
// the message dialog (its placement and ShowMessageBox).
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "app/form2.h"
#include "app/form5.h"
#include "gui_test_support.h"
#include "main_window_probe.h"

namespace go {
namespace {

// Builds a fresh dialog in each test and works it through its public widgets. The settings tests
// go from the untouched state through clicks that swap panels and move the focus to modal answers;
// the message tests check place, text fit and the modal call. Panel visibility is compared as one
// value, so a failure shows the three flags together. An answer to a modal dialog has to be queued
// before the dialog opens, because the call returns only once it has closed. The last test uses a
// recorder's callback instead of a queued answer.
struct PanelState {
  bool panel2, panel3, panel4;
  bool operator==(const PanelState&) const = default;
};

// isVisibleTo tells whether a panel would show if the dialog did, so this also works on a dialog
// that is hidden or was never shown, where isVisible would be false for each panel.
PanelState Panels(const TForm2& dialog) {
  return {dialog.Panel2->isVisibleTo(&dialog), dialog.Panel3->isVisibleTo(&dialog),
          dialog.Panel4->isVisibleTo(&dialog)};
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PanelState; elsewhere a failed comparison would print raw bytes.
void PrintTo(const PanelState& s, std::ostream* os) {
  *os << "Panel2 " << s.panel2 << " Panel3 " << s.panel3 << " Panel4 " << s.panel4;
}

// The dialog is never shown here, so these are the values its constructor leaves, before any show
// handling runs.
TEST(SettingsDialog, StartsWithTheDefaultChoicesForAGameAgainstTheComputer) {
  TForm2 dialog;
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral(" 対局設定"));
  struct Choice {
    QRadioButton* button;
    const char* caption;
    bool checked;
  };
  // Four buttons are checked at once, the first of each set of alternatives, so the nine cannot
  // form a single exclusive group.
  const Choice choices[] = {
      {dialog.RadioButton1, "互 先 (コミ５目半)", true},
      {dialog.RadioButton2, "定 先 (コミなし)", false},
      {dialog.RadioButton11, "コンピュータと対局", true},
      {dialog.RadioButton12, "人間同士の対局", false},
      {dialog.RadioButton3, "コンピュータが黒番", true},
      {dialog.RadioButton4, "コンピュータが白番", false},
      {dialog.RadioButton5, "ひかる くん", true},
      {dialog.RadioButton6, "ゆかり ちゃん", false},
      {dialog.RadioButton7, "ぬね せんせい", false},
  };
  for (const auto& c : choices) {
    EXPECT_EQ(c.button->text().toStdString(), c.caption);
    EXPECT_EQ(c.button->isChecked(), c.checked) << c.caption;
  }
  struct Caption {
    QLabel* label;
    const char* caption;
  };
  for (const auto& c : {Caption{dialog.Label2, "お 名 前"}, Caption{dialog.Label14, "黒 名"},
                        Caption{dialog.Label15, "白 名"}, Caption{dialog.Label1, "コンピュータ相手"}}) {
    EXPECT_EQ(c.label->text().toStdString(), c.caption);
  }
  EXPECT_EQ(Panels(dialog), (PanelState{true, false, true}));
  for (QLineEdit* name : {dialog.Edit1, dialog.Edit12, dialog.Edit13}) EXPECT_TRUE(name->text().isEmpty());
  EXPECT_EQ(dialog.BitBtn1->geometry(), QRect(192, 373, 123, 38));
  // Left 192 plus width 123 ends the first button at column 314, where this one starts, so the two
  // share one pixel column.
  EXPECT_EQ(dialog.BitBtn2->geometry(), QRect(314, 373, 123, 38));
  EXPECT_EQ(dialog.Panel3->geometry(), QRect(200, 220, 230, 95));
  EXPECT_EQ(dialog.Image1->geometry(), QRect(0, 0, 630, 452));
  EXPECT_EQ(dialog.palette().color(QPalette::Window), QColor(192, 192, 192)) << "silver";
  // The full screen geometry counts here, not the area left free by task bars. With the dialog's
  // 630 x 452 on a 1920 x 1080 screen at the origin, the place is (645, 314).
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(dialog.pos(), QPoint(screen.x() + (screen.width() - dialog.width()) / 2,
                                 screen.y() + (screen.height() - dialog.height()) / 2))
      << "centred on the screen";
}

TEST(SettingsDialog, TheFramePictureFillsTheWholeDialog) {
  const QString data = testing::DataFolder();
  // Declared before the dialog, so the folder is in force while the dialog is built and shown, and
  // is released after it.
  testing::WorkingFolder folder(data);
  TForm2 dialog;
  dialog.show();
  // The original's 637 x 478 less its frame of 7 across and 26 down.
  EXPECT_EQ(dialog.size(), QSize(630, 452));
  EXPECT_EQ(dialog.Image1->geometry(), dialog.rect());
  // Both images are brought to RGB32 so that pixel() compares colours alone; differing alpha or
  // storage formats would otherwise make equal pixels unequal.
  const QImage frame = dialog.Image1->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
  // An assertion, not an expectation: without a loaded picture the pixel reads below would fall
  // outside the image.
  ASSERT_EQ(frame.size(), QSize(630, 452)) << "the frame picture from " << data.toStdString();
  // No band of the dialog's silver shows right of or below the frame.
  const QImage shown = dialog.grab().toImage().convertToFormat(QImage::Format_RGB32);
  // The last column is 629 and the last row 451; three corners and the middles of the right and
  // bottom edges are sampled.
  for (const QPoint corner :
       {QPoint(629, 0), QPoint(0, 451), QPoint(629, 451), QPoint(629, 225), QPoint(315, 451)}) {
    EXPECT_EQ(shown.pixel(corner), frame.pixel(corner)) << corner.x() << "," << corner.y();
  }
}

TEST(SettingsDialog, TwoHumansShowTheNameFieldsAndTheComputerChoicesComeBack) {
  TForm2 dialog;
  dialog.show();
  struct Step {
    QRadioButton* click;
    PanelState panels;
  };
  // The third step repeats the first, to show that the swap works again after a return and to
  // leave the two-human state for the hide and show below.
  const Step steps[] = {
      {dialog.RadioButton12, {false, true, false}},
      {dialog.RadioButton11, {true, false, true}},
      {dialog.RadioButton12, {false, true, false}},
  };
  for (const auto& step : steps) {
    // Aimed at the round indicator on the left. A radio button takes clicks only on its indicator
    // and text, so the centre of a wide one could miss.
    QTest::mouseClick(step.click, Qt::LeftButton, {}, QPoint(6, step.click->height() / 2));
    EXPECT_TRUE(step.click->isChecked());
    EXPECT_EQ(Panels(dialog), step.panels);
  }
  // The dialog keeps its state until the next game.
  dialog.hide();
  dialog.show();
  EXPECT_EQ(Panels(dialog), (PanelState{false, true, false}));
}

TEST(SettingsDialog, TheEmptyNameFieldOfTheVisiblePanelGetsTheFocus) {
  TForm2 dialog;
  dialog.show();
  EXPECT_EQ(dialog.focusWidget(), dialog.Edit1) << "on show, against the computer";

  // click() does not itself move the focus as a mouse press can, so a change seen here comes from
  // the dialog. The dialog's own focusWidget is read, which does not need an active window.
  dialog.RadioButton12->click();
  EXPECT_EQ(dialog.focusWidget(), dialog.Edit12) << "two humans, black's name empty";

  dialog.Edit12->setText(QStringLiteral("太郎"));
  dialog.Edit13->setFocus();
  dialog.RadioButton12->click();
  EXPECT_EQ(dialog.focusWidget(), dialog.Edit13) << "a filled name keeps the focus where it is";

  dialog.RadioButton11->click();
  EXPECT_EQ(dialog.focusWidget(), dialog.Edit1);
  dialog.Edit1->setText(QStringLiteral("ひろし"));
  // Edit13 serves as a marker: the dialog would not pick it while the computer is the opponent, so
  // finding the focus still there shows that a filled Edit1 was left alone.
  dialog.Edit13->setFocus();
  dialog.RadioButton4->click();
  EXPECT_EQ(dialog.focusWidget(), dialog.Edit13);
  dialog.Edit1->clear();
  dialog.RadioButton3->click();
  EXPECT_EQ(dialog.focusWidget(), dialog.Edit1);

  dialog.hide();
  dialog.RadioButton12->click();
  dialog.Edit12->clear();
  dialog.Edit1->setFocus();
  // Two humans are chosen and Edit12 is empty, so a visible dialog would move the focus to Edit12.
  // Only its being hidden keeps Edit1 focused.
  dialog.CheckNameFields();
  EXPECT_EQ(dialog.focusWidget(), dialog.Edit1) << "nothing happens while the dialog is hidden";
  dialog.show();
  EXPECT_EQ(dialog.focusWidget(), dialog.Edit12) << "on show, two humans";
}

// Shows the dialog modally for real and answers it from the event loop.
int AnswerModally(QDialog& dialog, const std::function<void()>& answer) {
  // The zero timer fires once an event loop runs, which is the one inside ShowModal. Queued after
  // that call, it would come too late and the dialog would wait for ever.
  QTimer::singleShot(0, &dialog, answer);
  return platform::ShowModal(dialog);
}

TEST(SettingsDialog, OkClosesWithResultOneAndCancelOrEscapeWithTwo) {
  TForm2 dialog;
  struct Case {
    const char* what;
    std::function<void()> answer;
    int result;
  };
  // One dialog serves the cases in turn, so each also shows that it can be opened again and that
  // an earlier result does not linger. QDialog's own reject gives 0, so Escape has to be turned
  // into mrCancel by the dialog.
  const Case cases[] = {
      {"OK", [&] { dialog.BitBtn1->click(); }, TForm2::mrOk},
      {"Cancel", [&] { dialog.BitBtn2->click(); }, TForm2::mrCancel},
      {"Escape", [&] { QTest::keyClick(&dialog, Qt::Key_Escape); }, TForm2::mrCancel},
      {"OK with the names empty", [&] {
         dialog.RadioButton12->click();
         dialog.BitBtn1->click();
       }, TForm2::mrOk},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AnswerModally(dialog, c.answer), c.result) << c.what;
    EXPECT_FALSE(dialog.isVisible()) << c.what;
  }
}

TEST(MessageDialog, StandsFortyTwoPixelsLeftOfTheScreenCentreAndCentredVertically) {
  TForm5 dialog;
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // A dialog 400 wide on a screen 1920 wide starting at 0 would stand at 760 - 42 = 718.
  EXPECT_EQ(dialog.x(), screen.x() + (screen.width() - dialog.width()) / 2 - 42);
  EXPECT_EQ(dialog.y(), screen.y() + (screen.height() - dialog.height()) / 2);
  // QDialog may centre itself when first shown if it was not placed explicitly, which would lose
  // the shift of 42; hence the second check.
  dialog.show();
  EXPECT_EQ(dialog.x(), screen.x() + (screen.width() - dialog.width()) / 2 - 42) << "showing keeps the place";
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral(" ラクモリ"));
  EXPECT_EQ(dialog.Memo1->Text(), QStringLiteral("ようこそ。"));
  EXPECT_EQ(dialog.Memo1->font().pixelSize(), 21);
  EXPECT_EQ(dialog.Memo1->palette().color(QPalette::Text), QColor(0, 0, 255));
  EXPECT_TRUE(dialog.Memo1->isReadOnly());
  EXPECT_EQ(dialog.Image1->pos(), QPoint(0, 0));
}

TEST(MessageDialog, EveryMessageOfTheGameKeepsToItsOwnLines) {
  TForm5 dialog;
  dialog.show();
  EXPECT_EQ(dialog.Memo1->lineWrapMode(), QTextEdit::NoWrap)
      << "Qt breaks Japanese between any two characters";
  for (const char* text :
       {"ようこそ。", "反 則 で す ！", "人々対局ではヒントが出ません", "着手が二手以上から判断できます"}) {
    dialog.Memo1->SetText(QString::fromUtf8(text));
    // With wrapping off, an overlong text still counts as one line, so lineCount alone proves
    // little. idealWidth gives the width the text really takes, and the viewport is the room left
    // inside the memo's frame.
    const QTextDocument* document = dialog.Memo1->document();
    const QSize room = dialog.Memo1->viewport()->size();
    EXPECT_EQ(document->lineCount(), 1) << text;
    EXPECT_LE(document->idealWidth(), room.width()) << text;
    EXPECT_LE(document->size().height(), room.height()) << text;
  }
  // The memo and the OK button lie inside the dialog, clear of its picture.
  EXPECT_TRUE(dialog.rect().contains(dialog.Memo1->geometry()));
  EXPECT_TRUE(dialog.rect().contains(dialog.BitBtn1->geometry()));
  EXPECT_FALSE(dialog.Memo1->geometry().intersects(dialog.Image1->geometry()));
}

TEST(MessageDialog, ShowMessageBoxShowsTheTextModallyUntilOk) {
  TForm5 dialog;
  QString shown;
  QTimer::singleShot(0, &dialog, [&] {
    shown = dialog.Memo1->Text();
    // An ASSERT failing here would leave the lambda before the click, and ShowMessageBox would
    // never return.
    EXPECT_TRUE(dialog.isModal());
    dialog.BitBtn1->click();
  });
  dialog.ShowMessageBox(QStringLiteral("反 則 で す ！"));
  EXPECT_EQ(shown, QStringLiteral("反 則 で す ！"));
  EXPECT_FALSE(dialog.isVisible());
}

TEST(MessageDialog, TheMainWindowsMessagesGoThroughTheMessageDialog) {
  testing::PlainPictures pictures;
  testing::WorkingFolder folder(pictures.Path());
  testing::PlatformRecorder recorder;
  testing::MainWindowProbe form;
  TForm2 settings;
  TForm5 messages;
  // Both globals have to point at these objects, so the dialogs are built before the message is
  // sent.
  ASSERT_EQ(Form2, &settings);
  ASSERT_EQ(Form5, &messages);
  QString shown;
  // The text is copied during the modal call, so it is what a user would have read at that moment
  // and not something set afterwards.
  recorder.answerModal = [&](QDialog& dialog) {
    shown = messages.Memo1->Text();
    return dialog.result();
  };
  form.ShowMessageBox(QStringLiteral("着手が二手以上から判断できます"));
  // Equality with a one-element list shows that a single dialog was opened and that it was not the
  // settings dialog.
  ASSERT_EQ(recorder.modalDialogs, std::vector<QDialog*>{&messages});
  EXPECT_EQ(shown, QStringLiteral("着手が二手以上から判断できます"));
}

}  // namespace
}  // namespace go
