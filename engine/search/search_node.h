// One node of the computer's search: every rule, generator, rule book and
// pattern table proposes, the best few are searched, the root checks its move.
#pragma once

#include "game/record.h"

namespace go {

// What a node answers besides a searched value.
constexpr int searchAborted = 555;         // Back was pressed: the think is thrown away
constexpr int chosenWithoutSearch = 4000;  // the root's selection chose the move itself
constexpr int rootMoveRejected = 4500;     // passing is worth more than the root's move
constexpr int nothingToSearch = 5000;      // the root found no candidate
// A node without candidates answers its leaf value plus this; values above
// 2000 are taken back down by it.
constexpr int leafWithoutCandidates = 3000;

// The bound a node starts from and searchBound holds between its children:
// 1000 at an odd depth, where the opponent minimises, -1000 at an even one.
constexpr int StartingBound(int depth) { return depth % 2 == 1 ? 1000 : -1000; }

// The parts of a node that a test or a tool may replace: the proposals of the
// node (every rule and generator in their order, the root's score included)
// and the leaf value for a colour. Defaults: ProposeNodeCandidates,
// ScoreForColour. The self-play tool can switch the tactical generators of
// chains in atari and with two or three liberties off, or the two-liberty
// shape rule book, to measure what they bring; the game always runs them.
struct SearchSeam {
  void (*proposeCandidates)(GameRecord& r, int a, int b);
  int (*leafScore)(GameRecord& r, int colour);
  bool tacticalGenerators = true;
  bool twoLibertyBook = true;
};
extern SearchSeam searchSeam;

// The node's proposals, from the root's answers to the last move to the
// pattern tables, with the per-chain tables and the root's score on the way.
// a has just moved at the node, b is to move.
void ProposeNodeCandidates(GameRecord& r, int a, int b);

// Searches the position on the board for b after a's move: the value of the
// best line from the root mover's view, or one of the codes above. Expects the
// analysis of the position in place and the candidate list empty.
int GenerateAndSearchCandidates(GameRecord& r, int a, int b);

}  // namespace go
