// Unit labelling and openness: solid, diagonal and jump links between stones of
// one colour, the atari-chain fill, and the extension marks of open directions.
#include "engine/analysis/unit_labels.h"

#include <array>

#include "engine/analysis/cut_marks.h"
#include "game/board_predicates.h"
#include "game/rule_frame.h"

namespace go {
namespace {

// The four sides of a point are sideCopies: the canonical (1, 0) toward +x,
// -x, +y and -y in turn.

// The board facts a fill or a count reads, for one colour against the other.
struct View : PointView {
  GameRecord& board;

  View(GameRecord& rec, int own) : PointView(rec, own), board(rec) {}

  // Anything but an empty point: a stone, or a cell off the board.
  bool Occupied(int q) const { return !Empty(q); }
  bool Marked(int q) const { return Mark(q) != 0; }
  bool Mark15(int q) const { return Mark(q) == cutMarkJumpEnds; }
  bool FreeOwn(int q) const { return X(q) && Label(q) == 0; }
  bool OwnInAtari(int q) const { return X(q) && Lib(q) == 1; }
  bool OppWithAtLeast(int q, int libs) const { return O(q) && Lib(q) >= libs; }
  // A stone in atari that can simply be taken: no ko, no snapback and, unless
  // plainly is set, no escape by extending.
  bool Takeable(int q, bool plainly) const {
    if (Chain(q) == 0 || Lib(q) != 1) return false;
    if (OfChain(r.koShapeFlag, q) != 0 || OfChain(r.snapbackPartner, q) != 0) return false;
    return plainly || OfChain(r.escapeLiberties, q) == 0;
  }
  int EyeShapeFlag(int q) const { return OfChain(r.eyeShapeFlag, q); }
};

// The fills join stones of floodColour against floodOtherColour, its opponent.
View FillView(GameRecord& r) { return View(r, r.floodColour); }

void LinkTo(GameRecord& r, int q) {
  if (FillView(r).FreeOwn(q)) FillConnectedUnit(r, q);
}

// The four diagonals of p, toward -21-1, -21+1, +21-1 and +21+1 in turn: in
// each copy the diagonal point D is (1, 1) and its cutting points C1 = (1, 0)
// and C2 = (0, 1).
constexpr std::array<Copy, 4> diagonalCopies{{{-21, -1}, {-21, 1}, {21, -1}, {21, 1}}};

void TryDiagonal(GameRecord& r, const CopyAt& f) {
  const View v = FillView(r);
  const int p = f.s;
  const int d = f.At(1, 1);
  if (!v.FreeOwn(d)) return;
  const int c1 = f.At(1, 0);
  const int c2 = f.At(0, 1);
  // The edge lines that let the diagonal through although its cutting points carry marks.
  const bool e1 = (v.Lib(d) == 2 && f.ColumnOf(r, c1) == 13) || (v.Lib(p) == 2 && f.RowOf(r, c1) == 7);
  const bool e2 = (v.Lib(p) == 2 && f.ColumnOf(r, c2) == 7) || (v.Lib(d) == 2 && f.RowOf(r, c2) == 13);
  const bool cut1 =
      v.Occupied(c1) || (v.Marked(c1) && !v.Takeable(c2, true) && (v.Label(c1) <= regionUnderEvaluation || e1));
  const bool cut2 =
      v.Occupied(c2) || (v.Marked(c2) && !v.Takeable(c1, true) && (v.Label(c2) <= regionUnderEvaluation || e2));
  if (!v.Takeable(c1, false) && !v.Takeable(c2, false) && cut1 && cut2) return;

  // The two neighbours of each cutting point other than p and D.
  const int c1a = f.At(2, 0);
  const int c1b = f.At(1, -1);
  const int c2a = f.At(-1, 1);
  const int c2b = f.At(0, 2);
  if (v.Mark15(c1) && (v.X(c1a) || v.X(c1b))) return;
  if (v.Mark15(c2) && (v.X(c2a) || v.X(c2b))) return;
  if (v.Occupied(c1) &&
      (!(v.Label(c2) >= regionUnderEvaluation || v.EyeShapeFlag(c1) == 0) || v.OwnInAtari(c2a) || v.OwnInAtari(c2b))) {
    return;
  }
  if (v.Occupied(c2) &&
      (!(v.Label(c1) >= regionUnderEvaluation || v.EyeShapeFlag(c2) == 0) || v.OwnInAtari(c1a) || v.OwnInAtari(c1b))) {
    return;
  }
  FillConnectedUnit(r, d);
}

// The one-point jump to (2,0) over the empty (1,0).
void TryOnePointJump(GameRecord& r, const CopyAt& f) {
  const View v = FillView(r);
  const int target = f.At(2, 0);
  if (!v.FreeOwn(target) || v.Mark15(f.At(1, 0))) return;
  if (v.Marked(f.At(1, 0))) {
    const bool rule = v.Label(f.At(0, -1)) <= regionUnderEvaluation || v.Occupied(f.At(2, -1)) ||
                      v.Occupied(f.At(2, -2)) || v.Occupied(f.At(3, -1)) || v.Occupied(f.At(3, -2)) ||
                      v.OwnInAtari(f.At(1, 1));
    const bool openBelow = v.Label(f.At(0, 1)) > regionUnderEvaluation && v.Empty(f.At(2, 1)) && v.Empty(f.At(2, 2));
    const bool refused =
        openBelow ? rule && (v.Occupied(f.At(3, 1)) || v.Occupied(f.At(3, 2)) || v.OwnInAtari(f.At(1, -1))) : rule;
    if (refused) return;
  }
  if (v.X(f.At(1, -1)) && (v.Mark15(f.At(0, -1)) || v.Mark15(f.At(2, -1)))) return;
  if (v.X(f.At(1, 1)) && (v.Mark15(f.At(0, 1)) || v.Mark15(f.At(2, 1)))) return;
  FillConnectedUnit(r, target);
}

// The knight's move to (2,-1); its mirror in y is the same rule in f.RowsMirrored().
void TryKnightsMove(GameRecord& r, const CopyAt& f) {
  const View v = FillView(r);
  const int target = f.At(2, -1);
  if (!v.Empty(f.At(1, -1)) || !v.FreeOwn(target)) return;
  const bool open = v.Label(f.At(0, -1)) > regionUnderEvaluation || v.Label(f.At(2, 0)) > regionUnderEvaluation ||
                    (!v.Marked(f.At(1, 0)) && !v.Marked(f.At(1, -1)));
  if (!open) return;
  if (v.Marked(f.At(0, -1)) && v.X(f.At(1, -2))) return;
  if (v.Marked(f.At(2, 0)) && v.X(f.At(1, 1))) return;
  FillConnectedUnit(r, target);
}

// The large knight's move to (3,-1); its mirror in y is the same rule in
// f.RowsMirrored(), where the rows count from the other edge.
void TryLargeKnightsMove(GameRecord& r, const CopyAt& f) {
  const View v = FillView(r);
  const int target = f.At(3, -1);
  if (!v.Empty(f.At(1, -1)) || !v.Empty(f.At(2, -1)) || !v.FreeOwn(target)) return;
  const int side = f.At(0, -1);
  if (v.O(side) && v.O(f.At(1, -2)) && v.Lib(side) > 1) return;
  const int row = f.Row(r);
  if (v.O(side) && !(row == 14 && v.Lib(f.s) > 2)) return;
  const bool made = row == 7 || row == 14 || (row == 8 && !(v.O(f.At(1, 1)) && v.O(f.At(2, 1)))) ||
                    (row == 13 && !(v.O(f.At(1, -2)) && v.O(f.At(2, -2))));
  if (made) FillConnectedUnit(r, target);
}

// The links of one side whose neighbour (1,0) is empty.
void TrySide(GameRecord& r, const CopyAt& f) {
  const View v = FillView(r);
  if (!v.Empty(f.At(1, 0))) return;
  TryOnePointJump(r, f);
  TryKnightsMove(r, f);
  TryKnightsMove(r, f.RowsMirrored());
  if (!v.Empty(f.At(2, 0))) return;
  if (!v.O(f.At(3, 0))) {
    TryLargeKnightsMove(r, f);
    TryLargeKnightsMove(r, f.RowsMirrored());
  }
  const bool shoulders = (v.Empty(f.At(1, -1)) || v.X(f.At(1, -1))) && (v.Empty(f.At(1, 1)) || v.X(f.At(1, 1))) &&
                         v.Empty(f.At(2, -1)) && v.Empty(f.At(2, 1));
  if (!shoulders) return;
  const int far = f.At(3, 0);
  if (v.FreeOwn(far) && v.Lib(far) > 2) {
    const bool pinched = (v.O(f.At(0, -1)) && v.O(f.At(1, 2))) || (v.O(f.At(0, 1)) && v.O(f.At(1, -2))) ||
                         (v.O(f.At(3, -1)) && v.O(f.At(2, 2))) || (v.O(f.At(3, 1)) && v.O(f.At(2, -2)));
    if (!pinched) FillConnectedUnit(r, far);
  }
  if (!v.Empty(far)) return;
  if (v.FreeOwn(f.At(3, -1)) && v.Empty(f.At(0, -1)) && v.Empty(f.At(1, -2)) && !v.O(f.At(2, -2))) {
    FillConnectedUnit(r, f.At(3, -1));
  }
  if (v.FreeOwn(f.At(3, 1)) && v.Empty(f.At(0, 1)) && v.Empty(f.At(1, 2)) && !v.O(f.At(2, 2))) {
    FillConnectedUnit(r, f.At(3, 1));
  }
  if (!v.Empty(f.At(3, -1)) || !v.Empty(f.At(3, 1))) return;
  if (v.Label(f.At(1, 0)) > regionUnderEvaluation || v.Label(f.At(0, -1)) > regionUnderEvaluation) {
    LinkTo(r, f.At(2, -2));
    LinkTo(r, f.At(3, -2));
    LinkTo(r, f.At(3, -3));
  }
  if (v.Label(f.At(1, 0)) > regionUnderEvaluation || v.Label(f.At(0, 1)) > regionUnderEvaluation) {
    LinkTo(r, f.At(2, 2));
    LinkTo(r, f.At(3, 2));
    LinkTo(r, f.At(3, 3));
  }
  if (v.FreeOwn(f.At(4, 0)) && v.Label(f.At(2, 0)) > neutralRegion) FillConnectedUnit(r, f.At(4, 0));
  if (v.FreeOwn(f.At(4, -1)) && (v.Label(f.At(2, 0)) > neutralRegion || v.Label(f.At(2, -1)) > neutralRegion)) {
    FillConnectedUnit(r, f.At(4, -1));
  }
  if (v.FreeOwn(f.At(4, 1)) && (v.Label(f.At(2, 0)) > neutralRegion || v.Label(f.At(2, 1)) > neutralRegion)) {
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
bool TestExtension(const Unit& u, const CopyAt& f) {
  const View& v = u.v;
  GameRecord& r = v.board;
  if (f.RowEdgeDistance(r) <= 2) return false;
  const int along = f.Column(r);
  if (along < 7 || along > 9) return false;
  if (!v.Empty(f.At(1, 0)) || !v.Empty(f.At(2, 0))) return false;
  for (const auto& [a, b] : std::array<std::array<int, 2>, 6>{{{2, -1}, {2, 1}, {3, 0}, {4, 0}, {3, -1}, {3, 1}}}) {
    if (v.Label(f.At(a, b)) == u.label) return false;
  }
  const int row = f.Row(r);
  if (v.Label(f.At(1, -1)) == u.label && row != 12) return false;
  if (v.Label(f.At(1, 1)) == u.label && row != 8) return false;
  for (const int q : {f.At(3, 0), f.At(4, 0)}) {
    if (v.Label(q) == u.sideCode || v.OppWithAtLeast(q, 3)) return false;
  }
  const int libs = v.Lib(f.s);
  if (libs == 2 && (v.OppWithAtLeast(f.At(1, -1), 3) || v.OppWithAtLeast(f.At(1, 1), 3))) return false;
  if (row == 8 && (v.O(f.At(1, 1)) || v.O(f.At(2, 1)))) return false;
  if (row == 12 && (v.O(f.At(1, -1)) || v.O(f.At(2, -1)))) return false;
  if (v.O(f.At(0, 1)) && v.O(f.At(2, -1))) return false;
  if (v.O(f.At(0, -1)) && v.O(f.At(2, 1))) return false;

  bool above = false;
  bool below = false;
  for (const auto& [a, b] :
       std::array<std::array<int, 2>, 7>{{{1, 1}, {2, 1}, {1, 2}, {2, 2}, {3, 1}, {3, 2}, {4, 1}}}) {
    above = above || v.O(f.At(a, -b));
    below = below || v.O(f.At(a, b));
  }
  if (above && below) return false;

  const bool crowded = v.Occupied(f.At(1, -1)) || v.Occupied(f.At(1, 1)) || v.O(f.At(0, 1)) || v.O(f.At(0, -1));
  const bool row8 = row != 8 || v.Occupied(f.At(1, -1)) || v.O(f.At(0, -1)) || v.O(f.At(-1, -1)) ||
                    (v.Occupied(f.At(1, 1)) && !v.X(f.At(0, -1)) && !v.X(f.At(-1, -1)));
  const bool row12 = row != 12 || v.Occupied(f.At(1, 1)) || v.O(f.At(-1, 1)) || v.O(f.At(0, 1)) ||
                     (v.Occupied(f.At(1, -1)) && !v.X(f.At(0, 1)) && !v.X(f.At(-1, 1)));
  const bool near = libs < 3 || v.Occupied(f.At(2, -1)) || v.Occupied(f.At(2, 1)) || (crowded && row8 && row12);
  if (near) {
    const auto oneOwnOneEmpty = [&v](int q1, int q2) {
      return (v.X(q1) && v.Empty(q2)) || (v.X(q2) && v.Empty(q1));
    };
    const int point = f.At(1, 0);
    const bool markIt = !v.Marked(point) && v.Label(f.At(1, -1)) != u.label && v.Label(f.At(1, 1)) != u.label &&
                        !oneOwnOneEmpty(f.At(0, 1), f.At(1, 1)) && !oneOwnOneEmpty(f.At(0, -1), f.At(1, -1)) &&
                        !(v.O(f.At(1, -1)) && v.O(f.At(2, -1))) && !(v.O(f.At(1, 1)) && v.O(f.At(2, 1))) &&
                        (v.O(f.At(0, 1)) || v.O(f.At(0, -1)) || v.O(f.At(1, -1)) || v.O(f.At(1, 1)));
    if (markIt) r.vitalPoints[point] = u.mark;
    return true;
  }
  PutExtensionMark(r, f.At(2, 0), u.mark);
  return true;
}

// The second-line rule of the stone s toward (0,-1) of f; true when it opens
// that direction.
bool TestSecondLine(const Unit& u, const CopyAt& f) {
  const View& v = u.v;
  GameRecord& r = v.board;
  if (f.Row(r) <= 9) return false;
  for (const auto& [a, b] : std::array<std::array<int, 2>, 10>{
           {{0, -1}, {1, -1}, {0, -2}, {0, -3}, {0, -4}, {0, -5}, {1, -2}, {1, -3}, {1, -4}, {1, -5}}}) {
    if (!v.Empty(f.At(a, b))) return false;
  }
  if (v.Label(f.At(0, -1)) >= bordersWhite) return false;
  int target = f.At(1, -1);
  if (v.X(f.At(1, 0)) || v.O(f.At(2, -1))) {
    target = v.O(f.At(2, -1)) && !v.O(f.At(2, -2)) ? f.At(1, -2) : f.At(0, -2);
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
  for (const Copy& c : diagonalCopies) TryDiagonal(r, {p, c});
  for (const Copy& c : sideCopies) TrySide(r, {p, c});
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
  const Unit u{View(r, own), r.groupLabel[p], ExtensionMarkOf(own),
               SideCode(own == black ? white : black)};
  std::array<bool, 4> closed{true, true, true, true};  // +x, -x, +y, -y
  for (int i = r.moveCount; i >= 1; --i) {
    const int s = r.moveList[i];
    if (!IsStoneOrBlock(r, s) || r.groupLabel[s] != u.label) continue;
    for (int k = 0; k < 4; ++k) {
      if (closed[k] && TestExtension(u, {s, sideCopies[k]})) closed[k] = false;
    }
    // Second-line stones open along the edge, canonical c = 7 in each of the
    // eight copies: column 7 and column 13 toward -y then +y, row 7 and row 13
    // toward -x then +x. The direction each copy opens, as an index of closed:
    constexpr std::array<int, 8> opens{3, 2, 3, 2, 1, 0, 1, 0};
    for (int k = 0; k < 8; ++k) {
      const CopyAt f{s, allCopies[k]};
      if (f.Column(r) == 7 && closed[opens[k]] && TestSecondLine(u, f)) closed[opens[k]] = false;
    }
  }
  int count = 0;
  for (const bool c : closed) count += c ? 1 : 0;
  return count;
}

}  // namespace go
