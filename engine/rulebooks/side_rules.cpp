// The side rule book: one move along the edges and in the empty corners
// when the search found nothing.
#include "engine/rulebooks/side_rules.h"

namespace go {

// Its rules come later; until then it finds no move.
int FindSideRuleMove(GameRecord&, int, int) { return 0; }

}  // namespace go
