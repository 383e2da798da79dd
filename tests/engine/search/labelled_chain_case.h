// Table cases for the generators that label the chain they examine (the
// position, the chain, the proposals, the label and attacking point left), and for their small tests.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "game/board_primitives.h"
#include "game/board_rules.h"
#include "tests/engine/search/node_position.h"
#include "tests/support/record_snapshot.h"

namespace go::test {

// What a labelling generator may write besides candidates: labels (and the
// weaknessLevel that SetChainLabel resets), attacking points, and the
// reading board's scratch above the real moves.
inline const std::vector<std::string> labellingGeneratorWrites = {"groupLabel",     "weaknessLevel",
                                                                  "atariLiberty",   "readingChainId",
                                                                  "readingLiberties", "moveList"};

// One case: as ChainCase, with the label every stone of the chain carries
// afterwards and the chain's atariLiberty afterwards (a diagram point; 0 for
// what the tactics pass left).
struct LabelledChainCase {
  const char* name;
  const char* diagram;
  int last;
  int chain;
  std::vector<std::array<int, 3>> expected;
  int label = fixtureLabel;
  int attackPoint = 0;
  std::function<void(GameRecord&, int s)> prepare = {};
};

// prepare steps: the maps an earlier pass of the analysis would have set, at
// diagram points seen through the symmetry.
using Prepare = std::function<void(GameRecord&, int s)>;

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
// The search marks of the side to move (own eyes, self-atari points), as the
// game sets them before the computer's move.
inline void MarkForSideToMove(GameRecord& r, int) {
  const int a = r.boardColour[LastMove(r)];
  MarkSearchPoints(r, a, Opponent(a));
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

// Runs the generator on the case seen through symmetry s, in the position as
// the node finds it (the search marks of the side to move as the game sets
// them before the computer's move, the node's two colours, then the case's
// own maps), and checks its proposals and what it changed as CheckProposals
// does, the label on the chain and on nothing else, and the chain's attacking point.
inline void CheckLabelledChainCase(const LabelledChainCase& c, int s, ChainRule rule, int reason) {
  const auto prepare = [&](GameRecord& r, int t) {
    MarkForSideToMove(r, t);
    r.opponentColour = r.boardColour[LastMove(r)];
    r.moverColour = Opponent(r.opponentColour);
    if (c.prepare) c.prepare(r, t);
  };
  const auto run = [&](GameRecord& r, int a, int b) {
    const int chainPoint = TransformPoint(c.chain, s);
    const int chain = ChainOf(r, chainPoint);
    ASSERT_NE(chain, 0) << "the case's chain point holds no stone";
    const PointMap labels = r.groupLabel;
    const int attackBefore = r.atariLiberty[chain];
    rule(r, a, b, NewestStoneOf(r, chainPoint));
    for (int p = 0; p < gridSize; ++p) {
      const int want = ChainOf(r, p) == chain ? c.label : labels[p];
      EXPECT_EQ(r.groupLabel[p], want) << "label at " << PointName(p);
    }
    EXPECT_EQ(PointName(r.atariLiberty[chain]),
              PointName(c.attackPoint == 0 ? attackBefore : TransformPoint(c.attackPoint, s)));
  };
  CheckProposals(c.diagram, c.last, c.expected, prepare, s, run, reason, labellingGeneratorWrites);
}

// CheckLabelledChainCase over every case of a table in all eight symmetries.
inline void CheckLabelledChainCases(const std::vector<LabelledChainCase>& cases, ChainRule rule, int reason) {
  for (const LabelledChainCase& c : cases) {
    for (int s = 0; s < symmetryCount; ++s) {
      SCOPED_TRACE(std::string(c.name) + ", symmetry " + std::to_string(s));
      CheckLabelledChainCase(c, s, rule, reason);
    }
  }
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
