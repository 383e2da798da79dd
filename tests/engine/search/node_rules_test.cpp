// Tests of the shape rules of every search node: the diagonal answer to a
// stone in atari, the ko step and its threats, the colour-mark clean-up, cuts and squeezes.
#include "engine/search/node_rules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/codes.h"
#include "tests/support/rule_position.h"
#include "tests/support/board_diagram.h"

namespace go::test {
namespace {

// The diagram with black and white exchanged.
std::string SwapColours(std::string diagram) {
  for (char& c : diagram) c = c == 'X' ? 'O' : c == 'O' ? 'X' : c;
  return diagram;
}

// White's single stone (5,5) is in atari at (4,5), beside black's pair
// (4,6)-(5,6) in atari at the same point; a black stone there would keep one
// liberty, (4,4).
const char* stoneInAtariBesideBlackInAtari =
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . . X . .\n"
    ". . O . O X .\n"
    ". . O X X O .\n"
    ". . . O O . .";

TEST(ProposeDiagonalAtariAnswer, AnswersOnTheDiagonalOfASingleStoneInAtari) {
  const int last = At(6, 5);
  const std::vector<RuleCase> cases = {
      {"black filling the liberty keeps one liberty", stoneInAtariBesideBlackInAtari, last, {{4, 4, 7}}},
      {"black filling the liberty keeps two",
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . X . .\n"
       ". . . . O X .\n"
       ". . O X X O .\n"
       ". . . O O . .",
       last, {}},
      {"the opposite diagonal a white stone in atari",
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . X . .\n"
       ". . O . O X .\n"
       ". . O X X O X\n"
       ". . . O O . .",
       last, {}},
      {"a white stone in atari on the other diagonal beside the chain",
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . X O X\n"
       ". . O . O X .\n"
       ". . O X X O .\n"
       ". . . O O . .",
       last, {}},
  };
  CheckInAllSymmetries(cases, ProposeDiagonalAtariAnswer, diagonalAtariAnswer);
}

// Black's (3,3) has just taken white's (2,3) in a ko. Away from it: a dead
// white stone (7,3) in atari whose extension to (7,5) would have four
// liberties, and a black two-liberty stone (6,8).
const char* koWithThreats =
    ". O . . . . . . .\n"
    ". X O . . . X . .\n"
    "X O X O . X O X .\n"
    ". X O . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . O . . .\n"
    ". . . . . X O . .";

// The chains beside the ko point (2,3) that have more than one liberty.
std::set<int> ChainsBesideKo(const GameRecord& r, int s) {
  return {ChainOf(r, Seen(1, 3, s)), ChainOf(r, Seen(2, 2, s)), ChainOf(r, Seen(2, 4, s))};
}

void ExpectBesideKo(const GameRecord& r, const std::set<int>& chains) {
  for (int c = 0; c <= r.chainCount; ++c) EXPECT_EQ(r.besideKo[c], chains.count(c) ? 1 : 0) << "chain " << c;
}

TEST(ProposeKoThreats, FindsTheKoPointBesideTheLastMoveAndTheChainsBesideIt) {
  for (int s = 0; s < symmetryCount; ++s) {
    SCOPED_TRACE("symmetry " + std::to_string(s));
    auto r = NodePosition(koWithThreats, At(3, 3), s);
    ASSERT_EQ(r->chainId[Seen(2, 3, s)], koMark);
    r->besideKo.fill(1);  // left from an earlier node
    ProposeKoThreats(*r, black, white);
    EXPECT_EQ(r->koBesideLastMove, Seen(2, 3, s));
    ExpectBesideKo(*r, ChainsBesideKo(*r, s));
    EXPECT_EQ(Traced(*r), std::vector<std::string>{}) << "the ko point carries no threat mark";
  }
}

TEST(ProposeKoThreats, AKeyPointMarkOnTheKoPointRescuesADeadChainThenAttacksAwayFromTheKo) {
  struct Case {
    int mark;
    std::vector<std::string> expected;
  };
  const std::vector<std::string> threats = {Proposal(koThreat, At(7, 5), 5), Proposal(koThreat, At(5, 8), 5)};
  // The key-point marks are read as the whole range from keyPointBase to keyPointMarksEnd.
  const Case cases[] = {
      {keyPointBase + white, threats},
      {keyPointBase, threats},
      {keyPointMarksEnd - 1, threats},
      {keyPointBase - 1, {}},
      {keyPointMarksEnd, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("mark " + std::to_string(c.mark));
    auto r = NodePosition(koWithThreats, At(3, 3));
    r->vitalPoints[At(2, 3)] = c.mark;
    r->groupLabel[At(7, 3)] = -20;  // dead
    // The two-liberty black stone beside the ko would be worth more, were it not beside the ko.
    r->chainBonus[ChainOf(*r, At(2, 2))] = 5;
    ProposeKoThreats(*r, black, white);
    EXPECT_EQ(Traced(*r), c.expected);
    EXPECT_EQ(r->koBesideLastMove, At(2, 3));
    ExpectBesideKo(*r, ChainsBesideKo(*r, 0));
    DrainCandidateList();
  }
}

TEST(ProposeKoThreats, NoKoPointBesideAPassOrAMoveAwayFromTheKo) {
  for (int answer : {0, At(9, 9)}) {
    SCOPED_TRACE(answer == 0 ? "a pass" : "a move away from the ko");
    auto r = NodePosition(koWithThreats, At(3, 3));
    PlayMove(*r, answer);
    r->koBesideLastMove = 99;
    r->traceLogCount = 0;
    ProposeKoThreats(*r, white, black);
    EXPECT_EQ(r->koBesideLastMove, 0);
    EXPECT_EQ(Traced(*r), std::vector<std::string>{});
  }
}

// One clean-up case: the stones, their labels and the marks before and after.
struct MarkCase {
  const char* name;
  const char* diagram;
  int last;
  const char* labels;
  const char* before;
  const char* after;
};

void CheckMarkCase(const MarkCase& c, int s) {
  auto r = NodePosition(c.diagram, c.last, s);
  WriteMap(r->groupLabel, TransformDiagram(c.labels, s));
  WriteMap(r->vitalPoints, TransformDiagram(c.before, s));
  const auto colours = r->boardColour;
  const auto labels = r->groupLabel;
  ClearColourMarks(*r);
  EXPECT_EQ(MapDiagram(r->vitalPoints), Diagram(TransformDiagram(c.after, s)));
  EXPECT_EQ(r->boardColour, colours);
  EXPECT_EQ(r->groupLabel, labels);
}

// Black (5,5) with its group stone (6,4) beside the weak white stone (6,5).
const char* besideWeakNeighbour =
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . . . X .\n"
    ". . . . X O .";
const char* weakNeighbourLabels =
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . . . -3 .";

// Black (5,5) with the weak white stone (6,6) on its diagonal.
const char* besideWeakDiagonal =
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . . X . .\n"
    ". . . . . O X\n"
    ". . . . . X .";
const char* weakDiagonalLabels =
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . . . -4 .";
const char* diagonalMarks =
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . 1 . 15 .\n"
    ". . . . 1 . .";

TEST(ClearColourMarks, ClearsTheCutMarksBesideAWeakOpponentStone) {
  const std::string whiteBesideWeakNeighbour = SwapColours(besideWeakNeighbour);
  const MarkCase cases[] = {
      {"a weak neighbour: the mark where the group's diagonal closes the cut", besideWeakNeighbour, At(5, 5),
       weakNeighbourLabels,
       ". . . . . . .\n. . . . . . .\n. . . . . . .\n. . . . 1 . .\n. . . 2 . . .\n. . . . 1 . .",
       ". . . . . . .\n. . . . . . .\n. . . . . . .\n. . . . . . .\n. . . 2 . . .\n. . . . 1 . ."},
      {"a white stone's marks are 2", whiteBesideWeakNeighbour.c_str(), At(5, 5), weakNeighbourLabels,
       ". . . . . . .\n. . . . . . .\n. . . . . . .\n. . . . 2 . .\n. . . 1 . . .\n. . . . 2 . .",
       ". . . . . . .\n. . . . . . .\n. . . . . . .\n. . . . . . .\n. . . 1 . . .\n. . . . 2 . ."},
      {"a weak diagonal: both neighbours touching it, the jump mark too", besideWeakDiagonal, At(5, 5),
       weakDiagonalLabels, diagonalMarks,
       ". . . . . . .\n. . . . . . .\n. . . . . . .\n. . . . . . .\n. . . 1 . . ."},
  };
  for (const MarkCase& c : cases) {
    for (int s = 0; s < symmetryCount; ++s) {
      SCOPED_TRACE(std::string(c.name) + ", symmetry " + std::to_string(s));
      CheckMarkCase(c, s);
    }
  }
}

TEST(ClearColourMarks, LeavesAStoneWithWeakOwnStonesOnItsDiagonals) {
  const char* cleared = ". . . . . . .\n. . . . . . .\n. . . . . . .\n. . . . . . .\n. . . 1 . . .";
  const MarkCase cases[] = {
      {"a weak own stone up left", ". . . . . . .\n. . . . . . .\n. . . . . . .\n. . . X . . .\n. . . . X . .\n"
                                   ". . . . . O X\n. . . . . X .",
       At(5, 5), ". . . . . . .\n. . . . . . .\n. . . . . . .\n. . . -2 . . .\n. . . . . . .\n. . . . . -4 .",
       diagonalMarks, diagonalMarks},
      {"weak own stones down left and up right",
       ". . . . . . .\n. . . . . . .\n. . . . . . .\n. . . . . X .\n. . . . X . .\n. . . X . O X\n. . . . . X .",
       At(5, 5),
       ". . . . . . .\n. . . . . . .\n. . . . . . .\n. . . . . -2 .\n. . . . . . .\n. . . -2 . -4 .",
       diagonalMarks, diagonalMarks},
      {"a weak own stone down left alone is no reason",
       ". . . . . . .\n. . . . . . .\n. . . . . . .\n. . . . . . .\n. . . . X . .\n. . . X . O X\n. . . . . X .",
       At(5, 5), ". . . . . . .\n. . . . . . .\n. . . . . . .\n. . . . . . .\n. . . . . . .\n. . . -2 . -4 .",
       diagonalMarks, cleared},
      {"a weak own stone down right",
       ". . . . . . .\n. . . . . . .\n. . . . . X .\n. . . . . O X\n. . . . X . .\n. . . . . X .",
       At(5, 5), ". . . . . . .\n. . . . . . .\n. . . . . . .\n. . . . . -4 .\n. . . . . . .\n. . . . . -2 .",
       ". . . . . . .\n. . . . . . .\n. . . . . . .\n. . . . 1 . .\n. . . . . 15 .",
       ". . . . . . .\n. . . . . . .\n. . . . . . .\n. . . . 1 . .\n. . . . . 15 ."},
  };
  for (const MarkCase& c : cases) {
    SCOPED_TRACE(c.name);
    CheckMarkCase(c, 0);
  }
}

// Black's (4,5) and (6,5), two liberties each, across the gap (5,5).
const char* gapBetweenTwoLibertyStones =
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . O . O .\n"
    ". . O X . X O";

TEST(ProposeTwoLibertyCuts, CutsOrConnectsBetweenTwoTwoLibertyChains) {
  const std::string whiteGap = SwapColours(gapBetweenTwoLibertyStones);
  const std::vector<RuleCase> cases = {
      {"the side that just moved: white cuts at the gap", gapBetweenTwoLibertyStones, At(6, 5),
       {{5, 5, 3}, {5, 5, 3}}},
      {"the side to move connects where black's cut keeps two liberties", whiteGap.c_str(),
       At(7, 5), {{5, 5, 3}, {5, 5, 3}}},
      {"black's cut would have one liberty",
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . O . .\n"
       ". . X O . O X\n"
       ". . . X . X .",
       At(7, 5), {}},
      {"the side to move takes the black stone in atari beside it instead",
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . O . . .\n"
       ". . O X . X .\n"
       ". . X O . O X",
       At(7, 5), {{5, 4, 3}, {5, 4, 3}}},
      {"a diagonal partner beside a white stone with two liberties",
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . O . .\n"
       ". . . O X . .\n"
       ". . O X . . .",
       At(5, 4), {{5, 5, 3}}},
      {"a diagonal partner beside a white stone in atari",
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . O . .\n"
       ". . X O X . .\n"
       ". . O X . . .",
       At(5, 4), {}},
      {"the gap flanked by a white stone with two liberties",
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . . O .\n"
       ". . X O . X O\n"
       ". . O X . X O\n"
       ". . . . . O .",
       At(6, 5), {{5, 5, 3}, {5, 5, 4}}},
      {"the gap flanked by a white stone in atari",
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . X . O .\n"
       ". . X O . X O\n"
       ". . O X . X O\n"
       ". . . . . O .",
       At(6, 5), {}},
  };
  CheckInAllSymmetries(cases, ProposeTwoLibertyCuts, cutBetweenTwoLibertyChains, {"groupLabel"});
}

TEST(ProposeTwoLibertyCuts, EachChainProposesOnceAndIsLabelledProposed) {
  // Two two-stone chains across the gaps (5,5) and (5,6); the newest stone of
  // each chain proposes, its other stone no more.
  auto r = NodePosition(
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . . O . O .\n"
      ". . O X . X O\n"
      ". . O X . X O\n"
      ". . . O . O .",
      At(6, 6));
  ProposeTwoLibertyCuts(*r, black, white);
  EXPECT_EQ(Traced(*r), (std::vector<std::string>{Proposal(cutBetweenTwoLibertyChains, At(5, 6), 4),
                                                    Proposal(cutBetweenTwoLibertyChains, At(5, 6), 4)}));
  for (int p : {At(4, 5), At(4, 6), At(6, 5), At(6, 6)}) EXPECT_EQ(r->groupLabel[p], proposedChainLabel) << p;
  EXPECT_EQ(r->groupLabel[At(4, 4)], fixtureLabel);
  DrainCandidateList();
}

TEST(ProposeTwoLibertyCuts, TheChainBonusRaisesTheScore) {
  auto r = NodePosition(gapBetweenTwoLibertyStones, At(6, 5));
  r->chainBonus[ChainOf(*r, At(4, 5))] = 6;
  ProposeTwoLibertyCuts(*r, black, white);
  EXPECT_EQ(Sorted(Traced(*r)), Sorted({Proposal(cutBetweenTwoLibertyChains, At(5, 5), 3),
                                        Proposal(cutBetweenTwoLibertyChains, At(5, 5), 9)}));
  DrainCandidateList();
}

// Black's three-liberty stone (4,5) beside white (5,5), which stands between
// black's two-liberty stones (5,4) and (5,6).
const char* threeLibertyStoneBesideWhiteWedge =
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . . X O .\n"
    ". . . X O O .\n"
    ". . . . X O .";

TEST(ProposeThreeLibertySqueezes, SqueezesAThreeLibertyStoneBesideAWedge) {
  const std::string whiteStone = SwapColours(threeLibertyStoneBesideWhiteWedge);
  const std::vector<RuleCase> cases = {
      {"the side that just moved: squeeze from both sides", threeLibertyStoneBesideWhiteWedge, At(4, 5),
       {{4, 4, 3}, {4, 6, 3}}},
      {"the side to move, where black's stones there keep two liberties",
       whiteStone.c_str(), At(6, 5), {{4, 4, 3}, {4, 6, 3}}},
      {"the side to move, where a black stone would have one liberty",
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . O . O X .\n"
       ". . . O X X .\n"
       ". . . . O X .",
       At(6, 5), {}},
      {"one of the two-liberty stones has three",
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . . . .\n"
       ". . . . X O .\n"
       ". . . X O O .\n"
       ". . . . X . .",
       At(4, 5), {}},
  };
  CheckInAllSymmetries(cases, ProposeThreeLibertySqueezes, squeezeThreeLibertyChain, {"groupLabel"});
}

TEST(ProposeThreeLibertySqueezes, TheSqueezedChainIsLabelledProposed) {
  auto r = NodePosition(threeLibertyStoneBesideWhiteWedge, At(4, 5));
  ProposeThreeLibertySqueezes(*r, black, white);
  EXPECT_EQ(Traced(*r), (std::vector<std::string>{Proposal(squeezeThreeLibertyChain, At(4, 6), 3),
                                                    Proposal(squeezeThreeLibertyChain, At(4, 4), 3)}));
  EXPECT_EQ(r->groupLabel[At(4, 5)], proposedChainLabel);
  EXPECT_EQ(r->groupLabel[At(5, 4)], fixtureLabel);
  DrainCandidateList();
}

}  // namespace
}  // namespace go::test
