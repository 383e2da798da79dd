// Nakade shapes of small chains: killing shapes of three to six stones inside
// a weak enemy group, their liberty tests, kill points and the seki join.
#include "engine/analysis/nakade.h"

#include <array>

#include "game/board_predicates.h"
#include "game/board_primitives.h"
#include "engine/rulebooks/shape_services.h"
#include "game/codes.h"
#include "game/geometry.h"

namespace go {

namespace {


// The three neighbours of p+d other than p, for each d of neighbourOffsets:
// for +21 the points +20, +22, +42, and so on.
constexpr std::array<std::array<int, 3>, 4> beyondNeighbour{{
    {20, 22, 42},
    {-22, -20, -42},
    {-20, 22, 2},
    {-22, 20, -2},
}};

// The stone beside p that has a second own neighbour, in the neighbour order;
// p itself when none has: the middle of a three or the centre of a pyramid.
int MiddleCandidate(const GameRecord& r, int p, int a) {
  for (int i = 0; i < 4; ++i) {
    const int n = p + neighbourOffsets[i];
    if (r.boardColour[n] != a) continue;
    for (int k : beyondNeighbour[i]) {
      if (r.boardColour[p + k] == a) return n;
    }
  }
  return p;
}

int OwnNeighbours(const GameRecord& r, int p, int a) {
  int count = 0;
  for (int d : neighbourOffsets) count += r.boardColour[p + d] == a ? 1 : 0;
  return count;
}

// The colours around a three-stone shape seen from its middle stone m.
struct ThreeView {
  const GameRecord& r;
  int a;  // own colour
  int b;  // enclosing colour
  bool Empty(int p) const { return IsEmpty(r, p); }
  bool Own(int p) const { return r.boardColour[p] == a; }
  bool Opp(int p) const { return r.boardColour[p] == b; }
  bool Off(int p) const { return IsOffBoard(r, p); }
  bool HighLabel(int p) const { return r.groupLabel[p] >= bordersWhite; }
};

}  // namespace

void CheckEnclosedChains(GameRecord& r) {
  for (int i = r.moveCount; i >= 1; --i) {
    const int s = r.moveList[i];
    if (s <= 0 || !IsStone(r, s) || r.vitalPoints[s] != 0 || !IsWeakestLabel(r.groupLabel[s])) continue;
    if (r.eyeShapeUsed[ChainOf(r, s)] != 0) continue;
    TestEnclosedChain(r, s);
  }
  for (int i = r.moveCount; i >= 1; --i) {
    const int s = r.moveList[i];
    if (s > 0 && IsStone(r, s) && statusDigit(r.groupLabel[s]) == 0) r.vitalPoints[s] = 0;
  }
}

void TestEnclosedChain(GameRecord& r, int p) {
  const int own = r.boardColour[p];
  const int label = SurroundingLabel(r, p, own, Opponent(own));
  if (label != 0 && IsDeadShape(r, p)) JoinGroupsAsSeki(r, r.groupLabel[p], label);
}

int SurroundingLabel(GameRecord& r, int p, int own, int opp) {
  const int chain = ChainOf(r, p);
  if (chain == 0) return 0;
  int reference = 0;
  bool mismatch = false;
  int result = 0;
  for (int i = r.moveCount; i >= 1; --i) {
    const int q = r.moveList[i];
    if (q <= 0 || ChainOf(r, q) != chain) continue;
    r.vitalPoints[q] = examinedChainMark;
    for (int d : neighbourOffsets) {
      if (mismatch) break;
      const int n = q + d;
      if (r.boardColour[n] != opp) continue;
      const int label = r.groupLabel[n];
      if (reference == 0) {
        reference = label;
      } else if (label != reference) {
        mismatch = true;
        break;
      }
      if (result == 0 && IsWeakestLabel(label)) result = label;
    }
  }
  if (result == 0 || mismatch) return 0;
  for (int i = r.moveCount; i >= 1; --i) {
    const int q = r.moveList[i];
    if (q <= 0 || !IsStone(r, q) || r.groupLabel[q] != result) continue;
    for (int d : neighbourOffsets) {
      const int n = q + d;
      if (r.boardColour[n] == own && IsWeakestLabel(r.groupLabel[n]) && r.groupLabel[n] != r.groupLabel[p]) return 0;
    }
  }
  return result;
}

bool IsDeadShape(GameRecord& r, int p) {
  const int own = r.boardColour[p];
  const int opp = Opponent(own);
  const int chain = ChainOf(r, p);
  if (chain == 0) return false;
  const int size = r.chainSize[chain];
  const int liberties = r.chainLiberties[p];
  switch (size) {
    case 3:
      return IsDeadThree(r, p, own, opp);
    case 4:
      if (IsSquareFour(r, p, own) && (liberties > 3 || (liberties == 3 && SquareFourLibertyTest(r, p, own)))) {
        return true;
      }
      return IsDeadPyramid(r, p, own, opp);
    case 5: {
      if (IsCrossFive(r, p, own) && (liberties > 2 || (liberties == 2 && CrossFiveLibertyTest(r, p, own)))) {
        return true;
      }
      const int c = FindBulkyFiveCorner(r, p, own);
      return c > 0 && (liberties > 2 || (liberties == 2 && BulkyFiveLibertyTest(r, c, own)));
    }
    case 6:
      return liberties >= 2 && IsFlowerSix(r, p);
    default:
      return false;
  }
}

void JoinGroupsAsSeki(GameRecord& r, int inner, int outer) {
  for (int i = r.moveCount; i >= 1; --i) {
    const int q = r.moveList[i];
    if (q <= 0 || !IsStone(r, q) || r.groupLabel[q] != inner) continue;
    for (int k = 0; k < 4; ++k) {
      const int n = q + neighbourOffsets[k];
      if (!IsEmpty(r, n)) continue;
      for (int o : beyondNeighbour[k]) {
        if (r.groupLabel[q + o] == outer) {
          r.groupLabel[n] = sharedLibertyLabel;
          break;
        }
      }
    }
  }
  // A raised label no longer matches, so a point listed twice is raised once.
  for (int i = r.moveCount; i >= 1; --i) {
    const int q = r.moveList[i];
    if (q <= 0 || !IsStone(r, q) || (r.groupLabel[q] != inner && r.groupLabel[q] != outer)) continue;
    r.groupLabel[q] += killingShapeJoinStep;
    for (int d : neighbourOffsets) {
      const int n = q + d;
      if (IsEmpty(r, n) && r.groupLabel[n] < joinClearsBelow) r.groupLabel[n] = 0;
    }
  }
}

bool IsSquareFour(const GameRecord& r, int p, int a) {
  const auto& b = r.boardColour;
  if (b[p + 1] == a && ((b[p + 21] == a && b[p + 22] == a) || (b[p - 21] == a && b[p - 20] == a))) return true;
  return b[p - 1] == a && ((b[p - 21] == a && b[p - 22] == a) || (b[p + 21] == a && b[p + 20] == a));
}

int FindPyramidCentre(const GameRecord& r, int p, int a) {
  const int c = MiddleCandidate(r, p, a);
  return OwnNeighbours(r, c, a) >= 3 ? c : 0;
}

bool IsFourPointDeadShape(const GameRecord& r, int p) {
  const int a = r.boardColour[p];
  return IsSquareFour(r, p, a) || FindPyramidCentre(r, p, a) != 0;
}

bool IsCrossFive(const GameRecord& r, int p, int a) {
  if (OwnNeighbours(r, p, a) == 4) return true;
  for (int d : neighbourOffsets) {
    if (OwnNeighbours(r, p + d, a) == 4) return true;
  }
  return false;
}

int FindBulkyFiveCorner(const GameRecord& r, int p, int a) {
  const auto& b = r.boardColour;
  auto bulkyCorner = [&](int c) {
    if (b[c] != a) return false;
    for (int along : {1, -1}) {
      for (int across : {21, -21}) {
        if (b[c + along] == a && b[c + across] == a && b[c + along + across] == a &&
            (b[c - along] == a || b[c - across] == a)) {
          return true;
        }
      }
    }
    return false;
  };
  if (bulkyCorner(p)) return p;
  for (int d : aroundOffsets) {
    if (b[p + d] == a && bulkyCorner(p + d)) return p + d;
  }
  return 0;
}

bool IsFivePointDeadShape(const GameRecord& r, int p) {
  const int a = r.boardColour[p];
  return IsCrossFive(r, p, a) || FindBulkyFiveCorner(r, p, a) != 0;
}

bool IsFlowerSix(const GameRecord& r, int p) {
  const int a = r.boardColour[p];
  auto flowerCentre = [&](int c) {
    if (OwnNeighbours(r, c, a) != 4) return false;
    for (int d : diagonalOffsets) {
      if (r.boardColour[c + d] == a) return true;
    }
    return false;
  };
  if (flowerCentre(p)) return true;
  for (int d : neighbourOffsets) {
    if (r.boardColour[p + d] == a && flowerCentre(p + d)) return true;
  }
  for (int d : diagonalOffsets) {
    if (r.boardColour[p + d] == a && flowerCentre(p + d)) return true;
  }
  return false;
}

int FindLCorner(const GameRecord& r, int a, int p) {
  // The two arms of the bend and the fourth point of its square, in the order tried.
  struct Bend {
    int armX, armY, corner;
  };
  static constexpr std::array<Bend, 4> bends{{{-21, -1, -22}, {-21, 1, -20}, {21, -1, 20}, {21, 1, 22}}};
  const auto& b = r.boardColour;
  for (const Bend& e : bends) {
    if (b[p + e.armX] == a && b[p + e.armY] == a && b[p + e.corner] == empty) return p + e.corner;
  }
  return 0;
}

int FindLCornerNear(const GameRecord& r, int a, int p) {
  if (const int c = FindLCorner(r, a, p)) return c;
  for (int d : neighbourOffsets) {
    if (r.boardColour[p + d] != a) continue;
    if (const int c = FindLCorner(r, a, p + d)) return c;
  }
  return 0;
}

int FindLCornerWide(const GameRecord& r, int a, int p) {
  if (const int c = FindLCorner(r, a, p)) return c;
  for (int i = 0; i < 4; ++i) {
    const int n = p + neighbourOffsets[i];
    if (r.boardColour[n] != a) continue;
    if (const int c = FindLCorner(r, a, n)) return c;
    for (int k : beyondNeighbour[i]) {
      if (r.boardColour[p + k] != a) continue;
      if (const int c = FindLCorner(r, a, p + k)) return c;
    }
  }
  return 0;
}

bool SquareFourLibertyTest(const GameRecord& r, int p, int a) {
  const auto& b = r.boardColour;
  auto free = [&](int q) { return b[q] == empty; };
  if ((free(p + 21) || free(p - 21)) && (free(p + 1) || free(p - 1))) return false;
  for (int i = 0; i < 4; ++i) {
    const int d = neighbourOffsets[i];
    const auto& around = beyondNeighbour[i];  // the two points beside p+d, then the one beyond
    if (b[p + d] == a && free(p + around[2]) && (free(p + around[0]) || free(p + around[1]))) return false;
  }
  // Each diagonal with the two points outside it: p-22 with p-43 and p-23, and so on.
  for (int d : diagonalOffsets) {
    const int x = d < 0 ? -21 : 21;
    const int y = d == -22 || d == 20 ? -1 : 1;
    if (b[p + d] == a && free(p + d + x) && free(p + d + y)) return false;
  }
  return true;
}

bool CrossFiveLibertyTest(const GameRecord& r, int p, int a) {
  const auto& b = r.boardColour;
  auto free = [&](int q) { return b[q] == empty; };
  auto own = [&](int q) { return b[q] == a; };
  if ((free(p + 21) && (own(p + 20) || own(p + 22))) || (free(p - 21) && (own(p - 22) || own(p - 20)))) return false;
  const bool holds = (!free(p + 1) || (!own(p - 20) && !own(p + 22))) &&
                     (!free(p - 1) || (!own(p - 22) && !own(p + 20))) &&
                     (!own(p + 21) || (!free(p + 20) && !free(p + 22))) &&
                     (!own(p - 21) || (!free(p - 22) && !free(p - 20)));
  return holds;
}

bool BulkyFiveLibertyTest(const GameRecord& r, int c, int a) {
  const auto& b = r.boardColour;
  auto free = [&](int q) { return b[q] == empty; };
  if (b[c + 21] == a && b[c - 21] == a && (free(c + 1) || free(c - 1))) return false;
  if (b[c + 1] == a && b[c - 1] == a && (free(c + 21) || free(c - 21))) return false;
  return true;
}

bool IsDeadThree(GameRecord& r, int p, int a, int b) {
  return MarkThreeStoneVitalPoints(r, MiddleCandidate(r, p, a), a, b);
}

bool IsDeadPyramid(GameRecord& r, int p, int a, int b) {
  const int c = FindPyramidCentre(r, p, a);
  return c > 0 && MarkThreeStoneVitalPoints(r, c, a, b);
}

bool MarkThreeStoneVitalPoints(GameRecord& r, int m, int a, int b) {
  const int chain = ChainOf(r, m);
  if (chain != 0 && r.chainSize[chain] == 3 && IsCornerPoint(r, m)) return false;
  const ThreeView v{r, a, b};
  const int killMark = b + killMarkBase;
  int closed = 0;
  int sidePoint = 0;  // B: an empty point beside the middle stone
  int edgePoint = 0;  // E: the open point of an arm end on the edge line
  for (int d : neighbourOffsets) {
    if (!v.Own(m + d)) continue;
    const int across = AcrossStep(d);
    // The point beyond the arm.
    if (v.Empty(m + 2 * d)) {
      const int f = m + 3 * d;
      if (v.Opp(f) && (v.Opp(f - across) || v.Opp(f + across) || (v.Empty(f - across) && v.Empty(f + across)))) {
        ++closed;
      } else if (v.Off(f)) {
        bool shut = true;
        for (int w : {-across, across}) {
          const int q = m + 2 * d + w;
          const int outer1 = q + w;
          const int outer2 = q - d + w;
          const bool oneEach = (v.Opp(outer1) && v.Empty(outer2)) || (v.Empty(outer1) && v.Opp(outer2));
          if (!v.Off(q) && !v.Opp(q) && !oneEach) shut = false;
        }
        if (shut) ++closed;
      }
    }
    // The two sides of the arm.
    for (int w : {-across, across}) {
      if (!v.Empty(m + d + w) || v.Own(m + w)) continue;
      const int o = m + d + 2 * w;
      const int g1 = m + 2 * w;
      const int g2 = m + 2 * d + 2 * w;
      if (v.Off(o)) {
        ++closed;
      } else if (v.Opp(o) && v.Off(m + d - w)) {
        if ((v.Opp(g1) && v.Empty(g2)) || (v.Empty(g1) && v.Opp(g2))) {
          if (v.HighLabel(g1) || v.HighLabel(g2)) {
            ++closed;
          } else {
            edgePoint = v.Empty(g1) ? g1 : g2;
          }
        } else if (v.Opp(g1) && v.Opp(g2)) {
          ++closed;
        }
      } else if (v.Opp(o)) {
        if (v.Opp(g1) || v.Opp(g2) || (v.Empty(g1) && v.Empty(g2))) ++closed;
      }
      if (v.Empty(m + w)) sidePoint = m + w;
    }
  }
  if (closed >= 3 || (closed == 2 && sidePoint == 0)) {
    // Dead unless a kill point along the edge line is still open.
    int t = 0;
    if (r.edgeDistanceX[m] == 1) {
      if (v.Opp(m + 1) && v.Empty(m + 2)) {
        t = m + 2;
      } else if (v.Opp(m - 1) && v.Empty(m - 2)) {
        t = m - 2;
      }
    }
    if (t == 0) {
      if (r.edgeDistanceY[m] != 1) return true;
      if (v.Opp(m + 21) && v.Empty(m + 42)) {
        t = m + 42;
      } else if (v.Opp(m - 21) && v.Empty(m - 42)) {
        t = m - 42;
      } else {
        return true;
      }
    }
    if (v.HighLabel(t) || LibertiesAfterMove(r, a, t) < 2) return true;
    r.vitalPoints[t] = killMark;
    return false;
  }
  if (closed == 2) {
    r.vitalPoints[sidePoint] = killMark;
    return false;
  }
  if (closed == 1) {
    MarkThreeStoneKillPoints(r, m, a, killMark, b);
    if (edgePoint != 0) r.vitalPoints[edgePoint] = killMark;
  }
  return false;
}

void MarkThreeStoneKillPoints(GameRecord& r, int m, int a, int value, int b) {
  const ThreeView v{r, a, b};
  for (int d : neighbourOffsets) {
    if (!v.Own(m + d)) continue;
    const int across = AcrossStep(d);
    if (v.Empty(m + 2 * d)) {
      const int f = m + 3 * d;
      const int s1 = f - across;
      const int s2 = f + across;
      auto blocked = [&](int q) { return v.Off(q) || v.Own(q); };
      if (v.Empty(f) && (v.Opp(s1) || v.Opp(s2) || (v.Empty(s1) && v.Empty(s2)))) {
        r.vitalPoints[f] = value;
      } else if (v.Opp(f) && ((v.Empty(s1) && blocked(s2)) || (blocked(s1) && v.Empty(s2)))) {
        if (v.Empty(s1) && !v.HighLabel(s1)) {
          r.vitalPoints[s1] = value;
        } else if (v.Empty(s2) && !v.HighLabel(s2)) {
          r.vitalPoints[s2] = value;
        }
      } else if (v.Off(f)) {
        const int q1 = m + 2 * d - across;
        const int q2 = m + 2 * d + across;
        if (v.Opp(q1) && v.Empty(q2)) {
          r.vitalPoints[q2] = value;
        } else if (v.Empty(q1) && v.Opp(q2)) {
          r.vitalPoints[q1] = value;
        }
      }
    }
    for (int w : {-across, across}) {
      if (!v.Empty(m + d + w) || v.Own(m + w)) continue;
      const int o = m + d + 2 * w;
      const int g1 = m + 2 * w;
      const int g2 = m + 2 * d + 2 * w;
      if (v.Empty(o) && (v.Opp(g1) || v.Opp(g2) || (v.Empty(g1) && v.Empty(g2)))) {
        r.vitalPoints[o] = value;
      } else if (v.Opp(o)) {
        if (v.Own(g1) && v.Empty(g2)) {
          r.vitalPoints[g2] = value;
        } else if (v.Empty(g1) && v.Own(g2)) {
          r.vitalPoints[g1] = value;
        }
      }
    }
  }
}

}  // namespace go
