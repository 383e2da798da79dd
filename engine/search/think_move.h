// The one entry into the computer player: chooses the move for the colour to
// move and leaves it in chosenMove.
#pragma once

#include "game/record.h"

namespace go {

// Chooses a move for toMove after justMoved has moved. True when chosenMove
// holds the choice (0 = pass), false when it found none, so the caller falls
// back to its own choice.
bool ThinkMove(GameRecord& r, int justMoved, int toMove);

// The fields of one think that start at 0 before the search: the root's
// remembered pattern moves, the trace, the counters and the selections made.
void ResetThinkFields(GameRecord& r);

}  // namespace go
