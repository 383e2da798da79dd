// Extra eye potential: eyes on the boundary of a group that the region
// evaluation does not see, credited to the group's status.
#pragma once

#include "game/record.h"

namespace go {

// Credits every group with the boundary points it can turn into eyes (1 each)
// and the eye shapes around its stones (up to 2 a stone); marks credited
// points 3800 or 3803 for the coordinator to resolve, and the key points of
// those eyes in vitalPoints. Expects the enclosed regions evaluated, with
// their owners and marks still in regionOwner and regionMarks.
void CreditBoundaryEyes(GameRecord& r);

// True when the empty point q, outside any evaluated region, is an extra eye
// of owner against opponent: a point the owner can close into an eye, or one
// that becomes an eye when the owner takes an opponent stone in atari beside
// its own ko stone. May mark q 3800 or 3803 and write the eye's key points,
// also when it answers false (the eye the opponent can still spoil).
bool EvalBoundaryPoint(GameRecord& r, int owner, int opponent, int q);

// True when exactly one diagonal of p holds colour unmarked in regionMarks.
bool OneFreeDiagonal(const GameRecord& r, int colour, int p);

}  // namespace go
