// Extra eye potential: eyes on the boundary of a group that the region
// evaluation does not see, credited to the group's status.
#include "engine/analysis/boundary_eyes.h"

namespace go {

// The boundary eyes come later; until then no group is credited.
void CreditBoundaryEyes(GameRecord&) {}

}  // namespace go
