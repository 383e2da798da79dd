// The three-point region evaluator: a straight or bent three, one eye with
// its vital point in the middle, lowered for each end the opponent reaches.
#include <array>
#include <optional>

#include "engine/analysis/corner_life.h"
#include "engine/analysis/eye_region_evaluators.h"
#include "engine/analysis/eye_region_view.h"
#include "game/rule_frame.h"

namespace go {
namespace {

// The frame of a three-point region: the centre C and its two arms, the
// directions d in which C's neighbour A = C + d is a region point.
class ThreePointRegion {
 public:
  ThreePointRegion(GameRecord& r, int e) : v_(r), r_(r) {
    c_ = e;
    for (int d : neighbourOffsets) {
      if (v_.Region(e + d) && HasSecondRegionNeighbour(e + d, e)) {
        c_ = e + d;
        break;
      }
    }
    for (int d : neighbourOffsets) {
      if (v_.Region(c_ + d) && armCount_ < 2) arms_[armCount_++] = d;
    }
  }

  int Value() {
    int closedArms = 0;
    bool anyOpen = false;
    for (int i = 0; i < armCount_; ++i) {
      if (Closed(arms_[i])) ++closedArms;
      if (Open(arms_[i])) anyOpen = true;
    }
    int q = 3 - closedArms;
    if (q == 1) return BothEndsClosed();
    if (anyOpen) --q;
    if (q < 1) return 0;
    if (q == 1) return OneEndOpen();
    int w = EndsUnderPressure(q) ? q - 1 : q;
    w = Adjustments(w);
    if (w == 2) {
      if (auto decided = EdgeReturns()) return *decided;
    }
    if (w == 3) {
      for (int d : neighbourOffsets) {
        if (v_.Libs(c_ + d) == 2) {
          --w;
          if (!v_.ownerMoves) v_.Put(c_, threePointCentreBase + v_.own);
          break;
        }
      }
    }
    if (w == 3) {
      for (int dd : diagonalOffsets) {
        const int diagonal = c_ + dd;
        if (!v_.OnSide(diagonal)) continue;
        for (int beyond : {diagonal + XStepOf(dd), diagonal + YStepOf(dd)}) {
          if (v_.Free(beyond)) {
            v_.MarkEye(beyond);
            return 3;
          }
        }
      }
      v_.MarkVital(c_);
    }
    return w < 1 ? 0 : w;
  }

 private:
  bool HasSecondRegionNeighbour(int p, int besides) const {
    for (int d : neighbourOffsets) {
      if (p + d != besides && v_.Region(p + d)) return true;
    }
    return false;
  }

  bool IsArm(int d) const {
    for (int i = 0; i < armCount_; ++i) {
      if (arms_[i] == d) return true;
    }
    return false;
  }

  // The end diagonals of the arm d: the first on the -p side, the second on +p.
  int EndDiagonal(int d, int sign) const { return c_ + 2 * d + sign * AcrossStep(d); }

  bool EndDiagonalsUnmarked(int d) const {
    return !v_.Marked(EndDiagonal(d, -1)) && !v_.Marked(EndDiagonal(d, 1));
  }

  bool Open(int d) const {
    if (!IsArm(d) || !EndDiagonalsUnmarked(d)) return false;
    const int first = EndDiagonal(d, -1);
    const int second = EndDiagonal(d, 1);
    const int sum = v_.Colour(first) + v_.Colour(second);
    const bool firstOff = v_.Label(first) < onNoSideBelow;
    const bool secondOff = v_.Label(second) < onNoSideBelow;
    const bool shape = (sum == v_.opp && firstOff && secondOff) || (sum == offBoard && (firstOff || secondOff));
    if (!shape) return false;
    // F: an empty end diagonal beside an own stone in atari.
    for (int sign : {-1, 1}) {
      const int q = EndDiagonal(d, sign);
      if (!v_.Empty(q)) continue;
      if (v_.OwnWithLibs(q + d, 1) || v_.OwnWithLibs(q + sign * AcrossStep(d), 1)) {
        return !FindSoleAtariNeighbourPoint(r_, v_.own, q);
      }
    }
    return true;
  }

  bool Closed(int d) const {
    return IsArm(d) && EndDiagonalsUnmarked(d) && v_.Shuts(EndDiagonal(d, -1), EndDiagonal(d, 1));
  }

  // Both ends shut: one eye at most, none when the liberty of an enemy end
  // stone in atari carries a ko or move-ban mark.
  int BothEndsClosed() const {
    int liberty = 0;
    for (int d : neighbourOffsets) {
      if (!Closed(d)) continue;
      for (int sign : {-1, 1}) {
        const int q = EndDiagonal(d, sign);
        if (v_.OppWithLibs(q, 1)) {
          liberty = r_.atariLiberty[v_.Chain(q)];
          break;
        }
      }
    }
    if (liberty != 0 && !v_.Free(liberty)) return 0;
    if (liberty != 0) v_.MarkEye(liberty);
    return 1;
  }

  // One end shut and one open: the open end's empty diagonal decides.
  int OneEndOpen() const {
    int arm = 0;
    if (Open(21) && !Open(1)) {
      arm = 21;
    } else if (Open(-21) && !Open(-1)) {
      arm = -21;
    } else if (Open(1)) {
      arm = 1;
    } else if (Open(-1)) {
      arm = -1;
    }
    if (arm != 0) {
      for (int sign : {-1, 1}) {
        if (v_.Empty(EndDiagonal(arm, sign))) {
          v_.MarkEye(EndDiagonal(arm, sign));
          break;
        }
      }
    }
    return 1;
  }

  // The first rule by which the opponent presses on the region; true when one applies.
  bool EndsUnderPressure(int q) const {
    // An edge point two along from the centre on the first line, on the side
    // code; written for the centre on the first column and tried over all
    // copies: columns 6 and 14, then rows 6 and 14, along the edge + before -.
    if (TryCopies(PointView(r_, v_.opp), c_, allCopies, Ending::firstHit, [&](const CopyView& v) {
          if (v.Column() != r_.lineCoord[0] || !v_.OnSide(v.At(0, 1)) || !v_.OnSide(v.At(1, 1)) || !v.Empty(1, 2)) {
            return false;
          }
          v_.MarkEye(v.At(1, 2));
          return true;
        })) {
      return true;
    }
    // The side code beyond an arm with the opponent pressing beyond it.
    for (int i = 0; i < armCount_; ++i) {
      const int d = arms_[i];
      const int a = c_ + d;
      if (v_.OnSide(a + d) && v_.PressedBeyond(a + 2 * d, d)) {
        if (q == 2) v_.MarkEye(a + d);
        return true;
      }
    }
    // A side of the centre with the side code and the opponent beyond it.
    for (int d : neighbourOffsets) {
      if (v_.OnSide(c_ + d) && v_.PressedBeyond(c_ + 2 * d, d)) {
        v_.Put(c_, q == 3 && !v_.ownerMoves ? pressedCentreMark : v_.vitalMark);
        return true;
      }
    }
    // A diagonal of the centre beside an arm, with the side code and the
    // opponent near it with room to play.
    for (int dd : diagonalOffsets) {
      const int diagonal = c_ + dd;
      if (!v_.OnSide(diagonal) || (!v_.Region(c_ + XStepOf(dd)) && !v_.Region(c_ + YStepOf(dd)))) continue;
      const int b1 = diagonal + XStepOf(dd);
      const int b2 = diagonal + YStepOf(dd);
      const bool pressing =
          v_.Opp(b1) || v_.Presses(b1 - 1, b1 + 1) || v_.Opp(b2) || v_.Presses(b2 - 21, b2 + 21);
      const auto roomy = [&](int p) { return v_.Occupied(p) || v_.OppLibsAfter(p) > 2; };
      const bool room = (!v_.Free(b1) || (roomy(b1 - 1) && roomy(b1 + 1))) &&
                        (!v_.Free(b2) || (roomy(b2 - 21) && roomy(b2 + 21)));
      if (pressing && room) {
        if (q == 2) v_.MarkEye(diagonal);
        return true;
      }
    }
    return false;
  }

  int Adjustments(int w) const {
    if (w == 3 && (v_.OnSide(c_ - 22) || v_.OnSide(c_ + 22)) && (v_.OnSide(c_ - 20) || v_.OnSide(c_ + 20))) --w;
    // An arm with the side code beyond it and beside it, rows before columns.
    for (int i = 0; i < armCount_; ++i) {
      const int d = arms_[i];
      const int a = c_ + d;
      const int p = AcrossStep(d);
      if (v_.OnSide(a + d) && (v_.OnSide(a - p) || v_.OnSide(a + p))) {
        --w;
        break;
      }
    }
    if (w == 3) {
      for (int dd : diagonalOffsets) {
        const int diagonal = c_ + dd;
        if (!v_.OnSide(diagonal)) continue;
        const int b1 = diagonal + XStepOf(dd);
        const int b2 = diagonal + YStepOf(dd);
        if ((v_.Neutral(b1) && v_.Opp(b1 + XStepOf(dd))) || (v_.Neutral(b2) && v_.Opp(b2 + YStepOf(dd)))) {
          --w;
          break;
        }
      }
    }
    return w;
  }

  // A bent three on the first line with its corner point on the edge and
  // empty room along the edge: the diagonal toward that room decides.
  std::optional<int> EdgeReturns() const {
    // Written for the centre on the first column with the region going on
    // along the column (0, 1) and into the board (1, 0); tried over all copies
    // in their order, the first that fires returns.
    const RuleResult hit = TryCopies(PointView(r_, v_.opp), c_, allCopies, Ending::firstHit, [&](const CopyView& v) {
      if (v.Column() != r_.lineCoord[0] || v.Label(1, 0) <= outsideRegionsAtMost ||
          v.Label(0, 1) <= outsideRegionsAtMost || !v.AllEmpty({{0, -1}, {0, -2}, {1, -2}}) || !v.Free(1, -1) ||
          StrongOwn(v.At(0, -3)) || StrongOwn(v.At(1, -3))) {
        return false;
      }
      v_.MarkEye(v.At(1, -1));
      return true;
    });
    if (hit) return 1;
    return std::nullopt;
  }

  bool StrongOwn(int p) const { return v_.Own(p) && v_.Libs(p) > 1; }

  EyeView v_;
  GameRecord& r_;
  int c_ = 0;
  std::array<int, 2> arms_{};
  int armCount_ = 0;
};

}  // namespace

int EvalThreePointEye(GameRecord& r, int e) { return ThreePointRegion(r, e).Value(); }

}  // namespace go
