// The refinement of the territory estimate after the group analysis: which weak
// stones count as dead, which are given back their life, and territory extension.
#pragma once

#include "game/record.h"

namespace go {

// Turns the analysed map into the estimate the score counts: dead stones, the
// extension of territory, territory beside dead stones, closure with dead stones
// as walls and the inner liberties of two-liberty chains. Nothing below 2 moves.
void RefineTerritory(GameRecord& r);

// The dead-stone decisions: weak groups die, small chains without living
// enemies, snapbacks, races between dead groups, points next to dead stones.
void MarkDeadStonesAndTerritory(GameRecord& r);

// True when the chain through p is a dead shape of 4, 5 or 6 stones.
bool IsDeadShapeBySize(const GameRecord& r, int p);

// Gives the small dead chain through h the label 1 when no living enemy stands near it.
void FloodDeadRegion(GameRecord& r, int h);
// The flood over the floodColour chain through p marking chainVisitMarks 1; false when an enemy is near.
bool CanMarkDeadRegion(GameRecord& r, int p);
// Labels 1 the stones marked by CanMarkDeadRegion and clears their marks.
void MarkDeadRegion(GameRecord& r, int p);
// False when the dead stone s is in atari and touches a living own stone through an empty point.
bool DeadStoneTerritoryTest(const GameRecord& r, int s);
// The extension flood from p with regionMarks 10; false when a floodOtherColour stone breaks it.
bool IsTerritoryRegion(GameRecord& r, int p);
// Writes floodCount on the region marked from p (label and chainVisitMarks), clearing its marks.
void FillTerritory(GameRecord& r, int p);
// Clears the region marks connected to p.
void ClearRegionMarks(GameRecord& r, int p);
// True unless a diagonal of p holds a stone in atari whose label is -9 or more.
bool HasNoLiveAtariNeighbour(const GameRecord& r, int p);

}  // namespace go
