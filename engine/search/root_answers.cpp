// The root's direct answers to the opponent's last move: taking the stone
// that ataried, extending out of atari, first- and second-line blocks.
#include "engine/search/root_answers.h"

#include "engine/core/candidate_list.h"
#include "engine/core/direct_moves.h"
#include "engine/search/node_rules.h"
#include "game/board_primitives.h"

namespace go {
namespace {

// The last move L is in atari beside a chain of b in atari: take it.
void TakeTheAtariStone(const NodeView& n, int last) {
  if (n.Libs(last) != 1) return;
  bool besideOwnAtari = false;
  for (int d : neighbourOffsets) besideOwnAtari = besideOwnAtari || n.Short(last + d, n.b, 2);
  if (!besideOwnAtari) return;
  const int liberty = n.r.atariLiberty[n.Chain(last)];
  if (n.Free(liberty)) AddCandidate(n.r, liberty, 1, takeTheAtariStone);
}

// The last move put exactly one chain of b in atari, next to it: extend that
// chain when it can take a chain of a beside it.
void ExtendOutOfAtari(const NodeView& n, int last) {
  GameRecord& r = n.r;
  if (n.Libs(last) != 2 || r.edgeDistance[last] <= 1) return;
  int chain = 0;
  for (int d : neighbourOffsets) {
    if (n.Libs(last + d) != 1) continue;
    const int c = n.Chain(last + d);
    if (chain != 0 && c != chain) return;  // two chains in atari
    chain = c;
  }
  if (chain == 0) return;
  const int q = r.atariLiberty[chain];
  if (!n.Free(q) || r.edgeDistance[q] <= 1 || !ArePointsAdjacent(last, q)) return;
  if (FindCapturableNeighbourChain(r, n.a, chain) != 0) AddCandidate(r, q, r.chainSize[chain] + 2, extendOutOfAtari);
}

// True when the last move stands on line 1 or 2 from edge e.
bool OnEdgeLine(const NodeView& n, int last, int e, int line) { return EdgeFrame(last, e, 1).OnRowLine(n.r, line); }

// A two-liberty last move on the first line, above a stone I of b, seen from
// edge e: block on the first line beside it, toward -along and then +along,
// or play the second-line diagonal where the block would not hold.
void FirstLineBlock(const NodeView& n, int last, int e) {
  GameRecord& r = n.r;
  const int i = EdgeFrame(last, e, 1).At(0, 1);
  if (!n.Holds(i, n.b) || n.Libs(i) <= 1 || !IsNotCaughtLabel(n.Label(i))) return;
  const int score = r.unitSize[n.Chain(i)] + 2;
  for (int dir : {-1, 1}) {
    const CopyAt f = EdgeFrame(last, e, dir);
    const int block = f.At(1, 0);
    const int diagonal = f.At(1, 1);
    if (!n.Free(block) || !n.Empty(f.At(2, 0)) || !n.Free(diagonal)) continue;
    const int behind = f.At(0, 2);
    const bool blockHolds =
        n.Holds(f.At(1, 2), n.b) ||
        (r.chainId[f.At(-1, 0)] != suicideMark &&
         (n.Libs(i) > 2 || (n.Empty(behind) && LibertiesAfterMove(r, n.a, behind) < 2)));
    AddCandidate(r, blockHolds ? block : diagonal, score, firstLineBlock);
  }
}

// Every edge whose first line the last move stands on, so a corner point meets two.
void FirstLineBlocks(const NodeView& n, int last) {
  if (n.Libs(last) != 2) return;
  for (int e = 0; e < edgeCount; ++e) {
    if (OnEdgeLine(n, last, e, 1)) FirstLineBlock(n, last, e);
  }
}

// A three-liberty last move on the second line of edge e, open along the line
// and with the first line under it empty: hane beside it, toward -along and
// then +along, where a stone of b stands diagonally inside.
void SecondLineHane(const NodeView& n, int last, int e) {
  GameRecord& r = n.r;
  const CopyAt line = EdgeFrame(last, e, 1);
  if (!n.Free(line.At(-1, 0)) || !n.Free(line.At(1, 0))) return;
  if (!n.Empty(line.At(-2, 0)) || !n.Empty(line.At(2, 0))) return;
  for (int dx = -2; dx <= 2; ++dx) {
    if (!n.Empty(line.At(dx, -1))) return;
  }
  for (int dir : {-1, 1}) {
    const CopyAt f = EdgeFrame(last, e, dir);
    const int inside = f.At(1, 1);
    if (n.Holds(inside, n.b) && n.Empty(f.At(2, 1))) {
      AddCandidate(r, f.At(1, 0), r.unitSize[n.Chain(inside)] + 2, secondLineHane);
    }
  }
}

// Every edge whose second line the last move stands on: columns 7 and 13, then rows 7 and 13.
void SecondLineHanes(const NodeView& n, int last) {
  if (n.Libs(last) != 3) return;
  for (int e = 0; e < edgeCount; ++e) {
    if (OnEdgeLine(n, last, e, 2)) SecondLineHane(n, last, e);
  }
}

// One step (1, 0) from a last move on the second line of the frame's edge:
// block there when a stone of a does not stand beyond it and b stands inside.
// True when it proposed.
bool BlockAlongSecondLine(const NodeView& n, const CopyAt& f) {
  GameRecord& r = n.r;
  if (!n.Free(f.At(1, 0))) return false;
  if (n.Holds(f.At(2, 0), n.a) || n.Holds(f.At(2, 1), n.a) || n.Holds(f.At(2, -1), n.a)) return false;
  if (!f.OnRowLine(r, 2) || !n.Empty(f.At(1, -1))) return false;
  auto labelledMover = [&](int p) { return n.Holds(p, n.b) && IsNotCaughtLabel(n.Label(p)); };
  if (!labelledMover(f.At(0, 1)) && !labelledMover(f.At(1, 1))) return false;
  AddCandidate(r, f.At(1, 0), r.unitSize[n.Chain(f.s)], secondLineBlock);
  return true;
}

// Beside a weak last-move chain: the steps +21, -21, +1, -1 in turn, each
// along the second lines it can run on (rows for ±21, columns for ±1, the
// low edge first); the first block ends the rule.
void SecondLineBlock(const NodeView& n, int last) {
  if (n.Libs(last) <= 2 || n.r.weaknessLevel[n.Chain(last)] == 0) return;
  static constexpr struct {
    int lowEdge;  // the edge of row 6 or column 6; the opposite edge follows
    int dir;
  } steps[4] = {{2, 1}, {2, -1}, {0, 1}, {0, -1}};
  for (const auto& step : steps) {
    for (int e = step.lowEdge; e < step.lowEdge + 2; ++e) {
      if (BlockAlongSecondLine(n, EdgeFrame(last, e, step.dir))) return;
    }
  }
}

// A last move on the frame's edge above a stone I of b, with the edge open
// toward (1, 0): extend along the second line from I, two points when I has
// room, else one. True when it proposed.
bool ExtendAlongSecondLine(const NodeView& n, const CopyAt& f) {
  const int i = f.At(0, 1);
  if (!n.Holds(i, n.b) || !IsNotCaughtLabel(n.Label(i))) return false;
  if (!n.Empty(f.At(1, 0)) || !n.Empty(f.At(2, 0)) || !n.Empty(f.At(3, 0))) return false;
  if (!n.Free(f.At(1, 1)) || !n.Free(f.At(2, 1)) || !n.Empty(f.At(3, 1))) return false;
  if (!n.Empty(f.At(1, 2)) || !n.Empty(f.At(2, 2))) return false;
  AddCandidate(n.r, n.Libs(i) > 2 ? f.At(2, 1) : f.At(1, 1), 2, secondLineExtension);
  return true;
}

// The edges in their order, each toward -along and then +along; one proposal at most.
void SecondLineExtension(const NodeView& n, int last) {
  if (n.Libs(last) <= 1) return;
  for (int e = 0; e < edgeCount; ++e) {
    if (!OnEdgeLine(n, last, e, 1)) continue;
    for (int dir : {-1, 1}) {
      if (ExtendAlongSecondLine(n, EdgeFrame(last, e, dir))) return;
    }
  }
}

// While the mover leads: extend a chain of b in atari beside the last move,
// and fill the mover's own territory point beside it that carries its shape
// mark (moverSideCode).
void AnswerWhileLeading(const NodeView& n, int last) {
  GameRecord& r = n.r;
  if (r.moveCount <= 5 || r.scoreDifference <= 3 || !IsCaughtLabel(n.Label(last))) return;
  for (int d : neighbourOffsets) {
    const int q = last + d;
    if (n.Libs(q) != 1) continue;
    const int liberty = r.atariLiberty[n.Chain(q)];
    if (n.Holds(q, n.b) && LibertiesAfterMove(r, n.b, liberty) > 2) AddCandidate(r, liberty, 5, answerWhileLeading);
    break;
  }
  const int territory = r.moverSideCode == blackShapeMark ? blackTerritory : whiteTerritory;
  for (int d : neighbourOffsets) {
    const int m = last + d;
    if (r.vitalPoints[m] != r.moverSideCode) continue;
    if (n.Free(m) && n.Label(m) == territory) AddCandidate(r, m, 11, answerWhileLeading);
    break;
  }
}

}  // namespace

void ProposeAtariAnswers(GameRecord& r, int a, int b) {
  const NodeView n{r, a, b};
  const int last = n.LastMove();
  if (last == 0) return;
  TakeTheAtariStone(n, last);
  ExtendOutOfAtari(n, last);
}

void ProposeLineAnswers(GameRecord& r, int a, int b) {
  const NodeView n{r, a, b};
  const int last = n.LastMove();
  if (last == 0) return;
  FirstLineBlocks(n, last);
  SecondLineHanes(n, last);
  SecondLineBlock(n, last);
  SecondLineExtension(n, last);
  AnswerWhileLeading(n, last);
}

}  // namespace go
