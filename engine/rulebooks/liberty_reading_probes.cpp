// The reading probes of the three- and four-liberty rule books, on the rule
// frame; their blocks and trial stones go back on every way out.
#include "engine/rulebooks/liberty_reading_probes.h"

#include "engine/core/candidate_list.h"
#include "engine/core/capture_queries.h"
#include "engine/core/ladder.h"
#include "engine/core/reading_board.h"
#include "engine/core/shape_probes.h"
#include "engine/rulebooks/liberty_shape_tests.h"
#include "game/board_predicates.h"
#include "game/board_primitives.h"
#include "game/chain_walks.h"
#include "game/rule_frame.h"
#include "game/trial_stone.h"

namespace go {

namespace {

constexpr int jumpLibertyReason = 314;
constexpr int secondLineConnectionReason = 317;

// The ladder reader aimed at s's chain (defender a, attacker b): the attacker
// gives atari at y, the defender extends at x, in the position listed up to top.
bool LadderCaptures(GameRecord& r, int a, int b, int s, int x, int y, int top) {
  AimLadder(r, a, b, s);
  return ReadLadder(r, x, y, top);
}

// The only liberty of the chain through s with the points blocked; 0 when none.
int OnlyLibertyWithBlocks(GameRecord& r, int s, std::initializer_list<int> blocks) {
  const BlockedPoints blocked(r, blocks);
  int t = 0;
  FindOnlyLiberty(r, s, t);
  return t;
}

// The liberty of the two-liberty chain through p other than q.
int OtherLibertyOf(const GameRecord& r, int p, int q) {
  const int first = ChainValueOf(r, r.firstLiberty, p);
  return first == q ? ChainValueOf(r, r.secondLiberty, p) : first;
}

// The first neighbour of p, in neighbour order, that is an a stone whose chain has libs liberties; 0 when none.
int FirstNeighbourWithLiberties(const GameRecord& r, int a, int p, int libs) {
  for (int d : neighbourOffsets) {
    if (Holds(r, p + d, a) && LibertiesOf(r, p + d) == libs) return p + d;
  }
  return 0;
}

}  // namespace

bool HasFewDiagonalsOfColour(const GameRecord& r, int c, int p) {
  int k = 0;
  for (int d : diagonalOffsets) k += Holds(r, p + d, c) ? 1 : 0;
  return k == 0 || (k == 1 && r.edgeDistance[p] != 1);
}

bool TouchesCapturableShortChain(const GameRecord& r, int c, int j, int x) {
  return TouchesShortLabelledStone(r, c, j, 3, x, IsCatchableNeighbourLabel);
}

bool SelfAtariLibertyProbe(GameRecord& r, int a, int b, int s, int q) {
  if (!IsEmpty(r, q)) return false;
  r.regionOwner[q] = 1;
  r.patAnswer = 1;
  const int toward = s - q;
  const int chain = ChainOf(r, s);
  if (chain == 0 || !ArePointsAdjacent(s, q)) return false;
  // The two points diagonal to q that touch s.
  for (const int g : {s - AcrossStep(toward), s + AcrossStep(toward)}) {
    if (Holds(r, g, b) && LibertiesOf(r, g) == 1) return false;
  }
  if (HasFewDiagonalsOfColour(r, b, q) || LibertiesAfterMove(r, a, q) < 3) return false;
  int h = FirstEmptyNeighbour(r, q);
  int d = 0;
  int c = 0;
  if (h == 0) {
    for (int step : neighbourOffsets) {
      if (LibertiesOf(r, q + step) == 2) {
        d = q + step;
        break;
      }
    }
    if (d == 0 || !Holds(r, d, b) || ChainValueOf(r, r.chainSize, d) != 1) return false;
    c = ChainOf(r, d);
    h = OtherLibertyOf(r, d, q);
  }
  if (!IsEmpty(r, h) || CountNeighboursInChain(r, h, chain) == 0 || TouchesCapturableShortChain(r, b, chain, c)) {
    return false;
  }
  const int n = LibertiesAfterMove(r, a, h);
  if (n >= 4) return false;
  const int t = OnlyLibertyWithBlocks(r, s, {h, q});
  if (!IsEmpty(r, t)) return false;
  bool shortNeighbour = false;
  for (int step : neighbourOffsets) {
    shortNeighbour = shortNeighbour || (Holds(r, q + step, a) && LibertiesOf(r, q + step) <= 2);
  }
  if (!shortNeighbour && LibertiesAfterMove(r, a, t) > 3) return false;
  if (LibertiesAfterMoveWithCaptures(r, b, a, t) <= 1) return false;
  if (n == 2) {
    for (int step : neighbourOffsets) {
      const int m = h + step;
      if (LibertiesOf(r, m) == 1) return false;
      if (m != d && Holds(r, m, b) && LibertiesOf(r, m) == 2) return false;
    }
    ReadingStones stones(r);
    if (c == 0) return stones.Push(a, h) && LadderCaptures(r, a, b, s, q, t, stones.Top());
    // The single b stone at d turned into an a stone, then a at h and b at t.
    return stones.Push(a, d) && stones.Push(a, h) && stones.Push(b, t) &&
           IsCapturableIfPlayed(r, a, b, stones.Top(), q);
  }
  if (n != 3 || c != 0) return false;
  int e = 0;
  for (int step : neighbourOffsets) {
    if (Holds(r, q + step, a) && LibertiesOf(r, q + step) == 2) {
      e = q + step;
      break;
    }
  }
  if (e == 0 || (r.edgeDistance[e] == 1 && ChainValueOf(r, r.chainSize, e) == 1)) return false;
  const int u = OtherLibertyOf(r, e, q);
  if (!IsEmpty(r, u) || (HasFewDiagonalsOfColour(r, b, u) && LibertiesAfterMove(r, b, u) < 2)) return false;
  int p = 0;
  {
    const BlockedPoints blocked(r, {q});
    p = FirstEmptyNeighbour(r, h);
  }
  if (p == 0 || LibertiesAfterMove(r, b, p) < 3) return false;
  ReadingStones stones(r);
  return stones.Push(a, q) && stones.Push(a, h) && stones.Push(b, t) && stones.Push(b, p) &&
         IsCapturableIfPlayed(r, a, b, stones.Top(), u);
}

void JumpLibertyRule(GameRecord& r, int b, int a, int type, int s) {
  // Canonical: the jump stone at (2, 0) with (1, 0) free, the side (0, 1),
  // (1, 1), (2, 1) open and (1, -1) not a; the frames in pairs of sides.
  TryPairs(
      PointView(r, a), s, {{21, -1}, {21, 1}, {-21, -1}, {-21, 1}, {1, -21}, {1, 21}, {-1, -21}, {-1, 21}},
      Ending::eachCopy, [](const CopyView& v) { return v.X(2, 0) && v.Free(1, 0); },
      [&](const CopyView& v) {
        if (!v.AllEmpty({{0, 1}, {1, 1}, {2, 1}}) || !v.NotX(1, -1)) return false;
        JumpLibertyProbe(r, b, a, type, v.At(0, 1), v.At(1, 0), s);
        return true;
      });
}

void JumpLibertyProbe(GameRecord& r, int b, int a, int type, int q1, int q2, int s) {
  if (!IsFree(r, q2) || !IsEmpty(r, q1)) return;
  const int t = OnlyLibertyWithBlocks(r, s, {q1, q2});
  if (!IsFree(r, t)) return;
  for (int d : diagonalOffsets) {
    if (Holds(r, t + d, a)) return;
  }
  if (type == 1 && LibertiesAfterMove(r, b, t) < 2) return;
  const int n = FirstNeighbourWithLiberties(r, a, t, 2);
  if (n == 0) return;
  int point = t;
  if (type == 1) {
    const int toward = n - t;
    point = 0;
    // The diagonals of t beside n, and each one's two neighbours away from t.
    for (const int e : {-AcrossStep(toward), AcrossStep(toward)}) {
      const int g = n + e;
      if (IsFree(r, g) && !Holds(r, g + toward, b) && !Holds(r, g + e, b)) {
        point = g;
        break;
      }
    }
    if (point == 0) point = r.groupLabel[t] > regionUnderEvaluation && r.groupLabel[q2] > regionUnderEvaluation ? q2 : t;
  }
  AddCandidate(r, point, ChainValueOf(r, r.chainSize, s), jumpLibertyReason);
}

bool TwoLibertyNeighbourOfLiberty(const GameRecord& r, int a, int t, int j) {
  for (int d : neighbourOffsets) {
    const int n = t + d;
    if (!Holds(r, n, a) || LibertiesOf(r, n) != 2) continue;
    bool threatened = false;
    for (const int e : {AcrossStep(d), -AcrossStep(d)}) {
      const int g = n + e;
      threatened = threatened || (LibertiesOf(r, g) == 1 && ChainOf(r, t + e) == j &&
                                  ChainValueOf(r, r.koShapeFlag, g) == 0);
    }
    if (!threatened) return true;
  }
  return false;
}

bool JumpCutProbe(GameRecord& r, int a, int b, int p1, int p2, int s, int q1, int q2, int q3) {
  if (!AllEmptyPoints(r, {q3, q2, q1})) return false;
  const int n = LibertiesAfterMove(r, a, q2);
  if (n < 3) return true;
  const int t = OnlyLibertyWithBlocks(r, s, {q1, q3});
  if (!IsEmpty(r, t)) return false;
  const int chain = ChainOf(r, s);
  const int m = LibertiesAfterMove(r, b, t);
  if (m > 1) {
    if (TwoLibertyNeighbourOfLiberty(r, a, t, chain)) return true;
    if (m > 2) {
      int g = 0;
      for (int d : neighbourOffsets) {
        if (Holds(r, t + d, a) && LibertiesOf(r, t + d) == 3 && ChainOf(r, t + d) != chain) {
          g = t + d;
          break;
        }
      }
      if (g != 0 && IsChainCapturableAfterOneStone(r, a, b, g, t)) return true;
    }
  }
  if (LibertiesAfterMove(r, b, q1) <= 2) return false;
  {
    ReadingStones stones(r);
    if (!stones.Push(b, q3) || !stones.Push(a, q2) || !stones.Push(b, q1)) return false;
    if (IsCapturableIfPlayed(r, a, b, stones.Top(), t)) return true;
    // a's stone at q2 moved to t in the same entry.
    stones.Replace(2, a, t);
    if (IsCapturableIfPlayed(r, a, b, stones.Top(), q2)) return true;
  }
  const int l2 = LibertiesOf(r, p2);
  if (n != 4 || l2 > 4 || !IsEmpty(r, p1) || LibertiesAfterMove(r, b, p1) < 3) return false;
  if (l2 == 3) return true;
  if (l2 != 4) return false;
  ReadingStones stones(r);
  return stones.Push(b, q3) && stones.Push(a, q2) && stones.Push(b, p1) &&
         IsChainCapturable(r, a, b, stones.Top(), p2);
}

bool CutLadderProbe(GameRecord& r, int a, int b, int p, int s, int q1, int q2, int q3) {
  if (!AllEmptyPoints(r, {q3, q2, q1})) return false;
  const int t = OnlyLibertyWithBlocks(r, s, {q1, q3});
  if (!IsEmpty(r, t)) return false;
  const int m = LibertiesAfterMoveWithCaptures(r, b, a, t);
  ReadingStones stones(r);
  if (!stones.Push(b, q3) || !stones.Push(a, q2)) return false;
  if (LadderCaptures(r, a, b, s, t, q1, stones.Top())) return true;
  if (m > 1 && LadderCaptures(r, a, b, s, q1, t, stones.Top())) return true;
  if (LibertiesOf(r, p) != 3) return false;
  return stones.Push(b, q1) && IsChainCapturable(r, a, b, stones.Top(), p);
}

bool RemainingLibertyTest(GameRecord& r, int b, int a, int q, int r2, int s) {
  if (!IsEmpty(r, r2) || !IsEmpty(r, q)) return false;
  const int t = OnlyLibertyWithBlocks(r, s, {q, r2});
  return IsEmpty(r, t) && LibertiesAfterMove(r, b, t) > 1 && LibertiesAfterMove(r, a, t) < 4;
}

bool BlockLadderProbe(GameRecord& r, int a, int b, int s, int n, int q) {
  if (!IsEmpty(r, q)) return false;
  int t = 0;
  int l1 = 0;
  int l2 = 0;
  {
    const BlockedPoints blocked(r, {q});
    FindOnlyLiberty(r, n, t);
    FindTwoLiberties(r, s, l1, l2);
  }
  if (!AllEmptyPoints(r, {t, l1, l2})) return false;
  ReadingStones stones(r);
  if (!stones.Push(b, q)) return false;
  if (LibertiesAfterMove(r, a, t) >= 3 && !stones.Push(a, t)) return false;
  const int u1 = LibertiesAfterMove(r, b, l1);
  const int u2 = LibertiesAfterMove(r, b, l2);
  if (u1 <= 1 && u2 <= 1) return false;
  return (u1 != 0 && LadderCaptures(r, a, b, s, l2, l1, stones.Top())) ||
         (u2 != 0 && LadderCaptures(r, a, b, s, l1, l2, stones.Top()));
}

void SecondLineConnectionRule(GameRecord& r, int a, int b, int type, int s) {
  const PointView v(r, a);
  const bool alongColumns = v.X(s + 21) && v.X(s - 21);
  const bool alongRows = v.X(s + 1) && v.X(s - 1);
  if (!alongColumns && !alongRows) return;
  const auto frame = [&](const CopyView& f) {
    if (f.Column() != 7 || !f.Empty(0, 1) || !f.Free(-1, 1) || !f.Free(-1, 2) || f.Lib(0, 2) != 2) {
      return CopyOutcome::noShape;
    }
    if (!f.Is(0, 2, b) || LibertiesAfterMove(r, a, f.At(-1, 2)) > 2 ||
        !EscapeWithCaptureAfterBlocks(r, a, b, f.At(-1, 1), f.At(0, 1), s)) {
      return CopyOutcome::shapeHeld;
    }
    AddCandidate(r, type == 1 ? f.At(-1, 1) : f.At(-1, 2), f.Size(s) + f.Size(0, 2), secondLineConnectionReason);
    return CopyOutcome::fired;
  };
  if (alongColumns) {
    TryCopies(v, s, {{21, 1}, {21, -1}, {-21, 1}, {-21, -1}}, Ending::firstShape, frame);
  } else {
    TryCopies(v, s, {{1, 21}, {1, -21}, {-1, 21}, {-1, -21}}, Ending::firstShape, frame);
  }
}

bool DoubleApproachLadder(GameRecord& r, int b, int a, int s, int l2, int l1, int x4, int x3, int x2, int x1) {
  if (!AllEmptyPoints(r, {l2, l1, x4, x3, x2, x1})) return false;
  const int u1 = LibertiesAfterMove(r, b, l1);
  const int u2 = LibertiesAfterMove(r, b, l2);
  if (u1 <= 1 && u2 <= 1) return false;
  ReadingStones stones(r);
  if (!stones.Push(b, x1) || !stones.Push(a, x2) || !stones.Push(b, x3) || !stones.Push(a, x4)) return false;
  return (u1 != 0 && LadderCaptures(r, a, b, s, l2, l1, stones.Top())) ||
         (u2 != 0 && LadderCaptures(r, a, b, s, l1, l2, stones.Top()));
}

int DoubleApproachPoint(GameRecord& r, int b, int a, int s) {
  const int chain = ChainOf(r, s);
  if (chain == 0) return 0;
  // Each diagonal step with its two approach points, in the order they are looked at.
  struct Diagonal {
    int d;
    int first;
    int second;
  };
  constexpr Diagonal diagonals[] = {{-22, -21, -1}, {-20, -21, 1}, {20, 21, -1}, {22, 21, 1}};
  int d1 = 0, e1 = 0, d2 = 0, e2 = 0;
  WalkChainStones(r, chain, [&](int x) {
    for (const Diagonal& g : diagonals) {
      const int p = x + g.d;
      if (!Holds(r, p, a) || LibertiesOf(r, p) != 2 || (d1 != 0 && ChainOf(r, p) == ChainOf(r, d1))) continue;
      for (const int e : {x + g.first, x + g.second}) {
        if (!IsEmpty(r, e) || LibertiesAfterMove(r, b, e) <= 1) continue;
        if (d1 == 0) {
          d1 = p;
          e1 = e;
        } else {
          d2 = p;
          e2 = e;
          return true;
        }
      }
    }
    return false;
  });
  if (d2 == 0 || !IsEmpty(r, e1) || !IsEmpty(r, e2) || (!HasNoChainNumber(r, e1) && !HasNoChainNumber(r, e2))) {
    return 0;
  }
  const int g1 = LibertiesAfterMove(r, b, e1);
  const int g2 = LibertiesAfterMove(r, b, e2);
  if (g1 <= 1 && g2 <= 1) return 0;
  int o1 = 0, o2 = 0, l1 = 0, l2 = 0;
  {
    const BlockedPoints first(r, {e1});
    FindOnlyLiberty(r, d1, o1);
    const BlockedPoints second(r, {e2});
    FindOnlyLiberty(r, d2, o2);
    FindTwoLiberties(r, s, l1, l2);
  }
  if (!AllEmptyPoints(r, {o1, o2, l1, l2})) return 0;
  if (g1 > 1 && ((g2 > 1 && DoubleApproachLadder(r, b, a, s, l2, l1, o2, e2, o1, e1)) ||
                 (LibertiesAfterMove(r, b, o2) > 1 && DoubleApproachLadder(r, b, a, s, l2, l1, e2, o2, o1, e1)))) {
    return e1;
  }
  if (g2 > 1 && ((g1 > 1 && DoubleApproachLadder(r, b, a, s, l2, l1, o1, e1, o2, e2)) ||
                 (LibertiesAfterMove(r, b, o1) > 1 && DoubleApproachLadder(r, b, a, s, l2, l1, e1, o1, o2, e2)))) {
    return e2;
  }
  return 0;
}

}  // namespace go
