// The two-liberty shape rule book: attacking and defending moves around
// chains with exactly two liberties, proposed as candidates.
#include "engine/rulebooks/two_liberty_rules.h"

namespace go {

// Its rules come later; until then it proposes nothing.
void AddTwoLibertyShapeCandidates(GameRecord&, int, int) {}

}  // namespace go
