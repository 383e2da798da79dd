// The evaluators of enclosed regions by size: each judges one region of the
// owner eyeOwnerColour and answers its eye value, leaving its vital-point marks.
#pragma once

#include "game/record.h"

namespace go {

// Every evaluator takes a point of a region whose points carry 3900 in
// groupLabel, with eyeOwnerColour, eyeOpponentColour and eyeOwnerIsMover set,
// and answers the increment of the owning group's status digit (0 or less
// adds nothing). None of them changes the board.

// A one-point region: 2 for a real eye, 1 for an eye that depends on a point
// still to be played, 0 for a false eye. Leaves the owner's eye mark where the
// eye is made or broken, the key point of an own chain in onePointEyeKeyPoint,
// eyeShapeFlag 2 on an enemy chain whose capture makes the eye, and
// koShapeFlag 5 on a ko stone on the eye's diagonal.
int EvalOnePointEye(GameRecord& r, int e);

// A two-point region: 0 to 2, by its two ends, its sides, the corners and the edges.
int EvalTwoPointEye(GameRecord& r, int e);

// A three-point region, straight or bent: 0 to 3, lowered for each end the
// opponent has closed or can reach; a full-value region marks its centre.
int EvalThreePointEye(GameRecord& r, int e);

// Four-point regions: the square (true, no mark), the T (true, its centre
// marked), and every other shape valued 0 to 4 by its ends and the pressure on it.
bool IsSquareRegion(const GameRecord& r, int e);
bool MarkTShapeCentre(GameRecord& r, int e);
int EvalFourPointEye(GameRecord& r, int e);

// Five-point regions: the cross, the bulky five and the staggered five beside
// a short own chain, each marking its vital point.
bool MarkCrossCentre(GameRecord& r, int e);
bool IsBulkyFiveCentre(const GameRecord& r, int c);
bool MarkBulkyFiveCentre(GameRecord& r, int e);
bool IsStaggeredFiveJoint(const GameRecord& r, int c);
bool MarkStaggeredFiveKey(GameRecord& r, int e);

// Six-point regions: the flower (a cross with a corner point), marked at its
// centre, and the 2x3 rectangle, valued 3 or 4; 0 for any other shape.
bool IsFlowerSixCentre(const GameRecord& r, int c);
bool MarkFlowerSixCentre(GameRecord& r, int e);
bool IsRectangleSideMiddle(const GameRecord& r, int c);
int EvalSixPointEye(GameRecord& r, int e);

}  // namespace go
