// The tactical generators for chains with two liberties: pressing an opponent
// chain towards capture, and guarding an own chain.
#include "engine/search/two_liberty_fights.h"

namespace go {

// The attack and defence rules come later; until then they propose nothing.
void PressTwoLibertyChain(GameRecord&, int, int, int) {}

void GuardTwoLibertyChain(GameRecord&, int, int, int) {}

}  // namespace go
