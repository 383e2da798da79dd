// The game clocks driven by the one-second timer, the time and date of the
// status bar, and the button that opens the game description or runs the clock.
#include <QTime>

#include "app/asset_names.h"
#include "app/form1.h"
#include "app/platform.h"
#include "game/codes.h"

namespace go {

void TForm1::Timer1Timer() {
  if (record.clockRunning == 1) {
    if (record.gameMode == againstComputer) {
      TickComputerGameClocks();
    } else {
      TickHumanClocks();
    }
  }
  if (SpeedButton28->isHidden()) {
    Label8->setText(ShortTime(QTime::currentTime()));
  }
}

void TForm1::TickHumanClocks() {
  if (IsBlackToMove(record)) {
    record.blackClock += 1000;
    Say(TextSlot::Memo2, FormatClock(record.blackClock));
  } else {
    record.whiteClock += 1000;
    Say(TextSlot::Memo5, FormatClock(record.whiteClock));
  }
}

void TForm1::TickComputerGameClocks() {
  // The computer's clock only runs while it thinks, when the search lets the
  // timer through.
  const bool thinking = ComputerThinking();
  int t = 0;
  if (thinking) {
    record.computerTime += 1000;
    t = record.computerTime;
  } else {
    record.humanTime += 1000;
    t = record.humanTime;
  }
  Say(thinking == record.computerIsBlack ? TextSlot::Memo2 : TextSlot::Memo5, FormatClock(t));
}

void TForm1::SpeedButton28Click() {
  if (ComputerThinking()) return;
  SpeedButton28->hide();
}

void TForm1::Label8Click() {
  if (ComputerThinking()) return;
  SpeedButton28->show();
}

void TForm1::SpeedButton29Click() {
  if (ComputerThinking()) return;
  if (SpeedButton29->text() == QStringLiteral("日付")) SpeedButton29->hide();
}

void TForm1::Label10Click() {
  if (ComputerThinking()) return;
  SpeedButton29->show();
}

void TForm1::SpeedButton30Click() {
  if (ComputerThinking()) return;
  if (!SpeedButton22->isHidden()) {
    // No game: the description opens in the desktop's reader.
    platform::OpenDocument(QString::fromStdString(record.programDir), QString::fromUtf8(assets::readme));
  } else {
    record.clockRunning = record.clockRunning == 1 ? 0 : 1;
  }
}

}  // namespace go
