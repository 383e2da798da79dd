// Positions for the two-liberty rule book's tests: the maps the analysis would
// have written, set chain by chain on a node position, and the book run on it.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/rulebooks/two_liberty_rules.h"
#include "tests/support/rule_position.h"

namespace go::test {

// What the analysis says of one chain, named by a diagram point of it: its
// group label (on every stone of the chain) and its status digit.
struct ChainFacts {
  int column;
  int row;
  int label;
  int digit = 0;
};

// A prepare step writing the facts of each chain, seen through the symmetry,
// then doing what more asks.
inline std::function<void(GameRecord&, int)> WithChains(std::vector<ChainFacts> chains,
                                                        std::function<void(GameRecord&, int)> more = {}) {
  return [chains, more](GameRecord& r, int s) {
    for (const ChainFacts& f : chains) {
      const int chain = ChainOf(r, Seen(f.column, f.row, s));
      if (chain == 0) throw std::invalid_argument("no chain at a point the facts name");
      for (int p = 0; p < gridSize; ++p) {
        if (ChainOf(r, p) == chain) r.groupLabel[p] = f.label;
      }
      r.chainStatusDigit[chain] = f.digit;
    }
    if (more) more(r, s);
  };
}

// The parts of the record the book may leave changed: the reading board and
// the move list above moveCount, where its probes list their trial stones.
inline const std::vector<std::string>& BookScratch() { return readingScratch; }

// The book's proposals with reason in every one of the eight symmetries.
inline void CheckBookInAllSymmetries(const std::vector<RuleCase>& cases, int reason) {
  CheckInAllSymmetries(cases, &AddTwoLibertyShapeCandidates, reason, BookScratch());
}

}  // namespace go::test
