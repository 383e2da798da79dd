// The tactical generators for chains with two liberties: pressing an opponent
// chain towards capture, and guarding an own chain.
#pragma once

#include "game/record.h"

namespace go {

// Proposes (reason 3) the attack on the two-liberty chain of a, the colour
// that has just moved, through its newest stone; b is to move.
void PressTwoLibertyChain(GameRecord& r, int a, int b, int stone);

// Proposes (reason 4) the defence of the two-liberty chain of b, the colour to
// move, through its newest stone.
void GuardTwoLibertyChain(GameRecord& r, int a, int b, int stone);

}  // namespace go
