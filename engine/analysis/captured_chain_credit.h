// Eye value from captures: the groups that enclose a weak enemy chain they can
// take are credited with the eyes the capture gives, and races are judged.
#pragma once

#include "game/record.h"

namespace go {

// Raises the status of every group that encloses a capturable weak enemy
// chain by the eye value of the capture, and settles the chains it decides.
void CreditCapturedChains(GameRecord& r);

}  // namespace go
