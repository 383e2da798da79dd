// The numbered tactical rule book: one direct move from the first of its
// rules that fires, for the search node near the root.
#include "engine/rulebooks/tactical_rules.h"

namespace go {

// Its rules come later; until then it finds no move.
int FindTacticalRuleMove(GameRecord&, int, int) { return 0; }

}  // namespace go
