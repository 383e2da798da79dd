// Liberty and shape probes over the real board; blocks and trial stones are
// taken back before every probe returns.
#include "engine/core/shape_probes.h"

#include <algorithm>
#include <array>

#include "game/board_predicates.h"
#include "game/board_primitives.h"
#include "engine/core/capture_queries.h"
#include "game/chain_walks.h"
#include "engine/core/reading_board.h"
#include "game/codes.h"
#include "game/trial_stone.h"

namespace go {

namespace {

// The first liberty of the chain through chainPoint with q1 and q2 blocked for
// the question; 0 when it has none. Expects q1 and q2 empty.
int RemainingLiberty(GameRecord& r, int chainPoint, int q1, int q2) {
  TrialStone block1(r, q1, probeMark);
  TrialStone block2(r, q2, probeMark);
  int o = 0;
  FindOnlyLiberty(r, chainPoint, o);
  return o;
}

}  // namespace

bool EscapeWithCaptureAfterBlocks(GameRecord& r, int a, int b, int q1, int q2, int chainPoint) {
  if (!IsEmpty(r, q1) || !IsEmpty(r, q2)) return false;
  const int o = RemainingLiberty(r, chainPoint, q1, q2);
  if (o <= 0 || !IsEmpty(r, o)) return false;
  return LibertiesAfterMoveWithCaptures(r, b, a, o) > 1;
}

bool CanEscapeAfterTwoBlocks(GameRecord& r, int a, int chainPoint, int q1, int q2) {
  if (!IsEmpty(r, q1) || !IsEmpty(r, q2)) return false;
  const int o = RemainingLiberty(r, chainPoint, q1, q2);
  if (o <= 0 || !IsEmpty(r, o)) return false;
  return LibertiesAfterMove(r, a, o) > 1;
}

int FindUnladderedLiberty(GameRecord& r, int a, int b, int q1, int q2, int chainPoint) {
  if (!IsEmpty(r, q1) || !IsEmpty(r, q2)) return 0;
  const int o = RemainingLiberty(r, chainPoint, q1, q2);
  if (o <= 0 || r.chainId[o] != 0) return 0;
  if (r.captureOption[ChainOf(r, chainPoint)] != 0) return 0;
  return !IsCapturableIfPlayed(r, b, a, r.moveCount, o) ? o : 0;
}

int AttackAfterTwoBlocks(GameRecord& r, int a, int b, int q1, int q2, int chain) {
  if (!IsEmpty(r, q1) || !IsEmpty(r, q2)) return 0;
  TrialStone block1(r, q1, probeMark);
  TrialStone block2(r, q2, probeMark);
  return FindTwoLibertyAttackPoint(r, a, b, chain);
}

int FindTwoLibertyAttackPoint(GameRecord& r, int a, int v, int chain) {
  int found = 0;
  WalkChainStones(r, chain, [&](int s) {
    for (int d : neighbourOffsets) {
      const int e = s + d;
      if (r.chainId[e] != 0 || LibertiesAfterMove(r, a, e) <= 1) continue;
      // Beside E a two-liberty stone of v, touching a neighbour of s that is
      // not in atari (or is only a ko stone).
      for (int side : {-AcrossStep(d), AcrossStep(d)}) {
        const int n = s + side;
        if (HoldsWithLiberties(r, e + side, v, 2) &&
            (r.chainLiberties[n] != 1 || r.koShapeFlag[ChainOf(r, n)] != 0)) {
          found = e;
          return true;
        }
      }
    }
    return false;
  });
  return found;
}

int FindTwoPointEyeKill(GameRecord& r, int a, int b, int listTop, int chain, int s) {
  // The two orientations in the order tried: the eye along the columns (u one
  // row away), then along the rows (u one column away).
  int u = 0;
  int d = 0;
  int c = 0;
  for (int eyeStep : {21, 1}) {
    const int uStep = AcrossStep(eyeStep);
    if (HasNoChainNumber(r, s + uStep)) {
      u = s + uStep;
    } else if (HasNoChainNumber(r, s - uStep)) {
      u = s - uStep;
    } else {
      continue;
    }
    for (int dir : {eyeStep, -eyeStep}) {
      const int p1 = s + dir - uStep;
      const int p2 = s + dir + uStep;
      const bool walled = r.boardColour[p1] == a && r.boardColour[p2] == a;
      const bool shortChain = (r.chainLiberties[p1] == 2 && ChainOf(r, p1) != chain) ||
                              (r.chainLiberties[p2] == 2 && ChainOf(r, p2) != chain);
      if (IsEmpty(r, s + dir) && IsEmpty(r, s + 2 * dir) && walled && shortChain) {
        d = s + dir;
        c = s + 2 * dir;
        break;
      }
    }
    if (d != 0) break;
  }
  if (d == 0) return 0;
  if (r.captureOption[chain] != 0 || r.regionCode[d] != RegionCode(a, 2)) return 0;
  if (LibertiesAfterMove(r, b, d) != 1 || LibertiesAfterMove(r, b, u) <= 1) return 0;
  return IsCapturableAfterExchange(r, a, b, listTop, d, u, c) ? u * 1000 + d : 0;
}

bool FindTwoPointEyeKillAfterMoves(GameRecord& r, int a, int b, int libertyChain, int eyeChain,
                                  int s, int p) {
  const int o = OtherLiberty(r, libertyChain, p);
  if (!IsEmpty(r, p) || !IsEmpty(r, o)) return false;
  if (!HasReadingRoom(r, r.moveCount, 2)) return false;  // no room to read: no kill found
  ReadingStone atB(r, p, b, r.moveCount + 1);
  ReadingStone atA(r, o, a, r.moveCount + 2);
  return FindTwoPointEyeKill(r, a, b, r.moveCount + 2, eyeChain, s) > 0;
}

int CountLibertyGainPoints(GameRecord& r, int v, int chain) {
  int count = 0;
  WalkChainStones(r, chain, [&](int s) {
    for (int d : neighbourOffsets) {
      const int e = s + d;
      if (!IsEmpty(r, e) || r.regionMarks[e] != 0) continue;
      bool open = false;
      for (int q : {e - AcrossStep(d), e + AcrossStep(d), e + d}) {
        open = open || (r.boardColour[q] != v && r.boardColour[q] != offBoard);
      }
      if (open && LibertiesAfterMove(r, v, e) < 2) {
        r.regionMarks[e] = 1;
        ++count;
      }
    }
    return false;
  });
  // Two of the points that touch count as one.
  WalkChainStones(r, chain, [&](int s) {
    for (int d : neighbourOffsets) {
      const int e = s + d;
      if (r.regionMarks[e] == 0) continue;
      for (int q : {e - AcrossStep(d), e + AcrossStep(d), e + d}) {
        if (r.regionMarks[q] != 0) {
          --count;
          return true;
        }
      }
    }
    return false;
  });
  std::fill_n(r.regionMarks.begin(), std::clamp(r.mapCopyBytes, 0, gridSize), 0);
  return count;
}

int BestExtensionLiberties(GameRecord& r, int p) {
  const int c = r.boardColour[p];
  const int o = Opponent(c);
  const int label = r.groupLabel[p];
  int m = r.chainLiberties[p];
  if (m == 1) {
    // An open area beside a chain in atari: it escapes without reading.
    for (int d : neighbourOffsets) {
      const int e = p + d;
      if (IsEmpty(r, e) && IsEmpty(r, e - AcrossStep(d)) && IsEmpty(r, e + AcrossStep(d)) && IsEmpty(r, e + d)) {
        return 2;
      }
    }
  }
  const int chain = ChainOf(r, p);
  WalkChainStones(r, chain, [&](int s) {
    for (int d : neighbourOffsets) {
      const int e = s + d;
      if (!IsEmpty(r, e)) continue;
      const int p1 = e - AcrossStep(d);
      const int p2 = e + AcrossStep(d);
      const int beyond = e + d;
      if (HoldsWithLiberties(r, p1, o, 2) || HoldsWithLiberties(r, p2, o, 2)) {
        m = std::max(m, LibertiesAfterMove(r, c, e));
        continue;
      }
      bool joinsOtherGroup = false;
      for (int q : {p1, p2, beyond}) {
        joinsOtherGroup = joinsOtherGroup || (r.boardColour[q] == c && r.groupLabel[q] != label);
      }
      if (!joinsOtherGroup) m = std::max(m, LibertiesAfterMove(r, c, e) - 1);
    }
    return false;
  });
  const int k = CountLibertyGainPoints(r, o, chain);
  return k < 2 ? m : m + k - 1;
}

bool IsRealEye(const GameRecord& r, int a, int p) {
  const bool firstLine = r.edgeDistance[p] == 1;
  int n = 0;
  for (int d : neighbourOffsets) n += r.boardColour[p + d] == a;
  if (n < 3 && !(firstLine && n == 2)) return false;
  int diagonals = 0;
  for (int d : diagonalOffsets) diagonals += r.boardColour[p + d] == a;
  if (diagonals < 3 && !(firstLine && diagonals == 2)) return false;
  return true;
}

int TwoLibertyPairShape(const GameRecord& r, int v, int chain) {
  int found = 0;
  WalkChainStones(r, chain, [&](int s) {
    // Across a column neighbour and a row neighbour, both with two liberties.
    for (int x : {21, -21}) {
      if (!HoldsWithLiberties(r, s + x, v, 2)) continue;
      for (int y : {1, -1}) {
        if (HoldsWithLiberties(r, s + y, v, 2) && IsEmpty(r, s + x + y)) {
          found = 50;
          return true;
        }
      }
    }
    return false;
  });
  return found;
}

}  // namespace go
