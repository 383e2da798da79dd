// The small board queries every engine routine is built on: liberties of a
// stone that would be played, the liberty finders, near-chain floods, labels.
#include "game/board_primitives.h"

#include "game/board_predicates.h"
#include "game/chain_walks.h"
#include "game/codes.h"
#include "game/trial_stone.h"

namespace go {

namespace {

constexpr int visitedStone = 1;    // chainVisitMarks on a stone a flood has visited
constexpr int countedLiberty = 5;  // chainVisitMarks on a liberty CountChainLiberties has counted

// The first liberty of the floodColour chain through s in depth-first order,
// into foundLiberties[0]. Answers true once it is found.
bool FirstLibertyFlood(GameRecord& r, int s) {
  r.chainVisitMarks[s] = visitedStone;
  for (int d : neighbourOffsets) {
    if (IsEmpty(r, s + d)) {
      r.foundLiberties[0] = s + d;
      return true;
    }
  }
  for (int d : neighbourOffsets) {
    const int n = s + d;
    if (r.chainVisitMarks[n] == 0 && r.boardColour[n] == r.floodColour && FirstLibertyFlood(r, n)) return true;
  }
  return false;
}

// The first `wanted` liberties of the floodColour chain through s into
// foundLiberties. Every liberty but the last one wanted is blocked with
// probeMark so that it is not found twice. Answers true once the last is found.
bool LibertiesFlood(GameRecord& r, int s, int wanted) {
  r.chainVisitMarks[s] = visitedStone;
  for (int d : neighbourOffsets) {
    const int n = s + d;
    if (!IsEmpty(r, n)) continue;
    int k = 0;
    while (r.foundLiberties[k] != 0) ++k;
    r.foundLiberties[k] = n;
    if (k == wanted - 1) return true;
    r.boardColour[n] = probeMark;
  }
  for (int d : neighbourOffsets) {
    const int n = s + d;
    if (r.chainVisitMarks[n] == 0 && r.boardColour[n] == r.floodColour && LibertiesFlood(r, n, wanted)) return true;
  }
  return false;
}

// Runs the liberty flood for `wanted` liberties from p, then takes the blocks
// off the liberties it found (and only those) and clears its marks.
void FindLiberties(GameRecord& r, int p, int wanted) {
  for (int k = 0; k < wanted; ++k) r.foundLiberties[k] = 0;
  // A cell off the board is no chain: the flood of its colour would run along
  // the border cells and out of the maps.
  if (IsOffBoard(r, p)) return;
  r.floodColour = r.boardColour[p];
  LibertiesFlood(r, p, wanted);
  ClearChainMarks(r, p);
  for (int k = 0; k < wanted - 1; ++k) {
    if (r.foundLiberties[k] > 0) r.boardColour[r.foundLiberties[k]] = empty;
  }
}

}  // namespace

int LibertiesAfterMove(GameRecord& r, int colour, int p) {
  if (!IsEmpty(r, p)) return 0;
  r.floodColour = colour;
  TrialStone stone(r, p, colour);
  r.floodCount = 0;
  CountChainLiberties(r, p);
  ClearChainMarks(r, p);
  return r.floodCount;
}

int LibertiesAfterMoveWithCaptures(GameRecord& r, int colour, int opponent, int p) {
  if (!IsEmpty(r, p)) return 0;
  r.floodOtherColour = opponent;
  const int savedTop = r.captureStackTop;
  for (int d : neighbourOffsets) {
    const int n = p + d;
    if (r.boardColour[n] == opponent && r.chainLiberties[n] == 1) LiftCapturedChain(r, n);
  }
  r.floodParam = r.captureStackTop - savedTop;
  const int liberties = LibertiesAfterMove(r, colour, p);
  while (r.captureStackTop > savedTop) {
    r.boardColour[r.captureStack[r.captureStackTop]] = opponent;
    r.captureStackTop -= 1;
  }
  return liberties;
}

void LiftCapturedChain(GameRecord& r, int p) {
  // A stone that finds no room on captureStack stays on the board rather than
  // being lifted without a record of where it stood.
  if (r.captureStackTop + 1 >= captureStackSize) return;
  r.boardColour[p] = empty;
  r.captureStackTop += 1;
  r.captureStack[r.captureStackTop] = p;
  for (int d : neighbourOffsets) {
    if (r.boardColour[p + d] == r.floodOtherColour) LiftCapturedChain(r, p + d);
  }
}

void CountChainLiberties(GameRecord& r, int p) {
  r.chainVisitMarks[p] = visitedStone;
  for (int d : neighbourOffsets) {
    const int q = p + d;
    if (r.chainVisitMarks[q] != 0) continue;
    if (IsEmpty(r, q)) {
      r.chainVisitMarks[q] = countedLiberty;
      r.floodCount += 1;
    } else if (r.boardColour[q] == r.floodColour) {
      CountChainLiberties(r, q);
    }
  }
}

void ClearChainMarks(GameRecord& r, int p) {
  r.chainVisitMarks[p] = 0;
  for (int d : neighbourOffsets) {
    if (r.chainVisitMarks[p + d] != 0) ClearChainMarks(r, p + d);
  }
}

bool FindOnlyLiberty(GameRecord& r, int p, int& liberty) {
  r.foundLiberties[0] = 0;
  if (!IsOffBoard(r, p)) {
    r.floodColour = r.boardColour[p];
    FirstLibertyFlood(r, p);
    ClearChainMarks(r, p);
  }
  liberty = r.foundLiberties[0];
  return IsEmpty(r, liberty);
}

bool FindTwoLiberties(GameRecord& r, int p, int& first, int& second) {
  FindLiberties(r, p, 2);
  first = r.foundLiberties[0];
  second = r.foundLiberties[1];
  return IsEmpty(r, first) && IsEmpty(r, second);
}

bool FindThreeLiberties(GameRecord& r, int p, int& first, int& second, int& third) {
  FindLiberties(r, p, 3);
  first = r.foundLiberties[0];
  second = r.foundLiberties[1];
  third = r.foundLiberties[2];
  return IsEmpty(r, first) && IsEmpty(r, second) && IsEmpty(r, third);
}

bool IsSafeExtension(GameRecord& r, int colour, int p, int chain) {
  const int n = LibertiesAfterMove(r, colour, p);
  if (n > 2) return true;
  if (n < 2) return false;
  // Two liberties are enough unless the move fills next to the liberty of the
  // opponent chain in atari that this chain could take.
  const int s = r.captureOption[chain];
  if (s < 1) return true;
  const int liberty = r.atariLiberty[ChainOf(r, s)];
  return !ArePointsAdjacent(p, liberty);
}

bool ChainNearChain(GameRecord& r, int p) {
  const int t = r.floodCount;
  r.chainVisitMarks[p] = visitedStone;
  for (int d : neighbourOffsets) {
    if (ChainOf(r, p + d) == t) return true;
  }
  const bool below = IsEmpty(r, p + 1);
  const bool above = IsEmpty(r, p - 1);
  if (below && ChainOf(r, p + 2) == t) return true;
  if (above && ChainOf(r, p - 2) == t) return true;
  // Across one empty point in a line, or across a diagonal whose two
  // connecting points are both empty.
  for (int side : {21, -21}) {
    if (!IsEmpty(r, p + side)) continue;
    if (ChainOf(r, p + 2 * side) == t) return true;
    if (below && ChainOf(r, p + side + 1) == t) return true;
    if (above && ChainOf(r, p + side - 1) == t) return true;
  }
  for (int d : neighbourOffsets) {
    const int n = p + d;
    if (r.chainVisitMarks[n] == 0 && r.boardColour[n] == r.floodOtherColour && ChainNearChain(r, n)) return true;
  }
  return false;
}

bool IsChainNearChain(GameRecord& r, int chain, int p) {
  r.floodCount = chain;
  r.floodOtherColour = r.boardColour[p];
  const bool near = ChainNearChain(r, p);
  ClearChainMarks(r, p);
  return near;
}

void AccumulateNearChains(GameRecord& r) {
  WalkChains(r, [&](int chain, int p) {
    if (r.boardColour[p] == r.floodOtherColour && ChainNearChain(r, p)) r.chainBonus[chain] += r.floodParam;
    return false;
  });
  for (int p = 0; p < r.mapCopyBytes; ++p) r.chainVisitMarks[p] = 0;
}

bool ChainTouchesGroup(const GameRecord& r, int chain, int label) {
  for (int i = r.moveCount; i >= 1; --i) {
    const int s = r.moveList[i];
    if (r.chainId[s] != chain || !IsStoneOrBlock(r, s)) continue;
    for (int d : neighbourOffsets) {
      if (r.groupLabel[s + d] == label) return true;
    }
    for (int d : neighbourOffsets) {
      if (IsEmpty(r, s + d) && r.groupLabel[s + 2 * d] == label) return true;
    }
  }
  return false;
}

bool HasNoWeakNeighbourChain(GameRecord& r, int colour, int chain, int p) {
  if (r.boardColour[p] != colour) return false;
  // The stone at p is blocked so that it does not count as a weak neighbour.
  TrialStone block(r, p, probeMark);
  for (int i = r.moveCount; i >= 1; --i) {
    const int s = r.moveList[i];
    if (r.chainId[s] != chain) continue;
    for (int d : neighbourOffsets) {
      const int n = s + d;
      if (r.boardColour[n] == colour && r.chainLiberties[n] < 3 && IsCatchableNeighbourLabel(r.groupLabel[n])) {
        return false;
      }
    }
  }
  return true;
}

namespace {

// True when some stone of the floodColour chain through p touches a capturable
// floodOtherColour chain with fewer than floodParam liberties.
bool CapturableNeighbourFlood(GameRecord& r, int p) {
  r.chainVisitMarks[p] = visitedStone;
  for (int d : neighbourOffsets) {
    const int n = p + d;
    if (r.boardColour[n] == r.floodOtherColour && r.chainLiberties[n] < r.floodParam &&
        IsCatchableNeighbourLabel(r.groupLabel[n])) {
      return true;
    }
  }
  for (int d : neighbourOffsets) {
    const int n = p + d;
    if (r.chainVisitMarks[n] == 0 && r.boardColour[n] == r.floodColour && CapturableNeighbourFlood(r, n)) return true;
  }
  return false;
}

}  // namespace

bool HasNoCapturableNeighbourChain(GameRecord& r, int colour, int p, int n) {
  r.floodOtherColour = colour;
  r.floodColour = r.boardColour[p];
  r.floodParam = n;
  const bool found = CapturableNeighbourFlood(r, p);
  ClearChainMarks(r, p);
  return !found;
}

bool NeighboursShareLabel(const GameRecord& r, int colour, int p) {
  int b = 0;
  for (int d : aroundOffsets) {
    if (r.boardColour[p + d] != colour) continue;
    if (b != 0 && r.groupLabel[p + d] != b) return false;
    b = r.groupLabel[p + d];
  }
  if (b == 0 || IsWeakInClass(b, closedThriceLabel)) return false;  // no group, or a weak one
  return true;
}

void SetChainLabel(GameRecord& r, int chain, int label) {
  for (int i = r.moveCount; i >= 1; --i) {
    const int p = r.moveList[i];
    if (r.chainId[p] == chain && IsStoneOrBlock(r, p)) r.groupLabel[p] = label;
  }
  r.weaknessLevel[chain] = 0;
}

bool AllNeighboursEmpty(const GameRecord& r, int p) {
  for (int d : neighbourOffsets) {
    if (!IsEmpty(r, p + d)) return false;
  }
  return true;
}

bool ArePointsAdjacent(int p, int q) { return q == p + 21 || p == q + 21 || q == p + 1 || p == q + 1; }

void MarkGroupStones(GameRecord& r, int label) {
  for (int i = r.moveCount; i >= 1; --i) {
    const int p = r.moveList[i];
    if (r.groupLabel[p] == label) r.regionMarks[p] = 99;
  }
}

bool HasNoNeighbourOfColour(const GameRecord& r, int X, int q) { return FirstNeighbourOfColour(r, X, q) == 0; }

int FirstNeighbourOfColour(const GameRecord& r, int X, int q) {
  for (int d : neighbourOffsets) {
    if (r.boardColour[q + d] == X) return q + d;
  }
  return 0;
}

bool HasNoAtariNeighbour(const GameRecord& r, int q) {
  for (int d : neighbourOffsets) {
    if (r.chainLiberties[q + d] == 1) return false;
  }
  return true;
}

bool HasNoReadingAtariNeighbour(const GameRecord& r, int q) {
  for (int d : neighbourOffsets) {
    if (r.readingLiberties[q + d] == 1) return false;
  }
  return true;
}

bool HasNoAtariNeighbourOfColour(const GameRecord& r, int X, int q) {
  for (int d : neighbourOffsets) {
    if (r.boardColour[q + d] == X && r.chainLiberties[q + d] == 1) return false;
  }
  return true;
}

int FirstEmptyNeighbour(const GameRecord& r, int q) {
  for (int d : neighbourOffsets) {
    if (IsEmpty(r, q + d)) return q + d;
  }
  return 0;
}

bool HasOtherTwoLibertyNeighbour(const GameRecord& r, int X, int q, int c) {
  for (int d : neighbourOffsets) {
    const int n = q + d;
    if (r.boardColour[n] == X && r.chainLiberties[n] == 2 && ChainOf(r, n) != c) return true;
  }
  return false;
}

bool HasDeadNeighbour(const GameRecord& r, int q) {
  for (int d : neighbourOffsets) {
    if (IsDeadStoneLabel(r.groupLabel[q + d])) return true;
  }
  return false;
}

bool HasDiagonalLostTwoLibertyChain(const GameRecord& r, int X, int q) {
  for (int d : diagonalOffsets) {
    const int n = q + d;
    if (r.boardColour[n] == X && (r.groupLabel[n] == caughtTwoLibertyLabel || r.groupLabel[n] == deadTwoLibertyLabel))
      return true;
  }
  return false;
}

bool HasShortNeighbourOfColour(const GameRecord& r, int X, int q) {
  for (int d : neighbourOffsets) {
    if (r.boardColour[q + d] == X && r.chainLiberties[q + d] < 3) return true;
  }
  return false;
}

int FirstRoomyEmptyNeighbour(GameRecord& r, int X, int q) {
  const int g = FirstEmptyNeighbour(r, q);
  return g != 0 && LibertiesAfterMove(r, X, g) > 2 ? g : 0;
}

int CountNeighboursInChain(const GameRecord& r, int q, int c) {
  int count = 0;
  for (int d : neighbourOffsets) {
    if (ChainOf(r, q + d) == c) ++count;
  }
  return count;
}

}  // namespace go
