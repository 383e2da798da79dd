// The shape rules every search node runs: the diagonal answer to a stone in
// atari, ko threats, the colour-mark clean-up, cuts and squeezes.
#include "engine/search/node_rules.h"

#include <array>

#include "engine/analysis/cut_marks.h"
#include "engine/core/candidate_list.h"
#include "engine/core/direct_moves.h"
#include "game/board_primitives.h"
#include "game/chain_walks.h"

namespace go {
namespace {

// The diagonal (1, 1) of the stone in atari f.s can be tried: unmarked, and
// the opposite diagonal not a stone of b in atari.
bool DiagonalOpen(const NodeView& n, const CopyAt& f) {
  return n.Free(f.At(1, 1)) && !n.Short(f.At(-1, -1), n.b, 2);
}

// The shape of one variant: the neighbour (1, 0) empty, the neighbour (0, -1)
// a chain in atari, a stone of a on (1, -1) and no stone of b in atari on (-1, 1).
bool DiagonalVariantFits(const NodeView& n, const CopyAt& f) {
  return n.Empty(f.At(1, 0)) && n.Libs(f.At(0, -1)) == 1 && n.Holds(f.At(1, -1), n.a) &&
         !n.Short(f.At(-1, 1), n.b, 2);
}

// The partner of the two-liberty stone f.s across the gap (1, 0): with
// diagonals, a diagonal stone (1, -1) or (1, 1) of its colour with two
// liberties beside an opponent stone on (0, ∓1) that is not simply taken;
// else the stone (2, 0) of its colour with two liberties, unless a flank
// across the gap holds one black and one white stone, one of them in atari,
// around an empty point. 0 when there is none.
int GapPartner(const NodeView& n, const CopyAt& f, bool diagonals) {
  const int own = n.r.boardColour[f.s];
  const int opp = Opponent(own);
  if (diagonals) {
    for (int side : {-1, 1}) {
      const int y = f.At(1, side);
      const int beside = f.At(0, side);
      if (n.Libs(y) != 2 || !n.Holds(y, own) || !n.Holds(beside, opp)) continue;
      if (n.Libs(beside) <= 1 && n.r.koShapeFlag[n.Chain(beside)] == 0) continue;
      return y;
    }
  }
  const int y = f.At(2, 0);
  if (n.Libs(y) != 2 || !n.Holds(y, own)) return 0;
  for (int side : {-1, 1}) {
    const int p = f.At(0, side);
    const int q = f.At(2, side);
    const bool blackAndWhite = (n.Holds(p, black) && n.Holds(q, white)) || (n.Holds(p, white) && n.Holds(q, black));
    if (n.Empty(f.At(1, side)) && blackAndWhite && (n.Libs(p) == 1 || n.Libs(q) == 1)) return 0;
  }
  return y;
}

// The pair (0, 1), (0, -1) beside the three-liberty stone f.s: squeeze it
// where a stone of the other colour with more than one liberty stands between
// two two-liberty stones of its colour on one side.
void SqueezePair(const NodeView& n, const CopyAt& f) {
  GameRecord& r = n.r;
  const int own = r.boardColour[f.s];
  const int p = f.At(0, 1);
  const int q = f.At(0, -1);
  if (!n.Free(p) || !n.Free(q)) return;
  auto twoLiberties = [&](int x) { return n.Holds(x, own) && n.Libs(x) == 2; };
  auto squeezed = [&](int dx) {
    const int between = f.At(dx, 0);
    return n.Holds(between, Opponent(own)) && n.Libs(between) > 1 && twoLiberties(f.At(dx, -1)) &&
           twoLiberties(f.At(dx, 1));
  };
  if (!squeezed(1) && !squeezed(-1)) return;
  if (own != n.a && (LibertiesAfterMove(r, n.a, p) <= 1 || LibertiesAfterMove(r, n.a, q) <= 1)) return;
  const int chain = n.Chain(f.s);
  SetChainLabel(r, chain, proposedChainLabel);
  const int score = r.chainSize[chain] + 2;
  AddCandidate(r, p, score, squeezeThreeLibertyChain);
  AddCandidate(r, q, score, squeezeThreeLibertyChain);
}

}  // namespace

void ProposeDiagonalAtariAnswer(GameRecord& r, int a, int b) {
  const NodeView n{r, a, b};
  // The diagonals v-22, v-20, v+20, v+22 in turn, each with its column
  // variant (no swap) and row variant (swap): the column variant first for
  // the two on the left, the row variant first for the two on the right.
  static constexpr std::array<Copy, 8> copies{
      {{-21, -1}, {-1, -21}, {-21, 1}, {1, -21}, {-1, 21}, {21, -1}, {1, 21}, {21, 1}}};
  WalkListedStones(r, [&](int v) {
    if (!n.Holds(v, b) || n.Libs(v) != 1 || r.chainSize[n.Chain(v)] != 1) return;
    for (const auto& c : copies) {
      const CopyAt f{v, c};
      if (!DiagonalOpen(n, f) || !DiagonalVariantFits(n, f)) continue;
      // The first variant that fits decides for v.
      const int s = f.At(0, -1);
      if (n.Holds(s, a) && LibertiesAfterMove(r, a, f.At(1, 0)) == 1) {
        AddCandidate(r, f.At(1, 1), r.chainSize[n.Chain(s)] + 5, diagonalAtariAnswer);
      }
      return;
    }
  });
}

int KoPointBesideLastMove(const GameRecord& r) {
  const int last = LastMove(r);
  if (last <= 0) return 0;
  for (int d : neighbourOffsets) {
    if (r.chainId[last + d] == koMark) return last + d;
  }
  return 0;
}

void ProposeKoThreats(GameRecord& r, int a, int b) {
  const NodeView n{r, a, b};
  const int ko = KoPointBesideLastMove(r);
  r.koBesideLastMove = ko;
  if (ko == 0) return;
  for (int c = 0; c <= r.chainCount && c < chainTableSize; ++c) r.besideKo[c] = 0;
  for (int d : neighbourOffsets) {
    if (n.Libs(ko + d) > 1) r.besideKo[n.Chain(ko + d)] = 1;
  }
  if (!IsKeyPointMark(r.vitalPoints[ko])) return;
  const int rescue = DeadChainRescueThreat(r, b);
  if (rescue > 0) AddCandidate(r, rescue, 5, koThreat);
  const int attack = AttackBestTwoLibertyChain(r, a);
  if (attack > 0) AddCandidate(r, attack, 5, koThreat);
}

void ClearColourMarks(GameRecord& r) {
  WalkListedStones(r, [&](int v) {
    const int own = r.boardColour[v];
    const int label = r.groupLabel[v];
    if (!IsNotCaughtLabel(label)) return;
    auto weakOwn = [&](int p) { return Holds(r, p, own) && IsCaughtLabel(r.groupLabel[p]); };
    if (weakOwn(v - 22) || (weakOwn(v - 20) && weakOwn(v + 20)) || weakOwn(v + 22)) return;
    const int opp = Opponent(own);
    const int mark = CutMarkOf(own);
    auto weakOpp = [&](int p, int fewerThan) {
      return Holds(r, p, opp) && r.chainLiberties[p] < fewerThan && IsCaughtLabel(r.groupLabel[p]);
    };
    // Beside a weak opponent neighbour: the cells across its line, where the
    // diagonal between the cell and the neighbour is a stone of v's group.
    for (int d : neighbourOffsets) {
      const int q = v + d;
      if (!weakOpp(q, 4)) continue;
      for (int e : AcrossSteps(d)) {
        const bool ownGroup = Holds(r, q + e, own) && r.groupLabel[q + e] == label;
        if (r.vitalPoints[v + e] == mark && ownGroup) r.vitalPoints[v + e] = 0;
      }
    }
    // Beside a weak opponent diagonal: the two neighbours of v that touch it.
    for (int g : diagonalOffsets) {
      if (!weakOpp(v + g, 3)) continue;
      for (int cell : {v + XStepOf(g), v + YStepOf(g)}) {
        if (r.vitalPoints[cell] == cutMarkJumpEnds || r.vitalPoints[cell] == mark) r.vitalPoints[cell] = 0;
      }
    }
  });
}

void ProposeTwoLibertyCuts(GameRecord& r, int a, int b) {
  const NodeView n{r, a, b};
  // The gaps U+21, U-21, U+1, U-1 in turn (sideCopies); only the column gaps have diagonal partners.
  WalkListedStones(r, [&](int u) {
    if (n.Libs(u) != 2 || !IsNotCaughtLabel(n.Label(u))) return;
    const int own = r.boardColour[u];
    const int chain = n.Chain(u);
    for (const Copy& gap : sideCopies) {
      const CopyAt f{u, gap};
      int x = f.At(1, 0);
      if (!n.Free(x)) continue;
      const int y = GapPartner(n, f, gap.a == 21 || gap.a == -21);
      if (y == 0 || n.Chain(y) == chain) continue;
      if (own != a && LibertiesAfterMove(r, Opponent(own), x) <= 1) continue;
      // The label keeps the chain's other stones from proposing again.
      SetChainLabel(r, chain, proposedChainLabel);
      if (own == b) {
        const int capture = CaptureAtariNeighbourOf(r, chain, n.Chain(y));
        if (capture > 0) x = capture;
      }
      AddCandidate(r, x, r.chainSize[chain] + r.chainBonus[chain] + 2, cutBetweenTwoLibertyChains);
      return;
    }
  });
}

void ProposeThreeLibertySqueezes(GameRecord& r, int a, int b) {
  const NodeView n{r, a, b};
  // The pair v+1, v-1 first, then (axes exchanged) the pair v+21, v-21.
  WalkListedStones(r, [&](int v) {
    if (n.Libs(v) != 3) return;
    for (const Copy& c : axisCopies) SqueezePair(n, {v, c});
  });
}

}  // namespace go
