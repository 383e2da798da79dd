// The two-liberty shape rule book: attacking and defending moves around
// chains with exactly two liberties, proposed as candidates.
#pragma once

#include "game/record.h"

namespace go {

// Proposes candidates (reasons 201-257) around two-liberty chains; a is the colour
// that has just moved at the node, b the colour to move. Leaves the board as found.
void AddTwoLibertyShapeCandidates(GameRecord& r, int a, int b);

}  // namespace go
