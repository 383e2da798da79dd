// The tactical generators for chains with three liberties: pressing an
// opponent chain, and guarding an own chain.
#pragma once

#include "game/record.h"

namespace go {

// Proposes (reason 9) the attack on the three-liberty chain of a, the colour
// that has just moved, through its newest stone; b is to move.
void PressThreeLibertyChain(GameRecord& r, int a, int b, int stone);

// Proposes (reason 10) the defence of the three-liberty chain of b, the colour
// to move, through its newest stone.
void GuardThreeLibertyChain(GameRecord& r, int a, int b, int stone);

}  // namespace go
