// Cut marks and atari mouths: the diagonal shape marks, the cut rules of the
// diagonal pair, one-point jump and knight's move, and the atari-mouth pass.
#include "engine/analysis/cut_marks.h"

#include "game/board_predicates.h"
#include "game/board_primitives.h"
#include "game/rule_frame.h"
#include "engine/core/capture_probes.h"
#include "engine/core/capture_queries.h"
#include "engine/core/reading_board.h"

namespace go {
namespace {

// The facts of the stone s that every rule reads, and the marks the rules write.
struct Shape : PointView {
  GameRecord& board;
  int closure;  // bordersBlack or bordersWhite
  int mark;     // 1 black, 2 white

  Shape(GameRecord& rec, int s)
      : PointView(rec, rec.boardColour[s]), board(rec), closure(SideCode(x)), mark(CutMarkOf(x)) {}

  bool OppWith(int p, int moreThan) const { return O(p) && Lib(p) > moreThan; }
  // Exactly one of the two points is an own stone and the other is empty.
  bool OneOwnOneEmpty(int p, int q) const { return OneHoldsOtherEmpty(r, p, q, x); }
  // The chain through the stone at p is a ko-like stone or has a recapture.
  bool KoOrSnapback(int p) const { return OfChain(r.koShapeFlag, p) != 0 || OfChain(r.snapbackPartner, p) != 0; }
  void Close(int p) const { board.groupLabel[p] = closure; }
  void CutMark(int p) const { board.vitalPoints[p] = board.vitalPoints[p] != 0 ? cutMarkBoth : mark; }
};

// The point of move n when the stone there stands in a chain with at least
// minLibs liberties, else 0.
int MoveStone(const GameRecord& r, int n, int minLibs) {
  const int s = r.moveList[n];
  if (s <= 0 || !IsStone(r, s) || r.chainLiberties[s] < minLibs) return 0;
  return s;
}

// The diagonal pair of s toward the canonical s+22, in one orientation.
void DiagonalPair(const Shape& k, const CopyAt& f) {
  GameRecord& r = k.board;
  const int d = f.At(1, 1);
  const int p = f.At(1, 0);
  const int q = f.At(0, 1);
  if (!k.X(d) || k.Lib(d) <= 1 || k.X(p) || k.X(q)) return;
  struct Cut {
    int point;
    int other;  // the other cutting point
    int side1;  // the other two neighbours of the point
    int side2;
  };
  const Cut cuts[2] = {{p, q, f.At(1, -1), f.At(2, 0)}, {q, p, f.At(-1, 1), f.At(0, 2)}};
  for (const Cut& c : cuts) {
    if (!k.Empty(c.point)) continue;
    auto koStone = [&](int n) { return k.Stone(n) && k.Lib(n) == 1 && k.KoOrSnapback(n); };
    if (koStone(c.side1) || koStone(c.side2)) {
      if (k.OppWith(c.other, 1)) r.vitalPoints[c.point] = k.mark;
      continue;
    }
    if (IsCapturableIfPlayed(r, k.o, k.x, r.moveCount, c.point)) {
      k.Close(c.point);
    } else if (k.O(c.other) && (k.Lib(c.other) > 1 || k.KoOrSnapback(c.other))) {
      r.vitalPoints[c.point] = k.mark;
    }
  }
}

// The opponent's push beside the gap g at the side point `push` (opponent
// stone) is answered, with the empty side point `side`, the ends e1/e2 beside
// s and K on the pushed side.
bool PushAnswered(const Shape& k, int push, int side, int nearEnd, int farEnd, int g) {
  GameRecord& r = k.board;
  if (k.Lib(push) == 2) {
    if (k.OneOwnOneEmpty(nearEnd, farEnd)) return true;
    const bool twoLibEnd = (k.O(nearEnd) && k.Lib(nearEnd) == 2) || (k.O(farEnd) && k.Lib(farEnd) == 2);
    if (twoLibEnd && LibertiesAfterMove(r, k.x, side) > 2) return true;
  }
  return IsGapDefended(r, k.o, k.x, farEnd, nearEnd, side, g);
}

// An end of the jump can be taken by the opponent: a stone of its own in atari
// that can still escape, or an empty point it can hold after the exchange at
// the gap (or at once when the stone beside it is short of liberties).
bool EndCanBeTaken(const Shape& k, int end, int otherEnd, int g, int libsBeside) {
  GameRecord& r = k.board;
  if (k.O(end) && k.Lib(end) == 1) return r.escapeLiberties[ChainOf(r, end)] != 0;
  if (!k.Empty(end)) return false;
  return libsBeside < 3 || IsSafeAfterExchange(r, k.o, k.x, end, otherEnd, g);
}

// The one-point jump of s toward the canonical K = s+42, in one orientation.
// True when the rule stops here, so that the other direction is not tried.
bool OnePointJump(const Shape& k, const CopyAt& f) {
  GameRecord& r = k.board;
  const int s = f.s;
  const int kk = f.At(2, 0);
  const int g = f.At(1, 0);
  const int l = f.At(1, -1);
  const int rr = f.At(1, 1);
  if (!k.Empty(g) || !k.X(kk) || k.Lib(kk) <= 1) return false;
  // The ends of the jump: beside s and beside K, on the low and high y sides.
  const int sLow = f.At(0, -1);
  const int sHigh = f.At(0, 1);
  const int kLow = f.At(2, -1);
  const int kHigh = f.At(2, 1);

  if (k.Empty(l) && k.Empty(rr)) {
    k.Close(g);
  } else if (k.Empty(l) && (k.O(rr) || k.Lib(rr) == 1)) {
    k.Close(l);
  } else if (k.Empty(rr) && (k.O(l) || k.Lib(l) == 1)) {
    k.Close(rr);
  }

  if (ChainOf(r, s) != ChainOf(r, kk)) {
    bool cut = k.O(l) && k.O(rr);
    if (!cut) cut = f.RowEdgeDistance(r) == 1 && (k.OppWith(l, 2) || k.OppWith(rr, 2));
    if (!cut) {
      cut = (k.X(l) && k.Lib(l) == 1 && !k.X(rr)) || (k.X(rr) && k.Lib(rr) == 1 && !k.X(l));
    }
    if (!cut && k.Empty(l) && k.OppWith(rr, 1)) cut = !PushAnswered(k, rr, l, sLow, kLow, g);
    if (!cut && k.Empty(rr) && k.OppWith(l, 1)) cut = !PushAnswered(k, l, rr, sHigh, kHigh, g);
    if (cut) {
      k.CutMark(g);
      return true;
    }
  }

  if (k.Empty(l) && k.Empty(rr)) {
    bool cut = (k.Lib(s) == 2 && !k.X(sHigh) && !k.X(sLow)) ||
               (k.Lib(kk) == 2 && !k.X(kLow) && !k.X(kHigh));
    const int flanks[4][2] = {{sHigh, sLow}, {kHigh, kLow}, {sHigh, kLow}, {kHigh, sLow}};
    for (int i = 0; i < 4 && !cut; ++i) {
      const int x = flanks[i][0];
      const int y = flanks[i][1];
      if (!k.OppWith(x, 1) || !k.OppWith(y, 1)) continue;
      cut = (k.Lib(x) >= 4 && k.Lib(y) >= 4) || !CanAttackFlankingChain(r, k.o, k.x, x, y, rr, l, g);
    }
    if (cut) {
      k.CutMark(g);
      return true;
    }
  }

  if (k.X(l) && k.OppWith(rr, 2) && !k.X(sLow) && !k.X(kLow) &&
      EndCanBeTaken(k, sLow, kLow, g, k.Lib(s)) && EndCanBeTaken(k, kLow, sLow, g, k.Lib(kk))) {
    r.vitalPoints[g] = cutMarkJumpEnds;
    return true;
  }
  if (k.X(rr) && k.OppWith(l, 2) && !k.X(sHigh) && !k.X(kHigh) &&
      EndCanBeTaken(k, sHigh, kHigh, g, k.Lib(s)) && EndCanBeTaken(k, kHigh, sHigh, g, k.Lib(kk))) {
    r.vitalPoints[g] = cutMarkJumpEnds;
    return true;
  }
  if (!k.Empty(l) || !k.Empty(rr) || k.OneOwnOneEmpty(sHigh, kHigh) || k.OneOwnOneEmpty(sLow, kLow)) return true;

  // Each end point is strong for the opponent on its own, or as a two-liberty
  // stone with a second opponent stone at one of the points named with it.
  struct End {
    int point;
    int partner1;
    int partner2;
  };
  const End ends[4] = {{sHigh, kHigh, f.At(1, 2)},
                       {sLow, kLow, f.At(1, -2)},
                       {kLow, sLow, f.At(1, -2)},
                       {kHigh, sHigh, f.At(1, 2)}};
  for (const End& e : ends) {
    bool strong = k.OppWith(e.point, 2);
    if (!strong && k.O(e.point) && k.Lib(e.point) == 2) strong = k.O(e.partner1) || k.O(e.partner2);
    if (!strong && k.Empty(e.point)) strong = LibertiesAfterMove(r, k.o, e.point) >= 4;
    if (!strong) return false;
  }
  k.CutMark(g);
  return false;
}

// The knight's move of s toward the canonical K = s+43, in one orientation.
// True when the rule stops here, so that the later orientations are not tried.
bool KnightsMove(const Shape& k, const CopyAt& f) {
  GameRecord& r = k.board;
  const int s = f.s;
  const int kk = f.At(2, 1);
  const int a = f.At(1, 0);
  const int b = f.At(1, 1);
  const int c = f.At(2, 0);
  const int d = f.At(0, 1);
  if (!k.Empty(a) || !k.Empty(b) || !k.X(kk) || k.Lib(kk) <= 1 || k.X(d) || k.X(c)) return false;
  const int lowA = f.At(1, -1);   // s+20 canonical
  const int lowK = f.At(2, -1);   // s+41
  const int highS = f.At(0, 2);   // s+2
  const int highB = f.At(1, 2);   // s+23

  if (k.OppWith(lowA, 2) || k.OppWith(c, 2) || k.OppWith(lowK, 2)) {
    k.Close(b);
  } else if (k.Lib(s) > 2) {
    k.Close(a);
  }

  if (r.vitalPoints[a] != 0 || r.vitalPoints[b] != 0) return false;

  if (k.OppWith(c, 1) && !k.OneOwnOneEmpty(highS, highB)) {
    const bool roomyCentre = f.Row(r) == 12 && k.Lib(kk) > 3 && k.Empty(d) && k.Empty(f.At(-1, 1)) &&
                             k.Empty(highS) && k.Empty(highB);
    if (!roomyCentre) {
      const bool cuts = (k.Lib(c) == 2 && !IsLadderAfterAtari(r, k.o, k.x, ChainOf(r, c), b, a)) ||
                        (k.Lib(c) > 2 && !IsCapturableIfPlayed(r, k.o, k.x, r.moveCount, b));
      if (cuts) {
        r.vitalPoints[b] = k.mark;
        return true;
      }
    }
  }
  if (k.OppWith(d, 1) && !k.OneOwnOneEmpty(lowA, lowK)) {
    const bool roomyCentre = f.Row(r) == 7 && k.Lib(s) > 3 && k.Empty(lowA) && k.Empty(lowK) && k.Empty(c) &&
                             k.Empty(f.At(3, 0));
    if (!roomyCentre) {
      const bool cuts = (k.Lib(d) == 2 && !IsLadderAfterAtari(r, k.o, k.x, ChainOf(r, d), a, b)) ||
                        (k.Lib(d) > 2 && !IsCapturableIfPlayed(r, k.o, k.x, r.moveCount, a));
      if (cuts) {
        r.vitalPoints[a] = k.mark;
        return true;
      }
    }
  }
  if (k.Empty(c) && (k.O(highB) || k.O(highS)) && (!k.X(lowA) || k.O(lowK) || k.O(f.At(0, -1))) &&
      OpponentCanHoldPair(r, s, a, c, b)) {
    r.vitalPoints[b] = k.mark;
  } else if (k.Empty(d) && (k.O(lowA) || k.O(lowK)) &&
             (!k.X(highB) || k.O(highS) || k.O(f.At(2, 2))) && OpponentCanHoldPair(r, s, b, d, a)) {
    r.vitalPoints[a] = k.mark;
  }
  return false;
}

}  // namespace

void MarkDiagonalShapePoints(GameRecord& r) {
  // The four shapes in their order: toward s+21, s-21, s+1, s-1.
  for (int n = r.moveCount; n >= 1; --n) {
    const int s = MoveStone(r, n, 2);
    if (s == 0 || r.chainLiberties[s] != 2) continue;
    const Shape k(r, s);
    for (const Copy& c : sideCopies) {
      const CopyAt f{s, c};
      const int l = f.At(1, 0);
      if (!k.Empty(l) || !k.X(f.At(2, 0))) continue;
      int h = 0;
      if (k.Empty(f.At(1, 1)) && k.X(f.At(1, -1)) && k.X(f.At(0, 1)) && k.Lib(f.At(2, 1)) > 1) {
        h = f.At(1, 1);
      } else if (k.Empty(f.At(1, -1)) && k.X(f.At(1, 1)) && k.X(f.At(0, -1)) && k.Lib(f.At(2, -1)) > 1) {
        h = f.At(1, -1);
      }
      if (h == 0) continue;
      if (LibertiesAfterMove(r, k.x, h) == 1 && LibertiesAfterMove(r, k.o, h) > 2) {
        const bool engineSide = IsMoverColour(r, k.x);
        r.vitalPoints[l] = engineSide ? ShapeMarkOf(k.x) : otherSideShapeMark;
      }
      break;
    }
  }
}

void MarkCutPoints(GameRecord& r, int s) {
  MarkDiagonalPairCuts(r, s);
  MarkOnePointJumpCuts(r, s);
  MarkKnightsMoveCuts(r, s);
}

void MarkDiagonalPairCuts(GameRecord& r, int s) {
  if (!IsStone(r, s)) return;
  const Shape k(r, s);
  DiagonalPair(k, {s, {21, 1}});
  DiagonalPair(k, {s, {-21, 1}});
}

void MarkOnePointJumpCuts(GameRecord& r, int s) {
  if (!IsStone(r, s)) return;
  const Shape k(r, s);
  if (!OnePointJump(k, {s, {21, 1}})) OnePointJump(k, {s, {1, 21}});
}

void MarkKnightsMoveCuts(GameRecord& r, int s) {
  if (!IsStone(r, s)) return;
  const Shape k(r, s);
  for (const Copy& c : {Copy{21, 1}, Copy{21, -1}, Copy{1, 21}, Copy{1, -21}}) {
    if (KnightsMove(k, {s, c})) break;
  }
}

void MarkAtariMouths(GameRecord& r) {
  for (int n = r.moveCount; n >= 1; --n) {
    const int s = MoveStone(r, n, 2);
    if (s == 0) continue;
    const Shape k(r, s);
    for (const Copy& c : axisCopies) {
      const CopyAt f{s, c};
      const int mouth = f.At(1, 0);
      if (!k.Stone(mouth) || k.Lib(mouth) != 1 || !k.X(f.At(2, 0))) continue;
      const int chain = ChainOf(r, mouth);
      if (r.escapeLiberties[chain] == 0) continue;
      auto openSide = [&](int corner, int p, int q) {
        return k.X(corner) && k.Empty(p) && k.Empty(q) && r.groupLabel[p] != k.closure && r.groupLabel[q] != k.closure;
      };
      if (openSide(f.At(1, 1), f.At(0, 1), f.At(2, 1)) || openSide(f.At(1, -1), f.At(0, -1), f.At(2, -1))) {
        r.eyeShapeFlag[chain] = 1;
      }
    }
  }
}

bool OpponentCanHoldPair(GameRecord& r, int s, int p, int q2, int q3) {
  const int own = r.boardColour[s];
  const int opp = Opponent(own);
  if (!IsEmpty(r, p) || !IsEmpty(r, q3) || !IsEmpty(r, q2)) return false;
  if (HasNoStoneAround(r, opp, q3) && HasNoStoneAround(r, opp, q2)) return false;
  const int top = r.moveCount;
  if (WithReadingStones(r, top, {{own, p}, {opp, q3}}, 1,
                        [&](int t) { return IsCapturableIfPlayed(r, opp, own, t, q2); })) {
    return false;
  }
  return WithReadingStones(r, top, {{own, p}, {opp, q2}}, 0,
                           [&](int t) { return !IsCapturableIfPlayed(r, opp, own, t, q3); });
}

bool HasNoStoneAround(const GameRecord& r, int colour, int p) {
  for (int d : aroundOffsets) {
    if (r.boardColour[p + d] == colour) return false;
  }
  return true;
}

bool IsGapDefended(GameRecord& r, int opp, int own, int p1, int p2, int q1, int q2) {
  const PointMap& b = r.boardColour;
  if (!IsEmpty(r, q2) || !IsEmpty(r, q1) || b[p2] == opp || b[p1] == opp) return false;
  if (b[p2] == own && b[p1] == own) return true;
  if (r.edgeDistance[p2] == 2 && r.edgeDistance[p1] == 2 && CountEmptyNeighbours(r, p2) == 3 &&
      CountEmptyNeighbours(r, p1) == 3) {
    return true;
  }
  auto holds = [&](int p) { return b[p] == own || (IsEmpty(r, p) && LibertiesAfterMove(r, opp, p) < 3); };
  const bool f2 = holds(p2);
  const bool f1 = holds(p1);
  if ((f1 && f2) || IsCapturableIfPlayed(r, opp, own, r.moveCount, q2)) return true;
  return WithReadingStones(r, r.moveCount, {{opp, q2}, {own, q1}}, 0, [&](int t) {
    return (f2 && IsEmpty(r, p1) && IsCapturableIfPlayed(r, opp, own, t, p1)) ||
           (f1 && IsEmpty(r, p2) && IsCapturableIfPlayed(r, opp, own, t, p2));
  });
}

int CountEmptyNeighbours(const GameRecord& r, int p) {
  int count = 0;
  for (int d : neighbourOffsets) {
    if (IsEmpty(r, p + d)) ++count;
  }
  return count;
}

bool CanAttackFlankingChain(GameRecord& r, int opp, int own, int p1, int p2, int q1, int q2, int q3) {
  if (!IsEmpty(r, q3) || !IsEmpty(r, q2) || !IsEmpty(r, q1) || IsEmpty(r, p2) || IsEmpty(r, p1)) return false;
  const int c = LibertiesAfterMove(r, own, q2);
  const int d = LibertiesAfterMove(r, own, q1);
  if (c <= 2 && d <= 2) return false;
  if ((c >= 3 && LibertiesOf(r, p2) == 2) || (d >= 3 && LibertiesOf(r, p1) == 2)) return true;
  if (c > 2 && LibertiesOf(r, p2) == 3 &&
      WithReadingStones(r, r.moveCount, {{opp, q3}, {own, q2}}, 0,
                        [&](int t) { return IsChainCapturable(r, opp, own, t, p2); })) {
    return true;
  }
  if (d >= 3 && LibertiesOf(r, p1) == 3) {
    return WithReadingStones(r, r.moveCount, {{opp, q3}, {own, q1}}, 0,
                             [&](int t) { return IsChainCapturable(r, opp, own, t, p1); });
  }
  return false;
}

}  // namespace go
