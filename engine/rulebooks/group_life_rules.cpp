// The group-life rule book: eye space, life and death and capture races
// of groups, proposed as candidates, with the corner seki shape finder.
#include "engine/rulebooks/group_life_rules.h"

namespace go {

// Its rules come later; until then it proposes nothing.
void AddGroupLifeCandidates(GameRecord&, int, int) {}

// Its shape comes later; until then it finds nothing and changes no label.
int FindCornerShapeMove(GameRecord&, int, int) { return 0; }

}  // namespace go
