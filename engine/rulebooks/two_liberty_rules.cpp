// The two-liberty shape rule book: attacking and defending moves around
// chains with exactly two liberties, proposed as candidates.
#include "engine/rulebooks/two_liberty_rules.h"

#include "engine/core/capture_queries.h"
#include "engine/rulebooks/shape_predicates.h"
#include "engine/rulebooks/two_liberty_sections.h"
#include "game/board_primitives.h"
#include "game/chain_walks.h"
#include "game/codes.h"

namespace go {
namespace {

// ---- the edge-line rules ----

// Rule 257: the first-line point beside a capturable second-line stone of
// the mover, held between settled O stones.
void Rule257(const TwoLibertyStone& t) {
  TryPairs(
      t.view, t.s, allCopies, Ending::hitSkipsMirror,
      [](const CopyView& v) {
        return v.Column() == 7 && v.Free(-1, 0) && v.Empty(-1, -1) && v.Empty(-1, 1) && v.O(1, 0) &&
               v.LabelledSettled(1, 0);
      },
      [&](const CopyView& v) {
        if (!(v.O(0, 1) && v.Lib(0, 1) == 2 && v.Size(0, 1) == 2 && v.Label(0, 1) == 1)) return false;
        if (!v.O(0, 2)) return false;
        if (!(v.X(1, 1) && v.Label(1, 1) < -15 && v.Digit(1, 1) == 2)) return false;
        if (!(v.O(-1, -2) && v.Lib(-1, -2) > 2)) return false;
        if (!v.X(0, -1) || !v.Empty(-1, 2)) return false;
        if (!(v.Off(-1, 3) || (v.X(-1, 3) && v.Lib(-1, 3) > 2))) return false;
        t.Propose(v.At(-1, 0), 5, 257);
        return true;
      });
}

// Rule 254: the third-line point beside a stone pressed between two O chains,
// with the ground open towards the edge.
void Rule254(const TwoLibertyStone& t) {
  TryPairs(
      t.view, t.s, allCopies, Ending::eachCopy,
      [](const CopyView& v) {
        return v.Column() == 8 && v.AllEmpty({{-1, 0}, {-2, 0}, {-1, -1}, {-1, 1}, {-2, -1}, {-2, 1}}) &&
               v.O(1, 0) && v.Lib(1, 0) > 1;
      },
      [&](const CopyView& v) {
        if (!(v.O(0, -1) && v.Lib(0, -1) > 1) || !v.Free(0, 1)) return false;
        if (!v.AllEmpty({{1, 1}, {0, 2}, {1, 2}, {-1, 2}})) return false;
        if (!(v.X(1, -1) && v.LabelledSettled(1, -1))) return false;
        t.Propose(v.At(0, 1), 7, 254);
        return true;
      });
}

// The far side of rule 256's frames: (1, -2) off the board, or an X stone
// with a black and a white stone on its two sides along the line.
bool ClosedBehind(const CopyView& v) {
  return v.Off(1, -2) || (v.X(1, -2) && OfTwoColours(v, v.At(0, -2), v.At(2, -2)));
}

// Rule 256: the approach to a dead single O stone three points away (256a),
// or to one beside the jump (256b), from a stone of a group whose status digit is 4.
void Rule256(const TwoLibertyStone& t) {
  const auto deadLoneStone = [](const CopyView& v, int dc, int dr) {
    return v.O(dc, dr) && v.Label(dc, dr) == deadTwoLibertyLabel && v.Size(dc, dr) == 1;
  };
  TryPairs(
      t.view, t.s, allCopies, Ending::firstHit,
      [&](const CopyView& v) { return v.Free(1, 0) && v.Free(2, 0) && deadLoneStone(v, 3, 0); },
      [&](const CopyView& v) {
        if (!v.Empty(1, -1) || !v.X(0, -1) || !ClosedBehind(v)) return false;
        if (!v.XOrOff(1, 1) || !v.XOrOff(2, 1)) return false;
        const bool shortAtTheNear = LibertiesAfterMove(t.r, v.x, v.At(1, 0)) < 3;
        t.Propose(shortAtTheNear ? v.At(2, 0) : v.At(1, 0), 7, 256);
        return true;
      });
  TryPairs(
      t.view, t.s, allCopies, Ending::firstHit, [](const CopyView& v) { return v.Free(1, 0) && v.Free(2, 0); },
      [&](const CopyView& v) {
        if (!v.Empty(1, -1) || !v.X(0, -1) || !v.X(1, 1) || !v.X(1, 2)) return false;
        if (!deadLoneStone(v, 2, 1) || !ClosedBehind(v)) return false;
        t.Propose(v.At(1, 0), 7, 256);
        return true;
      });
}

// Rule 255: the first-line point beside a dead O stone in atari, where the
// X stone there would stand in atari.
void Rule255(const TwoLibertyStone& t) {
  TryPairs(
      t.view, t.s, allCopies, Ending::hitSkipsMirror,
      [](const CopyView& v) { return v.Column() == 7 && v.Empty(-1, 0) && v.O(1, 0) && v.Lib(1, 0) > 1; },
      [&](const CopyView& v) {
        if (!v.Empty(-1, -1) || !v.X(0, -1)) return false;
        if (!(v.Lib(0, 1) == 1 && v.Label(0, 1) < deadLabelBelow)) return false;
        if (!v.O(0, 2) || !v.O(-1, 1)) return false;
        const bool shortChainBehind =
            v.O(-1, -2) && (v.Lib(-1, -2) == 1 || (v.Size(-1, -2) >= 2 && v.Lib(-1, -2) == 2));
        if (shortChainBehind) return false;
        if (LibertiesAfterMove(t.r, v.x, v.At(-1, -1)) != 1) return false;
        t.Propose(v.At(-1, 0), 7, 255);
        return true;
      });
}

// Rule 253: the O stone with a free gap behind it. A copy whose tests hold up
// to the capture read of the X chain at (1, 1) keeps its mirror from being
// tried, whatever the read of s then gives.
void Rule253(const TwoLibertyStone& t) {
  TryPairs(
      t.view, t.s, allCopies, Ending::shapeSkipsMirror,
      [](const CopyView& v) { return v.O(1, 0) && v.Free(2, 0) && v.Empty(3, 0); },
      [&](const CopyView& v) {
        if (!v.X(0, -1) || !v.Free(0, -2) || !(v.X(1, 1) && v.Label(1, 1) > 0)) return CopyOutcome::noShape;
        if (v.Lib(1, 1) != 2) {
          // Three liberties at (1, 1) do with a third-line shape there; the
          // pair along +21 asks for the X stone at (2, 1) as well, the others
          // for either.
          const bool stoneBeyond = v.X(2, 1);
          const bool openShape = ThirdLineOpenShape(t.r, v.x, v.At(1, 1));
          const bool thirdLine = v.copy.a == 21 ? stoneBeyond && openShape : stoneBeyond || openShape;
          if (v.Lib(1, 1) != 3 || !thirdLine) return CopyOutcome::noShape;
        }
        if (!v.Empty(1, -1) || !v.Empty(2, -1)) return CopyOutcome::noShape;
        if (!(v.O(0, 1) && (v.Lib(0, 1) > 2 || v.Label(0, 1) > 0))) return CopyOutcome::noShape;
        if (!IsChainCapturableAfterOneStone(t.r, v.x, v.o, v.At(1, 1), v.At(2, 0))) return CopyOutcome::noShape;
        if (!IsChainCapturableAfterOneStone(t.r, v.x, v.o, t.s, v.At(2, 0))) return CopyOutcome::shapeHeld;
        t.Propose(t.ByMover(v.At(0, -2), v.At(2, 0)), 5, 253);
        return CopyOutcome::fired;
      });
}

// Rule 252: of the two free points between s and an X pair, the one that
// wins the liberty race.
void Rule252(const TwoLibertyStone& t) {
  TryCopies(t.view, t.s, {{21, 1}, {21, -1}, {1, 21}, {1, -21}}, Ending::firstHit, [&](const CopyView& v) {
    if (!v.X(1, 0) || !v.Free(0, -1) || !v.Free(1, -1) || !v.X(0, -2) || !v.X(1, -2)) return false;
    const int p = LibertyRaceChoice(t.r, v.x, v.At(0, -1), v.Chain(t.s), v.At(1, -1));
    if (p <= 0) return false;
    t.Propose(p, 5, 252);
    return true;
  });
}

// Rule 251: the point behind a single O stone in atari, where O's extension
// and X's answer leave s caught. Either copy of a pair shapes the read, which
// is made once for the pair.
void Rule251(const TwoLibertyStone& t) {
  TryPairs(
      t.view, t.s, allCopies, Ending::shapeSkipsMirror,
      [](const CopyView& v) {
        return v.O(1, 0) && v.Lib(1, 0) == 1 && v.Size(1, 0) == 1 && v.Label(1, 0) < 0 && v.Free(2, 0) &&
               v.Empty(3, 0);
      },
      [&](const CopyView& v) {
        if (!v.Empty(2, 1)) return CopyOutcome::noShape;
        if (!(v.X(1, -1) && v.Lib(1, -1) == 2 && v.Chain(1, -1) != v.Chain(t.s))) return CopyOutcome::noShape;
        if (!IsChainCapturableAfterExchange(t.r, v.x, v.o, t.s, v.At(3, 0), v.At(2, 0))) return CopyOutcome::shapeHeld;
        t.Propose(v.At(2, 0), 5, 251);
        return CopyOutcome::fired;
      });
}

// The section for a stone of a labelled unit: the edge-line rules, then the
// contact, third-line and eye rules. False when a rule ended the stone's walk.
bool LabelledStoneSection(const TwoLibertyStone& t) {
  const int label = t.view.Label(t.s);
  if (label > 2000 && t.view.Digit(t.s) == 4) Rule256(t);
  Rule255(t);
  Rule253(t);
  if (label > 1500 && statusDigit(t.view.OfChain(t.r.chainGroupLabel, t.s)) < 2) Rule252(t);
  Rule251(t);
  for (Then (*rules)(const TwoLibertyStone&) :
       {ContactAndEyeSpaceRules, ThirdLineAndConnectionRules, EyeFourthLineAndSingleStoneRules}) {
    const Then then = rules(t);
    if (then == Then::nextStone) return false;
    if (then == Then::nextSection) break;
  }
  return true;
}

}  // namespace

void AddTwoLibertyShapeCandidates(GameRecord& r, int a, int b) {
  WalkMoveEntries(r, [&](int s) {
    if (r.chainLiberties[s] != 2) return;
    const TwoLibertyStone t(r, a, b, s);
    const int label = t.view.Label(s);
    if (label == -2 && t.XIsMover()) Rule257(t);
    Rule254(t);
    if (label > 1 && !LabelledStoneSection(t)) return;
    if (AfterLabelledStoneRules(t) == Then::nextStone) return;
    FirstLineJumpAndLastMoveRules(t);
  });
  SecondWalkOverTwoLibertyChains(r, a, b);
}

}  // namespace go
