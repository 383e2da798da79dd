// The tactical generators for chains with three liberties: pressing an
// opponent chain, and guarding an own chain.
#include "engine/search/three_liberty_fights.h"

namespace go {

// The attack and defence rules come later; until then they propose nothing.
void PressThreeLibertyChain(GameRecord&, int, int, int) {}

void GuardThreeLibertyChain(GameRecord&, int, int, int) {}

}  // namespace go
