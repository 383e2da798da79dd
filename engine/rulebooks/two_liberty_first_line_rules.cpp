// The two-liberty rule book's last rules of its first walk: the first-line
// point under an O chain, the approach, the root's block, the extension and the jump.
#include <array>

#include "engine/core/direct_moves.h"
#include "engine/rulebooks/shape_predicates.h"
#include "engine/rulebooks/two_liberty_sections.h"
#include "game/board_primitives.h"

namespace go {
namespace {

// The first-line point under an O chain with three liberties (value size(g) +
// size(s), g the O chain two points in): only the first copy whose shape holds is probed.
void Rule220(const TwoLibertyStone& t) {
  const auto shared = [](const CopyView& v) {
    return v.Column() == v.r.lineCoord[0] && v.Empty(1, 0) && v.O(2, -1) && v.O(2, 1) && v.O(2, 0) &&
           v.Lib(2, 0) == 3;
  };
  TryPairs(t.view, t.s, allCopies, Ending::firstShape, shared, [&](const CopyView& v) {
    if (!v.Empty(0, 1) || !v.Free(1, 1) || !v.Empty(0, 2)) return CopyOutcome::noShape;
    if (!v.O(1, -1) || !v.X(2, 2) || !v.O(1, 2)) return CopyOutcome::noShape;
    if (v.Digit(2, 0) == 0 || v.Digit(1, 2) == 0 || !NoWeakDeadMarkNeighbour(t.r, v.x, v.Chain(2, 0), v.Chain(t.s))) {
      return CopyOutcome::shapeHeld;
    }
    t.Propose(v.At(1, 1), v.Size(2, 0) + v.Size(t.s), 220);
    return CopyOutcome::fired;
  });
}

// The mover's approach between its stone three points away and a weak O
// stone, else the point between two of its stones across the gap (value
// size(s) + 2): the first copy that holds ends the rule.
void Rule221(const TwoLibertyStone& t) {
  const int value = t.view.Size(t.s) + 2;
  const auto stageAShared = [](const CopyView& v) {
    return v.Free(1, 0) && v.AllEmpty({{2, 0}, {2, -1}, {2, 1}}) && v.X(3, 0) && v.Label(3, 0) > 0;
  };
  const RuleResult stageA = TryPairs(t.view, t.s, allCopies, Ending::firstHit, stageAShared, [&](const CopyView& v) {
    if (!v.Empty(0, -1) || !v.Empty(1, -1) || !v.NotX(1, 1) || !v.O(0, 1)) return false;
    const int label = v.Label(0, 1);
    const bool weak = (label < 0 && v.Lib(0, 1) > 2) || (label > 1000 && v.Digit(0, 1) < 4);
    if (!weak) return false;
    t.Propose(v.At(1, 0), value, 221);
    return true;
  });
  if (stageA) return;
  // The shape is its own mirror: each copy holds its mirror as the other alternative.
  TryCopies(t.view, t.s, sideCopies, Ending::firstHit, [&](const CopyView& v) {
    if (!v.Empty(1, 0) || !v.Free(2, 0) || v.Label(2, 0) >= regionUnderEvaluation || !v.Empty(3, 0)) return false;
    if (!v.AllEmpty({{1, -1}, {1, 1}, {2, -1}, {2, 1}})) return false;
    if (!(v.X(0, 1) && v.X(2, -2)) && !(v.X(0, -1) && v.X(2, 2))) return false;
    t.Propose(v.At(2, 0), value, 221);
    return true;
  });
}

// The root's block beside the mover's capturable second-line stone (value
// size(s) + 5): only the first copy whose shape holds is probed.
void Rule222(const TwoLibertyStone& t) {
  const auto shared = [](const CopyView& v) {
    return v.Column() == v.r.lineCoord[1] && v.Free(-1, 0) &&
           v.AllEmpty({{-1, -1}, {-1, 1}, {-1, -2}, {-1, 2}, {0, 2}, {0, -2}});
  };
  TryPairs(t.view, t.s, allCopies, Ending::firstShape, shared, [&](const CopyView& v) {
    if (!v.Empty(0, -1) || !v.Empty(-1, 3) || v.Lib(0, 1) != 2 || !v.O(1, 2) || !v.O(0, 3) || !v.Empty(0, 4)) {
      return CopyOutcome::noShape;
    }
    // One O stone and two empty points around (0, 4).
    int oStones = 0;
    int empties = 0;
    for (const auto& [dc, dr] : {std::array{-1, 4}, std::array{1, 4}, std::array{0, 5}}) {
      oStones += v.O(dc, dr) ? 1 : 0;
      empties += v.Empty(dc, dr) ? 1 : 0;
    }
    if (oStones != 1 || empties != 2) return CopyOutcome::noShape;
    const int q = v.At(0, 1);
    if (!v.O(q) || v.Label(q) <= 0 || FindCapturableNeighbourChain(t.r, v.x, v.Chain(q)) != 0) {
      return CopyOutcome::shapeHeld;
    }
    t.Propose(v.At(-1, 0), v.Size(t.s) + 5, 222);
    return CopyOutcome::fired;
  });
}

// The extension between two O stones (value size(s) + 10).
void Rule223(const TwoLibertyStone& t) {
  constexpr Copy copies[] = {{21, 1}, {21, -1}, {1, 21}, {1, -21}};
  const auto shared = [](const CopyView& v) { return v.O(1, 0) && v.Lib(1, 0) > 1 && v.O(-1, 0) && v.Lib(-1, 0) > 1; };
  TryPairs(t.view, t.s, copies, Ending::eachCopy, shared, [&](const CopyView& v) {
    if (!v.Free(0, 1) || !v.NotX(-1, 1) || !v.NotX(1, 1)) return false;
    if (!v.Empty(-1, 1) && !v.Empty(1, 1)) return false;
    if (LibertiesAfterMove(t.r, v.x, v.At(0, 1)) <= 2) return false;
    t.Propose(v.At(0, 1), v.Size(t.s) + 10, 223);
    return true;
  });
}

// The first-line jump past an O stone towards an X chain (value 3), every
// copy tried: the copies along the columns first, then those along the rows.
void Rule232(const TwoLibertyStone& t) {
  const auto pairShared = [](const CopyView& v) {
    return v.Row() == v.r.lineCoord[0] && v.Empty(-1, 1) && v.Empty(1, 1) && v.Free(-2, 1) && v.Free(2, 1) &&
           v.O(0, 1) && v.Label(0, 1) > 0;
  };
  const auto frame = [&](const CopyView& v) {
    if (!v.X(3, 1) || v.Label(3, 1) <= 0 || v.Lib(3, 1) <= 2) return false;
    if (!v.Empty(-1, 2) || !v.O(1, 2) || v.O(3, 0)) return false;
    const bool near = t.XIsMover() || LibertiesAfterMove(t.r, v.o, v.At(2, 1)) < 4;
    t.Propose(near ? v.At(1, 0) : v.At(2, 1), 3, 232);
    return true;
  };
  // Along the columns, then along the rows; the mirror pairs of a group
  // differ in the sign of a.
  constexpr std::array<std::array<Copy, 4>, 2> groups{{{{{21, 1}, {-21, 1}, {21, -1}, {-21, -1}}},
                                                       {{{1, 21}, {-1, 21}, {1, -21}, {-1, -21}}}}};
  for (const auto& copies : groups) {
    // The four copies of a group share the points beside s along their line.
    const CopyView first = t.Through(copies[0]);
    if (!first.Free(1, 0) || !first.Free(-1, 0) || !first.Empty(2, 0) || !first.Empty(-2, 0)) continue;
    TryPairs(t.view, t.s, copies, Ending::eachCopy, pairShared, frame);
  }
}

}  // namespace

Then FirstLineJumpAndLastMoveRules(const TwoLibertyStone& t) {
  const int label = t.view.Label(t.s);
  Rule220(t);
  if (t.XIsMover()) Rule221(t);
  if (t.r.searchDepth == 0 && label == -2 && t.XIsMover()) Rule222(t);
  if (t.s == LastMove(t.r) || label >= -9) Rule223(t);
  if (t.XIsMover() || t.r.moveCount > 5) Rule232(t);
  return Then::goOn;
}

}  // namespace go
