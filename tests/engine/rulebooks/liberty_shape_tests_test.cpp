// True/false tables of the three- and four-liberty books' shape predicates: the
// position where each holds and the near misses that flip one condition each.
#include "engine/rulebooks/liberty_shape_tests.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board_predicates.h"
#include "game/codes.h"
#include "tests/engine/rulebooks/probe_table.h"

namespace go::test {
namespace {

// White's (3,1) and (2,2) around black's point (2,1) on the first line.
const std::string firstLinePoint =
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . X";

TEST(IsCapturableAfterAttackerPair, BlackCaughtAfterWhitesTwoStones) {
  // Points: p, q1, q2.
  const std::vector<ProbeCase> cases = {
      {"one liberty left on the first line", firstLinePoint, {{2, 1}, {2, 2}, {3, 1}}, 1},
      {"q2 occupied", Edited(firstLinePoint, {{3, 1, "X"}}), {{2, 1}, {2, 2}, {3, 1}}, 0},
      {"q1 occupied", Edited(firstLinePoint, {{2, 2, "O"}}), {{2, 1}, {2, 2}, {3, 1}}, 0},
      {"three liberties left in the open", firstLinePoint, {{5, 5}, {5, 4}, {9, 1}}, 0},
  };
  CheckProbeTable(cases, Asked(IsCapturableAfterAttackerPair, white, black));
}

// Black's (1,5) on the edge: with (2,5) blocked its liberties (1,4) and (1,6)
// give a black stone four liberties each.
const std::string edgeStone =
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . . . . .\n"
    "X . . . . . .\n"
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . . . . .";

TEST(TrialStoneLibertyTest, TwoNarrowLibertiesAwayFromShortWhiteChains) {
  // Points: q, s.
  const std::vector<std::array<int, 2>> points = {{2, 5}, {1, 5}};
  // White's (1,3), short of liberties beside the liberty (1,4).
  const std::string shortWhite = Edited(edgeStone, {{1, 3, "O"}, {2, 3, "X"}});
  const std::vector<ProbeCase> cases = {
      {"two narrow liberties", edgeStone, points, 1},
      {"q occupied", Edited(edgeStone, {{2, 5, "O"}}), points, 0},
      {"one liberty left besides q", Edited(edgeStone, {{1, 4, "O"}}), points, 0},
      {"a liberty beside a short white chain with its atari point", shortWhite, points, 0,
       ChainEntry(&GameRecord::atariLiberty, 1, 3, At(1, 2))},
      {"the short white chain without one", shortWhite, points, 1, ChainEntry(&GameRecord::atariLiberty, 1, 3, 0)},
      {"the stone on the second line: liberties worth five", Edited(edgeStone, {{1, 5, "."}, {2, 5, "X"}}),
       {{3, 5}, {2, 5}}, 0},
  };
  CheckProbeTable(cases, Asked(TrialStoneLibertyTest, white, black));
}

// White's (5,4) between black's (4,4) and (6,4): two liberties, (5,3) and (5,5).
const std::string shortWhiteAbove =
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . X O X .\n"
    ". . . . . . .\n"
    ". . . . . . .";

TEST(TouchesShortChainWithLiberty, NeedsAShortChainOfTheColourWithAnAtariPoint) {
  const Prepare entry = ChainEntry(&GameRecord::atariLiberty, 5, 4, At(5, 3));
  const std::vector<ProbeCase> cases = {
      {"two liberties and an atari point", shortWhiteAbove, {{5, 5}}, 1, entry},
      {"no atari point", shortWhiteAbove, {{5, 5}}, 0, ChainEntry(&GameRecord::atariLiberty, 5, 4, 0)},
      {"three liberties", Edited(shortWhiteAbove, {{6, 4, "."}}), {{5, 5}}, 0, entry},
      {"the chain only diagonal", shortWhiteAbove, {{6, 5}}, 0, entry},
  };
  CheckProbeTable(cases, Asked(TouchesShortChainWithLiberty, white));
}

// Black's (1,2) beside the corner, white's (2,3): with (2,2) blocked its
// liberties (1,1) and (1,3) give a black stone three liberties each.
const std::string besideCorner =
    ". . . . .\n"
    "X . . . .\n"
    ". O . . .\n"
    ". . . . .";

TEST(AtariSideOfTwoLiberties, TheFreeOneOfTwoNarrowLiberties) {
  // Points: s, q.
  const std::vector<std::array<int, 2>> points = {{1, 2}, {2, 2}};
  const std::vector<ProbeCase> cases = {
      {"both narrow, one marked: the free one", besideCorner, points, At(1, 3), PointMark(1, 1, koMark)},
      {"both narrow, the other marked", besideCorner, points, At(1, 1), PointMark(1, 3, koMark)},
      {"both marked", besideCorner, points, 0, Steps({PointMark(1, 1, koMark), PointMark(1, 3, koMark)})},
      {"q occupied", Edited(besideCorner, {{2, 2, "O"}}), points, 0, PointMark(1, 1, koMark)},
      {"one liberty worth four", Edited(besideCorner, {{2, 3, "."}, {9, 9, "O"}}), points, 0,
       PointMark(1, 1, koMark)},
  };
  CheckPointTable(cases, Asked(AtariSideOfTwoLiberties, black));
}

// Black's corner chain (2,1)-(2,2)-(1,2) around the corner point (1,1).
const std::string cornerEye =
    ". X . . .\n"
    "X X . . .\n"
    ". . . . .\n"
    ". . . . .";

// Black's (5,5)-(5,6) under white's (5,4), which black's (4,4) and (6,4)
// leave one liberty.
const std::string whiteInAtariAbove =
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . X O X .\n"
    ". . . . X . .\n"
    ". . . . X . .\n"
    ". . . . . . .";

TEST(HasNoWeakNeighbourNorEyeLiberty, RefusesAWeakWhiteNeighbourAndAnEyeWhiteCannotPlay) {
  const std::vector<ProbeCase> cases = {
      {"the corner point is black's eye", cornerEye, {{2, 2}}, 0},
      {"white beside the corner point", Edited(cornerEye, {{1, 2, "O"}}), {{2, 2}}, 1},
      {"a weak white neighbour", whiteInAtariAbove, {{5, 5}}, 0, Labels({{5, 4, caughtTwoLibertyLabel}})},
      {"the white neighbour not weak", whiteInAtariAbove, {{5, 5}}, 1},
      {"no chain", whiteInAtariAbove, {{8, 8}}, 1, Labels({{5, 4, caughtTwoLibertyLabel}})},
  };
  CheckProbeTable(cases, AskedOfChains(HasNoWeakNeighbourNorEyeLiberty, white));
}

// Black's (5,5) with (4,5) behind it and (4,6) beside that one: the ground
// before and below open.
const std::string looseBehind =
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . X X . . . .\n"
    ". . . X . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .";

// Black's lone stone (5,5).
const std::string loneStone =
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . X . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .";

TEST(LooseStoneTest, AStoneBehindWithOpenGroundOrALoneStoneWithoutHangingDiagonals) {
  const std::vector<ProbeCase> cases = {
      {"a stone behind, the side open", looseBehind, {{5, 5}}, 1},
      {"the point before occupied", Edited(looseBehind, {{6, 5, "O"}}), {{5, 5}}, 0},
      {"the side's far point occupied", Edited(looseBehind, {{4, 7, "O"}}), {{5, 5}}, 0},
      {"white would have one liberty at the far point", Edited(looseBehind, {{3, 7, "X"}, {4, 8, "X"}}), {{5, 5}},
       0},
      {"a lone stone", loneStone, {{5, 5}}, 1},
      {"a hanging diagonal beside an open point", Edited(loneStone, {{4, 4, "X"}}), {{5, 5}}, 0},
      {"the diagonal behind an occupied point", Edited(loneStone, {{4, 4, "X"}, {4, 5, "O"}}), {{5, 5}}, 1},
      {"the diagonal's row point occupied", Edited(loneStone, {{4, 4, "X"}, {5, 4, "O"}}), {{5, 5}}, 1},
  };
  CheckProbeTable(cases, Asked(LooseStoneTest, black));
}

// Black's (5,5) of the unit labelled 1, white's (5,3) two points above it.
const std::string whiteTwoAway =
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . . O . .\n"
    ". . . . . . .\n"
    ". . . . X . .\n"
    ". . . . . . .\n"
    ". . . . . . .";

TEST(UnitFacesNoWeakChain, RefusesAWeakWhiteStoneBesideOrAcrossOneEmptyPoint) {
  // Point: a stone of the unit (its label is L).
  const std::vector<ProbeCase> cases = {
      {"nothing weak", whiteTwoAway, {{5, 5}}, 1},
      {"a caught white stone across the empty point", whiteTwoAway, {{5, 5}}, 0,
       Labels({{5, 3, caughtTwoLibertyLabel}})},
      {"a weak white chain across the empty point", whiteTwoAway, {{5, 5}}, 0,
       ChainEntry(&GameRecord::weaknessLevel, 5, 3, 13)},
      {"weakness level 12 is not weak", whiteTwoAway, {{5, 5}}, 1, ChainEntry(&GameRecord::weaknessLevel, 5, 3, 12)},
      {"a caught white stone beside", Edited(whiteTwoAway, {{5, 3, "."}, {5, 4, "O"}}), {{5, 5}}, 0,
       Labels({{5, 4, caughtTwoLibertyLabel}})},
      {"a caught white stone diagonal", Edited(whiteTwoAway, {{5, 3, "."}, {6, 4, "O"}}), {{5, 5}}, 1,
       Labels({{6, 4, caughtTwoLibertyLabel}})},
      {"stones of another label", whiteTwoAway, {{5, 5}}, 1,
       Labels({{5, 3, caughtTwoLibertyLabel}, {5, 5, 2}})},
  };
  CheckProbeTable(cases, Asked(UnitFacesNoWeakChain, white, fixtureLabel));
}

TEST(HasNoDeadMarkNeighbour, RefusesAWhiteNeighbourLabelledFromMinus14ToMinus1) {
  const std::vector<ProbeCase> cases = {
      {"label -1", whiteInAtariAbove, {{5, 5}}, 0, Labels({{5, 4, -1}})},
      {"label -14", whiteInAtariAbove, {{5, 5}}, 0, Labels({{5, 4, -14}})},
      {"label -15", whiteInAtariAbove, {{5, 5}}, 1, Labels({{5, 4, -15}})},
      {"a label above 0", whiteInAtariAbove, {{5, 5}}, 1},
      {"another chain asked", whiteInAtariAbove, {{4, 4}}, 0, Labels({{5, 4, -1}})},
      {"no chain", whiteInAtariAbove, {{8, 8}}, 1, Labels({{5, 4, -1}})},
  };
  CheckProbeTable(cases, AskedOfChains(HasNoDeadMarkNeighbour, white));
}

// Black's third-line stone (3,5) at the foot of its column (3,4), (3,3),
// (3,2) with (2,2), white's (3,6) below it, the ground towards the edge open.
const std::string thirdLineColumn =
    ". . . . . .\n"
    ". X X . . .\n"
    ". . X . . .\n"
    ". . X . . .\n"
    ". . X . . .\n"
    ". . O . . .\n"
    ". . . . . .";

TEST(ThirdLineShape, TheShapeHoldsAndNoCapturableWhiteChainTouches) {
  const std::vector<ProbeCase> cases = {
      {"the shape", thirdLineColumn, {{3, 5}}, 1},
      {"the white stone below marked capturable", thirdLineColumn, {{3, 5}}, 0,
       Labels({{3, 6, caughtTwoLibertyLabel}})},
      {"a capturable white stone beside the column", Edited(thirdLineColumn, {{4, 3, "O"}}), {{3, 5}}, 0,
       Labels({{4, 3, capturableAtariLabel}})},
      {"the white stone below labelled dead", thirdLineColumn, {{3, 5}}, 1, Labels({{3, 6, -15}})},
      {"no white stone below", Edited(thirdLineColumn, {{3, 6, "."}}), {{3, 5}}, 0},
      {"no black stone at the column's end beside it", Edited(thirdLineColumn, {{2, 2, "."}}), {{3, 5}}, 0},
      {"a stone towards the edge", Edited(thirdLineColumn, {{1, 5, "O"}}), {{3, 5}}, 0},
      {"a stone on the open ground above", Edited(thirdLineColumn, {{1, 3, "O"}}), {{3, 5}}, 0},
      {"an empty point", thirdLineColumn, {{2, 5}}, 0},
  };
  CheckProbeTable(cases, Asked(ThirdLineShape));
}

// Black's column (3,5) to (3,2) with (2,2) beside its end, the ground
// towards the edge open.
const std::string secondLineColumn =
    ". . . . . .\n"
    ". X X . . .\n"
    ". . X . . .\n"
    ". . X . . .\n"
    ". . X . . .\n"
    ". . . . . .\n"
    ". . . . . .";

// (-2,-3) shares its line with (0,-3), two points nearer the edge than the
// third line: it lies off the board only where (0,-3) does too, and a frame
// fails there on (0,-3) already.
TEST(SecondLineShape, TheColumnWithItsEndClosedOrNarrow) {
  // (2,2) empty, the column hemmed in by white: a black stone there would have four liberties.
  const std::string narrow = Edited(secondLineColumn, {{2, 2, "."},
                                                       {2, 1, "O"},
                                                       {3, 1, "O"},
                                                       {4, 2, "O"},
                                                       {4, 3, "O"},
                                                       {4, 4, "O"},
                                                       {4, 5, "O"},
                                                       {3, 6, "O"}});
  const std::vector<ProbeCase> cases = {
      {"a black stone at (-1,-3)", secondLineColumn, {{3, 5}}, 1},
      {"black stones at (-1,-3) and (-2,-3)", Edited(secondLineColumn, {{1, 2, "X"}}), {{3, 5}}, 1},
      {"a white stone at (-2,-3)", Edited(secondLineColumn, {{1, 2, "O"}}), {{3, 5}}, 0},
      {"(-1,-3) empty with room", Edited(secondLineColumn, {{2, 2, "."}}), {{3, 5}}, 0},
      {"(-1,-3) empty and narrow", narrow, {{3, 5}}, 1},
      {"the narrow column given a liberty more", Edited(narrow, {{4, 4, "."}, {4, 5, "."}}), {{3, 5}}, 0},
      {"a stone towards the edge", Edited(secondLineColumn, {{1, 5, "O"}}), {{3, 5}}, 0},
      {"a stone on the open ground above", Edited(secondLineColumn, {{2, 4, "O"}}), {{3, 5}}, 0},
      {"a gap in the column", Edited(secondLineColumn, {{3, 3, "."}}), {{3, 5}}, 0},
      {"not on the third line", Edited(secondLineColumn, {{4, 5, "X"}}), {{4, 5}}, 0},
      {"the column reaching the edge: (0,-3) and (-2,-3) off the board",
       ". . X . . .\n. . X . . .\n. . X . . .\n. . . . . .\n. . . . . .", {{3, 3}}, 0},
  };
  CheckProbeTable(cases, Asked(SecondLineShape, black));
}

// Black's chain (5,1)-(6,1)-(7,1)-(7,2)-(7,3) along the edge, hemmed in by
// white but for (4,1) and the net points: s = (5,1), q = (5,2), the far
// point (5,3) under white's (5,4).
const std::string jumpNet =
    ". . . . X X X O .\n"
    ". . . . . . X O .\n"
    ". . . . . . X O .\n"
    ". . . . O . O . .\n"
    ". . . . . . . . .";

TEST(JumpNetPattern, AnOpenSideWithTheChainBeyondAndAFarPointOfThreeLiberties) {
  // Points: q, s.
  const std::vector<std::array<int, 2>> points = {{5, 2}, {5, 1}};
  const std::vector<ProbeCase> cases = {
      {"the net", jumpNet, points, 1},
      {"the far point occupied", Edited(jumpNet, {{5, 3, "O"}}), points, 0},
      {"the far point worth four", Edited(jumpNet, {{5, 4, "."}}), points, 0},
      {"a side point occupied", Edited(jumpNet, {{6, 3, "O"}}), points, 0},
      {"the chain cut beyond the side", Edited(jumpNet, {{7, 2, "."}}), points, 0},
      {"white cannot escape after the blocks", Edited(jumpNet, {{3, 1, "X"}}), points, 0},
      {"q not beside s", jumpNet, {{6, 2}, {5, 1}}, 0},
  };
  CheckProbeTable(cases, Asked(JumpNetPattern, black, white));
}

// Black's (2,1) and (8,1) on the first line, each with two liberties beside
// a white stone: white to move catches either along the edge.
const std::string twoEdgeStones =
    ". X O . . . O X .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .";

TEST(LadderAfterThreeStones, TheExaminedStoneAndThenItsPartnerCaught) {
  // Points: p, s, r1, r2, r3, r4.
  const std::vector<std::array<int, 2>> points = {{8, 1}, {2, 1}, {6, 3}, {4, 3}, {5, 6}, {5, 5}};
  const std::vector<ProbeCase> cases = {
      {"both caught", twoEdgeStones, points, 1},
      {"s not caught", Edited(twoEdgeStones, {{2, 8, "X"}}), {{8, 1}, {2, 8}, {6, 3}, {4, 3}, {5, 6}, {5, 5}}, 0},
      {"p not caught", Edited(twoEdgeStones, {{8, 8, "X"}}), {{8, 8}, {2, 1}, {6, 3}, {4, 3}, {5, 6}, {5, 5}}, 0},
      {"r4 occupied", Edited(twoEdgeStones, {{5, 5, "O"}}), points, 0},
      {"r1 occupied", Edited(twoEdgeStones, {{6, 3, "O"}}), points, 0},
      {"black's stone at r3 would get more than four", Edited(twoEdgeStones, {{5, 7, "X"}}), points, 0},
      {"white's stone at r2 would get two", Edited(twoEdgeStones, {{3, 3, "X"}, {4, 2, "X"}}), points, 0},
      {"white's stone at r1 would get two", Edited(twoEdgeStones, {{7, 3, "X"}, {6, 2, "X"}}), points, 0},
  };
  CheckProbeTable(cases, Asked(LadderAfterThreeStones, black, white));
}

}  // namespace
}  // namespace go::test
