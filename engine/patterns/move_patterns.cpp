// The move-pattern matchers: the whole-board sequences, the four-corner
// sequences and the tables anchored on one stone, each tried in eight orientations.
#include "engine/patterns/move_patterns.h"

namespace go {

// The record walks come with the loader of the move tables; until then no
// table matches.
int MatchPattern1Table(GameRecord&) { return 0; }
int MatchPattern2Table(GameRecord&) { return 0; }
int MatchFourCornerTable(GameRecord&) { return 0; }
int MatchFourSideTable(GameRecord&) { return 0; }
int MatchMidway0Table(GameRecord&) { return 0; }
int MatchMidway2Table(GameRecord&) { return 0; }
int MatchLineAnchoredTable(GameRecord&, const PatternTable&) { return 0; }
int MatchRangeAnchoredTable(GameRecord&, const PatternTable&) { return 0; }

void PointMatcherAt(GameRecord& r, const PatternTable& table) {
  r.patCursor = 0;
  r.copyCursors.fill(-2);
  r.ruleNumber = table.recordCount;
}

}  // namespace go
