// The defence of an own chain with two liberties: the ladder and the short
// escapes read, and the extension, capture or connection that saves it.
#include "engine/search/two_liberty_fights.h"

namespace go {

// The defence comes with the escape point chooser; until then it proposes nothing.
void GuardTwoLibertyChain(GameRecord&, int, int, int) {}

}  // namespace go
