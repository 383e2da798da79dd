// The capture-back test: a ko-shaped single stone in atari whose capture gives
// the enclosing group a real eye and endangers a weak chain beside the liberty.
#include "engine/analysis/capture_back.h"

#include "engine/analysis/corner_life.h"
#include "engine/analysis/group_labels.h"
#include "game/board_predicates.h"
#include "game/board_primitives.h"
#include "game/chain_walks.h"
#include "game/codes.h"
#include "game/geometry.h"

namespace go {

namespace {

int ChainStones(const GameRecord& r, int p) {
  const int chain = ChainOf(r, p);
  return chain == 0 ? 0 : r.chainSize[chain];
}

// The candidate bent three at L+d: 0 when L+d is no candidate, -1 when it is
// a candidate that does not also touch liberty from the side, else its chain.
int BentThreeCandidate(const GameRecord& r, int colour, int liberty, int d) {
  const int q = liberty + d;
  if (!Holds(r, q, colour) || r.chainLiberties[q] != 2 || !IsWeakestLabel(r.groupLabel[q])) return 0;
  const int chain = ChainOf(r, q);
  if (chain == 0 || r.chainSize[chain] != 3) return 0;
  if (ChainOf(r, liberty + 1) == chain || ChainOf(r, liberty - 1) == chain) return chain;
  return -1;
}

}  // namespace

bool IsSolidDiagonalStone(GameRecord& r, int colour, int diagonalPoint, int liberty) {
  const int g = r.groupLabel[diagonalPoint];
  if (statusDigit(g) > 2) return true;
  if (r.chainLiberties[diagonalPoint] == 1 || g > atariOrClosedLabel) return false;
  if (g <= closedThriceLabel || r.chainLiberties[diagonalPoint] != 2) return true;
  const int chain = ChainOf(r, diagonalPoint);
  if (chain == 0) return true;
  const int other = liberty == r.firstLiberty[chain] ? r.secondLiberty[chain] : r.firstLiberty[chain];
  return LibertiesAfterMove(r, colour, other) >= 3;
}

bool IsCapturePointEye(GameRecord& r, int colour, int stonePoint, int liberty) {
  int n = r.edgeDistance[stonePoint] == 1 ? 1 : 0;
  for (int offset : diagonalOffsets) {
    const int q = stonePoint + offset;
    if (Holds(r, q, colour) && IsSolidDiagonalStone(r, colour, q, liberty)) ++n;
  }
  return n < 2;
}

bool LibertyTouchesWeakChain(const GameRecord& r, int colour, int liberty) {
  for (int offset : neighbourOffsets) {
    const int q = liberty + offset;
    if (!Holds(r, q, colour) || !IsWeakestLabel(r.groupLabel[q])) continue;
    const int stones = ChainStones(r, q);
    if (stones == 2 || stones > 3) return true;
  }
  return false;
}

bool LibertyTouchesBentThree(GameRecord& r, int colour, int liberty) {
  int bent = 0;
  for (int d : {21, -21}) {
    const int candidate = BentThreeCandidate(r, colour, liberty, d);
    if (candidate < 0) return false;
    if (candidate > 0) bent = candidate;
  }
  if (bent == 0) return false;
  for (int d : {21, -21}) {
    const int q = liberty + d;
    if (Holds(r, q, colour) && ChainStones(r, q) > 1 && ChainOf(r, q) != bent) return false;
  }
  for (int d : {1, -1}) {
    const int q = liberty + d;
    if (Holds(r, q, colour) && ChainStones(r, q) >= 2 && ChainOf(r, q) != bent) return false;
  }
  return LibertiesAfterMove(r, colour, liberty) == 1;
}

bool LibertyTouchesLoneStone(GameRecord& r, int colour, int liberty, int /*stonePoint*/) {
  bool result = false;
  for (int d : neighbourOffsets) {
    const int q = liberty + d;
    if (!Holds(r, q, colour) || r.chainLiberties[q] <= 1 || r.groupLabel[q] <= closedThriceLabel) continue;
    if (ChainStones(r, q) != 1 || !IsCapturePointEye(r, colour, q, liberty)) continue;
    result = true;
    if (IsEmpty(r, liberty + 2 * d) && r.vitalPoints[liberty + 3 * d] == colour + keyPointBase) {
      r.vitalPoints[liberty + 3 * d] = 0;
    }
  }
  return result;
}

void CheckAtariCaptureBack(GameRecord& r) {
  WalkChains(r, [&](int chain, int p) {
    if (r.chainLiberties[p] != 1 || r.koShapeFlag[chain] == 0) return false;
    if (!HasNoAtariNeighbour(r, p)) return false;
    const int w = r.boardColour[p];
    const int k = Opponent(w);
    const int liberty = r.atariLiberty[chain];
    // A chain whose liberty was never recorded has no point to look around.
    if (!IsOnBoard(liberty)) return false;
    if (!IsCapturePointEye(r, w, p, liberty)) return false;
    int value = 0;
    if (LibertyTouchesWeakChain(r, w, liberty)) {
      value = 4;
    } else if (LibertyTouchesBentThree(r, w, liberty) || LibertyTouchesLoneStone(r, w, liberty, p)) {
      value = 3;
    }
    if (value == 0) return false;
    if (value == 3) r.vitalPoints[liberty] = eyeDecidingMark;
    for (int offset : neighbourOffsets) {
      const int q = liberty + offset;
      if (Holds(r, q, w) && r.chainLiberties[q] != 1) {
        const int c = ChainOf(r, q);
        if (c != 0) r.chainSettledFlag[c] = 1;
      }
    }
    for (int offset : neighbourOffsets) {
      if (Holds(r, p + offset, k)) {
        AddToGroupStatus(r, r.groupLabel[p + offset], value);
        break;
      }
    }
    return false;
  });
}

}  // namespace go
