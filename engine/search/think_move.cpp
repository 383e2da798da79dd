// The think entry of the computer player; for now it finds nothing, so every
// turn of the computer is answered by the fallback move.
#include "engine/search/think_move.h"

namespace go {

// The search comes later; until then the think finds no move.
int ThinkMove(GameRecord& r, int justMoved, int toMove) { return 0; }

}  // namespace go
