// Unit labelling and openness: the fills that join stones into units and label
// chains in atari, and the count of the directions in which a unit is closed.
#pragma once

#include "game/record.h"

namespace go {

// Writes floodParam into groupLabel at p and at every stone of floodColour
// reached through unlabelled neighbours: the chain in atari, alone.
void FillAtariChainLabel(GameRecord& r, int p);

// Writes floodCount into groupLabel at p, counts the stone in floodStones and
// follows every link (solid, diagonal, jumps and knight's moves) to a free own
// stone of floodColour, depth first.
void FillConnectedUnit(GameRecord& r, int p);

// Walks the move list from the newest move and, for each unit labelled above
// start (start = the unit counter after the chains in atari), adds 500 times
// its number of closed directions to the label of all its stones.
void AddUnitOpenness(GameRecord& r, int start);

// The number of directions (0 to 4) in which no stone of p's unit has an open
// extension; marks the extension points found in vitalPoints.
int CountClosedDirections(GameRecord& r, int p);

}  // namespace go
