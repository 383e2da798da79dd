// The key points of weak chains of either colour with two or three
// liberties, proposed for whichever side is to move.
#pragma once

#include "game/record.h"

namespace go {

// Proposes (reason 12) the key point of the two-liberty chain of colour own
// through its newest stone; other is the opposing colour.
void HandleTwoLibertyChain(GameRecord& r, int own, int other, int stone);

// Proposes (reason 13) the key point of the three-liberty chain of colour own
// through its newest stone; other is the opposing colour.
void HandleThreeLibertyChain(GameRecord& r, int own, int other, int stone);

}  // namespace go
