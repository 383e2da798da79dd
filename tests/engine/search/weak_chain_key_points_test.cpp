// Tests of the key points of weak chains of either colour: the net and the cut
// into a two-liberty chain's shape, the closing point of a three-liberty chain.
#include "engine/search/weak_chain_key_points.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/analysis/analysis_pipeline.h"
#include "engine/search/search_node.h"
#include "game/board_primitives.h"
#include "game/chain_walks.h"
#include "game/codes.h"
#include "tests/engine/search/chain_generator_case.h"
#include "tests/support/board_diagram.h"
#include "tests/support/record_snapshot.h"

namespace go::test {
namespace {

// The chainBonus of the chain examined, so that a score shows it is read.
constexpr int fixtureBonus = 2;

// What the key-point rules may leave changed: the reading board's scratch,
// and the trial stones listed above the last move.
const std::vector<std::string> readingScratch = {"readingChainId", "readingLiberties", "moveList"};

// One case of a key-point table: the diagram with its last move, a stone of
// the chain examined, the proposals expected (column, row and score in the
// diagram) and what the analysis would have set (prepare, told the symmetry).
struct KeyPointCase {
  const char* name;
  std::string diagram;
  int last;
  int chainStone;
  std::vector<std::array<int, 3>> expected;
  std::function<void(GameRecord&, int s)> prepare = {};
};

// Runs rule for the case's chain in its position seen through symmetry s and
// checks the proposals, the candidate list and that the board, the chain tables
// and chainExcludeFlag are as they were.
void CheckKeyPointCase(const KeyPointCase& c, int s, ChainGenerator rule, int reason) {
  auto r = NodePosition(c.diagram, c.last, s);
  if (c.prepare) c.prepare(*r, s);
  const int chain = ChainOf(*r, TransformPoint(c.chainStone, s));
  ASSERT_NE(chain, 0) << "no stone at the chain's point";
  r->chainBonus[chain] = fixtureBonus;
  const int stone = NewestStoneOf(*r, TransformPoint(c.chainStone, s));
  const int own = r->boardColour[stone];
  const RecordSnapshot before(*r);
  rule(*r, own, Opponent(own), stone);
  ExpectProposals(*r, s, before, reason, c.expected, readingScratch);
  DrainCandidateList();
}

void CheckInAllSymmetries(const std::vector<KeyPointCase>& cases, ChainGenerator rule, int reason) {
  for (const KeyPointCase& c : cases) {
    for (int s = 0; s < symmetryCount; ++s) {
      SCOPED_TRACE(std::string(c.name) + ", symmetry " + std::to_string(s));
      CheckKeyPointCase(c, s, rule, reason);
    }
  }
}

// Sets the status digit of the chains through the diagram points.
std::function<void(GameRecord&, int)> StatusDigits(std::vector<int> points, int digit) {
  return [points, digit](GameRecord& r, int s) {
    for (int p : points) r.chainStatusDigit[ChainOf(r, TransformPoint(p, s))] = digit;
  };
}

// Passes until moveCount reaches moves: the position as a node deep in the game finds it.
void PassUntilMove(GameRecord& r, int moves) {
  while (r.moveCount < moves) PlayMove(r, 0);
}

// ---- two liberties ----

// Black's (4,4) has two liberties, (5,4) and (4,5); white's stone on (5,5)
// nets it: black's extension either way is put in atari by a white stone that
// joins (4,3) or (3,4), and (6,4) and (4,6) close the far sides. White (4,3)
// has just moved.
const char* netAroundStone =
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . O . . .\n"
    ". . O X . O .\n"
    ". . . . . . .\n"
    ". . . O . . .\n"
    ". . . . . . .";

// The net with a hole: nothing stands on (6,4), and black's extension to
// (5,4) has three liberties.
const std::string netWithAHole = WithCell(netAroundStone, At(6, 4), ".");

// The net beside black's (3,3), which leaves white's (4,3) and (3,4) with two liberties each.
const std::string netBesideShortStones = WithCell(netAroundStone, At(3, 3), "X");

// Black's second-line stone (4,2) with liberties (5,2) and (4,1): white's
// stone on (5,1) would net it, but that point lies on the first line.
const char* netOnTheFirstLine =
    ". . O . . . .\n"
    ". . O X . O .\n"
    ". . . O . . .";

TEST(HandleTwoLibertyChain, ProposesThePointThatNetsTheChain) {
  const int last = At(4, 3);
  const int stone = At(4, 4);
  const auto capturable = [](GameRecord& r, int s) {
    SetChainLabel(r, ChainOf(r, Seen(4, 3, s)), capturableAtariLabel);
  };
  const auto labelled = [](int label) {
    return [label](GameRecord& r, int s) { r.groupLabel[Seen(4, 4, s)] = label; };
  };
  const std::vector<KeyPointCase> cases = {
      {"the net", netAroundStone, last, stone, {{5, 5, 1 + fixtureBonus}}},
      {"the net with a hole", netWithAHole, last, stone, {}},
      {"beside short white stones", netBesideShortStones, last, stone, {{5, 5, 1 + fixtureBonus}}},
      {"beside a short white stone labelled capturable", netBesideShortStones, last, stone, {}, capturable},
      {"a weak group closed on all sides", netAroundStone, last, stone, {}, labelled(atariOrClosedLabel + 11)},
      {"a group closed on all sides with status 3", netAroundStone, last, stone, {{5, 5, 1 + fixtureBonus}},
       labelled(atariOrClosedLabel + 13)},
      {"the diagonal point on the first line", netOnTheFirstLine, At(4, 3), At(4, 2), {}},
  };
  CheckInAllSymmetries(cases, HandleTwoLibertyChain, twoLibertyKeyPoint);
}

TEST(HandleTwoLibertyChain, InTheFirstThirtyMovesSkipsAChainTheLeaveAloneTestDeclaresSafe) {
  // White's last move (6,4) does not touch black's stone, and the white
  // stones two points away are settled groups: the stone can be left alone.
  const auto settled = StatusDigits({At(4, 3), At(3, 4), At(6, 4), At(4, 6)}, 4);
  const auto deepInTheGame = [settled](int moves) {
    return [settled, moves](GameRecord& r, int s) {
      PassUntilMove(r, moves);
      settled(r, s);
    };
  };
  const int last = At(6, 4);
  const int stone = At(4, 4);
  const std::vector<KeyPointCase> cases = {
      {"early in the game", netAroundStone, last, stone, {}, settled},
      {"at move 29", netAroundStone, last, stone, {}, deepInTheGame(29)},
      {"from move 30", netAroundStone, last, stone, {{5, 5, 1 + fixtureBonus}}, deepInTheGame(30)},
      {"an unsettled white stone two points away", netAroundStone, last, stone, {{5, 5, 1 + fixtureBonus}},
       StatusDigits({At(4, 3), At(3, 4), At(4, 6)}, 4)},
  };
  CheckInAllSymmetries(cases, HandleTwoLibertyChain, twoLibertyKeyPoint);
}

// Black's (4,4) with two liberties (5,4) and (4,5), and black's (6,5) and
// (5,6) around the point (5,5) between them: white's stone there would have
// two liberties, and black, joined through (5,4), (4,5) and (5,5), three:
// (6,4), (4,6) and (6,6). White stones on (6,4) and (4,6) would have three
// liberties each.
const char* cutIntoShape =
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . O O . .\n"
    ". . O X . . .\n"
    ". . O . . X O\n"
    ". . . . X . .\n"
    ". . . . O . .";

// Without white's (5,7) the joined black chain would have four liberties.
const std::string cutIntoRoomyShape = WithCell(cutIntoShape, At(5, 7), ".");

// Black's (7,4) leaves a white stone on (6,4) two liberties.
const std::string cutIntoShapeBesideBlack = WithCell(cutIntoShape, At(7, 4), "X");

TEST(HandleTwoLibertyChain, ProposesTheCutIntoAShapeThatJoinsWithThreeLiberties) {
  const int last = At(4, 3);
  const int stone = At(4, 4);
  const std::vector<KeyPointCase> cases = {
      {"the cut", cutIntoShape, last, stone, {{5, 5, 1 + fixtureBonus}}},
      {"the joined chain with four liberties", cutIntoRoomyShape, last, stone, {}},
      {"a white stone beyond a liberty with two liberties", cutIntoShapeBesideBlack, last, stone, {}},
  };
  CheckInAllSymmetries(cases, HandleTwoLibertyChain, twoLibertyKeyPoint);
}

// ---- three liberties ----

// Black's (5,5) with three liberties (6,5), (5,6) and (5,4): white's stone on
// (6,4), between (6,5) and (5,4), leaves each extension of black three
// liberties, and white's stones beyond them, (7,5), (4,4) and (5,7), would
// have more than three.
const char* closingPoint =
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . . O . .\n"
    ". . . . . . .\n"
    ". . . O X . .\n"
    ". . . O . O .\n"
    ". . . . . . .";

// Without white's (5,3) black's extension to (5,4) has four liberties.
const std::string closingPointOpenAbove = WithCell(closingPoint, At(5, 3), ".");

// Black's (8,5) leaves a white stone on the outer point (7,5) three liberties.
const std::string closingPointOuterCramped = WithCell(closingPoint, At(8, 5), "X");

// Black's (6,3) leaves a white stone on (6,4) three liberties.
const std::string closingPointCramped = WithCell(closingPoint, At(6, 3), "X");

// Black's first-line stone (4,1) with liberties (5,1), (3,1) and (4,2): the
// closing point (5,2) on the second line, with white inside it on (5,3) and
// beside it on (6,2), moves to the edge at (5,1).
const char* closingOnTheSecondLine =
    ". . . X . . .\n"
    ". O O . . O .\n"
    ". . . . O . .";

// White's (6,1) fills the point between (6,2) and (5,1): the closing point stays.
const std::string closingOnTheSecondLineEdgeFilled = WithCell(closingOnTheSecondLine, At(6, 1), "O");

// Nothing inside the closing point: it stays.
const std::string closingOnTheSecondLineOpenInside = WithCell(closingOnTheSecondLine, At(5, 3), ".");

TEST(HandleThreeLibertyChain, ProposesThePointThatClosesTheChainIn) {
  const int last = At(4, 5);
  const int stone = At(5, 5);
  const auto marked = [](GameRecord& r, int s) { r.chainId[Seen(5, 6, s)] = selfAtariMark; };
  const std::vector<KeyPointCase> cases = {
      {"the closing point", closingPoint, last, stone, {{6, 4, 1 + fixtureBonus}}},
      {"an extension with four liberties", closingPointOpenAbove, last, stone, {}},
      {"an outer point with three liberties for white", closingPointOuterCramped, last, stone, {}},
      {"a closing stone with three liberties", closingPointCramped, last, stone, {}},
      {"a liberty carrying a mark", closingPoint, last, stone, {}, marked},
      {"on the second line, moved to the edge", closingOnTheSecondLine, At(6, 2), At(4, 1),
       {{5, 1, 1 + fixtureBonus}}},
      {"on the second line, the edge point beside white filled", closingOnTheSecondLineEdgeFilled, At(6, 2),
       At(4, 1), {{5, 2, 1 + fixtureBonus}}},
      {"on the second line, nothing inside", closingOnTheSecondLineOpenInside, At(6, 2), At(4, 1),
       {{5, 2, 1 + fixtureBonus}}},
  };
  CheckInAllSymmetries(cases, HandleThreeLibertyChain, threeLibertyKeyPoint);
}

// ---- at the search node ----

// The analysis credits white's loose stones of the closing-point position
// with the capture of the black stone they surround, so that black's chain
// could be left alone; here they are the weak group they are before that
// credit: digit 0 on their labels and their chains.
void WeakenWhiteStones(GameRecord& r) {
  for (int p = firstPoint; p <= lastPoint; ++p) {
    if (!Holds(r, p, white)) continue;
    r.groupLabel[p] -= statusDigit(r.groupLabel[p]);
    r.chainStatusDigit[ChainOf(r, p)] = 0;
  }
}

// The node looks at every chain labelled above 1 with two or three liberties
// once the colour-specific generators are done: on the closing-point position
// as the analysis labels it, with white's stones weak, black's (5,5) gets its
// closing point, scored with the bonus the node gave it; a chain labelled 1 is
// not looked at.
TEST(SearchNode, ProposesTheKeyPointsOfWeakChainsOfEitherColour) {
  for (bool labelledOne : {false, true}) {
    for (int s = 0; s < symmetryCount; ++s) {
      SCOPED_TRACE(std::string(labelledOne ? "labelled 1" : "as analysed") + ", symmetry " + std::to_string(s));
      auto r = NodePosition(closingPoint, At(4, 5), s);
      AnalyseBoard(*r);
      WeakenWhiteStones(*r);
      const int stone = Seen(5, 5, s);
      if (labelledOne) r->groupLabel[stone] = givenUpLabel;
      ProposeNodeCandidates(*r, white, black);
      const int chain = ChainOf(*r, stone);
      std::vector<std::string> expected;
      const int score = r->chainSize[chain] + r->chainBonus[chain];
      if (!labelledOne) expected.push_back(Proposal(threeLibertyKeyPoint, Seen(6, 4, s), score));
      EXPECT_EQ(Traced(*r, threeLibertyKeyPoint), expected);
      EXPECT_EQ(Traced(*r, twoLibertyKeyPoint), std::vector<std::string>{});
      DrainCandidateList();
    }
  }
}

}  // namespace
}  // namespace go::test
