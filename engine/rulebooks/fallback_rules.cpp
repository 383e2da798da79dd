// The fallback rule list: numbered stages of shape rules that choose one
// move when the search and the side rule book found nothing.
#include "engine/rulebooks/fallback_rules.h"

namespace go {

// Its stages come later; until then it finds no move.
int FindFallbackRuleMove(GameRecord&, int, int) { return 0; }

}  // namespace go
