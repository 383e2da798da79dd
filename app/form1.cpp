// The main window with the whole game: the helpers its handlers share and the
// position estimate's drawing, which the analysis will give its marks.
#include "app/form1.h"

#include "app/platform.h"
#include "game/board_rules.h"
#include "game/codes.h"

namespace go {

const std::string& TForm1::ComputerName() const {
  return record.computerIsBlack ? record.blackName : record.whiteName;
}

void TForm1::RedrawLastStoneWithoutDot() {
  const int last = record.moveList[record.moveCount];
  if (last == 0) return;
  if (record.boardColour[last] == black) DrawBlackStone(PointToX(last), PointToY(last));
  if (record.boardColour[last] == white) DrawWhiteStone(PointToX(last), PointToY(last));
}

void TForm1::SetGlyphFrom(SpeedButton* button, const QLabel* picture) {
  button->SetGlyph(picture->pixmap());
}

bool TForm1::EndAtMoveLimit() {
  if (!RealGameAtMoveLimit(record)) return false;
  // EndGame drops the first of the two passes; a game cut off after a stone
  // gets that pass here, so the stone stays the last move.
  if (record.moveList[record.moveCount] != 0) {
    record.moveCount += 1;
    record.moveList[record.moveCount] = 0;
  }
  EndGame();
  return true;
}

}  // namespace go
