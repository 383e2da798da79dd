// The point under the cursor box, the mouse snapping bands and the test for a
// move whose stone has left the board.
#include "game/board_view.h"

namespace go {

int CursorPoint(const GameRecord& r) {
  return (r.cursorY + 16) / 41 + (r.cursorX + 15) / 41 * 21 + 110;
}

int SnapCursorX(int x, int cursorX) {
  for (int i = 1; i <= 9; ++i) {
    const int a = 41 * i;
    if (a - 35 < x && x <= a + 5) cursorX = a - 15;
  }
  return cursorX;
}

int SnapCursorY(int y, int cursorY) {
  for (int j = 1; j <= 9; ++j) {
    const int a = 41 * j;
    if (a - 36 < y && y <= a + 4) cursorY = a - 16;
  }
  return cursorY;
}

bool IsMoveGone(const GameRecord& r, int i) {
  const int p = r.moveList[i];
  if (p == 0) return true;
  for (int k = 1; k <= r.captureLogCount; ++k) {
    const int entry = r.captureLog[k];
    if (entry / 10000 > i && entry % 10000 / 10 == p) return true;
  }
  return false;
}

}  // namespace go
