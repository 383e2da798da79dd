// The pattern files of the myschool folder read into the record's tables at
// every game start, and the checks that report empty tables.
#pragma once

#include "game/record.h"

namespace go {

// Empties the four eye-shape tables and checks them (CheckEyeData); in a game
// against the computer the move tables come later, with the real loader.
void LoadPatternFiles(GameRecord& r);

// "eye data error!" in Label20 when any of the four eye-shape tables has no record.
void CheckEyeData(const GameRecord& r);

// "pattern data error!" in Label19 when any move table but the corner table
// yonsumi1 has no record.
void CheckPatternData(const GameRecord& r);

}  // namespace go
