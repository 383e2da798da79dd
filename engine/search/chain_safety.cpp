// Chain safety and leave-alone tests: whether a chain is worth tactical
// attention at a search node, and whether it needs no move now.
#include "engine/search/chain_safety.h"

#include <array>

#include "engine/analysis/corner_life.h"
#include "game/board_predicates.h"
#include "game/board_primitives.h"
#include "game/geometry.h"

namespace go {
namespace {

// One side of a stone v: the neighbour v + step, and `across`, the offset that
// leads from a point on that side to the points beside it (so the two
// diagonals of v on this side are v + step - across and v + step + across).
struct Side {
  int step;
  int across;
};
// The sides in the neighbour order.
constexpr std::array<Side, 4> sides{{{21, 1}, {-21, 1}, {1, 21}, {-1, 21}}};

// An opponent stone that is no easy prey: labelled below the weak classes, or
// of a chain whose status digit is not 0.
bool IsNoEasyPrey(const GameRecord& r, int p, int a) {
  return Holds(r, p, a) && (r.groupLabel[p] < atariOrClosedLabel || ChainStatusOf(r, p) != 0);
}

// A stone of colour with a group label of 1 or more.
bool HoldsLabelled(const GameRecord& r, int p, int colour) {
  return Holds(r, p, colour) && IsNotCaughtLabel(r.groupLabel[p]);
}

// The second-line tests: for a stone on column 7 or 13 or row 7 or 13, the
// neighbour towards the edge and the two diagonals on that side, in the order
// column 7, column 13, row 7, row 13.
struct EdgeSide {
  bool on;
  int outward;
};
std::array<EdgeSide, 4> SecondLineSides(int v) {
  const int x = v / 21;
  const int y = v % 21;
  return {{{x == secondLineLow, -21}, {x == secondLineHigh, 21}, {y == secondLineLow, -1}, {y == secondLineHigh, 1}}};
}

// The liberty rules for a chain in atari; true when one of them says the chain
// needs attention now.
bool AtariChainNeedsAttention(const GameRecord& r, int a, int c, int v, int k) {
  if (r.eyeShapeFlag[k] != 0) return true;
  if (r.moveCount >= 2 && ChainOf(r, r.moveList[r.moveCount - 1]) == k) return true;
  for (const Side& s : sides) {
    const int far = v + 3 * s.step;
    if (IsEmpty(r, v + s.step) && IsEmpty(r, v + 2 * s.step) && Holds(r, far, a) &&
        r.chainLiberties[far] == 1) {
      return true;
    }
  }
  if (c != MoverColour(r)) {
    for (const Side& s : sides) {
      const int q = v + s.step;
      if (!IsEmpty(r, q) || !Holds(r, q - s.across, c) || !Holds(r, q + s.across, c)) continue;
      const int two = v + 2 * s.step;
      const int sum = r.boardColour[two] + r.boardColour[two - s.across] + r.boardColour[two + s.across];
      if (sum == 0 || sum == c) return true;
    }
  }
  for (const Side& s : sides) {
    if (s.step == 21 && r.moveCount < 6) continue;
    const int two = v + 2 * s.step;
    if (IsEmpty(r, v + s.step) && IsEmpty(r, two) && IsEmpty(r, two - s.across) &&
        IsEmpty(r, two + s.across)) {
      return true;
    }
  }
  // The liberty itself: a table left without a liberty point has nothing to look at.
  const int x = r.atariLiberty[k];
  if (!IsOnBoard(x)) return false;
  for (int d : neighbourOffsets) {
    if (r.chainLiberties[x + d] == 2) return true;
  }
  for (int d : neighbourOffsets) {
    const int q = x + d;
    if (q != v && Holds(r, q, c) && r.chainLiberties[q] == 1) return true;
  }
  return false;
}

}  // namespace

bool StoneNeedsNoHelp(const GameRecord& r, int v) {
  const int k = ChainOf(r, v);
  const int a = Opponent(r.boardColour[v]);
  if (r.unitSize[k] > 2 || r.chainStatusDigit[k] > 2 || r.groupLabel[v] < atariOrClosedLabel) return true;
  // A stone cutting two opponent groups apart.
  for (int h : {21, -21}) {
    const int q = v + h;
    if (!Holds(r, q, a)) continue;
    for (int d : {1, -1}) {
      if (Holds(r, v + d, a) && r.groupLabel[v + d] != r.groupLabel[q]) return true;
    }
  }
  for (int d : neighbourOffsets) {
    if (IsNoEasyPrey(r, v + d, a)) return true;
  }
  for (int d : diagonalOffsets) {
    if (IsNoEasyPrey(r, v + d, a)) return true;
  }
  // Two points away along an empty neighbour, straight or past an empty diagonal.
  for (const Side& s : sides) {
    const int q = v + s.step;
    if (!IsEmpty(r, q)) continue;
    if (IsNoEasyPrey(r, q + s.step, a)) return true;
    for (int side : {-s.across, s.across}) {
      if (IsEmpty(r, q + side) && IsNoEasyPrey(r, q + side + s.step, a)) return true;
    }
  }
  return false;
}

bool NoHighMarkNeighbour(const GameRecord& r, int point) {
  for (int d : neighbourOffsets) {
    if (r.chainId[point + d] > selfAtariMark) return false;
  }
  return true;
}

bool CanLeaveChainAlone(GameRecord& r, int a, int v, int n) {
  const int c = Opponent(a);
  const int k = ChainOf(r, v);
  const int last = LastMove(r);
  const int territory = TerritoryCode(c);
  const int libs = r.chainLiberties[v];

  // The last move and the chains touching it.
  if (v == last) return false;
  for (int d : neighbourOffsets) {
    if (v == last + d) return false;
  }

  bool territoryNeighbour = false;
  for (int d : neighbourOffsets) {
    if (r.groupLabel[v + d] == territory) territoryNeighbour = true;
  }
  if (r.moveCount > 5 || territoryNeighbour) {
    for (int d : diagonalOffsets) {
      if (r.chainLiberties[v + d] == 1 || Holds(r, v + d, c)) return false;
    }
  }

  if (r.moveCount > 5) {
    for (const Side& s : sides) {
      const int d1 = v + s.step - s.across;
      const int d2 = v + s.step + s.across;
      if (!Holds(r, d1, c) || !Holds(r, d2, c)) continue;
      if (r.groupLabel[d1 + s.step] == territory && r.groupLabel[d2 + s.step] == territory) return false;
      if (IsEmpty(r, v + s.step) && IsEmpty(r, v + 2 * s.step) &&
          (r.chainLiberties[d1] == 2 || r.chainLiberties[d2] == 2)) {
        return false;
      }
    }
    if (r.edgeDistance[v] == 1 && NoHighMarkNeighbour(r, v)) return false;
  }

  // Second line, open towards the edge, beside a vital point.
  for (const EdgeSide& e : SecondLineSides(v)) {
    if (!e.on || !IsEmpty(r, v + e.outward)) continue;
    const int across = AcrossStep(e.outward);
    if (r.vitalPoints[v + e.outward - across] == cutMarkBoth || r.vitalPoints[v + e.outward + across] == cutMarkBoth) {
      return false;
    }
  }

  if (r.chainSize[k] >= 2) {
    const int x = r.atariLiberty[k];
    const bool soleAtari = libs == 1 && r.chainSize[k] == 2 && IsOnBoard(x) && FindSoleAtariNeighbourPoint(r, c, x);
    if (!soleAtari) return false;
  }

  if (libs == 1 && AtariChainNeedsAttention(r, a, c, v, k)) return false;

  for (int d : diagonalOffsets) {
    const int q = v + d;
    const int chain = ChainOf(r, q);
    if (chain != 0 && r.chainLiberties[q] == 2 && r.weaknessLevel[chain] > 12) return false;
  }

  // Second line with a diagonal towards the centre empty.
  for (const EdgeSide& e : SecondLineSides(v)) {
    if (!e.on) continue;
    const int across = AcrossStep(e.outward);
    if (IsEmpty(r, v - e.outward - across) || IsEmpty(r, v - e.outward + across)) return false;
  }

  // An opponent stone of a weak group two points away along an empty neighbour.
  for (const Side& s : sides) {
    const int q = v + s.step;
    if (!IsEmpty(r, q)) continue;
    const int two = q + s.step;
    if (Holds(r, two, a) && ChainStatusOf(r, two) < 4) return false;
    for (int side : {-s.across, s.across}) {
      if (Holds(r, two + side, a) && ChainStatusOf(r, two + side) < 4 && IsEmpty(r, q + side)) return false;
    }
  }

  // Squeezed between two opponent stones, with an opponent stone pushing into
  // an open side closed by own stones.
  for (int pinch : {1, 21}) {
    if (!Holds(r, v + pinch, a) || !Holds(r, v - pinch, a)) continue;
    const int across = pinch;
    const int steps[] = {pinch == 1 ? 21 : 1, pinch == 1 ? -21 : -1};
    for (int step : steps) {
      const int q = v + step;
      const int two = q + step;
      if (IsEmpty(r, q - across) && IsEmpty(r, q + across) && Holds(r, q, a) && Holds(r, two, c) &&
          Holds(r, two - across, c) && Holds(r, two + across, c)) {
        return false;
      }
    }
  }

  if (Holds(r, v + 21, a) &&
      ((Holds(r, v + 1, a) && HoldsLabelled(r, v + 22, c)) || (Holds(r, v - 1, a) && HoldsLabelled(r, v + 20, c)))) {
    return false;
  }

  const bool cutOnLeft = Holds(r, v - 21, a) && ((Holds(r, v + 1, a) && HoldsLabelled(r, v - 20, c)) ||
                                                 (Holds(r, v - 1, a) && HoldsLabelled(r, v - 22, c)));
  return !cutOnLeft && NeighboursShareLabel(r, a, v) && HasNoCapturableNeighbourChain(r, a, v, n);
}

}  // namespace go
