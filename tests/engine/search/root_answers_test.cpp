// Tests of the root's answers to the last move: taking the stone that
// ataried, extending out of atari, and the first- and second-line answers.
#include "engine/search/root_answers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/codes.h"
#include "tests/support/rule_position.h"
#include "tests/support/board_diagram.h"

namespace go::test {
namespace {

// Black's (3,2) has put the white stone (2,2) in atari and stands in atari itself.
const char* ataryingStoneInAtari =
    ". X O . .\n"
    "X O X O .\n"
    ". . . . .";

TEST(ProposeAtariAnswers, TakesTheStoneThatAtariedAChainInAtari) {
  const std::vector<RuleCase> cases = {
      {"the ataried stone is alone", ataryingStoneInAtari, At(3, 2), {{3, 3, 1}}},
      {"the ataried chain has three stones: still score 1",
       ". X O . .\n"
       "X O X O .\n"
       "X O . . .\n"
       "X O X . .\n"
       ". X . . .",
       At(3, 2), {{3, 3, 1}}},
      {"the stone beside has two liberties",
       ". . O . .\n"
       "X O X O .\n"
       ". . . . .",
       At(3, 2), {}},
      {"the last move has two liberties",
       ". X O . .\n"
       "X O X . .\n"
       ". . . . .",
       At(3, 2), {}},
  };
  CheckInAllSymmetries(cases, ProposeAtariAnswers, takeTheAtariStone);
}

// Black's (4,5) ataries the white pair (4,4)-(5,4), which can take black's
// (6,4) in atari beside it; its liberty (5,5) touches the last move.
const char* pairAtariedBesideACapture =
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . X X O .\n"
    ". . X O O X O\n"
    ". . . X . . .\n"
    ". . . O . . .";

TEST(ProposeAtariAnswers, ExtendsTheOneChainTheLastMovePutInAtari) {
  const std::vector<RuleCase> cases = {
      {"one chain in atari that can take a stone", pairAtariedBesideACapture, At(4, 5), {{5, 5, 4}}},
      {"two chains in atari",
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . X X O .\n"
       ". . X O O X O\n"
       ". . . X . . .\n"
       ". . X O X . .",
       At(4, 5), {}},
      {"nothing in atari beside the chain to take",
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . X X O .\n"
       ". . X O O X .\n"
       ". . . X . . .\n"
       ". . . O . . .",
       At(4, 5), {}},
      {"the chain's liberty is away from the last move",
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . X . O .\n"
       ". . X O O X O\n"
       ". . . X X . .\n"
       ". . . O O . .",
       At(4, 5), {}},
  };
  CheckInAllSymmetries(cases, ProposeAtariAnswers, extendOutOfAtari);
}

TEST(ProposeAtariAnswers, AfterAPassProposesNothing) {
  for (const char* diagram : {ataryingStoneInAtari, pairAtariedBesideACapture}) {
    auto r = NodePosition(diagram, diagram == ataryingStoneInAtari ? At(3, 2) : At(4, 5));
    PlayMove(*r, 0);
    r->traceLogCount = 0;
    ProposeAtariAnswers(*r, white, black);
    EXPECT_EQ(Traced(*r), std::vector<std::string>{});
    EXPECT_EQ(candidateCount, 0);
  }
}

// Black's (4,1) on the edge above the white stone (4,2).
const char* edgeStoneAboveWhite =
    ". . . X . . .\n"
    ". . . O . . .";

TEST(ProposeLineAnswers, FirstLineBlocksAgainstATwoLibertyLastMove) {
  const int last = At(4, 1);
  const std::vector<RuleCase> cases = {
      {"a roomy stone under it blocks on both sides", edgeStoneAboveWhite, last, {{3, 1, 9}, {5, 1, 9}}},
      {"a black stone under the stone would be short of liberties: block",
       ". . . X . . .\n"
       ". . . O X . .\n"
       ". . . . O . .\n"
       ". . . O . . .",
       last, {{3, 1, 9}}},
      {"black could live under the stone: the second-line diagonal",
       ". . . X . . .\n"
       ". . . O X . .\n"
       ". . . . O . .",
       last, {{3, 2, 9}}},
      {"white's block on the other side would be suicide: the diagonal",
       ". . . X . X .\n"
       ". . . O X . .",
       last, {{3, 2, 9}}},
      {"a white stone behind the diagonal: block even so",
       ". . . X . X .\n"
       ". . . O X . .\n"
       ". . O . . . .",
       last, {{3, 1, 9}}},
      {"a stone two points along the edge: that side stays open", ". . . X . O .\n. . . O . . .", last, {{3, 1, 9}}},
      {"the last move's chain has three liberties", ". . X X . . .\n. . . O . . .", last, {}},
      {"the stone under it is in no group", edgeStoneAboveWhite, last, {},
       [](GameRecord& r, int s) { r.groupLabel[Seen(4, 2, s)] = 0; }},
  };
  CheckInAllSymmetries(cases, ProposeLineAnswers, firstLineBlock);
}

// Black's (5,2) on the second line, its first line empty, beside white (4,3)-(5,3).
const char* secondLineStoneUnderWhite =
    ". . . . . . . . .\n"
    ". . . . X . . . .\n"
    ". . . O O . . . .";

TEST(ProposeLineAnswers, SecondLineHanesAgainstAThreeLibertyLastMove) {
  const int last = At(5, 2);
  const std::vector<RuleCase> cases = {
      {"hane on the side of the inside stone", secondLineStoneUnderWhite, last, {{4, 2, 9}}},
      {"inside stones on both sides", ". . . . . . . . .\n. . . . X . . . .\n. . . O O O . . .", last,
       {{4, 2, 9}, {6, 2, 9}}},
      {"a stone on the first line", ". . . . . . X . .\n. . . . X . . . .\n. . . O O O . . .", last, {}},
      {"a stone two points along the second line", ". . . . . . . . .\n. . O . X . . . .\n. . . O O O . . .",
       last, {}},
      {"the point beyond the inside stone taken", ". . . . . . . . .\n. . . . X . . . .\n. . X O O . . . .",
       last, {}},
      {"the last move has four liberties", ". . . . . . . . .\n. . . . X . . . .\n. . . O . . . . .", last, {}},
  };
  CheckInAllSymmetries(cases, ProposeLineAnswers, secondLineHane);
}

// Black's (5,2) on the second line with white (6,3) inside beside it.
const char* weakSecondLineStone =
    ". . . . . . . . .\n"
    ". . . . X . . . .\n"
    ". . . . . O . . .";

// The chain of the last move is weak, as the node's weak-chain step marks it.
void MarkLastMoveWeak(GameRecord& r, int) { r.weaknessLevel[ChainOf(r, LastMove(r))] = 21; }

TEST(ProposeLineAnswers, BlocksAlongTheSecondLineBesideAWeakLastMove) {
  const int last = At(5, 2);
  const std::vector<RuleCase> cases = {
      {"white inside beside the block", weakSecondLineStone, last, {{6, 2, fixtureUnitSize}}, MarkLastMoveWeak},
      {"the last move is not weak", weakSecondLineStone, last, {}},
      {"black beyond the block", ". . . . . . . . .\n. . . . X . . . .\n. . . . . O X . .", last, {},
       MarkLastMoveWeak},
      {"the first-line point beside taken", ". . . . . O . . .\n. . . . X . . . .\n. . . . . O . . .", last, {},
       MarkLastMoveWeak},
      {"the inside stone in no group", weakSecondLineStone, last, {},
       [](GameRecord& r, int s) {
         MarkLastMoveWeak(r, s);
         r.groupLabel[Seen(6, 3, s)] = 0;
       }},
  };
  CheckInAllSymmetries(cases, ProposeLineAnswers, secondLineBlock);
}

TEST(ProposeLineAnswers, SecondLineBlockTakesTheFirstStepInOrder) {
  // Both steps along the row qualify; +21 comes before -21.
  const RuleCase c{"white inside on both sides", ". . . . . . . . .\n. . . . X . . . .\n. . . O . O . . .", At(5, 2),
                   {{6, 2, fixtureUnitSize}}, MarkLastMoveWeak};
  CheckRuleCase(c, 0, ProposeLineAnswers, secondLineBlock);
}

TEST(ProposeLineAnswers, ExtendsAlongTheSecondLineFromAStoneUnderAnEdgeMove) {
  const int last = At(5, 1);
  const std::vector<RuleCase> cases = {
      {"a roomy stone extends two points", ". . . . X . . X .\n. . . . O . . . .", last, {{3, 2, 2}}},
      {"a stone with two liberties extends one point", ". . . . X . . X .\n. . . . O X . . .", last, {{4, 2, 2}}},
      {"the third line taken", ". . . . X . . X .\n. . . . O . . . .\n. . . X . . . . .", last, {}},
      {"the edge taken three points away", ". X . . X . . X .\n. . . . O . . . .", last, {}},
      {"the stone under it in no group", ". . . . X . . X .\n. . . . O . . . .", last, {},
       [](GameRecord& r, int s) { r.groupLabel[Seen(5, 2, s)] = 0; }},
  };
  CheckInAllSymmetries(cases, ProposeLineAnswers, secondLineExtension);
}

TEST(ProposeLineAnswers, SecondLineExtensionProposesOnceTowardMinusAlongFirst) {
  const RuleCase c{"open on both sides", ". . . . X . . . .\n. . . . O . . . .", At(5, 1), {{3, 2, 2}}};
  CheckRuleCase(c, 0, ProposeLineAnswers, secondLineExtension);
}

// Black's (5,5), in a weak group, has put white (5,4) in atari; white's
// extension at (5,3) gets three liberties. Seven moves are on the board.
const char* ataryWhileLeading =
    ". . . . . . . . .\n"
    ". O . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . X O X . . .\n"
    ". . . . X . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". O . . . . . X .";

// The analysis as the leading rule reads it: white leads by lead, the last
// move's group is weak, and (5,6) is white's territory with the shape mark of
// the engine playing white.
std::function<void(GameRecord&, int)> Leading(int lead, int territory = whiteTerritory) {
  return [lead, territory](GameRecord& r, int s) {
    r.scoreDifference = lead;
    r.groupLabel[Seen(5, 5, s)] = -5;
    r.vitalPoints[Seen(5, 6, s)] = ShapeMarkOf(white);
    r.groupLabel[Seen(5, 6, s)] = territory;
  };
}

TEST(ProposeLineAnswers, WhileLeadingExtendsOutOfAtariAndFillsTerritory) {
  const int last = At(5, 5);
  const std::vector<RuleCase> cases = {
      {"leading by four", ataryWhileLeading, last, {{5, 3, 5}, {5, 6, 11}}, Leading(4)},
      {"leading by three", ataryWhileLeading, last, {}, Leading(3)},
      {"the last move's group is not weak", ataryWhileLeading, last, {},
       [](GameRecord& r, int s) {
         Leading(4)(r, s);
         r.groupLabel[Seen(5, 5, s)] = fixtureLabel;
       }},
      {"the marked point is black's territory", ataryWhileLeading, last, {{5, 3, 5}}, Leading(4, blackTerritory)},
      {"the extension would have two liberties",
       ". . . . . . . . .\n"
       ". O . . . . . . .\n"
       ". . . X . . . . .\n"
       ". . . X O X . . .\n"
       ". . . . X . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". O . . . . . X .",
       last, {{5, 6, 11}}, Leading(4)},
      {"five moves on the board",
       ". . . . . . . . .\n"
       ". O . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . X O X . . .\n"
       ". . . . X . . . .",
       last, {}, Leading(4)},
  };
  CheckInAllSymmetries(cases, ProposeLineAnswers, answerWhileLeading);
}

TEST(ProposeLineAnswers, FirstLineBlocksComeBeforeTheSecondLineExtension) {
  auto r = NodePosition(edgeStoneAboveWhite, At(4, 1));
  ProposeLineAnswers(*r, black, white);
  EXPECT_EQ(Traced(*r), (std::vector<std::string>{Proposal(firstLineBlock, At(3, 1), 9),
                                                    Proposal(firstLineBlock, At(5, 1), 9),
                                                    Proposal(secondLineExtension, At(2, 2), 2)}));
  DrainCandidateList();
}

TEST(ProposeLineAnswers, AfterAPassProposesNothing) {
  auto r = NodePosition(edgeStoneAboveWhite, At(4, 1));
  PlayMove(*r, 0);
  r->traceLogCount = 0;
  ProposeLineAnswers(*r, white, black);
  EXPECT_EQ(Traced(*r), std::vector<std::string>{});
  EXPECT_EQ(candidateCount, 0);
}

}  // namespace
}  // namespace go::test
