// The two-liberty rule book's rules after the labelled-stone section: the
// extension towards a stone two points away, the corner, edge and third-line rules.
#include "engine/rulebooks/shape_predicates.h"
#include "engine/rulebooks/two_liberty_sections.h"
#include "game/board_primitives.h"

namespace go {
namespace {

// Extension towards an X stone two points away (value 3), for a stone whose
// label is -2 or more with no chain in atari beside it.
void Rule228(const TwoLibertyStone& t) {
  constexpr int value = 3;
  const auto shared = [&](const CopyView& v) {
    return v.Free(1, 0) && v.X(2, 0) && v.Label(2, 0) > 1 &&
           (!t.XIsMover() || LibertiesAfterMove(t.r, v.o, v.At(1, 0)) > 1);
  };
  TryPairs(t.view, t.s, allCopies, Ending::eachCopy, shared, [&](const CopyView& v) {
    if (!v.Empty(1, -1) || !v.Empty(2, -1)) return false;
    bool fired = false;
    // A: the open point beside s, unless s leans on a capturable O stone.
    const bool leansOnCapturable = v.O(-1, -1) && v.Lib(-1, -1) == 2 && v.Label(-1, -1) == -2;
    if (v.Free(0, -1) && !leansOnCapturable) {
      const bool roomBehind =
          v.Empty(-1, -1) || (v.O(-1, -1) && v.Lib(-1, -1) < 4) || (v.Empty(-1, -2) && v.X(-1, -3));
      const bool near = t.XIsMover() && v.Label(0, -1) < bordersWhite && v.Empty(0, -2) && roomBehind;
      t.Propose(near ? v.At(0, -1) : v.At(1, 0), value, 228);
      fired = true;
    }
    // B: s already stands beside the gap.
    if (v.X(0, -1) && LibertiesAfterMove(t.r, v.x, v.At(1, -1)) == 2) {
      const bool far = !t.XIsMover() || !v.Free(1, 1) || (v.O(2, 1) && v.Lib(2, 1) > 2);
      t.Propose(far ? v.At(1, 0) : v.At(1, 1), value, 228);
      fired = true;
    }
    return fired;
  });
}

// The corner point beside the mover's capturable stone (label -2) that stands
// under an O stone on the 2-2 point (value size(s) + 1).
void Rule227(const TwoLibertyStone& t) {
  int pending = 0;
  for (const CopyAt& corner : CornerCopies(t.r)) {
    // Points (x, y) of the corner, counted in lines from its edges: At(x - 1, y - 1).
    const CopyView v(t.r, corner.s, corner.copy, t.view.x);
    if (!v.O(1, 1) || v.Label(1, 1) <= 0 || !v.Empty(0, 0) || !v.Free(0, 1) || !v.Free(1, 0)) continue;
    if (t.s == v.At(1, 2) && v.Empty(2, 0)) pending = v.At(0, 1);
    if (t.s == v.At(2, 1) && v.Empty(0, 2)) pending = v.At(1, 0);
    if (pending != 0) break;
  }
  if (pending == 0) return;
  const int chain = t.view.Chain(t.s);
  for (int liberty : {t.r.firstLiberty[chain], t.r.secondLiberty[chain]}) {
    if (liberty <= 0) continue;  // no liberty stored
    if (HasLabelledNeighbourStone(t.r, t.view.x, liberty) && LibertiesAfterMove(t.r, t.view.o, liberty) < 2) {
      t.Propose(pending, t.view.Size(t.s) + 1, 227);
      return;
    }
  }
}

// The first-line point below a dead stone (label -12) of the colour that has
// just moved on the third line (value 10).
void Rule226(const TwoLibertyStone& t) {
  const auto shared = [](const CopyView& v) {
    return v.Column() == v.r.lineCoord[2] && v.Free(-1, 0) && v.AllEmpty({{-2, 0}, {-1, -1}, {-1, 1}});
  };
  TryPairs(t.view, t.s, allCopies, Ending::hitSkipsMirror, shared, [&](const CopyView& v) {
    if (!v.O(0, 1) || v.Lib(0, 1) != 3 || !v.AllEmpty({{-2, 1}, {-1, 2}, {-2, 2}})) return false;
    if (LibertiesAfterMove(t.r, v.x, v.At(-1, -1)) <= 2) return false;
    t.Propose(v.At(-1, 0), 10, 226);
    return true;
  });
}

// The second-line extension of a chain that reaches the first line (value
// size(s) + chainBonus(s)): one candidate, the last copy that holds.
void Rule217(const TwoLibertyStone& t) {
  int pending = 0;
  const auto shared = [](const CopyView& v) { return v.Column() == v.r.lineCoord[1] && v.X(-1, 0); };
  TryPairs(t.view, t.s, allCopies, Ending::hitSkipsMirror, shared, [&](const CopyView& v) {
    if (!v.Empty(0, 1) || !v.Free(0, 2) || !v.Empty(-1, 1) || !v.Free(-1, 2)) return false;
    if (!v.O(1, 1) || v.Lib(1, 1) <= 2 || v.Label(1, 1) <= 0) return false;
    if (!v.X(0, 3) || v.Label(0, 3) <= 0 || v.O(-1, 3)) return false;
    if (!v.Empty(1, 2) && !(v.O(1, 2) && v.Lib(1, 2) < 4)) return false;
    pending = t.ByMover(v.At(-1, 2), v.At(0, 2));
    return true;
  });
  if (pending != 0) t.Propose(pending, t.view.Size(t.s) + t.view.OfChain(t.r.chainBonus, t.s), 217);
}

// Capture or double attack next to the mover's stone (value size(s) + 2):
// the capture point under a two-liberty O stone, else the flanking attack.
void Rule218(const TwoLibertyStone& t) {
  const int value = t.view.Size(t.s) + 2;
  constexpr Copy part1Copies[] = {{21, 1}, {1, 21}, {21, -1}, {-1, 21}, {-21, 1}, {1, -21}, {-21, -1}, {-1, -21}};
  const auto qFree = [](const CopyView& v) { return v.Free(-1, -1); };
  const RuleResult part1 = TryPairs(t.view, t.s, part1Copies, Ending::firstHit, qFree, [&](const CopyView& v) {
    if (v.Lib(0, -1) != 2 || !v.AllEmpty({{-1, 0}, {-2, 0}, {-2, -1}})) return false;
    if (!v.O(0, -1) || v.Label(0, -1) <= 0 || !v.X(-1, 1) || !v.X(-2, 1)) return false;
    t.Propose(v.At(-1, -1), value, 218);
    return true;
  });
  if (part1) return;
  // Two O stones on either side of s, the mover's stone two points away
  // across the gap: the four shapes are one shape in the copies below.
  constexpr Copy part2Copies[] = {{21, 1}, {21, -1}, {1, 21}, {1, -21}};
  TryCopies(t.view, t.s, part2Copies, Ending::firstShape, [&](const CopyView& v) {
    if (!v.O(1, 0) || v.Label(1, 0) <= 1 || !v.O(-1, 0) || v.Label(-1, 0) <= 1) return CopyOutcome::noShape;
    if (!v.Empty(-1, -1) || !v.Empty(1, -1) || !v.X(0, -2) || v.Label(0, -2) <= 1) return CopyOutcome::noShape;
    if (!v.Free(0, 1) || !v.Free(0, -1)) return CopyOutcome::noShape;
    if (!FlankingAttackRead(t.r, v.o, v.x, v.At(-1, 0), v.At(1, 0), v.At(1, -1), v.At(-1, -1), v.At(0, -1),
                            v.At(0, 1))) {
      return CopyOutcome::shapeHeld;
    }
    t.Propose(v.At(0, 1), value, 218);
    return CopyOutcome::fired;
  });
}

// The extension of a capturable single stone along the third line (value
// unit(t), t the O chain beside it): only the first copy whose shape holds is probed.
void Rule219(const TwoLibertyStone& t) {
  constexpr Copy rowsFirst[] = {{1, 21}, {1, -21}, {-1, 21}, {-1, -21}, {21, 1}, {21, -1}, {-21, 1}, {-21, -1}};
  const auto shared = [](const CopyView& v) {
    return v.Column() == v.r.lineCoord[2] && v.Free(-1, 0) && v.Empty(-2, 0) && v.O(1, 0) && v.Lib(1, 0) == 3 &&
           v.Label(1, 0) > 0;
  };
  TryPairs(t.view, t.s, rowsFirst, Ending::firstShape, shared, [&](const CopyView& v) {
    if (!v.Empty(0, -1) || !v.Free(-1, -1) || !v.Empty(-2, -1)) return CopyOutcome::noShape;
    if (!v.O(1, -1) || !v.O(1, -2) || !v.O(0, -2) || !v.O(-1, -2)) return CopyOutcome::noShape;
    if (OneHoldsOtherEmpty(t.r, v.At(-2, -2), v.At(-2, -3), v.o)) return CopyOutcome::noShape;
    const int neighbour = v.Chain(1, 0);
    if (LibertiesAfterMove(t.r, v.x, v.At(-2, 0)) <= 2 || !HasNoWeakNeighbourChain(t.r, v.x, neighbour, t.s)) {
      return CopyOutcome::shapeHeld;
    }
    t.Propose(t.ByMover(v.At(-1, -1), v.At(-1, 0)), v.Unit(1, 0), 219);
    return CopyOutcome::fired;
  });
}

}  // namespace

Then AfterLabelledStoneRules(const TwoLibertyStone& t) {
  const int label = t.view.Label(t.s);
  if (label >= -2 && HasNoAtariNeighbour(t.r, t.s)) Rule228(t);
  if (t.XIsMover() && label == -2) Rule227(t);
  if (!t.XIsMover() && label == -12) Rule226(t);
  Rule217(t);
  if (t.XIsMover()) Rule218(t);
  if (label < 0 && t.view.Size(t.s) == 1) Rule219(t);
  return Then::goOn;
}

}  // namespace go
