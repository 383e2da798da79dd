// The two-liberty rule book's third-line and connection rules: second-line
// points under third-line stones, fillings, diagonal connections and extensions.
#include "engine/rulebooks/two_liberty_sections.h"

namespace go {

// Its rules are still to be written; until then it proposes nothing.
Then ThirdLineAndConnectionRules(const TwoLibertyStone&) { return Then::goOn; }

}  // namespace go
