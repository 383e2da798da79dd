// Corner life shapes that settle or credit a group in one of the four corners,
// and the small eye tests that the status passes ask about single points.
#pragma once

#include <array>

#include "game/record.h"

namespace go {

// One corner seen from its 1-1 point: u steps along the columns, v along the
// rows, so that (i, j) is the point origin + (i - 1)u + (j - 1)v.
struct CornerFrame {
  int origin;
  int u;
  int v;
  constexpr int At(int i, int j) const { return origin + (i - 1) * u + (j - 1) * v; }
};

// The four corners in the order every corner shape takes them, built from the
// two corner anchors of the record.
std::array<CornerFrame, 4> CornerFrames(const GameRecord& r);

// The 2-2 stone's group lives in the corner when the opponent stone that
// reaches in on the first line beside the 1-1 point cannot make its way out:
// settles that stone, marks the 1-1 point and adds 3 to the group's status.
// Every corner is tried.
void CornerLifeShapesA(GameRecord& r);

// The 2-2 stone's group with its wall on the fourth lines, with opponent
// stones on one or both points beside the 1-1 point: settles them and credits
// the group. The first corner whose shape matches ends the pass.
void CornerLifeShapesB(GameRecord& r);

// A group of colourB holding the 1-1 point with the 2-2 stone and its two
// neighbours, with a colourA stone on the first line beside it: adds 3 to the
// group's status when the shape is open and can extend, else 2.
void CornerStatusShapes(GameRecord& r, int colourA, int colourB);

// For a single stoneColour stone on stonePoint in atari that capturingColour
// can take to make a real eye: credits the capturing group with 1, settles
// the stone and marks the empty point beside it where capturingColour's own
// chain in atari would be taken back.
void FalseEyeCheck(GameRecord& r, int capturingColour, int stoneColour, int stonePoint);

// Decides the two points beside a captured stone, point deciding first:
// 1 when one of them is marked as the point that decides the eye, 2 when
// the eye is sure, 0 when it is not.
int EyePairCheck(GameRecord& r, int capturingColour, int weakColour, int partnerPoint, int point);

// True when a stone of colour on the first empty neighbour of point would stand
// in atari, with no chain in atari around point or that neighbour and no
// stone of colour beside it.
bool OpponentSelfAtariAt(GameRecord& r, int colour, int point);

// True when, as for OpponentSelfAtariAt, colour would stand in atari on the
// first empty neighbour of point, and that neighbour's diagonals leave it a
// real eye for the other side.
bool RealEyeCheck(GameRecord& r, int colour, int point);

// True when a neighbour of point is a chain in atari with its ko shape flag set.
bool KoFlagNeighbour(const GameRecord& r, int point);

// True when exactly one neighbour of point is a chain in atari and every
// neighbour holds colour or is off the board.
bool FindSoleAtariNeighbourPoint(const GameRecord& r, int colour, int point);

}  // namespace go
