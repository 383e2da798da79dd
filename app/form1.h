// The main window with the whole game: the game flow, the end of the game,
// the clocks and the new-game set-up on top of the window foundation.
#pragma once

#include <string_view>

#include "app/form1_base.h"

namespace go {

class TForm1 : public Form1Base {
  Q_OBJECT
 public:
  TForm1() = default;

  // The second consecutive pass: the game is over and waits for the marking.
  void EndGame() override;

 protected:
  // ---- Keys, mouse and the game's commands (game_flow.cpp) ----
  void FormKeyDown(int key) override;
  void PaintBox1MouseDown(Qt::MouseButton button, int x, int y) override;
  void SpeedButton14Click() override;  // back, or abort while the computer thinks
  void SpeedButton15Click() override;  // pass
  void SpeedButton16Click() override;  // resign
  void SpeedButton17Click() override;  // position estimate on or off
  void SpeedButton18Click() override;  // end the game at once
  void KTHClick() override;            // hint
  void KTAClick() override;            // atari announcement on or off

  // The point under the cursor box when the human may play there (chosenMove
  // := it), else 0 after the refusal's clicks and message.
  int CheckLegalMove();
  // The human's stone at the cursor box, then the computer's turn.
  void HumanMove();
  // The computer's think and move, with the hourglass while it thinks.
  void ComputerMove();
  void ShowHint();
  void HumanPasses();
  void ComputerPasses();
  void ToggleJudgement();
  void ToggleSideButtons();

  // ---- The position estimate over the board (judgement.cpp) ----
  // Runs the analysis and its estimate, shows the scores and draws the marks.
  void ShowPositionJudgement();
  // Dead crosses, question marks on uncertain groups, territory dots and
  // closure rings for the current labels; the repaint calls it while the estimate shows.
  void DrawJudgementMarks() override;
  // Crosses every stone of the chain through p, half size floodParam.
  void DrawDeadCross(int p);
  // Writes "?" at (x, y) for p and on every further stone of its chain.
  void DrawUncertainMark(int p, int x, int y);
  // Takes the marks off the board again.
  void RestoreJudgementDisplay();

  // ---- End of the game (end_of_game.cpp) ----
  void SpeedButton12Click() override;  // left end-phase button
  void SpeedButton13Click() override;  // right end-phase button
  void ShowCountingPrompt();
  void RemoveDeadChain();
  void UndoDeadChainRemoval();
  void FinishMarking();
  void CountAfterMarking();

  // ---- Clocks and the status bar (clocks.cpp) ----
  void Timer1Timer() override;
  void TickHumanClocks();
  void TickComputerGameClocks();
  void SpeedButton28Click() override;  // time button
  void Label8Click() override;         // time label
  void SpeedButton29Click() override;  // date button
  void Label10Click() override;        // date label
  void SpeedButton30Click() override;  // game description, or the game clock's switch

  // ---- New game (new_game.cpp) ----
  void SpeedButton22Click() override;
  void StartGame();
  void ShowKomiText();

  // Move numbers were on when the estimate was switched on.
  bool numbersBeforeJudgement = false;
  // The font colour and brush of the estimate's "?" marks.
  QColor markFontColour{Qt::black};
  bool markBrushHatched = false;

 private:
  void Say(TextSlot slot, std::string_view text) { ShowText(slot, text); }
  void PlayClickSound() { PlaySound("pin.wav"); }
  // Puts chosenMove on the board for colour, the dot of the other colour on it.
  void PlaceStone(int colour);
  // Redraws the stone of the last move without its dot (nothing after a pass).
  void RedrawLastStoneWithoutDot();
  // The name of the colour the computer plays.
  const std::string& ComputerName() const;
  // The real game has used all its moves: it ends as after two passes.
  bool EndAtMoveLimit();
  // The glyph of a hidden picture on an end-phase button.
  static void SetGlyphFrom(SpeedButton* button, const QLabel* picture);
};

}  // namespace go
