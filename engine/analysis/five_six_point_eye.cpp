// Five- and six-point regions: the cross, the bulky five, the staggered five
// and the flower six by their shape, and the 2x3 rectangle by its surroundings.
#include "engine/analysis/eye_region_evaluators.h"
#include "engine/analysis/eye_region_view.h"
#include "engine/core/shape_probes.h"

namespace go {
namespace {

// The first point, E itself and then its region neighbours and diagonals, for
// which isCentre holds; 0 when none.
template <class IsCentre>
int FindCentre(const GameRecord& r, int e, IsCentre isCentre) {
  if (isCentre(r, e)) return e;
  for (int step : aroundOffsets) {
    const int c = e + step;
    if (IsRegionPoint(r, c) && isCentre(r, c)) return c;
  }
  return 0;
}

// Marks W on the first centre found; true when there is one.
template <class IsCentre>
bool MarkCentre(GameRecord& r, int e, IsCentre isCentre) {
  const int c = FindCentre(r, e, isCentre);
  if (c == 0) return false;
  EyeView(r).MarkVital(c);
  return true;
}

// One point pressed around a rectangle's side middle M: label R at M + q and
// an opponent stone at M + x1 or M + x2, for either lie of the long side or one.
struct SidePressure {
  int q;
  int x1;
  int x2;
  int onlyAlong;  // 0: either lie; 21: long side along a row only; 1: along a column only
};

constexpr SidePressure sidePressures[16] = {
    {-22, -43, -23, 0}, {-20, -41, -19, 0}, {20, 41, 19, 0},   {22, 43, 23, 0},
    {42, 63, 63, 21},   {-42, -63, -63, 21}, {2, 3, 3, 1},     {-2, -3, -3, 1},
    {41, 62, 40, 0},    {43, 64, 44, 0},    {-43, -64, -44, 0}, {-41, -62, -40, 0},
    {-19, -18, -40, 0}, {23, 24, 44, 0},    {-23, -24, -44, 0}, {19, 18, 40, 0},
};

// The 2x3 rectangle around the middle M of one long side: a is the step along
// the long side, b the step across it.
class RectangleSix {
 public:
  RectangleSix(GameRecord& r, int m) : v_(r), r_(r), m_(m), a_(v_.Region(m + 21) && v_.Region(m - 21) ? 21 : 1), b_(a_ == 21 ? 1 : 21) {}

  int Value() {
    int c = 4;
    int lastPressed = 0;
    for (const SidePressure& sp : sidePressures) {
      if (sp.onlyAlong != 0 && sp.onlyAlong != a_) continue;
      if (v_.OnSide(M(sp.q)) && (v_.Opp(M(sp.x1)) || v_.Opp(M(sp.x2)))) {
        --c;
        lastPressed = M(sp.q);
      }
    }
    if (c == 2 && (r_.edgeDistanceX[m_] > 2 || r_.edgeDistanceY[m_] > 2)) c = 3;
    if (c == 3) MarkPressed(lastPressed);
    if (c == 4) c = SideRules(c);
    if (c == 4) c = SurroundingChain(c);
    return c > 2 ? c : 3;
  }

 private:
  int M(int step) const { return m_ + step; }
  int At(int along, int across) const { return m_ + along * a_ + across * b_; }

  void MarkPressed(int lastPressed) const {
    if (!v_.ownerMoves) {
      v_.MarkEye(lastPressed);
      return;
    }
    if (v_.Own(At(2, 0)) && v_.Own(At(-2, 0))) {
      v_.MarkVital(m_);
    } else if (v_.Region(At(0, -1)) && v_.Own(At(2, -1)) && v_.Own(At(-2, -1))) {
      v_.MarkVital(At(0, -1));
    } else if (v_.Region(At(0, 1)) && v_.Own(At(2, 1)) && v_.Own(At(-2, 1))) {
      v_.MarkVital(At(0, 1));
    }
  }

  // The opponent beyond the side code across M (depth 1), or beyond the other
  // long side (depth 2), on the side +b and then -b: the first that fires
  // lowers the value by one.
  int SideRules(int c) const {
    for (int sigma : {1, -1}) {
      for (int depth : {1, 2}) {
        if (depth == 2 && !v_.Region(At(0, sigma))) continue;
        const int near = At(0, sigma * depth);
        const int beyond = At(0, sigma * (depth + 1));
        if (!v_.OnSide(near) || (!v_.UnmarkedOpp(beyond - a_) && !v_.UnmarkedOpp(beyond + a_))) continue;
        if (!v_.ownerMoves) {
          v_.MarkVital(At(0, sigma * (depth - 1)));
        } else if (!v_.Free(beyond) || (v_.Opp(beyond - a_) && v_.Opp(beyond + a_))) {
          v_.MarkEye(near);
        } else {
          v_.MarkEye(beyond);
        }
        return c - 1;
      }
    }
    return c;
  }

  // The wall around the rectangle short of liberties, or escaping along the edge.
  int SurroundingChain(int c) const {
    const int chainFarAhead = v_.Chain(At(2, 0));
    const int chainFarBehind = v_.Chain(At(-2, 0));
    const auto wallChain = [&](int p) {
      const int chain = v_.Chain(p);
      return chain != 0 && v_.Libs(p) == 4 && (chain == chainFarAhead || chain == chainFarBehind);
    };
    if (wallChain(At(0, 1)) || wallChain(At(0, -1))) {
      v_.MarkVital(m_);
      return 3;
    }
    for (int sigma : {1, -1}) {
      if (v_.Region(At(0, sigma)) && wallChain(At(0, 2 * sigma))) {
        v_.MarkVital(At(0, sigma));
        return 3;
      }
    }
    // Along the long side, M's line across the edge: 7 or 13 (the short side on the edge).
    const int line = a_ == 21 ? r_.pointX[m_] : r_.pointY[m_];
    if (line != secondLineLow && line != secondLineHigh) return c;
    if (v_.Libs(At(0, 1)) == 3 || v_.Libs(At(0, -1)) == 3) {
      v_.MarkVital(m_);
      return 3;
    }
    for (int sigma : {1, -1}) {
      if (v_.Libs(At(0, 2 * sigma)) == 3 && v_.Free(At(0, sigma))) {
        v_.MarkVital(At(0, sigma));
        return 3;
      }
    }
    // The far short side's chain escaping along the edge after two blocks.
    const int toward = line == secondLineHigh ? -1 : 1;
    const int chainPoint = At(2 * toward, 0);
    if (v_.Libs(chainPoint) != 3) return c;
    const int across = a_ == 21 ? r_.pointY[m_] : r_.pointX[m_];
    const int low = r_.lineCoord[0];
    const int high = r_.lineCoord[9];
    int firstBlock = 0;
    if (across == low || across == secondLineHigh) {
      firstBlock = At(toward, 1);
    } else if (across == secondLineLow || across == high) {
      firstBlock = At(toward, -1);
    } else {
      return c;
    }
    if (!CanEscapeAfterTwoBlocks(r_, v_.opp, chainPoint, firstBlock, At(toward, 0))) return c;
    if (across == low || across == high) {
      v_.MarkVital(m_);
    } else if (across == secondLineLow) {
      if (v_.Free(At(0, -1))) v_.MarkVital(At(0, -1));
    } else if (v_.Free(At(0, 1))) {
      v_.MarkVital(At(0, 1));
    }
    return c - 1;
  }

  EyeView v_;
  GameRecord& r_;
  int m_;
  int a_;
  int b_;
};

}  // namespace

bool MarkCrossCentre(GameRecord& r, int e) {
  int c = 0;
  if (AllRegion(r, e, {21, -21, 1, -1})) {
    c = e;
  } else if (IsRegionPoint(r, e + 22) && AllRegion(r, e, {21, 20, 42})) {
    c = e + 21;
  } else if (IsRegionPoint(r, e + 22) && AllRegion(r, e, {1, -20, 2})) {
    c = e + 1;
  } else if (IsRegionPoint(r, e - 22) && AllRegion(r, e, {-21, -20, -42})) {
    c = e - 21;
  } else if (IsRegionPoint(r, e - 22) && AllRegion(r, e, {-1, 20, -2})) {
    c = e - 1;
  }
  if (c == 0) return false;
  EyeView(r).MarkVital(c);
  return true;
}

bool IsBulkyFiveCentre(const GameRecord& r, int c) {
  const auto at = [&](int step) { return IsRegionPoint(r, c + step); };
  if (at(1) && ((at(21) && at(22) && (at(-21) || at(-1))) || (at(-21) && at(-20) && (at(21) || at(-1))))) return true;
  return at(-1) && ((at(-21) && at(-22) && (at(21) || at(1))) || (at(21) && at(20) && (at(-21) || at(1))));
}

bool MarkBulkyFiveCentre(GameRecord& r, int e) { return MarkCentre(r, e, IsBulkyFiveCentre); }

bool IsStaggeredFiveJoint(const GameRecord& r, int c) {
  const auto at = [&](int step) { return IsRegionPoint(r, c + step); };
  return (at(21) && at(42) && ((at(1) && at(-20)) || (at(-1) && at(-22)))) ||
         (at(-21) && at(-42) && ((at(1) && at(22)) || (at(-1) && at(20)))) ||
         (at(1) && at(2) && ((at(21) && at(20)) || (at(-21) && at(-22)))) ||
         (at(-1) && at(-2) && ((at(21) && at(22)) || (at(-21) && at(-20))));
}

bool MarkStaggeredFiveKey(GameRecord& r, int e) {
  int joint = FindCentre(r, e, IsStaggeredFiveJoint);
  if (joint == 0) {
    // Two points out along a line of the region.
    for (int d : neighbourOffsets) {
      if (IsRegionPoint(r, e + d) && IsRegionPoint(r, e + 2 * d) && IsStaggeredFiveJoint(r, e + 2 * d)) {
        joint = e + 2 * d;
        break;
      }
    }
  }
  if (joint == 0) return false;
  for (int d : neighbourOffsets) {
    if (r.chainLiberties[joint + d] == 2) {
      r.vitalPoints[joint] = threePointCentreBase + r.eyeOwnerColour;
      return true;
    }
  }
  return false;
}

bool IsFlowerSixCentre(const GameRecord& r, int c) {
  if (!AllRegion(r, c, {21, -21, 1, -1})) return false;
  for (int dd : diagonalOffsets) {
    if (IsRegionPoint(r, c + dd)) return true;
  }
  return false;
}

bool MarkFlowerSixCentre(GameRecord& r, int e) { return MarkCentre(r, e, IsFlowerSixCentre); }

bool IsRectangleSideMiddle(const GameRecord& r, int c) {
  return (AllRegion(r, c, {1, -1}) && (AllRegion(r, c, {20, 21, 22}) || AllRegion(r, c, {-22, -21, -20}))) ||
         (AllRegion(r, c, {21, -21}) && (AllRegion(r, c, {-20, 1, 22}) || AllRegion(r, c, {-22, -1, 20})));
}

int EvalSixPointEye(GameRecord& r, int e) {
  int m = IsRectangleSideMiddle(r, e) ? e : 0;
  for (int d : neighbourOffsets) {
    if (m != 0) break;
    if (IsRegionPoint(r, e + d) && IsRectangleSideMiddle(r, e + d)) m = e + d;
  }
  if (m == 0) return 0;
  return RectangleSix(r, m).Value();
}

}  // namespace go
