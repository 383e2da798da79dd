// The group-life rule book: eye space, life and death and capture races
// of groups, proposed as candidates, with the corner seki shape finder.
#pragma once

#include "game/record.h"

namespace go {

// Proposes candidates (reasons 501-572) for the life of groups; a is the colour
// that has just moved at the node, b the colour to move.
void AddGroupLifeCandidates(GameRecord& r, int a, int b);

// Looks in the four corners for the seki shape of two two-liberty chains of a
// against a living group of b and relabels it; the result is not used.
int FindCornerShapeMove(GameRecord& r, int a, int b);

}  // namespace go
