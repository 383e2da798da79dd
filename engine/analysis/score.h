// The territory estimate as two scores, and the leaf value the search takes
// from it for one colour.
#pragma once

#include "game/record.h"

namespace go {

// Sets blackScore and whiteScore from the labels of the analysed position:
// two points for every stone of a dead chain (label below -10) to the other
// side, one per empty point labelled black or white territory, and the
// prisoners. No komi. regionMarks is clear again on return.
void CountScore(GameRecord& r);

// The leaf value of the search for colour (black or white): its score less the
// other side's, negated at odd search depths. Raises evalCount.
int ScoreForColour(GameRecord& r, int colour);

// Adds 2 to floodCount for every stone of floodColour in the chain through p,
// marking each in regionMarks.
void CountDeadChain(GameRecord& r, int p);

}  // namespace go
