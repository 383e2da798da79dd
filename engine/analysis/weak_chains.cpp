// Weak chains without territory of their own, marked for the eye evaluators,
// and the lowering of weak groups whose eye space the opponent enters at the edge.
#include "engine/analysis/weak_chains.h"

#include <array>

#include "engine/analysis/group_labels.h"
#include "game/board_predicates.h"
#include "game/chain_walks.h"
#include "game/geometry.h"

namespace go {
namespace {

// The edge entry rule is written once toward high x; each view turns its
// offsets (a, b) toward one edge. Views in the order they are tried: high x,
// high y, low x, low y. Only the high sides accept an own stone two points
// away in place of the second line.
struct EdgeView {
  int ax, ay;  // offset of (1, 0)
  int bx, by;  // offset of (0, 1)
  bool alongX;         // the second line is counted on pointX, else on pointY
  int secondLine;
  bool ownStoneCounts;
  int Offset(int a, int b) const { return 21 * (a * ax + b * bx) + (a * ay + b * by); }
};
constexpr std::array<EdgeView, 4> edgeViews{{
    {1, 0, 0, 1, true, secondLineHigh, true},
    {0, 1, 1, 0, false, secondLineHigh, true},
    {-1, 0, 0, 1, true, secondLineLow, false},
    {0, -1, 1, 0, false, secondLineLow, false},
}};

}  // namespace

void MarkWeakChains(GameRecord& r) {
  WalkChains(r, [&](int chain, int s) {
    if (r.groupLabel[s] > atariOrClosedLabel && r.koShapeFlag[chain] == 0 && r.escapeLiberties[chain] == 0 &&
        r.snapbackPartner[chain] == 0 && IsWeakWithoutTerritory(r, s)) {
      MarkChainStones(r, s);
    }
    return false;
  });
}

bool IsWeakWithoutTerritory(const GameRecord& r, int stone) {
  const int own = r.boardColour[stone];
  const int label = r.groupLabel[stone];
  const int territory = TerritoryCode(own);
  for (int i = r.moveCount; i >= 1; --i) {
    const int s = r.moveList[i];
    if (s <= 0 || r.boardColour[s] != own || r.groupLabel[s] != label) continue;
    for (int d : neighbourOffsets) {
      const int q = s + d;
      if (r.groupLabel[q] == territory) return false;
      const int chain = ChainOf(r, q);
      if (r.boardColour[q] == Opponent(own) && chain != 0 && r.chainLiberties[q] == 1 &&
          r.escapeLiberties[chain] == 0) {
        return false;
      }
    }
  }
  return true;
}

void MarkChainStones(GameRecord& r, int stone) {
  r.regionMarks[stone] = 1;
  for (int d : neighbourOffsets) {
    const int q = stone + d;
    if (r.regionMarks[q] == 0 && r.boardColour[q] == r.boardColour[stone]) MarkChainStones(r, q);
  }
}

void ReduceEdgeEyes(GameRecord& r) {
  for (int i = r.moveCount; i >= 1; --i) {
    const int p = r.moveList[i];
    if (p <= 0 || !IsStone(r, p)) continue;
    const int own = r.boardColour[p];
    const int other = Opponent(own);
    const int side = SideCode(own);
    const int territory = TerritoryCode(own);
    const int label = r.groupLabel[p];
    if (label <= closedTwiceLabel || statusDigit(label) >= 5) continue;
    for (const EdgeView& v : edgeViews) {
      const auto at = [&](int a, int b) { return p + v.Offset(a, b); };
      const int line = v.alongX ? r.pointX[p] : r.pointY[p];
      if (!IsEmpty(r, at(1, 0))) continue;
      if (line != v.secondLine && !(v.ownStoneCounts && r.boardColour[at(2, 0)] == own)) continue;
      // The entry from the own side point beside the gate, toward -b first, then +b.
      for (int b : {-1, 1}) {
        if (IsEmpty(r, at(0, b)) && r.groupLabel[at(1, b)] == side && r.boardColour[at(1, -b)] == other &&
            r.boardColour[at(0, 2 * b)] == own) {
          ApplyEdgeIntrusion(r, at(1, b), p, territory);
          break;
        }
      }
    }
  }
}

void ApplyEdgeIntrusion(GameRecord& r, int d, int stone, int territory) {
  const auto carries = [&](int q) { return r.groupLabel[q] == territory; };
  const auto occupied = [&](int q) { return !IsEmpty(r, q); };
  int k = 0;
  int open = 0;  // the one neighbour without the territory code when k is 3
  for (int n : neighbourOffsets) {
    if (carries(d + n)) {
      ++k;
    } else {
      open = n;
    }
  }
  if (k <= 1) return;
  int c = -k;
  if (k == 3) {
    // The two diagonal points of d on the side away from the open neighbour.
    const int across = AcrossStep(open);
    if (occupied(d - open - across) && occupied(d - open + across)) --c;
  }
  for (int n : neighbourOffsets) {
    if (!carries(d + n)) continue;
    const int across = AcrossStep(n);
    if (carries(d + 2 * n) || (carries(d + n - across) && occupied(d - across)) ||
        (carries(d + n + across) && occupied(d + across))) {
      ++c;
    }
  }
  r.vitalPoints[d] = edgeIntrusionMark;
  AddToGroupStatus(r, r.groupLabel[stone], c < -1 ? c + 1 : c);
}

}  // namespace go
