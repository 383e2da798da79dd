// The last-resort move chooser: eight stages of useful points when nothing
// else proposed a move, and the computer's pass.
#include "engine/search/last_resort.h"

namespace go {

// Its stages come next; until then the computer passes.
void ChoosePassDecisionMove(GameRecord& r, int, int) { r.chosenMove = 0; }

}  // namespace go
