// Key points of weak units: the linking rules for one weak stone, the
// second-line extension, and the pass that marks them and adjusts the labels.
#include "engine/analysis/weak_group_key_points.h"

#include "engine/analysis/cut_marks.h"
#include "engine/core/capture_queries.h"
#include "game/board_predicates.h"
#include "game/board_primitives.h"
#include "game/chain_walks.h"

namespace go {
namespace {

// One orientation of a rule written for +x: a runs along the rule's x axis,
// b along its y axis; sx and sy mirror them and tr swaps the board axes.
struct Frame {
  int sx = 1;
  int sy = 1;
  bool tr = false;
};

constexpr Frame kPlusX{1, 1, false};
constexpr Frame kMinusX{-1, 1, false};
constexpr Frame kPlusY{1, 1, true};
constexpr Frame kMinusY{-1, 1, true};
constexpr Frame kDirections[4] = {kPlusX, kMinusX, kPlusY, kMinusY};

constexpr Frame MirrorY(Frame f) { return Frame{f.sx, -f.sy, f.tr}; }
constexpr Frame MirrorX(Frame f) { return Frame{-f.sx, f.sy, f.tr}; }

// The view of the board around one weak stone.
class Stone {
 public:
  Stone(GameRecord& r, int p) : r_(r), p_(p), o_(r.boardColour[p]), x_(Opponent(r.boardColour[p])) {}

  void Use(Frame f) { f_ = f; }
  int At(int a, int b) const {
    const int a1 = f_.sx * a;
    const int b1 = f_.sy * b;
    return f_.tr ? p_ + 21 * b1 + a1 : p_ + 21 * a1 + b1;
  }
  bool Own(int a, int b) const { return Holds(r_, At(a, b), o_); }
  bool Opp(int a, int b) const { return Holds(r_, At(a, b), x_); }
  bool Empty(int a, int b) const { return IsEmpty(r_, At(a, b)); }
  // A stone or a probe block: the three-point rule of group 14 counts a block as occupied.
  bool StoneOrBlock(int a, int b) const { return IsStoneOrBlock(r_, At(a, b)); }
  bool Free(int a, int b) const { return IsFree(r_, At(a, b)); }
  bool F(int a, int b) const { return r_.regionMarks[At(a, b)] == o_; }
  bool JumpCut(int a, int b) const { return r_.vitalPoints[At(a, b)] == cutMarkJumpEnds; }
  int Libs(int a, int b) const { return r_.chainLiberties[At(a, b)]; }
  int OwnLibs() const { return r_.chainLiberties[p_]; }
  // The line of the stone on the rule's y axis, as the line L of the +x rule.
  bool OnRow(int line) const {
    const int v = f_.tr ? r_.pointX[p_] : r_.pointY[p_];
    return v == (f_.sy == 1 ? line : 20 - line);
  }
  // The line on the rule's x axis, as the line L of the +x rule.
  bool OnColumn(int line) const {
    const int v = f_.tr ? r_.pointY[p_] : r_.pointX[p_];
    return v == (f_.sx == 1 ? line : 20 - line);
  }
  // One of the two points holds an opponent stone and the other is empty.
  bool OneOppOneEmpty(int a1, int b1, int a2, int b2) const {
    return (Opp(a1, b1) && Empty(a2, b2)) || (Empty(a1, b1) && Opp(a2, b2));
  }
  bool IsMover() const { return IsMoverColour(r_, o_); }
  int LibsAfter(int a, int b) const { return LibertiesAfterMove(r_, o_, At(a, b)); }
  int OppLibsAfterWithCaptures(int a, int b) const { return LibertiesAfterMoveWithCaptures(r_, x_, o_, At(a, b)); }
  bool OppCaptures(int a1, int b1, int a2, int b2) const {
    return IsCapturableAfterOneStoneIfFree(r_, x_, o_, At(a1, b1), At(a2, b2));
  }

 private:
  GameRecord& r_;
  int p_;
  int o_;
  int x_;
  Frame f_{};
};

// 1. A diagonal friend cut off by an opponent stone: the other cutting point.
int CutDiagonal(Stone& s) {
  for (const Frame f : kDirections) {
    s.Use(f);
    if (s.Empty(1, 0) && ((s.F(1, -1) && s.Opp(0, -1)) || (s.F(1, 1) && s.Opp(0, 1)))) return s.At(1, 0);
  }
  return 0;
}

// 2. Already linked to a diagonal friend through a jump-cut mark.
int LinkedThroughMark(Stone& s) {
  s.Use(kPlusX);
  if (s.F(-1, -1) && (s.JumpCut(-1, 0) || s.JumpCut(0, -1))) return linkedThroughMark;
  if (s.F(-1, 1) && (s.JumpCut(-1, 0) || s.JumpCut(0, 1))) return linkedThroughMark;
  if (s.F(1, -1) && (s.JumpCut(1, 0) || s.JumpCut(0, -1))) return linkedThroughMark;
  if (s.F(1, 1) && (s.JumpCut(1, 0) || s.JumpCut(0, 1))) return linkedThroughMark;
  return 0;
}

// 3. A one-point jump to a friend.
int OnePointJump(Stone& s) {
  for (const Frame f : kDirections) {
    s.Use(f);
    if (!s.Empty(1, 0) || !s.F(2, 0)) continue;
    if (s.JumpCut(1, 0) || (s.Own(1, -1) && (s.JumpCut(0, -1) || s.JumpCut(2, -1))) ||
        (s.Own(1, 1) && (s.JumpCut(0, 1) || s.JumpCut(2, 1))))
      return linkedThroughMark;
    return s.At(1, 0);
  }
  return 0;
}

// 4. A two-point jump to a friend.
int TwoPointJump(Stone& s) {
  for (const Frame f : kDirections) {
    s.Use(f);
    if (!s.Empty(1, 0) || !s.Empty(2, 0) || !s.F(3, 0)) continue;
    if (s.Own(1, -1) || s.Own(1, 1) || s.Own(2, -1) || s.Own(2, 1)) continue;
    const bool open = (!s.Opp(1, -1) && !s.Opp(1, 1)) || (!s.Opp(2, -1) && !s.Opp(2, 1)) ||
                      (s.Empty(0, 1) && s.Empty(1, 1) && s.Empty(2, 1) && s.Empty(3, 1)) ||
                      (s.Empty(0, -1) && s.Empty(1, -1) && s.Empty(2, -1) && s.Empty(3, -1));
    if (!open) continue;
    if (s.Opp(2, -1) || s.Opp(2, 1) || (!s.Opp(0, 1) && !s.Opp(0, -1) && !s.Opp(1, -1) && !s.Opp(1, 1)))
      return s.At(2, 0);
    return s.At(1, 0);
  }
  return 0;
}

// 5. A hane under an opponent stone pushing between the stone and a friend.
int HaneUnderPush(Stone& s) {
  for (const Frame d : kDirections) {
    s.Use(d);
    if (!s.Opp(1, 0) || s.Libs(1, 0) <= 1 || !s.F(2, 0)) continue;
    for (const Frame f : {d, MirrorY(d)}) {
      s.Use(f);
      if (s.Empty(0, -1) && s.Empty(1, -1) && s.Empty(2, -1) && !s.Opp(-1, -1) &&
          (s.Libs(1, 0) == 2 || (!s.Opp(0, -2) && !s.Opp(1, -2) && !s.Opp(2, -2))))
        return s.At(1, -1);
    }
  }
  return 0;
}

// 6. On the third line, sliding under an opponent stone towards a friend.
int ThirdLine(Stone& s) {
  for (const Frame base : {kPlusX, MirrorY(kPlusX), kPlusY, MirrorY(kPlusY)}) {
    s.Use(base);
    if (!s.OnRow(8) || !s.Empty(0, -1)) continue;
    for (const Frame f : {base, MirrorX(base)}) {
      s.Use(f);
      if (!s.Empty(1, -1) || !s.Empty(2, -1) || !s.Empty(1, -2) || !s.Empty(3, -1) || !s.F(3, 0) ||
          !s.OneOppOneEmpty(1, 0, 2, 0))
        continue;
      if (s.Opp(1, 0) && (s.Libs(1, 0) < 4 || s.Own(-1, -1)) && s.LibsAfter(0, -1) > 2) return s.At(1, -1);
      if (s.Opp(2, 0) && (s.Libs(2, 0) < 4 || s.Own(4, -1))) return s.At(2, -1);
    }
  }
  return 0;
}

// 7. A diagonal knight's move to a friend.
int DiagonalKnight(Stone& s) {
  for (const Frame d : kDirections) {
    s.Use(d);
    if (!s.Empty(1, 0) || s.Own(2, 0)) continue;
    for (const Frame f : {d, MirrorY(d)}) {
      s.Use(f);
      if (s.Empty(1, -1) && s.F(2, -1) && !s.Own(0, -1) && (s.Libs(2, 0) < 3 || s.Libs(0, -1) < 3))
        return (s.Opp(0, 1) || s.Opp(1, 1) || s.OwnLibs() < 4) ? s.At(1, 0) : s.At(1, -1);
    }
  }
  return 0;
}

// 8. A neighbour with two liberties between the stone and a friend.
int TwoLibertyNeighbour(Stone& s) {
  for (const Frame d : kDirections) {
    s.Use(d);
    if (s.Libs(1, 0) != 2) continue;
    for (const Frame f : {d, MirrorY(d)}) {
      s.Use(f);
      if (!s.F(2, -1)) continue;
      if (s.Empty(1, -1) && s.Empty(0, -1)) return s.At(1, -1);
      if (s.Empty(2, 0) && s.Empty(2, 1) && s.Own(0, 1) && s.Own(1, 1)) return s.At(2, 0);
    }
  }
  return 0;
}

// 9. A cut between two opponent stones that the opponent cannot hold.
int UnholdableCut(Stone& s) {
  for (const Frame d : kDirections) {
    s.Use(d);
    if (!s.Empty(1, 0)) continue;
    for (const Frame f : {d, MirrorY(d)}) {
      s.Use(f);
      if (!s.Empty(1, -1) || !s.Opp(0, -1) || !s.Opp(2, -1)) continue;
      const bool friendBehind =
          s.F(1, -2) || (s.Empty(1, -2) && (s.F(0, -2) || s.F(2, -2)) && s.OppLibsAfterWithCaptures(1, -2) == 2);
      if (friendBehind && s.OppLibsAfterWithCaptures(1, 0) == 2) return s.At(1, -1);
    }
  }
  return 0;
}

// 10. Crawling under an opponent hane towards a friend.
int CrawlUnderHane(Stone& s) {
  for (const Frame f : kDirections) {
    s.Use(f);
    if (!s.Empty(1, 0) || !s.Empty(2, 0)) continue;
    if (!((s.Opp(1, 1) && s.F(2, 1)) || (s.Opp(1, -1) && s.F(2, -1)))) continue;
    if (s.Libs(1, 1) == 2 || s.Libs(1, -1) == 2) return s.At(1, 0);
    if (s.Empty(3, 0) && s.Empty(4, 0) && s.Empty(3, -1) && s.Empty(3, 1) && !s.Opp(4, -1) && !s.Opp(4, 1) &&
        s.F(5, 0))
      return s.At(1, 0);
    if (s.OppCaptures(2, 0, 1, 0)) return s.At(1, 0);
  }
  return 0;
}

// 11. A diagonal step beside an opponent stone towards a friend near the edge.
int EdgeDiagonal(Stone& s) {
  for (const Frame f : {kPlusX, MirrorY(kPlusX), MirrorX(kPlusX), MirrorX(MirrorY(kPlusX))}) {
    s.Use(f);
    if (!s.Empty(-1, -1)) continue;
    if (s.Empty(0, -1) && (s.OnRow(7) || s.Empty(0, -2)) && s.Opp(-1, 0) && s.F(-2, -1)) return s.At(-1, -1);
    if (s.Empty(-1, 0) && (s.OnColumn(7) || s.Empty(-2, 0)) && s.Opp(0, -1) && s.F(-1, -2)) return s.At(-1, -1);
  }
  return 0;
}

// 12. An open two-point jump beside a friend.
int OpenTwoPointJump(Stone& s) {
  for (const Frame f : kDirections) {
    s.Use(f);
    if (!s.Empty(1, 0) || !s.Empty(2, 0) || !s.Empty(3, 0) || s.F(2, -1) || s.F(2, 1)) continue;
    const bool lowOpen = (!s.Opp(1, -1) || s.Libs(1, -1) <= 2) && (!s.Opp(2, -1) || s.Libs(2, -1) < 3);
    const bool highOpen = (!s.Opp(1, 1) || s.Libs(1, 1) <= 2) && (!s.Opp(2, 1) || s.Libs(2, 1) <= 2);
    if (!lowOpen && !highOpen) continue;
    const bool high = s.F(3, 1) && !s.Own(1, 1) && (s.OwnLibs() > 2 || s.Empty(1, 1) || s.Libs(1, 1) == 3) &&
                      !(s.Opp(1, 1) && s.Opp(2, 1));
    const bool low = s.F(3, -1) && !s.Own(1, -1) && (s.OwnLibs() > 2 || s.Empty(1, -1) || s.Libs(1, -1) == 3) &&
                     !(s.Opp(1, -1) && s.Opp(2, -1));
    if (!high && !low) continue;
    if (!s.Opp(1, -1) && !s.Opp(1, 1) && !(s.Opp(0, -1) && s.Opp(1, -2) && !s.Opp(2, -1)) &&
        !(s.Opp(0, 1) && s.Opp(1, 2) && !s.Opp(2, 1)))
      return s.At(2, 0);
    return s.At(1, 0);
  }
  return 0;
}

// 13. Contact with opponent stones along the edge.
int EdgeContact(Stone& s) {
  for (const Frame d : kDirections) {
    s.Use(d);
    if (s.Opp(1, 0) && s.Opp(2, 0)) {
      for (const Frame f : {d, MirrorY(d)}) {
        s.Use(f);
        if (s.OnRow(7) && !s.Opp(0, -1) && s.Empty(1, -1) && s.Empty(2, -1) && s.F(3, -1) &&
            (s.Libs(1, 0) == 3 || (s.Libs(1, 0) == 4 && s.OppCaptures(2, -1, 1, -1))))
          return s.At(1, -1);
      }
    }
    s.Use(d);
    if (s.Empty(1, 0) && s.Empty(2, 0) && !s.Opp(3, 0)) {
      for (const Frame f : {d, MirrorY(d)}) {
        s.Use(f);
        if (s.OnRow(6) && s.Opp(1, 1) && s.Opp(2, 1) && s.F(3, 1) &&
            (s.Libs(1, 1) == 3 || (s.Libs(1, 1) == 4 && s.OppCaptures(1, 0, 2, 0))))
          return s.At(2, 0);
      }
      s.Use(d);
      if (s.Empty(3, 0) && s.Opp(4, 0)) {
        for (const Frame f : {d, MirrorY(d)}) {
          s.Use(f);
          if (!s.OnRow(7) || !s.Empty(1, -1) || !s.Empty(2, -1) || !s.Empty(3, -1) || !s.F(4, -1)) continue;
          if (s.IsMover() || s.Libs(4, -1) <= 2 || s.Opp(3, 1)) return s.At(3, -1);
          if (s.Opp(2, 1)) return s.At(3, 0);
          return s.At(2, 0);
        }
      }
    }
  }
  return 0;
}

// 14. An opponent stone in the way to a friend.
int OpponentInTheWay(Stone& s) {
  for (const Frame d : kDirections) {
    s.Use(d);
    if (s.Opp(1, 0) && s.Empty(1, -1) && s.Empty(1, 1) && s.Empty(2, 0) && s.F(3, 0)) {
      for (const Frame f : {d, MirrorY(d)}) {
        s.Use(f);
        if (s.Empty(2, -1) && !s.Opp(0, -1) && !s.Opp(3, -1) && s.Empty(1, -2)) return s.At(1, -1);
      }
    }
    s.Use(d);
    if (s.Empty(1, 0) && s.Opp(2, 0) && s.Empty(2, -1) && s.Empty(2, 1) && s.F(3, 0)) {
      for (const Frame f : {d, MirrorY(d)}) {
        s.Use(f);
        if (s.Empty(1, -1) && !s.Opp(0, -1) && !s.Opp(3, -1)) return s.At(2, -1);
      }
    }
  }
  for (const Frame d : kDirections) {
    s.Use(d);
    if (!s.OneOppOneEmpty(1, 0, 2, 0)) continue;
    const bool nearOccupied = !s.Empty(1, 0);
    for (const Frame f : {d, MirrorY(d)}) {
      s.Use(f);
      if (s.Empty(0, 1) && s.Empty(1, 1) && s.Empty(2, 1) && s.F(3, 1) && s.Libs(3, 1) > 2 && !s.Opp(0, 2) &&
          !s.Opp(1, 2) && !s.Opp(2, 2))
        return nearOccupied ? s.At(1, 1) : s.At(2, 1);
    }
  }
  for (const Frame f : kDirections) {
    s.Use(f);
    if (s.Empty(1, 0) && s.Empty(2, 0) && s.Empty(3, 0) && !s.StoneOrBlock(1, -1) && !s.StoneOrBlock(1, 1) &&
        !s.StoneOrBlock(3, -1) && !s.StoneOrBlock(3, 1) && s.F(4, 0) &&
        (!s.StoneOrBlock(2, -1) || !s.StoneOrBlock(2, 1)) && s.LibsAfter(1, 0) > 2)
      return s.At(2, 0);
  }
  return 0;
}

// 15. An opponent stone three points away, passed beside a friend.
int OpponentThreeAway(Stone& s) {
  for (const Frame f : kDirections) {
    s.Use(f);
    if (!s.Empty(1, 0) || !s.Empty(2, 0) || !s.Opp(3, 0)) continue;
    if (s.Empty(1, 1) && s.Empty(2, 1) && s.F(3, 1))
      return (s.Empty(1, 2) && s.Empty(2, 2) && s.Empty(1, -1) && s.Empty(2, -1)) ? s.At(2, 0) : s.At(2, 1);
    if (s.Empty(1, -1) && s.Empty(2, -1) && s.F(3, -1))
      return (!s.Empty(1, -2) || !s.Empty(2, -2) || !s.Empty(1, 1) || !s.Empty(2, 1)) ? s.At(2, -1) : s.At(2, 0);
  }
  return 0;
}

// 16. A diagonal step into open space.
int DiagonalIntoOpenSpace(GameRecord& r, Stone& s, int p) {
  const int column = r.pointX[p];
  const int row = r.pointY[p];
  for (const Frame f : {kPlusX, MirrorY(kPlusX), MirrorX(kPlusX), MirrorX(MirrorY(kPlusX))}) {
    s.Use(f);
    if (!s.Empty(0, -1) || !s.Empty(-1, 0) || !s.Empty(-1, -1)) continue;
    if (!s.Empty(-1, -2) && !s.Empty(-2, -1)) continue;
    // The (1,-1) image reads its x side with "or" where the others read "neither".
    const bool xSide = (f.sx == -1 && f.sy == 1) ? (!s.Opp(-2, 0) || !s.Opp(-2, -1))
                                                 : (!s.Opp(-2, 0) && !s.Opp(-2, -1));
    if (!xSide && !(!s.Opp(0, -2) && !s.Opp(-1, -2))) continue;
    if (s.F(-2, -2)) return s.At(-1, -1);
    const bool inside = (f.sx == 1 ? column > 8 : column < 12) && (f.sy == 1 ? row > 8 : row < 12);
    if (inside && s.Empty(-2, -2) && !s.Opp(-2, -1) && !s.Opp(-1, -2) && !s.Opp(-1, -3) && !s.Opp(-2, -3) &&
        !s.Opp(-3, -1) && !s.Opp(-3, -2) && !s.Opp(-3, -3) &&
        (s.F(-1, -3) || s.F(-2, -3) || s.F(-3, -1) || s.F(-3, -2) || s.F(-3, -3)))
      return s.At(-1, -1);
  }
  return 0;
}

// 17. A large knight's move past an opponent stone to a friend.
int LargeKnight(Stone& s) {
  const Frame plusY{1, 1, false};  // the rule is written for +y: b is the direction of travel
  for (const Frame d : {plusY, MirrorY(plusY), Frame{1, 1, true}, Frame{1, -1, true}}) {
    s.Use(d);
    if (!s.Empty(0, 1) || !s.Opp(0, 2) || !s.Free(-1, 2) || !s.Free(1, 2) || !s.Empty(0, 3)) continue;
    for (const Frame f : {d, MirrorX(d)}) {
      s.Use(f);
      if (s.Empty(-1, 0) && s.Empty(-1, 1) && s.Empty(-2, 2) && s.Empty(-2, 3) && s.Empty(-1, 3) && s.F(-1, 4) &&
          s.Libs(-1, 4) > 2 && !s.Opp(-2, 4) && (s.Empty(1, 3) || s.Own(0, 4)))
        return s.At(-1, 2);
    }
  }
  return 0;
}

// 18. A long extension to a friend five points away.
int LongExtension(Stone& s) {
  s.Use(kPlusX);
  if (s.Empty(-1, -1)) {
    if (s.Empty(-1, 0) && s.Free(-2, 0) && s.Empty(-3, 0) && s.Empty(-4, 0) && s.Empty(-2, -1) &&
        s.Empty(-3, -1) && s.Empty(-4, -1) && s.Empty(-1, 1) && s.Empty(-2, 1) && s.Empty(-3, 1) &&
        s.Empty(-4, 1) && s.F(-5, 0))
      return s.At(-2, 0);
    if (s.Empty(0, -1) && s.Free(0, -2) && s.Empty(0, -3) && s.Empty(0, -4) && s.Empty(-1, -2) &&
        s.Empty(-1, -3) && s.Empty(-1, -4) && s.Empty(1, -1) && s.Empty(1, -2) && s.Empty(1, -3) &&
        s.Empty(1, -4) && s.F(0, -5))
      return s.At(0, -2);
  }
  if (!s.Empty(1, 1)) return 0;
  if (s.Empty(1, 0) && s.Free(2, 0) && s.Empty(3, 0) && s.Empty(4, 0) && s.Empty(1, -1) && s.Empty(2, -1) &&
      s.Empty(3, -1) && s.Empty(4, -1) && s.Empty(2, 1) && s.Empty(3, 1) && s.Empty(4, 1) && s.F(5, 0))
    return s.At(2, 0);
  if (s.Empty(0, 1) && s.Free(0, 2) && s.Empty(0, 3) && s.Empty(0, 4) && s.Empty(-1, 1) && s.Empty(-1, 2) &&
      s.Empty(-1, 3) && s.Empty(-1, 4) && s.Empty(1, 2) && s.Empty(1, 3) && s.Empty(1, 4) && s.F(0, 5))
    return s.At(0, 2);
  return 0;
}

// Adds delta to the label of every stone that carries label: the unit moves
// one closed class up or down.
void ShiftUnitLabel(GameRecord& r, int label, int delta) {
  for (int q = 0; q < r.mapCopyBytes; ++q) {
    if (IsStone(r, q) && r.groupLabel[q] == label) r.groupLabel[q] += delta;
  }
}

// The stone at p has a stored status digit above 3: not weak in the sense of IsWeakInClass.
bool HasStrongDigit(const GameRecord& r, int p) { return ChainStatusOf(r, p) > weakInClassDigitMost; }

// The stone at p is in the closed class just above classLabel (below the next
// class up), and its chain's stored status digit is at most 3.
bool IsWeakStoneOfClass(const GameRecord& r, int p, int classLabel) {
  const int label = r.groupLabel[p];
  return label > classLabel && label < classLabel + closedSideStep && !HasStrongDigit(r, p);
}

}  // namespace

int FindSecondLineExtension(GameRecord& r, int p) {
  Stone s(r, p);
  if (r.edgeDistanceY[p] == 2) {
    for (const Frame f : {kPlusX, kMinusX}) {
      s.Use(f);
      if (s.Empty(1, 0) && s.Free(2, 0) && s.Empty(3, 0) && s.Empty(4, 0) && s.Empty(1, -1) && s.Empty(2, -1) &&
          s.Empty(3, -1) && s.Empty(4, -1) && s.Empty(1, 1) && s.Empty(2, 1) && s.Empty(3, 1) && s.Empty(4, 1))
        return s.At(2, 0);
    }
  }
  if (r.edgeDistanceX[p] != 2) return 0;
  for (const Frame f : {kPlusY, kMinusY}) {
    s.Use(f);
    if (s.Empty(1, 0) && s.Free(2, 0) && s.Empty(3, 0) && s.Empty(4, 0) && s.Empty(1, -1) && s.Empty(2, -1) &&
        s.Empty(3, -1) && s.Empty(4, -1) && s.Empty(1, 1) && s.Empty(2, 1) && s.Empty(3, 1) && s.Empty(4, 1))
      return s.At(2, 0);
  }
  return 0;
}

int FindWeakStoneLink(GameRecord& r, int p) {
  Stone s(r, p);
  if (const int q = CutDiagonal(s)) return q;
  if (const int q = LinkedThroughMark(s)) return q;
  if (const int q = OnePointJump(s)) return q;
  if (s.OwnLibs() > 1) {
    if (const int q = TwoPointJump(s)) return q;
  }
  if (s.OwnLibs() >= 2) {
    for (int (*rule)(Stone&) : {HaneUnderPush, ThirdLine, DiagonalKnight, TwoLibertyNeighbour, UnholdableCut,
                                CrawlUnderHane, EdgeDiagonal, OpenTwoPointJump, EdgeContact}) {
      if (const int q = rule(s)) return q;
    }
  }
  if (s.OwnLibs() > 2) {
    if (const int q = OpponentInTheWay(s)) return q;
  }
  if (const int q = OpponentThreeAway(s)) return q;
  if (const int q = DiagonalIntoOpenSpace(r, s, p)) return q;
  if (const int q = LargeKnight(s)) return q;
  return LongExtension(s);
}

void MarkWeakGroupKeyPoints(GameRecord& r, int flag) {
  // A friend is any stone below strongBelow or with a status digit above 3;
  // the last run counts only the units closed three times or less.
  const int strongBelow = flag == 0 ? atariOrClosedLabel : closedThriceLabel;
  WalkListedStones(r, [&r, strongBelow](int p) {
    const int label = r.groupLabel[p];
    const bool strong = label < strongBelow || statusDigit(label) > weakInClassDigitMost;
    if (strong && r.snapbackPartner[ChainOf(r, p)] == 0) r.regionMarks[p] = r.boardColour[p];
  });

  // Newest stone first, so the newest stone of a unit tries its links first.
  WalkListedStones(r, [&r](int p) {
    if (!IsWeakInClass(r.groupLabel[p], atariOrClosedLabel)) return;
    const int chain = ChainOf(r, p);
    if (r.chainLiberties[p] <= 1 && r.escapeLiberties[chain] == 0) return;
    const int colour = r.boardColour[p];
    const int link = FindWeakStoneLink(r, p);
    if (link > linkedThroughMark) {
      int& mark = r.vitalPoints[link];
      if (mark == keyPointBase + Opponent(colour)) {  // the other colour wants it too
        mark = keyPointBoth;
      } else if (mark != keyPointBoth) {
        mark = keyPointBase + colour;
      }
    } else if (link == 0) {
      const int extension = FindSecondLineExtension(r, p);
      if (extension == 0) return;
      r.vitalPoints[extension] = secondLineExtensionMark;
    }
    ShiftUnitLabel(r, r.groupLabel[p], -closedSideStep);
  });

  if (flag == 1) {
    for (int q = 0; q < r.mapCopyBytes; ++q) {
      if (const int chain = ChainOf(r, q)) r.chainStatusDigit[chain] = statusDigit(r.groupLabel[q]);
    }
    // A weak unit closed three times between two strong own stones at one-point jumps is closed once less.
    WalkListedStones(r, [&r](int p) {
      if (!IsWeakStoneOfClass(r, p, closedThriceLabel)) return;
      Stone s(r, p);
      bool between = false;
      for (const Frame f : {kPlusX, kPlusY}) {
        s.Use(f);
        if (s.Empty(1, 0) && s.Empty(-1, 0) && s.Own(2, 0) && s.Own(-2, 0) && HasStrongDigit(r, s.At(2, 0)) &&
            HasStrongDigit(r, s.At(-2, 0)))
          between = true;
      }
      if (between) ShiftUnitLabel(r, r.groupLabel[p], -closedSideStep);
    });
    // A weak unit closed twice with opponent stones on one diagonal and open space beside is closed once more.
    WalkListedStones(r, [&r](int p) {
      if (!IsWeakStoneOfClass(r, p, closedTwiceLabel)) return;
      Stone s(r, p);
      bool open = false;
      for (const Frame f : {kPlusX, MirrorY(kPlusX)}) {
        s.Use(f);
        if (s.Opp(-1, 1) && s.Opp(1, -1) &&
            ((s.Empty(-1, 0) && s.Empty(0, -1) && s.Empty(-1, -1) && s.Empty(-2, -1) && s.Empty(-1, -2) &&
              s.Empty(-2, -2)) ||
             (s.Empty(1, 0) && s.Empty(0, 1) && s.Empty(1, 1) && s.Empty(2, 1) && s.Empty(1, 2) && s.Empty(2, 2))))
          open = true;
      }
      if (open) ShiftUnitLabel(r, r.groupLabel[p], closedSideStep);
    });
  }

  for (int q = 0; q < r.mapCopyBytes; ++q) r.regionMarks[q] = 0;
}

}  // namespace go
