// The tactical generators for chains with three liberties: pressing an
// opponent chain, and guarding an own chain.
#pragma once

#include "game/record.h"

namespace go {

// Reason codes of the two generators, as the trace log records them.
constexpr int attackThreeLibertyChain = 9;
constexpr int defendThreeLibertyChain = 10;

// Proposes (reason 9) b's move that starts to capture the three-liberty chain
// of a, the colour that has just moved, through its newest stone: a net on
// the edge, a wedge between its liberties, a point that leaves it short of
// liberties, or a read two-move capture. Writes no labels; leaves the board
// as it was.
void PressThreeLibertyChain(GameRecord& r, int a, int b, int stone);

// Proposes (reason 10) the defence of the three-liberty chain of b, the colour
// to move, through its newest stone.
void GuardThreeLibertyChain(GameRecord& r, int a, int b, int stone);

// The net point on the edge against a's lone stone q on the first line: b's
// stone two lines in faces it, and a's stone three points along the edge
// closes the net on one side; 0 when no edge shape fits.
int EdgeNetPoint(GameRecord& r, int a, int b, int q);

// The wedge m between three liberties u, v, w of a's chain that lie next to
// one another on one line, m the middle one: b's stones two points from m
// along the line, a's stone beside m with two free points where b keeps more
// than two liberties, and a's extension beside the wedge captured. 0 else.
int WedgeShapeMove(GameRecord& r, int a, int b, int u, int v, int w);

// True when, in some direction k from the liberty q, q+k is empty, q+2k holds
// a standing stone of a, and a point beside q+k whose chain has two liberties
// sits diagonal to q next to a stone of chain c.
bool DiagonalEyeTwoLiberty(const GameRecord& r, int a, int q, int c);

// True when b's stone at q keeps more than two liberties while b's stone at
// some empty neighbour of q would have fewer than three.
bool IsThreeLibertyAttackPoint(GameRecord& r, int b, int q);

// True when a neighbour of q holds colour with fewer than four liberties.
bool HasNeighbourUnderFourLiberties(const GameRecord& r, int colour, int q);

// With p and q blocked, the first empty neighbour of from: false when there is
// one and b's stone there (captures counted) would have more than three
// liberties, true otherwise.
bool NextEmptyNeighbourIsShort(GameRecord& r, int a, int b, int p, int q, int from);

// True when a stone of colour beside q, outside chain c, makes q a joining
// point: no stone of the other colour on the diagonals of q, or one when q
// is not on the first line.
bool LibertyJoinsOtherChain(const GameRecord& r, int q, int colour, int c);

}  // namespace go
