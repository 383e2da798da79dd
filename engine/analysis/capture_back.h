// The capture-back test: a ko-shaped single stone in atari whose capture gives
// the enclosing group a real eye and endangers a weak chain beside the liberty.
#pragma once

#include "game/record.h"

namespace go {

// For every ko-shaped single stone in atari with no chain in atari beside it:
// when capturing it gives the enclosing side a real eye and threatens a weak
// chain of the stone's colour at its liberty, credits the enclosing group with
// 4 or 3, marks the liberty with 12 for 3, and settles the stone's chains
// around the liberty.
void CheckAtariCaptureBack(GameRecord& r);

// True when the point of the colour stone at stonePoint would be a real eye once
// captured: fewer than two solid colour diagonals, the first line counting as one.
bool IsCapturePointEye(GameRecord& r, int colour, int stonePoint, int liberty);

// True when the colour stone on diagonalPoint is safe enough to spoil the eye.
bool IsSolidDiagonalStone(GameRecord& r, int colour, int diagonalPoint, int liberty);

// True when a weakest colour chain of 2 or of more than 3 stones touches liberty.
bool LibertyTouchesWeakChain(const GameRecord& r, int colour, int liberty);

// True when a weakest colour chain of 3 stones with two liberties wraps liberty on
// two sides and a colour stone on liberty would stand in atari.
bool LibertyTouchesBentThree(GameRecord& r, int colour, int liberty);

// True when a lone colour stone beside liberty would itself leave a real eye when
// captured; clears the weak key-point mark two points beyond each such stone.
bool LibertyTouchesLoneStone(GameRecord& r, int colour, int liberty, int stonePoint);

}  // namespace go
