// The region flood that tells open space from a small enclosure, the finders of
// a two-point eye region beside a chain, and the vital points of a stone line.
#pragma once

#include "game/record.h"

namespace go {

// True when more than six empty points can be reached from the stone on p through
// empty points (the opponent's closure points only where they close off); false
// also when an own diagonal stone with an open point between stands beside p.
// Uses floodCount, floodParam and chainVisitMarks; the marks are cleared again.
bool RegionLargerThanSix(GameRecord& r, int p);

// One step of the capped flood: counts and marks q, then spreads into empty
// unvisited neighbours until more than six points are counted.
void FloodRegionCapped(GameRecord& r, int q);

// c * 1000 + e for the first stone of chain (newest first) beside which an
// empty point c of a two-point region stands next to a colour stone e with
// exactly two liberties; 0 when none.
int FindEyeRegionPoints(const GameRecord& r, int colour, int chain);

// The same over the stones of chainA and chainB, where the partner stone e
// must belong to neither chain.
int FindEyeRegionPointsOfTwo(const GameRecord& r, int colour, int chainA, int chainB);

// Marks with colour + 100 in vitalPoints the empty middle point between a line
// of three stones through p and a wall, when the other middle point holds an
// opponent stone. Never overwrites a mark.
void MarkStoneShapeVitalPoints(GameRecord& r, int p);

}  // namespace go
