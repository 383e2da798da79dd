// A new game: the settings dialog's choices carried into the record, the
// players' names, the computer's first stone and the window's playing state.
#include "app/form1.h"
#include "app/form2.h"
#include "app/platform.h"
#include "game/codes.h"
#include "play/game_steps.h"

namespace go {

void TForm1::SpeedButton22Click() {
  if (ComputerThinking() || Form2 == nullptr) return;
  if (platform::ShowModal(*Form2) != TForm2::mrOk) return;
  const TForm2& settings = *Form2;
  Label9->clear();
  Image6->hide();
  SpeedButton22->hide();
  GameSettings chosen;
  chosen.komiMode = settings.RadioButton2->isChecked() ? 1 : 0;
  chosen.level = settings.RadioButton5->isChecked() ? 1 : settings.RadioButton6->isChecked() ? 2 : 3;
  chosen.twoPlayers = settings.RadioButton12->isChecked();
  chosen.computerIsBlack = settings.RadioButton3->isChecked();
  chosen.humanName = settings.Edit1->text().toStdString();
  chosen.blackName = settings.Edit12->text().toStdString();
  chosen.whiteName = settings.Edit13->text().toStdString();
  if (StartNewGame(record, chosen) != 0) {
    Say(TextSlot::Label7, std::to_string(record.moveCount));
    PlaySound("stone.wav");
  }
  ShowKomiText();
  StartGame();
  // The board shows again once the dialog has gone.
  FormPaint();
}

void TForm1::StartGame() {
  KTT->setEnabled(false);
  for (QAction* item : {KTB, KTP, KTR, KTK, KTH, KTA, KTZ}) item->setEnabled(true);
  Memo1->SetText(QString::fromStdString(record.blackName));
  Memo4->SetText(QString::fromStdString(record.whiteName));
  GroupBox2->show();
  SpeedButton29->setText(QStringLiteral("日付"));
  SpeedButton30->setText(QStringLiteral("手合時計"));
  ClearMessages();
  ShowKomiText();
  if (record.showMoveNumbers == 1) HideMoveNumbers();
  Panel1->show();
  Panel2->show();
  if (record.gameMode == twoHumans) {
    Say(TextSlot::Label11, "黒番 の 方 か ら");
    Say(TextSlot::Label13, "お 打 ち 下 さ い");
  } else {
    record.gameMode = againstComputer;
    Say(TextSlot::Label11, "  お願いします");
  }
  LoadGamePatterns(record);
}

void TForm1::ShowKomiText() {
  record.komiText = record.komiMode == 0 ? "互先(コミ5目半)" : "定先(コミなし)";
  Say(TextSlot::Label9, record.komiText);
}

}  // namespace go
