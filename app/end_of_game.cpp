// The end of a game: the end phases with their two buttons, the marking of
// dead chains, the count with prisoners and komi, the recount and the reset.
#include "app/form1.h"
#include "game/codes.h"
#include "play/game_steps.h"

namespace go {

void TForm1::EndGame() {
  for (QAction* item : {KTB, KTP, KTR, KTK}) item->setEnabled(false);
  GroupBox2->hide();
  SpeedButton30->hide();
  SetGlyphFrom(SpeedButton12, Image11);
  SpeedButton12->show();
  SetGlyphFrom(SpeedButton13, Image17);
  SpeedButton13->show();
  Say(TextSlot::Label11, " 終局です！");
  Label13->clear();
  ShowCountingPrompt();
  Wait(300);
  PlayClickSound();
  // The first of the two passes leaves the record and the second was never
  // recorded: the count ends at the last stone before the passes.
  record.moveCount -= 1;
  Say(TextSlot::Label7, std::to_string(record.moveCount));
  record.endPhase = gameOver;
  record.gameMode = noGame;
  record.clockRunning = 0;
  Label23->clear();
}

void TForm1::ShowCountingPrompt() {
  Say(TextSlot::Label19, "地を計算する時");
  Say(TextSlot::Label20, "[盤面整理]を押す");
}

void TForm1::SpeedButton13Click() {
  if (ComputerThinking() || record.boardBusy == 1) return;
  PlayClickSound();
  switch (record.endPhase) {
    case gameOver:
      record.endPhase = markingDeadStones;
      record.gameMode = againstComputer;
      Say(TextSlot::Label11, "盤面整理します");
      Say(TextSlot::Label13, "死石をクリック");
      Say(TextSlot::Label19, "全部終わったら");
      Say(TextSlot::Label20, "[整理終了]を押す");
      SetGlyphFrom(SpeedButton12, Image2);
      SetGlyphFrom(SpeedButton13, Image16);
      break;
    case markingDeadStones:
      FinishMarking();
      break;
    case gameCounted:
      ResetGame();
      break;
    default:
      break;
  }
}

void TForm1::SpeedButton12Click() {
  if (ComputerThinking()) return;
  switch (record.endPhase) {
    case gameOver:
      ToggleJudgement();
      break;
    case markingDeadStones:
      UndoDeadChainRemoval();
      break;
    case gameCounted: {
      // Recount: every chain removed as dead comes back.
      PlayClickSound();
      SetGlyphFrom(SpeedButton12, Image11);
      SetGlyphFrom(SpeedButton13, Image17);
      // Each chain put back shows the prisoners it gives back.
      while (PutBackLastDeadChain(record)) {
      }
      record.gameMode = noGame;
      record.endPhase = gameOver;
      ClearMessages();
      Say(TextSlot::Label11, " 再計算します");
      ShowCountingPrompt();
      break;
    }
    default:
      break;
  }
}

void TForm1::RemoveDeadChain() {
  const int p = CursorPoint();
  if (!IsStone(record, p)) return;
  PlayClickSound();
  MarkChainDead(record, p);
}

void TForm1::UndoDeadChainRemoval() {
  if (record.captureStackTop == 0) return;
  PlayClickSound();
  PutBackLastDeadChain(record);
}

void TForm1::FinishMarking() {
  record.endPhase = gameCounted;
  record.gameMode = noGame;
  CountAfterMarking();
  SetGlyphFrom(SpeedButton12, Image18);
  SetGlyphFrom(SpeedButton13, Image10);
  Label19->clear();
  Say(TextSlot::Label20, " ま た ど う ぞ");
  EraseCursor();
}

void TForm1::CountAfterMarking() {
  PlayClickSound();
  Label19->clear();
  Label20->clear();
  CountTheGame(record);
}

}  // namespace go
