// The main window opened up for tests: its record, its controls by name, its
// board view operations made public, and the kept board image with its cells.
#pragma once

#include <QImage>

#include "app/form1.h"
#include "controls_by_name.h"

namespace go::testing {

class MainWindowProbe : public ControlsByName<TForm1> {
 public:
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

  const QImage& Canvas() const { return Board()->Canvas(); }
  // The 41 x 41 cell of the kept image around a point's centre.
  QImage Cell(int p) const { return Canvas().copy(PointToX(p) - 20, PointToY(p) - 20, 41, 41); }
};

}  // namespace go::testing
