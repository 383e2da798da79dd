// The 21x21 grid that holds the 9x9 board: point numbering, neighbour orders
// and the pixel geometry of the board picture.
#pragma once

#include <array>

namespace go {

constexpr int gridSize = 441;    // cells of a point map
constexpr int chainTableSize = 182;
constexpr int firstPoint = 132;  // column 1, row 1
constexpr int lastPoint = 308;   // column 9, row 9
constexpr int centrePoint = 220;
// The grid index of the second line from the low and from the high edge, for columns and rows alike.
constexpr int secondLineLow = 7;
constexpr int secondLineHigh = 13;
// The whole-map scans of the analysis run over these points, board and border cells alike.
constexpr int firstScanPoint = 22;
constexpr int lastScanPoint = 418;

// Every scan of the four neighbours takes them in this order.
constexpr std::array<int, 4> neighbourOffsets{21, -21, 1, -1};
// Every scan of the four diagonal points takes them in this order.
constexpr std::array<int, 4> diagonalOffsets{-22, -20, 20, 22};
// The eight points around a point: the neighbours, then the diagonals, each in its order.
constexpr std::array<int, 8> aroundOffsets{21, -21, 1, -1, -22, -20, 20, 22};

// The unit step across direction d: 1 for a step along ±21, 21 for a step
// along ±1. The two points beside n = p + d are n - AcrossStep(d) and n + AcrossStep(d).
constexpr int AcrossStep(int d) { return d == 21 || d == -21 ? 1 : 21; }

// The two steps across a step k along one axis, the positive one first: +1
// and -1 across ±21, +21 and -21 across ±1.
constexpr std::array<int, 2> AcrossSteps(int k) { return {AcrossStep(k), -AcrossStep(k)}; }

// The step along x (±21) and the step along y (±1) that make up the diagonal
// offset d: the two points between p and p + d are p + XStepOf(d) and p + YStepOf(d).
constexpr int XStepOf(int d) { return d > 0 ? 21 : -21; }
constexpr int YStepOf(int d) { return d - XStepOf(d); }

// The four corners around s in the order +21 with +1 and -1, then -21 with +1
// and -1: visit(u, v, e) gets the two neighbours s+side and s+across and the
// diagonal point e between them. True at the first corner visit accepts.
template <class Visit>
bool AnyCorner(int s, Visit visit) {
  for (int side : {21, -21}) {
    for (int across : {1, -1}) {
      if (visit(s + side, s + across, s + side + across)) return true;
    }
  }
  return false;
}

// The point at column x and row y of the grid (both 6..14 on the board).
constexpr int PointAt(int x, int y) { return x * 21 + y; }

// True for the 81 points of the board.
constexpr bool IsOnBoard(int p) {
  return p >= 0 && p < gridSize && p / 21 >= 6 && p / 21 <= 14 && p % 21 >= 6 && p % 21 <= 14;
}

// Pixel centre of a point in the board picture.
constexpr int PointToX(int p) { return (p / 21) * 41 - 220; }
constexpr int PointToY(int p) { return (p % 21) * 41 - 221; }

}  // namespace go
