// The four-liberty shape rule book: moves around chains with four
// liberties, proposed as candidates.
#include "engine/rulebooks/four_liberty_rules.h"

namespace go {

// Its rules come later; until then it proposes nothing.
void AddFourLibertyShapeCandidates(GameRecord&, int, int) {}

}  // namespace go
