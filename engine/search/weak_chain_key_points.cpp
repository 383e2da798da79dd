// The key points of weak chains of either colour with two or three
// liberties, proposed for whichever side is to move.
#include "engine/search/weak_chain_key_points.h"

#include <array>

#include "engine/core/candidate_list.h"
#include "engine/core/ladder.h"
#include "engine/search/chain_safety.h"
#include "engine/search/node_rules.h"
#include "game/board_predicates.h"
#include "game/board_primitives.h"
#include "game/trial_stone.h"

namespace go {
namespace {

// Before this move the leave-alone test may still skip a two-liberty chain;
// from here on every such chain is looked at.
constexpr int leaveAloneMovesBelow = 30;
// An extension of the two-liberty chain to more liberties than this: the chain
// is not short of room.
constexpr int roomyExtensionMost = 4;
// The liberties of the chain own would form, joined through both liberties and
// the key point, that make the cut into its shape worth a move.
constexpr int joinedShapeLiberties = 3;
// The three-liberty rule: other's stone on the key point needs this many
// liberties, and own's extensions may keep at most threeLibertyExtensionMost.
constexpr int closingStoneLiberties = 4;
constexpr int threeLibertyExtensionMost = 3;

// The score of a proposal for chain: its stones and the bonus of chains near weak ones.
int KeyPointScore(const GameRecord& r, int chain) { return r.chainSize[chain] + r.chainBonus[chain]; }

// The two diagonal axes through g: when the chain holds a point of the axis
// `through`, the points beyond the liberties on g's side lie on `beyond`.
struct DiagonalAxis {
  int through;
  int beyond;
};
constexpr std::array<DiagonalAxis, 2> diagonalAxes{{{22, 20}, {20, 22}}};

// The edges of the second-line shift in the order it tries them, numbered as
// EdgeFrame numbers them: row 6, row 14, column 6, column 14.
constexpr std::array<int, 4> shiftEdges{2, 3, 0, 1};

// The key point g on the second line, moved one point towards the edge of the
// chain's stone when other stands inside g and beside it with the point between
// that stone and the new point empty; g itself otherwise.
int SecondLineShift(const GameRecord& r, int other, int stone, int g) {
  for (int e : shiftEdges) {
    if (!EdgeFrame(stone, e, 1).OnRowLine(r, 1)) continue;
    // The canonical (0, -1) faces the edge: the new point; (0, 1) is inside g.
    const CopyAt f = EdgeFrame(g, e, 1);
    if (!Holds(r, f.At(0, 1), other) || !IsFree(r, f.At(0, -1))) continue;
    for (int side : {-1, 1}) {
      if (Holds(r, f.At(side, 0), other) && IsEmpty(r, f.At(side, -1))) return f.At(0, -1);
    }
  }
  return g;
}

}  // namespace

void HandleTwoLibertyChain(GameRecord& r, int own, int other, int stone) {
  if (!HasNoCapturableNeighbourChain(r, other, stone, 3)) return;
  if (IsWeakLabel(r.groupLabel[stone])) return;
  if (r.moveCount < leaveAloneMovesBelow && CanLeaveChainAlone(r, other, stone, 3)) return;
  const int chain = ChainOf(r, stone);
  const int d = r.firstLiberty[chain];
  const int e = r.secondLiberty[chain];
  if (!IsEmpty(r, d) || !IsEmpty(r, e)) return;
  const int g = FindDiagonalLinkPoint(r, d, e);
  if (g == 0 || r.edgeDistance[g] <= 1) return;
  if (LibertiesAfterMoveWithCaptures(r, own, other, d) > roomyExtensionMost ||
      LibertiesAfterMoveWithCaptures(r, own, other, e) > roomyExtensionMost) {
    return;
  }
  if (LibertiesAfterMoveWithCaptures(r, other, own, g) == 2) {
    DiagonalLinkAttack(r, own, other, stone, g, e, d);
    return;
  }
  // The net: other's stone on g still catches the chain whichever liberty it extends from.
  if (ReadTwoMoveCapture(r, own, other, r.moveCount, e, d, g) &&
      ReadTwoMoveCapture(r, own, other, r.moveCount, d, e, g)) {
    AddCandidate(r, g, KeyPointScore(r, chain), twoLibertyKeyPoint);
  }
}

void DiagonalLinkAttack(GameRecord& r, int own, int other, int stone, int g, int p, int q) {
  int joined = 0;
  {
    TrialStone atP(r, p, own);
    TrialStone atQ(r, q, own);
    joined = LibertiesAfterMove(r, own, g);
  }
  if (joined != joinedShapeLiberties) return;
  const int chain = ChainOf(r, stone);
  for (const DiagonalAxis& axis : diagonalAxes) {
    if (ChainOf(r, g + axis.through) != chain && ChainOf(r, g - axis.through) != chain) continue;
    const int u = g + axis.beyond;
    const int v = g - axis.beyond;
    if (!IsEmpty(r, u) || !IsEmpty(r, v)) return;
    if (LibertiesAfterMoveWithCaptures(r, other, own, u) > 2 && LibertiesAfterMoveWithCaptures(r, other, own, v) > 2) {
      AddCandidate(r, g, KeyPointScore(r, chain), twoLibertyKeyPoint);
    }
    return;
  }
}

void HandleThreeLibertyChain(GameRecord& r, int own, int other, int stone) {
  if (!HasNoCapturableNeighbourChain(r, other, stone, 3)) return;
  int p1 = 0;
  int p2 = 0;
  int p3 = 0;
  if (!FindThreeLiberties(r, stone, p1, p2, p3)) return;
  if (!IsFree(r, p1) || !IsFree(r, p2) || !IsFree(r, p3)) return;
  int g = FindDiagonalLinkPoint(r, p1, p3);
  if (g == 0) g = FindDiagonalLinkPoint(r, p1, p2);
  if (g == 0) g = FindDiagonalLinkPoint(r, p3, p2);
  if (g == 0) return;
  if (r.edgeDistance[g] < 2 || LibertiesAfterMove(r, other, g) < closingStoneLiberties) return;
  {
    TrialStone block(r, g, probeMark);
    for (int p : {p1, p3, p2}) {
      if (LibertiesAfterMove(r, own, p) > threeLibertyExtensionMost) return;
    }
  }
  if (!OuterPointIsRoomy(r, own, other, g, p2, p3, p1) || !OuterPointIsRoomy(r, own, other, g, p2, p1, p3) ||
      !OuterPointIsRoomy(r, own, other, g, p3, p1, p2)) {
    return;
  }
  if (r.edgeDistance[g] == 2) g = SecondLineShift(r, other, stone, g);
  AddCandidate(r, g, KeyPointScore(r, ChainOf(r, stone)), threeLibertyKeyPoint);
}

bool OuterPointIsRoomy(GameRecord& r, int own, int other, int g, int p, int q, int liberty) {
  int outer = liberty;
  {
    TrialStone blockG(r, g, probeMark);
    TrialStone blockP(r, p, probeMark);
    TrialStone blockQ(r, q, probeMark);
    if (const int n = FirstEmptyNeighbour(r, liberty); n != 0) outer = n;
  }
  return LibertiesAfterMoveWithCaptures(r, other, own, outer) > 3;
}

}  // namespace go
