// The refinement of the territory estimate after the group analysis: which weak
// stones count as dead, which are given back their life, and territory extension.
#include "engine/analysis/estimate_refinement.h"

#include <array>

#include "engine/analysis/nakade.h"
#include "engine/analysis/region_flood.h"
#include "game/board_predicates.h"
#include "game/board_primitives.h"
#include "game/chain_walks.h"
#include "game/codes.h"

namespace go {
namespace {

constexpr int regionMark = 10;  // regionMarks of a point the extension flood has visited

// The codes of the colour that surrounds a stone of colour.
int ClosureOf(int colour) { return SideCode(Opponent(colour)); }
int TerritoryOf(int colour) { return TerritoryCode(Opponent(colour)); }
bool InGrid(int p) { return p > 0 && p < gridSize; }

// D1: a group label with a weak status digit turns dead.
void KillWeakGroups(GameRecord& r) {
  for (int i = r.moveCount; i >= 1; --i) {
    const int s = r.moveList[i];
    if (s <= 0 || !IsStone(r, s)) continue;
    if (r.groupLabel[s] > atariOrClosedLabel && ChainStatusOf(r, s) < 3) r.groupLabel[s] = -r.groupLabel[s];
  }
}

// True when a stone of the same dead group, in another chain, stands one
// diagonal or one open jump away from h, and one of the two chains is more than a stone.
bool JoinedToGroup(const GameRecord& r, int chain, int h, int label) {
  auto joined = [&](int q) {
    const int other = ChainOf(r, q);
    if (other == 0 || other == chain || r.groupLabel[q] != label) return false;
    return r.chainSize[chain] > 1 || r.chainSize[other] > 1;
  };
  for (int d : diagonalOffsets) {
    if (joined(h + d)) return true;
  }
  for (int d : neighbourOffsets) {
    if (IsEmpty(r, h + d) && joined(h + 2 * d)) return true;
  }
  return false;
}

// D2: small dead chains apart from their group with no living enemy near them.
void ReviveLonelyChains(GameRecord& r) {
  WalkChains(r, [&](int chain, int h) {
    const int label = r.groupLabel[h];
    if (IsDeadStoneLabel(label) && r.chainSize[chain] < 7 && !JoinedToGroup(r, chain, h, label) &&
        (r.chainSize[chain] < 4 || IsDeadShapeBySize(r, h)) && !RegionLargerThanSix(r, h)) {
      FloodDeadRegion(r, h);
    }
    return false;
  });
}

// D3: a chain whose recapturing partner is dead is saved, with one own stone beside it.
void SaveSnapbacks(GameRecord& r) {
  WalkChains(r, [&](int chain, int h) {
    const int partner = r.snapbackPartner[chain];
    if (partner <= 0 || partner >= chainTableSize) return false;
    bool found = false;
    for (int d : neighbourOffsets) {
      if (ChainOf(r, h + d) == partner && IsDeadRaceLabel(r.groupLabel[h + d])) {
        found = true;
        break;
      }
    }
    if (!found) return false;
    r.groupLabel[h] = snapbackSavedLabel;
    for (int d : neighbourOffsets) {
      if (r.boardColour[h + d] == r.boardColour[h]) {
        r.groupLabel[h + d] = snapbackSavedLabel;
        break;
      }
    }
    return false;
  });
}

// D4: two dead groups of opposite colours that touch, each with room, both live.
void ReviveRacingGroups(GameRecord& r) {
  for (int i = r.moveCount; i >= 1; --i) {
    const int s = r.moveList[i];
    if (s <= 0 || !IsStone(r, s)) continue;
    const int a = r.groupLabel[s];
    if (r.chainLiberties[s] <= 1 || !IsDeadRaceLabel(a)) continue;
    int w = 0;
    for (int d : neighbourOffsets) {
      const int q = s + d;
      if (r.boardColour[q] == Opponent(r.boardColour[s]) && r.chainLiberties[q] > 1 &&
          IsDeadRaceLabel(r.groupLabel[q])) {
        w = r.groupLabel[q];
        break;
      }
    }
    if (w == 0) continue;
    for (int j = r.moveCount; j >= 1; --j) {
      const int t = r.moveList[j];
      if (t <= 0 || !IsStone(r, t) || (r.groupLabel[t] != a && r.groupLabel[t] != w)) continue;
      r.groupLabel[t] = -r.groupLabel[t];
      // Only empty points carry territory; a stone's own group label is never overwritten.
      for (int d : neighbourOffsets) {
        if (IsEmpty(r, t + d) && r.groupLabel[t + d] > regionUnderEvaluation) {
          r.groupLabel[t + d] = cancelledTerritory;
        }
      }
    }
  }
}

// D5: the empty points next to dead stones become closure points or neutral.
void MarkPointsBesideDeadStones(GameRecord& r) {
  for (int i = r.moveCount; i >= 1; --i) {
    const int s = r.moveList[i];
    if (s <= 0 || !IsStone(r, s) || !IsDeadStoneLabel(r.groupLabel[s])) continue;
    const int code = DeadStoneTerritoryTest(r, s) ? ClosureOf(r.boardColour[s]) : neutralRegion;
    for (int d : neighbourOffsets) {
      if (IsEmpty(r, s + d)) r.groupLabel[s + d] = code;
    }
  }
}

// Extension: one colour's regions that only it borders become its territory.
void TryExtension(GameRecord& r, int p, int breaker, int closure, int territory) {
  r.floodOtherColour = breaker;
  r.floodParam = closure;
  r.floodCount = territory;
  if (IsTerritoryRegion(r, p)) {
    FillTerritory(r, p);
  } else {
    ClearRegionMarks(r, p);
  }
}

bool MayStartExtension(const GameRecord& r, int p) {
  if (!IsEmpty(r, p) || r.groupLabel[p] == cancelledTerritory) return false;
  for (int d : neighbourOffsets) {
    if (IsCaughtLabel(r.groupLabel[p + d]) || r.vitalPoints[p + d] == settledGroupMark) return false;
  }
  return true;
}

void ExtendTerritory(GameRecord& r) {
  for (int p = firstScanPoint; p <= lastScanPoint; ++p) {
    if (!MayStartExtension(r, p)) continue;
    if (r.chainVisitMarks[p] == 0 && r.groupLabel[p] != whiteTerritory && r.groupLabel[p] != bordersWhite) {
      TryExtension(r, p, black, bordersWhite, whiteTerritory);
    }
    if (r.chainVisitMarks[p] == 0 && r.groupLabel[p] != blackTerritory && r.groupLabel[p] != bordersBlack) {
      TryExtension(r, p, white, bordersBlack, blackTerritory);
    }
  }
  for (int p = 0; p <= lastScanPoint; ++p) r.chainVisitMarks[p] = 0;
}

// Step 5: dead stones turn the surrounder's closure points around them into territory.
void DeadStonesGiveTerritory(GameRecord& r) {
  // Each diagonal with the two orthogonal points that must be empty for it.
  struct Corner {
    int diagonal, side1, side2;
  };
  constexpr std::array<Corner, 4> corners{{{-22, -21, -1}, {-20, -21, 1}, {20, 21, -1}, {22, 21, 1}}};
  for (int i = r.moveCount; i >= 1; --i) {
    const int s = r.moveList[i];
    if (s <= 0 || !IsStone(r, s)) continue;
    r.vitalPoints[s] = 0;
    if (!IsDeadStoneLabel(r.groupLabel[s])) continue;
    const int c = ClosureOf(r.boardColour[s]);
    const int t = TerritoryOf(r.boardColour[s]);
    for (int d : neighbourOffsets) {
      if (r.groupLabel[s + d] == c) r.groupLabel[s + d] = t;
    }
    for (const Corner& k : corners) {
      if (IsEmpty(r, s + k.side1) && IsEmpty(r, s + k.side2) && r.groupLabel[s + k.diagonal] == c) {
        r.groupLabel[s + k.diagonal] = t;
      }
    }
  }
}

// A neighbour that walls in a closure point of `closure` with dead stones counting as walls.
bool IsWall(const GameRecord& r, int q, int closure, int territory, int owner) {
  const int label = r.groupLabel[q];
  if (label == closure || label == offBoardLabel || label == territory) return true;
  if (r.boardColour[q] == owner) return r.chainLiberties[q] > 1;
  if (r.boardColour[q] == Opponent(owner)) return IsDeadStoneLabel(label);
  return false;
}

void CloseWithDeadWalls(GameRecord& r) {
  for (int p = firstScanPoint; p <= lastScanPoint; ++p) {
    const int label = r.groupLabel[p];
    if (label != bordersWhite && label != bordersBlack) continue;
    const int owner = label == bordersWhite ? white : black;
    const int territory = TerritoryOf(Opponent(owner));
    bool closed = true;
    for (int d : neighbourOffsets) closed = closed && IsWall(r, p + d, label, territory, owner);
    if (closed) r.groupLabel[p] = territory;
  }
}

// Step 7: the inner liberty of a living two-liberty chain stays a closure point.
void KeepInnerLiberty(GameRecord& r, int f, int o) {
  r.groupLabel[f] = o;
  if (r.vitalPoints[f] == 0) r.vitalPoints[f] = innerLibertyMark;
}

void KeepInnerLiberties(GameRecord& r) {
  WalkChains(r, [&](int chain, int h) {
    if (r.chainLiberties[h] != 2 || !IsNotCaughtLabel(r.groupLabel[h])) return false;
    const int f1 = r.firstLiberty[chain];
    const int f2 = r.secondLiberty[chain];
    if (!InGrid(f1) || !InGrid(f2)) return false;
    const int o = SideCode(r.boardColour[h]);
    if (r.groupLabel[f2] < regionUnderEvaluation && r.groupLabel[f2] != o &&
        r.groupLabel[f1] > regionUnderEvaluation && HasNoLiveAtariNeighbour(r, f1)) {
      KeepInnerLiberty(r, f1, o);
    } else if (r.groupLabel[f1] < regionUnderEvaluation && r.groupLabel[f1] != o &&
               r.groupLabel[f2] > regionUnderEvaluation && HasNoLiveAtariNeighbour(r, f2)) {
      KeepInnerLiberty(r, f2, o);
    }
    return false;
  });
}

}  // namespace

void RefineTerritory(GameRecord& r) {
  if (r.moveCount < 2) return;
  MarkDeadStonesAndTerritory(r);
  ExtendTerritory(r);
  DeadStonesGiveTerritory(r);
  CloseWithDeadWalls(r);
  KeepInnerLiberties(r);
}

void MarkDeadStonesAndTerritory(GameRecord& r) {
  KillWeakGroups(r);
  ReviveLonelyChains(r);
  SaveSnapbacks(r);
  ReviveRacingGroups(r);
  MarkPointsBesideDeadStones(r);
}

bool IsDeadShapeBySize(const GameRecord& r, int p) {
  switch (r.chainSize[ChainOf(r, p)]) {
    case 4:
      return IsFourPointDeadShape(r, p) || FindLCornerWide(r, r.boardColour[p], p) != 0;
    case 5:
      return IsFivePointDeadShape(r, p);
    case 6:
      return IsFlowerSix(r, p);
    default:
      return false;
  }
}

void FloodDeadRegion(GameRecord& r, int h) {
  r.floodColour = r.boardColour[h];
  r.floodOtherColour = Opponent(r.floodColour);
  if (CanMarkDeadRegion(r, h)) {
    MarkDeadRegion(r, h);
  } else {
    ClearChainMarks(r, h);
  }
}

bool CanMarkDeadRegion(GameRecord& r, int p) {
  r.chainVisitMarks[p] = 1;
  const int enemy = r.floodOtherColour;
  auto livingEnemy = [&](int q, int above) { return r.boardColour[q] == enemy && r.groupLabel[q] > above; };
  for (int d : neighbourOffsets) {
    if (livingEnemy(p + d, 5)) return false;
  }
  for (int d : diagonalOffsets) {
    if (livingEnemy(p + d, 5)) return false;
  }
  // Beyond each empty neighbour n: the point past it, the two far diagonals,
  // and one more step out when the point past it is empty.
  for (int d : neighbourOffsets) {
    const int n = p + d;
    if (!IsEmpty(r, n)) continue;
    const int side = AcrossStep(d);
    if (livingEnemy(n + d, 0) || livingEnemy(n + d - side, 0) || livingEnemy(n + d + side, 0)) return false;
    if (IsEmpty(r, n + d) && livingEnemy(n + 2 * d, 0)) return false;
  }
  for (int d : neighbourOffsets) {
    const int q = p + d;
    if (r.boardColour[q] == r.floodColour && r.chainVisitMarks[q] == 0 && !CanMarkDeadRegion(r, q)) return false;
  }
  return true;
}

void MarkDeadRegion(GameRecord& r, int p) {
  r.chainVisitMarks[p] = 0;
  r.groupLabel[p] = revivedSmallChainLabel;
  for (int d : neighbourOffsets) {
    if (r.chainVisitMarks[p + d] != 0) MarkDeadRegion(r, p + d);
  }
}

bool DeadStoneTerritoryTest(const GameRecord& r, int s) {
  if (r.chainLiberties[s] != 1) return true;
  struct Touch {
    int n;
    std::array<int, 3> points;
  };
  constexpr std::array<Touch, 4> touches{{{21, {20, 22, 42}}, {-21, {-22, -20, -42}}, {1, {-20, 22, 2}},
                                          {-1, {-22, 20, -2}}}};
  for (const Touch& t : touches) {
    if (!IsEmpty(r, s + t.n)) continue;
    for (int q : t.points) {
      if (r.boardColour[s + q] == r.boardColour[s] && IsNotCaughtLabel(r.groupLabel[s + q])) return false;
    }
  }
  return true;
}

bool IsTerritoryRegion(GameRecord& r, int p) {
  r.regionMarks[p] = regionMark;
  for (int d : neighbourOffsets) {
    if (r.boardColour[p + d] == r.floodOtherColour) return false;
  }
  // A neighbour in atari whose two points diagonal to p are both labelled.
  struct Atari {
    int n, side1, side2;
  };
  constexpr std::array<Atari, 4> ataris{{{21, 20, 22}, {-21, -22, -20}, {1, -20, 22}, {-1, -22, 20}}};
  for (const Atari& a : ataris) {
    if (IsStone(r, p + a.n) && r.chainLiberties[p + a.n] == 1 && IsNotCaughtLabel(r.groupLabel[p + a.side1]) &&
        IsNotCaughtLabel(r.groupLabel[p + a.side2])) {
      return false;
    }
  }
  for (int d : neighbourOffsets) {
    const int q = p + d;
    if (r.regionMarks[q] == 0 && IsEmpty(r, q) && r.groupLabel[q] != r.floodParam && !IsTerritoryRegion(r, q)) {
      return false;
    }
  }
  return true;
}

void FillTerritory(GameRecord& r, int p) {
  r.chainVisitMarks[p] = r.floodCount;
  r.groupLabel[p] = r.floodCount;
  r.regionMarks[p] = 0;
  for (int d : neighbourOffsets) {
    if (r.regionMarks[p + d] != 0) FillTerritory(r, p + d);
  }
}

void ClearRegionMarks(GameRecord& r, int p) {
  r.regionMarks[p] = 0;
  for (int d : neighbourOffsets) {
    if (r.regionMarks[p + d] != 0) ClearRegionMarks(r, p + d);
  }
}

bool HasNoLiveAtariNeighbour(const GameRecord& r, int p) {
  for (int d : diagonalOffsets) {
    const int q = p + d;
    if (IsStone(r, q) && r.chainLiberties[q] == 1 && IsLiveAtariLabel(r.groupLabel[q])) return false;
  }
  return true;
}

}  // namespace go
