// The main window opened up for tests: its record, controls and board view
// operations made public, and the kept board image with its cells.
#pragma once

#include <QImage>

#include "app/form1.h"

namespace go::testing {

class MainWindowProbe : public TForm1 {
 public:
  using Form1Base::record;

  using Form1Base::ClearMessages;
  using Form1Base::CursorPoint;
  using Form1Base::DrawBoard;
  using Form1Base::DrawBlackStone;
  using Form1Base::DrawCursorBox;
  using Form1Base::DrawLine;
  using Form1Base::DrawMoveNumber;
  using Form1Base::DrawWhiteStone;
  using Form1Base::EraseCursor;
  using Form1Base::FormPaint;
  using Form1Base::HideCursor;
  using Form1Base::HideMoveNumbers;
  using Form1Base::IsMoveGone;
  using Form1Base::Label7Click;
  using Form1Base::PaintBox1MouseMove;
  using Form1Base::RedrawMoves;
  using Form1Base::ResetGame;
  using Form1Base::ShowCursor;
  using Form1Base::ShowMessageBox;
  using Form1Base::TextOf;

  using Form1Base::boardPicture;
  using Form1Base::stoneSheet;

  using Form1Base::GroupBox2;
  using Form1Base::Image1;
  using Form1Base::Image3;
  using Form1Base::Image6;
  using Form1Base::Image9;
  using Form1Base::KF0;
  using Form1Base::KFB;
  using Form1Base::KFZ;
  using Form1Base::KT0;
  using Form1Base::KTA;
  using Form1Base::KTB;
  using Form1Base::KTH;
  using Form1Base::KTK;
  using Form1Base::KTP;
  using Form1Base::KTR;
  using Form1Base::KTT;
  using Form1Base::KTZ;
  using Form1Base::Label10;
  using Form1Base::Label11;
  using Form1Base::Label13;
  using Form1Base::Label19;
  using Form1Base::Label20;
  using Form1Base::Label23;
  using Form1Base::Label7;
  using Form1Base::Label8;
  using Form1Base::Label9;
  using Form1Base::MainMenu1;
  using Form1Base::Memo1;
  using Form1Base::Memo2;
  using Form1Base::Memo3;
  using Form1Base::Memo4;
  using Form1Base::Memo5;
  using Form1Base::Memo6;
  using Form1Base::PaintBox1;
  using Form1Base::Panel1;
  using Form1Base::Panel2;
  using Form1Base::Panel3;
  using Form1Base::SpeedButton1;
  using Form1Base::SpeedButton12;
  using Form1Base::SpeedButton13;
  using Form1Base::SpeedButton14;
  using Form1Base::SpeedButton15;
  using Form1Base::SpeedButton16;
  using Form1Base::SpeedButton17;
  using Form1Base::SpeedButton18;
  using Form1Base::SpeedButton22;
  using Form1Base::SpeedButton28;
  using Form1Base::SpeedButton29;
  using Form1Base::SpeedButton30;
  using Form1Base::Timer1;

  const QImage& Canvas() const { return PaintBox1->Canvas(); }
  // The 41 x 41 cell of the kept image around a point's centre.
  QImage Cell(int p) const { return Canvas().copy(PointToX(p) - 20, PointToY(p) - 20, 41, 41); }
};

}  // namespace go::testing
