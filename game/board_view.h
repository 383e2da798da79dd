// The board view's arithmetic without the window: the point under the cursor
// box, the snapping bands of the mouse and the moves whose stones are gone.
#pragma once

#include "game/record.h"

namespace go {

// The point under the cursor box (cursorX, cursorY).
int CursorPoint(const GameRecord& r);

// The cursor box centre for a mouse coordinate: column i (1..9) owns the
// x band 41i - 35 < x <= 41i + 5 and row j the y band 41j - 36 < y <= 41j + 4;
// between the bands (x = 41i + 6, y = 41j + 5) and beyond the board the box
// keeps its place.
int SnapCursorX(int x, int cursorX);
int SnapCursorY(int y, int cursorY);

// True when move i was a pass or its stone was captured by a later move.
bool IsMoveGone(const GameRecord& r, int i);

}  // namespace go
