// The main window of a whole game under test: its handlers opened up, the
// settings dialog answered by a chosen set-up, the message dialog's texts
// recorded, the board read back as a diagram and the computer's proposals
// chosen by the test.
#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <string>
#include <utility>
#include <vector>

#include "app/form1.h"
#include "app/form2.h"
#include "app/form5.h"
#include "app/platform.h"
#include "controls_by_name.h"
#include "engine/core/candidate_list.h"
#include "engine/search/search_node.h"
#include "game/board_rules.h"
#include "game/codes.h"
#include "game/geometry.h"
#include "gui_test_support.h"

namespace go::testing {

// The point at column and row 1..9 of the board, counted from the top left.
constexpr int At(int column, int row) { return PointAt(column + 5, row + 5); }

// The main window with its game operations and controls reachable from tests.
class GameWindow : public ControlsByName<TForm1> {
 public:
  using TForm1::numbersBeforeJudgement;

  using TForm1::FormKeyDown;
  using TForm1::PaintBox1MouseDown;
  using TForm1::PaintBox1MouseMove;
  using TForm1::SpeedButton12Click;
  using TForm1::SpeedButton13Click;
  using TForm1::SpeedButton14Click;
  using TForm1::SpeedButton15Click;
  using TForm1::SpeedButton16Click;
  using TForm1::SpeedButton17Click;
  using TForm1::SpeedButton18Click;
  using TForm1::SpeedButton22Click;
  using TForm1::SpeedButton28Click;
  using TForm1::SpeedButton29Click;
  using TForm1::SpeedButton30Click;
  using TForm1::KTHClick;
  using TForm1::KTAClick;
  using TForm1::Label7Click;
  using TForm1::FormPaint;
  using TForm1::Label8Click;
  using TForm1::Label10Click;
  using TForm1::Timer1Timer;

  // Plain pictures, so that what is drawn can be read back: the board one
  // colour, each stone a full square of its colour.
  void UsePlainPictures() {
    boardPicture = QImage(Board()->Canvas().size() - QSize(1, 1), QImage::Format_RGB32);
    boardPicture.fill(boardColourShown);
    stoneSheet = QImage(82, 82, QImage::Format_RGB32);
    stoneSheet.fill(Qt::black);
    for (int y = 41; y < 82; ++y) {
      for (int x = 0; x < 82; ++x) stoneSheet.setPixel(x, y, qRgb(255, 255, 255));
    }
    DrawBoard();
  }
  static constexpr QRgb boardColourShown = qRgb(200, 160, 100);

  // The text of a label or memo.
  std::string Text(TextSlot slot) const { return TextOf(slot).toStdString(); }

  // The mouse moves over point p, which snaps the cursor box to it, and clicks.
  void ClickPoint(int p) {
    PaintBox1MouseMove(PointToX(p), PointToY(p));
    PaintBox1MouseDown(Qt::LeftButton, PointToX(p), PointToY(p));
  }

  // The arrow keys walk the cursor box to point p; Enter plays there.
  void KeysTo(int p) {
    while (CursorPoint() / 21 < p / 21) FormKeyDown(Qt::Key_Right);
    while (CursorPoint() / 21 > p / 21) FormKeyDown(Qt::Key_Left);
    while (CursorPoint() % 21 < p % 21) FormKeyDown(Qt::Key_Down);
    while (CursorPoint() % 21 > p % 21) FormKeyDown(Qt::Key_Up);
  }
  void EnterAt(int p) {
    KeysTo(p);
    FormKeyDown(Qt::Key_Return);
  }

  // The board's kept image at the pixel centre of point p, offset by (dx, dy).
  QColor PixelAt(int p, int dx = 0, int dy = 0) const {
    return QColor(Board()->Canvas().pixel(PointToX(p) + dx, PointToY(p) + dy));
  }
};

// The hourglass shows while it lives, as while the computer thinks.
class Hourglass {
 public:
  Hourglass() { platform::SetBusyCursor(true); }
  ~Hourglass() { platform::SetBusyCursor(false); }
  Hourglass(const Hourglass&) = delete;
  Hourglass& operator=(const Hourglass&) = delete;
};

// The computer's proposals, whatever its own rules would find: every node of
// its search proposes the points of the list that are legal there, the first
// the best, for the life of the guard. The search, its values and the window's
// turn are the engine's own.
class ComputerProposes {
 public:
  explicit ComputerProposes(std::vector<int> points) : saved_(searchSeam) {
    points_ = std::move(points);
    searchSeam.proposeCandidates = Propose;
  }
  ~ComputerProposes() { searchSeam = saved_; }
  ComputerProposes(const ComputerProposes&) = delete;
  ComputerProposes& operator=(const ComputerProposes&) = delete;

 private:
  static void Propose(GameRecord& r, int, int) {
    int score = 100;
    for (int p : points_) {
      if (IsLegalMove(r, p)) AddCandidate(r, p, score--, 0);
    }
  }
  static inline std::vector<int> points_;
  SearchSeam saved_;
};

// How the settings dialog is answered.
struct GameSettings {
  bool twoPlayers = false;
  bool noKomi = false;
  bool computerBlack = false;
  int level = 1;  // 1, 4 or 7
  QString humanName;
  QString blackName;
  QString whiteName;
};

// The three windows of the program with sounds, waits and dialogs recorded.
class GameTest : public ::testing::Test {
 protected:
  GameTest() {
    window.Timer()->stop();
    window.UsePlainPictures();
    recorder.answerModal = [this](QDialog& dialog) {
      if (&dialog == Form5) {
        messages.push_back(form5.Memo1->Text().toStdString());
        return 1;
      }
      return 2;
    };
  }

  // Opens the settings dialog from the new-game button and answers it with OK
  // and the given choices.
  void StartGame(const GameSettings& s) {
    auto answerMessages = recorder.answerModal;
    recorder.answerModal = [this, s, answerMessages](QDialog& dialog) {
      if (&dialog != &form2) return answerMessages(dialog);
      (s.noKomi ? form2.RadioButton2 : form2.RadioButton1)->setChecked(true);
      (s.twoPlayers ? form2.RadioButton12 : form2.RadioButton11)->setChecked(true);
      (s.computerBlack ? form2.RadioButton3 : form2.RadioButton4)->setChecked(true);
      QRadioButton* level = s.level == 7 ? form2.RadioButton7 : s.level == 4 ? form2.RadioButton6 : form2.RadioButton5;
      level->setChecked(true);
      form2.Edit1->setText(s.humanName);
      form2.Edit12->setText(s.blackName);
      form2.Edit13->setText(s.whiteName);
      return TForm2::mrOk;
    };
    window.SpeedButton22Click();
    recorder.answerModal = answerMessages;
    ClearRecords();
  }

  void StartTwoPlayerGame(bool noKomi = false) {
    GameSettings s;
    s.twoPlayers = true;
    s.noKomi = noKomi;
    StartGame(s);
  }

  // Forgets the sounds, waits and messages so far.
  void ClearRecords() {
    recorder.sounds.clear();
    recorder.waits.clear();
    recorder.events.clear();
    recorder.modalDialogs.clear();
    recorder.documents.clear();
    messages.clear();
  }

  // The 9x9 board: X black, O white, . empty; rows top to bottom.
  std::string Board() const {
    std::string text;
    for (int row = 1; row <= 9; ++row) {
      for (int column = 1; column <= 9; ++column) {
        const int colour = window.record.boardColour[At(column, row)];
        text += colour == black ? 'X' : colour == white ? 'O' : '.';
        text += column < 9 ? " " : "\n";
      }
    }
    return text;
  }

  PlatformRecorder recorder;
  GameWindow window;
  TForm2 form2;
  TForm5 form5;
  std::vector<std::string> messages;  // texts of the message dialog, in order
};

// A board diagram written with one blank between cells and a line per row.
inline std::string Rows(std::initializer_list<const char*> rows) {
  std::string text;
  for (const char* row : rows) {
    text += row;
    text += "\n";
  }
  return text;
}

}  // namespace go::testing
