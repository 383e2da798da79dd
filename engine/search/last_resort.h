// The last-resort move chooser: eight stages of useful points when nothing
// else proposed a move, and the computer's pass.
#pragma once

#include "game/record.h"

namespace go {

// Leaves the chosen point in chosenMove, or 0 for a pass; after the human's
// pass (and not during a hint) the pass ends the game through the window.
// opp is the colour that has just moved, own the colour the computer moves for.
void ChoosePassDecisionMove(GameRecord& r, int opp, int own);

}  // namespace go
