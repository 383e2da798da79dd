// The group status coordinator: every pass that raises or lowers the status
// digits of the labelled units, in its fixed order.
#pragma once

#include "game/record.h"

namespace go {

// Runs the status passes over the labelled units and ends the analysis.
// Expects the units labelled with their openness (the first half of the
// whole-board analysis) on a position whose chain tactics are current.
void EvaluateGroupStatus(GameRecord& r);

// A group of digit 3 in atari or closed on four sides, whose first escape
// point (empty, outside any region, not toward the edge from the second line)
// is an eye shape's vital point (13): when an opponent stone there would be
// captured, the group rises to digit 5. Each such point is tried once and is
// a vital point again at the end.
void CreditAtariChainsOnEyePoints(GameRecord& r);

// Stores every chain's group label in chainGroupLabel, and gives a weak chain
// (label above 2000) without one the neighbourLabel shared by all opponent
// stones around its group.
void StoreChainGroupLabels(GameRecord& r);

// Gives every region left under evaluation (3900) back the territory code of
// the first stone, newest first, that reaches it: orthogonally, or diagonally
// with both points between empty. A region no stone reaches keeps 3900.
void RestoreRegionLabels(GameRecord& r);

// Turns the boundary marks of the extra-eye pass into closure codes: 3800 next
// to a stone becomes the side code of the stone's colour (diagonally only with
// both points between empty), 3803 next to a stone becomes neutral.
void RemarkStoneNeighbours(GameRecord& r);

}  // namespace go
