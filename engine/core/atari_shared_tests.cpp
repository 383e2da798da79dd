// The shared tests of the atari generators read the board and the chain tables;
// only the retake test lays trial stones, and takes them back on every path.
#include "engine/core/atari_shared_tests.h"

#include "game/board_predicates.h"
#include "game/board_primitives.h"
#include "game/chain_walks.h"
#include "game/codes.h"
#include "game/geometry.h"
#include "game/trial_stone.h"

namespace go {

namespace {

// The bonus step of CaptureCutBonus: for the marked point, and for the cut.
constexpr int cutBonusStep = 5;

// The status digits below which a small chain shape or a cut still worries
// about a group.
constexpr int troubledGroupDigitBelow = 3;
constexpr int cuttableGroupDigitBelow = 4;

// A label the corner test counts as weak, on any point: 1000 or more with a
// status digit of at most 3.
constexpr bool IsCornerWeakLabel(int label) {
  return label >= closedTwiceLabel && statusDigit(label) <= weakInClassDigitMost;
}

// The pair of x stones u, v around a y stone is split: different chains, one
// of them not rated weak by the node, one of a group whose digit is below 4.
bool Splits(const GameRecord& r, int u, int v) {
  const int cu = ChainOf(r, u);
  const int cv = ChainOf(r, v);
  return cu != cv && (r.weaknessLevel[cu] == 0 || r.weaknessLevel[cv] == 0) &&
         (statusDigit(r.chainGroupLabel[cu]) < cuttableGroupDigitBelow ||
          statusDigit(r.chainGroupLabel[cv]) < cuttableGroupDigitBelow);
}

}  // namespace

bool CaptureInvitesRetake(GameRecord& r, int a, int b, int s, int d) {
  if (!IsEmpty(r, d) || !Holds(r, s, a)) return false;
  // b's stone at d with s still standing: its liberty count, before it is laid.
  if (LibertiesAfterMove(r, b, d) != 1) return false;
  const TrialStone taker(r, d, b);
  int t = 0;
  if (!FindOnlyLiberty(r, d, t) || LibertiesAfterMove(r, a, t) <= 1) return false;
  const TrialStone taken(r, s, empty);
  return LibertiesAfterMove(r, b, s) < 2;
}

int FindBlockPointNearLiberty(const GameRecord& r, int a, int d) {
  for (int step : neighbourOffsets) {
    const int n = d + step;
    const int across = AcrossStep(step);
    if (IsFree(r, n) && IsEmpty(r, n + step) && OneHoldsOtherEmpty(r, n - across, n + across, a)) return n;
  }
  return 0;
}

bool HasTwoLibertyNeighbour(const GameRecord& r, int q) {
  for (int step : neighbourOffsets) {
    if (r.chainLiberties[q + step] == 2) return true;
  }
  return false;
}

bool ChainTouchesWeakTwoLibertyChain(const GameRecord& r, int chain) {
  bool touches = false;
  WalkChainStones(r, chain, [&](int t) {
    for (int step : neighbourOffsets) {
      const int n = t + step;
      if (r.chainLiberties[n] == 2 && r.groupLabel[n] > atariOrClosedLabel) touches = true;
    }
    return touches;
  });
  return touches;
}

bool HasWeakLabelledNeighbour(const GameRecord& r, int q) {
  for (int step : neighbourOffsets) {
    const int n = q + step;
    if (IsStoneOrBlock(r, n) && r.groupLabel[n] > atariOrClosedLabel && ChainStatusOf(r, n) <= weakChainDigitMost) {
      return true;
    }
  }
  return false;
}

bool NoWeakGroupAtCorner(const GameRecord& r, int s) {
  // The same question on the +21 side, then on the -21 side: does a stone
  // there meet a stone of another label on the +1 or -1 side, with one of the
  // three labels weak?
  for (int side : {21, -21}) {
    const int q = s + side;
    if (!IsStoneOrBlock(r, q)) continue;
    const int label = r.groupLabel[q];
    bool split = false;
    for (int across : {1, -1}) {
      if (IsStoneOrBlock(r, s + across) && r.groupLabel[s + across] != label) split = true;
    }
    if (split && (IsCornerWeakLabel(label) || IsCornerWeakLabel(r.groupLabel[s + 1]) ||
                  IsCornerWeakLabel(r.groupLabel[s - 1]))) {
      return false;
    }
  }
  return true;
}

int CaptureCutBonus(const GameRecord& r, int x, int y, int q, int chain) {
  const int mark = r.vitalPoints[q];
  const int base = mark == eyeDecidingMark || mark == keyPointBase + y ? cutBonusStep : 0;
  bool cut = false;
  WalkChainStones(r, chain, [&](int t) {
    cut = AnyCorner(t, [&](int u, int v, int e) {
      return Holds(r, u, x) && Holds(r, v, x) && Holds(r, e, y) && Splits(r, u, v);
    });
    return cut;
  });
  return cut ? base + cutBonusStep : base;
}

bool SmallAtariChainShape(const GameRecord& r, int x, int y, int s) {
  // A diagonal point of s beside n: the edge, or a weak stone of y in atari's class.
  const auto closes = [&](int p) {
    return IsOffBoard(r, p) || (Holds(r, p, y) && IsWeakInClass(r.groupLabel[p], atariOrClosedLabel));
  };
  int held = 0;
  for (int step : neighbourOffsets) {
    const int n = s + step;
    const int across = AcrossStep(step);
    if (!HoldsWithLiberties(r, n, x, 1) || r.chainSize[ChainOf(r, n)] > 2) continue;
    const bool xAround = Holds(r, n + step - across, x) || Holds(r, n + step + across, x) ||
                         Holds(r, s - across, x) || Holds(r, s + across, x);
    if (xAround && closes(s + step - across) && closes(s + step + across)) ++held;
  }
  if (held == 1) return true;
  for (int step : neighbourOffsets) {
    const int n = s + step;
    if (!Holds(r, n, x)) continue;
    if (r.chainLiberties[n] == 1) return false;
    if (r.groupLabel[n] > atariOrClosedLabel &&
        statusDigit(r.chainGroupLabel[ChainOf(r, n)]) < troubledGroupDigitBelow) {
      return false;
    }
  }
  return true;
}

bool DiagonalCutShape(const GameRecord& r, int x, int y, int s) {
  return AnyCorner(s, [&](int u, int v, int e) {
    const int lu = r.chainLiberties[u];
    const int lv = r.chainLiberties[v];
    return Holds(r, e, x) && r.chainLiberties[e] > 1 && Holds(r, u, y) && Holds(r, v, y) && lu < 4 && lv < 4 &&
           ChainOf(r, u) != ChainOf(r, v) && (lu == 2 || lv == 2);
  });
}

bool FindDiagonalTwoLibertyNeighbour(const GameRecord& r, int x, int q) {
  for (int step : neighbourOffsets) {
    const int n = q + step;
    const int across = AcrossStep(step);
    if (IsFree(r, n) && (HoldsWithLiberties(r, n - across, x, 2) || HoldsWithLiberties(r, n + across, x, 2))) {
      return true;
    }
  }
  return false;
}

}  // namespace go
