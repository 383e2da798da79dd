// Extra eye potential: eyes on the boundary of a group that the region
// evaluation does not see, credited to the group's status.
#include "engine/analysis/boundary_eyes.h"

#include <array>

#include "engine/analysis/group_labels.h"
#include "engine/analysis/stone_eye_patterns.h"
#include "engine/core/capture_probes.h"
#include "game/board_predicates.h"
#include "game/board_primitives.h"
#include "game/chain_walks.h"
#include "game/codes.h"
#include "game/geometry.h"
#include "game/trial_stone.h"

namespace go {
namespace {

// The number of diagonals of p that hold colour unmarked in regionMarks.
int UnmarkedDiagonalsOf(const GameRecord& r, int colour, int p) {
  int count = 0;
  for (int d : diagonalOffsets) {
    if (Holds(r, p + d, colour) && r.regionMarks[p + d] == 0) ++count;
  }
  return count;
}

// The key point's diagonals beside each side n = q + d, in the order they are
// tried, indexed like neighbourOffsets: for q+21 first q+22, then q+20.
constexpr std::array<std::array<int, 2>, 4> keyPointDiagonals{{{22, 20}, {-22, -20}, {22, -20}, {20, -22}}};

// What the opponent's stone on the first empty neighbour e of q would do: the
// probe holds when an opponent stone on q then keeps more than one liberty,
// so that the eye can be made false from e.
struct FalseEyeProbe {
  bool holds = false;
  int e = 0;
};

// The reader of one empty boundary point q of owner o against x. Each side
// n = q + d of q has the two diagonals n - AcrossStep(d) and n + AcrossStep(d)
// beside it; each diagonal q + d has its outer points q + d + XStepOf(d) and
// q + d + YStepOf(d).
struct BoundaryPoint {
  GameRecord& r;
  int o;
  int x;
  int q;
  int eyeMark;    // the owner's eye mark F
  int ownSide;    // the owner's side code w
  bool notMover;  // the owner is not the colour the engine moves for (N)

  BoundaryPoint(GameRecord& rec, int owner, int opponent, int point)
      : r(rec),
        o(owner),
        x(opponent),
        q(point),
        eyeMark(EyeMarkOf(owner)),
        ownSide(SideCode(owner)),
        notMover(!IsMoverColour(rec, owner)) {}

  bool IsO(int p) const { return Holds(r, p, o); }
  bool IsX(int p) const { return Holds(r, p, x); }
  bool Empty(int p) const { return IsEmpty(r, p); }
  int Code(int p) const { return r.groupLabel[p]; }
  bool Marked(int p) const { return r.regionMarks[p] != 0; }
  bool OnFirstLine() const { return r.edgeDistance[q] == 1; }

  // Gives q the transient code of a credited point and answers the credit.
  bool Credit() {
    r.groupLabel[q] = Code(q) > neutralRegion ? creditedBoundaryPoint : creditedNeutralPoint;
    return true;
  }

  // True when every neighbour of q holds the owner or is off the board.
  bool Enclosed() const {
    for (int d : neighbourOffsets) {
      if (!IsO(q + d) && !IsOffBoard(r, q + d)) return false;
    }
    return true;
  }

  // An enclosed q beside an own ko stone in atari, with no opponent stone on
  // the far diagonals: the first diagonal in atari on the stone's side must be
  // an opponent chain, whose capture makes q an eye (25) at its liberty (F).
  bool KoCaptureEye() {
    for (int d : neighbourOffsets) {
      const int n = q + d;
      const int across = AcrossStep(d);
      if (LibertiesOf(r, n) != 1 || ChainValueOf(r, r.koShapeFlag, n) == 0) continue;
      if (IsX(q - d - across) || IsX(q - d + across)) continue;
      for (int m : {n - across, n + across}) {
        if (LibertiesOf(r, m) != 1) continue;
        if (!IsX(m)) return false;
        r.vitalPoints[q] = koEyeMark;
        const int liberty = ChainValueOf(r, r.atariLiberty, m);
        // A liberty never recorded has no point to mark.
        if (IsOnBoard(liberty)) r.vitalPoints[liberty] = eyeMark;
        return Credit();
      }
    }
    return false;
  }

  // True when q cannot be an eye: an opponent neighbour, an empty neighbour
  // where the owner would stand in atari, or a side point of the owner with a
  // side point of the owner on a diagonal beside it.
  bool Spoiled() {
    for (int d : neighbourOffsets) {
      if (IsX(q + d)) return true;
    }
    for (int d : neighbourOffsets) {
      if (Empty(q + d) && LibertiesAfterMoveWithCaptures(r, o, x, q + d) == 1) return true;
    }
    for (int d : neighbourOffsets) {
      const int n = q + d;
      const int across = AcrossStep(d);
      if (Code(n) == ownSide && (Code(n - across) == ownSide || Code(n + across) == ownSide)) return true;
    }
    return false;
  }

  // A side is closed by an owner stone, the edge, or an owner side point with
  // no opponent on the diagonals beside it and an owner stone beyond one of them.
  bool SideClosed(int d) const {
    const int n = q + d;
    if (IsO(n) || IsOffBoard(r, n)) return true;
    if (Code(n) != ownSide) return false;
    const int across = AcrossStep(d);
    if (IsX(n - across) || IsX(n + across)) return false;
    return IsO(n - across + d) || IsO(n + across + d);
  }

  int ClosedSides() const {
    int closed = 0;
    for (int d : neighbourOffsets) closed += SideClosed(d) ? 1 : 0;
    return closed;
  }

  // The open side n with the point beyond it empty, an empty diagonal beside
  // it and the owner on the other, with the owner beyond that one and the
  // opponent beyond the empty one: the eye is marked on n when the owner is
  // not the engine's colour, else on the empty diagonal.
  bool SecondLineCorner() {
    for (int d : neighbourOffsets) {
      const int n = q + d;
      if (!Empty(n) || !Empty(n + d)) continue;
      const int across = AcrossStep(d);
      for (int side : {-across, across}) {
        const int open = n + side;
        const int held = n - side;
        if (Empty(open) && IsO(held) && IsO(held + d) && IsX(open + d)) {
          r.vitalPoints[notMover ? n : open] = eyeMark;
          return true;
        }
      }
    }
    return false;
  }

  int UnmarkedXDiagonals() const { return UnmarkedDiagonalsOf(r, x, q); }

  // A diagonal the opponent cannot take from the eye: the owner's, a side
  // point or region (or the edge), a marked opponent stone on it or on an
  // outer point, or an empty point where the opponent would be short of
  // liberties.
  bool Held(int d) {
    const int p = q + d;
    if (IsO(p) || Code(p) > neutralRegion) return true;
    if (IsX(p) && Marked(p)) return true;
    for (int outer : {p + XStepOf(d), p + YStepOf(d)}) {
      if (IsX(outer) && Marked(outer)) return true;
    }
    return Empty(p) && LibertiesAfterMove(r, x, p) < 3;
  }

  // The probe of the false eye: only when a diagonal of q is a region or a
  // credited neutral point with exactly one free opponent diagonal.
  FalseEyeProbe Probe() {
    FalseEyeProbe probe;
    bool asked = false;
    for (int d : diagonalOffsets) asked = asked || (Code(q + d) > creditedBoundaryPoint && OneFreeDiagonal(r, x, q + d));
    if (!asked) return probe;
    probe.e = FirstEmptyNeighbour(r, q);
    if (probe.e >= 1 && Code(probe.e) < regionUnderEvaluation) {
      TrialStone stone(r, probe.e, x);
      probe.holds = LibertiesAfterMove(r, x, q) > 1;
    }
    return probe;
  }

  // The rules of the first line whose inward direction is `inward`, tried
  // when three diagonals count: the capture diagonal inward gets F; else an
  // inward diagonal on neutral ground, open beyond along the edge with no
  // opponent two points along, gets the mark v (low side first). True for a mark.
  bool FirstLineMark(int inward, int captureDiagonal, int v) {
    const int across = AcrossStep(inward);
    for (int t : {-across, across}) {
      if (captureDiagonal == q + inward + t) {
        r.vitalPoints[captureDiagonal] = eyeMark;
        return true;
      }
    }
    for (int t : {-across, across}) {
      const int p = q + inward + t;
      if (Code(p) == neutralRegion && Empty(p + t) && !IsX(q + 2 * t)) {
        r.vitalPoints[p] = v;
        return true;
      }
    }
    return false;
  }

  // The point of side d = q + d where the eye's key point F goes: the side
  // itself unless a diagonal beside it is free, held by the owner on the
  // other diagonal and pressed by the opponent beyond it.
  int KeyEyePoint(int k) const {
    const int d = neighbourOffsets[k];
    const int n = q + d;
    const int across = AcrossStep(d);
    if (notMover || IsX(n + d) || IsX(n + d - across) || IsX(n + d + across)) return n;
    for (int offset : keyPointDiagonals[k]) {
      const int diagonal = q + offset;
      const int other = 2 * n - diagonal;
      if (HasNoChainNumber(r, diagonal) && IsO(other) && IsX(2 * diagonal - n)) return diagonal;
    }
    return n;
  }

  // The key point of the eye: the capture diagonal, else the first empty
  // side on no side code, marked by what is around it.
  void MarkKeyPoint(int captureDiagonal, const FalseEyeProbe& probe) {
    if (captureDiagonal != 0) {
      r.vitalPoints[captureDiagonal] = eyeMark;
      return;
    }
    for (int k = 0; k < 4; ++k) {
      const int d = neighbourOffsets[k];
      const int n = q + d;
      if (!Empty(n) || Code(n) >= onNoSideBelow) continue;
      const int across = AcrossStep(d);
      if (Marked(n - across) || Marked(n + across)) {
        r.vitalPoints[n] = RegionVitalMarkOf(o);
      } else if (r.vitalPoints[n] != 0) {
        r.vitalPoints[n] = markedBoundaryEyeMark;
      } else if (probe.holds) {
        r.vitalPoints[n] = falseEyeMark;
      } else {
        r.vitalPoints[KeyEyePoint(k)] = eyeMark;
      }
      return;
    }
  }

  // Beside an evaluated one- or three-point eye of the owner on a diagonal
  // pressed by the opponent (or on the first line), the opponent can reduce
  // the eye from a roomy neighbour of q away from it (17): no credit then.
  bool ReducedByEvaluatedEye() {
    for (int d : diagonalOffsets) {
      const int p = q + d;
      const int code = r.regionCode[p];
      if (code != RegionCode(o, 1) && code != RegionCode(o, 3)) continue;
      const int dx = XStepOf(d);
      const int dy = YStepOf(d);
      const bool pressed = r.edgeDistance[p] == 1 || (IsO(q + dx) && IsX(q + 2 * dx)) || (IsO(q + dy) && IsX(q + 2 * dy));
      if (!pressed) continue;
      for (int n : {q - dx, q - dy}) {
        if (Empty(n) && LibertiesAfterMove(r, x, n) >= 3) {
          r.vitalPoints[n] = eyeReductionMark;
          return true;
        }
      }
      return false;
    }
    return false;
  }

  bool Evaluate() {
    if (Enclosed()) return KoCaptureEye();
    if (Spoiled() || ClosedSides() != 3) return false;
    if (SecondLineCorner()) return Credit();
    const int unmarkedX = UnmarkedXDiagonals();
    if (unmarkedX > 1 || (OnFirstLine() && unmarkedX == 1)) return false;

    std::array<bool, 4> held{};
    int z = 0;
    for (int k = 0; k < 4; ++k) {
      held[k] = Held(diagonalOffsets[k]);
      z += held[k] ? 1 : 0;
    }
    // Below three held diagonals, an opponent diagonal short of liberties and
    // each diagonal where the owner captures count too; the last capture
    // diagonal is the eye's key point.
    int captureDiagonal = 0;
    if (z <= 2) {
      bool shortOpponent = false;
      for (int d : diagonalOffsets) shortOpponent = shortOpponent || (HoldsWithLiberties(r, q + d, x, 2) && !Marked(q + d));
      if (shortOpponent) ++z;
      for (int k = 0; k < 4; ++k) {
        const int p = q + diagonalOffsets[k];
        if (!held[k] && Empty(p) && IsCapturingMove(r, o, x, p)) {
          ++z;
          captureDiagonal = p;
        }
      }
    }
    if (z <= 1) return false;
    if ((z == 2 || OnFirstLine()) && unmarkedX > 0) return false;

    const FalseEyeProbe probe = Probe();
    const int v = probe.holds ? falseEyeMark : eyeMark;
    bool marked = false;
    // The first lines q stands on: left column, right column, top row, bottom row.
    for (int inward : neighbourOffsets) {
      if (LinesToEdge(r, q, -inward) != 1) continue;
      if (z == 3 && FirstLineMark(inward, captureDiagonal, v)) marked = true;
      if (!marked && z != 4) return false;
    }
    Credit();
    if (marked) return true;
    MarkKeyPoint(captureDiagonal, probe);
    if (probe.holds) {
      r.vitalPoints[probe.e] = falseEyeMark;
      return false;
    }
    return !ReducedByEvaluatedEye();
  }
};

}  // namespace

void CreditBoundaryEyes(GameRecord& r) {
  for (int q = firstScanPoint; q <= lastScanPoint; ++q) {
    if (!IsEmpty(r, q) || r.regionOwner[q] != 0 || r.groupLabel[q] >= offBoardLabel) continue;
    int a = 0;
    for (int d : neighbourOffsets) {
      if (LibertiesOf(r, q + d) > 1) {
        a = q + d;
        break;
      }
    }
    if (a == 0 || statusDigit(r.groupLabel[a]) > 5) continue;
    const int owner = r.boardColour[a];
    if (EvalBoundaryPoint(r, owner, Opponent(owner), q)) AddToGroupStatus(r, r.groupLabel[a], 1);
  }
  // A point played, taken and played again stands twice in the move list; its
  // stone's shapes are counted once.
  std::array<bool, gridSize> asked{};
  WalkListedStones(r, [&](int a) {
    if (asked[a]) return;
    asked[a] = true;
    if (r.chainLiberties[a] < 2 || statusDigit(r.groupLabel[a]) > 5) return;
    const int owner = r.boardColour[a];
    const int value = EvalStoneEyePatterns(r, Opponent(owner), owner, a);
    if (value > 0) AddToGroupStatus(r, r.groupLabel[a], value);
  });
}

bool EvalBoundaryPoint(GameRecord& r, int owner, int opponent, int q) {
  BoundaryPoint point(r, owner, opponent, q);
  return point.Evaluate();
}

bool OneFreeDiagonal(const GameRecord& r, int colour, int p) { return UnmarkedDiagonalsOf(r, colour, p) == 1; }

}  // namespace go
