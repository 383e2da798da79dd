// The three-liberty shape rule book: moves around chains with three
// liberties, proposed as candidates.
#include "engine/rulebooks/three_liberty_rules.h"

namespace go {

// Its rules come later; until then it proposes nothing.
void AddThreeLibertyShapeCandidates(GameRecord&, int, int) {}

}  // namespace go
