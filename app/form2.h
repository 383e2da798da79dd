// The settings dialog of a new game: komi, opponent kind, colour, names and
// the computer's level, with its panels switched by the kind of game.
#pragma once

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace go {

class TForm2 : public QDialog {
  Q_OBJECT
 public:
  TForm2();
  ~TForm2() override;

  // Modal results of the two buttons.
  static constexpr int mrOk = 1;
  static constexpr int mrCancel = 2;

  void RadioButton11Click();
  void RadioButton12Click();
  void RadioButton3Click();
  void BitBtn1Click();
  void CheckNameFields();

  QRadioButton* RadioButton1;
  QRadioButton* RadioButton2;
  QFrame* Panel1;
  QRadioButton* RadioButton11;
  QRadioButton* RadioButton12;
  QFrame* Panel2;
  QRadioButton* RadioButton3;
  QRadioButton* RadioButton4;
  QLabel* Label2;
  QLineEdit* Edit1;
  QFrame* Panel3;
  QLabel* Label14;
  QLabel* Label15;
  QLineEdit* Edit12;
  QLineEdit* Edit13;
  QFrame* Panel4;
  QLabel* Label1;
  QRadioButton* RadioButton5;
  QRadioButton* RadioButton6;
  QRadioButton* RadioButton7;
  QLabel* Image1;
  QPushButton* BitBtn1;
  QPushButton* BitBtn2;

 protected:
  void FormShow();
  void showEvent(QShowEvent* event) override;
  // Escape and the title bar's close give the Cancel result.
  void reject() override;
};

// The settings dialog of the program, while it exists.
extern TForm2* Form2;

}  // namespace go
