// The group status coordinator: every pass that raises or lowers the status
// digits of the labelled units, in its fixed order.
#pragma once

#include "game/record.h"

namespace go {

// Runs the status passes over the labelled units and ends the analysis.
void EvaluateGroupStatus(GameRecord& r);

}  // namespace go
