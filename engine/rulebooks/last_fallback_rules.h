// The last fallback rule list: the stages of eye space, ko, atari, edge
// and corner rules tried last before the pass decision.
#pragma once

#include "game/record.h"

namespace go {

// The point of the first stage that fires (its number goes into ruleNumber), or a
// value of 0 or below for none; a has just moved, b is to move.
int FindLastFallbackRuleMove(GameRecord& r, int a, int b);

}  // namespace go
