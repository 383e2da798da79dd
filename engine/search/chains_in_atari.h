// The tactical generators for chains in atari: taking an opponent chain that
// has one liberty, and rescuing an own chain that has one.
#pragma once

#include "game/record.h"

namespace go {

// Proposes (reason 1) the capture of the chain of a, the colour that has just
// moved, through its newest stone; b is to move.
void TakeChainInAtari(GameRecord& r, int a, int b, int stone);

// Proposes (reason 2) the move that saves the chain of b, the colour to move,
// through its newest stone.
void RescueChainInAtari(GameRecord& r, int a, int b, int stone);

}  // namespace go
