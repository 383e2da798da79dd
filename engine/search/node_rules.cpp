// The shape rules every search node runs: the diagonal answer to a stone in
// atari, ko threats, the colour-mark clean-up, cuts and squeezes.
#include "engine/search/node_rules.h"

namespace go {

// The rules come next; until then they propose nothing and clear nothing.
void ProposeDiagonalAtariAnswer(GameRecord&, int, int) {}

void ProposeKoThreats(GameRecord& r, int, int) { r.koBesideLastMove = 0; }

void ClearColourMarks(GameRecord&) {}

void ProposeTwoLibertyCuts(GameRecord&, int, int) {}

void ProposeThreeLibertySqueezes(GameRecord&, int, int) {}

}  // namespace go
