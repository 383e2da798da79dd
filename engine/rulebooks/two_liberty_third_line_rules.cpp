// The two-liberty rule book's third-line and connection rules: second-line
// points under third-line stones, fillings, diagonal connections and extensions.
#include "engine/rulebooks/shape_predicates.h"
#include "engine/rulebooks/two_liberty_sections.h"
#include "game/board_primitives.h"

namespace go {
namespace {

// The copies of the rules whose two frames of a pair are alternatives for
// one candidate: [a, b] or [-a, b], the canonical columns taken either way.
constexpr std::array<Copy, 8> columnPairCopies{
    {{21, 1}, {-21, 1}, {21, -1}, {-21, -1}, {1, 21}, {-1, 21}, {1, -21}, {-1, -21}}};

// The first four copies of allCopies: (1, 0) along the columns only, never
// towards s + 1 or s - 1.
constexpr std::array<Copy, 4> columnCopies{{{21, 1}, {21, -1}, {-21, 1}, {-21, -1}}};

// The same copy with the canonical rows taken the other way: the mirror that
// a frame tests as its alternative.
CopyView RowsMirrored(const CopyView& v) { return CopyView(v.r, v.s, v.copy.RowsMirrored(), v.x); }

// A second-line point beside a third-line stone whose stone on (0, 1) would
// keep a second-line shape.
void Rule205(const TwoLibertyStone& t) {
  TryPairs(
      t.view, t.s, allCopies, Ending::hitSkipsMirror,
      [](const CopyView& v) { return v.Column() == 8 && v.Free(-1, 0) && v.Empty(-2, 0); },
      [&](const CopyView& v) {
        if (!v.Empty(0, 1) || !v.X(1, 1) || !v.X(0, 2) || v.Lib(0, 2) != 3) return false;
        if (v.Chain(1, 1) != v.Chain(t.s) && v.Chain(1, 1) != v.Chain(0, 2)) return false;
        if (!SecondLineShapeAfterMove(t.r, v.x, v.o, v.At(0, 1), t.s)) return false;
        t.Propose(v.At(-1, 0), 10, 205);
        return true;
      });
}

// A second-line point between s and a capturable O stone that cannot take (0, 1).
void Rule206(const TwoLibertyStone& t) {
  TryPairs(
      t.view, t.s, allCopies, Ending::hitSkipsMirror,
      [](const CopyView& v) {
        return v.Column() == 8 && v.Free(-1, 0) && v.AllEmpty({{-2, 0}, {-2, -1}, {-2, 1}}) &&
               v.Label(-1, 0) < regionUnderEvaluation;
      },
      [&](const CopyView& v) {
        if (!v.Empty(0, 1) || !v.Empty(-2, 2) || !v.X(-1, 1)) return false;
        if (!v.O(-1, 2) || v.Label(-1, 2) >= 0 || v.Lib(-1, 2) <= 1) return false;
        // A mark on (0, 1) above 1496: self-atari, banned, own eye or suicide.
        if (v.r.chainId[v.At(0, 1)] < selfAtariMark && LibertiesAfterMove(t.r, v.o, v.At(0, 1)) >= 2) return false;
        t.Propose(v.At(-1, 0), v.Size(-1, 2), 206);
        return true;
      });
}

// A point beside s next to a four-liberty X chain whose O neighbour escapes
// once the three points between are blocked.
void Rule207(const TwoLibertyStone& t) {
  TryPairs(
      t.view, t.s, columnPairCopies, Ending::shapeSkipsMirror,
      [](const CopyView& v) { return v.Free(0, 1) && v.Empty(0, 2); },
      [&](const CopyView& v) {
        if (!v.AllEmpty({{-1, 0}, {-1, 1}, {-1, 2}}) || !v.X(-2, 0) || v.Lib(-2, 0) != 4) return CopyOutcome::noShape;
        if (!v.X(-2, 1) || !v.X(-2, 2) || !v.X(-1, 3) || !v.O(-2, 3)) return CopyOutcome::noShape;
        if (!EscapesAfterThreeBlocks(t.r, v.o, v.At(-2, 0), v.At(-1, 2), v.At(-1, 1), v.At(-1, 0))) {
          return CopyOutcome::noShape;
        }
        // The tests after either frame: the same points for both.
        if (LibertiesAfterMove(t.r, v.x, v.At(0, 2)) != 3 || !HasNoCapturableNeighbourChain(t.r, v.o, t.s, 3)) {
          return CopyOutcome::shapeHeld;
        }
        t.Propose(v.At(0, 1), t.view.Size(t.s), 207);
        return CopyOutcome::fired;
      });
}

// The mover's filling of a point between two X stones of other chains next to an O stone.
void Rule208(const TwoLibertyStone& t) {
  if (t.r.moveCount <= 5 || !t.XIsMover()) return;
  TryCopies(t.view, t.s, sideCopies, Ending::firstShape, [&](const CopyView& v) {
    if (!v.Free(1, 0) || !v.X(1, -1) || !v.X(1, 1) || !v.O(2, 0) || v.Label(2, 0) < 1) return CopyOutcome::noShape;
    const int chain = v.Chain(t.s);
    if (v.Chain(1, -1) == chain || v.Chain(1, 1) == chain) return CopyOutcome::shapeHeld;
    if (LibertiesAfterMove(t.r, v.o, v.At(1, 0)) <= 1) return CopyOutcome::shapeHeld;
    t.Propose(v.At(1, 0), t.view.Size(t.s), 208);
    return CopyOutcome::fired;
  });
}

// A point beside the other colour's stone with an open side: first beside an
// O stone that holds a capturable X stone, then along an open side.
void Rule210(const TwoLibertyStone& t) {
  if (t.XIsMover()) return;
  const auto propose = [&](const CopyView& v) {
    t.Propose(v.At(1, 0), 5, 210);
    return true;
  };
  const auto besideCaptured = [](const CopyView& m) {
    return m.O(0, 1) && m.Lib(0, 1) > 1 && m.X(0, 2) && m.Label(0, 2) < 0 && m.Empty(1, 2);
  };
  const RuleResult first = TryCopies(t.view, t.s, sideCopies, Ending::firstHit, [&](const CopyView& v) {
    if (!v.Free(1, 0) || !v.Empty(1, -1) || !v.Empty(1, 1) || !(v.Empty(2, 0) || v.Off(2, 0))) return false;
    if (!besideCaptured(v) && !besideCaptured(RowsMirrored(v))) return false;
    return propose(v);
  });
  if (first) return;
  const auto openSide = [](const CopyView& m) {
    return m.Empty(0, -1) && m.NotX(0, -2) && m.Empty(1, -1) && m.NotX(2, -2) && m.NotX(1, -2) &&
           (m.X(2, -1) || m.X(3, 0)) && m.NotX(1, 1) && m.Lib(0, 1) != 1;
  };
  TryCopies(t.view, t.s, sideCopies, Ending::firstHit, [&](const CopyView& v) {
    if (!v.Free(1, 0) || v.O(2, 0)) return false;
    if (!openSide(v) && !openSide(RowsMirrored(v))) return false;
    return propose(v);
  });
}

// Extensions: the other colour's beside a marked point, the mover's beside
// an open corner, and the mover's diagonal step past an O stone.
void Rule211(const TwoLibertyStone& t) {
  const int value = t.view.Size(t.s);
  if (!t.XIsMover()) {
    if (t.view.OfChain(t.r.captureOption, t.s) != 0) return;
    // An empty point carrying a chain-number mark (not free) beside X's (-1, 1).
    const auto markedSide = [](const CopyView& m) {
      return m.Empty(0, 1) && !m.Free(0, 1) && m.X(-1, 1) && !m.O(0, 2);
    };
    TryCopies(t.view, t.s, sideCopies, Ending::firstHit, [&](const CopyView& v) {
      if (!v.Free(1, 0) || !v.X(-1, 0)) return false;
      if (!markedSide(v) && !markedSide(RowsMirrored(v))) return false;
      t.Propose(v.At(1, 0), value, 211);
      return true;
    });
    return;
  }
  const auto openCorner = [](const CopyView& m) { return m.Empty(0, 1) && m.Empty(1, 1) && m.X(-1, 1); };
  TryCopies(t.view, t.s, sideCopies, Ending::firstShape, [&](const CopyView& v) {
    if (!v.Free(1, 0) || !v.X(-1, 0)) return CopyOutcome::noShape;
    if (!openCorner(v) && !openCorner(RowsMirrored(v))) return CopyOutcome::noShape;
    if (v.Label(1, 0) >= whiteTerritory || LibertiesAfterMove(t.r, v.o, v.At(1, 0)) <= 1 ||
        LibertiesAfterMove(t.r, v.x, v.At(1, 0)) <= 3) {
      return CopyOutcome::shapeHeld;
    }
    t.Propose(v.At(1, 0), value, 211);
    return CopyOutcome::fired;
  });
  TryPairs(
      t.view, t.s, allCopies, Ending::firstShape,
      [](const CopyView& v) { return v.Free(1, 0) && v.X(-1, 0) && v.Empty(2, 0); },
      [&](const CopyView& v) {
        if (!v.Empty(0, 1) || !v.O(0, -1) || v.Label(0, -1) <= 0 || !v.X(1, 1) || !v.Free(1, -1)) {
          return CopyOutcome::noShape;
        }
        if (LibertiesAfterMove(t.r, v.x, v.At(1, -1)) <= 2) return CopyOutcome::shapeHeld;
        t.Propose(v.At(1, -1), value, 211);
        return CopyOutcome::fired;
      });
}

// The mover's diagonal connection towards an X stone beyond (1, 1).
void Rule212(const TwoLibertyStone& t) {
  if (!t.XIsMover()) return;
  const int value = t.view.Unit(t.s);
  TryPairs(
      t.view, t.s, columnCopies, Ending::eachCopy,
      [](const CopyView& v) { return v.Free(1, 0) && v.Lib(-1, 0) > 1; },
      [&](const CopyView& v) {
        if (!v.Free(0, 1) || !v.Empty(1, 1) || v.Lib(0, -1) <= 2 || !v.NotX(1, -1) || !v.NotX(-1, 1)) return false;
        bool fired = false;
        if (v.X(2, 1) && v.Label(2, 1) > 0 && v.NotX(1, 2)) {
          const bool side = v.Empty(-1, 1) || v.X(2, 0) || !v.Empty(1, -1);
          t.Propose(side ? v.At(0, 1) : v.At(1, 0), value, 212);
          fired = true;
        }
        if (v.X(1, 2) && v.Label(1, 2) > 0 && v.NotX(2, 1)) {
          const bool ahead = v.Empty(1, -1) || v.X(0, 2) || !v.Empty(-1, 1);
          t.Propose(ahead ? v.At(1, 0) : v.At(0, 1), value, 212);
          fired = true;
        }
        return fired;
      });
}

// A reply beside an O two-liberty stone that stands between s and an X stone.
void Rule213(const TwoLibertyStone& t) {
  TryPairs(
      t.view, t.s, allCopies, Ending::eachCopy,
      [](const CopyView& v) {
        return v.O(1, 0) && v.Lib(1, 0) == 2 && v.Free(2, 0) && v.X(3, 0) && v.Label(3, 0) > 0;
      },
      [&](const CopyView& v) {
        if (!v.Free(0, 1) || !v.X(1, 1) || v.Lib(1, 1) != 3) return false;
        if (!v.AllEmpty({{2, 1}, {3, 1}, {1, 2}, {2, 2}})) return false;
        // Not when (0, -1) is a plain chain in atari beside an empty (1, -1).
        const bool plainAtariBelow = v.Empty(1, -1) && v.Lib(0, -1) == 1 &&
                                     v.OfChain(v.r.snapbackPartner, 0, -1) == 0 &&
                                     v.OfChain(v.r.koShapeFlag, 0, -1) == 0;
        if (plainAtariBelow || LibertiesAfterMove(t.r, v.o, v.At(0, 1)) <= 1) return false;
        t.Propose(t.ByMover(v.At(2, 0), v.At(0, 1)), 10, 213);
        return true;
      });
}

// A point beside s towards an X stone three points away.
void Rule214(const TwoLibertyStone& t) {
  TryPairs(
      t.view, t.s, allCopies, Ending::firstHit,
      [](const CopyView& v) {
        return v.Free(1, 0) && v.AllEmpty({{2, 0}, {2, -1}, {2, 1}}) && v.X(3, 0) && v.Label(3, 0) > 0;
      },
      [&](const CopyView& v) {
        if (!v.Empty(0, 1) || !v.Empty(1, 1) || !v.O(1, -1) || v.Label(1, -1) <= 0) return false;
        t.Propose(v.At(1, 0), 3, 214);
        return true;
      });
}

}  // namespace

Then ThirdLineAndConnectionRules(const TwoLibertyStone& t) {
  Rule205(t);
  Rule206(t);
  Rule207(t);
  Rule208(t);
  Rule210(t);
  Rule211(t);
  Rule212(t);
  Rule213(t);
  Rule214(t);
  return Then::goOn;
}

}  // namespace go
