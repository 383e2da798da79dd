// Unit labelling and openness: solid, diagonal and jump links between stones of
// one colour, the atari-chain fill, and the extension marks of open directions.
#include "engine/analysis/unit_labels.h"

#include <array>

#include "engine/analysis/cut_marks.h"
#include "game/board_predicates.h"

namespace go {
namespace {

// One orientation around the point p: an offset (a, b) has a multiplied by ma
// and b by mb first, then the two axes exchanged when swap is set.
struct Frame {
  int p;
  bool swap;
  int ma;
  int mb;

  int At(int a, int b) const {
    const int u = a * ma;
    const int v = b * mb;
    return swap ? p + 21 * v + u : p + 21 * u + v;
  }
  Frame MirrorB() const { return {p, swap, ma, -mb}; }
  // The line of p across the direction of a (its row for the +x block); a
  // mirrored b axis counts the row from the other edge.
  int Row(const GameRecord& r) const {
    const int row = swap ? r.pointX[p] : r.pointY[p];
    return mb < 0 ? 20 - row : row;
  }
  // The line of p along the direction of a, counted from the edge behind it.
  int Along(const GameRecord& r) const {
    const int line = swap ? r.pointY[p] : r.pointX[p];
    return ma < 0 ? 20 - line : line;
  }
  // The distance of p from the edges across the direction of a.
  int EdgeAcross(const GameRecord& r) const { return swap ? r.edgeDistanceX[p] : r.edgeDistanceY[p]; }
};

// The four sides in the order +x, -x, +y, -y.
constexpr std::array<Frame, 4> Sides(int p) {
  return {Frame{p, false, 1, 1}, Frame{p, false, -1, 1}, Frame{p, true, 1, 1}, Frame{p, true, -1, 1}};
}

// The board facts a fill or a count reads, for one colour against the other.
struct View {
  GameRecord& r;
  int own;
  int opp;

  bool Empty(int q) const { return IsEmpty(r, q); }
  // Anything but an empty point: a stone, or a cell off the board.
  bool Occupied(int q) const { return !IsEmpty(r, q); }
  bool Own(int q) const { return r.boardColour[q] == own; }
  bool Opp(int q) const { return r.boardColour[q] == opp; }
  bool Stone(int q) const { return IsStone(r, q); }
  int Libs(int q) const { return r.chainLiberties[q]; }
  int Code(int q) const { return r.groupLabel[q]; }
  bool Marked(int q) const { return r.vitalPoints[q] != 0; }
  bool Mark15(int q) const { return r.vitalPoints[q] == cutMarkJumpEnds; }
  bool FreeOwn(int q) const { return Own(q) && r.groupLabel[q] == 0; }
  bool OwnInAtari(int q) const { return Own(q) && Libs(q) == 1; }
  bool OppWithAtLeast(int q, int libs) const { return Opp(q) && Libs(q) >= libs; }
  // A stone in atari that can simply be taken: no ko, no snapback and, unless
  // plainly is set, no escape by extending.
  bool Takeable(int q, bool plainly) const {
    const int c = ChainOf(r, q);
    if (c == 0 || Libs(q) != 1) return false;
    if (r.koShapeFlag[c] != 0 || r.snapbackPartner[c] != 0) return false;
    return plainly || r.escapeLiberties[c] == 0;
  }
  int EyeShapeFlag(int q) const {
    const int c = ChainOf(r, q);
    return c == 0 ? 0 : r.eyeShapeFlag[c];
  }
};

View FillView(GameRecord& r) { return {r, r.floodColour, r.floodOtherColour}; }

void LinkTo(GameRecord& r, int q) {
  if (FillView(r).FreeOwn(q)) FillConnectedUnit(r, q);
}

// The edge lines of the cutting points that let a diagonal through although
// its cutting points carry marks, for one diagonal (a, b).
struct Diagonal {
  int a;
  int b;
  int c1x;  // E1: libs(D) = 2 and x of C1 = c1x, or libs(p) = 2 and y of C1 = c1y
  int c1y;
  int c2x;  // E2: libs(p) = 2 and x of C2 = c2x, or libs(D) = 2 and y of C2 = c2y
  int c2y;
};

constexpr std::array<Diagonal, 4> diagonals{{
    {-1, -1, 7, 13, 13, 7},
    {-1, 1, 7, 7, 13, 13},
    {1, -1, 13, 13, 7, 7},
    {1, 1, 13, 7, 7, 13},
}};

void TryDiagonal(GameRecord& r, int p, const Diagonal& dg) {
  const View v = FillView(r);
  const int d = p + 21 * dg.a + dg.b;
  if (!v.FreeOwn(d)) return;
  const int c1 = p + 21 * dg.a;
  const int c2 = p + dg.b;
  const bool e1 = (v.Libs(d) == 2 && r.pointX[c1] == dg.c1x) || (v.Libs(p) == 2 && r.pointY[c1] == dg.c1y);
  const bool e2 = (v.Libs(p) == 2 && r.pointX[c2] == dg.c2x) || (v.Libs(d) == 2 && r.pointY[c2] == dg.c2y);
  const bool cut1 =
      v.Occupied(c1) || (v.Marked(c1) && !v.Takeable(c2, true) && (v.Code(c1) <= regionUnderEvaluation || e1));
  const bool cut2 =
      v.Occupied(c2) || (v.Marked(c2) && !v.Takeable(c1, true) && (v.Code(c2) <= regionUnderEvaluation || e2));
  if (!v.Takeable(c1, false) && !v.Takeable(c2, false) && cut1 && cut2) return;

  // The two neighbours of each cutting point other than p and D.
  const int c1a = p + 42 * dg.a;
  const int c1b = p + 21 * dg.a - dg.b;
  const int c2a = p - 21 * dg.a + dg.b;
  const int c2b = p + 2 * dg.b;
  if (v.Mark15(c1) && (v.Own(c1a) || v.Own(c1b))) return;
  if (v.Mark15(c2) && (v.Own(c2a) || v.Own(c2b))) return;
  if (v.Occupied(c1) &&
      (!(v.Code(c2) >= regionUnderEvaluation || v.EyeShapeFlag(c1) == 0) || v.OwnInAtari(c2a) || v.OwnInAtari(c2b))) {
    return;
  }
  if (v.Occupied(c2) &&
      (!(v.Code(c1) >= regionUnderEvaluation || v.EyeShapeFlag(c2) == 0) || v.OwnInAtari(c1a) || v.OwnInAtari(c1b))) {
    return;
  }
  FillConnectedUnit(r, d);
}

// The one-point jump to (2,0) over the empty (1,0).
void TryOnePointJump(GameRecord& r, const Frame& f) {
  const View v = FillView(r);
  const int target = f.At(2, 0);
  if (!v.FreeOwn(target) || v.Mark15(f.At(1, 0))) return;
  if (v.Marked(f.At(1, 0))) {
    const bool rule = v.Code(f.At(0, -1)) <= regionUnderEvaluation || v.Occupied(f.At(2, -1)) ||
                      v.Occupied(f.At(2, -2)) || v.Occupied(f.At(3, -1)) || v.Occupied(f.At(3, -2)) ||
                      v.OwnInAtari(f.At(1, 1));
    const bool openBelow = v.Code(f.At(0, 1)) > regionUnderEvaluation && v.Empty(f.At(2, 1)) && v.Empty(f.At(2, 2));
    const bool refused =
        openBelow ? rule && (v.Occupied(f.At(3, 1)) || v.Occupied(f.At(3, 2)) || v.OwnInAtari(f.At(1, -1))) : rule;
    if (refused) return;
  }
  if (v.Own(f.At(1, -1)) && (v.Mark15(f.At(0, -1)) || v.Mark15(f.At(2, -1)))) return;
  if (v.Own(f.At(1, 1)) && (v.Mark15(f.At(0, 1)) || v.Mark15(f.At(2, 1)))) return;
  FillConnectedUnit(r, target);
}

// The knight's move to (2,-1); its mirror in y is the same rule in f.MirrorB().
void TryKnightsMove(GameRecord& r, const Frame& f) {
  const View v = FillView(r);
  const int target = f.At(2, -1);
  if (!v.Empty(f.At(1, -1)) || !v.FreeOwn(target)) return;
  const bool open = v.Code(f.At(0, -1)) > regionUnderEvaluation || v.Code(f.At(2, 0)) > regionUnderEvaluation ||
                    (!v.Marked(f.At(1, 0)) && !v.Marked(f.At(1, -1)));
  if (!open) return;
  if (v.Marked(f.At(0, -1)) && v.Own(f.At(1, -2))) return;
  if (v.Marked(f.At(2, 0)) && v.Own(f.At(1, 1))) return;
  FillConnectedUnit(r, target);
}

// The large knight's move to (3,-1); its mirror in y is the same rule in
// f.MirrorB(), where the rows count from the other edge.
void TryLargeKnightsMove(GameRecord& r, const Frame& f) {
  const View v = FillView(r);
  const int target = f.At(3, -1);
  if (!v.Empty(f.At(1, -1)) || !v.Empty(f.At(2, -1)) || !v.FreeOwn(target)) return;
  const int side = f.At(0, -1);
  if (v.Opp(side) && v.Opp(f.At(1, -2)) && v.Libs(side) > 1) return;
  const int row = f.Row(r);
  if (v.Opp(side) && !(row == 14 && v.Libs(f.p) > 2)) return;
  const bool made = row == 7 || row == 14 || (row == 8 && !(v.Opp(f.At(1, 1)) && v.Opp(f.At(2, 1)))) ||
                    (row == 13 && !(v.Opp(f.At(1, -2)) && v.Opp(f.At(2, -2))));
  if (made) FillConnectedUnit(r, target);
}

// The links of one side whose neighbour (1,0) is empty.
void TrySide(GameRecord& r, const Frame& f) {
  const View v = FillView(r);
  if (!v.Empty(f.At(1, 0))) return;
  TryOnePointJump(r, f);
  TryKnightsMove(r, f);
  TryKnightsMove(r, f.MirrorB());
  if (!v.Empty(f.At(2, 0))) return;
  if (!v.Opp(f.At(3, 0))) {
    TryLargeKnightsMove(r, f);
    TryLargeKnightsMove(r, f.MirrorB());
  }
  const bool shoulders = (v.Empty(f.At(1, -1)) || v.Own(f.At(1, -1))) && (v.Empty(f.At(1, 1)) || v.Own(f.At(1, 1))) &&
                         v.Empty(f.At(2, -1)) && v.Empty(f.At(2, 1));
  if (!shoulders) return;
  const int far = f.At(3, 0);
  if (v.FreeOwn(far) && v.Libs(far) > 2) {
    const bool pinched = (v.Opp(f.At(0, -1)) && v.Opp(f.At(1, 2))) || (v.Opp(f.At(0, 1)) && v.Opp(f.At(1, -2))) ||
                         (v.Opp(f.At(3, -1)) && v.Opp(f.At(2, 2))) || (v.Opp(f.At(3, 1)) && v.Opp(f.At(2, -2)));
    if (!pinched) FillConnectedUnit(r, far);
  }
  if (!v.Empty(far)) return;
  if (v.FreeOwn(f.At(3, -1)) && v.Empty(f.At(0, -1)) && v.Empty(f.At(1, -2)) && !v.Opp(f.At(2, -2))) {
    FillConnectedUnit(r, f.At(3, -1));
  }
  if (v.FreeOwn(f.At(3, 1)) && v.Empty(f.At(0, 1)) && v.Empty(f.At(1, 2)) && !v.Opp(f.At(2, 2))) {
    FillConnectedUnit(r, f.At(3, 1));
  }
  if (!v.Empty(f.At(3, -1)) || !v.Empty(f.At(3, 1))) return;
  if (v.Code(f.At(1, 0)) > regionUnderEvaluation || v.Code(f.At(0, -1)) > regionUnderEvaluation) {
    LinkTo(r, f.At(2, -2));
    LinkTo(r, f.At(3, -2));
    LinkTo(r, f.At(3, -3));
  }
  if (v.Code(f.At(1, 0)) > regionUnderEvaluation || v.Code(f.At(0, 1)) > regionUnderEvaluation) {
    LinkTo(r, f.At(2, 2));
    LinkTo(r, f.At(3, 2));
    LinkTo(r, f.At(3, 3));
  }
  if (v.FreeOwn(f.At(4, 0)) && v.Code(f.At(2, 0)) > neutralRegion) FillConnectedUnit(r, f.At(4, 0));
  if (v.FreeOwn(f.At(4, -1)) && (v.Code(f.At(2, 0)) > neutralRegion || v.Code(f.At(2, -1)) > neutralRegion)) {
    FillConnectedUnit(r, f.At(4, -1));
  }
  if (v.FreeOwn(f.At(4, 1)) && (v.Code(f.At(2, 0)) > neutralRegion || v.Code(f.At(2, 1)) > neutralRegion)) {
    FillConnectedUnit(r, f.At(4, 1));
  }
}

// The facts of the unit whose openness is counted.
struct Unit {
  View v;
  int label;
  int mark;      // 8 black, 9 white
  int sideCode;  // the region code of the opponent's side
};

void PutExtensionMark(GameRecord& r, int q, int mark) {
  r.vitalPoints[q] = r.vitalPoints[q] != 0 ? sharedExtensionMark : mark;
}

// The extension test of the stone s toward the side of f; true when the
// direction is found open.
bool TestExtension(const Unit& u, const Frame& f) {
  const View& v = u.v;
  GameRecord& r = v.r;
  if (f.EdgeAcross(r) <= 2) return false;
  const int along = f.Along(r);
  if (along < 7 || along > 9) return false;
  if (!v.Empty(f.At(1, 0)) || !v.Empty(f.At(2, 0))) return false;
  for (const auto& [a, b] : std::array<std::array<int, 2>, 6>{{{2, -1}, {2, 1}, {3, 0}, {4, 0}, {3, -1}, {3, 1}}}) {
    if (v.Code(f.At(a, b)) == u.label) return false;
  }
  const int row = f.Row(r);
  if (v.Code(f.At(1, -1)) == u.label && row != 12) return false;
  if (v.Code(f.At(1, 1)) == u.label && row != 8) return false;
  for (const int q : {f.At(3, 0), f.At(4, 0)}) {
    if (v.Code(q) == u.sideCode || v.OppWithAtLeast(q, 3)) return false;
  }
  const int libs = v.Libs(f.p);
  if (libs == 2 && (v.OppWithAtLeast(f.At(1, -1), 3) || v.OppWithAtLeast(f.At(1, 1), 3))) return false;
  if (row == 8 && (v.Opp(f.At(1, 1)) || v.Opp(f.At(2, 1)))) return false;
  if (row == 12 && (v.Opp(f.At(1, -1)) || v.Opp(f.At(2, -1)))) return false;
  if (v.Opp(f.At(0, 1)) && v.Opp(f.At(2, -1))) return false;
  if (v.Opp(f.At(0, -1)) && v.Opp(f.At(2, 1))) return false;

  bool above = false;
  bool below = false;
  for (const auto& [a, b] :
       std::array<std::array<int, 2>, 7>{{{1, 1}, {2, 1}, {1, 2}, {2, 2}, {3, 1}, {3, 2}, {4, 1}}}) {
    above = above || v.Opp(f.At(a, -b));
    below = below || v.Opp(f.At(a, b));
  }
  if (above && below) return false;

  const bool crowded = v.Occupied(f.At(1, -1)) || v.Occupied(f.At(1, 1)) || v.Opp(f.At(0, 1)) || v.Opp(f.At(0, -1));
  const bool row8 = row != 8 || v.Occupied(f.At(1, -1)) || v.Opp(f.At(0, -1)) || v.Opp(f.At(-1, -1)) ||
                    (v.Occupied(f.At(1, 1)) && !v.Own(f.At(0, -1)) && !v.Own(f.At(-1, -1)));
  const bool row12 = row != 12 || v.Occupied(f.At(1, 1)) || v.Opp(f.At(-1, 1)) || v.Opp(f.At(0, 1)) ||
                     (v.Occupied(f.At(1, -1)) && !v.Own(f.At(0, 1)) && !v.Own(f.At(-1, 1)));
  const bool near = libs < 3 || v.Occupied(f.At(2, -1)) || v.Occupied(f.At(2, 1)) || (crowded && row8 && row12);
  if (near) {
    const auto oneOwnOneEmpty = [&v](int q1, int q2) {
      return (v.Own(q1) && v.Empty(q2)) || (v.Own(q2) && v.Empty(q1));
    };
    const int point = f.At(1, 0);
    const bool markIt = !v.Marked(point) && v.Code(f.At(1, -1)) != u.label && v.Code(f.At(1, 1)) != u.label &&
                        !oneOwnOneEmpty(f.At(0, 1), f.At(1, 1)) && !oneOwnOneEmpty(f.At(0, -1), f.At(1, -1)) &&
                        !(v.Opp(f.At(1, -1)) && v.Opp(f.At(2, -1))) && !(v.Opp(f.At(1, 1)) && v.Opp(f.At(2, 1))) &&
                        (v.Opp(f.At(0, 1)) || v.Opp(f.At(0, -1)) || v.Opp(f.At(1, -1)) || v.Opp(f.At(1, 1)));
    if (markIt) r.vitalPoints[point] = u.mark;
    return true;
  }
  PutExtensionMark(r, f.At(2, 0), u.mark);
  return true;
}

// The second-line rule of the stone s toward (0,-1) of f; true when it opens
// that direction.
bool TestSecondLine(const Unit& u, const Frame& f) {
  const View& v = u.v;
  GameRecord& r = v.r;
  const int line = f.swap ? r.pointX[f.p] : r.pointY[f.p];
  if (f.mb > 0 ? line <= 9 : line >= 11) return false;
  for (const auto& [a, b] : std::array<std::array<int, 2>, 10>{
           {{0, -1}, {1, -1}, {0, -2}, {0, -3}, {0, -4}, {0, -5}, {1, -2}, {1, -3}, {1, -4}, {1, -5}}}) {
    if (!v.Empty(f.At(a, b))) return false;
  }
  if (v.Code(f.At(0, -1)) >= bordersWhite) return false;
  int target = f.At(1, -1);
  if (v.Own(f.At(1, 0)) || v.Opp(f.At(2, -1))) {
    target = v.Opp(f.At(2, -1)) && !v.Opp(f.At(2, -2)) ? f.At(1, -2) : f.At(0, -2);
  }
  PutExtensionMark(r, target, u.mark);
  return true;
}

}  // namespace

void FillAtariChainLabel(GameRecord& r, int p) {
  r.groupLabel[p] = r.floodParam;
  for (const int d : neighbourOffsets) {
    const int q = p + d;
    if (r.boardColour[q] == r.floodColour && r.groupLabel[q] == 0) FillAtariChainLabel(r, q);
  }
}

void FillConnectedUnit(GameRecord& r, int p) {
  r.groupLabel[p] = r.floodCount;
  r.floodStones += 1;
  for (const int d : neighbourOffsets) LinkTo(r, p + d);
  for (const Diagonal& dg : diagonals) TryDiagonal(r, p, dg);
  for (const Frame& f : Sides(p)) TrySide(r, f);
}

void AddUnitOpenness(GameRecord& r, int start) {
  int n = start;
  for (int i = r.moveCount; i >= 1; --i) {
    const int s = r.moveList[i];
    if (!IsStoneOrBlock(r, s)) continue;
    const int label = r.groupLabel[s];
    if (label > closedOnceLabel || label <= n) continue;
    const int closed = CountClosedDirections(r, s);
    n += 10;
    if (closed < 1) continue;
    // Over the board, not the move list: a point played twice is raised once.
    for (int q = 0; q < gridSize; ++q) {
      if (IsOnBoard(q) && IsStoneOrBlock(r, q) && r.groupLabel[q] == label) r.groupLabel[q] += closedSideStep * closed;
    }
  }
}

int CountClosedDirections(GameRecord& r, int p) {
  const int own = r.boardColour[p];
  const Unit u{View{r, own, Opponent(own)}, r.groupLabel[p], ExtensionMarkOf(own),
               SideCode(own == black ? white : black)};
  std::array<bool, 4> closed{true, true, true, true};  // +x, -x, +y, -y
  for (int i = r.moveCount; i >= 1; --i) {
    const int s = r.moveList[i];
    if (!IsStoneOrBlock(r, s) || r.groupLabel[s] != u.label) continue;
    const std::array<Frame, 4> sides = Sides(s);
    for (int k = 0; k < 4; ++k) {
      if (closed[k] && TestExtension(u, sides[k])) closed[k] = false;
    }
    // Second-line stones open along the edge: column 7 and column 13 toward
    // -y then +y, row 7 and row 13 toward -x then +x.
    struct EdgeRule {
      int line;  // pointX, or pointY when swap
      Frame frame;
      int flag;
    };
    const std::array<EdgeRule, 8> edgeRules{{
        {7, {s, false, 1, 1}, 3},
        {7, {s, false, 1, -1}, 2},
        {13, {s, false, -1, 1}, 3},
        {13, {s, false, -1, -1}, 2},
        {7, {s, true, 1, 1}, 1},
        {7, {s, true, 1, -1}, 0},
        {13, {s, true, -1, 1}, 1},
        {13, {s, true, -1, -1}, 0},
    }};
    for (const EdgeRule& e : edgeRules) {
      const int line = e.frame.swap ? r.pointY[s] : r.pointX[s];
      if (line == e.line && closed[e.flag] && TestSecondLine(u, e.frame)) closed[e.flag] = false;
    }
  }
  int count = 0;
  for (const bool c : closed) count += c ? 1 : 0;
  return count;
}

}  // namespace go
