// The two-liberty rule book's fixtures: node positions with the labels the
// analysis would have written, and the copy a board symmetry turns the canonical frame into.
#pragma once

#include <stdexcept>
#include <vector>

#include "engine/rulebooks/two_liberty_rules.h"
#include "game/rule_frame.h"
#include "tests/support/rule_position.h"

namespace go::test {

// The label of the group through a diagram point, written on every stone of
// its chain as the analysis writes it, with the chain's group label after the
// eye pass and its status digit (that of a positive label unless digit says).
struct ChainLabel {
  int column;
  int row;
  int label;
  int digit = -1;
};

inline void WriteChainLabel(GameRecord& r, int p, int label, int digit) {
  const int chain = ChainOf(r, p);
  if (chain == 0) throw std::invalid_argument("a label for a point that holds no stone");
  for (int q = 0; q < gridSize; ++q) {
    if (ChainOf(r, q) == chain) r.groupLabel[q] = label;
  }
  r.chainGroupLabel[chain] = label;
  r.chainStatusDigit[chain] = digit >= 0 ? digit : label > 0 ? statusDigit(label) : 0;
}

// A prepare step writing the labels, then doing what more asks.
inline Prepare Labels(std::vector<ChainLabel> labels, Prepare more = {}) {
  return [labels, more](GameRecord& r, int s) {
    for (const ChainLabel& l : labels) WriteChainLabel(r, Seen(l.column, l.row, s), l.label, l.digit);
    if (more) more(r, s);
  };
}

// The copy that the board symmetry s makes of the canonical frame [21, 1]: a
// rule tried only over some copies fires on a symmetric image of its fixture
// only when this copy is one of them.
inline Copy ImageOfCanonical(int s) {
  const int centre = 220;
  const int origin = TransformPoint(centre, s);
  return {TransformPoint(centre + 21, s) - origin, TransformPoint(centre + 1, s) - origin};
}

// The whole rule book run as the search node runs it.
inline void TwoLibertyBook(GameRecord& r, int a, int b) { AddTwoLibertyShapeCandidates(r, a, b); }

}  // namespace go::test
