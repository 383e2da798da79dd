// The side rule book: one move along the edges and in the empty corners
// when the search found nothing.
#pragma once

#include "game/record.h"

namespace go {

// The point of the first rule that fires (its number goes into ruleNumber), or a
// value of 0 or below for none; a has just moved, b is to move (the root colours).
int FindSideRuleMove(GameRecord& r, int a, int b);

}  // namespace go
