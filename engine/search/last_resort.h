// The last-resort move chooser: eight stages of useful points when nothing
// else proposed a move, and the computer's pass.
#pragma once

#include "game/record.h"

namespace go {

// Leaves the chosen point in chosenMove, or 0 for a pass; after the human's
// pass (and not during a hint) the pass ends the game through the window.
// opp is the colour that has just moved, own the colour the computer moves for.
// Writes the number of the stage being tried into ruleNumber. Expects the
// whole-board analysis of the position and the search marks of the think.
void ChoosePassDecisionMove(GameRecord& r, int opp, int own);

// The stages' finders. Each leaves the board as it found it; a point answered
// is free (empty and unmarked), 0 means none.

// Stage 1: true when an own chain of three or four liberties with a living
// label, the first in chain order, gave an extension (then in chosenMove).
bool ScanWeakOwnChains(GameRecord& r, int opp, int own);

// The free point beside the own chain where a stone keeps a diagonal own
// two-liberty chain connected, the opponent cutting there could run and an own
// stone there is not captured; chosenMove := it. 0 when the chain touches only
// territory or eye space, or has no such point.
int FindExtensionForChain(GameRecord& r, int opp, int own, int chain);

// True when an opp stone at c, with the other liberty of the two-liberty chain
// through t blocked, could extend to a neighbour with more than one liberty.
// False when c or that liberty is not empty.
bool CanEscapeAfterAtari(GameRecord& r, int opp, int c, int t);

// Stage 2: the vital point of a bent three-point eye space that an own
// two-liberty stone and the own wall around it enclose, when the wall has no
// other eye space; chosenMove := it.
int FindEyeShapeMove(GameRecord& r, int own);

// True when no stone of the chain touches an empty point of eye space or territory.
bool ChainTouchesNoEyeSpace(const GameRecord& r, int chain);

// Stage 3: a liberty of an own two-liberty chain inside eye space whose other
// own neighbour would be short of liberties after the exchange at the two
// liberties; chosenMove := it.
int FindEyeSpaceCapture(GameRecord& r, int opp, int own);

// The first empty neighbour outside eye space of the other own chain beside
// the liberty; 0 when the liberty touches no other own chain.
int CaptureInEyeSpaceStep(const GameRecord& r, int own, int liberty, int chain);

// The chain of the first neighbour of point, in the neighbour order, that is a
// stone of colour outside chain; 0 when there is none.
int OtherNeighbourChain(const GameRecord& r, int colour, int point, int chain);

// Stage 4, for the own two-liberty chain beside the self-atari point: a
// liberty of an opponent two-liberty chain that can be caught, the liberty of
// an adjacent chain in atari, or the chain's other liberty when an own stone
// there is not captured; chosenMove := it.
int FindMoveNearSelfAtariMark(GameRecord& r, int opp, int point, int chain);

// Stage 5, for a capturable opponent chain: beside it, the free point where
// the opponent would get the most liberties and an own stone is not captured,
// when a weak own group touches the chain and has no neighbour in atari left
// unanswered.
int FindBestEscapeExtension(GameRecord& r, int opp, int own, int chain);

// True when a stone of the chain touches a chain in atari whose neighbourLabel is 0.
bool HasUnansweredAtariNeighbour(const GameRecord& r, int chain);

// Stage 7, for an own three-liberty chain: the free point of eye space or
// territory beside it that joins another own chain past an opponent stone,
// where the opponent would get more than one liberty and the joined chain more
// than three.
int FindChainExtensionForPass(GameRecord& r, int opp, int own, int chain);

}  // namespace go
