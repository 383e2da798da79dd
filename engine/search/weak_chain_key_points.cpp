// The key points of weak chains of either colour with two or three
// liberties, proposed for whichever side is to move.
#include "engine/search/weak_chain_key_points.h"

namespace go {

// The key-point rules come later; until then they propose nothing.
void HandleTwoLibertyChain(GameRecord&, int, int, int) {}

void HandleThreeLibertyChain(GameRecord&, int, int, int) {}

}  // namespace go
