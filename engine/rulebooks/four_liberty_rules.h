// The four-liberty shape rule book: moves around chains with four
// liberties, proposed as candidates.
#pragma once

#include "game/record.h"

namespace go {

// Proposes candidates (reasons 401-409) around four-liberty chains; a is the
// colour that has just moved at the node, b the colour to move.
void AddFourLibertyShapeCandidates(GameRecord& r, int a, int b);

}  // namespace go
