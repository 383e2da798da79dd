// Eye value from captures: the groups that enclose a weak enemy chain they can
// take are credited with the eyes the capture gives, and races are judged.
#include "engine/analysis/captured_chain_credit.h"

namespace go {

// The capture credits come later; until then no group is credited.
void CreditCapturedChains(GameRecord&) {}

}  // namespace go
