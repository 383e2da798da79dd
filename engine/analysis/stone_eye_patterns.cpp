// Eye patterns around a stone: edge and corner shapes in which a stone's group
// can still make an eye that no enclosed region shows yet.
#include "engine/analysis/stone_eye_patterns.h"

#include <algorithm>
#include <array>

#include "game/board_predicates.h"
#include "game/codes.h"
#include "game/geometry.h"

namespace go {

namespace {

constexpr std::array<int, 4> lowFirstDirections{-1, 1, -21, 21};
constexpr std::array<int, 4> highFirstDirections{1, -1, 21, -21};

// The direction towards the edge when p stands on line k of the axis that runs
// across t (columns for t = +-1, rows for t = +-21), low edge first; 0 when p
// is on neither line k.
int EdgeAcross(const GameRecord& r, int p, int t, int k) {
  if (t == 1 || t == -1) {
    if (r.pointX[p] == 5 + k) return -21;
    if (r.pointX[p] == 15 - k) return 21;
    return 0;
  }
  if (r.pointY[p] == 5 + k) return -1;
  if (r.pointY[p] == 15 - k) return 1;
  return 0;
}

// The eye-pattern reader for one stone.
struct EyePatterns {
  GameRecord& r;
  int x;  // opponent colour
  int o;  // own colour
  int p;
  int mark;
  int n;  // 1 when the stone's colour is not the one the engine moves for
  int count = 0;

  bool Empty(int q) const { return IsEmpty(r, q); }
  bool Occupied(int q) const { return !IsEmpty(r, q); }
  bool IsX(int q) const { return r.boardColour[q] == x; }
  bool IsO(int q) const { return r.boardColour[q] == o; }
  bool Unmarked(int q) const { return r.regionMarks[q] == 0; }
  int Label(int q) const { return r.groupLabel[q]; }
  void Mark(int q) { r.vitalPoints[q] = mark; }

  // Family 1: a second-line stone with an eye on the first line beside it;
  // the first hit ends the family.
  void SecondLineFirstLineEye() {
    for (int t : lowFirstDirections) {
      const int e = EdgeAcross(r, p, t, 2);
      if (e == 0) continue;
      const int i = -e;
      if (!Empty(p + t) || !Empty(p + 2 * t)) continue;
      if (!Empty(p + 3 * t) && !IsOffBoard(r, p + 3 * t)) continue;
      // A first-line point carrying a matched eye shape's vital point is not taken as an eye here.
      if (r.vitalPoints[p + t] == eyeShapeVitalMark) continue;
      if (!Empty(p + e + t) || !Empty(p + e + 2 * t)) continue;
      if (!IsX(p + i) || !Empty(p + i + t)) continue;
      if (Label(p + e + t) >= openEyeSpaceBelow) continue;
      Mark(p + t);
      count = 1;
      return;
    }
  }

  // Family 2: a third-line stone beside an opponent chain with three liberties.
  void ThirdLineBesideThreeLiberties() {
    for (int d : highFirstDirections) {
      if (!IsX(p + d) || r.chainLiberties[p + d] != 3) continue;
      const int e = EdgeAcross(r, p, d, 3);
      if (e == 0) continue;
      if (!Empty(p + 2 * d + e) || !Empty(p + 2 * d - e)) continue;
      if (IsX(p + 2 * d) || IsX(p + 3 * d)) continue;
      if (!Empty(p + e) || !Empty(p + e + d) || !Empty(p + 2 * e + d)) continue;
      Mark(p + e + d);
      ++count;
    }
  }

  // Family 3: a third-line stone beside an opponent chain with two liberties.
  void ThirdLineBesideTwoLiberties() {
    for (int d : highFirstDirections) {
      if (!IsX(p + d) || !Unmarked(p + d) || r.chainLiberties[p + d] != 2) continue;
      if (r.chainLiberties[p + 2 * d] == 1) continue;
      const int e = EdgeAcross(r, p, d, 3);
      if (e == 0) continue;
      if (!Empty(p + e) || !Empty(p + 2 * e) || !Empty(p + e + d) || !Empty(p + 2 * e + d)) continue;
      if (IsX(p + e + 2 * d)) continue;
      Mark(p + e + d);
      ++count;
    }
  }

  // Family 4: a third-line stone with an empty strip of ten points to the edge.
  void ThirdLineEmptyStrip() {
    struct Side {
      bool onLine;
      int e;
      int t;
    };
    const std::array<Side, 4> sides{{
        {r.pointX[p] == 8, -21, 1},
        {r.pointY[p] == 8, -1, 21},
        {r.pointX[p] == 12, 21, 1},
        {r.pointY[p] == 12, 1, 21},
    }};
    for (const Side& side : sides) {
      if (!side.onLine) continue;
      bool clear = true;
      for (int k = 1; k <= 2 && clear; ++k) {
        for (int j = -2; j <= 2; ++j) clear = clear && Empty(p + k * side.e + j * side.t);
      }
      if (!clear) continue;
      for (int t : {side.t, -side.t}) {
        if (IsX(p + t) && Unmarked(p + t) && IsO(p - t) && Label(p + side.e - t) < openEyeSpaceBelow) {
          Mark(p + side.e + t);
          ++count;
          break;
        }
      }
    }
  }

  // Family 5: a run of empty points along the third or the second line.
  void RunAlongLine() {
    for (int t : highFirstDirections) {
      if (!Empty(p + t) || !Empty(p + 2 * t)) continue;
      const int third = EdgeAcross(r, p, t, 3);
      if (third != 0) {
        const int e = third;
        const int i = -e;
        if (Empty(p + e + t) && Empty(p + e + 2 * t) && Empty(p + e + 3 * t) &&
            (IsX(p + 3 * t) || IsX(p + i + 2 * t))) {
          Mark(n == 1 ? p + e + t : p + e + 2 * t);
          ++count;
          continue;
        }
      }
      if (r.chainLiberties[p] < 3 || Label(p + t) >= openEyeSpaceBelow) continue;
      if (IsX(p - t) && Unmarked(p - t) && IsX(p + 3 * t) && Unmarked(p + 3 * t)) continue;
      const int e = EdgeAcross(r, p, t, 2);
      if (e == 0) continue;
      const int i = -e;
      if (!IsO(p + i + t) || !Empty(p + e + t) || !Empty(p + e + 2 * t)) continue;
      if (IsX(p + i + 2 * t) && IsX(p + 3 * t)) continue;
      if (!IsO(p + e) && !(Empty(p + e) && Label(p + e) < openEyeSpaceBelow)) continue;
      const bool pressed = t == 21 && e == -1
                               ? IsX(p + i + 2 * t) || (IsX(p + i + 3 * t) && IsX(p + 3 * t)) || IsX(p + 4 * t)
                               : IsX(p + i + 2 * t) || IsX(p + i + 3 * t) || IsX(p + 3 * t) || IsX(p + 4 * t);
      if (!pressed) continue;
      Mark(p + 2 * t);
      ++count;
    }
  }

  // The corner rule of a 2-2 stone, ex and ey pointing to the two edges.
  void CornerRule(int ex, int ey) {
    const auto twoLibertyOwn = [this](int q) { return IsO(q) && r.chainLiberties[q] == 2; };
    if (Label(p + ex) > neutralRegion && Label(p + ey) < bordersWhite &&
        (Occupied(p - ey) || Occupied(p + ex - ey) || !twoLibertyOwn(p + ex - 2 * ey))) {
      Mark(p + ey);
      ++count;
    } else if (Label(p + ey) > neutralRegion && Label(p + ex) < bordersWhite &&
               (Occupied(p - ex) || Occupied(p - ex + ey) || !twoLibertyOwn(p - 2 * ex + ey))) {
      Mark(p + ex);
      ++count;
    }
  }

  // Family 6: a stone on a 2-2 point.
  void TwoTwoPoint() {
    const int px = r.pointX[p];
    const int py = r.pointY[p];
    for (int ex : {-21, 21}) {
      if (px != (ex < 0 ? 7 : 13) || !Empty(p + ex)) continue;
      if (py == 7 && Empty(p - 1) && Empty(p + ex - 1) && Label(p + ex - 1) < bordersWhite) {
        CornerRule(ex, -1);
      } else if (py == 13 && Empty(p + 1) && Empty(p + ex + 1) && Label(p + ex + 1) < bordersWhite) {
        CornerRule(ex, 1);
      }
    }
  }

  // Family 7: a third-line stone before three empty points.
  void ThirdLineBeforeThreeEmpty() {
    for (int t : highFirstDirections) {
      if (!Empty(p + t) || !Empty(p + 2 * t) || !Empty(p + 3 * t)) continue;
      if (Label(p + 2 * t) >= (t == -21 ? bordersBlack : bordersWhite)) continue;
      const int e = EdgeAcross(r, p, t, 3);
      if (e == 0) continue;
      const int i = -e;
      if (!Empty(p + e + t) || !Empty(p + e + 2 * t) || !Empty(p + e + 3 * t)) continue;
      if (IsX(p + i + t)) continue;
      if (!Empty(p + i + 2 * t) && !(IsO(p + i + 2 * t) && IsX(p + i + 3 * t))) continue;
      count += Label(p + e - t) > openEyeSpaceBelow ? 2 : 1;
      if (Empty(p + 4 * t) && (IsO(p + 2 * t + e) || IsO(p + 2 * t - e))) {
        Mark(p + 3 * t);
      } else if (r.vitalPoints[p + 2 * t] == 0) {
        Mark(p + 2 * t);
      }
    }
  }

  // Family 8: a first-line stone with an opponent stone directly inward.
  void FirstLinePressed() {
    struct Edge {
      bool onLine;
      int i;
      int t;
    };
    const std::array<Edge, 4> edges{{
        {r.pointX[p] == 6, 21, 1},
        {r.pointX[p] == 14, -21, 1},
        {r.pointY[p] == 6, 1, 21},
        {r.pointY[p] == 14, -1, 21},
    }};
    for (const Edge& edge : edges) {
      const int i = edge.i;
      if (!edge.onLine || !IsX(p + i) || !Unmarked(p + i)) continue;
      for (int t : {edge.t, -edge.t}) {
        if (!Empty(p + t) || !Empty(p + 2 * t) || !Empty(p + i + t) || !Empty(p + i + 2 * t) ||
            !Empty(p + i + 3 * t)) {
          continue;
        }
        if (IsX(p + 2 * i + t) || IsX(p + 2 * i + 2 * t) || IsX(p + 2 * i + 3 * t)) continue;
        Mark(n == 1 || r.chainLiberties[p] < 3 ? p + i + t : p + i + 2 * t);
        ++count;
      }
    }
  }

  // Family 9: an own stone three points away, towards +21 and +1 only.
  void OwnStoneThreeAway() {
    for (int t : {21, 1}) {
      const int s = t == 21 ? 1 : 21;
      if (!Empty(p + t) || !Empty(p + 2 * t)) continue;
      if (!IsO(p + 3 * t) || r.chainLiberties[p + 3 * t] <= 2) continue;
      if (IsX(p + s) || IsX(p - s) || IsX(p + 3 * t + s) || IsX(p + 3 * t - s)) continue;
      if (Label(p + t - s) == neutralRegion && Empty(p + 2 * t - s) && IsO(p + t + s) && IsO(p + 2 * t + s)) {
        Mark(p + t - s);
        ++count;
      } else if (Label(p + t + s) == neutralRegion && Empty(p + 2 * t + s) && IsO(p + t - s) &&
                 IsO(p + 2 * t - s)) {
        Mark(p + t + s);
        ++count;
      }
    }
  }

  // Family 10: a second-line stone with an eye two points along the line.
  void SecondLineTwoAlong() {
    for (int t : highFirstDirections) {
      if (!Empty(p + t) || !Empty(p + 2 * t) || Label(p + t) >= secondLineEyeBelow) continue;
      const int e = EdgeAcross(r, p, t, 2);
      if (e == 0) continue;
      if (!Empty(p + t + e) || !Empty(p + t - e)) continue;
      if (!Empty(p + e + 2 * t) || !IsO(p + e)) continue;
      Mark(p + 2 * t);
      ++count;
    }
  }

  // Family 11: the 3-3 shape of a corner, the stone on a 1-3 or 3-1 point.
  void CornerThreeThree() {
    const std::array<int, 4> corners{r.cornerAnchorA + 22, r.cornerAnchorB + 40, 400 - r.cornerAnchorB,
                                     418 - r.cornerAnchorA};
    for (int c : corners) {
      const int ui = r.pointX[c] < 10 ? 21 : -21;
      const int uj = r.pointY[c] < 10 ? 1 : -1;
      const auto at = [c, ui, uj](int i, int j) { return c + (i - 1) * ui + (j - 1) * uj; };
      if (!Empty(at(1, 1)) || !Empty(at(1, 2)) || !Empty(at(2, 1)) || !Empty(at(2, 2)) || !Empty(at(2, 3)) ||
          !Empty(at(3, 2)) || !IsX(at(3, 3))) {
        continue;
      }
      const bool fits = (p == at(1, 3) && Empty(at(3, 1)) && Empty(at(4, 2))) ||
                        (p == at(3, 1) && Empty(at(1, 3)) && Empty(at(2, 4)));
      if (!fits) continue;
      Mark(at(2, 2));
      ++count;
    }
  }
};

}  // namespace

int EvalStoneEyePatterns(GameRecord& r, int opponentColour, int ownColour, int point) {
  const bool otherThanMover = !IsMoverColour(r, ownColour);
  EyePatterns patterns{r, opponentColour, ownColour, point, EyeMarkOf(ownColour), otherThanMover ? 1 : 0};
  patterns.SecondLineFirstLineEye();
  patterns.ThirdLineBesideThreeLiberties();
  patterns.ThirdLineBesideTwoLiberties();
  patterns.ThirdLineEmptyStrip();
  patterns.RunAlongLine();
  patterns.TwoTwoPoint();
  patterns.ThirdLineBeforeThreeEmpty();
  patterns.FirstLinePressed();
  patterns.OwnStoneThreeAway();
  patterns.SecondLineTwoAlong();
  patterns.CornerThreeThree();
  return std::min(patterns.count, 2);
}

}  // namespace go
