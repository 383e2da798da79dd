// The two-liberty rule book's eye, fourth-line and single-stone rules, the
// end of the section for stones of labelled units.
#include "engine/rulebooks/two_liberty_sections.h"

namespace go {

// Its rules are still to be written; until then it proposes nothing.
Then EyeFourthLineAndSingleStoneRules(const TwoLibertyStone&) { return Then::goOn; }

}  // namespace go
