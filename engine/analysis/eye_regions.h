// Enclosed regions: each empty region inside one colour's territory flooded,
// coded by owner and size, and valued as eyes for the group that owns it.
#pragma once

#include "game/record.h"

namespace go {

// Evaluates the enclosed region through point for the owning group
// eyeGroupLabel of colour eyeOwnerColour (eyeOpponentColour the other): floods
// it to 3900 with its owner, gives every point its region code, and, unless the
// group already lives, adds the region's eye value by size (the eye-shape
// tables first for 4 to 12 points) to the group's status digit.
// Expects point empty, carrying the owner's territory code and no regionOwner.
void EvaluateEyeRegion(GameRecord& r, int point);

// Counts point into eyeRegionSize, labels it 3900 with owner eyeOwnerColour,
// and spreads into every neighbour carrying a territory code (4000 and more).
void FillEyeRegion(GameRecord& r, int point);

// Writes eyeRegionValue as the region code of point and of every 3900 point
// connected to it that has none yet.
void MarkRegionCode(GameRecord& r, int point);

}  // namespace go
