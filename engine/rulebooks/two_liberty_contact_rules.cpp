// The two-liberty rule book's contact and eye-space rules: points between
// O groups, kills in small eye spaces, jumps and liberties of stones in atari.
#include "engine/rulebooks/two_liberty_sections.h"

namespace go {

// Its rules are still to be written; until then it proposes nothing.
Then ContactAndEyeSpaceRules(const TwoLibertyStone&) { return Then::goOn; }

}  // namespace go
