// The move-pattern matchers: the whole-board sequences, the four-corner
// sequences and the tables anchored on one stone, each tried in eight orientations.
#pragma once

#include "game/record.h"

namespace go {

// Each matcher answers the point its table plays in the position (also left
// in patAnswer), or 0; own is moverColour, the opponent opponentColour.
int MatchPattern1Table(GameRecord& r);
int MatchPattern2Table(GameRecord& r);
int MatchFourCornerTable(GameRecord& r);
int MatchFourSideTable(GameRecord& r);
int MatchMidway0Table(GameRecord& r);
int MatchMidway2Table(GameRecord& r);

// Points the matcher at table: patCursor at its first record, each copy
// cursor two values before the start of its copy area, and ruleNumber at the
// record count. After a hit ruleNumber counts the records from the hit to the end.
void PointMatcherAt(GameRecord& r, const PatternTable& table);

// The two walkers over the table their caller pointed the matcher at: the
// stone anchored on a line (midway1, yose1, yose2) or within a range of lines
// (midway3, midway4).
int MatchLineAnchoredTable(GameRecord& r, const PatternTable& table);
int MatchRangeAnchoredTable(GameRecord& r, const PatternTable& table);

}  // namespace go
