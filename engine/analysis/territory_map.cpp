// The territory map: the empty-point half of groupLabel, rebuilt at every
// whole-board analysis from the region floods of the stones and the closure points.
#include "engine/analysis/territory_map.h"

#include <array>

#include "engine/analysis/shape_closure.h"
#include "game/board_predicates.h"
#include "game/codes.h"
#include "game/geometry.h"

namespace go {
namespace {

// What the region flood of a stone of one colour needs to know.
struct FloodSide {
  int colour;
  int otherColour;  // stones that break the region
  int otherClosure; // the other colour's closure code, which breaks it too
  int territory;    // the code of an enclosed region
};

constexpr FloodSide whiteFlood{white, black, bordersBlack, whiteTerritory};
constexpr FloodSide blackFlood{black, white, bordersWhite, blackTerritory};

// A diagonal start point of a stone's flood, with the two points between the
// stone and it that must both be empty; in the order the flood tries them.
struct DiagonalStart {
  int offset;
  int between1;
  int between2;
};
constexpr std::array<DiagonalStart, 4> diagonalStarts{{
    {-22, -21, -1},
    {-20, -21, 1},
    {20, 21, -1},
    {22, 21, 1},
}};

// Floods the empty region through the start point n for the stone whose
// registers are set, when n is empty and no flood has labelled it yet.
void FloodFrom(GameRecord& r, int n) {
  if (!IsEmpty(r, n) || r.groupLabel[n] != 0) return;
  r.floodCount = IsRegionEnclosed(r, n) ? r.floodColour : neutralRegion;
  FillRegionCode(r, n);
}

// Every stone with more than one liberty, newest move first, floods the empty
// regions around it: its four neighbours, then its diagonals where the way to
// them is open.
void FloodEmptyRegions(GameRecord& r) {
  for (int i = r.moveCount; i >= 1; --i) {
    const int s = r.moveList[i];
    if (!IsStone(r, s) || r.chainLiberties[s] <= 1) continue;
    const FloodSide& side = r.boardColour[s] == white ? whiteFlood : blackFlood;
    r.floodOtherColour = side.otherColour;
    r.floodParam = side.otherClosure;
    r.floodColour = side.territory;
    for (int d : neighbourOffsets) FloodFrom(r, s + d);
    for (const DiagonalStart& start : diagonalStarts) {
      if (!IsEmpty(r, s + start.between1) || !IsEmpty(r, s + start.between2)) continue;
      FloodFrom(r, s + start.offset);
    }
  }
}

// True when every neighbour of p carries one of the two codes a or b.
bool AllNeighboursLabelled(const GameRecord& r, int p, int a, int b) {
  for (int d : neighbourOffsets) {
    const int label = r.groupLabel[p + d];
    if (label != a && label != b) return false;
  }
  return true;
}

// An empty point that no flood reached becomes territory when every
// neighbour is a closure point of one colour or off the board.
void CloseUnclassifiedPoints(GameRecord& r) {
  for (int p = firstScanPoint; p <= lastScanPoint; ++p) {
    if (!IsEmpty(r, p) || r.groupLabel[p] != 0) continue;
    if (AllNeighboursLabelled(r, p, bordersWhite, offBoardLabel)) {
      r.groupLabel[p] = whiteTerritory;
    } else if (AllNeighboursLabelled(r, p, bordersBlack, offBoardLabel)) {
      r.groupLabel[p] = blackTerritory;
    }
  }
}

// True when every neighbour of p is shut for side: its closure code, off the
// board, its territory, or its stone with at least two liberties.
bool ShutInsideWalls(const GameRecord& r, int p, const FloodSide& side, int closure) {
  for (int d : neighbourOffsets) {
    const int q = p + d;
    const int label = r.groupLabel[q];
    if (label == closure || label == offBoardLabel || label == side.territory) continue;
    if (r.boardColour[q] == side.colour && r.chainLiberties[q] >= 2) continue;
    return false;
  }
  return true;
}

// A closure point shut inside its own colour's walls becomes that colour's
// territory. The pass works in place, so a point already turned counts as
// territory for the points after it.
void CloseClosurePoints(GameRecord& r) {
  for (int p = firstScanPoint; p <= lastScanPoint; ++p) {
    if (r.groupLabel[p] == bordersWhite) {
      if (ShutInsideWalls(r, p, whiteFlood, bordersWhite)) r.groupLabel[p] = whiteTerritory;
    } else if (r.groupLabel[p] == bordersBlack) {
      if (ShutInsideWalls(r, p, blackFlood, bordersBlack)) r.groupLabel[p] = blackTerritory;
    }
  }
}

}  // namespace

void ClassifyEmptyRegions(GameRecord& r) {
  for (int p = 0; p < r.mapCopyBytes; ++p) {
    r.vitalPoints[p] = 0;
    r.regionCode[p] = 0;
  }
  for (int p = firstScanPoint; p <= lastScanPoint; ++p) {
    if (!IsOffBoard(r, p)) r.groupLabel[p] = 0;
  }
  MarkEdgeEyePoints(r);
  LabelRegionsFromClosurePoints(r);
}

void LabelRegionsFromClosurePoints(GameRecord& r) {
  FloodEmptyRegions(r);
  CloseUnclassifiedPoints(r);
  CloseClosurePoints(r);
}

bool IsRegionEnclosed(GameRecord& r, int p) {
  r.groupLabel[p] = regionFloodMark;
  for (int d : neighbourOffsets) {
    const int q = p + d;
    if (r.boardColour[q] == r.floodOtherColour) return false;
    if (IsStone(r, q) && r.chainLiberties[q] == 1) return false;
  }
  for (int d : neighbourOffsets) {
    if (r.groupLabel[p + d] == neutralRegion) return false;
  }
  for (int d : neighbourOffsets) {
    if (r.groupLabel[p + d] == r.floodParam) return false;
  }
  for (int d : neighbourOffsets) {
    const int q = p + d;
    if (IsEmpty(r, q) && r.groupLabel[q] == 0 && !IsRegionEnclosed(r, q)) return false;
  }
  return true;
}

void FillRegionCode(GameRecord& r, int p) {
  r.groupLabel[p] = r.floodCount;
  for (int d : neighbourOffsets) {
    if (r.groupLabel[p + d] == regionFloodMark) FillRegionCode(r, p + d);
  }
}

}  // namespace go
