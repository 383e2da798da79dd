// The eye-shape tables: corner and side shapes around an owner chain, matched
// against the loaded eye-shape records for the group status.
#pragma once

#include "game/record.h"

namespace go {

// The answer of an eye-shape matcher when no record matches.
constexpr int noEyeShapeMatch = -1;

// The eye value of the first corner or side shape that matches around the
// chain eyeChainId for the owner eyeOwnerColour, or noEyeShapeMatch.
int MatchCornerSideEyeShapes(GameRecord& r);

// The eye value of the first eye-space shape that matches the enclosed region
// of eyeRegionSize points owned by eyeOwnerColour for the group eyeGroupLabel,
// or noEyeShapeMatch; a hit marks the shape's vital point.
int MatchRegionEyeShapes(GameRecord& r);

}  // namespace go
