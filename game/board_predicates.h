// The one-line questions every rule asks of the record: what stands on a
// point, whose it is, which chain it belongs to, and what its label says.
#pragma once

#include <initializer_list>

#include "game/codes.h"
#include "game/record.h"

namespace go {

// ---- what stands on a point ----

// True when p is an empty point: no stone, no probe block, not off the board.
inline bool IsEmpty(const GameRecord& r, int p) { return r.boardColour[p] == empty; }

// True when every one of the points is empty.
inline bool AllEmptyPoints(const GameRecord& r, std::initializer_list<int> points) {
  for (const int p : points) {
    if (!IsEmpty(r, p)) return false;
  }
  return true;
}

// True when a black or a white stone stands on p.
inline bool IsStone(const GameRecord& r, int p) { return r.boardColour[p] == black || r.boardColour[p] == white; }

// True when a stone or a probe block stands on p (boardColour 1 or more): the
// walks that take "a point holding a stone" as boardColour above 0, where the
// block counts as occupied like every test treats it.
inline bool IsStoneOrBlock(const GameRecord& r, int p) { return r.boardColour[p] > 0; }

// True for a cell outside the 9x9 board.
inline bool IsOffBoard(const GameRecord& r, int p) { return r.boardColour[p] == offBoard; }

// True when p holds colour (a stone colour, empty or offBoard).
inline bool Holds(const GameRecord& r, int p, int colour) { return r.boardColour[p] == colour; }

// True when p holds colour and its chain has exactly that many liberties.
inline bool HoldsWithLiberties(const GameRecord& r, int p, int colour, int liberties) {
  return r.boardColour[p] == colour && r.chainLiberties[p] == liberties;
}

// True when one of p and q holds colour and the other is empty: the pair
// whose colours add up to colour.
inline bool OneHoldsOtherEmpty(const GameRecord& r, int p, int q, int colour) {
  return (Holds(r, p, colour) && IsEmpty(r, q)) || (IsEmpty(r, p) && Holds(r, q, colour));
}

// A free point: empty, and its chainId carries no mark (no ko, suicide or search mark).
inline bool IsFree(const GameRecord& r, int p) { return IsEmpty(r, p) && r.chainId[p] == 0; }

// True when chainId at p is 0: an empty point without a mark, or a trial
// stone that no rebuild has numbered on such a point.
inline bool HasNoChainNumber(const GameRecord& r, int p) { return r.chainId[p] == 0; }

// The chain number of the stone at p; 0 for an empty point, a mark or a cell
// off the board. A trial stone that no rebuild has numbered yet stands on the
// mark of the empty point under it (a ko or suicide mark), which is no chain.
inline int ChainOf(const GameRecord& r, int p) {
  if (r.boardColour[p] <= 0 || r.boardColour[p] == probeMark) return 0;
  const int chain = r.chainId[p];
  return chain > 0 && chain < chainTableSize ? chain : 0;
}

// Calls visit(along) for each line through p that is the second from an
// edge, the column first: along = 1 on the second column (edgeDistanceX 2),
// 21 on the second row (edgeDistanceY 2). True at the first visit that accepts.
template <class Visit>
bool AnySecondLineThrough(const GameRecord& r, int p, Visit visit) {
  if (r.edgeDistanceX[p] == 2 && visit(1)) return true;
  return r.edgeDistanceY[p] == 2 && visit(21);
}

// The line q stands on, counted from the edge that step (±21 along x, ±1
// along y) leads to: 1 on that edge.
inline int LinesToEdge(const GameRecord& r, int q, int step) {
  const bool alongX = step == 21 || step == -21;
  const int coordinate = alongX ? r.pointX[q] : r.pointY[q];
  return step > 0 ? r.lineCoord[9] - coordinate + 1 : coordinate - r.lineCoord[0] + 1;
}

// True when none of the four diagonal points of p is empty: stones, probe
// blocks or cells off the board.
inline bool AllDiagonalsOccupied(const GameRecord& r, int p) {
  for (int d : diagonalOffsets) {
    if (IsEmpty(r, p + d)) return false;
  }
  return true;
}

// The last move's point; 0 for a pass or before the first move.
inline int LastMove(const GameRecord& r) { return r.moveList[r.moveCount]; }

// The other liberty of a two-liberty chain, seen from its liberty q
// (firstLiberty and secondLiberty of the chain-tactics pass).
inline int OtherLiberty(const GameRecord& r, int chain, int q) {
  return r.firstLiberty[chain] == q ? r.secondLiberty[chain] : r.firstLiberty[chain];
}

// A per-chain table read for the chain of the stone at p; 0 at a point that
// holds no stone (an empty point, marked or not, a probe block, a cell off the
// board), whatever entry 0 of the table holds.
inline int ChainValueOf(const GameRecord& r, const ChainTable& table, int p) {
  const int chain = ChainOf(r, p);
  return chain == 0 ? 0 : table[chain];
}

// The status digit stored for the chain of the stone at p (chainStatusDigit);
// 0 for a point without a chain.
inline int ChainStatusOf(const GameRecord& r, int p) { return ChainValueOf(r, r.chainStatusDigit, p); }

// The liberties of the chain through the stone at p; 0 where no stone stands.
inline int LibertiesOf(const GameRecord& r, int p) { return IsStone(r, p) ? r.chainLiberties[p] : 0; }

// ---- colours ----

// True for black and white.
constexpr bool IsStoneColour(int colour) { return colour == black || colour == white; }

// The colour the engine moves for (moverIsBlack).
inline int MoverColour(const GameRecord& r) { return r.moverIsBlack != 0 ? black : white; }

// True when colour is the colour the engine moves for.
inline bool IsMoverColour(const GameRecord& r, int colour) { return colour == MoverColour(r); }

// ---- group labels ----

// A weak group: above atariOrClosedLabel with a status digit below 3.
constexpr bool IsWeakLabel(int label) { return label > atariOrClosedLabel && statusDigit(label) < 3; }

// A weak group of the given digit: above atariOrClosedLabel with exactly that status digit.
constexpr bool IsWeakLabelWithDigit(int label, int digit) {
  return label > atariOrClosedLabel && statusDigit(label) == digit;
}

// The weakest groups: above atariOrClosedLabel with status digit 0.
constexpr bool IsWeakestLabel(int label) { return IsWeakLabelWithDigit(label, 0); }

// The highest status digit of a weak unit in the sense of IsWeakInClass.
constexpr int weakInClassDigitMost = 3;

// A unit of the class above classLabel whose status digit is at most 3: the
// weak units of the key-point pass (classLabel atariOrClosedLabel) and the
// weak groups of the closed classes.
constexpr bool IsWeakInClass(int label, int classLabel) {
  return label > classLabel && statusDigit(label) <= weakInClassDigitMost;
}

// A group not in danger: any label below atariOrClosedLabel, or a status digit
// above 2. A label of exactly atariOrClosedLabel is neither weak nor strong.
constexpr bool IsStrongLabel(int label) { return label < atariOrClosedLabel || statusDigit(label) > 2; }

// A label above 1: a stone neither caught nor of label 1 (givenUpLabel,
// settledCornerLabel and revivedSmallChainLabel share it), which the weak-chain
// generators of the search leave alone.
constexpr bool IsLabelAboveOne(int label) { return label > givenUpLabel; }

// A dead stone's label: below deadLabelBelow.
constexpr bool IsDeadStoneLabel(int label) { return label < deadLabelBelow; }

// A capturable or dead stone's label: negative.
constexpr bool IsCaughtLabel(int label) { return label < 0; }

// A positive label: a stone neither capturable nor dead (0 is no label yet).
constexpr bool IsNotCaughtLabel(int label) { return label > 0; }

// Labelled settled: a label above 0 or below -15, one the analysis did not
// mark as capturable (-15 to 0).
constexpr bool IsLabelledSettled(int label) { return label > 0 || label < settledLabelBelow; }

// The caught labels the neighbour-chain tests look for: -14 to -1.
constexpr bool IsCatchableNeighbourLabel(int label) { return label >= catchableNeighbourFrom && IsCaughtLabel(label); }

// A stone in atari with this label still threatens its neighbours: -9 or more.
constexpr bool IsLiveAtariLabel(int label) { return label >= liveAtariLabelFrom; }

// A dead stone that takes part in the snapback and race tests: below deadRaceLabelBelow.
constexpr bool IsDeadRaceLabel(int label) { return label < deadRaceLabelBelow; }

// ---- vitalPoints marks ----

// A key-point mark of weak units (keyPointBase + colour, keyPointBoth), read
// as the whole range keyPointBase to keyPointMarksEnd.
constexpr bool IsKeyPointMark(int mark) { return mark >= keyPointBase && mark < keyPointMarksEnd; }

// True when p carries the key point of a weak unit of colour, or of weak units of both colours.
inline bool IsKeyPointOf(const GameRecord& r, int p, int colour) {
  const int mark = r.vitalPoints[p];
  return mark == keyPointBoth || mark == keyPointBase + colour;
}

// ---- stones and their labels ----

// A stone of colour whose group is not in danger (IsStrongLabel).
inline bool IsStrongStone(const GameRecord& r, int p, int colour) {
  return Holds(r, p, colour) && IsStrongLabel(r.groupLabel[p]);
}

// A stone of colour in a weak group (IsWeakLabel).
inline bool IsWeakStone(const GameRecord& r, int p, int colour) {
  return Holds(r, p, colour) && IsWeakLabel(r.groupLabel[p]);
}

}  // namespace go
