// The two-point region evaluator: a pair of enclosed points judged by its two
// ends, its sides, the points beyond, the corners and the edges.
#include <array>
#include <optional>

#include "engine/analysis/corner_life.h"
#include "engine/analysis/eye_region_evaluators.h"
#include "engine/analysis/eye_region_view.h"

namespace go {
namespace {

// The frame of a two-point region: P1 the point with the smaller number, P2
// the other, s = P2 - P1 along the pair and u across it. End k (1 or 2) lies
// beyond P1 (step -s) or beyond P2 (step +s).
class TwoPointRegion {
 public:
  TwoPointRegion(GameRecord& r, int e) : v_(r), r_(r) {
    int other = 0;
    for (int d : neighbourOffsets) {
      if (v_.Region(e + d)) other = e + d;
    }
    p1_ = other < e ? other : e;
    p2_ = other < e ? e : other;
    s_ = p2_ - p1_;
    u_ = s_ == 21 ? 1 : 21;
  }

  int Value() {
    ReadEnds();
    const int closedEnds = (closed_[0] ? 1 : 0) + (closed_[1] ? 1 : 0);
    if (closedEnds == 2 || (closedEnds == 1 && AnyOpen())) return 0;
    value_ = 2 - closedEnds;
    if (closedEnds == 0) {
      if (auto decided = OpenRegionRules()) return *decided;
    }
    if (value_ == 1) {
      if (auto decided = OneEyeReduced()) return *decided;
    }
    if (value_ == 2) {
      if (auto decided = PressedFromBothSides()) return *decided;
    }
    int w = BeyondBothEnds();
    w = Corners(w);
    w = SideEdges(w);
    w = BentWall(w);
    return w > 0 ? w : 0;
  }

 private:
  int Point(int k) const { return k == 1 ? p1_ : p2_; }
  int Out(int k) const { return k == 1 ? -s_ : s_; }
  int End(int k) const { return Point(k) + Out(k); }
  // The end diagonals of end k: the first on the -u side, the second on +u.
  int Diagonal(int k, int which) const { return End(k) + (which == 0 ? -u_ : u_); }
  // The end diagonal of end k on the side sigma (-1 or +1) of the pair.
  int DiagonalOnSide(int k, int sigma) const { return End(k) + sigma * u_; }
  // The outer points of an end diagonal: one further out along the pair, one
  // further out across it.
  int AxisOuter(int k, int which) const { return Diagonal(k, which) + Out(k); }
  int CrossOuter(int k, int which) const { return Diagonal(k, which) + (which == 0 ? -u_ : u_); }
  bool Open(int k) const { return open_[k - 1]; }
  bool AnyOpen() const { return open_[0] || open_[1]; }

  // The first empty end diagonal of end k, or 0.
  int FirstEmptyDiagonal(int k) const {
    for (int which : {0, 1}) {
      if (v_.Empty(Diagonal(k, which))) return Diagonal(k, which);
    }
    return 0;
  }
  void MarkFirstEmptyDiagonal(int k) const {
    if (const int q = FirstEmptyDiagonal(k)) v_.MarkEye(q);
  }

  void ReadEnds() {
    for (int k : {1, 2}) {
      const int first = Diagonal(k, 0);
      const int second = Diagonal(k, 1);
      if (v_.Marked(first) || v_.Marked(second)) continue;
      // F: an empty end diagonal beside an own stone in atari.
      int f = 0;
      for (int which : {0, 1}) {
        const int q = Diagonal(k, which);
        const bool ownInAtari = v_.OwnWithLibs(AxisOuter(k, which), 1) || v_.OwnWithLibs(CrossOuter(k, which), 1);
        if (f == 0 && v_.Empty(q) && ownInAtari) f = q;
      }
      const auto neutral = [&](int which) {
        return v_.Neutral(Diagonal(k, which)) && !v_.Marked(AxisOuter(k, which)) && !v_.Marked(CrossOuter(k, which));
      };
      const int sum = v_.Colour(first) + v_.Colour(second);
      if ((sum == v_.opp || sum == offBoard) && (neutral(0) || neutral(1))) {
        if (f != 0 && FindSoleAtariNeighbourPoint(r_, v_.own, f)) {
          capturable_ = true;
        } else {
          open_[k - 1] = true;
        }
      }
      closed_[k - 1] = v_.Shuts(first, second);
    }
  }

  // The rules of a region with no closed end; they decide, or lower the value.
  std::optional<int> OpenRegionRules() {
    if (auto decided = AlongTheFirstLine()) return decided;
    if (auto decided = SideChainWithTwoLiberties()) return decided;
    if (auto decided = SideChainWithThreeLiberties()) return decided;
    if (auto decided = MatchingSides()) return decided;
    if (Open(1) && Open(2)) {
      --value_;
      return std::nullopt;
    }
    if (capturable_ && AnyOpen()) {
      --value_;
      return std::nullopt;
    }
    // An own stone on one end: the other end's side point, or the side
    // points of the other region point beside the edge.
    for (int k : {1, 2}) {
      const int o = 3 - k;
      if (!v_.Own(End(k))) continue;
      const bool noOwnAtOtherEnd = !v_.Own(Diagonal(o, 0)) && !v_.Own(Diagonal(o, 1));
      const bool roomAtThisEnd = v_.EmptyOffTheSides(Diagonal(k, 0)) || v_.EmptyOffTheSides(Diagonal(k, 1));
      if (v_.OnSide(End(o)) && noOwnAtOtherEnd && roomAtThisEnd) {
        v_.MarkEye(End(o));
        return 1;
      }
      if (v_.Label(End(o)) == offBoardLabel && AnyOpen()) {
        // Seen from end 1 the side -u comes first, from end 2 the side +u.
        const int first = k == 1 ? -1 : 1;
        for (int sigma : {first, -first}) {
          const int sidePoint = Point(o) + sigma * u_;
          const int far = Point(k) + 2 * sigma * u_;
          if (v_.OnSide(sidePoint) && (v_.Opp(far) || (v_.Empty(far) && v_.Opp(Point(o) + 3 * sigma * u_)))) {
            v_.MarkEye(sidePoint);
            return 1;
          }
        }
      }
    }
    return std::nullopt;
  }

  std::optional<int> AlongTheFirstLine() {
    const PointMap& across = s_ == 21 ? r_.edgeDistanceY : r_.edgeDistanceX;
    if (across[p1_] != 1 || across[p2_] != 1) return std::nullopt;
    for (int k : {1, 2}) {
      const int o = 3 - k;
      if (Open(k) && v_.OnSide(End(o)) && v_.Own(End(k))) {
        for (int which : {0, 1}) {
          if (v_.Neutral(Diagonal(k, which))) {
            v_.MarkEye(Diagonal(k, which));
            break;
          }
        }
        return 1;
      }
    }
    return std::nullopt;
  }

  std::optional<int> SideChainWithTwoLiberties() {
    if (v_.Libs(p1_ + u_) == 2 || v_.Libs(p1_ - u_) == 2) {
      if (Open(1) && Open(2)) return 0;
      for (int k : {1, 2}) {
        if (!Open(k)) continue;
        if (v_.ownerMoves) {
          MarkFirstEmptyDiagonal(k);
        } else {
          v_.MarkVital(Point(k));
        }
        return 1;
      }
    }
    if (Open(1) && Open(2) && v_.Libs(End(1)) == 2) return 0;
    return std::nullopt;
  }

  std::optional<int> SideChainWithThreeLiberties() {
    if (v_.Libs(p1_ + u_) != 3 && v_.Libs(p1_ - u_) != 3) return std::nullopt;
    for (int k : {1, 2}) {
      if (!Open(k) || v_.Libs(End(k)) != 2) continue;
      for (int which : {0, 1}) {
        const int q = Diagonal(k, which);
        if (!v_.Empty(q) || v_.OwnLibsAfter(q) != 2) continue;
        if (Open(3 - k)) return 0;
        if (v_.ownerMoves) {
          v_.MarkEye(q);
        } else {
          v_.MarkVital(Point(k));
        }
        return 1;
      }
    }
    return std::nullopt;
  }

  std::optional<int> MatchingSides() {
    for (int k : {1, 2}) {
      const int o = 3 - k;
      if (!Open(k) || !v_.EmptyOffTheSides(Diagonal(o, 0)) || !v_.EmptyOffTheSides(Diagonal(o, 1))) continue;
      for (int sigma : {1, -1}) {
        const int side = sigma * u_;
        const int libs1 = v_.Libs(p1_ + side);
        const int libs2 = v_.Libs(p2_ + side);
        const int q = DiagonalOnSide(k, sigma);
        const bool matching =
            (libs1 == 3 && libs2 == 3) || (libs1 == 4 && libs2 == 4 && v_.Empty(q) && v_.OwnLibsAfter(q) == 3);
        if (matching) {
          v_.MarkEye(DiagonalOnSide(o, sigma));
          return 1;
        }
      }
    }
    return std::nullopt;
  }

  // A region worth one eye: the side code beyond an end, or a mark on the
  // end the opponent can use.
  std::optional<int> OneEyeReduced() {
    for (int k : {1, 2}) {
      if (!v_.OnSide(End(k))) continue;
      const int beyond = End(k) + Out(k);
      if (!v_.Free(beyond) || v_.Opp(beyond - u_) || v_.Opp(beyond + u_)) return 0;
      v_.MarkEye(beyond);
      return 1;
    }
    if (Open(1)) {
      MarkFirstEmptyDiagonal(1);
    } else if (Open(2)) {
      MarkFirstEmptyDiagonal(2);
    } else if (closed_[0]) {
      v_.MarkVital(p1_);
    } else if (closed_[1]) {
      v_.MarkVital(p2_);
    }
    return std::nullopt;
  }

  // Both sides of one region point carry the side code with the opponent
  // pressing on both: the region is worth one eye less.
  std::optional<int> PressedFromBothSides() {
    const int y = v_.OnSide(p2_ - u_) && v_.OnSide(p2_ + u_) ? p2_ : p1_;
    // Two points out on the side sigma: a short enemy stone, or no own stone beside it.
    const auto open = [&](int sigma) {
      const int far = y + 2 * sigma * u_;
      return v_.OppWithLibs(far, 2) || (!v_.Own(far - s_) && !v_.Own(far + s_));
    };
    const auto pressed = [&](int sigma) {
      const int far = y + 2 * sigma * u_;
      return v_.UnmarkedOpp(far - s_) || v_.UnmarkedOpp(far + s_);
    };
    if (!v_.OnSide(y + u_) || !v_.OnSide(y - u_) || !open(1) || !open(-1)) return std::nullopt;
    // Along a row both sides must be pressed; along a column a short enemy
    // stone two points out stands for the pressure.
    const bool both = pressed(1) && pressed(-1);
    const bool fires = s_ == 21 ? both : (v_.OppWithLibs(y + 2 * u_, 2) || v_.OppWithLibs(y - 2 * u_, 2) || both);
    if (!fires) return std::nullopt;
    --value_;
    if (!v_.ownerMoves) {
      v_.MarkVital(y);
    } else {
      bool atY = true;
      for (int e : {s_, -s_}) {
        const int far = y + 2 * e;
        const bool quiet = !v_.Region(y + e) || v_.Opp(far - u_) || v_.Opp(far + u_) ||
                           (!v_.Own(far - u_) && !v_.Own(far + u_));
        if (!quiet) atY = false;
      }
      if (atY) {
        v_.MarkVital(y);
      } else {
        v_.MarkEye(y + u_);
      }
    }
    if (value_ == 1) return 1;
    return std::nullopt;
  }

  // The side code beyond both ends with the opponent pressing, else the first
  // side point the opponent can reach along the edge of the region.
  int BeyondBothEnds() const {
    const int beyond1 = End(1) - s_;
    const int beyond2 = End(2) + s_;
    if (v_.OnSide(End(1)) && v_.OnSide(End(2)) && !v_.Own(beyond1 - u_) && !v_.Own(beyond1 + u_) &&
        !v_.Own(beyond2 - u_) && !v_.Own(beyond2 + u_)) {
      if (v_.Opp(beyond1) || v_.Presses(beyond1 - u_, beyond1 + u_) || v_.Opp(beyond2) ||
          v_.Presses(beyond2 - u_, beyond2 + u_)) {
        v_.MarkEye(End(1));
        return value_ - 1;
      }
    }
    for (int k : {1, 2}) {
      const int o = 3 - k;
      const bool otherEndReached = v_.UnmarkedOpp(Diagonal(o, 0)) || v_.OffBoard(Diagonal(o, 0)) ||
                                   v_.UnmarkedOpp(Diagonal(o, 1)) || v_.OffBoard(Diagonal(o, 1));
      for (int sigma : {1, -1}) {
        const int sidePoint = Point(k) + sigma * u_;
        const int next = sidePoint + sigma * u_;
        const int b1 = next - s_;
        const int b2 = next + s_;
        if (!v_.OnSide(sidePoint) || !otherEndReached || !v_.Empty(next) || v_.Marked(b1)) continue;
        if (k == 1 && v_.Marked(b2)) continue;
        const int sum = v_.Colour(b1) + v_.Colour(b2);
        const bool shut = sum == v_.opp + offBoard || sum == 2 * v_.opp || sum + v_.Colour(next + sigma * u_) == 2 * v_.opp;
        if (!shut) continue;
        if (value_ == 2) v_.MarkEye(sidePoint);
        return value_ - 1;
      }
    }
    return value_;
  }

  // A region on a corner point with its other point along one edge: the
  // opponent at the other edge beside the corner.
  int Corners(int w) const {
    struct Placement {
      int corner;
      int along;   // from the corner to the region's other point
      int toward;  // from the corner along the other edge
    };
    const int low = r_.lineCoord[0];
    const int high = r_.lineCoord[9];
    const Placement placements[8] = {
        {PointAt(low, low), 1, 21},     {PointAt(low, low), 21, 1},     {PointAt(high, low), 1, -21},
        {PointAt(high, low), -21, 1},   {PointAt(low, high), -1, 21},   {PointAt(low, high), 21, -1},
        {PointAt(high, high), -1, -21}, {PointAt(high, high), -21, -1},
    };
    for (const Placement& c : placements) {
      if (!v_.Region(c.corner) || !v_.Region(c.corner + c.along)) continue;
      const int q = c.corner + c.toward;
      if (!v_.OnSide(q)) continue;
      const int beyondQ = q + c.toward;
      const int beyondRegion = c.corner + 2 * c.along;
      if (v_.UnmarkedOpp(beyondQ) || v_.UnmarkedOpp(beyondQ + c.along)) {
        if (w == 2) v_.MarkEye(q);
        --w;
      } else if (v_.OnSide(beyondRegion) && v_.MarkedOpp(beyondQ)) {
        if (w == 2) v_.MarkEye(v_.ownerMoves ? q : beyondRegion);
        --w;
      }
    }
    return w;
  }

  // The region along the first line across from its side code: the point
  // the opponent enters at, seen from the region point on the edge.
  int SideEdges(int w) const {
    const auto apply = [&](int side) {
      // The region point on the edge and the step away from it along the pair.
      int base = 0;
      int in = 0;
      if (v_.OnEdgeBehind(p1_, s_)) {
        base = p1_;
        in = s_;
      } else if (v_.OnEdgeBehind(p2_, -s_)) {
        base = p2_;
        in = -s_;
      } else {
        return;
      }
      const auto at = [&](int i, int j) { return base + i * in + j * side; };
      const int target = at(1, 2);
      if (!v_.Empty(target)) return;
      if (w == 2) {
        const bool busy = v_.Occupied(at(2, 2)) || v_.Occupied(at(1, 3)) || v_.Occupied(at(2, 3)) ||
                          v_.Occupied(at(1, 4)) || v_.Occupied(at(2, 4));
        const bool enemy = v_.Opp(at(3, 2)) || v_.Opp(at(3, 3)) || v_.Opp(at(1, 5));
        if (!v_.ownerMoves || busy) {
          v_.MarkEye(target);
        } else {
          v_.MarkEye(enemy ? at(1, 3) : at(2, 3));
        }
      }
      --w;
    };
    const auto sideCoded = [&](int side) { return v_.OnSide(p1_ + side) && v_.OnSide(p2_ + side); };
    if (s_ == 21) {
      // Along a row only the first side with the side code is looked at.
      if (sideCoded(-1)) {
        apply(-1);
      } else if (sideCoded(1)) {
        apply(1);
      }
    } else {
      if (sideCoded(21)) apply(21);
      if (sideCoded(-21)) apply(-21);
    }
    return w;
  }

  // A two-point eye closed by a bent own wall whose end chain is short of
  // liberties: 16 on the region point of that end, when the owner is not to move.
  int BentWall(int w) const {
    if (w != 2 || v_.ownerMoves) return w;
    for (int k : {1, 2}) {
      const int e0 = End(k);
      if (!v_.Own(e0) || !v_.Own(e0 + Out(k))) continue;
      for (int which : {0, 1}) {
        const int sigma = which == 0 ? -1 : 1;
        const int ka = Diagonal(k, which);
        const int kb = Diagonal(k, 1 - which);
        const int axisOuter = AxisOuter(k, which);
        const int crossOuter = CrossOuter(k, which);
        const bool wall = v_.Empty(ka) && v_.Opp(kb) && v_.Own(Point(k) + sigma * u_) &&
                          v_.Own(Point(k) + 2 * sigma * u_);
        if (!wall) continue;
        // Along a column end 1's second shape does not read the liberties after the move.
        const bool readsLiberties = !(s_ == 1 && k == 1 && which == 1);
        const bool shortEnd =
            (v_.Libs(e0) == 2 && v_.Own(axisOuter) && v_.Empty(crossOuter)) ||
            (v_.Libs(e0) == 3 && v_.Own(crossOuter) && v_.Empty(axisOuter) &&
             (!readsLiberties || v_.OwnLibsAfter(axisOuter) == 2));
        if (!shortEnd) continue;
        v_.Put(Point(k), bentWallMark);
        if (k == 2 && which == 0) return w;
      }
    }
    return w;
  }

  EyeView v_;
  GameRecord& r_;
  int p1_ = 0;
  int p2_ = 0;
  int s_ = 0;
  int u_ = 0;
  std::array<bool, 2> open_{};
  std::array<bool, 2> closed_{};
  bool capturable_ = false;
  int value_ = 0;
};

}  // namespace

int EvalTwoPointEye(GameRecord& r, int e) { return TwoPointRegion(r, e).Value(); }

}  // namespace go
