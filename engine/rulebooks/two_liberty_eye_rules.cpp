// The two-liberty rule book's eye, fourth-line and single-stone rules, the
// end of the section for stones of labelled units.
#include "engine/core/capture_queries.h"
#include "engine/rulebooks/shape_predicates.h"
#include "engine/rulebooks/two_liberty_sections.h"
#include "game/board_primitives.h"

namespace go {
namespace {

// A two-liberty O chain beside a one-point eye space of X, near the root:
// the mover takes a free liberty of the chain's group, the other colour the
// chain's other liberty.
void Rule215(const TwoLibertyStone& t) {
  if (t.r.searchDepth >= 2 || statusDigit(t.view.OfChain(t.r.chainGroupLabel, t.s)) >= 4) return;
  TryPairs(
      t.view, t.s, allCopies, Ending::firstShape,
      [](const CopyView& v) {
        return v.Label(1, 0) > regionUnderEvaluation && v.Region(1, 0) == RegionCode(v.x, 1);
      },
      [&](const CopyView& v) {
        if (!v.Empty(0, -1) || !v.O(-1, -1) || v.Lib(-1, -1) != 2 || v.Label(-1, -1) >= 0 || v.Digit(-1, -1) != 0) {
          return CopyOutcome::noShape;
        }
        const int q = v.At(0, -1);
        const int chain = v.Chain(-1, -1);
        if (v.r.chainId[q] != selfAtariMark && LibertiesAfterMove(t.r, v.o, q) != 1) return CopyOutcome::shapeHeld;
        if (LibertiesAfterMove(t.r, v.x, q) >= 4) return CopyOutcome::shapeHeld;
        const int other = OtherLiberty(t.r, chain, q);
        if (LibertiesAfterMove(t.r, v.o, other) <= 3) return CopyOutcome::shapeHeld;
        const int point = t.XIsMover() ? GroupFreeLiberty(t.r, t.r.chainGroupLabel[chain], q, other) : other;
        if (point <= 0) return CopyOutcome::shapeHeld;
        t.Propose(point, t.view.Unit(t.s) + v.Unit(-1, -1), 215);
        return CopyOutcome::fired;
      });
}

// A fourth-line point beside an X chain with four liberties whose weak O
// contacts stand on the first line.
void Rule216(const TwoLibertyStone& t) {
  TryPairs(
      t.view, t.s, allCopies, Ending::firstShape,
      [](const CopyView& v) { return v.Column() == 9 && v.Free(-1, 0) && v.Empty(-2, 0) && v.Empty(-3, 0); },
      [&](const CopyView& v) {
        if (!v.X(-1, -1) || v.Lib(-1, -1) != 4 || !v.X(-2, -1) || v.Label(-2, -2) >= regionUnderEvaluation) {
          return CopyOutcome::noShape;
        }
        if (!v.AllEmpty({{0, 1}, {-1, 1}, {-2, 1}, {-3, 1}})) return CopyOutcome::noShape;
        if (!FewFirstLineContacts(t.r, v.o, v.Chain(-1, -1))) return CopyOutcome::shapeHeld;
        t.Propose(v.At(-1, 0), v.Size(-1, -1), 216);
        return CopyOutcome::fired;
      });
}

// A second-line point under an O stone beside a second-line stone.
void Rule230(const TwoLibertyStone& t) {
  TryPairs(
      t.view, t.s, allCopies, Ending::eachCopy,
      [](const CopyView& v) {
        return v.Column() == 7 && v.Empty(-1, 0) && v.O(1, 0) && (v.Label(1, 0) > 0 || v.Lib(1, 0) > 4);
      },
      [&](const CopyView& v) {
        if (!v.Free(0, -1) || !v.Free(0, -2) || !v.Empty(-1, -1) || !v.X(1, -1)) return false;
        if (LibertiesAfterMove(t.r, v.o, v.At(0, -2)) <= 3) return false;
        t.Propose(t.ByMover(v.At(0, -2), v.At(0, -1)), 5, 230);
        return true;
      });
}

// A first-line point beside an O stone on the second line.
void Rule231(const TwoLibertyStone& t) {
  TryPairs(
      t.view, t.s, allCopies, Ending::eachCopy,
      [](const CopyView& v) { return v.Column() == 7 && v.AllFree({{-1, 0}, {-1, -1}, {-1, 1}}); },
      [&](const CopyView& v) {
        if (!v.O(0, -1) || v.Label(0, -1) <= 0 || !v.Empty(-1, -2) || !v.X(0, -2) || v.Lib(0, -2) <= 1) return false;
        t.Propose(t.ByMover(v.At(-1, -1), v.At(-1, 0)), 3, 231);
        return true;
      });
}

// A capture read for a single stone between X stones: whether X's stone on
// (1, -1) is caught once O has taken (0, -2) and (0, -1).
void Rule234(const TwoLibertyStone& t) {
  if (t.view.Size(t.s) != 1) return;
  TryPairs(
      t.view, t.s, allCopies, Ending::firstShape,
      [](const CopyView& v) { return v.Empty(1, 0) && v.X(2, 0) && v.Lib(2, 0) == 3 && v.O(-1, 0) && v.Label(-1, 0) > 0; },
      [&](const CopyView& v) {
        if (!v.Free(0, -1) || !v.Free(0, -2) || !v.Empty(1, -1) || !v.Empty(0, -3) || !v.Free(1, -3)) {
          return CopyOutcome::noShape;
        }
        if (!v.X(-1, -1) || !v.X(1, 1) || !v.X(2, -1) || !v.X(1, -2)) return CopyOutcome::noShape;
        if (!v.O(0, 1) || v.Label(0, 1) <= 0 || !v.O(2, -2) || !v.LabelledSettled(2, -2)) return CopyOutcome::noShape;
        if (t.XIsMover() &&
            (LibertiesAfterMove(t.r, v.o, v.At(0, -1)) <= 1 || LibertiesAfterMove(t.r, v.o, v.At(1, -3)) <= 1)) {
          return CopyOutcome::shapeHeld;
        }
        if (LibertiesAfterMove(t.r, v.x, v.At(1, -1)) != 5 || LibertiesAfterMove(t.r, v.o, v.At(0, -2)) <= 2) {
          return CopyOutcome::shapeHeld;
        }
        if (!IsCapturableAfterThreeStones(t.r, v.x, v.o, v.At(1, -1), v.At(0, -2), v.At(1, 0), v.At(0, -1))) {
          return CopyOutcome::shapeHeld;
        }
        t.Propose(v.At(0, -1), 2, 234);
        return CopyOutcome::fired;
      });
}

// A capture read at the point (1, 0) between two colours: whether X's stone
// there is caught once O has taken (2, 1).
void Rule235(const TwoLibertyStone& t) {
  TryPairs(
      t.view, t.s, allCopies, Ending::firstShape,
      [](const CopyView& v) {
        return v.Empty(1, 0) && v.X(2, 0) && v.Free(3, 0) && OfTwoColours(v, v.At(1, -1), v.At(1, 1));
      },
      [&](const CopyView& v) {
        if (!v.O(1, 1) || v.Lib(1, 1) <= 1 || !v.Free(2, 1) || !v.Empty(3, 1) || !v.X(0, 1)) {
          return CopyOutcome::noShape;
        }
        if (!v.O(0, 2) || !v.LabelledSettled(0, 2) || !v.O(2, -1) || !v.LabelledSettled(2, -1)) {
          return CopyOutcome::noShape;
        }
        const int point = v.At(1, 0);
        if (v.r.chainId[point] != selfAtariMark && LibertiesAfterMove(t.r, v.o, point) != 1) {
          return CopyOutcome::shapeHeld;
        }
        if (t.XIsMover() && LibertiesAfterMove(t.r, v.o, v.At(3, 0)) <= 1) return CopyOutcome::shapeHeld;
        if (LibertiesAfterMove(t.r, v.o, v.At(2, 1)) <= 2) return CopyOutcome::shapeHeld;
        if (!IsCapturableAfterOneStone(t.r, v.x, v.o, point, v.At(2, 1))) return CopyOutcome::shapeHeld;
        t.Propose(t.ByMover(point, v.At(2, 1)), 10, 235);
        return CopyOutcome::fired;
      });
}

// A point between two O stones with liberties, beside X's (1, 1).
void Rule236(const TwoLibertyStone& t) {
  TryPairs(
      t.view, t.s, allCopies, Ending::hitSkipsMirror,
      [](const CopyView& v) { return v.Free(1, 0) && v.Free(2, 0); },
      [&](const CopyView& v) {
        if (!v.Free(1, -1) || !v.X(1, 1) || !v.O(0, -1) || v.Lib(0, -1) <= 1 || !v.Empty(2, -1)) return false;
        if (!v.O(2, 1) || v.Lib(2, 1) <= 1 || (v.Label(0, -1) <= 0 && v.Label(2, 1) <= 0)) return false;
        const int diagonal = v.At(1, -1);
        int point = v.At(1, 0);
        if (t.XIsMover()) {
          if (LibertiesAfterMove(t.r, v.x, v.At(2, 0)) > 2) {
            point = v.At(2, 0);
          } else if (LibertiesAfterMove(t.r, v.x, diagonal) >= 3) {
            point = diagonal;
          }
        }
        t.Propose(point, 5, 236);
        return true;
      });
}

// A point beside a single stone towards an O stone, between two X chains.
void Rule239(const TwoLibertyStone& t) {
  if (t.view.Size(t.s) != 1) return;
  TryPairs(
      t.view, t.s, allCopies, Ending::hitSkipsMirror, [](const CopyView& v) { return v.Free(1, 0) && v.Empty(2, 0); },
      [&](const CopyView& v) {
        if (!v.Empty(0, 1) || !v.Empty(1, 1) || !v.O(0, -1) || v.Label(0, -1) <= 0) return false;
        if (!v.X(-1, 1) || !v.X(0, 2) || v.Chain(-1, 1) == v.Chain(0, 2)) return false;
        if (!v.NotX(1, -1) || (v.O(1, -1) && v.O(2, -1))) return false;
        if (!v.O(-1, 2) || (v.Label(-1, 2) <= 0 && v.Lib(-1, 2) <= 2)) return false;
        t.Propose(v.At(1, 0), 2, 239);
        return true;
      });
}

// A point beside s along a free side.
void Rule241(const TwoLibertyStone& t) {
  TryPairs(
      t.view, t.s, allCopies, Ending::eachCopy, [](const CopyView& v) { return v.Free(1, 0); },
      [&](const CopyView& v) {
        if (!v.Empty(0, -1) || !v.Free(1, -1) || v.Lib(0, 1) == 1) return false;
        if (t.XIsMover() && LibertiesAfterMove(t.r, v.x, v.At(1, 0)) <= 1) return false;
        const bool besideO =
            v.O(0, -2) && v.Label(0, -2) > 0 && LibertiesAfterMove(t.r, v.x, v.At(0, -1)) == 2;
        const bool openBelow = !besideO && v.Empty(0, -2) && v.Label(0, -2) < regionUnderEvaluation &&
                               LibertiesAfterMove(t.r, v.x, v.At(0, -2)) < 3;
        if (!besideO && !openBelow) return false;
        const bool diagonal = t.XIsMover() && !v.O(2, -1) && !v.O(1, -2);
        t.Propose(diagonal ? v.At(1, -1) : v.At(1, 0), 3, 241);
        return true;
      });
}

}  // namespace

Then EyeFourthLineAndSingleStoneRules(const TwoLibertyStone& t) {
  Rule215(t);
  Rule216(t);
  Rule230(t);
  Rule231(t);
  Rule234(t);
  Rule235(t);
  Rule236(t);
  Rule239(t);
  Rule241(t);
  return Then::goOn;
}

}  // namespace go
