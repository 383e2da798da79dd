// The key-point rule book: candidates at the key points that the
// position analysis marked.
#pragma once

#include "game/record.h"

namespace go {

// Proposes candidates (reasons 601-672) at key points; a is the colour that has
// just moved at the node, b the colour to move. Leaves the board as found.
void AddKeyPointCandidates(GameRecord& r, int a, int b);

}  // namespace go
