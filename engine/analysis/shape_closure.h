// Shape closure marks: the empty points that a stone's shape with the edge and
// with nearby stones of its colour shuts off, written into groupLabel.
#pragma once

#include "game/record.h"

namespace go {

// Writes the closure points of every stone whose chain has more than one
// liberty into groupLabel (bordersWhite for a white stone, bordersBlack for a
// black one, always on empty points), newest stone first, so that an older
// stone's code stays on a point that two stones close. Runs the diagonal shape
// marks first, the cut rules of each stone between its edge rules and its jump
// rules, and the atari-mouth pass at the end. Expects groupLabel of the board
// points and vitalPoints cleared by the caller.
void MarkEdgeEyePoints(GameRecord& r);

// The edge rules of the stone on s: the second-, third- and fourth-line
// closures toward each edge, tried toward low x, high x, low y, high y.
void MarkStoneClosuresBeforeCuts(GameRecord& r, int s);

// The jump and extension rules of the stone on s, along x and then along y:
// two-point jump, extensions of a strong stone, long knight's moves and
// three-point jump, then the wide reaches toward low x and high y.
void MarkStoneClosuresAfterCuts(GameRecord& r, int s);

}  // namespace go
