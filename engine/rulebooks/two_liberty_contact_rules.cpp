// The two-liberty rule book's contact and eye-space rules: points between
// O groups, kills in small eye spaces, jumps and liberties of stones in atari.
#include "engine/core/direct_moves.h"
#include "engine/core/shape_probes.h"
#include "engine/rulebooks/shape_predicates.h"
#include "engine/rulebooks/two_liberty_sections.h"
#include "game/board_primitives.h"

namespace go {
namespace {

// A single O stone in atari that the analysis found dead.
bool DeadLoneStoneInAtari(const CopyView& v, int dc, int dr) {
  return v.O(dc, dr) && v.Lib(dc, dr) == 1 && v.Label(dc, dr) < deadLabelBelow && v.Size(dc, dr) == 1;
}

// Rule 201: the free point between two different O groups. The two copies of
// a pair are alternatives for one candidate.
void Rule201(const TwoLibertyStone& t) {
  const int value = t.view.Size(t.s) + 2;
  TryPairs(
      t.view, t.s, {{21, 1}, {-21, 1}, {21, -1}, {-21, -1}, {1, 21}, {-1, 21}, {1, -21}, {-1, -21}},
      Ending::hitSkipsMirror, [](const CopyView& v) { return v.Free(0, -1) && !v.O(0, -2); },
      [&](const CopyView& v) {
        if (!(v.O(-1, 0) && v.Label(-1, 0) >= 2) || !(v.O(1, -1) && v.Label(1, -1) >= 2)) return false;
        if (v.O(-1, -1) || v.Label(-1, 0) == v.Label(1, -1)) return false;
        t.Propose(v.At(0, -1), value, 201);
        return true;
      });
}

// Rule 242: the first-line point beside a single stone on the second line,
// worth more on the column-7 side.
void Rule242(const TwoLibertyStone& t) {
  TryPairs(
      t.view, t.s, allCopies, Ending::hitSkipsMirror,
      [](const CopyView& v) { return v.Column() == 7 && v.Free(-1, 0) && v.Empty(-1, -1) && v.Empty(-1, 1); },
      [&](const CopyView& v) {
        if (!v.O(0, 1) || !v.Empty(0, -1) || !v.X(1, -1) || !v.X(0, -2)) return false;
        if (!(v.Label(0, 1) > 1 || (!t.XIsMover() && v.Label(0, 1) < -15))) return false;
        t.Propose(v.At(-1, 0), v.copy.a == 21 ? 8 : 3, 242);
        return true;
      });
}

// Rule 229: the kill in a two-point eye space beside s, from inside for the
// mover and at the eye point for the other colour.
void Rule229(const TwoLibertyStone& t) {
  const int kill = FindTwoPointEyeKill(t.r, t.view.x, t.view.o, t.r.moveCount, t.view.Chain(t.s), t.s);
  if (kill <= 0) return;
  const int inside = kill / 1000;
  const int eyePoint = kill % 1000;
  t.Propose(t.ByMover(inside, eyePoint), 5, 229);
}

// Rule 230, first use: the probe of a two-point eye space beside a
// three-liberty X chain, once s's liberty at (1, 0) is filled.
void Rule230FirstUse(const TwoLibertyStone& t) {
  TryCopies(t.view, t.s, sideCopies, Ending::eachCopy, [&](const CopyView& v) {
    if (!v.Free(1, 0)) return false;
    int q = 0;
    if (v.X(1, 1) && v.Lib(1, 1) == 3) {
      q = v.At(1, 1);
    } else if (v.X(1, -1) && v.Lib(1, -1) == 3) {
      q = v.At(1, -1);
    } else {
      return false;
    }
    if (t.XIsMover() && LibertiesAfterMove(t.r, v.o, v.At(1, 0)) <= 1) return false;
    if (!FindTwoPointEyeKillAfterMoves(t.r, v.x, v.o, v.Chain(t.s), v.Chain(q), q, v.At(1, 0))) return false;
    t.Propose(v.At(1, 0), 5, 230);
    return true;
  });
}

// Rule 237: the jump between two X stones beside an O stone. Either copy of
// a pair shapes the liberty counts at the jump, which are made once for the pair.
void Rule237(const TwoLibertyStone& t) {
  const int value = t.view.Size(t.s) + 3;
  TryPairs(
      t.view, t.s, allCopies, Ending::shapeSkipsMirror,
      [](const CopyView& v) { return v.Free(1, 0) && v.Free(2, 0); },
      [&](const CopyView& v) {
        if (!v.X(0, 1) || !v.Empty(1, 1) || !v.X(2, 1) || !v.Empty(3, 1)) return CopyOutcome::noShape;
        if (!(v.O(1, -1) && v.Lib(1, -1) > 1)) return CopyOutcome::noShape;
        if (LibertiesAfterMove(t.r, v.x, v.At(1, 1)) != 3) return CopyOutcome::noShape;
        if (LibertiesAfterMove(t.r, v.o, v.At(3, 1)) <= 1) return CopyOutcome::noShape;
        if (LibertiesAfterMove(t.r, v.x, v.At(1, 0)) != 2 || LibertiesAfterMove(t.r, v.o, v.At(2, 0)) <= 2) {
          return CopyOutcome::shapeHeld;
        }
        t.Propose(v.At(2, 0), value, 237);
        return CopyOutcome::fired;
      });
}

// Rule 238: the point beside a dead O stone in atari between s and another
// two-liberty X chain, where no atari is left unanswered.
void Rule238(const TwoLibertyStone& t) {
  TryPairs(
      t.view, t.s, allCopies, Ending::eachCopy,
      [](const CopyView& v) {
        return v.Free(1, 0) && v.Empty(2, 0) && v.Free(1, -1) && v.Free(1, 1) && v.Empty(2, -1) && v.Empty(2, 1);
      },
      [&](const CopyView& v) {
        if (!DeadLoneStoneInAtari(v, 0, 1) || !v.X(0, -1)) return false;
        if (!(v.X(1, 2) && v.Lib(1, 2) == 2 && v.Label(1, 2) > 0 && v.Chain(1, 2) != v.Chain(t.s))) return false;
        if (!v.X(2, 2)) return false;
        if (!HasNoUnansweredAtari(t.r, v.Chain(t.s), v.Chain(1, 2), v.At(2, 1), v.At(0, 1))) return false;
        t.Propose(t.ByMover(v.At(1, 1), v.At(1, 0)), 10, 238);
        return true;
      });
}

// Rule 202: the liberty of one of two O stones in atari held between X
// stones. Every copy that holds writes the rule's pending point, the last one
// winning, and the rule proposes it once.
void Rule202(const TwoLibertyStone& t) {
  const GameRecord& r = t.r;
  int pending = 0;
  TryPairs(
      t.view, t.s, sideCopies, Ending::eachCopy,
      [&](const CopyView& v) {
        return v.Empty(0, 1) && v.X(0, 2) && v.Lib(0, 2) == 2 && v.Chain(0, 2) != v.Chain(t.s);
      },
      [&](const CopyView& v) {
        if (!v.Empty(1, 1)) return false;
        if (!(v.O(-1, 0) && v.Lib(-1, 0) == 1 && v.O(-1, 2) && v.Lib(-1, 2) == 1)) return false;
        if (v.Chain(-1, 0) == v.Chain(-1, 2)) return false;
        if (!v.X(-1, 1) || !v.X(1, 2) || !v.X(1, 0) || !v.X(2, 1)) return false;
        const bool standing = v.Lib(2, 2) > 1 || (v.Lib(2, 2) == 1 && v.OfChain(r.koShapeFlag, 2, 2) != 0);
        if (!v.Stone(2, 2) || !standing) return false;
        if (LibertiesAfterMove(t.r, v.x, v.At(1, 1)) != 1) return false;
        pending = v.At(0, 1);
        if (t.XIsMover()) {
          const int upper = v.OfChain(r.atariLiberty, -1, 0);
          const int lower = v.OfChain(r.atariLiberty, -1, 2);
          if (HasNoChainNumber(r, upper)) {
            pending = upper;
          } else if (HasNoChainNumber(r, lower)) {
            pending = lower;
          }
        }
        return true;
      });
  if (pending != 0) t.Propose(pending, t.view.Size(t.s) + t.view.OfChain(r.chainBonus, t.s) + 2, 202);
}

// Rule 203: the point beside s next to an X chain with four liberties, from
// which O would escape once three points are blocked. Each sub-rule reads
// only the first copy whose shape holds.
void Rule203(const TwoLibertyStone& t) {
  const int value = t.view.Unit(t.s);
  TryPairs(
      t.view, t.s, allCopies, Ending::firstShape,
      [](const CopyView& v) { return v.Empty(1, 0) && v.X(2, 0) && v.Lib(2, 0) == 4; },
      [&](const CopyView& v) {
        if (!v.Free(0, 1) || !v.AllEmpty({{0, 2}, {1, 1}, {1, 2}})) return CopyOutcome::noShape;
        if (LibertiesAfterMove(t.r, v.x, v.At(1, 0)) != 4 || LibertiesAfterMove(t.r, v.o, v.At(1, 2)) != 3 ||
            !EscapesAfterThreeBlocks(t.r, v.o, v.At(2, 0), v.At(1, 2), v.At(1, 1), v.At(1, 0))) {
          return CopyOutcome::shapeHeld;
        }
        t.Propose(v.At(0, 1), value, 203);
        return CopyOutcome::fired;
      });
  TryPairs(
      t.view, t.s, allCopies, Ending::firstShape,
      [](const CopyView& v) {
        return v.Free(1, 0) && v.Empty(2, 0) && v.X(3, 0) && v.Lib(3, 0) == 4 && v.X(3, -1) && v.X(3, 1);
      },
      [&](const CopyView& v) {
        if (!v.Empty(0, 1) || !v.Empty(0, 2) || !v.Free(1, 1)) return CopyOutcome::noShape;
        if (!v.AllEmpty({{2, 1}, {1, 2}, {2, 2}}) || !v.X(2, -1)) return CopyOutcome::noShape;
        if (!EscapesAfterThreeBlocks(t.r, v.o, v.At(3, 0), v.At(2, 0), v.At(1, 0), v.At(2, 1))) {
          return CopyOutcome::shapeHeld;
        }
        t.Propose(t.ByMover(v.At(1, 1), v.At(1, 0)), value, 203);
        return CopyOutcome::fired;
      });
}

// Rule 204: the read of the two points between s and the X stone beside it
// (towards +21 or +1 only), for a stone of the colour that has just moved.
// Each copy tries both of its sub-rules.
void Rule204(const TwoLibertyStone& t) {
  const int value = t.view.Size(t.s);
  TryCopies(t.view, t.s, {{21, 1}, {21, -1}, {1, -21}, {1, 21}}, Ending::eachCopy, [&](const CopyView& v) {
    if (!v.X(1, 0) || !v.Empty(0, -1) || !v.Empty(1, -1)) return false;
    bool fired = false;
    if (v.Free(0, -2) && v.Empty(-1, -1) && v.O(2, -1) && v.Lib(2, -1) > 2 && v.X(1, -2) &&
        TwoPointBlockRead(t.r, v.x, v.o, v.At(0, -1), v.At(1, -1), v.At(0, -2))) {
      t.Propose(v.At(0, -2), value, 204);
      fired = true;
    }
    if (v.Free(1, -2) && v.Empty(2, -1) && v.O(-1, -1) && v.Lib(-1, -1) > 2 && v.X(0, -2) &&
        TwoPointBlockRead(t.r, v.x, v.o, v.At(1, -1), v.At(0, -1), v.At(1, -2))) {
      t.Propose(v.At(1, -2), value, 204);
      fired = true;
    }
    return fired;
  });
}

// Rule 225a and 225b through copy c: the extension q beside s along the
// canonical columns ((1, 0), else (-1, 0)), when a dead single O stone in
// atari stands across s along the rows with a labelled O stone opposite.
// 0 when there is no such q or the stones are not there.
int ExtensionBesideDeadStone(const TwoLibertyStone& t, Copy c) {
  int q = 0;
  TryCopies(t.view, t.s, {c, c.ColumnsMirrored()}, Ending::firstHit, [&](const CopyView& v) {
    if (!v.Free(1, 0) || !v.Empty(1, -1) || !v.Empty(1, 1) || v.X(2, 0)) return false;
    q = v.At(1, 0);
    return true;
  });
  if (q == 0) return 0;
  const RuleResult across = TryCopies(t.view, t.s, {c, c.RowsMirrored()}, Ending::firstHit, [](const CopyView& v) {
    return v.Empty(0, -1) && v.O(0, -2) && v.Label(0, -2) >= 1 && DeadLoneStoneInAtari(v, 0, 1);
  });
  return across ? q : 0;
}

// Rule 225c: the extension q beside s towards a labelled O stone, opposite a
// suicide point, with an O stone beside q on an empty corner; 0 when none.
int ExtensionBesideSuicidePoint(const TwoLibertyStone& t) {
  int q = 0;
  TryCopies(t.view, t.s, sideCopies, Ending::firstHit, [&](const CopyView& v) {
    if (!v.Free(1, 0) || t.r.chainId[v.At(-1, 0)] != suicideMark) return false;
    if (!(v.O(2, 0) && v.Label(2, 0) >= 1)) return false;
    if (!((v.Empty(1, 1) && v.O(0, 1)) || (v.Empty(1, -1) && v.O(0, -1)))) return false;
    q = v.At(1, 0);
    return true;
  });
  return q;
}

// Rule 225: the extension beside a dead O stone in atari (225a, 225b with
// rows and columns exchanged) or beside a suicide point (225c), for a chain of
// three stones or more of the colour that has just moved; at most once a stone.
void Rule225(const TwoLibertyStone& t) {
  for (Copy c : axisCopies) {
    if (const int q = ExtensionBesideDeadStone(t, c)) {
      t.Propose(q, 2, 225);
      return;
    }
  }
  const int q = ExtensionBesideSuicidePoint(t);
  if (q != 0 && FindCapturableNeighbourChain(t.r, t.view.o, t.view.Chain(t.s)) == 0) t.Propose(q, 2, 225);
}

}  // namespace

Then ContactAndEyeSpaceRules(const TwoLibertyStone& t) {
  const PointView& v = t.view;
  Rule201(t);
  if (v.Size(t.s) == 1) Rule242(t);
  Rule229(t);
  Rule230FirstUse(t);
  const int capture = v.OfChain(t.r.captureOption, t.s);
  if (capture == 0 || v.Size(capture) == 1) Rule237(t);
  Rule238(t);
  Rule202(t);
  const bool crossedDiagonals = (v.X(t.s - 22) && v.X(t.s + 22)) || (v.X(t.s - 20) && v.X(t.s + 20));
  if (crossedDiagonals) Rule203(t);
  if (!t.XIsMover()) {
    Rule204(t);
    if (v.Size(t.s) > 2) Rule225(t);
  }
  return Then::goOn;
}

}  // namespace go
