// Three small shape tests that the tactical generators and the group analysis
// ask: the diagonal move against a chain, a pressable neighbour, a bare corner.
#pragma once

#include "game/record.h"

namespace go {

// The first diagonal point beside a stone of chain (newest stone first) where
// the owner's stone behind an attacker stone can be reached around it; 0 when none.
int FindDiagonalMoveForChain(const GameRecord& r, int attacker, int owner, int chain);

// True when a neighbour of p belongs to a two-liberty chain and a stone of colour
// on each of its two liberties would have fewer than 4 liberties.
bool FindPressableTwoLibertyNeighbour(GameRecord& r, int colour, int p);

// True when p is a 1-1 point and the two first-line points two steps from it are empty.
bool IsCornerPoint(const GameRecord& r, int p);

}  // namespace go
