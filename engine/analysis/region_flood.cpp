// The region flood that tells open space from a small enclosure, the finders of
// a two-point eye region beside a chain, and the vital points of a stone line.
#include "engine/analysis/region_flood.h"

#include <array>

#include "game/board_predicates.h"
#include "game/board_primitives.h"
#include "game/chain_walks.h"

namespace go {
namespace {

// More than this many empty points reached means open space.
constexpr int openSpaceCount = 6;

// An eye point c beside a stone d and the three points beside c where the
// partner stone may stand, as offsets from d, in the order they are tried.
struct EyeDirection {
  int eye;
  std::array<int, 3> partners;
};
constexpr std::array<EyeDirection, 4> eyeDirections{{
    {21, {20, 22, 42}},
    {-21, {-22, -20, -42}},
    {1, {-20, 22, 2}},
    {-1, {-22, 20, -2}},
}};

// What one stone d yields: c * 1000 + e, or 0. The first direction whose eye
// point is territory and has a two-liberty partner decides for the stone;
// acceptPartner may refuse the partner stone's chain.
template <class AcceptPartner>
int EyeRegionPointsOfStone(const GameRecord& r, int colour, int d, AcceptPartner acceptPartner) {
  for (const EyeDirection& direction : eyeDirections) {
    const int c = d + direction.eye;
    if (r.groupLabel[c] <= regionUnderEvaluation) continue;
    int e = 0;
    for (int offset : direction.partners) {
      const int q = d + offset;
      if (Holds(r, q, colour) && r.chainLiberties[q] == 2) {
        e = q;
        break;
      }
    }
    if (e == 0) continue;
    if (RegionSize(r.regionCode[c]) == 2 && acceptPartner(e)) return c * 1000 + e;
    return 0;
  }
  return 0;
}

// One side of a stone line: S points from the line toward the wall, t along the line.
struct LineSide {
  int side;
  int along;
};

}  // namespace

bool RegionLargerThanSix(GameRecord& r, int p) {
  const int a = r.boardColour[p];
  // An own stone on a diagonal with an open point between: the stone is connected, not alone.
  for (int d : diagonalOffsets) {
    if (!Holds(r, p + d, a)) continue;
    const int alongX = d > 0 ? 21 : -21;
    const int alongY = d - alongX;
    if (IsEmpty(r, p + alongX) || IsEmpty(r, p + alongY)) return false;
  }
  r.floodCount = -1;
  r.floodParam = SideCode(a == black ? white : black);
  FloodRegionCapped(r, p);
  ClearChainMarks(r, p);
  return r.floodCount > openSpaceCount;
}

void FloodRegionCapped(GameRecord& r, int q) {
  ++r.floodCount;
  r.chainVisitMarks[q] = 1;
  if (r.floodCount > openSpaceCount) return;
  for (int e : neighbourOffsets) {
    const int n = q + e;
    if (r.chainVisitMarks[n] != 0 || !IsEmpty(r, n)) continue;
    if (r.groupLabel[n] != r.floodParam) {
      FloodRegionCapped(r, n);
      continue;
    }
    // The opponent's closure point counts only where it closes off: a dead end.
    const int s = AcrossStep(e);
    bool closes = true;
    for (int beyond : {n + e, n + s, n - s}) {
      if (r.chainVisitMarks[beyond] == 0 && IsEmpty(r, beyond) && r.groupLabel[beyond] != r.floodParam) {
        closes = false;
      }
    }
    if (closes) FloodRegionCapped(r, n);
  }
}

int FindEyeRegionPoints(const GameRecord& r, int colour, int chain) {
  if (chain <= 0) return 0;  // no chain, no stones: the walk would otherwise take captured points
  int found = 0;
  WalkChainStones(r, chain, [&](int d) {
    found = EyeRegionPointsOfStone(r, colour, d, [](int) { return true; });
    return found != 0;
  });
  return found;
}

int FindEyeRegionPointsOfTwo(const GameRecord& r, int colour, int chainA, int chainB) {
  const auto outside = [&](int e) {
    const int chain = ChainOf(r, e);
    return chain != chainA && chain != chainB;
  };
  for (int i = r.moveCount; i >= 1; --i) {
    const int d = r.moveList[i];
    if (d <= 0) continue;
    const int chain = ChainOf(r, d);
    if (chain == 0 || (chain != chainA && chain != chainB)) continue;
    const int found = EyeRegionPointsOfStone(r, colour, d, outside);
    if (found != 0) return found;
  }
  return 0;
}

void MarkStoneShapeVitalPoints(GameRecord& r, int p) {
  const int own = r.boardColour[p];
  const int other = Opponent(own);
  const int mark = own + killMarkBase;
  const auto isOff = [&](int q) { return IsOffBoard(r, q); };
  const auto isOwn = [&](int q) { return Holds(r, q, own); };
  const auto isOther = [&](int q) { return Holds(r, q, other); };
  const auto isFree = [&](int q) { return IsEmpty(r, q); };

  // The 3-2 points of the corners on each side's wall.
  const int anchorA = r.cornerAnchorA;
  const int anchorB = r.cornerAnchorB;
  const auto isSpecial = [&](int side) {
    switch (side) {
      case 21: return p == 359 - anchorB || p == 375 - anchorA;
      case -21: return p == anchorA + 65 || p == anchorB + 81;
      case 1: return p == anchorB + 59 || p == 395 - anchorA;
      default: return p == anchorA + 45 || p == 381 - anchorB;
    }
  };

  const auto trySide = [&](LineSide line) {
    const int S = line.side;
    const int t = line.along;
    const int m1 = p + S;
    const int m2 = p + 2 * S;
    const int nearLow = m1 - t, nearHigh = m1 + t, farLow = m2 - t, farHigh = m2 + t;
    // 1. Walls at both ends of the line.
    for (int end : {t, -t}) {
      const int q = p + S + 2 * end;
      if (!isOff(q) && !(isOwn(q) && r.chainLiberties[q] > 2 && isOwn(p + 2 * S + 2 * end))) return;
    }
    // 2. A wall beyond the far middle point.
    const int beyond = p + 3 * S;
    if (!isOff(beyond) && !(isOwn(beyond - t) && isOwn(beyond) && isOwn(beyond + t))) return;
    // 3. Corners empty or opponent, and not crossed empty against opponent.
    for (int q : {nearLow, nearHigh, farLow, farHigh}) {
      if (!isFree(q) && !isOther(q)) return;
    }
    const bool pairAEmpty = isFree(nearLow) && isFree(farHigh);
    const bool pairBEmpty = isFree(nearHigh) && isFree(farLow);
    const bool pairAOther = isOther(nearLow) && isOther(farHigh);
    const bool pairBOther = isOther(nearHigh) && isOther(farLow);
    if ((pairAEmpty && pairBOther) || (pairBEmpty && pairAOther)) return;
    // 4. The opponent already in the near middle with support: no vital point left.
    const bool nearCornerOther = isOther(nearLow) || isOther(nearHigh);
    const bool farCornersEmpty = isFree(farLow) && isFree(farHigh);
    const bool lineEndsOther = isOther(p + 2 * t) && isOther(p - 2 * t);
    if (isOther(m1) && farCornersEmpty) {
      if (S == -21) {
        if (nearCornerOther && (isSpecial(S) || lineEndsOther)) return;
      } else if (lineEndsOther && (isSpecial(S) || nearCornerOther)) {
        return;
      }
    }
    // 5. The same in the far middle.
    const bool nearCornersEmpty = isFree(nearLow) && isFree(nearHigh);
    const bool farCornerOther = isOther(farLow) || isOther(farHigh);
    if (isOther(m2) && nearCornersEmpty && isOther(beyond - 2 * t) && isOther(beyond + 2 * t) && farCornerOther) {
      return;
    }
    const auto markable = [&](int q) {
      return isFree(q) && r.vitalPoints[q] == 0 && r.chainId[q] != suicideMark;
    };
    if (markable(m1) && isOther(m2)) r.vitalPoints[m1] = mark;
    if (markable(m2) && isOther(m1)) r.vitalPoints[m2] = mark;
  };

  if (isOwn(p + 1) && isOwn(p - 1)) {
    trySide({21, 1});
    trySide({-21, 1});
  }
  if (isOwn(p + 21) && isOwn(p - 21)) {
    trySide({1, 21});
    trySide({-1, 21});
  }
}

}  // namespace go
