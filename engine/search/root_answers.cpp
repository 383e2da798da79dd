// The root's direct answers to the opponent's last move: taking the stone
// that ataried, extending out of atari, first- and second-line blocks.
#include "engine/search/root_answers.h"

namespace go {

// The rules come next; until then they propose nothing.
void ProposeAtariAnswers(GameRecord&, int, int) {}

void ProposeLineAnswers(GameRecord&, int, int) {}

}  // namespace go
