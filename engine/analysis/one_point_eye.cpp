// The one-point eye evaluator: a single enclosed point judged a real eye, a
// false eye, or an eye that depends on a point still to be played.
#include <array>
#include <optional>

#include "engine/analysis/eye_region_evaluators.h"
#include "engine/analysis/eye_region_view.h"
#include "engine/core/capture_probes.h"
#include "engine/core/capture_queries.h"
#include "engine/core/direct_moves.h"

namespace go {
namespace {

constexpr int realEye = 2;
constexpr int dependentEye = 1;
constexpr int falseEye = 0;

// The eye E and the census of its four diagonals D1..D4 (diagonalOffsets),
// with the rules that read it, in their order; the first rule that decides
// answers the eye's value.
class OnePointEye {
 public:
  OnePointEye(GameRecord& r, int e) : v_(r), r_(r), e_(e) { TakeCensus(); }

  int Value() {
    if (auto decided = Dispatch()) return *decided;
    if (auto decided = FirstLineWithoutEnemy()) return *decided;
    if (auto decided = TwoHeldDiagonals()) return *decided;
    if (auto decided = MarkedDiagonalStone()) return *decided;
    if (auto decided = ClosedEye()) return *decided;
    if (auto decided = BaseValue()) return *decided;
    if (auto decided = NeutralBehindOwnStone()) return *decided;
    if (auto decided = OpenSides()) return *decided;
    return FinalRules();
  }

 private:
  int D(int k) const { return e_ + diagonalOffsets[k]; }
  // The outer points of diagonal k: Dx one column and Dy one row further from E.
  int Dx(int k) const { return D(k) + XStepOf(diagonalOffsets[k]); }
  int Dy(int k) const { return D(k) + YStepOf(diagonalOffsets[k]); }
  // The outer points of any diagonal point q of E.
  int OuterX(int q) const { return q + XStepOf(q - e_); }
  int OuterY(int q) const { return q + YStepOf(q - e_); }

  // One of the three points beyond the neighbour E + d (the two beside it
  // across d and the one further out) is marked.
  bool MarkedBeyond(int d) const {
    const int n = e_ + d;
    const int p = AcrossStep(d);
    return v_.Marked(n - p) || v_.Marked(n + p) || v_.Marked(n + d);
  }

  bool AllNeighboursOccupied() const {
    for (int d : neighbourOffsets) {
      if (v_.Empty(e_ + d)) return false;
    }
    return true;
  }

  // The first diagonal k in D1..D4 order for which test(k) holds, or -1.
  template <class Test>
  int FirstDiagonal(Test test) const {
    for (int k = 0; k < 4; ++k) {
      if (test(k)) return k;
    }
    return -1;
  }

  // The marking point of the closed-eye rules: the point itself when the
  // owner is not to move, else the point K chosen for the rule (0: no mark).
  void MarkAtMarkingPoint(int p, int k) const {
    const int target = v_.ownerMoves ? k : p;
    if (target != 0) v_.MarkEye(target);
  }

  void TakeCensus() {
    for (int k = 0; k < 4; ++k) {
      const int q = D(k);
      enemy_[k] = v_.UnmarkedOpp(q);
      atariEnemy_[k] = v_.OppWithLibs(q, 1);
      held_[k] = v_.Own(q) || v_.Label(q) > beyondTheSidesAbove || v_.Marked(q) || v_.MarkedOpp(Dx(k)) ||
                 v_.MarkedOpp(Dy(k)) ||
                 (v_.Empty(q) && !v_.OwnWithLibs(Dx(k), 1) && !v_.OwnWithLibs(Dy(k), 1) &&
                  IsCapturableIfPlayed(r_, v_.opp, v_.own, r_.moveCount, q));
      heldEmpty_[k] = held_[k] && v_.Empty(q);
      if (enemy_[k]) ++g_;
      if (held_[k]) ++heldCount_;
      if (heldEmpty_[k]) ++heldEmptyCount_;
    }
    firstLine_ = r_.edgeDistance[e_] == 1;
  }

  // Enemy diagonals: one on the first line or two anywhere make the eye false,
  // unless the first enemy stone in atari is a ko stone or can escape.
  std::optional<int> Dispatch() {
    if (g_ == 0 || (g_ == 1 && !firstLine_)) return std::nullopt;
    if (g_ > 2) return falseEye;
    const int k = FirstDiagonal([&](int i) {
      if (!atariEnemy_[i]) return false;
      const int chain = v_.Chain(D(i));
      return r_.koShapeFlag[chain] != 0 || r_.escapeLiberties[chain] != 0;
    });
    if (k < 0) return falseEye;
    const int chain = v_.Chain(D(k));
    if (r_.koShapeFlag[chain] != 0) r_.koShapeFlag[chain] = koBesideEyeFlag;
    return dependentEye;
  }

  // An eye on the first line with no enemy diagonal.
  std::optional<int> FirstLineWithoutEnemy() {
    if (g_ != 0 || !firstLine_) return std::nullopt;
    if (heldCount_ < 4) {
      const int z = FirstDiagonal([&](int i) { return v_.Neutral(D(i)); });
      if (z >= 0) {
        if (r_.vitalPoints[D(z)] == v_.eyeMark) {
          v_.Put(D(z), sharedEyeDiagonalBase + v_.own);
          return falseEye;
        }
        v_.MarkEye(D(z));
      }
      for (int d : neighbourOffsets) {
        const int n = e_ + d;
        if (!v_.Empty(n)) continue;
        for (int across : AcrossSteps(d)) {
          if (v_.Label(n + across) > outsideRegionsAtMost) return falseEye;
        }
      }
      return dependentEye;
    }
    for (int d : neighbourOffsets) {
      if (v_.OnSide(e_ + d) && v_.UnmarkedOpp(e_ + 2 * d)) return std::nullopt;
    }
    int b = 0;
    for (int d : neighbourOffsets) {
      if (v_.Empty(e_ + d) && MarkedBeyond(d)) {
        b = e_ + d;
        break;
      }
    }
    if (b == 0) {
      armed_ = true;
      return std::nullopt;
    }
    for (int d : neighbourOffsets) {
      if (v_.OnSide(e_ + d) && v_.Free(e_ + 2 * d) && v_.Opp(e_ + 3 * d)) {
        v_.MarkEye(e_ + 2 * d);
        return dependentEye;
      }
    }
    v_.MarkEye(b);
    return dependentEye;
  }

  // Two held diagonals and no enemy one: a pair of free diagonal points A and
  // C on the two diagonal lines, C beside an own chain with two liberties.
  std::optional<int> TwoHeldDiagonals() {
    if (heldCount_ != 2 || g_ != 0) return std::nullopt;
    if (FirstDiagonal([&](int i) { return v_.Free(D(i)); }) >= 0) armed_ = true;
    // C = E + c with a two-liberty chain on one of the two neighbours of E beside it.
    const auto pick = [&](std::array<int, 2> aSteps, std::array<int, 2> cSteps, int& a, int& c) {
      a = 0;
      c = 0;
      for (int step : aSteps) {
        if (v_.Free(e_ + step)) {
          a = e_ + step;
          break;
        }
      }
      if (a == 0) return false;
      for (int step : cSteps) {
        const bool shortBeside = v_.Libs(e_ + XStepOf(step)) == 2 || v_.Libs(e_ + YStepOf(step)) == 2;
        if (v_.Free(e_ + step) && shortBeside) {
          c = e_ + step;
          return true;
        }
      }
      return false;
    };
    int a = 0;
    int c = 0;
    if (!pick({20, -20}, {-22, 22}, a, c) && !pick({22, -22}, {-20, 20}, a, c)) return std::nullopt;
    if (v_.Label(c) >= onNoSideBelow || v_.Label(a) >= onNoSideBelow) return std::nullopt;
    v_.MarkEye(v_.OwnLibsAfter(c) == 2 ? a : c);
    return dependentEye;
  }

  // Three held diagonals, one of them a marked stone that still has liberties.
  std::optional<int> MarkedDiagonalStone() {
    if (heldCount_ != 3) return std::nullopt;
    const int k = FirstDiagonal([&](int i) { return v_.Marked(D(i)) && v_.Libs(D(i)) > 1; });
    if (k < 0) return std::nullopt;
    const int shortChain = v_.Libs(D(k)) == 2 ? v_.Chain(D(k)) : 0;
    int n = 0;
    for (int d : neighbourOffsets) {
      if (v_.Libs(e_ + d) == 2) {
        n = v_.Chain(e_ + d);
        break;
      }
    }
    if (n == 0) return std::nullopt;
    const int l = OtherLiberty(r_, n, e_);
    const bool attackable =
        v_.ownerMoves ? v_.Empty(l) && v_.OppLibsAfter(l) > 1 : v_.Free(l);
    if (!attackable) return std::nullopt;
    if (shortChain == 0) {
      v_.MarkEye(l);
      return dependentEye;
    }
    const int first = r_.firstLiberty[shortChain];
    if (!v_.Free(first)) return std::nullopt;
    v_.MarkEye(first);
    return dependentEye;
  }

  // A closed eye (all four neighbours occupied) with one or two empty held diagonals.
  std::optional<int> ClosedEye() {
    if (!AllNeighboursOccupied() || (heldEmptyCount_ != 1 && heldEmptyCount_ != 2)) return std::nullopt;
    std::array<bool, 4> xl{};
    int b2 = 0;
    for (int k = 0; k < 4; ++k) {
      xl[k] = v_.Empty(D(k)) && v_.OppLibsAfter(D(k)) > 1;
      if (xl[k]) ++b2;
    }
    if (heldCount_ == 2 && heldEmptyCount_ == 1) return TwoHeldOneEmpty(xl, b2);
    if (heldCount_ == 3 && g_ == 1 && heldEmptyCount_ == 1) return ThreeHeldOneEnemy(xl);
    if (heldCount_ == 3 && heldEmptyCount_ == 2) return ThreeHeldTwoEmpty(xl);
    return std::nullopt;
  }

  std::optional<int> TwoHeldOneEmpty(const std::array<bool, 4>& xl, int b2) {
    const auto oppShort = [&](int p) { return v_.Opp(p) && v_.Libs(p) <= 2; };
    if (b2 == 2) {
      for (int k = 0; k < 4; ++k) {
        if (v_.Empty(D(k)) && !oppShort(Dx(k)) && !oppShort(Dy(k)) && v_.OwnLibsAfter(D(k)) == 2) return falseEye;
      }
    } else if (b2 == 3) {
      for (int k = 0; k < 4; ++k) {
        const int d = diagonalOffsets[k];
        if (v_.Libs(e_ + XStepOf(d)) != 3 || v_.Libs(e_ + YStepOf(d)) != 3 || !v_.Empty(D(k)) ||
            v_.OwnLibsAfter(D(k)) != 3) {
          continue;
        }
        const int other = FirstDiagonal([&](int i) { return i != k && xl[i] && !heldEmpty_[i]; });
        if (other >= 0) {
          v_.MarkEye(D(other));
          return dependentEye;
        }
      }
    }
    return std::nullopt;
  }

  std::optional<int> ThreeHeldOneEnemy(const std::array<bool, 4>& xl) {
    int markingPoint = 0;
    if (v_.ownerMoves) {
      const int k = FirstDiagonal([&](int i) { return atariEnemy_[i]; });
      if (k < 0) return realEye;
      markingPoint = r_.atariLiberty[v_.Chain(D(k))];
    }
    for (int k = 0; k < 4; ++k) {
      const int q = D(k);
      if (!v_.Empty(q) || xl[k] || r_.chainId[q] >= eyeSuicideMarksFrom) continue;
      const int own = v_.OwnLibsAfter(q);
      if (own == 1) {
        for (int outer : {Dx(k), Dy(k)}) {
          if (!v_.OppWithLibs(outer, 2)) continue;
          const int chain = v_.Chain(outer);
          for (int liberty : {r_.firstLiberty[chain], r_.secondLiberty[chain]}) {
            if (v_.OppLibsAfter(liberty) > 2) {
              MarkAtMarkingPoint(liberty, markingPoint);
              return dependentEye;
            }
          }
        }
      } else if (own == 2) {
        for (int outer : {Dx(k), Dy(k)}) {
          if (v_.Free(outer) && LibertiesAfterMoveWithCaptures(r_, v_.opp, v_.own, outer) > 2) {
            MarkAtMarkingPoint(outer, markingPoint);
            return dependentEye;
          }
        }
      }
    }
    return std::nullopt;
  }

  std::optional<int> ThreeHeldTwoEmpty(const std::array<bool, 4>& xl) {
    const int kk = FirstDiagonal([&](int i) { return xl[i] && (v_.Marked(Dx(i)) || v_.Marked(Dy(i))); });
    const int markingPoint = kk >= 0 ? D(kk) : 0;
    // An own outer stone b with two liberties (c the one away from D), or an
    // enemy outer stone e with two liberties (d the one away from D).
    int ownChain = 0;
    int ownLiberty = 0;
    int enemyChain = 0;
    int enemyLiberty = 0;
    for (int k = 0; k < 4 && ownChain == 0 && enemyChain == 0; ++k) {
      const bool otherXl = FirstDiagonal([&](int i) { return i != k && xl[i]; }) >= 0;
      if (!heldEmpty_[k] || !otherXl) continue;
      const int q = D(k);
      const int own = v_.OwnLibsAfter(q);
      if (own == 3) {
        for (int outer : {Dx(k), Dy(k)}) {
          if (v_.Empty(outer) && v_.Label(outer) < outsideRegionsAtMost) {
            MarkAtMarkingPoint(outer, markingPoint);
            return dependentEye;
          }
        }
        for (int outer : {Dx(k), Dy(k)}) {
          if (v_.OwnWithLibs(outer, 2)) {
            ownChain = v_.Chain(outer);
            ownLiberty = OtherLiberty(r_, ownChain, q);
            break;
          }
        }
      } else if (own == 2) {
        for (int outer : {Dx(k), Dy(k)}) {
          if (v_.OppWithLibs(outer, 2)) {
            enemyChain = v_.Chain(outer);
            enemyLiberty = OtherLiberty(r_, enemyChain, q);
            break;
          }
        }
      }
    }
    if (enemyChain != 0 && v_.Empty(enemyLiberty)) {
      if (v_.OppLibsAfter(enemyLiberty) > 2) {
        MarkAtMarkingPoint(enemyLiberty, markingPoint);
        return dependentEye;
      }
      const int atari = FindCapturableNeighbourChain(r_, v_.own, enemyChain);
      if (atari > 0 && r_.chainSize[atari] > 1) {
        if (!v_.ownerMoves) {
          for (int d : neighbourOffsets) {
            if (v_.Libs(e_ + d) == 2) {
              r_.onePointEyeKeyPoint[v_.Chain(e_ + d)] = r_.atariLiberty[atari];
              break;
            }
          }
        } else if (markingPoint != 0) {
          v_.MarkEye(markingPoint);
        }
        return dependentEye;
      }
    }
    if (ownChain != 0 && v_.Empty(ownLiberty) && v_.OppLibsAfter(ownLiberty) > 1) {
      if (!v_.ownerMoves) {
        r_.onePointEyeKeyPoint[ownChain] = ownLiberty;
      } else if (markingPoint != 0) {
        v_.MarkEye(markingPoint);
      }
      return dependentEye;
    }
    return std::nullopt;
  }

  // The base value by held and enemy diagonals; a weak eye with a capture on a
  // neutral diagonal still counts 1.
  std::optional<int> BaseValue() {
    if (heldCount_ >= 3 || (heldCount_ == 2 && g_ == 0)) {
      value_ = 2;
      return std::nullopt;
    }
    if ((heldCount_ == 2 && g_ == 1) || (heldCount_ == 1 && g_ == 0)) {
      value_ = 1;
      armed_ = true;
      return std::nullopt;
    }
    value_ = 0;
    if ((AllNeighboursOccupied() && g_ == 1 && heldCount_ == 1) || (g_ == 0 && heldCount_ == 0)) {
      const int k = FirstDiagonal([&](int i) { return v_.Neutral(D(i)) && IsCapturingMove(r_, v_.own, v_.opp, D(i)); });
      if (k >= 0) {
        v_.MarkEye(D(k));
        return dependentEye;
      }
    }
    return std::nullopt;
  }

  // A neutral diagonal beside an empty neighbour with an own stone behind it.
  std::optional<int> NeutralBehindOwnStone() {
    if (value_ >= 2 || heldCount_ < 1) return std::nullopt;
    for (int d : neighbourOffsets) {
      const int n = e_ + d;
      if (!v_.Empty(n) || !v_.Own(e_ + 2 * d)) continue;
      for (int across : {-AcrossStep(d), AcrossStep(d)}) {
        const int q = n + across;
        if (v_.Neutral(q) && (v_.UnmarkedOpp(OuterX(q)) || v_.UnmarkedOpp(OuterY(q)))) {
          v_.MarkEye(q);
          return dependentEye;
        }
      }
    }
    return std::nullopt;
  }

  // Each empty neighbour N is a side the opponent may come in by: it may
  // decide the eye, or lower its value by one.
  std::optional<int> OpenSides() {
    for (int d : neighbourOffsets) {
      if (!v_.Empty(e_ + d)) continue;
      const auto decided = v_.Own(e_ + 2 * d) ? SideBehindOwnStone(d) : SideWithoutOwnStone(d);
      if (decided) return decided;
    }
    return std::nullopt;
  }

  // The points of the side in direction d.
  struct Side {
    int n, n2, s1, s2, o1, o2, a, b, f, fa, fb;
  };
  Side SideOf(int d) const {
    const int p = AcrossStep(d);
    const int n = e_ + d;
    const int n2 = e_ + 2 * d;
    const int f = e_ + 3 * d;
    return {n, n2, n - p, n + p, e_ - d - p, e_ - d + p, n2 - p, n2 + p, f, f - p, f + p};
  }

  std::optional<int> SideBehindOwnStone(int d) {
    const Side s = SideOf(d);
    if (value_ == 2 && (v_.EmptyOffTheSides(s.o1) || v_.EmptyOffTheSides(s.o2))) {
      if (v_.Free(s.s1) && v_.Own(s.s2) && v_.OppLibsAfter(s.s1) > 2) {
        v_.MarkEye(s.s1);
        return dependentEye;
      }
      if (v_.Free(s.s2) && v_.Own(s.s1) && v_.OppLibsAfter(s.s2) > 2) {
        v_.MarkEye(s.s2);
        return dependentEye;
      }
    }
    if (v_.Own(s.a) || v_.Own(s.b) || v_.Marked(s.a) || v_.Marked(s.b) || (!v_.Opp(s.a) && !v_.Opp(s.b))) {
      return std::nullopt;  // the side is closed
    }
    if (v_.Opp(s.a) && v_.Opp(s.b)) {
      if (value_ == 2) v_.MarkEye(s.n);
      --value_;
      return std::nullopt;
    }
    if (v_.Libs(s.n2) != 2) {
      // The diagonal beside N holds when it is occupied or the opponent
      // cannot use the point beside N2 on its side.
      const auto holds = [&](int diagonal, int near, int far) {
        return v_.Occupied(diagonal) ||
               ((v_.Occupied(far) || v_.Label(far) >= onNoSideBelow || v_.Libs(near) <= 2) &&
                (v_.Occupied(near) || v_.OppLibsAfter(near) <= 2));
      };
      const bool s1Holds = holds(s.s1, s.a, s.b);
      const bool s2Holds = holds(s.s2, s.b, s.a);
      if (s1Holds && s2Holds) return std::nullopt;
      const bool rowFirst = d == 21 || d == -21;
      const int failing = rowFirst ? (s1Holds ? s.s2 : s.s1) : (s2Holds ? s.s1 : s.s2);
      if (value_ == 2) v_.MarkEye(v_.ownerMoves ? failing : s.n);
      --value_;
      return std::nullopt;
    }
    if (value_ == 2) {
      if (!v_.ownerMoves) {
        v_.MarkEye(s.n);
      } else if (v_.Empty(s.s1)) {
        v_.MarkEye(s.s1);
      } else if (v_.Empty(s.s2)) {
        v_.MarkEye(s.s2);
      }
    }
    --value_;
    return std::nullopt;
  }

  std::optional<int> SideWithoutOwnStone(int d) {
    const Side s = SideOf(d);
    if (value_ == 2 && v_.Free(s.n2) && v_.Own(s.s1) && v_.Own(s.s2)) {
      if (v_.Libs(s.s1) == 2 || v_.Libs(s.s2) == 2) {
        const bool atN2 = v_.ownerMoves && (v_.Own(s.a) || v_.Own(s.b) || (v_.Empty(s.a) && v_.OppLibsAfter(s.a) < 3) ||
                                            (v_.Empty(s.b) && v_.OppLibsAfter(s.b) < 3));
        v_.MarkEye(atN2 ? s.n2 : s.n);
        return dependentEye;
      }
      bool leaning = (v_.Libs(s.s1) == 3 && v_.Own(s.a) && v_.UnmarkedOpp(s.b)) ||
                     (v_.Libs(s.s2) == 3 && v_.Own(s.b) && v_.UnmarkedOpp(s.a));
      if (!leaning && AcrossStep(d) == 21) {
        leaning = v_.Empty(s.a) && v_.Empty(s.b) && (v_.Libs(s.s1) == 3 || v_.Libs(s.s2) == 3) &&
                  v_.OppLibsAfter(s.a) >= 3 && v_.OppLibsAfter(s.b) >= 3;
      }
      if (leaning && v_.OwnLibsAfter(s.n2) == 2 && v_.OppLibsAfter(s.n2) > 2) {
        v_.MarkEye(v_.ownerMoves ? s.n2 : s.n);
        return dependentEye;
      }
    }
    if (!v_.Opp(s.n2)) {
      // Each flank of N2 is shut when it holds an own stone, or the opponent
      // has no stone there (nor beyond it at the edge), or cannot live on its point.
      const auto flankShut = [&](int own, int near, int beyond) {
        return v_.Own(own) ||
               ((!v_.Opp(near) || v_.Marked(near)) &&
                (!v_.OffBoard(near) || (!v_.UnmarkedOpp(beyond) && !v_.UnmarkedOpp(s.f)))) ||
               (v_.Empty(own) && v_.OwnLibsAfter(s.n2) >= 3 && v_.OppLibsAfter(own) <= 2);
      };
      if (flankShut(s.b, s.a, s.fb) && flankShut(s.a, s.b, s.fa)) return std::nullopt;
    }
    if (value_ == 2) {
      if (!v_.ownerMoves || v_.Occupied(s.n2)) {
        v_.MarkEye(s.n);
      } else if (v_.Empty(s.a)) {
        v_.MarkEye(s.a);
      } else if (v_.Empty(s.b)) {
        v_.MarkEye(s.b);
      } else {
        v_.MarkEye(s.n);
      }
    }
    --value_;
    return std::nullopt;
  }

  int FinalRules() {
    if (armed_ && value_ == 1) return ArmedFinalRule();
    if (value_ == 2) {
      for (int d : neighbourOffsets) {
        if (v_.OnSide(e_ + d) && MarkedBeyond(d)) {
          v_.MarkEye(e_ + d);
          return dependentEye;
        }
      }
    }
    if (value_ == 1) {
      // A marked enemy stone with two liberties two points away on a side; the
      // east-west test needs the side code on both sides of E.
      const bool eastWest = v_.OnSide(e_ + 21) && v_.OnSide(e_ - 21);
      if ((eastWest && ShortMarkedOpp(e_ + 42)) || (v_.OnSide(e_ - 21) && ShortMarkedOpp(e_ - 42)) ||
          (v_.OnSide(e_ + 1) && ShortMarkedOpp(e_ + 2)) || (v_.OnSide(e_ - 1) && ShortMarkedOpp(e_ - 2))) {
        return falseEye;
      }
    }
    return value_ > 0 ? value_ : falseEye;
  }

  bool ShortMarkedOpp(int p) const { return v_.MarkedOpp(p) && v_.Libs(p) == 2; }

  // An eye worth 1 that a capture on its diagonal makes real, or a shared
  // neutral diagonal that the second of two eyes cannot count again.
  int ArmedFinalRule() {
    const int k = FirstDiagonal([&](int i) {
      return v_.UnmarkedOpp(D(i)) && v_.Libs(D(i)) == 1 && r_.koShapeFlag[v_.Chain(D(i))] == 0;
    });
    if (k >= 0) {
      r_.eyeShapeFlag[v_.Chain(D(k))] = eyeMakingCaptureFlag;
      return realEye;
    }
    if (FirstDiagonal([&](int i) { return v_.Empty(D(i)) && v_.OwnLibsAfter(D(i)) == 1; }) >= 0) return falseEye;
    const int z = FirstDiagonal([&](int i) { return v_.Neutral(D(i)); });
    if (z < 0) return dependentEye;
    if (r_.vitalPoints[D(z)] == v_.eyeMark) {
      v_.Put(D(z), sharedEyeDiagonalBase + v_.own);
      return falseEye;
    }
    bool shortChain = false;
    for (int d : neighbourOffsets) {
      if (v_.Libs(e_ + d) != 2) continue;
      for (int across : AcrossSteps(d)) {
        if (v_.EmptyOffTheSides(e_ + d + across)) shortChain = true;
      }
    }
    v_.Put(D(z), shortChain ? sharedDiagonalMark : v_.eyeMark);
    return dependentEye;
  }

  EyeView v_;
  GameRecord& r_;
  int e_;
  std::array<bool, 4> enemy_{};
  std::array<bool, 4> atariEnemy_{};
  std::array<bool, 4> held_{};
  std::array<bool, 4> heldEmpty_{};
  int g_ = 0;             // unmarked enemy diagonals
  int heldCount_ = 0;      // P: held diagonals
  int heldEmptyCount_ = 0;  // b0: held empty diagonals
  bool firstLine_ = false;
  bool armed_ = false;    // the final rule for an eye worth 1 is armed
  int value_ = 0;         // r, the running value from the base value on
};

}  // namespace

int EvalOnePointEye(GameRecord& r, int e) { return OnePointEye(r, e).Value(); }

}  // namespace go
