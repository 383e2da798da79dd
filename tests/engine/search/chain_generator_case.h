// Cases for the generators that examine one chain at a time: the position as
// the node finds it, the chain examined, the proposals and the labels left.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "game/board_predicates.h"
#include "game/board_rules.h"
#include "tests/engine/search/node_position.h"
#include "tests/support/record_snapshot.h"

namespace go::test {

// A generator of one chain: (record, colour that has just moved, colour to
// move, the chain's newest stone).
using ChainGenerator = void (*)(GameRecord&, int, int, int);

// What a generator left on the labels of the chain examined: nothing, the
// newest stone's label alone (weaknessLevel kept), or the whole chain's
// (weaknessLevel reset).
enum class Relabel { none, stone, chain };

// The weaknessLevel the chain examined starts with, so that a reset shows.
constexpr int fixtureWeakness = 23;

struct ChainCase {
  const char* name;
  const char* diagram;
  int last;      // the last move's point in the diagram
  int examined;  // a stone of the chain examined, in the diagram
  std::vector<std::array<int, 3>> expected;  // proposals: column, row and score in the diagram
  Relabel relabel;
  int label;  // the label written, when relabel is not none
  std::function<void(GameRecord&, int s)> prepare = {};
};

// Runs the generator on the case's chain in the position seen through
// symmetry s, with the search marks of the side to move, and checks the
// proposals traced with reason (in any order), that each was taken into the
// candidate list, the labels left, and that nothing else changed: the board,
// the chain tables and chainExcludeFlag among it.
inline void CheckChainCase(const ChainCase& c, int s, ChainGenerator generator, int reason) {
  auto r = NodePosition(c.diagram, c.last, s);
  const int a = r->boardColour[LastMove(*r)];
  // The marks the game writes for the side to move before it thinks.
  MarkSearchPoints(*r, a, Opponent(a));
  const int examined = Seen(c.examined / 21 - 5, c.examined % 21 - 5, s);
  const int chain = ChainOf(*r, examined);
  const int newest = NewestStoneOf(*r, examined);
  r->weaknessLevel[chain] = fixtureWeakness;
  if (c.prepare) c.prepare(*r, s);
  const PointMap labelsBefore = r->groupLabel;
  const ChainTable weaknessBefore = r->weaknessLevel;
  const RecordSnapshot snapshot(*r);
  const std::vector<int> movesBefore(r->moveList.begin(), r->moveList.begin() + r->moveCount + 1);
  generator(*r, a, Opponent(a), newest);

  ExpectProposals(*r, reason, c.expected, s);

  for (int p = 0; p < gridSize; ++p) {
    const bool written = (c.relabel == Relabel::stone && p == newest) ||
                         (c.relabel == Relabel::chain && IsStone(*r, p) && ChainOf(*r, p) == chain);
    EXPECT_EQ(r->groupLabel[p], written ? c.label : labelsBefore[p]) << "label at " << p;
  }
  for (int k = 0; k < chainTableSize; ++k) {
    const bool reset = c.relabel == Relabel::chain && k == chain;
    EXPECT_EQ(r->weaknessLevel[k], reset ? 0 : weaknessBefore[k]) << "weaknessLevel of chain " << k;
  }
  // The probes list their trial stones above moveCount and rebuild the
  // reading maps: both are scratch, and only the moves played are compared.
  for (const std::string& part : ChangedParts(snapshot, RecordSnapshot(*r))) {
    const bool scratch = part == "moveList" || part == "readingChainId" || part == "readingLiberties";
    if (part != "groupLabel" && part != "weaknessLevel" && !scratch) ADD_FAILURE() << part << " changed";
  }
  EXPECT_TRUE(std::equal(movesBefore.begin(), movesBefore.end(), r->moveList.begin())) << "moveList changed";
  DrainCandidateList();
}

// CheckChainCase over the cases in the given symmetries (all eight by default).
inline void CheckChainCases(const std::vector<ChainCase>& cases, ChainGenerator generator, int reason,
                            const std::vector<int>& symmetries = {0, 1, 2, 3, 4, 5, 6, 7}) {
  for (const ChainCase& c : cases) {
    for (int s : symmetries) {
      SCOPED_TRACE(std::string(c.name) + ", symmetry " + std::to_string(s));
      CheckChainCase(c, s, generator, reason);
    }
  }
}

}  // namespace go::test
