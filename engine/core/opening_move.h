// The computer's first stones: a random point of the first empty 3x3 block
// on lines 3 to 5 of a quadrant, the 4-4 point twice as likely as the others.
#pragma once

#include "game/record.h"

namespace go {

// Tries the four opening blocks in order. Answers 1 with the point in
// chosenMove, or 0 when no block gave a point (chosenMove then means nothing).
// Draws one number 0..9 (Draw() % 10) for every block it looks inside.
int ChooseOpeningMove(GameRecord& r);

}  // namespace go
