// The two-liberty rule book's second walk: each two-liberty chain once, at
// its newest stone, with the throw-in, gap attack and adjacent-liberty rules.
#include "engine/rulebooks/two_liberty_sections.h"

namespace go {

// Its rules are still to be written; until then it proposes nothing.
void SecondWalkOverTwoLibertyChains(GameRecord&, int, int) {}

}  // namespace go
