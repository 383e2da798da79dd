// Direct move finders over the real board and the current analysis; each
// answers one point (or chain) and leaves the board as it found it.
#include "engine/core/direct_moves.h"

#include <array>

#include "game/board_predicates.h"
#include "game/board_primitives.h"
#include "engine/core/candidate_list.h"
#include "game/chain_walks.h"
#include "engine/core/reading_board.h"
#include "game/codes.h"

namespace go {

namespace {

// The territory of the side not moving.
int OpponentTerritory(const GameRecord& r) { return TerritoryCode(Opponent(MoverColour(r))); }

// The first unmarked empty neighbour of q outside eye space where a stone of c
// gets more than minimum liberties. A liberty entry of 0 (a chain whose
// liberties could not be found) has no neighbours to try.
int RoomyExtension(GameRecord& r, int c, int q, int minimum) {
  if (!IsOnBoard(q)) return 0;
  for (int d : neighbourOffsets) {
    const int n = q + d;
    if (IsFree(r, n) && r.groupLabel[n] < regionUnderEvaluation && LibertiesAfterMove(r, c, n) > minimum) {
      return n;
    }
  }
  return 0;
}

}  // namespace

void AtariTwoLibertyChain(GameRecord& r, int c, int stone) {
  const int o = Opponent(c);
  int f = 0;
  int s = 0;
  if (!FindTwoLiberties(r, stone, f, s)) return;
  const int score = r.chainSize[ChainOf(r, stone)];
  if (HasNoChainNumber(r, f) && LibertiesAfterMoveWithCaptures(r, o, c, f) > 1 &&
      LibertiesAfterMoveWithCaptures(r, c, o, s) == 3 && AtariHolds(r, o, c, s, f)) {
    AddCandidate(r, f, score, 8);
  } else if (HasNoChainNumber(r, s) && LibertiesAfterMoveWithCaptures(r, o, c, s) >= 2 &&
             LibertiesAfterMoveWithCaptures(r, c, o, f) == 3 && AtariHolds(r, o, c, f, s)) {
    AddCandidate(r, s, score, 8);
  }
}

bool AtariHolds(GameRecord& r, int x, int y, int e, int t) {
  if (!IsEmpty(r, e) || !IsEmpty(r, t)) return false;
  if (!HasReadingRoom(r, r.moveCount, 2)) return false;  // no room to read: no follow-up
  const int top = r.moveCount + 2;
  ReadingStone atari(r, t, x, r.moveCount + 1);
  ReadingStone extension(r, e, y, top);
  LiftedStones lifted(r, x, RebuildReadingChains(r, top, x));
  const int k = r.readingChainId[e];
  // A follow-up: an empty point beside the extended chain where x, keeping more
  // than one liberty, also touches another two-liberty chain of y.
  for (int i = top; i >= 1; --i) {
    const int s = r.moveList[i];
    if (s <= 0 || !IsStoneOrBlock(r, s) || r.readingChainId[s] != k) continue;
    for (int d : neighbourOffsets) {
      const int n = s + d;
      if (!IsEmpty(r, n)) continue;
      bool presses = false;
      for (int d2 : neighbourOffsets) {
        const int m = n + d2;
        presses = presses || (m != s && r.boardColour[m] == y && r.readingChainId[m] != k &&
                              r.readingLiberties[m] == 2);
      }
      if (presses && ReadingLibertiesIfPlayed(r, x, y, n) > 1) return true;
    }
  }
  return false;
}

int FindCapturableNeighbourChain(const GameRecord& r, int colour, int chain) {
  int found = 0;
  WalkChainStones(r, chain, [&](int s) {
    for (int d : neighbourOffsets) {
      const int n = s + d;
      if (!HoldsWithLiberties(r, n, colour, 1)) continue;
      const int k = ChainOf(r, n);
      if (r.snapbackPartner[k] == 0 && r.chainId[r.atariLiberty[k]] != koMark) {
        found = k;
        return true;
      }
    }
    return false;
  });
  return found;
}

int CaptureAtariNeighbourOf(const GameRecord& r, int chain1, int chain2) {
  for (int i = r.moveCount; i >= 1; --i) {
    const int s = r.moveList[i];
    if (s <= 0) continue;
    const int k = ChainOf(r, s);
    if (k == 0 || (k != chain1 && k != chain2)) continue;
    // Only the first neighbour in atari with a free liberty counts for this stone.
    for (int d : neighbourOffsets) {
      const int n = s + d;
      if (r.chainLiberties[n] != 1) continue;
      const int a = r.atariLiberty[ChainOf(r, n)];
      if (!IsFree(r, a)) continue;
      if (FirstEmptyNeighbour(r, a) != 0) return a;
      break;
    }
  }
  return 0;
}

int CaptureAtariNeighbourOfChain(const GameRecord& r, int chain) {
  return CaptureAtariNeighbourOf(r, chain, chain);
}

int ExtensionForFour(GameRecord& r, int c, int q) { return RoomyExtension(r, c, q, 3); }

int ExtensionForThree(GameRecord& r, int c, int q) { return RoomyExtension(r, c, q, 2); }

int DeadChainRescueThreat(GameRecord& r, int c) {
  int bestValue = 0;
  int bestPoint = 0;
  bool found = false;
  WalkChains(r, [&](int chain, int s) {
    if (r.boardColour[s] != c || !IsDeadStoneLabel(r.groupLabel[s])) return false;
    int p = 0;
    if (r.chainLiberties[s] == 1) {
      p = ExtensionForFour(r, c, r.atariLiberty[chain]);
    } else if (r.chainLiberties[s] == 2) {
      p = ExtensionForThree(r, c, r.firstLiberty[chain]);
      if (p == 0) p = ExtensionForThree(r, c, r.secondLiberty[chain]);
    }
    const int value = r.chainSize[chain] + r.chainBonus[chain];
    if (p > 0 && (!found || value > bestValue)) {
      found = true;
      bestValue = value;
      bestPoint = p;
    }
    return false;
  });
  return bestPoint;
}

bool NoNeutralNeighbour(const GameRecord& r, int p) {
  for (int d : neighbourOffsets) {
    if (r.groupLabel[p + d] == neutralRegion) return false;
  }
  return true;
}

int AttackBestTwoLibertyChain(const GameRecord& r, int c) {
  int best = 0;
  int bestValue = 0;
  WalkChains(r, [&](int chain, int s) {
    if (r.boardColour[s] != c || r.chainLiberties[s] != 2 || !IsNotCaughtLabel(r.groupLabel[s]) ||
        r.besideKo[chain] != 0) {
      return false;
    }
    if (r.chainSize[chain] == 1) {
      for (int d : neighbourOffsets) {
        if (IsDeadStoneLabel(r.groupLabel[s + d])) return false;  // a single stone beside a dead chain
      }
    }
    const bool inEyeSpace = r.groupLabel[r.firstLiberty[chain]] > regionUnderEvaluation &&
                            r.groupLabel[r.secondLiberty[chain]] > regionUnderEvaluation;
    const int value = r.chainSize[chain] + r.chainBonus[chain] + (inEyeSpace ? 3 : 0);
    if (best == 0 || value > bestValue) {
      best = chain;
      bestValue = value;
    }
    return false;
  });
  if (best == 0) return 0;
  const int f = r.firstLiberty[best];
  const int s = r.secondLiberty[best];
  if (IsFree(r, f)) return f;
  if (IsFree(r, s)) return s;
  for (int q : {f, s}) {
    if (r.chainId[q] == selfAtariMark && r.groupLabel[q] > regionUnderEvaluation &&
        NoNeutralNeighbour(r, q)) {
      return q;
    }
  }
  return 0;
}

namespace {

// One corner invasion: the 2-2 point, the six points near it that must be
// empty and the 3-3 point. The lower left corner asks for (9, 11) where its
// mirror image of the others would be (9, 13).
struct CornerInvasion {
  int twoTwo;
  std::array<int, 6> mustBeEmpty;
  int threeThree;
};

const std::array<CornerInvasion, 4> cornerInvasions{{
    {PointAt(7, 7),
     {PointAt(7, 8), PointAt(7, 9), PointAt(8, 7), PointAt(8, 9), PointAt(9, 7), PointAt(9, 8)},
     PointAt(8, 8)},
    {PointAt(7, 13),
     {PointAt(7, 11), PointAt(7, 12), PointAt(8, 11), PointAt(8, 13), PointAt(9, 11), PointAt(9, 12)},
     PointAt(8, 12)},
    {PointAt(13, 7),
     {PointAt(11, 7), PointAt(11, 8), PointAt(12, 7), PointAt(12, 9), PointAt(13, 8), PointAt(13, 9)},
     PointAt(12, 8)},
    {PointAt(13, 13),
     {PointAt(11, 12), PointAt(11, 13), PointAt(12, 11), PointAt(12, 13), PointAt(13, 11),
      PointAt(13, 12)},
     PointAt(12, 12)},
}};

int CornerInvasionPoint(const GameRecord& r, int territory) {
  for (const auto& corner : cornerInvasions) {
    if (!IsFree(r, corner.twoTwo) || r.groupLabel[corner.twoTwo] != territory) continue;
    bool open = true;
    for (int p : corner.mustBeEmpty) open = open && IsEmpty(r, p);
    if (!open) continue;
    return IsFree(r, corner.threeThree) ? corner.threeThree : corner.twoTwo;
  }
  return 0;
}

bool IsTerritoryPoint(const GameRecord& r, int p, int territory) {
  return IsFree(r, p) && r.groupLabel[p] == territory;
}

// Beside a three-liberty stone s of o with open points on both sides across
// step e: the point s + d, when a two-liberty stone of o stands diagonally
// behind s on the far side. Tried for d = +1, -1 (e = 21), then +21, -21 (e = 1).
int ThinStoneInvasion(const GameRecord& r, int o, int s, int d, int e, int territory) {
  if (!IsFree(r, s - e) || !IsFree(r, s + e)) return 0;
  if (!IsTerritoryPoint(r, s + d, territory) || r.boardColour[s + 2 * d] == o) return 0;
  if (HoldsWithLiberties(r, s - d + e, o, 2) || HoldsWithLiberties(r, s - d - e, o, 2)) {
    return s + d;
  }
  return 0;
}

// One side of the gap s + d between s and the o stone at s + 2d: the diagonal
// s + d + e in o's territory, a weak m stone opposite at s + d - e.
bool GapSideHolds(GameRecord& r, int o, int m, int s, int d, int e, int territory) {
  const int diagonal = s + d + e;
  const int beside = s + e;
  const int beyond = s + 2 * d + e;
  const int helper = s + d - e;
  return IsEmpty(r, diagonal) && r.groupLabel[diagonal] == territory && IsFree(r, beside) && IsFree(r, beyond) &&
         r.boardColour[helper] == m && IsCaughtLabel(r.groupLabel[helper]) && r.chainLiberties[helper] > 2 &&
         LibertiesAfterMove(r, m, beside) > 2 && LibertiesAfterMove(r, m, beyond) > 2 &&
         LibertiesAfterMove(r, o, diagonal) < 5;
}

// The one-point gap s + d between two short-of-liberties stones of o, tried
// for d = +21 (sides e = -1, +1) and d = +1 (sides e = -21, +21).
int GapInvasion(GameRecord& r, int o, int m, int s, int d, int e, int territory) {
  const int gap = s + d;
  const int other = s + 2 * d;
  if (!IsFree(r, gap) || r.boardColour[other] != o || r.chainLiberties[other] >= 5) {
    return 0;
  }
  if (GapSideHolds(r, o, m, s, d, e, territory) || GapSideHolds(r, o, m, s, d, -e, territory)) {
    return gap;
  }
  return 0;
}

// An open point on the second line, away from every stone along the edge.
int SecondLineInvasion(const GameRecord& r, int territory) {
  for (int j = firstPoint; j <= lastPoint; ++j) {
    if (!IsOnBoard(j) || !IsTerritoryPoint(r, j, territory)) continue;
    bool open = true;
    for (int d : neighbourOffsets) open = open && IsEmpty(r, j + d);
    for (int d : diagonalOffsets) open = open && IsEmpty(r, j + d);
    if (!open) continue;
    if (r.edgeDistanceX[j] == 2 && IsEmpty(r, j + 2) && IsEmpty(r, j - 2) && IsEmpty(r, j + 3) &&
        IsEmpty(r, j - 3)) {
      return j;
    }
    if (r.edgeDistanceY[j] == 2 && IsEmpty(r, j + 42) && IsEmpty(r, j - 42) &&
        IsEmpty(r, j + 63) && IsEmpty(r, j - 63)) {
      return j;
    }
  }
  return 0;
}

}  // namespace

int InvasionPoint(GameRecord& r, int o, int m) {
  const int territory = OpponentTerritory(r);
  if (const int p = CornerInvasionPoint(r, territory)) return p;
  for (int i = r.moveCount; i >= 1; --i) {
    const int s = r.moveList[i];
    if (s <= 0 || r.boardColour[s] != o || !IsNotCaughtLabel(r.groupLabel[s])) continue;
    if (r.chainLiberties[s] == 3) {
      for (auto [d, e] : {std::array{1, 21}, {-1, 21}, {21, 1}, {-21, 1}}) {
        if (const int p = ThinStoneInvasion(r, o, s, d, e, territory)) return p;
      }
    }
    if (r.chainLiberties[s] < 5) {
      for (auto [d, e] : {std::array{21, -1}, {1, -21}}) {
        if (const int p = GapInvasion(r, o, m, s, d, e, territory)) return p;
      }
    }
  }
  return SecondLineInvasion(r, territory);
}

bool ChainTouchesLabelledStone(const GameRecord& r, int chain, int colour) {
  bool touches = false;
  WalkChainStones(r, chain, [&](int s) {
    for (int d : neighbourOffsets) {
      if (r.boardColour[s + d] == colour && IsNotCaughtLabel(r.groupLabel[s + d])) touches = true;
    }
    return touches;
  });
  return touches;
}

bool FirstLineFreePoint(const GameRecord& r, int colour, int p) {
  return r.edgeDistance[p] == 1 && HasNoNeighbourOfColour(r, colour, p);
}

int AtariInTerritory(const GameRecord& r, int o, int m) {
  const int territory = OpponentTerritory(r);
  int found = 0;
  WalkChains(r, [&](int chain, int s) {
    if (r.boardColour[s] != o || r.chainLiberties[s] != 2 || r.groupLabel[s] < labelledUnitFrom) return false;
    const int f = r.firstLiberty[chain];
    const int l2 = r.secondLiberty[chain];
    if (r.groupLabel[f] != territory || r.groupLabel[l2] != territory) return false;
    if (r.chainSize[chain] <= 2 && !ChainTouchesLabelledStone(r, chain, m)) return false;
    for (int q : {f, l2}) {
      if (IsFree(r, q) || (r.chainId[q] == selfAtariMark && FirstLineFreePoint(r, m, q))) {
        found = q;
        return true;
      }
    }
    return false;
  });
  return found;
}

}  // namespace go
