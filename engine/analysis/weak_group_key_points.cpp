// Key points of weak units: the linking rules for one weak stone, the
// second-line extension, and the pass that marks them and adjusts the labels.
#include "engine/analysis/weak_group_key_points.h"

#include "engine/analysis/cut_marks.h"
#include "engine/core/capture_queries.h"
#include "game/board_predicates.h"
#include "game/board_primitives.h"
#include "game/chain_walks.h"
#include "game/rule_frame.h"

namespace go {
namespace {

// The copies of a rule written for +x: the canonical (1, 0) toward +x, -x, +y
// and -y (sideCopies), each with its mirror in the rule's y (RowsMirrored)
// or x (ColumnsMirrored).
constexpr Copy kPlusX{21, 1};
constexpr Copy kPlusY{1, 21};

// The view of the board around one weak stone through the copy in use.
class Stone : public CopyView {
 public:
  Stone(GameRecord& rec, int p) : CopyView(rec, p, kPlusX), board_(rec) {}

  void Use(Copy c) { copy = c; }
  // A stone or a probe block: the three-point rule of group 14 counts a block as occupied.
  bool StoneOrBlock(int a, int b) const { return HoldsStone(a, b); }
  // A friend: a stone of the weak stone's colour that the pass marked in regionMarks.
  bool F(int a, int b) const { return board_.regionMarks[At(a, b)] == x; }
  bool JumpCut(int a, int b) const { return Mark(a, b) == cutMarkJumpEnds; }
  int OwnLibs() const { return Lib(s); }
  // One of the two points holds an opponent stone and the other is empty.
  bool OneOppOneEmpty(int a1, int b1, int a2, int b2) const {
    return OneHoldsOtherEmpty(r, At(a1, b1), At(a2, b2), o);
  }
  bool IsMover() const { return IsMoverColour(r, x); }
  int LibsAfter(int a, int b) const { return LibertiesAfterMove(board_, x, At(a, b)); }
  int OppLibsAfterWithCaptures(int a, int b) const { return LibertiesAfterMoveWithCaptures(board_, o, x, At(a, b)); }
  bool OppCaptures(int a1, int b1, int a2, int b2) const {
    return IsCapturableAfterOneStoneIfFree(board_, o, x, At(a1, b1), At(a2, b2));
  }

 private:
  GameRecord& board_;
};

// 1. A diagonal friend cut off by an opponent stone: the other cutting point.
int CutDiagonal(Stone& s) {
  for (const Copy f : sideCopies) {
    s.Use(f);
    if (s.Empty(1, 0) && ((s.F(1, -1) && s.O(0, -1)) || (s.F(1, 1) && s.O(0, 1)))) return s.At(1, 0);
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
  for (const Copy f : sideCopies) {
    s.Use(f);
    if (!s.Empty(1, 0) || !s.F(2, 0)) continue;
    if (s.JumpCut(1, 0) || (s.X(1, -1) && (s.JumpCut(0, -1) || s.JumpCut(2, -1))) ||
        (s.X(1, 1) && (s.JumpCut(0, 1) || s.JumpCut(2, 1))))
      return linkedThroughMark;
    return s.At(1, 0);
  }
  return 0;
}

// 4. A two-point jump to a friend.
int TwoPointJump(Stone& s) {
  for (const Copy f : sideCopies) {
    s.Use(f);
    if (!s.Empty(1, 0) || !s.Empty(2, 0) || !s.F(3, 0)) continue;
    if (s.X(1, -1) || s.X(1, 1) || s.X(2, -1) || s.X(2, 1)) continue;
    const bool open = (!s.O(1, -1) && !s.O(1, 1)) || (!s.O(2, -1) && !s.O(2, 1)) ||
                      (s.Empty(0, 1) && s.Empty(1, 1) && s.Empty(2, 1) && s.Empty(3, 1)) ||
                      (s.Empty(0, -1) && s.Empty(1, -1) && s.Empty(2, -1) && s.Empty(3, -1));
    if (!open) continue;
    if (s.O(2, -1) || s.O(2, 1) || (!s.O(0, 1) && !s.O(0, -1) && !s.O(1, -1) && !s.O(1, 1)))
      return s.At(2, 0);
    return s.At(1, 0);
  }
  return 0;
}

// 5. A hane under an opponent stone pushing between the stone and a friend.
int HaneUnderPush(Stone& s) {
  for (const Copy d : sideCopies) {
    s.Use(d);
    if (!s.O(1, 0) || s.Lib(1, 0) <= 1 || !s.F(2, 0)) continue;
    for (const Copy f : {d, d.RowsMirrored()}) {
      s.Use(f);
      if (s.Empty(0, -1) && s.Empty(1, -1) && s.Empty(2, -1) && !s.O(-1, -1) &&
          (s.Lib(1, 0) == 2 || (!s.O(0, -2) && !s.O(1, -2) && !s.O(2, -2))))
        return s.At(1, -1);
    }
  }
  return 0;
}

// 6. On the third line, sliding under an opponent stone towards a friend.
int ThirdLine(Stone& s) {
  for (const Copy base : {kPlusX, kPlusX.RowsMirrored(), kPlusY, kPlusY.RowsMirrored()}) {
    s.Use(base);
    if (!(s.Row() == 8) || !s.Empty(0, -1)) continue;
    for (const Copy f : {base, base.ColumnsMirrored()}) {
      s.Use(f);
      if (!s.Empty(1, -1) || !s.Empty(2, -1) || !s.Empty(1, -2) || !s.Empty(3, -1) || !s.F(3, 0) ||
          !s.OneOppOneEmpty(1, 0, 2, 0))
        continue;
      if (s.O(1, 0) && (s.Lib(1, 0) < 4 || s.X(-1, -1)) && s.LibsAfter(0, -1) > 2) return s.At(1, -1);
      if (s.O(2, 0) && (s.Lib(2, 0) < 4 || s.X(4, -1))) return s.At(2, -1);
    }
  }
  return 0;
}

// 7. A diagonal knight's move to a friend.
int DiagonalKnight(Stone& s) {
  for (const Copy d : sideCopies) {
    s.Use(d);
    if (!s.Empty(1, 0) || s.X(2, 0)) continue;
    for (const Copy f : {d, d.RowsMirrored()}) {
      s.Use(f);
      if (s.Empty(1, -1) && s.F(2, -1) && !s.X(0, -1) && (s.Lib(2, 0) < 3 || s.Lib(0, -1) < 3))
        return (s.O(0, 1) || s.O(1, 1) || s.OwnLibs() < 4) ? s.At(1, 0) : s.At(1, -1);
    }
  }
  return 0;
}

// 8. A neighbour with two liberties between the stone and a friend.
int TwoLibertyNeighbour(Stone& s) {
  for (const Copy d : sideCopies) {
    s.Use(d);
    if (s.Lib(1, 0) != 2) continue;
    for (const Copy f : {d, d.RowsMirrored()}) {
      s.Use(f);
      if (!s.F(2, -1)) continue;
      if (s.Empty(1, -1) && s.Empty(0, -1)) return s.At(1, -1);
      if (s.Empty(2, 0) && s.Empty(2, 1) && s.X(0, 1) && s.X(1, 1)) return s.At(2, 0);
    }
  }
  return 0;
}

// 9. A cut between two opponent stones that the opponent cannot hold.
int UnholdableCut(Stone& s) {
  for (const Copy d : sideCopies) {
    s.Use(d);
    if (!s.Empty(1, 0)) continue;
    for (const Copy f : {d, d.RowsMirrored()}) {
      s.Use(f);
      if (!s.Empty(1, -1) || !s.O(0, -1) || !s.O(2, -1)) continue;
      const bool friendBehind =
          s.F(1, -2) || (s.Empty(1, -2) && (s.F(0, -2) || s.F(2, -2)) && s.OppLibsAfterWithCaptures(1, -2) == 2);
      if (friendBehind && s.OppLibsAfterWithCaptures(1, 0) == 2) return s.At(1, -1);
    }
  }
  return 0;
}

// 10. Crawling under an opponent hane towards a friend.
int CrawlUnderHane(Stone& s) {
  for (const Copy f : sideCopies) {
    s.Use(f);
    if (!s.Empty(1, 0) || !s.Empty(2, 0)) continue;
    if (!((s.O(1, 1) && s.F(2, 1)) || (s.O(1, -1) && s.F(2, -1)))) continue;
    if (s.Lib(1, 1) == 2 || s.Lib(1, -1) == 2) return s.At(1, 0);
    if (s.Empty(3, 0) && s.Empty(4, 0) && s.Empty(3, -1) && s.Empty(3, 1) && !s.O(4, -1) && !s.O(4, 1) &&
        s.F(5, 0))
      return s.At(1, 0);
    if (s.OppCaptures(2, 0, 1, 0)) return s.At(1, 0);
  }
  return 0;
}

// 11. A diagonal step beside an opponent stone towards a friend near the edge.
int EdgeDiagonal(Stone& s) {
  for (const Copy f : {Copy{21, 1}, Copy{21, -1}, Copy{-21, 1}, Copy{-21, -1}}) {
    s.Use(f);
    if (!s.Empty(-1, -1)) continue;
    if (s.Empty(0, -1) && ((s.Row() == 7) || s.Empty(0, -2)) && s.O(-1, 0) && s.F(-2, -1)) return s.At(-1, -1);
    if (s.Empty(-1, 0) && ((s.Column() == 7) || s.Empty(-2, 0)) && s.O(0, -1) && s.F(-1, -2)) return s.At(-1, -1);
  }
  return 0;
}

// 12. An open two-point jump beside a friend.
int OpenTwoPointJump(Stone& s) {
  for (const Copy f : sideCopies) {
    s.Use(f);
    if (!s.Empty(1, 0) || !s.Empty(2, 0) || !s.Empty(3, 0) || s.F(2, -1) || s.F(2, 1)) continue;
    const bool lowOpen = (!s.O(1, -1) || s.Lib(1, -1) <= 2) && (!s.O(2, -1) || s.Lib(2, -1) < 3);
    const bool highOpen = (!s.O(1, 1) || s.Lib(1, 1) <= 2) && (!s.O(2, 1) || s.Lib(2, 1) <= 2);
    if (!lowOpen && !highOpen) continue;
    const bool high = s.F(3, 1) && !s.X(1, 1) && (s.OwnLibs() > 2 || s.Empty(1, 1) || s.Lib(1, 1) == 3) &&
                      !(s.O(1, 1) && s.O(2, 1));
    const bool low = s.F(3, -1) && !s.X(1, -1) && (s.OwnLibs() > 2 || s.Empty(1, -1) || s.Lib(1, -1) == 3) &&
                     !(s.O(1, -1) && s.O(2, -1));
    if (!high && !low) continue;
    if (!s.O(1, -1) && !s.O(1, 1) && !(s.O(0, -1) && s.O(1, -2) && !s.O(2, -1)) &&
        !(s.O(0, 1) && s.O(1, 2) && !s.O(2, 1)))
      return s.At(2, 0);
    return s.At(1, 0);
  }
  return 0;
}

// 13. Contact with opponent stones along the edge.
int EdgeContact(Stone& s) {
  for (const Copy d : sideCopies) {
    s.Use(d);
    if (s.O(1, 0) && s.O(2, 0)) {
      for (const Copy f : {d, d.RowsMirrored()}) {
        s.Use(f);
        if ((s.Row() == 7) && !s.O(0, -1) && s.Empty(1, -1) && s.Empty(2, -1) && s.F(3, -1) &&
            (s.Lib(1, 0) == 3 || (s.Lib(1, 0) == 4 && s.OppCaptures(2, -1, 1, -1))))
          return s.At(1, -1);
      }
    }
    s.Use(d);
    if (s.Empty(1, 0) && s.Empty(2, 0) && !s.O(3, 0)) {
      for (const Copy f : {d, d.RowsMirrored()}) {
        s.Use(f);
        if ((s.Row() == 6) && s.O(1, 1) && s.O(2, 1) && s.F(3, 1) &&
            (s.Lib(1, 1) == 3 || (s.Lib(1, 1) == 4 && s.OppCaptures(1, 0, 2, 0))))
          return s.At(2, 0);
      }
      s.Use(d);
      if (s.Empty(3, 0) && s.O(4, 0)) {
        for (const Copy f : {d, d.RowsMirrored()}) {
          s.Use(f);
          if (!(s.Row() == 7) || !s.Empty(1, -1) || !s.Empty(2, -1) || !s.Empty(3, -1) || !s.F(4, -1)) continue;
          if (s.IsMover() || s.Lib(4, -1) <= 2 || s.O(3, 1)) return s.At(3, -1);
          if (s.O(2, 1)) return s.At(3, 0);
          return s.At(2, 0);
        }
      }
    }
  }
  return 0;
}

// 14. An opponent stone in the way to a friend.
int OpponentInTheWay(Stone& s) {
  for (const Copy d : sideCopies) {
    s.Use(d);
    if (s.O(1, 0) && s.Empty(1, -1) && s.Empty(1, 1) && s.Empty(2, 0) && s.F(3, 0)) {
      for (const Copy f : {d, d.RowsMirrored()}) {
        s.Use(f);
        if (s.Empty(2, -1) && !s.O(0, -1) && !s.O(3, -1) && s.Empty(1, -2)) return s.At(1, -1);
      }
    }
    s.Use(d);
    if (s.Empty(1, 0) && s.O(2, 0) && s.Empty(2, -1) && s.Empty(2, 1) && s.F(3, 0)) {
      for (const Copy f : {d, d.RowsMirrored()}) {
        s.Use(f);
        if (s.Empty(1, -1) && !s.O(0, -1) && !s.O(3, -1)) return s.At(2, -1);
      }
    }
  }
  for (const Copy d : sideCopies) {
    s.Use(d);
    if (!s.OneOppOneEmpty(1, 0, 2, 0)) continue;
    const bool nearOccupied = !s.Empty(1, 0);
    for (const Copy f : {d, d.RowsMirrored()}) {
      s.Use(f);
      if (s.Empty(0, 1) && s.Empty(1, 1) && s.Empty(2, 1) && s.F(3, 1) && s.Lib(3, 1) > 2 && !s.O(0, 2) &&
          !s.O(1, 2) && !s.O(2, 2))
        return nearOccupied ? s.At(1, 1) : s.At(2, 1);
    }
  }
  for (const Copy f : sideCopies) {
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
  for (const Copy f : sideCopies) {
    s.Use(f);
    if (!s.Empty(1, 0) || !s.Empty(2, 0) || !s.O(3, 0)) continue;
    if (s.Empty(1, 1) && s.Empty(2, 1) && s.F(3, 1))
      return (s.Empty(1, 2) && s.Empty(2, 2) && s.Empty(1, -1) && s.Empty(2, -1)) ? s.At(2, 0) : s.At(2, 1);
    if (s.Empty(1, -1) && s.Empty(2, -1) && s.F(3, -1))
      return (!s.Empty(1, -2) || !s.Empty(2, -2) || !s.Empty(1, 1) || !s.Empty(2, 1)) ? s.At(2, -1) : s.At(2, 0);
  }
  return 0;
}

// 16. A diagonal step into open space.
int DiagonalIntoOpenSpace(Stone& s) {
  for (const Copy f : {Copy{21, 1}, Copy{21, -1}, Copy{-21, 1}, Copy{-21, -1}}) {
    s.Use(f);
    if (!s.Empty(0, -1) || !s.Empty(-1, 0) || !s.Empty(-1, -1)) continue;
    if (!s.Empty(-1, -2) && !s.Empty(-2, -1)) continue;
    // The copy [-21, 1] reads its x side with "or" where the others read "neither".
    const bool xSide = f == Copy{-21, 1} ? (!s.O(-2, 0) || !s.O(-2, -1)) : (!s.O(-2, 0) && !s.O(-2, -1));
    if (!xSide && !(!s.O(0, -2) && !s.O(-1, -2))) continue;
    if (s.F(-2, -2)) return s.At(-1, -1);
    const bool inside = s.Column() > 8 && s.Row() > 8;
    if (inside && s.Empty(-2, -2) && !s.O(-2, -1) && !s.O(-1, -2) && !s.O(-1, -3) && !s.O(-2, -3) &&
        !s.O(-3, -1) && !s.O(-3, -2) && !s.O(-3, -3) &&
        (s.F(-1, -3) || s.F(-2, -3) || s.F(-3, -1) || s.F(-3, -2) || s.F(-3, -3)))
      return s.At(-1, -1);
  }
  return 0;
}

// 17. A large knight's move past an opponent stone to a friend.
int LargeKnight(Stone& s) {
  // The rule is written for +y: b is the direction of travel.
  for (const Copy d : {Copy{21, 1}, Copy{21, -1}, Copy{1, 21}, Copy{1, -21}}) {
    s.Use(d);
    if (!s.Empty(0, 1) || !s.O(0, 2) || !s.Free(-1, 2) || !s.Free(1, 2) || !s.Empty(0, 3)) continue;
    for (const Copy f : {d, d.ColumnsMirrored()}) {
      s.Use(f);
      if (s.Empty(-1, 0) && s.Empty(-1, 1) && s.Empty(-2, 2) && s.Empty(-2, 3) && s.Empty(-1, 3) && s.F(-1, 4) &&
          s.Lib(-1, 4) > 2 && !s.O(-2, 4) && (s.Empty(1, 3) || s.X(0, 4)))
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
    for (const Copy f : {kPlusX, Copy{-21, 1}}) {
      s.Use(f);
      if (s.Empty(1, 0) && s.Free(2, 0) && s.Empty(3, 0) && s.Empty(4, 0) && s.Empty(1, -1) && s.Empty(2, -1) &&
          s.Empty(3, -1) && s.Empty(4, -1) && s.Empty(1, 1) && s.Empty(2, 1) && s.Empty(3, 1) && s.Empty(4, 1))
        return s.At(2, 0);
    }
  }
  if (r.edgeDistanceX[p] != 2) return 0;
  for (const Copy f : {kPlusY, Copy{-1, 21}}) {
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
  if (const int q = DiagonalIntoOpenSpace(s)) return q;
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
      for (const Copy f : {kPlusX, kPlusY}) {
        s.Use(f);
        if (s.Empty(1, 0) && s.Empty(-1, 0) && s.X(2, 0) && s.X(-2, 0) && HasStrongDigit(r, s.At(2, 0)) &&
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
      for (const Copy f : {kPlusX, kPlusX.RowsMirrored()}) {
        s.Use(f);
        if (s.O(-1, 1) && s.O(1, -1) &&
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
