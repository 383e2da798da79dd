// The small board queries every engine routine is built on: liberties of a
// stone that would be played, the liberty finders, near-chain floods, labels.
#pragma once

#include "game/board_predicates.h"

namespace go {

// Liberties of the chain a stone of colour at p would form, no captures
// counted; 0 when p is not empty. The board is left as it was.
int LibertiesAfterMove(GameRecord& r, int colour, int p);

// As LibertiesAfterMove after lifting every neighbouring opponent chain in
// atari (judged by chainLiberties of the real board); lifted stones are put
// back and floodParam holds how many there were.
int LibertiesAfterMoveWithCaptures(GameRecord& r, int colour, int opponent, int p);

// Removes the floodOtherColour chain through p and pushes its points onto
// captureStack. A stone that finds the stack full stays on the board.
void LiftCapturedChain(GameRecord& r, int p);

// Adds the liberties of the floodColour chain through p to floodCount; leaves its marks.
void CountChainLiberties(GameRecord& r, int p);

// Zeroes chainVisitMarks at p and at every marked point connected to it.
void ClearChainMarks(GameRecord& r, int p);

// The three liberty finders: the first liberties of the chain through p in
// flood order, also in foundLiberties; an out not found is 0. Each answers true
// when it found all the liberties it asks for. The board is left as it was.
bool FindOnlyLiberty(GameRecord& r, int p, int& liberty);
bool FindTwoLiberties(GameRecord& r, int p, int& first, int& second);
bool FindThreeLiberties(GameRecord& r, int p, int& first, int& second, int& third);

// True when a stone of colour at p keeps more than two liberties, or two without
// filling next to the liberty of the opponent chain in atari that chain could take.
bool IsSafeExtension(GameRecord& r, int colour, int p, int chain);

// Adds floodParam to chainBonus of every floodOtherColour chain near chain floodCount.
void AccumulateNearChains(GameRecord& r);

// The flood behind the two operations around it: true when the floodOtherColour
// chain through p touches chain floodCount directly, across one empty point in
// a line, or across a diagonal whose two points between are empty. Leaves marks.
bool ChainNearChain(GameRecord& r, int p);
// ChainNearChain for the chain through p and the numbered chain; clears its marks.
bool IsChainNearChain(GameRecord& r, int chain, int p);

// True when a stone of chain touches a stone labelled label, directly or across one empty point in a line.
bool ChainTouchesGroup(const GameRecord& r, int chain, int label);

// True when no stone of chain touches a stone of colour with fewer than three
// liberties and a capturable label (-14..-1), the stone at p itself left out;
// false also when p does not hold colour.
bool HasNoWeakNeighbourChain(GameRecord& r, int colour, int chain, int p);
// True when no stone of the chain through p touches a stone of colour with fewer
// than n liberties and a capturable label (-14..-1).
bool HasNoCapturableNeighbourChain(GameRecord& r, int colour, int p, int n);
// True when every stone of colour among the eight points around p carries one
// label, and that label is not a weak group's (above 1500 with a digit below 4).
bool NeighboursShareLabel(const GameRecord& r, int colour, int p);

// groupLabel := label on every stone of chain; its weaknessLevel := 0.
void SetChainLabel(GameRecord& r, int chain, int label);
bool AllNeighboursEmpty(const GameRecord& r, int p);
bool ArePointsAdjacent(int p, int q);
// regionMarks := 99 at every move-list point labelled label.
void MarkGroupStones(GameRecord& r, int label);

// Neighbourhood tests and finders; X is a colour, c a chain number.
bool HasNoNeighbourOfColour(const GameRecord& r, int X, int q);
int FirstNeighbourOfColour(const GameRecord& r, int X, int q);
bool HasNoAtariNeighbour(const GameRecord& r, int q);
bool HasNoReadingAtariNeighbour(const GameRecord& r, int q);
bool HasNoAtariNeighbourOfColour(const GameRecord& r, int X, int q);
int FirstEmptyNeighbour(const GameRecord& r, int q);
bool HasOtherTwoLibertyNeighbour(const GameRecord& r, int X, int q, int c);
bool HasDeadNeighbour(const GameRecord& r, int q);
bool HasDiagonalLostTwoLibertyChain(const GameRecord& r, int X, int q);
bool HasShortNeighbourOfColour(const GameRecord& r, int X, int q);
int FirstRoomyEmptyNeighbour(GameRecord& r, int X, int q);
int CountNeighboursInChain(const GameRecord& r, int q, int c);

}  // namespace go
