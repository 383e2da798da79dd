// Table cases for the generators that label the chain they examine: the
// position, the chain, the proposals expected, and the label and attacking point left.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "game/board_primitives.h"
#include "game/board_rules.h"
#include "tests/engine/search/node_position.h"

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

// Runs the generator on the case seen through symmetry s, in the position as
// the node finds it (the search marks of the side to move as the game sets
// them before the computer's move, the node's two colours, then the case's
// own maps), and checks its proposals and what it changed as CheckProposals
// does, the label on the chain and on nothing else, and the chain's attacking point.
inline void CheckLabelledChainCase(const LabelledChainCase& c, int s, ChainRule rule, int reason) {
  const auto prepare = [&](GameRecord& r, int t) {
    const int a = r.boardColour[LastMove(r)];
    MarkSearchPoints(r, a, Opponent(a));
    r.opponentColour = a;
    r.moverColour = Opponent(a);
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

}  // namespace go::test
