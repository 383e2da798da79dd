// The tactical generators for chains with three liberties: pressing an
// opponent chain, and guarding an own chain.
#include "engine/search/three_liberty_fights.h"

#include <array>

#include "engine/core/candidate_list.h"
#include "engine/core/capture_probes.h"
#include "engine/core/capture_queries.h"
#include "engine/core/ladder.h"
#include "engine/search/chain_safety.h"
#include "engine/search/node_rules.h"
#include "game/board_primitives.h"
#include "game/chain_walks.h"
#include "game/trial_stone.h"

namespace go {
namespace {

// The three liberties of a chain as FindThreeLiberties reports them, and the
// order p1, p3, p2 in which the generators try them, each with the other two
// (M, N) as the reads pair them: (p2, p3) for p1, (p2, p1) for p3, (p3, p1) for p2.
struct Liberties {
  std::array<int, 3> p{};  // p1, p2, p3

  struct Target {
    int p;  // index of the liberty tried
    int m;  // index of M
    int n;  // index of N
  };
  static constexpr std::array<Target, 3> order{{{0, 1, 2}, {2, 1, 0}, {1, 2, 0}}};
};

// The frame of a line of three points around its middle m: the line runs
// along the canonical y, so (0, ±1) are the other two points and (±1, 0) the
// points beside m. A column needs no swap; a row is the column transposed.
// False when u, v, w are not three neighbouring points of one column or row.
bool LineFrame(int u, int v, int w, PointFrame& frame) {
  for (const auto& [m, one, other] : {std::array{u, v, w}, std::array{v, u, w}, std::array{w, u, v}}) {
    if (one + other != 2 * m) continue;
    const int step = one > other ? one - m : other - m;
    if (step == 1) frame = {m, false, 1, 1};
    else if (step == 21) frame = {m, true, 1, 1};
    else return false;
    return true;
  }
  return false;
}

// One side of the edge net against the first-line stone q, in a frame whose
// canonical (1, 0) points inwards and (0, ±1) along the edge: the net point
// (1, side) when a's stone (1, 3·side) closes that side, the point (2, side)
// beside b's stone is not a's and the far point (1, -3·side) is empty.
int EdgeNetSide(const NodeView& n, const PointFrame& f, int side) {
  const int closer = f.At(1, 3 * side);
  if (!n.Holds(closer, n.a) || !IsNotCaughtLabel(n.Label(closer))) return 0;
  if (n.Holds(f.At(2, side), n.a) || !n.Empty(f.At(1, -3 * side))) return 0;
  return f.At(1, side);
}

// The net shape against q seen through f: the line in front of q empty, the
// two points beside it free, b's standing stone two lines in.
int EdgeNetInFrame(const NodeView& n, const PointFrame& f) {
  if (!n.Empty(f.At(1, 0)) || !n.Empty(f.At(1, -2)) || !n.Empty(f.At(1, 2))) return 0;
  if (!n.Free(f.At(1, -1)) || !n.Free(f.At(1, 1))) return 0;
  if (!n.Holds(f.At(2, 0), n.b) || !IsNotCaughtLabel(n.Label(f.At(2, 0)))) return 0;
  if (const int p = EdgeNetSide(n, f, 1)) return p;
  return EdgeNetSide(n, f, -1);
}

// True when the three points on each side of q along the step are empty.
bool EdgeLineEmpty(const GameRecord& r, int q, int step) {
  for (int i = 1; i <= 3; ++i) {
    if (!IsEmpty(r, q + i * step) || !IsEmpty(r, q - i * step)) return false;
  }
  return true;
}

// Step 4: the empty point E = t+k that links the stone t of chain c to
// another chain of the same group: straight across E, or past a side point of
// E that is empty or holds b's lost two-liberty stone.
bool LinksToOwnGroup(const NodeView& n, int c, int label, int t, int k) {
  const auto otherChainOfGroup = [&](int p) { return n.Chain(p) != 0 && n.Chain(p) != c && n.Label(p) == label; };
  const int e = t + k;
  if (otherChainOfGroup(e + k)) return true;
  for (int j : {AcrossStep(k), -AcrossStep(k)}) {
    const int side = e + j;
    const bool open = n.Empty(side) || (n.Holds(side, n.b) && n.Libs(side) == 2 && IsCaughtLabel(n.Label(side)));
    if (open && otherChainOfGroup(side + k)) return true;
  }
  return false;
}

// True when some stone of chain c links through an empty point to another
// chain of its group where a's stone would have more than three liberties.
// Only the first linking direction of each stone is looked at.
bool CanLinkToOwnGroup(const NodeView& n, int c, int label) {
  bool links = false;
  WalkChainStones(n.r, c, [&](int t) {
    for (int k : neighbourOffsets) {
      if (!n.Empty(t + k) || !LinksToOwnGroup(n, c, label, t, k)) continue;
      links = LibertiesAfterMove(n.r, n.a, t + k) > 3;
      break;
    }
    return links;
  });
  return links;
}

// Step 6: the marked liberties, a self-atari point beside a free liberty not counted.
int CountMarkedLiberties(const GameRecord& r, const Liberties& l) {
  int count = 0;
  for (int i = 0; i < 3; ++i) {
    const int p = l.p[i];
    if (HasNoChainNumber(r, p)) continue;
    bool besideFree = false;
    for (int j = 0; j < 3; ++j) {
      if (j != i && IsFree(r, l.p[j]) && ArePointsAdjacent(p, l.p[j])) besideFree = true;
    }
    if (r.chainId[p] == selfAtariMark && besideFree) continue;
    ++count;
  }
  return count;
}

}  // namespace

int EdgeNetPoint(GameRecord& r, int a, int b, int q) {
  const NodeView n{r, a, b};
  // The first line along y (rows 6 and 14) first, then along x; the inward
  // step faces away from the edge and the canonical (0, 1) runs along it in
  // the positive direction.
  if (EdgeLineEmpty(r, q, 21)) {
    if (r.pointY[q] == r.lineCoord[0]) {
      if (const int p = EdgeNetInFrame(n, {q, true, 1, 1})) return p;
    }
    if (r.pointY[q] == r.lineCoord[9]) {
      if (const int p = EdgeNetInFrame(n, {q, true, 1, -1})) return p;
    }
  }
  if (EdgeLineEmpty(r, q, 1)) {
    if (r.pointX[q] == r.lineCoord[0]) return EdgeNetInFrame(n, {q, false, 1, 1});
    if (r.pointX[q] == r.lineCoord[9]) return EdgeNetInFrame(n, {q, false, -1, 1});
  }
  return 0;
}

int WedgeShapeMove(GameRecord& r, int a, int b, int u, int v, int w) {
  PointFrame f{};
  if (!LineFrame(u, v, w, f)) return 0;
  const NodeView n{r, a, b};
  const int m = f.s;
  const auto standing = [&](int p) { return n.Holds(p, b) && n.Libs(p) > 1; };
  if (!standing(f.At(0, 2)) || !standing(f.At(0, -2))) return 0;
  // a's stone beside m on one side, with the two points beside it free and
  // more than two liberties for b on each.
  const auto openSide = [&](int side) {
    const int p = f.At(side, -1);
    const int q = f.At(side, 1);
    return n.Holds(f.At(side, 0), a) && n.Free(p) && n.Free(q) && LibertiesAfterMove(r, b, p) > 2 &&
           LibertiesAfterMove(r, b, q) > 2;
  };
  if (!openSide(1) && !openSide(-1)) return 0;
  return IsCapturableAfterOneStone(r, a, b, f.At(0, 1), m) ? m : 0;
}

bool DiagonalEyeTwoLiberty(const GameRecord& r, int a, int q, int c) {
  for (int k : neighbourOffsets) {
    if (!IsEmpty(r, q + k)) continue;
    const int wall = q + 2 * k;
    if (!Holds(r, wall, a) || (r.groupLabel[wall] <= 0 && r.groupLabel[wall] >= eyeTestStandingBelow)) continue;
    for (int j : {-AcrossStep(k), AcrossStep(k)}) {
      const int side = q + k + j;
      if (IsStone(r, side) && r.chainLiberties[side] == 2 && ChainOf(r, q + j) == c) return true;
    }
  }
  return false;
}

bool IsThreeLibertyAttackPoint(GameRecord& r, int b, int q) {
  if (LibertiesAfterMove(r, b, q) <= 2) return false;
  for (int k : neighbourOffsets) {
    if (IsEmpty(r, q + k) && LibertiesAfterMove(r, b, q + k) < 3) return true;
  }
  return false;
}

bool HasNeighbourUnderFourLiberties(const GameRecord& r, int colour, int q) {
  for (int k : neighbourOffsets) {
    if (Holds(r, q + k, colour) && r.chainLiberties[q + k] < 4) return true;
  }
  return false;
}

bool NextEmptyNeighbourIsShort(GameRecord& r, int a, int b, int p, int q, int from) {
  int next = 0;
  {
    const TrialStone blockP(r, p, probeMark);
    const TrialStone blockQ(r, q, probeMark);
    next = FirstEmptyNeighbour(r, from);
  }
  return next == 0 || LibertiesAfterMoveWithCaptures(r, b, a, next) <= 3;
}

bool LibertyJoinsOtherChain(const GameRecord& r, int q, int colour, int c) {
  bool joins = false;
  for (int k : neighbourOffsets) {
    if (Holds(r, q + k, colour) && ChainOf(r, q + k) != c) joins = true;
  }
  if (!joins) return false;
  int others = 0;
  for (int d : diagonalOffsets) {
    if (Holds(r, q + d, Opponent(colour))) ++others;
  }
  return others == 0 || (others == 1 && r.edgeDistance[q] != 1);
}

void PressThreeLibertyChain(GameRecord& r, int a, int b, int s) {
  const NodeView n{r, a, b};
  const int c = ChainOf(r, s);
  const int value = r.chainSize[c] + r.chainBonus[c];
  // 1. A lone stone caught in an edge net, at a constant value.
  if (r.chainSize[c] == 1) {
    if (const int k = EdgeNetPoint(r, a, b, s); k > 0) {
      AddCandidate(r, k, 3, attackThreeLibertyChain);
      return;
    }
  }
  // 2.
  if (CanLeaveChainAlone(r, b, s, 3)) return;
  Liberties l;
  if (!FindThreeLiberties(r, s, l.p[0], l.p[1], l.p[2])) return;
  const auto [p1, p2, p3] = l.p;
  // 3. The wedge.
  if (const int f = WedgeShapeMove(r, a, b, p2, p3, p1); f > 0) {
    AddCandidate(r, f, value, attackThreeLibertyChain);
    return;
  }
  // 4. The chain can join its group.
  if (CanLinkToOwnGroup(n, c, r.groupLabel[s])) return;
  // 5, 6. Marked liberties where the chain joins another, or two marked liberties.
  for (const auto& t : Liberties::order) {
    const int p = l.p[t.p];
    if (!HasNoChainNumber(r, p) && LibertyJoinsOtherChain(r, p, a, c)) return;
  }
  if (CountMarkedLiberties(r, l) >= 2) return;
  // 7. a's extension at each liberty.
  std::array<int, 3> ext{};
  for (int i = 0; i < 3; ++i) ext[i] = LibertiesAfterMoveWithCaptures(r, a, b, l.p[i]);
  // 8. Where the other two extensions stay short.
  for (const auto& t : Liberties::order) {
    if (ext[t.m] < 3 && ext[t.n] < 3 && IsThreeLibertyAttackPoint(r, b, l.p[t.p])) {
      AddCandidate(r, l.p[t.p], value, attackThreeLibertyChain);
      return;
    }
  }
  // 9. Nothing more to try unless one of these makes the chain short somewhere.
  bool pressing = ext[0] > 3 || ext[1] > 3 || ext[2] > 3;
  for (int i = 0; i < 3; ++i) {
    if (ext[i] == 3 && HasNeighbourUnderFourLiberties(r, b, l.p[i])) pressing = true;
  }
  pressing = pressing || NextEmptyNeighbourIsShort(r, a, b, p2, p3, p1) ||
             NextEmptyNeighbourIsShort(r, a, b, p2, p1, p3) || NextEmptyNeighbourIsShort(r, a, b, p3, p1, p2);
  if (!pressing) return;
  // 10. Eye points.
  for (const auto& t : Liberties::order) {
    const int p = l.p[t.p];
    if (ext[t.m] < 5 && ext[t.n] < 5 && IsFree(r, p) && DiagonalEyeTwoLiberty(r, a, p, c)) {
      AddCandidate(r, p, value, attackThreeLibertyChain);
      return;
    }
  }
  // 11. Read captures.
  for (const auto& t : Liberties::order) {
    const int p = l.p[t.p];
    const int m = l.p[t.m];
    const int o = l.p[t.n];
    if (!IsFree(r, p) || IsCapturableIfPlayed(r, b, a, r.moveCount, p)) continue;
    if (TryMoveThenCaptureIfNeeded(r, a, b, ext[t.m], ext[t.n], m, o, p) == 1 ||
        (ReadTwoMoveCapture(r, a, b, r.moveCount, m, o, p) && ReadTwoMoveCapture(r, a, b, r.moveCount, o, m, p))) {
      AddCandidate(r, p, value, attackThreeLibertyChain);
      return;
    }
  }
}

// The defence rules come with the next step; until then it proposes nothing.
void GuardThreeLibertyChain(GameRecord&, int, int, int) {}

}  // namespace go
