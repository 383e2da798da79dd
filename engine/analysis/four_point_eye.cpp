// Four-point regions: the square and the T by their shape, and every other
// four judged by its two ends, the pressure on it and its vital point.
#include <array>

#include "engine/analysis/eye_region_evaluators.h"
#include "engine/analysis/eye_region_view.h"

namespace go {
namespace {

// The anchor S of a four that is neither a square nor a T: the middle of a
// straight three where there is one, else a bend of the skewed shape.
int FourPointAnchor(const EyeView& v, int e) {
  if (AllRegion(v.r, e, {-21, -42, -63})) return e - 42;
  if (AllRegion(v.r, e, {-1, -2, -3})) return e - 2;
  if (AllRegion(v.r, e, {21, 42}) && AnyRegion(v.r, e, {63, 1, -1, 41, 43})) return e + 21;
  if (AllRegion(v.r, e, {-21, -42}) && AnyRegion(v.r, e, {21, 1, -1, -43, -41})) return e - 21;
  if (AllRegion(v.r, e, {1, 2}) && AnyRegion(v.r, e, {3, 21, -21, -19, 23})) return e + 1;
  if (AllRegion(v.r, e, {-1, -2}) && AnyRegion(v.r, e, {1, 21, -21, -23, 19})) return e - 1;
  for (int dd : diagonalOffsets) {
    const int d = e + dd;
    if (v.Region(d) && (v.Region(e + XStepOf(dd)) || v.Region(e + YStepOf(dd))) &&
        (v.Region(d + XStepOf(dd)) || v.Region(d + YStepOf(dd)))) {
      return d;
    }
  }
  return e;
}

// One shape of a four around its anchor S: the other three points, the near
// end N (beside S) and the far end F, each with its two end diagonals in
// marking order.
struct FourShape {
  std::array<int, 3> others;
  int nearEnd;
  std::array<int, 2> nearDiagonals;
  int farEnd;
  std::array<int, 2> farDiagonals;
};

constexpr FourShape fourShapes[18] = {
    {{-21, 21, 42}, -21, {-43, -41}, 42, {62, 64}},  {{-1, 1, 2}, -1, {-23, 19}, 2, {-18, 24}},
    {{21, -21, -22}, 21, {41, 43}, -22, {-2, -44}},  {{21, -21, -20}, 21, {41, 43}, -20, {2, -40}},
    {{21, -1, -22}, 21, {41, 43}, -22, {-42, -44}},  {{21, 1, -20}, 21, {41, 43}, -20, {-42, -40}},
    {{-21, 21, 20}, -21, {-43, -41}, 20, {-2, 40}},  {{-21, 21, 22}, -21, {-43, -41}, 22, {2, 44}},
    {{-21, -1, 20}, -21, {-43, -41}, 20, {42, 40}},  {{-21, 1, 22}, -21, {-43, -41}, 22, {42, 44}},
    {{1, -1, -22}, 1, {-19, 23}, -22, {-42, -44}},   {{1, -1, 20}, 1, {-19, 23}, 20, {42, 40}},
    {{1, -21, -22}, 1, {-19, 23}, -22, {-2, -44}},   {{1, 21, 20}, 1, {-19, 23}, 20, {-2, 40}},
    {{-1, 1, -20}, -1, {-23, 19}, -20, {-42, -40}},  {{-1, 1, 22}, -1, {-23, 19}, 22, {42, 44}},
    {{-1, -21, -20}, -1, {-23, 19}, -20, {2, -40}},  {{-1, 21, 22}, -1, {-23, 19}, 22, {2, 44}},
};

// One end of the four: its point and its two end diagonals.
struct FourEnd {
  int point;
  std::array<int, 2> diagonals;
  bool open;
  bool closed;
};

FourEnd ReadEnd(const EyeView& v, int point, std::array<int, 2> diagonals) {
  FourEnd end{point, diagonals, false, false};
  if (v.Marked(diagonals[0]) || v.Marked(diagonals[1])) return end;
  end.closed = v.Shuts(diagonals[0], diagonals[1]);
  end.open = v.Colour(diagonals[0]) + v.Colour(diagonals[1]) == v.opp && v.Label(diagonals[0]) < onNoSideBelow &&
             v.Label(diagonals[1]) < onNoSideBelow;
  return end;
}

// The two colours add up to X or 2X.
bool OpponentPair(const EyeView& v, int p, int q) {
  const int sum = v.Colour(p) + v.Colour(q);
  return sum == v.opp || sum == 2 * v.opp;
}

class FourPointRegion {
 public:
  FourPointRegion(GameRecord& r, int e) : v_(r), r_(r), s_(FourPointAnchor(v_, e)) {}

  int Value() {
    int value = EndValue();
    value = Pressure(value);
    if (value == 4) value = VitalPoint();
    value = Corner(value);
    return value > 0 ? value : 0;
  }

 private:
  int S(int step) const { return s_ + step; }

  int EndValue() {
    for (const FourShape& shape : fourShapes) {
      if (!AllRegion(r_, s_, {shape.others[0], shape.others[1], shape.others[2]})) continue;
      const FourEnd nearEnd = ReadEnd(v_, S(shape.nearEnd), {S(shape.nearDiagonals[0]), S(shape.nearDiagonals[1])});
      const FourEnd farEnd = ReadEnd(v_, S(shape.farEnd), {S(shape.farDiagonals[0]), S(shape.farDiagonals[1])});
      int value = 4 - (nearEnd.closed ? 1 : 0) - (farEnd.closed ? 1 : 0);
      if (value == 4 && (nearEnd.open || farEnd.open)) {
        value = 3;
        const FourEnd& open = nearEnd.open ? nearEnd : farEnd;
        for (int q : open.diagonals) {
          if (v_.Empty(q)) {
            v_.MarkEye(q);
            break;
          }
        }
      } else if (value == 3) {
        value = 2;
      } else if (value == 2) {
        value = 1;
        v_.MarkVital(nearEnd.point);
      }
      return value;
    }
    return 4;
  }

  // Each pressure that fires lowers the value by one; only the first, on a
  // full value, leaves its mark.
  int Pressure(int value) const {
    const auto fire = [&](int p) {
      if (value == 4) v_.MarkEye(p);
      --value;
    };
    for (int d : neighbourOffsets) {
      if (v_.OnSide(S(d)) && v_.PressedBeyond(S(2 * d), d)) fire(S(d));
    }
    for (int dd : diagonalOffsets) {
      const int diagonal = S(dd);
      if (!v_.OnSide(diagonal) || (!v_.Region(S(XStepOf(dd))) && !v_.Region(S(YStepOf(dd))))) continue;
      const int b1 = diagonal + XStepOf(dd);
      const int b2 = diagonal + YStepOf(dd);
      if (v_.Opp(b1) || OpponentPair(v_, b1 - 1, b1 + 1) || v_.Opp(b2) || OpponentPair(v_, b2 - 21, b2 + 21)) {
        fire(diagonal);
      }
    }
    for (int d : neighbourOffsets) {
      if (v_.Region(S(d)) && v_.OnSide(S(2 * d)) && v_.PressedBeyond(S(3 * d), d)) fire(S(2 * d));
    }
    for (int dd : {20, 22, -20, -22}) {
      const int diagonal = S(dd);
      if (!v_.Region(diagonal)) continue;
      for (int step : {XStepOf(dd), YStepOf(dd)}) {
        const int n = diagonal + step;
        if (v_.OnSide(n) && v_.PressedBeyond(n + step, step)) fire(n);
      }
      break;
    }
    if (v_.Empty(S(21)) && v_.Empty(S(42)) && v_.OnSide(S(63)) && v_.PressedBeyond(S(84), 21)) {
      fire(S(63));
    } else if (v_.Empty(S(1)) && v_.Empty(S(2)) && v_.OnSide(S(3)) && v_.PressedBeyond(S(4), 1)) {
      fire(S(3));
    }
    return value;
  }

  // The vital point of a full-value four; 3 when one is marked, else 4.
  int VitalPoint() const {
    if (v_.Region(S(21)) && v_.Region(S(-21))) return VitalOnLine(21);
    if (v_.Region(S(1)) && v_.Region(S(-1))) return VitalOnLine(1);
    return VitalOfBend() ? 3 : 4;
  }

  // A straight three through S along the step: the end beside a short own chain.
  int VitalOnLine(int step) const {
    for (int d : {step, -step}) {
      if (v_.Libs(S(2 * d)) == 2) {
        v_.MarkVital(S(d));
        return 3;
      }
    }
    return 4;
  }

  bool VitalOfBend() const {
    for (int d : neighbourOffsets) {
      if (v_.Libs(S(d)) == 2) {
        v_.Put(s_, fourPointRegionBase + v_.own);
        return true;
      }
    }
    for (int d : neighbourOffsets) {
      const int p = AcrossStep(d);
      if (v_.Region(S(d)) && (v_.Libs(S(d) - p) == 2 || v_.Libs(S(d) + p) == 2)) {
        v_.Put(S(d), fourPointRegionBase + v_.own);
        return true;
      }
    }
    for (int d : neighbourOffsets) {
      if (CentreCutBehindStone(d)) {
        v_.MarkVital(s_);
        return true;
      }
    }
    for (int d : neighbourOffsets) {
      if (!v_.Region(S(d)) || v_.Libs(S(2 * d)) != 2) continue;
      for (int e : {-AcrossStep(d), AcrossStep(d)}) {
        if (v_.Region(S(e)) && ArmShortBeside(d, e)) {
          v_.MarkVital(S(e));
          return true;
        }
      }
    }
    for (int d : neighbourOffsets) {
      if (LoneStoneBesideOwnCorner(d)) {
        v_.MarkVital(s_);
        return true;
      }
    }
    for (int d : neighbourOffsets) {
      const int p = AcrossStep(d);
      if (!v_.Region(S(d)) || !v_.EmptyOffTheSides(S(2 * d) - p) || !v_.EmptyOffTheSides(S(2 * d) + p)) continue;
      for (int e : {-p, p}) {
        if (v_.Region(S(e)) && LoneStoneWithLibs(S(d + e), 3)) {
          v_.MarkVital(S(e));
          return true;
        }
      }
    }
    return false;
  }

  bool LoneStoneWithLibs(int p, int libs) const {
    return v_.Stone(p) && v_.Libs(p) == libs && r_.chainSize[v_.Chain(p)] == 1;
  }

  // The stone S + d with three liberties, its outer point empty and one of its
  // region flanks beside a two-liberty chain: the opponent cuts at S.
  bool CentreCutBehindStone(int d) const {
    const int p = AcrossStep(d);
    const int out = S(2 * d);
    if (v_.Libs(S(d)) != 3 || !v_.Empty(out) || v_.Label(out) >= regionUnderEvaluation) return false;
    const bool shortFlank = (v_.Region(S(d) - p) && v_.Libs(out - p) == 2) || (v_.Region(S(d) + p) && v_.Libs(out + p) == 2);
    if (!shortFlank) return false;
    const int own = v_.OwnLibsAfter(out);
    if (own == 2) return true;
    if (own != 3) return false;
    return (v_.Empty(S(3 * d)) && v_.OppLibsAfter(S(3 * d)) > 2) ||
           (v_.Libs(out - p) == 2 && v_.Empty(out + p) && v_.OppLibsAfter(out + p) > 2) ||
           (v_.Libs(out + p) == 2 && v_.Empty(out - p) && v_.OppLibsAfter(out - p) > 2);
  }

  // Beyond the arm S + d a two-liberty chain, and beside the arm on the side e
  // a three-liberty stone whose outer corner K the owner can hardly hold.
  bool ArmShortBeside(int d, int e) const {
    if (v_.Libs(S(d + e)) != 3) return false;
    const int k = S(2 * d + e);
    if (!v_.Empty(k)) return false;
    const int own = v_.OwnLibsAfter(k);
    if (own == 2) return true;
    return own == 3 && ((v_.Empty(k + d) && v_.OppLibsAfter(k + d) > 2) || (v_.Empty(k + e) && v_.OppLibsAfter(k + e) > 2));
  }

  // A lone three-liberty stone at S + d with room beyond it, beside a region
  // point whose outer corner holds an own stone.
  bool LoneStoneBesideOwnCorner(int d) const {
    if (!LoneStoneWithLibs(S(d), 3) || !v_.EmptyOffTheSides(S(2 * d))) return false;
    for (int e : {-AcrossStep(d), AcrossStep(d)}) {
      if (v_.Region(S(d + e)) && v_.EmptyOffTheSides(S(2 * d + 2 * e)) && v_.Own(S(2 * d + e))) return true;
    }
    return false;
  }

  // A four whose anchor lies beside a corner point with both edge neighbours
  // of the corner in the region, and a short own stone diagonally inside.
  int Corner(int value) const {
    struct FourCorner {
      int x;
      int y;
      int inX;  // toward the board from the corner, along x and along y
      int inY;
      bool onlyAtFullValue;
    };
    const int low = r_.lineCoord[0];
    const int high = r_.lineCoord[9];
    const FourCorner corners[4] = {
        {low, low, 1, 1, true}, {low, high, 1, -1, false}, {high, low, -1, 1, false}, {high, high, -1, -1, false}};
    for (const FourCorner& c : corners) {
      const int corner = PointAt(c.x, c.y);
      const int alongX = corner + 21 * c.inX;
      const int alongY = corner + c.inY;
      const int inside = alongX + c.inY;
      if (s_ != alongX && s_ != alongY) continue;
      if (!v_.Region(alongX) || !v_.Region(alongY) || !v_.Own(inside) || v_.Libs(inside) > 5) continue;
      if (c.onlyAtFullValue && value != 4) continue;
      v_.MarkVital(s_);
      --value;
    }
    return value;
  }

  EyeView v_;
  GameRecord& r_;
  int s_;
};

}  // namespace

bool IsSquareRegion(const GameRecord& r, int e) {
  const auto region = [&](int p) { return IsRegionPoint(r, p); };
  if (region(e + 1) && ((region(e + 21) && region(e + 22)) || (region(e - 21) && region(e - 20)))) return true;
  return region(e - 1) && ((region(e - 21) && region(e - 22)) || (region(e + 21) && region(e + 20)));
}

bool MarkTShapeCentre(GameRecord& r, int e) {
  const EyeView v(r);
  int c = e;
  for (int d : neighbourOffsets) {
    const int p = AcrossStep(d);
    if (v.Region(e + d) && AnyRegion(v.r, e, {d - p, d + p, 2 * d})) {
      c = e + d;
      break;
    }
  }
  const bool t = (v.Region(c + 1) && v.Region(c - 1) && (v.Region(c + 21) || v.Region(c - 21))) ||
                 (v.Region(c + 21) && v.Region(c - 21) && (v.Region(c + 1) || v.Region(c - 1)));
  if (!t) return false;
  v.MarkVital(c);
  return true;
}

int EvalFourPointEye(GameRecord& r, int e) { return FourPointRegion(r, e).Value(); }

}  // namespace go
