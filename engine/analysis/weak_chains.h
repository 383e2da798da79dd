// Weak chains without territory of their own, marked for the eye evaluators,
// and the lowering of weak groups whose eye space the opponent enters at the edge.
#pragma once

#include "game/record.h"

namespace go {

// Marks with 1 in regionMarks every stone of a weak chain (label above 2000,
// no ko shape, no escape, no snapback partner) whose group touches neither its
// own territory nor an opponent chain in atari that cannot escape.
void MarkWeakChains(GameRecord& r);

// True when no stone of the group of the stone touches its own territory or an
// opponent chain in atari without escape liberties.
bool IsWeakWithoutTerritory(const GameRecord& r, int stone);

// Marks with 1 in regionMarks the chain through stone (not its whole group).
void MarkChainStones(GameRecord& r, int stone);

// Lowers the status digit of weak groups (label above 1000, digit below 5)
// where the opponent can slide in at the edge of their eye space, marking the
// entry point with 4 in vitalPoints.
void ReduceEdgeEyes(GameRecord& r);

// The entry at point d beside the stone: lowers the stone's group by how much
// of territory (the own territory code) the entry breaks up, and marks d.
void ApplyEdgeIntrusion(GameRecord& r, int d, int stone, int territory);

}  // namespace go
