// The eye-shape tables: corner and side shapes around an owner chain, matched
// against the loaded eye-shape records for the group status.
#include "engine/patterns/eye_shape_tables.h"

namespace go {

// The matchers come later; until then no shape matches.
int MatchCornerSideEyeShapes(GameRecord&) { return noEyeShapeMatch; }
int MatchRegionEyeShapes(GameRecord&) { return noEyeShapeMatch; }

}  // namespace go
