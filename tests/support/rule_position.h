// Positions as a search node or a rule book finds them, for the tests of the
// rules that propose candidates, and their proposals read back from the root's trace log.
//
// Usage: a table of RuleCase {name, diagram, last, {{column, row, value}...}, prepare}
// and CheckInAllSymmetries(cases, rule, reason, mayChange) play each diagram with
// the stone on last played last, through the real bookkeeping, in all eight
// symmetries, run the rule (record, colour that has just moved, colour to move),
// and check its proposals with that reason and that nothing outside mayChange
// changed. The node's own rules take the position as NodePosition leaves it;
// a rule book's case passes prepare = Analysed(overrides) to have the analysis
// run as the think runs it, then overrides write the maps the test chooses
// (at diagram points seen through the symmetry: Seen(column, row, s)).
// ExpectTraceLog checks every proposal in the order it was made.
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
#include "engine/analysis/analysis_pipeline.h"
#include "engine/core/chain_tactics.h"
#include "game/board_predicates.h"
#include "game/board_rules.h"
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

// One entry of the root's trace log: a proposal's reason code, point and value.
struct TracedProposal {
  int reason;
  int point;
  int value;
};

// The root's trace log in the order the proposals were made.
inline std::vector<TracedProposal> TraceLog(const GameRecord& r) {
  std::vector<TracedProposal> out;
  for (int i = 0; i < r.traceLogCount; ++i) {
    const int e = r.traceLog[i];
    out.push_back({e / 262144, e % 262144 / 512, e % 512});
  }
  return out;
}

// The root's trace log, entry by entry, readable; with a reason, only its entries.
inline std::vector<std::string> Traced(const GameRecord& r, int reason = 0) {
  std::vector<std::string> out;
  for (const auto& [code, point, value] : TraceLog(r)) {
    if (reason == 0 || code == reason) out.push_back(Proposal(code, point, value));
  }
  return out;
}

inline std::vector<std::string> Sorted(std::vector<std::string> v) {
  std::sort(v.begin(), v.end());
  return v;
}

// The diagram, filled out to the whole board, with the cell at p replaced by
// cell ("X", "O" or "."); the cell that stood there goes to old.
inline std::string WithCell(std::string_view diagram, int p, const std::string& cell, std::string& old) {
  std::istringstream lines(TransformDiagram(diagram, 0));
  std::string out;
  std::string line;
  for (int row = 1; std::getline(lines, line); ++row) {
    std::istringstream cells(line);
    std::string c;
    for (int column = 1; cells >> c; ++column) {
      if (At(column, row) == p) {
        old = c;
        c = cell;
      }
      out += (column > 1 ? " " : "") + c;
    }
    out += '\n';
  }
  return out;
}

// The diagram with the cell at p replaced by cell: a near miss of a fixture.
inline std::string WithCell(std::string_view diagram, int p, const std::string& cell) {
  std::string old;
  return WithCell(diagram, p, cell, old);
}

// The diagram with the stone on p lifted off; the stone's colour goes to colour.
inline std::string WithoutStone(std::string_view diagram, int p, int& colour) {
  std::string old;
  std::string out = WithCell(diagram, p, ".", old);
  colour = old == "X" ? black : old == "O" ? white : empty;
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

// Checks the proposals traced with reason against the expected ones (column,
// row and score in the diagram, seen through symmetry s), in any order, and
// that each traced point was taken into the candidate list.
inline void ExpectProposals(const GameRecord& r, int reason, const std::vector<std::array<int, 3>>& proposals,
                            int s) {
  std::vector<std::string> expected;
  for (const auto& [column, row, score] : proposals) expected.push_back(Proposal(reason, Seen(column, row, s), score));
  EXPECT_EQ(Sorted(Traced(r, reason)), Sorted(expected));
  for (int i = 0; i < r.traceLogCount; ++i) {
    const int point = r.traceLog[i] % 262144 / 512;
    const auto listed = r.candidatePoints.begin() + candidateCount;
    EXPECT_NE(std::find(r.candidatePoints.begin(), listed, point), listed) << "refused: " << point;
  }
}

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

// Checks the whole trace log, in the order of the proposals, against the
// expected (reason, column, row, value) in the diagram seen through symmetry s.
inline void ExpectTraceLog(const GameRecord& r, const std::vector<std::array<int, 4>>& proposals, int s = 0) {
  std::vector<std::string> expected;
  for (const auto& [reason, column, row, value] : proposals) {
    expected.push_back(Proposal(reason, Seen(column, row, s), value));
  }
  EXPECT_EQ(Traced(r), expected);
}

// A step that writes what an earlier pass would have written, at diagram
// points seen through the symmetry s.
using Prepare = std::function<void(GameRecord&, int s)>;

// A prepare step for a rule book: the position as the think finds it at the
// root. The marks the game writes before it thinks (MarkSearchPoints), the
// whole analysis (AnalyseBoard: chain tactics, labels, status digits, region
// codes, vital marks, unit sizes in place of the node fixture's), the two
// colours of the think; then overrides writes the maps the test chooses.
inline Prepare Analysed(Prepare overrides = {}) {
  return [overrides](GameRecord& r, int s) {
    const int a = r.boardColour[LastMove(r)];
    const int b = Opponent(a);
    MarkSearchPoints(r, a, b);
    AnalyseBoard(r);
    r.opponentColour = r.rootOpponentColour = a;
    r.moverColour = r.rootMoverColour = b;
    if (overrides) overrides(r, s);
  };
}

// One case of a rule's table: a diagram with its last move, the maps the
// analysis would have set (prepare, told the symmetry), and the proposals
// expected of the rule as column, row and score in the diagram.
struct RuleCase {
  const char* name;
  const char* diagram;
  int last;
  std::vector<std::array<int, 3>> expected;
  Prepare prepare = {};
};

// An entry point of the node's rules: (record, colour that has just moved, colour to move).
using NodeRule = void (*)(GameRecord&, int, int);

// After a rule ran on r, seen through symmetry s: the proposals traced with
// reason are the expected ones (column, row and score in the diagram, in any
// order), each was taken into the candidate list, and nothing outside
// mayChange differs from before.
inline void ExpectProposals(const GameRecord& r, int s, const RecordSnapshot& before, int reason,
                            const std::vector<std::array<int, 3>>& proposals,
                            const std::vector<std::string>& mayChange) {
  ExpectProposals(r, reason, proposals, s);
  for (const std::string& part : ChangedParts(before, RecordSnapshot(r))) {
    EXPECT_NE(std::find(mayChange.begin(), mayChange.end(), part), mayChange.end()) << part << " changed";
  }
}

// A prepare step that first writes the marks the game writes on empty points
// for the side to move before it thinks (MarkSearchPoints), as every search
// node finds them, then does what more asks.
inline std::function<void(GameRecord&, int)> WithSearchMarks(std::function<void(GameRecord&, int)> more = {}) {
  return [more](GameRecord& r, int s) {
    const int justMoved = r.boardColour[LastMove(r)];
    MarkSearchPoints(r, justMoved, Opponent(justMoved));
    if (more) more(r, s);
  };
}

// The eight symmetries, in order.
inline const std::vector<int> allSymmetries = {0, 1, 2, 3, 4, 5, 6, 7};

// Runs check(record, s) on the position of diagram (last played last, then
// prepare) seen through each of the symmetries, under the trace "name,
// symmetry s", and checks that check left the record as it found it apart
// from the parts in mayChange.
inline void CheckOnEachSymmetry(std::string_view name, std::string_view diagram, int last,
                                const std::function<void(GameRecord&, int s)>& prepare,
                                const std::function<void(GameRecord&, int s)>& check,
                                const std::vector<int>& symmetries = allSymmetries,
                                const std::vector<std::string>& mayChange = {}) {
  for (int s : symmetries) {
    SCOPED_TRACE(std::string(name) + ", symmetry " + std::to_string(s));
    auto r = NodePosition(diagram, last, s);
    if (prepare) prepare(*r, s);
    const RecordSnapshot before(*r);
    check(*r, s);
    for (const std::string& part : ChangedParts(before, RecordSnapshot(*r))) {
      EXPECT_NE(std::find(mayChange.begin(), mayChange.end(), part), mayChange.end()) << part << " changed";
    }
  }
}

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
  ExpectProposals(*r, s, before, reason, expected, mayChange);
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

}  // namespace go::test
