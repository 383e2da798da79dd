// A new game: the settings dialog's choices carried into the record, the
// players' names, the computer's first stone and the window's playing state.
#include "app/form1.h"
#include "app/form2.h"
#include "app/platform.h"
#include "engine/core/opening_move.h"
#include "engine/patterns/pattern_loader.h"
#include "game/codes.h"

namespace go {

namespace {

// The text of a name field, or the default when it is empty.
std::string NameOr(const QLineEdit* edit, const char* fallback) {
  return edit->text().isEmpty() ? std::string(fallback) : edit->text().toStdString();
}

}  // namespace

void TForm1::SpeedButton22Click() {
  if (ComputerThinking() || Form2 == nullptr) return;
  if (platform::ShowModal(*Form2) != TForm2::mrOk) return;
  const TForm2& settings = *Form2;
  Label9->clear();
  Image6->hide();
  SpeedButton22->hide();
  record.komiMode = settings.RadioButton2->isChecked() ? 1 : 0;
  ShowKomiText();
  if (settings.RadioButton5->isChecked()) {
    record.depthLimit = 1;
  } else if (settings.RadioButton6->isChecked()) {
    record.depthLimit = 4;
  } else {
    record.depthLimit = 7;
  }
  if (settings.RadioButton12->isChecked()) {
    record.gameMode = 3;
    record.blackName = NameOr(settings.Edit12, "太郎");
    record.whiteName = NameOr(settings.Edit13, "花子");
  } else {
    record.gameMode = 1;
    const bool computerBlack = settings.RadioButton3->isChecked();
    record.moverIsBlack = computerBlack ? 1 : 0;
    record.computerIsBlack = computerBlack;
    record.computerColour = computerBlack ? black : white;
    record.humanColour = Opponent(record.computerColour);
    std::string& humanName = computerBlack ? record.whiteName : record.blackName;
    std::string& computerName = computerBlack ? record.blackName : record.whiteName;
    humanName = NameOr(settings.Edit1, "あなた");
    // At level 1 the reset's name stays on the computer's colour.
    if (settings.RadioButton6->isChecked()) computerName = "ゆかり ちゃん";
    if (settings.RadioButton7->isChecked()) computerName = "ぬね せんせい";
    if (computerBlack && ChooseOpeningMove(record) != 0) {
      // The first stone is only put on the board: the next bookkeeping, after
      // the human's answer, numbers it, and the repaint below draws it.
      record.moveCount += 1;
      record.moveList[record.moveCount] = record.chosenMove;
      record.boardColour[record.chosenMove] = black;
      Say(TextSlot::Label7, std::to_string(record.moveCount));
      PlaySound("stone.wav");
    }
  }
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
  if (record.gameMode == 3) {
    Say(TextSlot::Label11, "黒番 の 方 か ら");
    Say(TextSlot::Label13, "お 打 ち 下 さ い");
  } else {
    record.gameMode = 1;
    Say(TextSlot::Label11, "  お願いします");
  }
  LoadPatternFiles(record);
  if (record.gameMode == 1) CheckPatternData(record);
}

void TForm1::ShowKomiText() {
  record.komiText = record.komiMode == 0 ? "互先(コミ5目半)" : "定先(コミなし)";
  Say(TextSlot::Label9, record.komiText);
}

}  // namespace go
