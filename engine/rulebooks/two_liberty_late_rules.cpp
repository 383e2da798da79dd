// The two-liberty rule book's rules after the labelled-stone section and its
// first-line, jump and last-move rules, each with its own opening test.
#include "engine/rulebooks/two_liberty_sections.h"

namespace go {

// Their rules are still to be written; until then they propose nothing.
Then AfterLabelledStoneRules(const TwoLibertyStone&) { return Then::goOn; }
Then FirstLineJumpAndLastMoveRules(const TwoLibertyStone&) { return Then::goOn; }

}  // namespace go
