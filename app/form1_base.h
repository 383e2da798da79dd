// The main window: its controls under their form names, the layout, the board
// view on the paint box (board_view.cpp) and the window side of the rules' seam.
#pragma once

#include <QAction>
#include <QColor>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <string_view>

#include "app/board_view.h"
#include "app/controls.h"
#include "app/platform.h"
#include "game/codes.h"
#include "game/record.h"
#include "game/window_seam.h"

namespace go {

class Form1Base : public QMainWindow, public WindowSeam {
  Q_OBJECT
 public:
  Form1Base();
  ~Form1Base() override;

  // The window's side of the seam.
  void ErasePoint(int x, int y) override;
  void DrawStone(int x, int y, bool isBlack) override;
  void DrawBlackDot(int x, int y) override;
  void DrawWhiteDot(int x, int y) override;
  void RedrawMoveNumberAt(int p) override;
  void ShowText(TextSlot slot, std::string_view text) override;
  void PlaySound(std::string_view fileName) override;
  void Wait(int ms) override;
  unsigned TickCount() override;
  void ProcessMessages() override;
  // the game flow gives this its meaning
  void EndGame() override {}

 protected:
  // The game state record; its window is this one.
  GameRecord record;

  // The computer thinks, for its move (the hourglass shows) or for a hint.
  // The search lets window messages through then and the board holds its
  // trial stones, so every command but Back, the timer and painting is ignored.
  bool ComputerThinking() const { return platform::IsBusyCursor() || hintThinking; }
  bool hintThinking = false;

  // A game is on the board, against the computer or between two humans, or
  // its dead stones are being marked (which runs as againstComputer).
  bool GameOrMarkingOn() const { return record.gameMode == againstComputer || record.gameMode == twoHumans; }

  // The board view (board_view.cpp).
  void DrawBoard();
  void DrawBlackStone(int x, int y) { DrawStone(x, y, true); }
  void DrawWhiteStone(int x, int y) { DrawStone(x, y, false); }
  void DrawLine(int x1, int y1, int x2, int y2);
  void DrawCursorBox(int x, int y);
  void ShowCursor();
  void EraseCursor();
  void HideCursor();
  void ClearMessages();
  void DrawMoveNumber(int n, int i);
  void RedrawMoves();
  void HideMoveNumbers();
  bool IsMoveGone(int i) const;
  int CursorPoint() const;
  // Repaints the board from the record, unless the computer is thinking: the
  // record then holds the search's trial stones and the kept image stands.
  void FormPaint();
  void PaintBox1MouseMove(int x, int y);
  void Label7Click();
  // The position estimate's marks over the board: the main window draws them
  // (judgement.cpp); the base draws nothing.
  virtual void DrawJudgementMarks() {}

  // The pen and brush of the paint box, as the drawing operations leave them.
  QColor penColour{Qt::black};
  QColor brushColour{Qt::white};

  // The window's half of the game reset: caption, panels, menus, messages and the empty board.
  void ResetGame();
  // Shows text in the message dialog and waits for its OK.
  void ShowMessageBox(const QString& text);
  // The text of a label or memo as the seam names it.
  QString TextOf(TextSlot slot) const;

  // Closes the main window, which ends the program.
  void KFZClick();

  // Handlers of the whole game.
  // the game flow gives this its meaning
  virtual void FormKeyDown(int key) {}
  // the game flow gives this its meaning
  virtual void PaintBox1MouseDown(Qt::MouseButton button, int x, int y) {}
  // the game flow gives this its meaning
  virtual void Timer1Timer() {}
  // the game flow gives this its meaning
  virtual void SpeedButton22Click() {}
  // the game flow gives this its meaning
  virtual void SpeedButton14Click() {}
  // the game flow gives this its meaning
  virtual void SpeedButton15Click() {}
  // the game flow gives this its meaning
  virtual void SpeedButton16Click() {}
  // the game flow gives this its meaning
  virtual void SpeedButton17Click() {}
  // the game flow gives this its meaning
  virtual void SpeedButton18Click() {}
  // the game flow gives this its meaning (hint: SpeedButton1 and KTH)
  virtual void KTHClick() {}
  // the game flow gives this its meaning
  virtual void KTAClick() {}
  // the game flow gives this its meaning
  virtual void SpeedButton12Click() {}
  // the game flow gives this its meaning
  virtual void SpeedButton13Click() {}
  // the game flow gives this its meaning
  virtual void SpeedButton28Click() {}
  // the game flow gives this its meaning
  virtual void SpeedButton29Click() {}
  // the game flow gives this its meaning
  virtual void SpeedButton30Click() {}
  // the game flow gives this its meaning
  virtual void Label8Click() {}
  // the game flow gives this its meaning
  virtual void Label10Click() {}

  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;

  // The controls, under their form names.
  QMenuBar* MainMenu1;
  QMenu* KF0;
  QAction* KFB;
  QAction* KFZ;
  QMenu* KT0;
  QAction* KTT;
  QAction* KTB;
  QAction* KTP;
  QAction* KTR;
  QAction* KTK;
  QAction* KTH;
  QAction* KTA;
  QAction* KTZ;

  QWidget* client;  // the client area below the menu bar
  PaintBox* PaintBox1;
  QLabel* Image3;  // hidden: the board picture
  QLabel* Image1;  // hidden: the stone sheet
  QLabel* Image6;  // the title picture
  QLabel* Image2;  // hidden glyph holders of the end-phase buttons
  QLabel* Image10;
  QLabel* Image11;
  QLabel* Image16;
  QLabel* Image17;
  QLabel* Image18;
  SpeedButton* SpeedButton22;
  QGroupBox* GroupBox2;
  SpeedButton* SpeedButton14;
  SpeedButton* SpeedButton15;
  SpeedButton* SpeedButton16;
  SpeedButton* SpeedButton17;
  SpeedButton* SpeedButton1;
  SpeedButton* SpeedButton18;
  SpeedButton* SpeedButton12;
  SpeedButton* SpeedButton13;
  QLabel* Label11;
  QLabel* Label13;
  QLabel* Label19;
  QLabel* Label20;
  QLabel* Label9;
  QFrame* Panel1;
  MemoBox* Memo1;
  MemoBox* Memo2;
  MemoBox* Memo3;
  QFrame* Panel2;
  MemoBox* Memo4;
  MemoBox* Memo5;
  MemoBox* Memo6;
  QFrame* Panel3;
  ClickLabel* Label7;
  ClickLabel* Image9;
  QLabel* Label23;
  ClickLabel* Label10;
  ClickLabel* Label8;
  SpeedButton* SpeedButton30;
  SpeedButton* SpeedButton29;
  SpeedButton* SpeedButton28;
  QTimer* Timer1;

  // The pictures the board view draws from.
  QImage boardPicture;
  QImage stoneSheet;

 private:
  void CreateMenus();
  void CreateControls();
  void LoadPictures();
  void ConnectHandlers();
  QLabel* LabelOf(TextSlot slot) const;
  MemoBox* MemoOf(TextSlot slot) const;
  // Shows the change of a rectangle of the kept image.
  void UpdateBoard(const QRect& rect);
  // The dot of DrawBlackDot and DrawWhiteDot in one colour and size.
  void DrawDot(int x, int y, const QColor& colour, int size);
};

}  // namespace go
