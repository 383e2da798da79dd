// The course of a game: the human's moves by key and mouse, the computer's
// turn, passes, back, resign, end game, hint, the estimate toggle and atari.
#include <Qt>

#include "app/board_view.h"
#include "app/form1.h"
#include "app/platform.h"
#include "game/board_primitives.h"
#include "game/board_rules.h"
#include "game/codes.h"
#include "play/game_steps.h"

namespace go {

void TForm1::FormKeyDown(int key) {
  if (record.boardBusy == 1 || ComputerThinking()) return;
  if (record.gameMode != noGame) {
    int dx = 0;
    int dy = 0;
    if (key == Qt::Key_Left && record.cursorX > firstCursorX) dx = -41;
    if (key == Qt::Key_Up && record.cursorY > firstCursorY) dy = -41;
    if (key == Qt::Key_Right && record.cursorX < lastCursorX) dx = 41;
    if (key == Qt::Key_Down && record.cursorY < lastCursorY) dy = 41;
    if (dx != 0 || dy != 0) {
      PlayClickSound();
      HideCursor();
      record.cursorX += dx;
      record.cursorY += dy;
      ShowCursor();
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      if (GameOrMarkingOn()) {
        if (record.endPhase == gamePlaying) {
          HumanMove();
        } else if (record.endPhase == markingDeadStones) {
          RemoveDeadChain();
        }
      }
      // The box comes back while a game or the marking goes on, not once the
      // move has ended the game.
      if (record.gameMode != noGame) ShowCursor();
    }
  }
  if (record.endPhase == markingDeadStones) {
    if (key == Qt::Key_Backspace) UndoDeadChainRemoval();
    if (key == Qt::Key_End) FinishMarking();
  }
}

void TForm1::PaintBox1MouseDown(Qt::MouseButton button, int x, int y) {
  if (!GameOrMarkingOn()) return;
  if (record.boardBusy == 1 || ComputerThinking() || button != Qt::LeftButton) return;
  // The point is the one under the cursor box, which the mouse movement snapped.
  if (record.endPhase == gamePlaying) {
    HumanMove();
  } else if (record.endPhase == markingDeadStones) {
    RemoveDeadChain();
  }
}

int TForm1::CheckLegalMove() {
  const int p = CursorPoint();
  if (IsLegalMove(record, p)) {
    record.chosenMove = p;
    return p;
  }
  PlayClickSound();
  Wait(200);
  PlayClickSound();
  ShowMessageBox(QStringLiteral("反 則 で す ！"));
  return 0;
}

void TForm1::HumanMove() {
  ClearMessages();
  if (CheckLegalMove() == 0) return;
  if (record.gameMode == againstComputer) {
    // The human's colour is fixed by the settings, whatever the move count.
    PlaceStone(record.humanColour);
    PlaySound("stone.wav");
    if (EndAtMoveLimit()) return;
    ComputerMove();
  } else {
    PlaceStone(IsBlackToMove(record) ? black : white);
    PlaySound("stone.wav");
    EndAtMoveLimit();
  }
}


void TForm1::PlaceStone(int colour) {
  const int p = record.chosenMove;
  const int x = PointToX(p);
  const int y = PointToY(p);
  const bool isBlack = colour == black;
  DrawStone(x, y, isBlack);
  if (isBlack) {
    DrawWhiteDot(x, y);
  } else {
    DrawBlackDot(x, y);
  }
  // The previous last move loses its dot: the other colour's stone, or after
  // a pass the stone of this colour before it.
  const int n = record.moveCount;
  if (n >= 1) {
    const int previous = record.moveList[n];
    if (previous != 0) {
      DrawStone(PointToX(previous), PointToY(previous), !isBlack);
      if (record.showMoveNumbers == 1) DrawMoveNumber(n, n);
    } else if (n >= 2 && record.moveList[n - 1] != 0) {
      const int before = record.moveList[n - 1];
      DrawStone(PointToX(before), PointToY(before), isBlack);
      if (record.showMoveNumbers == 1) DrawMoveNumber(n - 1, n - 1);
    }
  }
  PlayStoneMove(record, colour, p);
  Say(TextSlot::Label7, std::to_string(record.moveCount));
}

void TForm1::ComputerMove() {
  platform::SetBusyCursor(true);
  const TurnOutcome outcome = ComputerTurn(record);
  if (outcome == TurnOutcome::Aborted) {
    // Back was pressed during the think: the human's move has gone too.
    platform::SetBusyCursor(false);
    return;
  }
  if (outcome == TurnOutcome::GameOver) {
    // The computer passed after the human's pass: the game is over.
    platform::SetBusyCursor(false);
    EraseCursor();
    return;
  }
  if (outcome == TurnOutcome::Move) {
    const int q = record.chosenMove;
    PlaceStone(record.computerColour);
    PlaySound("stone.wav");
    if (record.announceAtari && !HasNoAtariNeighbourOfColour(record, record.humanColour, q)) {
      Say(TextSlot::Label11, " あたりです！");
      Say(TextSlot::Label13, "つぎ取られるよ");
      PlaySound("ano.wav");
    }
  } else {
    ComputerPasses();
  }
  platform::SetBusyCursor(false);
  record.clockSnapshots[record.moveCount] = record.computerTime;
  EndAtMoveLimit();
}

void TForm1::KTHClick() {
  if (ComputerThinking()) return;
  ShowHint();
}

void TForm1::ShowHint() {
  if (record.endPhase != gamePlaying || record.boardBusy == 1) return;
  if (record.gameMode == twoHumans) {
    ShowMessageBox(QStringLiteral("人々対局ではヒントが出ません"));
    return;
  }
  hintThinking = true;
  const int hint = HintMove(record);
  hintThinking = false;
  if (hint < 0) return;  // Back stopped the hint's think
  if (hint != 0) {
    Say(TextSlot::Label19, "ヒントだよ...");
    Say(TextSlot::Label20, "<" + ComputerName() + ">");
    Label19->repaint();
    Label20->repaint();
    // The hint point blinks in the human's colour.
    const int x = PointToX(hint);
    const int y = PointToY(hint);
    const bool humanIsBlack = record.humanColour == black;
    DrawStone(x, y, humanIsBlack);
    Wait(280);
    ErasePoint(x, y);
    Wait(280);
    DrawStone(x, y, humanIsBlack);
    Wait(280);
    ErasePoint(x, y);
    Wait(500);
    Label19->clear();
    Label20->clear();
  } else {
    Say(TextSlot::Label19, "ヒントなし");
    Say(TextSlot::Label20, "<パスがお勧め>");
  }
}

void TForm1::SpeedButton15Click() {
  if (ComputerThinking() || record.moveCount == 0 || record.boardBusy == 1) return;
  PlayClickSound();
  Wait(200);
  PlayClickSound();
  if (record.moveList[record.moveCount] != 0) {
    HumanPasses();
    if (EndAtMoveLimit()) return;
    if (record.gameMode == againstComputer) ComputerMove();
  } else {
    // A pass after a pass ends the game; the second pass is not recorded.
    ClearMessages();
    EndGame();
  }
}

void TForm1::HumanPasses() {
  Wait(200);
  PlayClickSound();
  const int moved = IsBlackToMove(record) ? black : white;
  Say(TextSlot::Label20, moved == black ? " 黒がパスした" : " 白がパスした");
  Label20->repaint();
  RedrawLastStoneWithoutDot();
  RecordPass(record, moved);
  Wait(800);
  PlayClickSound();
  record.thinkStartTick = TickCount();
  Say(TextSlot::Label7, std::to_string(record.moveCount));
  Label20->clear();
}

void TForm1::ComputerPasses() {
  PlayClickSound();
  Wait(150);
  PlayClickSound();
  Wait(400);
  PlayClickSound();
  Say(TextSlot::Label19, ComputerName() + "が");
  Say(TextSlot::Label20, " パスしました！");
  RedrawLastStoneWithoutDot();
  PlayComputerMove(record);
  Say(TextSlot::Label7, std::to_string(record.moveCount));
}

void TForm1::SpeedButton14Click() {
  if (ComputerThinking()) {
    // The click came through the search's message processing: the search
    // returns at once and the computer's turn takes back the human's move.
    record.abortFlag = true;
    return;
  }
  if (record.boardBusy != 0) return;
  // With only the computer's first stone on the board there is nothing of the
  // human's to take back; taking that stone would leave white to play first.
  if (!CanTakeBack(record)) return;
  Label19->clear();
  Label20->clear();
  TakeBackTurn(record);
}

void TForm1::SpeedButton16Click() {
  if (ComputerThinking() || record.boardBusy == 1 || record.moveCount == 0) return;
  PlayClickSound();
  std::string first;
  std::string second;
  if (record.gameMode == againstComputer) {
    first = "私(ヌピカ)の中押勝ち";
    second = "   になります よ---";
  } else {
    first = IsBlackToMove(record) ? "  白の中押勝です !" : "  黒の中押勝です !";
  }
  PlayClickSound();
  ResetGame();
  // The reset cleared the labels; the result stays until they are next cleared.
  Say(TextSlot::Label11, first);
  if (!second.empty()) Say(TextSlot::Label13, second);
}

void TForm1::SpeedButton18Click() {
  if (ComputerThinking()) return;
  PlayClickSound();
  if (record.boardBusy == 1) {
    // The estimate still shows and holds the side buttons off; the reset
    // clears the estimate, so the buttons come back with it, or they would
    // stay off through every later game.
    ToggleSideButtons();
    numbersBeforeJudgement = false;
  }
  ResetGame();
}

void TForm1::KTAClick() {
  if (ComputerThinking()) {
    // The menu's own toggle of the check mark is undone.
    KTA->setChecked(record.announceAtari);
    return;
  }
  record.announceAtari = !record.announceAtari;
  KTA->setChecked(record.announceAtari);
  PlayClickSound();
}

void TForm1::SpeedButton17Click() {
  if (ComputerThinking()) return;
  ToggleJudgement();
}

void TForm1::ToggleJudgement() {
  PlayClickSound();
  if (record.moveCount <= 1) {
    PlayClickSound();
    ShowMessageBox(QStringLiteral("着手が二手以上から判断できます"));
    return;
  }
  ToggleSideButtons();
  if (record.boardBusy == 1) {
    RestoreJudgementDisplay();
    if (numbersBeforeJudgement) {
      numbersBeforeJudgement = false;
      record.showMoveNumbers = 1;
      RedrawMoves();
    }
    if (record.endPhase != gamePlaying) ShowCountingPrompt();
    const int last = record.moveList[record.moveCount];
    if (GameOrMarkingOn() && last != 0) {
      if (record.boardColour[last] == black) DrawWhiteDot(PointToX(last), PointToY(last));
      if (record.boardColour[last] == white) DrawBlackDot(PointToX(last), PointToY(last));
    }
  } else {
    if (record.gameMode != noGame) EraseCursor();
    if (record.showMoveNumbers == 1) {
      numbersBeforeJudgement = true;
      record.showMoveNumbers = 0;
      RedrawMoves();
    }
    ShowPositionJudgement();
    if (record.endPhase != gamePlaying) Label19->clear();
  }
  record.boardBusy = record.boardBusy == 1 ? 0 : 1;
}

void TForm1::ToggleSideButtons() {
  auto toggle = [](QWidget* button) { button->setEnabled(!button->isEnabled()); };
  if (record.endPhase != gamePlaying) {
    toggle(SpeedButton13);
    return;
  }
  if (record.gameMode == againstComputer) toggle(SpeedButton1);
  for (QWidget* button : {SpeedButton14, SpeedButton15, SpeedButton16, SpeedButton18}) toggle(button);
}

}  // namespace go
