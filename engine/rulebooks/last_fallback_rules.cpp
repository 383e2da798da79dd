// The last fallback rule list: the stages of eye space, ko, atari, edge
// and corner rules tried last before the pass decision.
#include "engine/rulebooks/last_fallback_rules.h"

namespace go {

// Its stages come later; until then it finds no move.
int FindLastFallbackRuleMove(GameRecord&, int, int) { return 0; }

}  // namespace go
