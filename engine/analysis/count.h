// The count at the end of the game: territory of the empty regions bounded by
// one colour only, and the territory and result texts with or without komi.
#pragma once

#include "game/record.h"

namespace go {

// Adds the size of every empty region that touches stones of one colour only
// to that colour's score. The caller zeroes both scores first and adds the
// prisoners afterwards. regionMarks is clear again on return.
void CountPlainTerritory(GameRecord& r);

// Floods the whole empty region through p, marking it in regionMarks and
// adding its size to counter. True when no point of the region touches a
// stone of colour other; either way the whole region is marked.
bool FillPlainRegion(GameRecord& r, int other, int p, int& counter);

// Shows the territory line in Label11 and the result in Label13, and sets
// scoreDifference to black's score minus white's before the result is composed.
void ShowTerritoryCount(GameRecord& r);

// Composes judgementText from scoreDifference and komiMode; with komi 5.5 it
// stores scoreDifference - 5 back into scoreDifference.
void ComposeResultText(GameRecord& r);

}  // namespace go
