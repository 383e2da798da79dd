// Tables of cases for the shape predicates and probes of the liberty rule books:
// a position per case, the diagram points the call is asked about, and its answer.
//
// Each case is played through the real bookkeeping as a search node finds it
// (NodePosition: chain tactics up to date, every stone labelled, the first
// black stone of the diagram, else its first white one, played last), then
// prepare writes the maps the case chooses. The call is asked with the case's
// points seen through each symmetry, and must leave the record as it found it
// apart from the reading scratch (readingScratch).
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "tests/engine/rulebooks/two_liberty_fixture.h"
#include "tests/support/rule_position.h"

namespace go::test {

struct ProbeCase {
  std::string name;
  std::string diagram;
  std::vector<std::array<int, 2>> points;  // the call's point arguments, as (column, row) in the diagram
  int expected;                            // the answer; a diagram point (At) for a call that answers a point
  Prepare prepare = {};
};

// The call under test, given the record and the case's points seen through the symmetry.
using ProbeCall = std::function<int(GameRecord&, const std::vector<int>& points)>;

// The stone a case plays last: the first black stone of its diagram, else the first white one.
inline int LastStoneOf(const std::string& diagram) {
  const std::vector<int> blacks = DiagramStones(diagram, black);
  return blacks.empty() ? DiagramStones(diagram, white).at(0) : blacks.front();
}

// The call of f with the record, the leading arguments given, then the case's
// points in their order, each read through argument (the point itself, or its
// chain): Asked(BlockLadderProbe, black, white) asks
// BlockLadderProbe(r, black, white, p[0], p[1], p[2]).
template <typename Argument, typename Record, typename Answer, typename... Parameters, typename... Leading>
ProbeCall AskedThrough(Argument argument, Answer (*f)(Record&, Parameters...), Leading... leading) {
  static_assert(sizeof...(Leading) <= sizeof...(Parameters));
  constexpr std::size_t pointCount = sizeof...(Parameters) - sizeof...(Leading);
  return [=](GameRecord& r, const std::vector<int>& p) {
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
      return static_cast<int>(f(r, leading..., argument(r, p.at(I))...));
    }(std::make_index_sequence<pointCount>{});
  };
}

// The call of f with the case's points as they stand.
template <typename Record, typename Answer, typename... Parameters, typename... Leading>
ProbeCall Asked(Answer (*f)(Record&, Parameters...), Leading... leading) {
  return AskedThrough([](const GameRecord&, int point) { return point; }, f, leading...);
}

// The same with the chains through the case's points: AskedOfChains(ChainAvoidsChain)
// asks ChainAvoidsChain(r, ChainOf(r, p[0]), ChainOf(r, p[1])).
template <typename Record, typename Answer, typename... Parameters, typename... Leading>
ProbeCall AskedOfChains(Answer (*f)(Record&, Parameters...), Leading... leading) {
  return AskedThrough([](const GameRecord& r, int point) { return ChainOf(r, point); }, f, leading...);
}

// Runs every case in each of the symmetries; answersPoint: the expected value
// is a diagram point, compared as seen through the symmetry.
inline void CheckProbeTable(const std::vector<ProbeCase>& cases, const ProbeCall& call, bool answersPoint = false,
                            const std::vector<int>& symmetries = allSymmetries) {
  for (const ProbeCase& c : cases) {
    CheckOnEachSymmetry(
        c.name, c.diagram, LastStoneOf(c.diagram), c.prepare,
        [&](GameRecord& r, int s) {
          std::vector<int> points;
          for (const auto& [column, row] : c.points) points.push_back(Seen(column, row, s));
          const int answer = call(r, points);
          if (answersPoint) {
            EXPECT_EQ(PointName(answer), PointName(c.expected == 0 ? 0 : TransformPoint(c.expected, s)));
          } else {
            EXPECT_EQ(answer, c.expected);
          }
        },
        symmetries, readingScratch);
  }
}

// A call that answers a point, its table checked with the expected points seen through the symmetry.
inline void CheckPointTable(const std::vector<ProbeCase>& cases, const ProbeCall& call,
                            const std::vector<int>& symmetries = allSymmetries) {
  CheckProbeTable(cases, call, true, symmetries);
}

// One cell of a near miss: the diagram point (column, row) and what it holds ("X", "O" or ".").
struct Cell {
  int column;
  int row;
  const char* holds;
};

// The diagram with the cells replaced: a near miss of a case.
inline std::string Edited(std::string diagram, std::initializer_list<Cell> cells) {
  for (const Cell& c : cells) diagram = WithCell(diagram, At(c.column, c.row), c.holds);
  return diagram;
}

// Prepare steps that write a map a case chooses, at diagram points seen
// through the symmetry; the group labels are written with Labels.

// The chain table entry of the chain through (column, row).
inline Prepare ChainEntry(ChainTable GameRecord::*table, int column, int row, int value) {
  return [=](GameRecord& r, int s) { (r.*table)[ChainOf(r, Seen(column, row, s))] = value; };
}

// The chain-number map at the empty point (column, row): a mark such as koMark.
inline Prepare PointMark(int column, int row, int mark) {
  return [=](GameRecord& r, int s) { r.chainId[Seen(column, row, s)] = mark; };
}

// The steps one after the other.
inline Prepare Steps(std::vector<Prepare> steps) {
  return [steps](GameRecord& r, int s) {
    for (const Prepare& step : steps) step(r, s);
  };
}

}  // namespace go::test
