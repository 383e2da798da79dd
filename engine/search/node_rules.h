// The shape rules every search node runs: the diagonal answer to a stone in
// atari, ko threats, the colour-mark clean-up, cuts and squeezes.
#pragma once

#include "game/board_predicates.h"
#include "game/geometry.h"
#include "game/rule_frame.h"
#include "game/record.h"

namespace go {

// Reason codes of the node's rules, as the trace log records them.
constexpr int cutBetweenTwoLibertyChains = 6;
constexpr int squeezeThreeLibertyChain = 7;
constexpr int diagonalAtariAnswer = 20;
constexpr int koThreat = 21;

// Rule 20: the diagonal answer for a single stone of b in atari.
void ProposeDiagonalAtariAnswer(GameRecord& r, int a, int b);

// The first neighbour of the last move, in neighbour order, that is a ko
// point (koMark); 0 when there is none or the last move was a pass.
int KoPointBesideLastMove(const GameRecord& r);

// The ko point beside the last move (koBesideLastMove, besideKo) and rule
// 21's ko threats where the ko point carries a key-point mark.
void ProposeKoThreats(GameRecord& r, int a, int b);

// Clears the cut marks (blackCutMark, whiteCutMark, and cutMarkJumpEnds
// beside a weak diagonal) in vitalPoints beside weak neighbours.
void ClearColourMarks(GameRecord& r);

// Rule 6: the cut between two two-liberty chains; the chain is labelled proposedChainLabel.
void ProposeTwoLibertyCuts(GameRecord& r, int a, int b);

// Rule 7: the squeeze of a three-liberty chain; the chain is labelled proposedChainLabel.
void ProposeThreeLibertySqueezes(GameRecord& r, int a, int b);

// The frame and the view through which the node's rules (these and the
// root's answers) read the board.

// The four edges in the order the line rules try them: column 6, column 14,
// row 6, row 14.
constexpr int edgeCount = 4;

// The frame of edge e (0..3) around s: the canonical low row faces the edge,
// so (0, -1) is out and (0, 1) in, and the canonical column runs along the
// line in direction dir (-1 or 1).
constexpr CopyAt EdgeFrame(int s, int e, int dir) {
  const int side = e % 2 == 0 ? 1 : -1;
  return e < 2 ? CopyAt{s, {dir, 21 * side}} : CopyAt{s, {21 * dir, side}};
}

// The position as the node's rules read it: a has just moved, b is to move.
struct NodeView {
  GameRecord& r;
  int a;
  int b;

  bool Holds(int p, int colour) const { return go::Holds(r, p, colour); }
  bool Empty(int p) const { return IsEmpty(r, p); }
  // Empty and without a mark in chainId.
  bool Free(int p) const { return IsFree(r, p); }
  // Liberties of the chain on p; 0 where no stone stands.
  int Libs(int p) const { return LibertiesOf(r, p); }
  int Label(int p) const { return r.groupLabel[p]; }
  int Chain(int p) const { return ChainOf(r, p); }
  // A stone of colour whose chain has fewer than n liberties.
  bool Short(int p, int colour, int n) const { return Holds(p, colour) && Libs(p) < n; }
  // The last move's point; 0 for a pass or before the first move.
  int LastMove() const { return go::LastMove(r); }
};

}  // namespace go
