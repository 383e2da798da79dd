// The self-checks after the computer's move: search state left behind,
// candidate list not cleared, and maps that break their invariants.
#pragma once

#include "game/record.h"

namespace go {

// Reports "kg-dep error !" in Label19, "kati error !" in Label20 and
// "shan error !" with the last faulty point in Label11; changes nothing else.
// Does nothing before the first move.
void CheckConsistency(const GameRecord& r);

}  // namespace go
