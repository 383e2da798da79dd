// The message dialog: the picture, the message in blue and OK; shown modally
// for the illegal-move, hint and estimate messages.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "app/controls.h"

namespace go {

class TForm5 : public QDialog {
  Q_OBJECT
 public:
  TForm5();
  ~TForm5() override;

  // Puts text into Memo1 and shows the dialog modally until OK or close.
  void ShowMessageBox(const QString& text);

  QLabel* Image1;
  MemoBox* Memo1;
  QPushButton* BitBtn1;
};

// The message dialog of the program, while it exists.
extern TForm5* Form5;

}  // namespace go
