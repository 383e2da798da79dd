// Enclosed regions: each empty region inside one colour's territory flooded,
// coded by owner and size, and valued as eyes for the group that owns it.
#include "engine/analysis/eye_regions.h"

namespace go {

// The region evaluators come later; until then a region adds nothing.
void EvaluateEyeRegion(GameRecord&, int) {}

}  // namespace go
