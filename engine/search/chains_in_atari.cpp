// The tactical generators for chains in atari: taking an opponent chain that
// has one liberty, and rescuing an own chain that has one.
#include "engine/search/chains_in_atari.h"

namespace go {

// The capture and rescue rules come later; until then they propose nothing.
void TakeChainInAtari(GameRecord&, int, int, int) {}

void RescueChainInAtari(GameRecord&, int, int, int) {}

}  // namespace go
