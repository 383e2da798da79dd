// Extra eye potential: eyes on the boundary of a group that the region
// evaluation does not see, credited to the group's status.
#pragma once

#include "game/record.h"

namespace go {

// Credits every group with the boundary points it can turn into eyes and the
// eye shapes around its stones; marks credited points 3800 or 3803.
void CreditBoundaryEyes(GameRecord& r);

}  // namespace go
