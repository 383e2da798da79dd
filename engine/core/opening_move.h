// The computer's first stones: a random point of the first empty 3x3 block
// on lines 3 to 5 of a quadrant, the 4-4 point twice as likely as the others.
#pragma once

#include "game/record.h"

namespace go {

// Tries the four opening blocks in order. True with the point in chosenMove,
// false when no block gave a point (chosenMove then means nothing).
// Draws one number 0..9 (Draw() % 10) for every block it looks inside.
bool ChooseOpeningMove(GameRecord& r);

}  // namespace go
