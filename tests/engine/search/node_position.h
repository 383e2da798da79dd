// Positions as a search node finds them, for the tests of the node's own
// rules, and the proposals they made read back from the root's trace log.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/candidate_list.h"
#include "engine/core/chain_tactics.h"
#include "game/board_predicates.h"
#include "game/chain_walks.h"
#include "game/codes.h"
#include "tests/support/board_diagram.h"
#include "tests/support/record_snapshot.h"

namespace go::test {

// Every chain of a node position belongs to a unit of this many stones, so
// that a score read from unitSize stands out from one read from chainSize.
constexpr int fixtureUnitSize = 7;

// The label of every stone of a node position: a group the analysis left
// standing, neither caught nor weak.
constexpr int fixtureLabel = 1;

// The candidate list is one word for the program: a selection on a scratch record empties it.
inline void DrainCandidateList() {
  auto scratch = std::make_unique<GameRecord>();
  scratch->depthLimit = 1;
  AddCandidate(*scratch, 0, 0, 0);
}

// One proposal as the trace log records it, readable in a failure:
// "rule 18 at (3,1) score 9".
inline std::string Proposal(int reason, int point, int score) {
  std::ostringstream out;
  out << "rule " << reason << " at (" << point / 21 - 5 << "," << point % 21 - 5 << ") score " << score;
  return out.str();
}

// The root's trace log, entry by entry; with a reason, only its entries.
inline std::vector<std::string> Traced(const GameRecord& r, int reason = 0) {
  std::vector<std::string> out;
  for (int i = 0; i < r.traceLogCount; ++i) {
    const int e = r.traceLog[i];
    const int code = e / 262144;
    if (reason == 0 || code == reason) out.push_back(Proposal(code, e % 262144 / 512, e % 512));
  }
  return out;
}

inline std::vector<std::string> Sorted(std::vector<std::string> v) {
  std::sort(v.begin(), v.end());
  return v;
}

// The proposals traced with reason are those expected (column, row, score in
// the diagram, seen through symmetry s), in any order, and the candidate
// list took each of them.
inline void ExpectProposals(const GameRecord& r, int reason, const std::vector<std::array<int, 3>>& expectedPoints,
                            int s) {
  std::vector<std::string> expected;
  for (const auto& [column, row, score] : expectedPoints) {
    expected.push_back(Proposal(reason, TransformPoint(At(column, row), s), score));
  }
  EXPECT_EQ(Sorted(Traced(r, reason)), Sorted(expected));
  for (int i = 0; i < r.traceLogCount; ++i) {
    const int point = r.traceLog[i] % 262144 / 512;
    const auto listed = r.candidatePoints.begin() + candidateCount;
    EXPECT_NE(std::find(r.candidatePoints.begin(), listed, point), listed) << "refused: " << point;
  }
}

// The diagram with the stone on p lifted off; the stone's colour goes to colour.
inline std::string WithoutStone(std::string_view diagram, int p, int& colour) {
  std::istringstream lines(Diagram(diagram));
  std::string out;
  std::string line;
  for (int row = 1; std::getline(lines, line); ++row) {
    std::istringstream cells(line);
    std::string cell;
    for (int column = 1; cells >> cell; ++column) {
      if (At(column, row) == p) {
        colour = cell == "X" ? black : cell == "O" ? white : empty;
        cell = ".";
      }
      out += (column > 1 ? " " : "") + cell;
    }
    out += '\n';
  }
  return out;
}

// The position a search node finds at the root: the diagram seen through
// symmetry s, its stones played through the real bookkeeping with the stone on
// last (a diagram point, before the symmetry) played last, so that its colour
// has just moved and the other is to move. The chain tactics tables are up to
// date, every stone is labelled fixtureLabel, every chain is a unit of
// fixtureUnitSize stones, and the trace log and the candidate list are empty.
inline std::unique_ptr<GameRecord> NodePosition(std::string_view diagram, int last, int s = 0) {
  const int lastMovePoint = TransformPoint(last, s);
  int colour = empty;
  const std::string rest = WithoutStone(TransformDiagram(diagram, s), lastMovePoint, colour);
  if (colour == empty) throw std::invalid_argument("the last move's point holds no stone in the diagram");
  auto r = MakePosition(rest);
  PlayStone(*r, colour, lastMovePoint);
  r->moverIsBlack = colour == white ? 1 : 0;
  UpdateChainTactics(*r);
  for (int p = 0; p < gridSize; ++p) {
    if (IsStone(*r, p)) r->groupLabel[p] = fixtureLabel;
  }
  for (int c = 1; c <= r->chainCount; ++c) r->unitSize[c] = fixtureUnitSize;
  r->searchDepth = 0;
  r->traceLogCount = 0;
  DrainCandidateList();
  return r;
}

// The point p of a diagram in the position seen through symmetry s.
inline int Seen(int column, int row, int s) { return TransformPoint(At(column, row), s); }

// The newest stone of the chain through the stone p, the one the node passes
// to a generator: the first of its stones met walking the move list down.
inline int NewestStoneOf(const GameRecord& r, int p) {
  int newest = 0;
  if (ChainOf(r, p) != 0) WalkChainStones(r, ChainOf(r, p), [&](int s) { return (newest = s) != 0; });
  if (newest == 0) throw std::invalid_argument("the point holds no stone of a listed chain");
  return newest;
}

// A point as a test names it, "(column,row)", or "none" for 0.
inline std::string PointName(int p) {
  if (p == 0) return "none";
  return "(" + std::to_string(p / 21 - 5) + "," + std::to_string(p % 21 - 5) + ")";
}

// One case of a rule's table: a diagram with its last move, the maps the
// analysis would have set (prepare, told the symmetry), and the proposals
// expected of the rule as column, row and score in the diagram.
struct RuleCase {
  const char* name;
  const char* diagram;
  int last;
  std::vector<std::array<int, 3>> expected;
  std::function<void(GameRecord&, int s)> prepare = {};
};

// An entry point of the node's rules: (record, colour that has just moved, colour to move).
using NodeRule = void (*)(GameRecord&, int, int);

// The parts of the record a tactical read uses as scratch: the reading maps,
// and the move list above moveCount, where it lists its trial stones.
inline const std::vector<std::string> readingScratch = {"readingChainId", "readingLiberties", "moveList"};

// Runs run(record, a, b) on the position of diagram (last played last, prepare
// told the symmetry) seen through symmetry s, and checks the proposals traced
// with reason against expected (column, row, score in the diagram, in any
// order), that each was taken into the candidate list, that the moves played
// are as they were and that nothing outside mayChange changed.
inline void CheckProposals(std::string_view diagram, int last, const std::vector<std::array<int, 3>>& expected,
                           const std::function<void(GameRecord&, int s)>& prepare, int s,
                           const std::function<void(GameRecord&, int a, int b)>& run, int reason,
                           const std::vector<std::string>& mayChange) {
  auto r = NodePosition(diagram, last, s);
  if (prepare) prepare(*r, s);
  const RecordSnapshot before(*r);
  const std::vector<int> moves(r->moveList.begin(), r->moveList.begin() + r->moveCount + 1);
  const int a = r->boardColour[LastMove(*r)];
  run(*r, a, Opponent(a));
  EXPECT_TRUE(std::equal(moves.begin(), moves.end(), r->moveList.begin())) << "the moves played changed";
  ExpectProposals(*r, reason, expected, s);
  for (const std::string& part : ChangedParts(before, RecordSnapshot(*r))) {
    EXPECT_NE(std::find(mayChange.begin(), mayChange.end(), part), mayChange.end()) << part << " changed";
  }
  DrainCandidateList();
}

// Runs rule on the case's position seen through symmetry s and checks its
// proposals and what it changed, as CheckProposals does.
inline void CheckRuleCase(const RuleCase& c, int s, NodeRule rule, int reason,
                          const std::vector<std::string>& mayChange = {}) {
  CheckProposals(c.diagram, c.last, c.expected, c.prepare, s, [&](GameRecord& r, int a, int b) { rule(r, a, b); },
                 reason, mayChange);
}

// CheckRuleCase over every case of a table in all eight symmetries.
inline void CheckInAllSymmetries(const std::vector<RuleCase>& cases, NodeRule rule, int reason,
                                 const std::vector<std::string>& mayChange = {}) {
  for (const RuleCase& c : cases) {
    for (int s = 0; s < symmetryCount; ++s) {
      SCOPED_TRACE(std::string(c.name) + ", symmetry " + std::to_string(s));
      CheckRuleCase(c, s, rule, reason, mayChange);
    }
  }
}

// An entry point of the tactical generators: (record, colour that has just
// moved, colour to move, the newest stone of the chain examined).
using ChainRule = void (*)(GameRecord&, int, int, int);

// One case of a generator's table: as RuleCase, with a stone of the chain
// examined (a diagram point); the generator is given its newest stone.
struct ChainCase {
  const char* name;
  const char* diagram;
  int last;
  int chain;
  std::vector<std::array<int, 3>> expected;
  std::function<void(GameRecord&, int s)> prepare = {};
};

// Every case of a generator's table in all eight symmetries, checked as CheckProposals does.
inline void CheckChainCasesInAllSymmetries(const std::vector<ChainCase>& cases, ChainRule rule, int reason,
                                           const std::vector<std::string>& mayChange = {}) {
  for (const ChainCase& c : cases) {
    for (int s = 0; s < symmetryCount; ++s) {
      SCOPED_TRACE(std::string(c.name) + ", symmetry " + std::to_string(s));
      const auto run = [&](GameRecord& r, int a, int b) {
        rule(r, a, b, NewestStoneOf(r, TransformPoint(c.chain, s)));
      };
      CheckProposals(c.diagram, c.last, c.expected, c.prepare, s, run, reason, mayChange);
    }
  }
}

}  // namespace go::test
