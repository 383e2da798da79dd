// The fallback rule list: numbered stages of shape rules that choose one
// move when the search and the side rule book found nothing.
#pragma once

#include "game/record.h"

namespace go {

// The point of the first stage that fires (its number goes into ruleNumber), or a
// value of 0 or below for none; a has just moved, b is to move.
int FindFallbackRuleMove(GameRecord& r, int a, int b);

}  // namespace go
