// Table cases for the node's generators that look at one chain: the position,
// the chain examined, the proposals expected, and the label and attacking point left.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "game/board_primitives.h"
#include "game/board_rules.h"
#include "game/chain_walks.h"
#include "tests/engine/search/node_position.h"
#include "tests/support/record_snapshot.h"

namespace go::test {

// What a per-chain generator may write besides candidates: labels (and the
// weaknessLevel that SetChainLabel resets), attacking points, and the
// reading board's scratch above the real moves.
inline const std::vector<std::string> chainGeneratorWrites = {"groupLabel", "weaknessLevel", "atariLiberty",
                                                              "readingChainId", "readingLiberties", "moveList"};

// One case: the diagram with its last move (the colour that has just moved),
// a stone of the chain examined, the proposals expected (column, row, score),
// the label every stone of the chain carries afterwards, and the chain's
// atariLiberty afterwards (a diagram point; 0 for what the tactics pass left).
// prepare writes the maps the analysis would have set, told the symmetry.
struct ChainCase {
  const char* name;
  const char* diagram;
  int last;
  int chain;
  std::vector<std::array<int, 3>> expected;
  int label = fixtureLabel;
  int attackPoint = 0;
  std::function<void(GameRecord&, int s)> prepare = {};
};

// A generator called by the node for one chain: (record, colour that has
// just moved, colour to move, the chain's newest stone).
using ChainGenerator = void (*)(GameRecord&, int, int, int);

// The position of a case as the node finds it: NodePosition, the search
// marks of the side to move as the game sets them before the computer's
// move, the node's two colours, then the case's own maps.
inline std::unique_ptr<GameRecord> ChainCasePosition(const ChainCase& c, int s) {
  auto r = NodePosition(c.diagram, c.last, s);
  const int a = r->boardColour[LastMove(*r)];
  MarkSearchPoints(*r, a, Opponent(a));
  r->opponentColour = a;
  r->moverColour = Opponent(a);
  if (c.prepare) c.prepare(*r, s);
  return r;
}

// The newest stone of the chain through p, as the node passes it.
inline int NodeStoneOf(const GameRecord& r, int p) {
  int stone = 0;
  WalkChains(r, [&](int chain, int s) {
    if (chain == ChainOf(r, p)) stone = s;
    return stone != 0;
  });
  return stone;
}

// Runs the generator on the case seen through symmetry s and checks the
// proposals traced with reason (in any order, each taken into the candidate
// list), the label on the chain and on nothing else, the chain's attacking
// point, and that nothing else changed: the board, chainExcludeFlag and the
// real moves of the list are as they were.
inline void CheckChainCase(const ChainCase& c, int s, ChainGenerator generate, int reason) {
  auto r = ChainCasePosition(c, s);
  const int chainPoint = TransformPoint(c.chain, s);
  const int chain = ChainOf(*r, chainPoint);
  ASSERT_NE(chain, 0) << "the case's chain point holds no stone";
  const RecordSnapshot before(*r);
  const PointMap labels = r->groupLabel;
  const int attackBefore = r->atariLiberty[chain];
  const std::vector<int> moves(r->moveList.begin(), r->moveList.begin() + r->moveCount + 1);
  const int a = r->boardColour[LastMove(*r)];
  generate(*r, a, Opponent(a), NodeStoneOf(*r, chainPoint));

  ExpectProposals(*r, reason, c.expected, s);
  for (int p = 0; p < gridSize; ++p) {
    const int want = ChainOf(*r, p) == chain ? c.label : labels[p];
    EXPECT_EQ(r->groupLabel[p], want) << "label at (" << p / 21 - 5 << "," << p % 21 - 5 << ")";
  }
  EXPECT_EQ(r->atariLiberty[chain], c.attackPoint == 0 ? attackBefore : TransformPoint(c.attackPoint, s));
  for (const std::string& part : ChangedParts(before, RecordSnapshot(*r))) {
    EXPECT_NE(std::find(chainGeneratorWrites.begin(), chainGeneratorWrites.end(), part), chainGeneratorWrites.end())
        << part << " changed";
  }
  EXPECT_EQ(std::vector<int>(r->moveList.begin(), r->moveList.begin() + r->moveCount + 1), moves);
  DrainCandidateList();
}

// CheckChainCase over every case of a table in all eight symmetries.
inline void CheckChainCasesInAllSymmetries(const std::vector<ChainCase>& cases, ChainGenerator generate, int reason) {
  for (const ChainCase& c : cases) {
    for (int s = 0; s < symmetryCount; ++s) {
      SCOPED_TRACE(std::string(c.name) + ", symmetry " + std::to_string(s));
      CheckChainCase(c, s, generate, reason);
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
