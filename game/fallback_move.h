// The computer's move when its think found nothing: the mirror of the last
// move through the centre, or a random free point, or a pass.
#pragma once

#include "game/record.h"

namespace go {

// chosenMove := the mirror point of the last move when it is free (empty and
// unmarked), else the first free point among the draws Draw() % lastPoint + 1.
// With no free point left the computer passes: PassAsLastResort.
void FallbackMove(GameRecord& r);

// The computer has no move: chosenMove := 0. When the human has just passed
// and no hint is running, the computer announces its pass and ends the game.
void PassAsLastResort(GameRecord& r);

}  // namespace go
