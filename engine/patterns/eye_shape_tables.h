// The eye-shape tables: corner and side shapes around an owner chain, and the
// eye-space shapes of an enclosed region, matched against the loaded eye-shape records.
#pragma once

#include "game/record.h"

namespace go {

// The answer of an eye-shape matcher when no record matches.
constexpr int noEyeShapeMatch = -1;

// The eye value V of the first corner shape (mekata1) or side shape
// (mekata11) that matches around the chain eyeChainId of eyeOwnerColour, or
// noEyeShapeMatch. A hit marks the record's vital point 13 in vitalPoints, the
// opponent chains inside the shape 1 and the owner chain 5 in eyeShapeUsed,
// and the shape's empty points 2 in regionOwner.
int MatchCornerSideEyeShapes(GameRecord& r);

// The eye value V of the first eye-space shape (mekata2, then mekata12) of
// eyeRegionSize points that matches the enclosed region under evaluation for
// the group eyeGroupLabel of eyeOwnerColour, or noEyeShapeMatch; a hit marks
// the record's vital point. regionPoint is a point of that region: its points
// are those labelled 3900 and owned by eyeOwnerColour that join regionPoint,
// so that a region evaluated earlier in the same pass, which keeps its marks
// until the pass ends, is never taken for it.
int MatchRegionEyeShapes(GameRecord& r, int regionPoint);

}  // namespace go
