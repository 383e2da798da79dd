// The numbered tactical rule book: one direct move from the first of its
// rules that fires, for the search node near the root.
#pragma once

#include "game/record.h"

namespace go {

// The point of the first rule that fires (its number goes into ruleBookRule), else 0;
// a is the colour that has just moved, b the colour to move.
int FindTacticalRuleMove(GameRecord& r, int a, int b);

}  // namespace go
