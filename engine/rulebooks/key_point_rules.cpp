// The key-point rule book: candidates at the key points that the
// position analysis marked.
#include "engine/rulebooks/key_point_rules.h"

namespace go {

// Its rules come later; until then it proposes nothing.
void AddKeyPointCandidates(GameRecord&, int, int) {}

}  // namespace go
