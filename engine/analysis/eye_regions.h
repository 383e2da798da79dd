// Enclosed regions: each empty region inside one colour's territory flooded,
// coded by owner and size, and valued as eyes for the group that owns it.
#pragma once

#include "game/record.h"

namespace go {

// Evaluates the enclosed region through point for the owning group
// eyeGroupLabel of colour eyeOwnerColour (eyeOpponentColour the other).
// Expects point empty, carrying the owner's territory code and no regionOwner.
void EvaluateEyeRegion(GameRecord& r, int point);

}  // namespace go
