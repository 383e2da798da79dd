// Shape closure marks: the second-, third- and fourth-line closures toward the
// edge, jumps, extensions and wide reaches of every stone.
#include "engine/analysis/shape_closure.h"

#include <array>
#include <cstddef>
#include <initializer_list>

#include "engine/analysis/cut_marks.h"
#include "game/board_predicates.h"
#include "game/rule_frame.h"

namespace go {
namespace {

// The edge-side rules: toward the low-x edge, the high-x edge, the low-y edge
// and the high-y edge, in this order (sideCopies). The jump and extension
// rules: along x, then along y (axisCopies).

// The canonical offset written as one number, 21·dx + dy, carried into copy c.
constexpr int CopyOffset(int offset, Copy c) {
  const int dx = offset >= 0 ? (offset + 10) / 21 : -((10 - offset) / 21);
  const int dy = offset - 21 * dx;
  return c.Offset(dx, dy);
}

static_assert(CopyOffset(-43, {-21, 1}) == 41 && CopyOffset(-43, {21, -1}) == -41);
static_assert(CopyOffset(-43, {1, 21}) == -23 && CopyOffset(-21, {-1, 21}) == 1);
static_assert(CopyOffset(-81, canonicalCopy) == -81 && CopyOffset(86, {1, 21}) == 46);

// The board around the stone s as one rule sees it through its copy, the
// canonical offsets written as one number 21·dx + dy. Every offset the rules
// use stays within four lines of s, inside the grid's border.
class ShapeView {
 public:
  ShapeView(GameRecord& r, int s, Copy c) : r_(r), v_(r, s, c), code_(SideCode(v_.x)) {}

  int At(int offset) const { return v_.s + CopyOffset(offset, v_.copy); }
  bool Empty(int offset) const { return v_.Empty(At(offset)); }
  bool Occupied(int offset) const { return !Empty(offset); }
  bool Own(int offset) const { return v_.X(At(offset)); }
  bool Opp(int offset) const { return v_.O(At(offset)); }
  // Liberties of the chain on the point; 0 on a point without a stone.
  int Libs(int offset) const { return v_.Lib(At(offset)); }
  void Close(int offset) const { r_.groupLabel[At(offset)] = code_; }

  // The line of s counted along the copy's x and y (6..14, canonical 7 the
  // second line on the side the canonical rule faces).
  int X() const { return v_.Column(); }
  int Y() const { return v_.Row(); }
  // The edge distance of s along the copy's y.
  int EdgeDistanceY() const { return v_.RowEdgeDistance(); }
  // The copy runs the canonical x along the rows.
  bool Swapped() const { return v_.copy.a == 1 || v_.copy.a == -1; }

  bool AllEmpty(std::initializer_list<int> offsets) const {
    for (const int o : offsets)
      if (!Empty(o)) return false;
    return true;
  }
  bool NoneOpp(std::initializer_list<int> offsets) const {
    for (const int o : offsets)
      if (Opp(o)) return false;
    return true;
  }
  void CloseAll(std::initializer_list<int> offsets) const {
    for (const int o : offsets) Close(o);
  }

 private:
  GameRecord& r_;
  CopyView v_;
  int code_;
};

// Second line: the first-line point under the stone, or the diagonal point
// beside it when a weak own stone or a strong opponent stone stands there.
void SecondLineRule(const ShapeView& v) {
  if (v.X() != 7 || v.EdgeDistanceY() <= 1 || !v.Empty(-21)) return;
  const auto blocks = [&v](int o) { return (v.Own(o) && v.Libs(o) == 1) || (v.Opp(o) && v.Libs(o) > 2); };
  if (!blocks(-22) && !blocks(-20)) {
    v.Close(-21);
  } else if (v.Empty(-22) && v.Empty(-1)) {
    v.Close(-22);
  } else if (v.Empty(-20) && v.Empty(1)) {
    v.Close(-20);
  }
}

// Third line: the two points straight toward the edge, or a pair shifted away
// from an opponent stone nearby.
void ThirdLineRule(const ShapeView& v) {
  if (v.X() != 8 || !v.Empty(-21)) return;
  const int y = v.Y();
  if (!v.AllEmpty({-22, -20, -42, -43, -41})) {
    if (y < 12 && v.Empty(-20) && v.Empty(-19) && (v.Opp(-22) || v.Opp(-43))) {
      v.Close(-20);
      if (v.Empty(-41)) v.Close(-41);
    } else if (y > 8 && v.Empty(-22) && v.Empty(-23) && (v.Opp(-20) || v.Opp(-41))) {
      v.Close(-22);
      if (v.Empty(-43)) v.Close(-43);
    }
    return;
  }
  if (v.Opp(-23) && !v.Opp(1)) {
    v.CloseAll({-41, -20});
  } else if (!v.Opp(-19) || v.Opp(-1)) {
    v.CloseAll({-42, -21});
  } else {
    v.CloseAll({-43, -22});
  }
}

// Fourth line: the three points straight toward the edge when the way there
// is open.
void FourthLineRule(const ShapeView& v) {
  if (v.X() != 9) return;
  if (v.AllEmpty({-21, -22, -20, -42, -63, -43, -41}) && v.NoneOpp({-23, -44, -19, -40})) {
    v.CloseAll({-63, -42, -21});
  }
}

// Two-point jump to an own stone three lines away: the gap, or the side of it
// away from the opponent; the first case that applies.
void TwoPointJumpRule(const ShapeView& v) {
  const int x = v.X();
  if (x < 7 || x > 10 || !v.Empty(21) || !v.Empty(42) || !v.Own(63) || v.Libs(0) <= 2 || v.Libs(63) <= 2) return;
  const bool lowSideEmpty = v.Empty(20) && v.Empty(41);
  const bool highSideEmpty = v.Empty(22) && v.Empty(43);
  if (lowSideEmpty && highSideEmpty) {
    v.CloseAll({42, 21});
  } else if (lowSideEmpty && (v.Opp(22) || v.Opp(43))) {
    v.CloseAll({41, 20});
  } else if (highSideEmpty && (v.Opp(20) || v.Opp(41))) {
    v.CloseAll({43, 22});
  } else if (!lowSideEmpty) {
    if (highSideEmpty) {
      if (v.Own(1)) {
        v.Close(21);
      } else if (v.Own(64)) {
        v.Close(42);
      }
    }
  } else if (v.Own(-1)) {
    v.Close(21);
  } else if (v.Own(62)) {
    v.Close(42);
  }
}

// Extensions of a stone with more than two liberties toward own stones on the
// third line ahead.
void ExtensionRule(const ShapeView& v) {
  const int x = v.X();
  if (x < 7 || x > 10 || !v.Empty(21) || !v.Empty(42)) return;
  if (v.AllEmpty({20, 22, 41, 43})) {
    if (v.Own(62) && v.NoneOpp({19, 40})) v.CloseAll({41, 21});
    if (v.Own(64) && v.NoneOpp({23, 44})) v.CloseAll({43, 21});
  }
  if (v.Own(20) && v.Libs(20) > 2 && !v.Own(41) && v.AllEmpty({22, 43, 23, 44}) && !v.Opp(63) && !v.Opp(1) &&
      v.Own(64)) {
    v.CloseAll({43, 22});
  }
  // Along y this case tests the far point s+3 once more instead of the side
  // point behind the stone.
  const int sidePoint = v.Swapped() ? 63 : -1;
  if (v.Own(22) && v.Libs(22) > 2 && !v.Own(43) && v.AllEmpty({20, 41, 19, 40}) && !v.Opp(63) &&
      !v.Opp(sidePoint) && v.Own(62)) {
    v.CloseAll({41, 20});
  }
}

// Long knight's moves: an own stone four lines ahead and one to the side; the
// first case that applies.
void LongKnightsMoveRule(const ShapeView& v) {
  const int x = v.X();
  if (x < 7 || x > 9 || !v.AllEmpty({21, 20, 22, 42, 63, 41, 43, 84})) return;
  if (v.Occupied(62) || v.Occupied(64)) {
    if (v.Opp(62) && v.AllEmpty({64, 23, 44, 65}) && v.Own(85) && !v.Opp(1) && v.NoneOpp({2, 24, 45, 66})) {
      v.CloseAll({65, 44, 22});
    } else if (v.Opp(64) && v.AllEmpty({62, 19, 40, 61}) && v.Own(83) && !v.Opp(-1) &&
               v.NoneOpp({-2, 18, 39, 60})) {
      v.CloseAll({61, 40, 20});
    }
    return;
  }
  const auto openSide = [&v](int o) { return !v.Opp(o) || v.Libs(o) > 3; };
  if (v.Empty(-1) && openSide(1) && v.AllEmpty({19, 40}) && v.NoneOpp({61, -2}) && v.Own(83) &&
      v.NoneOpp({85, 82})) {
    v.CloseAll({62, 41, 20});
  } else if (v.Empty(1) && openSide(-1) && v.AllEmpty({23, 44}) && v.NoneOpp({65, 2}) && v.Own(85) &&
             v.NoneOpp({83, 86})) {
    v.CloseAll({64, 43, 22});
  } else if (v.Opp(23) && v.Own(85) && !v.Opp(-1) && v.NoneOpp({-2, 19, 40, 60, 61, 39, 83})) {
    v.CloseAll({63, 41, 20});
  } else if (v.Opp(19) && v.Own(83) && !v.Opp(1) && v.NoneOpp({2, 23, 44, 66, 65, 45, 85})) {
    v.CloseAll({63, 43, 22});
  }
}

// Three-point jump to an own stone four lines ahead with an open gap.
void ThreePointJumpRule(const ShapeView& v) {
  const int x = v.X();
  if (x < 7 || x > 9 || !v.AllEmpty({21, 20, 22}) || !v.NoneOpp({1, -1})) return;
  if (!v.AllEmpty({42, 63, 41, 62, 43, 64, 19, 40, 61, 23, 44, 65}) || !v.NoneOpp({83, 85}) || !v.Own(84)) return;
  if (v.Own(1) || v.Own(-1) || v.Own(83) || v.Own(85)) {
    v.CloseAll({63, 42, 21});
  } else if (v.Own(-2) || v.Own(82)) {
    v.CloseAll({62, 41, 20});
  } else if (v.Own(2) || v.Own(86)) {
    v.CloseAll({64, 43, 22});
  }
}

// Wide reach toward the low-x side, written for the high-y half; the y-mirror
// is the low-y half.
void WideReachLowXHalf(const ShapeView& v) {
  if (!v.AllEmpty({1, -20, 2, 3, -19, 23})) return;
  if (v.Own(-40)) v.Close(-20);
  if (v.Empty(-40) && v.NoneOpp({-18, 24, 21, 22, -1, -22, -39, -83, -82})) {
    if (v.Own(-61) && !v.Opp(-60)) v.CloseAll({-41, -20});
    if (v.Own(-60) && v.Empty(-61) && v.NoneOpp({-84, 4, -17, -38, -59, -81})) v.CloseAll({-40, -20});
  }
}

// Wide reach toward the high-y side, written for the high-x half; the x-mirror
// is the low-x half.
void WideReachHighYHalf(const ShapeView& v) {
  if (v.AllEmpty({21, 22, 42}) && !v.Opp(63) && v.AllEmpty({41, 43, 44}) && v.NoneOpp({62, 64}) && v.Own(45) &&
      v.NoneOpp({-21, -20, -1, 20}) && v.NoneOpp({66, 65, 25, 46})) {
    v.CloseAll({23, 22});
  }
}

// The wide reaches need the whole fan of points toward their side empty; each
// then tries its two halves.
void WideReachRules(GameRecord& r, int s) {
  const ShapeView v(r, s, canonicalCopy);
  if (v.AllEmpty({-21, -42, -63, -43, -41, -64, -62})) {
    WideReachLowXHalf(v);
    WideReachLowXHalf(ShapeView(r, s, {21, -1}));
  }
  if (v.AllEmpty({1, 2, 3, -19, 23, -18, 24})) {
    WideReachHighYHalf(v);
    WideReachHighYHalf(ShapeView(r, s, {-21, 1}));
  }
}

template <std::size_t n>
void ForEachCopy(GameRecord& r, int s, const std::array<Copy, n>& copies, void (*rule)(const ShapeView&)) {
  for (const Copy& c : copies) rule(ShapeView(r, s, c));
}

}  // namespace

void MarkStoneClosuresBeforeCuts(GameRecord& r, int s) {
  ForEachCopy(r, s, sideCopies, SecondLineRule);
  ForEachCopy(r, s, sideCopies, ThirdLineRule);
  ForEachCopy(r, s, sideCopies, FourthLineRule);
}

void MarkStoneClosuresAfterCuts(GameRecord& r, int s) {
  ForEachCopy(r, s, axisCopies, TwoPointJumpRule);
  if (ShapeView(r, s, canonicalCopy).Libs(0) > 2) ForEachCopy(r, s, axisCopies, ExtensionRule);
  ForEachCopy(r, s, axisCopies, LongKnightsMoveRule);
  ForEachCopy(r, s, axisCopies, ThreePointJumpRule);
  WideReachRules(r, s);
}

void MarkEdgeEyePoints(GameRecord& r) {
  MarkDiagonalShapePoints(r);
  for (int n = r.moveCount; n >= 1; --n) {
    const int s = r.moveList[n];
    if (!IsOnBoard(s)) continue;  // a pass
    if (!IsStone(r, s) || r.chainLiberties[s] <= 1) continue;
    MarkStoneClosuresBeforeCuts(r, s);
    MarkCutPoints(r, s);
    MarkStoneClosuresAfterCuts(r, s);
  }
  MarkAtariMouths(r);
}

}  // namespace go
