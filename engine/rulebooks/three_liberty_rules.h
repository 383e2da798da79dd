// The three-liberty shape rule book: moves around chains with three
// liberties, proposed as candidates.
#pragma once

#include "game/record.h"

namespace go {

// Proposes candidates (reasons 301-340) around three-liberty chains; a is the
// colour that has just moved at the node, b the colour to move.
void AddThreeLibertyShapeCandidates(GameRecord& r, int a, int b);

}  // namespace go
