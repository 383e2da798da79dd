// Cases of the two-liberty rule book: a position as the node finds it, the
// labels and marks the analysis would have written, and the book's proposals.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/rulebooks/two_liberty_rules.h"
#include "game/board_predicates.h"
#include "tests/support/rule_position.h"

namespace go::test {

// A value written at a diagram point (column, row), seen through the symmetry.
struct PointValue {
  int column;
  int row;
  int value;
};

// A prepare step for a rule case: groupLabel := label on every stone of the
// chain through each listed stone (chainGroupLabel too), or on the listed
// empty point itself; chainId := mark on each listed empty point; then more.
// The stones keep the node position's labels and units otherwise.
inline Prepare Labelled(std::vector<PointValue> labels, std::vector<PointValue> marks = {}, Prepare more = {}) {
  return [labels, marks, more](GameRecord& r, int s) {
    for (const auto& [column, row, label] : labels) {
      const int p = Seen(column, row, s);
      const int chain = ChainOf(r, p);
      if (chain == 0) {
        r.groupLabel[p] = label;
        continue;
      }
      r.chainGroupLabel[chain] = label;
      for (int q = 0; q < gridSize; ++q) {
        if (ChainOf(r, q) == chain) r.groupLabel[q] = label;
      }
    }
    for (const auto& [column, row, mark] : marks) r.chainId[Seen(column, row, s)] = mark;
    if (more) more(r, s);
  };
}

// The label of an examined stone's unit: above 1, so that the section for
// stones of labelled units runs.
constexpr int examinedUnitLabel = 10;

// Runs the whole book on each case in each of the symmetries and checks the
// proposals it traced with reason, and that it left every map as it found it.
inline void CheckBookCases(const std::vector<RuleCase>& cases, int reason,
                           const std::vector<int>& symmetries = allSymmetries) {
  for (const RuleCase& c : cases) {
    for (int s : symmetries) {
      SCOPED_TRACE(std::string(c.name) + ", symmetry " + std::to_string(s));
      CheckRuleCase(c, s, AddTwoLibertyShapeCandidates, reason, readingScratch);
    }
  }
}

}  // namespace go::test
