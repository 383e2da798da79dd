// The capture-back test: a ko-shaped single stone in atari whose capture gives
// the enclosing group a real eye and endangers a weak chain beside the liberty.
#include "engine/analysis/capture_back.h"

#include "engine/analysis/corner_life.h"
#include "engine/analysis/group_labels.h"
#include "game/board_primitives.h"
#include "game/codes.h"
#include "game/geometry.h"

namespace go {

namespace {

bool Holds(const GameRecord& r, int p, int colour) { return r.boardColour[p] == colour; }

// A group in danger: label above 2000 with status digit 0.
bool IsWeakLabel(int label) { return label > 2000 && statusDigit(label) == 0; }

int ChainStones(const GameRecord& r, int p) {
  const int chain = ChainOf(r, p);
  return chain == 0 ? 0 : r.chainSize[chain];
}

// The candidate bent three at L+d: 0 when L+d is no candidate, -1 when it is
// a candidate that does not also touch liberty from the side, else its chain.
int BentThreeCandidate(const GameRecord& r, int colour, int liberty, int d) {
  const int q = liberty + d;
  if (!Holds(r, q, colour) || r.chainLiberties[q] != 2 || !IsWeakLabel(r.groupLabel[q])) return 0;
  const int chain = ChainOf(r, q);
  if (chain == 0 || r.chainSize[chain] != 3) return 0;
  if (ChainOf(r, liberty + 1) == chain || ChainOf(r, liberty - 1) == chain) return chain;
  return -1;
}

}  // namespace

int IsSolidDiagonalStone(GameRecord& r, int colour, int diagonalPoint, int liberty) {
  const int g = r.groupLabel[diagonalPoint];
  if (statusDigit(g) > 2) return 1;
  if (r.chainLiberties[diagonalPoint] == 1 || g > 2000) return 0;
  if (g <= 1500 || r.chainLiberties[diagonalPoint] != 2) return 1;
  const int chain = ChainOf(r, diagonalPoint);
  if (chain == 0) return 1;
  const int other = liberty == r.firstLiberty[chain] ? r.secondLiberty[chain] : r.firstLiberty[chain];
  return LibertiesAfterMove(r, colour, other) < 3 ? 0 : 1;
}

int IsCapturePointEye(GameRecord& r, int colour, int stonePoint, int liberty) {
  int n = r.edgeDistance[stonePoint] == 1 ? 1 : 0;
  for (int offset : diagonalOffsets) {
    const int q = stonePoint + offset;
    if (Holds(r, q, colour) && IsSolidDiagonalStone(r, colour, q, liberty) != 0) ++n;
  }
  return n < 2 ? 1 : 0;
}

int LibertyTouchesWeakChain(const GameRecord& r, int colour, int liberty) {
  for (int offset : neighbourOffsets) {
    const int q = liberty + offset;
    if (!Holds(r, q, colour) || !IsWeakLabel(r.groupLabel[q])) continue;
    const int stones = ChainStones(r, q);
    if (stones == 2 || stones > 3) return 1;
  }
  return 0;
}

int LibertyTouchesBentThree(GameRecord& r, int colour, int liberty) {
  int bent = 0;
  for (int d : {21, -21}) {
    const int candidate = BentThreeCandidate(r, colour, liberty, d);
    if (candidate < 0) return 0;
    if (candidate > 0) bent = candidate;
  }
  if (bent == 0) return 0;
  for (int d : {21, -21}) {
    const int q = liberty + d;
    if (Holds(r, q, colour) && ChainStones(r, q) > 1 && ChainOf(r, q) != bent) return 0;
  }
  for (int d : {1, -1}) {
    const int q = liberty + d;
    if (Holds(r, q, colour) && ChainStones(r, q) >= 2 && ChainOf(r, q) != bent) return 0;
  }
  return LibertiesAfterMove(r, colour, liberty) == 1 ? 1 : 0;
}

int LibertyTouchesLoneStone(GameRecord& r, int colour, int liberty, int /*stonePoint*/) {
  int result = 0;
  for (int d : neighbourOffsets) {
    const int q = liberty + d;
    if (!Holds(r, q, colour) || r.chainLiberties[q] <= 1 || r.groupLabel[q] <= 1500) continue;
    if (ChainStones(r, q) != 1 || IsCapturePointEye(r, colour, q, liberty) != 1) continue;
    result = 1;
    if (r.boardColour[liberty + 2 * d] == empty && r.vitalPoints[liberty + 3 * d] == colour + keyPointBase) {
      r.vitalPoints[liberty + 3 * d] = 0;
    }
  }
  return result;
}

void CheckAtariCaptureBack(GameRecord& r) {
  int n = 1;
  for (int move = r.moveCount; move >= 1; --move) {
    const int p = r.moveList[move];
    if (p <= 0 || p >= gridSize || ChainOf(r, p) != n) continue;
    const int chain = n;
    ++n;
    if (r.chainLiberties[p] != 1 || r.koShapeFlag[chain] == 0) continue;
    bool besideAtari = false;
    for (int offset : neighbourOffsets) {
      if (r.chainLiberties[p + offset] == 1) besideAtari = true;
    }
    if (besideAtari) continue;
    const int w = r.boardColour[p];
    const int k = w ^ 4;
    const int liberty = r.atariLiberty[chain];
    // A chain whose liberty was never recorded has no point to look around.
    if (!IsOnBoard(liberty)) continue;
    if (IsCapturePointEye(r, w, p, liberty) != 1) continue;
    int value = 0;
    if (LibertyTouchesWeakChain(r, w, liberty) == 1) {
      value = 4;
    } else if (LibertyTouchesBentThree(r, w, liberty) == 1 || LibertyTouchesLoneStone(r, w, liberty, p) == 1) {
      value = 3;
    }
    if (value == 0) continue;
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
  }
}

}  // namespace go
