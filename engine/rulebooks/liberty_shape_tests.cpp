// The shape predicates of the three- and four-liberty rule books, written on
// the rule frame; their blocks and trial stones go back on every way out.
#include "engine/rulebooks/liberty_shape_tests.h"

#include "engine/core/capture_queries.h"
#include "engine/core/reading_board.h"
#include "engine/rulebooks/shape_predicates.h"
#include "game/board_predicates.h"
#include "game/board_primitives.h"
#include "game/chain_walks.h"
#include "game/rule_frame.h"
#include "game/trial_stone.h"

namespace go {

namespace {

// The two liberties of the chain through s found with q blocked; false when
// q is occupied. l1 and l2 are 0 where no liberty was found.
bool TwoLibertiesWithBlock(GameRecord& r, int s, int q, int& l1, int& l2, bool& found) {
  l1 = l2 = 0;
  if (!IsEmpty(r, q)) return false;
  const BlockedPoints blocked(r, {q});
  found = FindTwoLiberties(r, s, l1, l2);
  return true;
}

// A b stone a unit must not face (UnitFacesNoWeakChain): a negative label, or a chain
// weaker than level 12.
bool FacesAsWeak(const GameRecord& r, int b, int p) {
  return Holds(r, p, b) && (IsCaughtLabel(r.groupLabel[p]) || ChainValueOf(r, r.weaknessLevel, p) > 12);
}

}  // namespace

bool TouchesShortLabelledStone(const GameRecord& r, int colour, int chain, int fewerThan, int except,
                               bool (*labelTest)(int)) {
  return AnyNeighbourOfChain(r, chain, [&](int, int n) {
    return Holds(r, n, colour) && LibertiesOf(r, n) < fewerThan && labelTest(r.groupLabel[n]) &&
           ChainOf(r, n) != except;
  });
}

bool IsCapturableAfterAttackerPair(GameRecord& r, int b, int a, int p, int q1, int q2) {
  // b at q2 and then q1, then a at p read for capture: the two-stone wrapper.
  return IsCapturableAfterTwoStones(r, a, b, p, q1, q2);
}

bool TrialStoneLibertyTest(GameRecord& r, int b, int a, int q, int s) {
  int l1 = 0;
  int l2 = 0;
  bool found = false;
  if (!TwoLibertiesWithBlock(r, s, q, l1, l2, found) || !found) return false;
  return !TouchesShortChainWithLiberty(r, b, l1) && !TouchesShortChainWithLiberty(r, b, l2) &&
         LibertiesAfterMove(r, a, l1) <= 4 && LibertiesAfterMove(r, a, l2) < 5;
}

bool TouchesShortChainWithLiberty(const GameRecord& r, int c, int p) {
  for (int d : neighbourOffsets) {
    const int n = p + d;
    if (Holds(r, n, c) && LibertiesOf(r, n) <= 2 && ChainValueOf(r, r.atariLiberty, n) != 0) return true;
  }
  return false;
}

int AtariSideOfTwoLiberties(GameRecord& r, int a, int s, int q) {
  int l1 = 0;
  int l2 = 0;
  bool found = false;
  if (!TwoLibertiesWithBlock(r, s, q, l1, l2, found)) return 0;
  if (LibertiesAfterMove(r, a, l1) > 3 || LibertiesAfterMove(r, a, l2) >= 4) return 0;
  if (IsFree(r, l1)) return l1;
  return IsFree(r, l2) ? l2 : 0;
}

bool HasNoWeakNeighbourNorEyeLiberty(GameRecord& r, int b, int j) {
  return !AnyNeighbourOfChain(r, j, [&](int, int n) {
    if (Holds(r, n, b) && IsCaughtLabel(r.groupLabel[n]) && LibertiesOf(r, n) < 3) return true;
    return IsEmpty(r, n) && !IsPlayableLiberty(r, b, n);
  });
}

bool IsPlayableLiberty(const GameRecord& r, int b, int e) {
  for (int d : neighbourOffsets) {
    const int n = e + d;
    if (IsEmpty(r, n) || Holds(r, n, b) || LibertiesOf(r, n) == 1) return true;
  }
  return false;
}

bool LooseStoneTest(GameRecord& r, int a, int p) {
  const int o = Opponent(a);
  // An a stone behind p, the point before it open, and on one side (rows +1,
  // then -1) the ground open with an a stone beside the one behind.
  const RuleResult behind = TryCopies(PointView(r, a), p, {{21, 1}, {-21, 1}, {1, 21}, {-1, 21}}, Ending::firstHit,
                                      [&](const CopyView& v) {
                                        if (!v.Empty(1, 0) || !v.X(-1, 0)) return false;
                                        for (const Copy side : {v.copy, v.copy.RowsMirrored()}) {
                                          const CopyView w(r, p, side, a);
                                          if (w.Empty(0, 1) && w.Empty(0, 2) && w.X(-1, 1) && w.Empty(-1, 2) &&
                                              LibertiesAfterMove(r, o, w.At(-1, 2)) > 1) {
                                            return true;
                                          }
                                        }
                                        return false;
                                      });
  if (behind) return true;
  const PointView v(r, a);
  for (int d : neighbourOffsets) {
    if (v.X(p + d)) return false;
  }
  // Neither side of p (column -21, then +21) an empty point with an a stone
  // diagonally beside it across an empty row point.
  for (const int side : {-21, 21}) {
    if (!v.Empty(p + side)) continue;
    if ((v.X(p + side - 1) && v.Empty(p - 1)) || (v.X(p + side + 1) && v.Empty(p + 1))) return false;
  }
  return true;
}

bool UnitFacesNoWeakChain(const GameRecord& r, int b, int L) {
  bool faces = false;
  WalkListedStones(r, [&](int s) {
    if (faces || r.groupLabel[s] != L) return;
    for (int d : neighbourOffsets) {
      if (FacesAsWeak(r, b, s + d) || (IsEmpty(r, s + d) && FacesAsWeak(r, b, s + 2 * d))) {
        faces = true;
        return;
      }
    }
  });
  return !faces;
}

bool HasNoDeadMarkNeighbour(const GameRecord& r, int c, int j) {
  return !AnyNeighbourOfChain(r, j, [&](int, int n) {
    return Holds(r, n, c) && IsCatchableNeighbourLabel(r.groupLabel[n]);
  });
}

namespace {

// The shared tests of the third- and second-line shapes: p on the third line,
// the two points towards the edge empty.
bool ThirdLineGroundOpen(const CopyView& v) { return v.Column() == 8 && v.Empty(-1, 0) && v.Empty(-2, 0); }

}  // namespace

bool ThirdLineShape(const GameRecord& r, int p) {
  if (!IsStone(r, p)) return false;
  const PointView z(r, r.boardColour[p]);
  const RuleResult holds =
      TryPairs(z, p, allCopies, Ending::firstHit, ThirdLineGroundOpen, [](const CopyView& v) {
        return v.AllEmpty({{-1, -1}, {-2, -1}, {-1, -2}, {-2, -2}}) && v.O(0, 1) && v.X(0, -1) && v.X(0, -2) &&
               v.X(0, -3) && v.X(-1, -3);
      });
  return holds && HasNoDeadMarkNeighbour(r, z.o, ChainOf(r, p));
}

bool SecondLineShape(GameRecord& r, int a, int p) {
  const RuleResult holds =
      TryPairs(PointView(r, a), p, allCopies, Ending::firstHit, ThirdLineGroundOpen, [&](const CopyView& v) {
        if (!v.AllEmpty({{-1, -1}, {-2, -1}, {-1, -2}, {-2, -2}})) return false;
        if (!v.X(0, -1) || !v.X(0, -2) || !v.X(0, -3)) return false;
        if (!v.Empty(-2, -3) && !(v.X(-1, -3) && v.X(-2, -3))) return false;
        return !v.Empty(-1, -3) || LibertiesAfterMove(r, a, v.At(-1, -3)) < 6;
      });
  return static_cast<bool>(holds);
}

bool JumpNetPattern(GameRecord& r, int a, int b, int q, int s) {
  const int j = ChainOf(r, s);
  if (j == 0) return false;
  // The copy whose (1, 0) steps from s to q, tried with its rows one way and then the other.
  for (const Copy toward : {Copy{21, 1}, Copy{-21, 1}, Copy{1, 21}, Copy{-1, 21}}) {
    if (q != s + toward.a) continue;
    const int far = toward.At(s, 2, 0);
    if (!IsEmpty(r, far)) return false;
    const RuleResult side = TryCopies(PointView(r, a), s, {toward, toward.RowsMirrored()}, Ending::firstHit,
                                      [&](const CopyView& v) {
                                        return v.Empty(1, 1) && v.Empty(2, 1) && v.Chain(1, 2) == j &&
                                               v.Chain(2, 2) == j &&
                                               EscapesAfterThreeBlocks(r, b, s, v.At(2, 1), v.At(1, 1), q);
                                      });
    return side && LibertiesAfterMove(r, a, far) == 3;
  }
  return false;
}

bool LadderAfterThreeStones(GameRecord& r, int a, int b, int p, int s, int r1, int r2, int r3, int r4) {
  if (!IsEmpty(r, r4) || !IsEmpty(r, r3) || !IsEmpty(r, r2) || !IsEmpty(r, r1)) return false;
  if (LibertiesAfterMove(r, a, r3) > 4 || LibertiesAfterMove(r, b, r2) <= 2 || LibertiesAfterMove(r, b, r1) <= 2) {
    return false;
  }
  ReadingStones stones(r);
  if (!stones.Push(b, r4) || !stones.Push(a, r3) || !stones.Push(b, r2)) return false;
  if (!IsChainCapturable(r, a, b, stones.Top(), s)) return false;
  stones.Replace(3, b, r1);
  return IsChainCapturable(r, a, b, stones.Top(), p);
}

}  // namespace go
