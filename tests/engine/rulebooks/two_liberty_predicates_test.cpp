// True/false tables of the two-liberty rule book's predicates and probes: the
// position where each holds and the near misses that flip one condition each.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/rulebooks/shape_predicates.h"
#include "game/board_predicates.h"
#include "game/codes.h"
#include "tests/engine/rulebooks/probe_table.h"

namespace go::test {
namespace {

// A black stone above the point (5,5).
const std::string stoneAbove =
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . . X . .\n"
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . . . . .";

TEST(HasLabelledNeighbourStone, NeedsABesideStoneOfTheColourWithALabelAboveZero) {
  const std::vector<ProbeCase> cases = {
      {"a labelled black stone beside", stoneAbove, {{5, 5}}, 1},
      {"a white stone beside", Edited(stoneAbove, {{5, 4, "O"}}), {{5, 5}}, 0},
      {"a caught label", stoneAbove, {{5, 5}}, 0, Labels({{5, 4, caughtTwoLibertyLabel}})},
      {"label 0", stoneAbove, {{5, 5}}, 0, Labels({{5, 4, 0}})},
      {"the stone diagonal", Edited(stoneAbove, {{5, 4, "."}, {4, 4, "X"}}), {{5, 5}}, 0},
  };
  CheckProbeTable(cases, Asked(HasLabelledNeighbourStone, black));
}

// Black's (5,5)-(5,6) beside white's (5,4), which black's (4,4) leaves two liberties.
const std::string whiteAboveChain =
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . X O . .\n"
    ". . . . X . .\n"
    ". . . . X . .\n"
    ". . . . . . .";

TEST(NoWeakDeadMarkNeighbour, RefusesAWeakShortStoneOfTheColourOutsideTheChainLeftOut) {
  const Prepare weak = Labels({{5, 4, caughtTwoLibertyLabel}});
  const std::vector<ProbeCase> cases = {
      {"a weak white stone with two liberties", whiteAboveChain, {{5, 5}, {7, 7}}, 0, weak},
      {"its label not negative", whiteAboveChain, {{5, 5}, {7, 7}}, 1},
      {"three liberties", Edited(whiteAboveChain, {{4, 4, "."}}), {{5, 5}, {7, 7}}, 1, weak},
      {"the weak stone's chain left out", whiteAboveChain, {{5, 5}, {5, 4}}, 1, weak},
      {"no chain asked", whiteAboveChain, {{7, 7}, {7, 7}}, 1, weak},
  };
  CheckProbeTable(cases, AskedOfChains(NoWeakDeadMarkNeighbour, white));
}

// White's (5,4) between black's (4,4) and (6,4): two liberties, one of them (5,5).
const std::string twoLibertyAbove =
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . X O X .\n"
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . . . . X";

TEST(TwoLibertyNeighbourApart, NeedsATwoLibertyNeighbourChainThatAvoidsTheOther) {
  // Points: p, a stone of the chain left out, a stone of the other chain.
  const std::vector<ProbeCase> cases = {
      {"a two-liberty neighbour apart from the other chain", twoLibertyAbove, {{5, 5}, {7, 7}, {7, 7}}, 1},
      {"no other chain at all", twoLibertyAbove, {{5, 5}, {7, 7}, {1, 1}}, 1},
      {"the other chain touches it", twoLibertyAbove, {{5, 5}, {7, 7}, {4, 4}}, 0},
      {"it is the chain left out", twoLibertyAbove, {{5, 5}, {5, 4}, {7, 7}}, 0},
      {"three liberties", Edited(twoLibertyAbove, {{6, 4, "."}}), {{5, 5}, {7, 7}, {7, 7}}, 0},
      {"only diagonal to p", twoLibertyAbove, {{6, 5}, {7, 7}, {7, 7}}, 0},
  };
  CheckProbeTable(cases, [](GameRecord& r, const std::vector<int>& p) {
    return TwoLibertyNeighbourApart(r, p[0], ChainOf(r, p[1]), ChainOf(r, p[2]));
  });
}

// Black's (4,4) above white's (4,5)-(5,5).
const std::string touchingChains =
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . X . . .\n"
    ". . . O O . .\n"
    ". . . . . . .";

TEST(ChainAvoidsChain, FalseWhenAStoneOfTheSecondTouchesTheFirst) {
  const std::vector<ProbeCase> cases = {
      {"touching through the older stone", touchingChains, {{4, 4}, {5, 5}}, 0},
      {"the same asked the other way", touchingChains, {{5, 5}, {4, 4}}, 0},
      {"diagonal only", Edited(touchingChains, {{4, 5, "."}}), {{4, 4}, {5, 5}}, 1},
      {"the first is no chain", touchingChains, {{6, 6}, {5, 5}}, 1},
      {"the second is no chain", touchingChains, {{4, 4}, {6, 6}}, 1},
  };
  CheckProbeTable(cases, AskedOfChains(ChainAvoidsChain));
}

// White's (5,4) in atari at (5,3) beside black's chain (5,5)-(5,6).
const std::string whiteInAtari =
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . X O X .\n"
    ". . . . X . .\n"
    ". . . . X . .\n"
    ". . . . . . .";

TEST(HasOtherAtariNeighbour, NeedsAnUnprotectedAtariNeighbourOtherThanTheOneLeftOut) {
  const std::vector<ProbeCase> cases = {
      {"a white stone in atari beside", whiteInAtari, {{5, 5}, {7, 7}}, 1},
      {"it is the chain left out", whiteInAtari, {{5, 5}, {5, 4}}, 0},
      {"a snapback protects it", whiteInAtari, {{5, 5}, {7, 7}}, 0,
       ChainEntry(&GameRecord::snapbackPartner, 5, 4, 1)},
      {"two liberties", Edited(whiteInAtari, {{6, 4, "."}}), {{5, 5}, {7, 7}}, 0},
      {"another chain asked", whiteInAtari, {{4, 4}, {7, 7}}, 1},
      {"no chain asked", whiteInAtari, {{7, 7}, {7, 7}}, 0},
  };
  CheckProbeTable(cases, AskedOfChains(HasOtherAtariNeighbour, white));
}

// White's (4,5) and black's (6,5) beside the point (5,5).
const std::string twoColoursBeside =
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . O . X .\n"
    ". . . . . . .";

TEST(NeighbourChainOfColour, AnswersTheChainOfTheFirstNeighbourOfTheColour) {
  // Points: the point asked about, a stone of the chain expected (an empty point: none).
  const std::vector<ProbeCase> cases = {
      {"the white neighbour", twoColoursBeside, {{5, 5}, {4, 5}}, 1},
      {"no white neighbour", Edited(twoColoursBeside, {{4, 5, "."}}), {{5, 5}, {4, 5}}, 1},
      {"white only diagonal", Edited(twoColoursBeside, {{4, 5, "."}, {4, 4, "O"}}), {{5, 5}, {4, 5}}, 1},
      {"white beside another point", twoColoursBeside, {{5, 6}, {5, 5}}, 1},
  };
  CheckProbeTable(cases, [](GameRecord& r, const std::vector<int>& p) {
    return NeighbourChainOfColour(r, white, p[0]) == ChainOf(r, p[1]) ? 1 : 0;
  });
  // Two white chains beside (5,5): the neighbour at +21 comes first.
  auto r = MakePosition(Edited(twoColoursBeside, {{6, 5, "O"}, {5, 6, "O"}}));
  EXPECT_EQ(NeighbourChainOfColour(*r, white, At(5, 5)), ChainOf(*r, At(6, 5)));
}

// Around (5,5): black's chain (4,4)-(5,4)-(4,5) touching it twice, black's
// (5,6) and white's (6,5).
const std::string stonesAround =
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . X X . .\n"
    ". . . X . O .\n"
    ". . . . X . .\n"
    ". . . . . . .";

TEST(AdjacentStonesCount, AddsTheChainSizesOfEachNeighbourOfTheColour) {
  const std::vector<ProbeCase> cases = {
      {"a chain touching twice and a single stone", stonesAround, {{5, 5}}, 3 + 3 + 1},
      {"the chain cut into two single stones", Edited(stonesAround, {{4, 4, "."}}), {{5, 5}}, 1 + 1 + 1},
      {"the chain touching once", Edited(stonesAround, {{4, 5, "."}}), {{5, 5}}, 2 + 1},
      {"only white beside", Edited(stonesAround, {{5, 4, "."}, {4, 5, "."}, {5, 6, "."}}), {{5, 5}}, 0},
  };
  CheckProbeTable(cases, Asked(AdjacentStonesCount, black));
}

// Black's (5,5) under white's (5,4): blocked at (4,5) and (5,6), its last
// liberty is (6,5).
const std::string blockedStone =
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . O . . . .\n"
    ". . . . X . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .";

// Black's (8,5) on the second line beside the edge point (9,5), black's
// (9,4) and (9,6) on either side of it.
const std::string blockedBesideEdge =
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . X\n"
    ". . . . . . . X .\n"
    ". . . . . . . . X\n"
    ". . . . . . . . .";

// Black's (5,5) again, the last liberty (6,5) now between black's (6,6) and
// black's (7,5) in atari: white on (6,5) would have one liberty.
const std::string blockedBesideAtari =
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . O . O . .\n"
    ". . . . X . X O .\n"
    ". . . . . X O . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .";

TEST(EscapesAfterThreeBlocks, WhiteOnTheLastLibertyOfTheBlockedChain) {
  // Points: the chain, then the three blocks.
  const std::vector<std::array<int, 2>> centre = {{5, 5}, {4, 5}, {5, 6}, {9, 9}};
  const std::vector<std::array<int, 2>> edge = {{8, 5}, {7, 5}, {8, 4}, {8, 6}};
  const std::vector<ProbeCase> cases = {
      {"white can stand on the last liberty", blockedStone, centre, 1},
      {"a block point occupied", Edited(blockedStone, {{4, 5, "O"}}), centre, 0},
      {"the chain touches a weak short white stone", Edited(blockedStone, {{4, 4, "X"}}), centre, 0,
       Labels({{5, 4, caughtTwoLibertyLabel}})},
      {"the short white stone not marked", Edited(blockedStone, {{4, 4, "X"}}), centre, 1},
      {"the last liberty marked", blockedStone, centre, 0, PointMark(6, 5, koMark)},
      {"black would get more than five liberties there", Edited(blockedStone, {{7, 5, "X"}}), centre, 0},
      {"white would have no liberty there", blockedBesideEdge, edge, 0},
      {"white would have one", Edited(blockedBesideEdge, {{9, 6, "."}}), edge, 0},
      {"white would have two", Edited(blockedBesideEdge, {{9, 4, "."}, {9, 6, "."}}), edge, 1},
      {"white would have one beside a ko stone in atari", blockedBesideAtari, centre, 1,
       ChainEntry(&GameRecord::koShapeFlag, 7, 5, 1)},
      {"the stone in atari not a ko", blockedBesideAtari, centre, 0, ChainEntry(&GameRecord::koShapeFlag, 7, 5, 0)},
  };
  CheckProbeTable(cases, Asked(EscapesAfterThreeBlocks, white));
}

// Black's column (3,5), (3,3), (3,2) with (2,2) beside its end: a black
// stone on (3,4) makes the second-line shape of (3,5).
const std::string shapeAfterMove =
    ". . . . . .\n"
    ". X X . . .\n"
    ". . X . . .\n"
    ". . . . . .\n"
    ". . X . . .\n"
    ". . . . . .\n"
    ". . . . . .";

TEST(SecondLineShapeAfterMove, TheStoneMakesTheShapeAndNoWeakWhiteStoneTouches) {
  // Points: p, q.
  const std::vector<std::array<int, 2>> points = {{3, 4}, {3, 5}};
  const std::string weakBeside = Edited(shapeAfterMove, {{4, 3, "O"}, {5, 3, "X"}});
  const std::vector<ProbeCase> cases = {
      {"the stone completes the shape", shapeAfterMove, points, 1},
      {"p occupied though the shape holds", Edited(shapeAfterMove, {{3, 4, "X"}}), points, 0},
      {"the shape fails", Edited(shapeAfterMove, {{2, 4, "O"}}), points, 0},
      {"a weak short white stone touches the chain", weakBeside, points, 0, Labels({{4, 3, caughtTwoLibertyLabel}})},
      {"the short white stone not marked", weakBeside, points, 1},
  };
  CheckProbeTable(cases, Asked(SecondLineShapeAfterMove, black, white));
}

// Black's stone at (5,5) would have three liberties beside white's (5,6).
const std::string blockBetween =
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . O . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . X";

// Black's stone at (5,2) would have four liberties; blocked at (5,1) and
// under white's (5,3), it is caught on its two liberties (4,2) and (6,2)
// beside white's (3,2) and (4,3), whichever white takes first.
const std::string blockOnSecondLine =
    ". . . . . . . . .\n"
    ". . O . . . . . .\n"
    ". . . O . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .";

TEST(TwoPointBlockRead, ThreeLibertiesLeaveAnUnmarkedLastOne) {
  // Points: p1, p2, p3.
  const std::vector<std::array<int, 2>> points = {{4, 5}, {5, 5}, {6, 5}};
  const std::vector<ProbeCase> cases = {
      {"three liberties, the last one free", blockBetween, points, 1},
      {"the last one marked", blockBetween, points, 0, PointMark(5, 4, koMark)},
      {"p1 occupied", Edited(blockBetween, {{4, 5, "O"}}), points, 0},
      {"p3 occupied", Edited(blockBetween, {{6, 5, "O"}}), points, 0},
      {"two liberties", Edited(blockBetween, {{5, 4, "O"}}), points, 0},
      {"four liberties on open ground: no two-move capture", Edited(blockBetween, {{5, 6, "."}}), points, 0},
  };
  CheckProbeTable(cases, Asked(TwoPointBlockRead, black, white));
}

TEST(TwoPointBlockRead, FourLibertiesAreReadForTheTwoMoveCapture) {
  // Points: p1, p2, p3.
  const std::vector<std::array<int, 2>> points = {{5, 1}, {5, 2}, {5, 3}};
  const std::vector<ProbeCase> cases = {
      {"caught on its two liberties", blockOnSecondLine, points, 1},
      {"no white stones beside: room after the two moves",
       Edited(blockOnSecondLine, {{3, 2, "."}, {4, 3, "."}, {9, 9, "O"}}), points, 0},
      {"a liberty where white would have two", Edited(blockOnSecondLine, {{7, 2, "X"}, {6, 3, "X"}}), points, 0},
  };
  CheckProbeTable(cases, Asked(TwoPointBlockRead, black, white));
}

// Black's s1 (3,5) and s2 (7,5), white's move (5,3) answered at (5,4), the
// diagonal points d2 (4,6) and d1 (6,6); white's (7,4) and (8,5) leave s2
// two liberties.
const std::string flanking =
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . O . .\n"
    ". . X . . . X O .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .";

TEST(FlankingAttackRead, AStoneWithTwoLibertiesBeyondAnOpenDiagonal) {
  // Points: s1, s2, d2, d1, answer, move.
  const std::vector<std::array<int, 2>> points = {{3, 5}, {7, 5}, {4, 6}, {6, 6}, {5, 4}, {5, 3}};
  const std::string bothRoomy = Edited(flanking, {{7, 4, "."}, {8, 5, "."}});
  const std::vector<ProbeCase> cases = {
      {"s2 short beyond the open d1", flanking, points, 1},
      {"s1 short beyond the open d2", Edited(bothRoomy, {{3, 4, "O"}, {2, 5, "O"}}), points, 1},
      {"neither stone short", bothRoomy, points, 0},
      {"the move occupied", Edited(flanking, {{5, 3, "O"}}), points, 0},
      {"the answer occupied", Edited(flanking, {{5, 4, "O"}}), points, 0},
      {"d1 occupied", Edited(flanking, {{6, 6, "O"}}), points, 0},
      {"s1 empty", Edited(flanking, {{3, 5, "."}}), points, 0},
      {"white's move cramped", Edited(flanking, {{5, 2, "X"}, {4, 3, "X"}, {6, 3, "X"}}), points, 0},
      {"both diagonals cramped", Edited(flanking, {{5, 6, "X"}, {6, 7, "X"}, {4, 7, "X"}}), points, 0},
  };
  CheckProbeTable(cases, Asked(FlankingAttackRead, black, white));
}

TEST(FlankingAttackRead, AThreeLibertyStoneReadAfterTheMoveTheAnswerAndTheDiagonal) {
  // s2 (7,5) beside white's (8,5): white's move (7,4) and the diagonal (6,6)
  // chase it to the edge; black's answer (2,2) is far away.
  const std::string threeLiberties = Edited(flanking, {{7, 4, "."}});
  const std::vector<std::array<int, 2>> farAnswer = {{3, 5}, {7, 5}, {4, 6}, {6, 6}, {2, 2}, {7, 4}};
  const std::vector<std::array<int, 2>> answerBeside = {{3, 5}, {7, 5}, {4, 6}, {6, 6}, {7, 6}, {7, 4}};
  const std::vector<ProbeCase> cases = {
      {"caught after the three trial stones", threeLiberties, farAnswer, 1},
      {"black's answer beside it", threeLiberties, answerBeside, 0},
  };
  CheckProbeTable(cases, Asked(FlankingAttackRead, black, white));
}

TEST(FlankingAttackRead, TheSecondDiagonalReadWhenTheFirstFails) {
  // s2 (7,5) with three liberties beside white's (8,5) is not caught after
  // d1; s1 (3,5) beside white's (2,5) is caught after white's move (3,4) and
  // the diagonal d2.
  const std::string bothThree = Edited(flanking, {{7, 4, "."}, {2, 5, "O"}});
  const std::vector<std::array<int, 2>> farAnswer = {{3, 5}, {7, 5}, {4, 6}, {6, 6}, {8, 8}, {3, 4}};
  const std::vector<std::array<int, 2>> answerBeside = {{3, 5}, {7, 5}, {4, 6}, {6, 6}, {3, 6}, {3, 4}};
  const std::vector<ProbeCase> cases = {
      {"s1 caught after d2", bothThree, farAnswer, 1},
      {"black's answer beside s1", bothThree, answerBeside, 0},
      {"s1 with four liberties: not read", Edited(bothThree, {{2, 5, "."}}), farAnswer, 0},
  };
  CheckProbeTable(cases, Asked(FlankingAttackRead, black, white));
}

}  // namespace
}  // namespace go::test
