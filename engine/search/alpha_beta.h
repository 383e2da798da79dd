// The alpha-beta step of the search: one trial move played, valued and taken
// back; and the root's probe of what passing would be worth.
#pragma once

#include "game/record.h"

namespace go {

// m, to move at the calling node after a's move, plays point; the position is
// valued at the depth limit or searched one level deeper, the move is taken
// back and its value folded into bound, the calling node's running best.
// callerPicks is how many moves the calling node searches. Answers the new
// bound, or searchAborted at once when Back was pressed.
int SearchNode(GameRecord& r, int a, int m, int point, int bound, int callerPicks);

// The value of the position after b, the root mover, passes in answer to a's
// move, searched one level deeper.
int EvaluatePass(GameRecord& r, int a, int b);

}  // namespace go
