// The tactical generators for chains in atari: taking an opponent chain that
// has one liberty, and rescuing an own chain that has one.
#pragma once

#include "game/record.h"

namespace go {

// Reason codes of the two generators, as the trace log records them.
constexpr int takeAtariChain = 1;
constexpr int rescueAtariChain = 2;

// Proposes (reason 1) the capture of the chain of a, the colour that has just
// moved, through its newest stone; b is to move. A chain that needs no capture
// now may be labelled capturableAtariLabel or deadAtariLabel instead.
void TakeChainInAtari(GameRecord& r, int a, int b, int stone);

// Proposes (reason 2) the move that saves the chain of b, the colour to move,
// through its newest stone: the extension, the capture of an enemy chain in
// atari beside it, the net point or a friend's extension on the edge. A chain
// that cannot or need not be saved is labelled deadAtariLabel or capturableAtariLabel.
void RescueChainInAtari(GameRecord& r, int a, int b, int stone);

// The saving move for the chain of b through s with liberty d: the extension
// at d, or the capture of the enemy chain in atari beside it where the
// extension would fill an own eye or lead nowhere.
void ExtendOrCaptureNeighbour(GameRecord& r, int a, int b, int s, int d);

// For a lost two-stone chain of b on the edge with liberty d: the friend of b
// beside the liberty, in the four edge shapes, and the point that strengthens
// it (the capture its chain could make, or a free neighbour where b gets more
// than three liberties); 0 when none.
int FindEdgeRescueMove(GameRecord& r, int a, int b, int chain, int d);

// True when every neighbour of q holds x or is off the board and none of them
// is a stone of x in atari of another chain than chain.
bool IsOwnEyePoint(const GameRecord& r, int x, int q, int chain);

// True when the single stone s of b with liberty d is given up: no strong
// stone of a nearby, a's stones around it weak, and its diagonals the edge or
// friends that give no support.
bool CutOrFalseEyeShape(const GameRecord& r, int a, int b, int d, int s);

// True when s stands on a second line with its liberty d on the third, both
// points beside the outward neighbour empty and that neighbour a stone whose
// chain has a status digit other than 0.
bool EdgeLineGeometry(const GameRecord& r, int s, int d);

}  // namespace go
