// The tactical generators for chains in atari: taking an opponent chain that
// has one liberty, and rescuing an own chain that has one.
#pragma once

#include "game/record.h"

namespace go {

// Reason codes of the two generators, as the trace log records them.
constexpr int takeAtariChain = 1;
constexpr int rescueAtariChain = 2;

// Proposes (reason 1) the capture of the chain of a, the colour that has just
// moved, through its newest stone; b is to move. A chain that needs no capture
// now may be labelled capturableAtariLabel or deadAtariLabel instead.
void TakeChainInAtari(GameRecord& r, int a, int b, int stone);

// Proposes (reason 2) the move that saves the chain of b, the colour to move,
// through its newest stone.
void RescueChainInAtari(GameRecord& r, int a, int b, int stone);

}  // namespace go
