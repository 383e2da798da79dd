// The two-liberty rule book's fixtures: node positions with the labels, digits
// and marks the analysis would have written, and the book run on them.
#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/candidate_list.h"
#include "engine/rulebooks/two_liberty_rules.h"
#include "game/rule_frame.h"
#include "tests/support/rule_position.h"

namespace go::test {

// Writes label as the analysis writes a group label: on every stone of the
// chain through p, and as the chain's group label after the eye pass.
inline void LabelChain(GameRecord& r, int p, int label) {
  const int chain = ChainOf(r, p);
  if (chain == 0) throw std::invalid_argument("a label for a point that holds no stone");
  for (int q = 0; q < gridSize; ++q) {
    if (ChainOf(r, q) == chain) r.groupLabel[q] = label;
  }
  r.chainGroupLabel[chain] = label;
}

// The label of the group through a diagram point, with its status digit (that
// of a positive label unless digit says).
struct ChainLabel {
  int column;
  int row;
  int label;
  int digit = -1;
};

inline void WriteChainLabel(GameRecord& r, int p, int label, int digit) {
  LabelChain(r, p, label);
  r.chainStatusDigit[ChainOf(r, p)] = digit >= 0 ? digit : label > 0 ? statusDigit(label) : 0;
}

// A prepare step writing the label and digit of each listed chain, seen
// through the symmetry, then doing what more asks.
template <class Entry>
Prepare ChainLabelsThen(std::vector<Entry> entries, Prepare more) {
  return [entries, more](GameRecord& r, int s) {
    for (const Entry& e : entries) WriteChainLabel(r, Seen(e.column, e.row, s), e.label, e.digit);
    if (more) more(r, s);
  };
}

// A prepare step writing the labels, then doing what more asks.
inline Prepare Labels(std::vector<ChainLabel> labels, Prepare more = {}) {
  return ChainLabelsThen(std::move(labels), std::move(more));
}

// What the analysis says of one chain: its group label and a status digit
// given outright (0 unless said).
struct ChainFacts {
  int column;
  int row;
  int label;
  int digit = 0;
};

// A prepare step writing the facts of each chain, seen through the symmetry,
// then doing what more asks.
inline Prepare WithChains(std::vector<ChainFacts> chains, Prepare more = {}) {
  return ChainLabelsThen(std::move(chains), std::move(more));
}

// A value written at a diagram point (column, row), seen through the symmetry.
struct PointValue {
  int column;
  int row;
  int value;
};

// A prepare step: the label on every stone of the chain through each listed
// stone (its digit left as it is), or on the listed empty point itself;
// chainId := mark on each listed empty point; then more.
inline Prepare Labelled(std::vector<PointValue> labels, std::vector<PointValue> marks = {}, Prepare more = {}) {
  return [labels, marks, more](GameRecord& r, int s) {
    for (const auto& [column, row, label] : labels) {
      const int p = Seen(column, row, s);
      if (ChainOf(r, p) == 0) {
        r.groupLabel[p] = label;
      } else {
        LabelChain(r, p, label);
      }
    }
    for (const auto& [column, row, mark] : marks) r.chainId[Seen(column, row, s)] = mark;
    if (more) more(r, s);
  };
}

// The label of an examined stone's unit: above 1, so that the section for
// stones of labelled units runs.
constexpr int examinedUnitLabel = 10;

// The copy that the board symmetry s makes of the canonical frame [21, 1]: a
// rule tried only over some copies fires on a symmetric image of its fixture
// only when this copy is one of them.
inline Copy ImageOfCanonical(int s) {
  const int centre = 220;
  const int origin = TransformPoint(centre, s);
  return {TransformPoint(centre + 21, s) - origin, TransformPoint(centre + 1, s) - origin};
}

// The score of point in the candidate list, 0 when it is not listed: below the
// root no trace is kept, and a rule's value is read from the list instead.
inline int CandidateScore(const GameRecord& r, int point) {
  for (int i = 0; i < candidateCount; ++i) {
    if (r.candidatePoints[i] == point) return r.candidateScores[i];
  }
  return 0;
}

// The score that the whole book gives the diagram point (column, row) at each
// of the search depths, on the position of diagram (last played last, then
// prepare) seen through symmetry s.
inline std::vector<int> BookScoresByDepth(std::string_view diagram, int last, const Prepare& prepare, int column,
                                          int row, const std::vector<int>& depths, int s) {
  std::vector<int> scores;
  for (int depth : depths) {
    auto r = NodePosition(diagram, last, s);
    if (prepare) prepare(*r, s);
    r->searchDepth = depth;
    const int a = r->boardColour[LastMove(*r)];
    AddTwoLibertyShapeCandidates(*r, a, Opponent(a));
    scores.push_back(CandidateScore(*r, Seen(column, row, s)));
    DrainCandidateList();
  }
  return scores;
}

// The diagram with a stone of cell ("X" or "O") added on each of the diagram
// points (column, row): a near miss of a fixture.
inline std::string WithStones(std::string_view diagram, const std::vector<std::array<int, 2>>& points,
                              const std::string& cell) {
  std::string out(diagram);
  for (const auto& [column, row] : points) out = WithCell(out, At(column, row), cell);
  return out;
}

// The whole rule book run as the search node runs it.
inline void TwoLibertyBook(GameRecord& r, int a, int b) { AddTwoLibertyShapeCandidates(r, a, b); }

// The parts of the record the book may leave changed: the reading board and
// the move list above moveCount, where its probes list their trial stones.
inline const std::vector<std::string>& BookScratch() { return readingScratch; }

// The book's proposals with reason in every one of the eight symmetries.
inline void CheckBookInAllSymmetries(const std::vector<RuleCase>& cases, int reason) {
  CheckInAllSymmetries(cases, &AddTwoLibertyShapeCandidates, reason, BookScratch());
}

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
