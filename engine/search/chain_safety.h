// Chain safety and leave-alone tests: whether a chain is worth tactical
// attention at a search node, and whether it needs no move now.
#pragma once

#include "game/record.h"

namespace go {

// True when the chain through stone is not a small weak group with only weak
// opponents around: part of a larger unit, settled, strongly labelled, cutting
// two opponent groups, or within reach of a strong opponent stone.
bool StoneNeedsNoHelp(const GameRecord& r, int stone);

// True when the chain through stone, attacked by colour a (the chain's colour
// XOR 4), needs no move now; n is the liberty threshold for the capturable
// neighbour test (the search node passes 2).
bool CanLeaveChainAlone(GameRecord& r, int a, int stone, int n);

// True when no neighbour of point carries a chainId mark above 1497 (the banned,
// own-eye and suicide marks).
bool NoHighMarkNeighbour(const GameRecord& r, int point);

}  // namespace go
