// The group status coordinator: every pass that raises or lowers the status
// digits of the labelled units, in its fixed order.
#include "engine/analysis/group_status.h"

namespace go {

// Its passes are put in order next; until then it does nothing.
void EvaluateGroupStatus(GameRecord&) {}

}  // namespace go
