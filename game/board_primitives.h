// The small board queries every engine routine is built on: liberties of a
// stone that would be played, the liberty finders, near-chain floods, labels.
#pragma once

#include "game/record.h"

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
// flood order, also in foundLiberties; an out not found is 0. Each answers 1
// when it found all the liberties it asks for. The board is left as it was.
int FindOnlyLiberty(GameRecord& r, int p, int& liberty);
int FindTwoLiberties(GameRecord& r, int p, int& first, int& second);
int FindThreeLiberties(GameRecord& r, int p, int& first, int& second, int& third);

// 1 when a stone of colour at p keeps more than two liberties, or two without
// filling next to the liberty of the opponent chain in atari that chain could take.
int IsSafeExtension(GameRecord& r, int colour, int p, int chain);

// Adds floodParam to chainBonus of every floodOtherColour chain near chain floodCount.
void AccumulateNearChains(GameRecord& r);

// The flood behind the two operations around it: 1 when the floodOtherColour
// chain through p touches chain floodCount directly, across one empty point in
// a line, or across a diagonal whose two points between are empty. Leaves marks.
int ChainNearChain(GameRecord& r, int p);
// ChainNearChain for the chain through p and the numbered chain; clears its marks.
int IsChainNearChain(GameRecord& r, int chain, int p);

// 1 when a stone of chain touches a stone labelled label, directly or across one empty point in a line.
int ChainTouchesGroup(GameRecord& r, int chain, int label);

// 1 when no stone of chain touches a stone of colour with fewer than three
// liberties and a capturable label (-14..-1), the stone at p itself left out;
// 0 also when p does not hold colour.
int HasNoWeakNeighbourChain(GameRecord& r, int colour, int chain, int p);
// 1 when no stone of the chain through p touches a stone of colour with fewer
// than n liberties and a capturable label (-14..-1).
int HasNoCapturableNeighbourChain(GameRecord& r, int colour, int p, int n);
// 1 when every stone of colour among the eight points around p carries one
// label, and that label is not a weak group's (above 1500 with a digit below 4).
int NeighboursShareLabel(GameRecord& r, int colour, int p);

// groupLabel := label on every stone of chain; its weaknessLevel := 0.
void SetChainLabel(GameRecord& r, int chain, int label);
int AllNeighboursEmpty(const GameRecord& r, int p);
int ArePointsAdjacent(int p, int q);
// regionMarks := 99 at every move-list point labelled label.
void MarkGroupStones(GameRecord& r, int label);

// Neighbourhood tests and finders; X is a colour, c a chain number.
int HasNoNeighbourOfColour(const GameRecord& r, int X, int q);
int FirstNeighbourOfColour(const GameRecord& r, int X, int q);
int HasNoAtariNeighbour(const GameRecord& r, int q);
int HasNoReadingAtariNeighbour(const GameRecord& r, int q);
int HasNoAtariNeighbourOfColour(const GameRecord& r, int X, int q);
int FirstEmptyNeighbour(const GameRecord& r, int q);
int HasOtherTwoLibertyNeighbour(const GameRecord& r, int X, int q, int c);
int HasDeadNeighbour(const GameRecord& r, int q);
int HasDiagonalLostTwoLibertyChain(const GameRecord& r, int X, int q);
int HasShortNeighbourOfColour(const GameRecord& r, int X, int q);
int FirstRoomyEmptyNeighbour(GameRecord& r, int X, int q);
int CountNeighboursInChain(const GameRecord& r, int q, int c);

}  // namespace go
