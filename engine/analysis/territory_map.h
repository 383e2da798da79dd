// The territory map: the empty-point half of groupLabel, rebuilt at every
// whole-board analysis from the region floods of the stones and the closure points.
#pragma once

#include "game/record.h"

namespace go {

// Rebuilds the codes of the empty points in groupLabel: black or white
// territory, neutral, a closure point, or 0 where nothing reached. Clears
// vitalPoints and regionCode first, gives every board point the label 0 (the
// stones keep it), writes the closure points and shape marks of the stones,
// floods the empty regions from the stones and closes the points left inside
// one colour's walls. Expects boardColour, chainLiberties, chainId, moveList
// and moveCount to describe the current position, and the per-chain tactics
// pass to have run on it (the shape marks read its tables).
void ClassifyEmptyRegions(GameRecord& r);

// The region flood and the two closure passes over a map whose board points
// carry 0 or a closure code: every empty region that a stone with more than
// one liberty touches becomes the stone's territory or neutral, then the
// unclassified points and the closure points shut inside one colour's walls
// become its territory.
void LabelRegionsFromClosurePoints(GameRecord& r);

// True when the empty region through p is enclosed for the colour being flooded:
// it touches no stone of floodOtherColour, no stone in atari, no neutral point
// and no closure point of floodOtherColour (floodParam). Marks the points it
// visits regionFloodMark and stops at the first break, leaving the rest of the
// region unvisited.
bool IsRegionEnclosed(GameRecord& r, int p);

// Writes floodCount into p and into every point connected to it through
// points marked regionFloodMark.
void FillRegionCode(GameRecord& r, int p);

}  // namespace go
