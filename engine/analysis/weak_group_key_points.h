// Key points of weak units: where a weak unit links up with a strong friend or
// extends along the second line, marked in vitalPoints for the key-point moves.
#pragma once

#include "game/record.h"

namespace go {

// Marks the key point of every weak unit (IsWeakInClass above
// atariOrClosedLabel) and lowers the unit's label by closedSideStep. With
// flag 1 also stores each chain's status digit in chainStatusDigit and makes
// the two openness corrections. regionMarks is used for the friend marks and
// cleared at the end.
void MarkWeakGroupKeyPoints(GameRecord& r, int flag);

// FindWeakStoneLink's answer for a stone already linked to a diagonal friend
// through a jump-cut mark (cutMarkJumpEnds); no point is 1.
constexpr int linkedThroughMark = 1;

// The point at which the weak stone p links to a friend; linkedThroughMark
// when it is already linked; 0 when no rule applies.
int FindWeakStoneLink(GameRecord& r, int p);

// A point two steps along the second line from p, or 0.
int FindSecondLineExtension(GameRecord& r, int p);

}  // namespace go
