// The key points of weak chains of either colour with two or three
// liberties, proposed for whichever side is to move.
#pragma once

#include "game/record.h"

namespace go {

// Reason codes of the key points, as the trace log records them.
constexpr int twoLibertyKeyPoint = 12;
constexpr int threeLibertyKeyPoint = 13;

// Proposes (reason 12) the key point of the two-liberty chain of colour own
// through its newest stone; other is the opposing colour. The key point is the
// point diagonal between the two liberties, proposed when other's stone there
// nets the chain, or when it would cut into a shape that own could only join
// with three liberties.
void HandleTwoLibertyChain(GameRecord& r, int own, int other, int stone);

// Proposes (reason 13) the key point of the three-liberty chain of colour own
// through its newest stone; other is the opposing colour. The key point is a
// point diagonal between two liberties from which other closes the chain in:
// own's extension at each liberty keeps at most three liberties and every
// liberty's outer point is roomy for other. On the second line it may move one
// point towards the chain's edge.
void HandleThreeLibertyChain(GameRecord& r, int own, int other, int stone);

// The two-liberty rule when other's stone on the key point g would have two
// liberties (p and q are the chain's liberties beside g): proposes g when own's
// stones on p, q and g would form a chain of exactly three liberties and the
// two points beyond the liberties on g's side are empty and would give other's
// stones more than two liberties.
void DiagonalLinkAttack(GameRecord& r, int own, int other, int stone, int g, int p, int q);

// True when other's stone on the outer point of liberty would have more than
// three liberties: the outer point is liberty's first empty neighbour while g,
// p and q are blocked, or liberty itself when it has none.
bool OuterPointIsRoomy(GameRecord& r, int own, int other, int g, int p, int q, int liberty);

}  // namespace go
