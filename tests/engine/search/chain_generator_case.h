// Cases for the generators that examine one chain at a time: the position as
// the node finds it, the chain examined, the proposals, the labels and attacking point left.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/board_predicates.h"
#include "game/board_primitives.h"
#include "game/board_rules.h"
#include "tests/support/rule_position.h"
#include "tests/support/record_snapshot.h"

namespace go::test {

// A generator of one chain: (record, colour that has just moved, colour to
// move, the chain's newest stone).
using ChainGenerator = void (*)(GameRecord&, int, int, int);

// What a generator left on the labels of the chain examined:
// - unchecked: the case leaves the labels to the parts its table may change;
// - none: no label written, weaknessLevel kept;
// - stone: the newest stone's label alone written, weaknessLevel kept;
// - chain: the whole chain's label written, weaknessLevel reset;
// - chainCarries: every stone of the chain carries the label afterwards,
//   written or left, and no other stone's label changed.
enum class Relabel { unchecked, none, stone, chain, chainCarries };

// The weaknessLevel the chain examined starts with, so that a reset shows.
constexpr int fixtureWeakness = 23;

// What a labelling generator may write besides candidates: labels (and the
// weaknessLevel that SetChainLabel resets), attacking points, and the
// reading board's scratch above the real moves.
inline const std::vector<std::string> labellingGeneratorWrites = {"groupLabel",     "weaknessLevel",
                                                                  "atariLiberty",   "readingChainId",
                                                                  "readingLiberties", "moveList"};

// One case of a generator's table: the diagram with its last move, a stone of
// the chain examined (a diagram point; the generator is given its newest
// stone), the proposals expected (column, row and score in the diagram), the
// labels left, the chain's atariLiberty afterwards (a diagram point; 0 for what
// the tactics pass left) and the maps the analysis would have set (prepare,
// told the symmetry). A table writes it in one of three forms:
//   {name, diagram, last, chain, expected, prepare}: labels unchecked;
//   {name, diagram, last, chain, expected, relabel, label, prepare}: the labels written;
//   {name, diagram, last, chain, expected, label, attackPoint, prepare}: the label the chain carries.
struct ChainCase {
  const char* name;
  const char* diagram;
  int last;
  int chain;
  std::vector<std::array<int, 3>> expected;
  Relabel relabel = Relabel::unchecked;
  int label = 0;  // the label written or carried, when relabel is neither unchecked nor none
  int attackPoint = 0;
  Prepare prepare = {};

  ChainCase(const char* caseName, const char* caseDiagram, int lastMove, int chainStone,
            std::vector<std::array<int, 3>> proposals, Prepare maps = {})
      : name(caseName), diagram(caseDiagram), last(lastMove), chain(chainStone), expected(std::move(proposals)),
        prepare(std::move(maps)) {}
  ChainCase(const char* caseName, const char* caseDiagram, int lastMove, int chainStone,
            std::vector<std::array<int, 3>> proposals, Relabel labels, int labelLeft, Prepare maps = {})
      : name(caseName), diagram(caseDiagram), last(lastMove), chain(chainStone), expected(std::move(proposals)),
        relabel(labels), label(labelLeft), prepare(std::move(maps)) {}
  ChainCase(const char* caseName, const char* caseDiagram, int lastMove, int chainStone,
            std::vector<std::array<int, 3>> proposals, int labelCarried, int attackPointLeft = 0, Prepare maps = {})
      : name(caseName), diagram(caseDiagram), last(lastMove), chain(chainStone), expected(std::move(proposals)),
        relabel(Relabel::chainCarries), label(labelCarried), attackPoint(attackPointLeft), prepare(std::move(maps)) {}
};

// The parts of the record a case's labels let the generator change.
inline std::vector<std::string> LabelWrites(Relabel relabel) {
  switch (relabel) {
    case Relabel::unchecked:
      return {};
    case Relabel::chainCarries:
      return labellingGeneratorWrites;
    default:
      return {"groupLabel", "weaknessLevel", "readingChainId", "readingLiberties", "moveList"};
  }
}

// Runs the generator on the case's chain in the position seen through
// symmetry s, as the node finds it (the search marks of the side to move as
// the game sets them before the computer's move, the node's two colours, the
// chain's weaknessLevel at fixtureWeakness when the case checks a reset, then
// the case's own maps), and checks its proposals and what it changed as
// CheckProposals does (nothing outside mayChange and what the case's labels
// allow), the labels left and the chain's attacking point.
inline void CheckChainCase(const ChainCase& c, int s, ChainGenerator generator, int reason,
                           const std::vector<std::string>& mayChange = {}) {
  const int chainPoint = TransformPoint(c.chain, s);
  const bool checksWeakness = c.relabel != Relabel::unchecked && c.relabel != Relabel::chainCarries;
  const auto prepare = [&](GameRecord& r, int t) {
    WithSearchMarks()(r, t);
    const int a = r.boardColour[LastMove(r)];
    r.opponentColour = a;
    r.moverColour = Opponent(a);
    if (checksWeakness && ChainOf(r, chainPoint) != 0) r.weaknessLevel[ChainOf(r, chainPoint)] = fixtureWeakness;
    if (c.prepare) c.prepare(r, t);
  };
  const auto run = [&](GameRecord& r, int a, int b) {
    const int chain = ChainOf(r, chainPoint);
    ASSERT_NE(chain, 0) << "the case's chain point holds no stone";
    const int newest = NewestStoneOf(r, chainPoint);
    const PointMap labelsBefore = r.groupLabel;
    const ChainTable weaknessBefore = r.weaknessLevel;
    const int attackBefore = r.atariLiberty[chain];
    generator(r, a, b, newest);
    if (c.relabel != Relabel::unchecked) {
      for (int p = 0; p < gridSize; ++p) {
        const bool ofChain = IsStone(r, p) && ChainOf(r, p) == chain;
        const bool written = (c.relabel == Relabel::stone && p == newest) ||
                             ((c.relabel == Relabel::chain || c.relabel == Relabel::chainCarries) && ofChain);
        EXPECT_EQ(r.groupLabel[p], written ? c.label : labelsBefore[p]) << "label at " << PointName(p);
      }
    }
    if (checksWeakness) {
      for (int k = 0; k < chainTableSize; ++k) {
        const bool reset = c.relabel == Relabel::chain && k == chain;
        EXPECT_EQ(r.weaknessLevel[k], reset ? 0 : weaknessBefore[k]) << "weaknessLevel of chain " << k;
      }
    }
    EXPECT_EQ(PointName(r.atariLiberty[chain]),
              PointName(c.attackPoint == 0 ? attackBefore : TransformPoint(c.attackPoint, s)))
        << "the chain's attacking point";
  };
  std::vector<std::string> allowed = LabelWrites(c.relabel);
  allowed.insert(allowed.end(), mayChange.begin(), mayChange.end());
  CheckProposals(c.diagram, c.last, c.expected, prepare, s, run, reason, allowed);
}

// CheckChainCase over every case of a table in the given symmetries (all eight by default).
inline void CheckChainCases(const std::vector<ChainCase>& cases, ChainGenerator generator, int reason,
                            const std::vector<int>& symmetries = allSymmetries,
                            const std::vector<std::string>& mayChange = {}) {
  for (const ChainCase& c : cases) {
    for (int s : symmetries) {
      SCOPED_TRACE(std::string(c.name) + ", symmetry " + std::to_string(s));
      CheckChainCase(c, s, generator, reason, mayChange);
    }
  }
}

// groupLabel := label on every stone of the chain through p.
inline Prepare LabelChain(int p, int label) {
  return [=](GameRecord& r, int s) { SetChainLabel(r, ChainOf(r, TransformPoint(p, s)), label); };
}
// The status digit of the chain through p.
inline Prepare StatusDigit(int p, int digit) {
  return [=](GameRecord& r, int s) { r.chainStatusDigit[ChainOf(r, TransformPoint(p, s))] = digit; };
}
// The group label of the chain through p after the eye pass (chainGroupLabel).
inline Prepare GroupLabel(int p, int label) {
  return [=](GameRecord& r, int s) { r.chainGroupLabel[ChainOf(r, TransformPoint(p, s))] = label; };
}
// A vitalPoints mark at p.
inline Prepare VitalMark(int p, int mark) {
  return [=](GameRecord& r, int s) { r.vitalPoints[TransformPoint(p, s)] = mark; };
}
// Several steps in order.
inline Prepare All(std::vector<Prepare> steps) {
  return [=](GameRecord& r, int s) {
    for (const Prepare& step : steps) step(r, s);
  };
}

// A question asked of a small position: the diagram with its last move (a
// stone of the colour that has just moved), the maps an earlier pass set, and
// the answer expected (a diagram point, or a count or flag left as it is).
struct QueryCase {
  const char* name;
  const char* diagram;
  int last;
  int expected;
  Prepare prepare = {};
};

// The answer of query on each case in the first symmetries (all eight
// unless told); query is told the symmetry, for the diagram points it passes,
// and answers a point when answersPoint is set (compared through the
// symmetry) or a plain number. A query may use the reading board's scratch
// and nothing else.
inline void CheckQueries(const std::vector<QueryCase>& cases, const std::function<int(GameRecord&, int s)>& query,
                         bool answersPoint, int symmetries = symmetryCount) {
  for (const QueryCase& c : cases) {
    for (int s = 0; s < symmetries; ++s) {
      SCOPED_TRACE(std::string(c.name) + ", symmetry " + std::to_string(s));
      auto r = NodePosition(c.diagram, c.last, s);
      const int a = r->boardColour[LastMove(*r)];
      r->opponentColour = a;
      r->moverColour = Opponent(a);
      if (c.prepare) c.prepare(*r, s);
      const RecordSnapshot before(*r);
      const std::vector<int> moves(r->moveList.begin(), r->moveList.begin() + r->moveCount + 1);
      const int got = query(*r, s);
      EXPECT_EQ(got, answersPoint ? TransformPoint(c.expected, s) : c.expected);
      EXPECT_TRUE(std::equal(moves.begin(), moves.end(), r->moveList.begin())) << "the moves played changed";
      for (const std::string& part : ChangedParts(before, RecordSnapshot(*r))) {
        EXPECT_NE(std::find(readingScratch.begin(), readingScratch.end(), part), readingScratch.end())
            << part << " changed";
      }
    }
  }
}

}  // namespace go::test
