// Tests of the two-liberty rule book's third-line and connection rules: each
// rule on a position where it fires and on near misses, in every orientation it has.
#include <gtest/gtest.h>

#include <vector>

#include "game/codes.h"
#include "tests/engine/rulebooks/two_liberty_fixture.h"
#include "tests/support/board_diagram.h"

namespace go::test {
namespace {

// Black's third-line chain (3,4)-(4,4)-(4,5) has two liberties, (2,4) and
// (3,5); a black stone on (3,5) would join the chain (3,6)-(3,7) into a
// second-line shape along the third column.
const char* thirdLineAboveSecondLineShape =
    ". . . . . .\n"
    ". . . . . .\n"
    ". . O O . .\n"
    ". . X X O .\n"
    ". . . X O .\n"
    ". . X O . .\n"
    ". O X O . .\n"
    ". . . . . .";

TEST(TwoLibertyRule205, TheSecondLinePointBesideAThirdLineStoneThatKeepsASecondLineShape) {
  const auto examined = Labelled({{3, 4, examinedUnitLabel}});
  CheckBookCases({{"the shape", thirdLineAboveSecondLineShape, At(3, 4), {{2, 4, 10}}, examined},
                  {"the point two lines from the edge taken", WithCell(thirdLineAboveSecondLineShape, At(1, 4), "O").c_str(),
                   At(3, 4), {}, examined},
                  {"no second-line shape after the stone", WithCell(thirdLineAboveSecondLineShape, At(2, 7), ".").c_str(),
                   At(3, 4), {}, examined}},
                 205);
}

// Black's third-line stone (3,4) beside white's capturable pair (2,6)-(2,7):
// white on (3,5) would have one liberty.
const char* thirdLineBesideCapturablePair =
    ". . . . .\n"
    ". . . . .\n"
    ". . O . .\n"
    ". . X O .\n"
    ". X . X .\n"
    ". O . . .\n"
    ". O . . .";

TEST(TwoLibertyRule206, TheSecondLinePointBetweenTheStoneAndACapturableChainIsWorthItsSize) {
  const auto analysed = Labelled({{3, 4, examinedUnitLabel}, {2, 6, -5}});
  const std::string roomForWhite = WithCell(thirdLineBesideCapturablePair, At(3, 6), "O");
  CheckBookCases({{"the shape", thirdLineBesideCapturablePair, At(3, 4), {{2, 4, 2}}, analysed},
                  {"the white pair not capturable", thirdLineBesideCapturablePair, At(3, 4), {},
                   Labelled({{3, 4, examinedUnitLabel}, {2, 6, 1}})},
                  {"white on (3,5) would have two liberties", roomForWhite.c_str(), At(3, 4), {}, analysed}},
                 206);
}

// Black's (3,3) beside the four-liberty edge chain (1,3)-(1,5), whose last
// liberty (1,2) once (2,3)-(2,5) are blocked gives white room.
const char* besideFourLibertyChain =
    ". . . . .\n"
    ". . O . .\n"
    "X . X O .\n"
    "X . . . .\n"
    "X . . O .\n"
    "O X . . .\n"
    ". . . . .";

TEST(TwoLibertyRule207, ThePointBesideTheStoneNextToAFourLibertyChain) {
  const auto examined = Labelled({{3, 3, examinedUnitLabel}});
  CheckBookCases({{"the shape", besideFourLibertyChain, At(3, 3), {{3, 4, 1}}, examined},
                  {"black on (3,5) would have four liberties", WithCell(besideFourLibertyChain, At(4, 5), ".").c_str(),
                   At(3, 3), {}, examined},
                  {"the edge chain with three liberties", WithCell(besideFourLibertyChain, At(1, 2), "O").c_str(),
                   At(3, 3), {}, examined}},
                 207);
}

// Black's (3,3) beside the point (4,3) between its own stones (4,2) and
// (4,4) of other chains, white's (5,3) beyond; six moves made.
const char* fillingBetweenTwoStones =
    ". . . . . .\n"
    ". . O X . .\n"
    ". O X . O .\n"
    ". . . X . .";

TEST(TwoLibertyRule208, TheMoverFillsThePointBetweenTwoStonesNextToAnOStone) {
  const auto examined = Labelled({{3, 3, examinedUnitLabel}});
  CheckBookCases({{"black to move", fillingBetweenTwoStones, At(5, 3), {{4, 3, 1}}, examined},
                  {"white to move", fillingBetweenTwoStones, At(3, 3), {}, examined},
                  {"the white stone beyond unlabelled", fillingBetweenTwoStones, At(5, 3), {},
                   Labelled({{3, 3, examinedUnitLabel}, {5, 3, 0}})}},
                 208);
}

// Black's edge stone (1,3) beside the point (2,3) between its own (2,2) and
// (2,4), white's (3,3) beyond: six entries on the move list, white's pass
// before black's (2,4) among them.
const char* fillingBesideTheEdge =
    ". . . .\n"
    "O X . .\n"
    "X . O .\n"
    ". X . .";

TEST(TwoLibertyRule208, NeedsMoreThanFiveMovesInTheGame) {
  // After five moves white is to move with two stones of its own, one too few
  // for the shape, which needs three of the colour to move; so five moves are
  // shown by dropping the newest entry from the count (black's (1,3) is the
  // third and is still walked).
  const auto examined = Labelled({{1, 3, examinedUnitLabel}});
  const auto fiveMoves = Labelled({{1, 3, examinedUnitLabel}}, {}, [](GameRecord& r, int) { r.moveCount = 5; });
  CheckBookCases({{"six moves, a pass among them", fillingBesideTheEdge, At(3, 3), {{2, 3, 1}}, examined},
                  {"five moves", fillingBesideTheEdge, At(3, 3), {}, fiveMoves}},
                 208);
}

// Black's (3,3) that has just moved, white's (3,4) below it holding black's
// capturable (3,5).
const char* besideWhiteHoldingCapturableStone =
    ". . . . .\n"
    ". . . . .\n"
    ". O X . .\n"
    ". . O . .\n"
    ". . X . .";

// Black's (3,4) that has just moved, with the open side (3,3)-(4,3) towards black's (5,3).
const char* openSideTowardsOwnStone =
    ". . . . .\n"
    ". . . . .\n"
    ". . . . X\n"
    ". O X . .\n"
    ". . O . .";

TEST(TwoLibertyRule210, ThePointBesideTheOtherColoursStoneWithAnOpenSide) {
  const auto capturableBelow = Labelled({{3, 3, examinedUnitLabel}, {3, 5, -5}});
  const auto examined = Labelled({{3, 4, examinedUnitLabel}});
  CheckBookCases(
      {{"beside a white stone that holds a capturable stone", besideWhiteHoldingCapturableStone, At(3, 3),
        {{4, 3, 5}}, capturableBelow},
       {"the held stone not capturable", besideWhiteHoldingCapturableStone, At(3, 3), {},
        Labelled({{3, 3, examinedUnitLabel}, {3, 5, 1}})},
       {"black to move", besideWhiteHoldingCapturableStone, At(3, 4), {}, capturableBelow},
       {"an open side", openSideTowardsOwnStone, At(3, 4), {{4, 4, 5}}, examined},
       {"no own stone beyond the open side", WithCell(openSideTowardsOwnStone, At(5, 3), ".").c_str(), At(3, 4), {},
        examined}},
      210);
}

// Black's edge chain (1,3)-(2,3)-(1,4) with the liberties (3,3) and (2,4).
const char* extensionBesideEdgeChain =
    ". . . . .\n"
    "O O . . .\n"
    "X X . . .\n"
    "X . . . .\n"
    "O . . . .";

// Black's pair (2,3)-(3,3) with white's labelled (3,2) above it and black's (4,4) beyond.
const char* diagonalStepPastWhiteStone =
    ". . . . .\n"
    ". O O . .\n"
    "O X X . .\n"
    ". O . X .\n"
    ". . . . .";

TEST(TwoLibertyRule211, ExtendsAtAMarkedPointForTheOtherColourAndAtAnOpenPointForTheMover) {
  const auto marked = Labelled({{2, 3, examinedUnitLabel}}, {{2, 4, bannedMark}});
  const auto unmarked = Labelled({{2, 3, examinedUnitLabel}});
  const std::string lessRoom = WithCell(extensionBesideEdgeChain, At(4, 3), "O");
  const auto examinedPair = Labelled({{2, 3, examinedUnitLabel}});
  CheckBookCases(
      {{"white to move, the neighbour marked", extensionBesideEdgeChain, At(2, 3), {{3, 3, 3}}, marked},
       {"white to move, the neighbour plainly free", extensionBesideEdgeChain, At(2, 3), {}, unmarked},
       {"black to move, the corner open", extensionBesideEdgeChain, At(1, 5), {{3, 3, 3}}, unmarked},
       {"black to move, three liberties at the extension", lessRoom.c_str(), At(1, 5), {}, unmarked},
       {"black to move, the step past the white stone", diagonalStepPastWhiteStone, At(2, 4), {{4, 2, 2}},
        examinedPair},
       {"white to move, no step", diagonalStepPastWhiteStone, At(3, 3), {}, examinedPair},
       {"black to move, two liberties at the step", WithCell(diagonalStepPastWhiteStone, At(5, 2), "O").c_str(),
        At(2, 4), {}, examinedPair}},
      211);
}

// Black's (4,4) between white's (3,4) and (4,3), black's labelled (6,5) beyond the diagonal (5,5).
const char* diagonalConnection =
    ". . . . . .\n"
    ". . . . . .\n"
    ". . . O . .\n"
    ". . O X . .\n"
    ". . . . . X\n"
    ". . . . . .";

TEST(TwoLibertyRule212, TheMoverConnectsDiagonallyTowardsAnOwnStoneBeyond) {
  const auto examined = Labelled({{4, 4, examinedUnitLabel}});
  const std::string belowTaken = WithCell(diagonalConnection, At(3, 5), "O");
  CheckBookCases({{"the point below", diagonalConnection, At(4, 3), {{4, 5, fixtureUnitSize}}, examined},
                  {"the point below taken by white: the point beside", belowTaken.c_str(), At(4, 3),
                   {{5, 4, fixtureUnitSize}}, examined},
                  {"white to move", diagonalConnection, At(4, 4), {}, examined}},
                 212);
}

TEST(TwoLibertyRule212, HasNoFramesTowardsTheNextRow) {
  // White's (3,4) on the left keeps two liberties, white's (4,3) above three:
  // the frames along the columns hold; turned a quarter, only a frame towards
  // s + 1 or s - 1 would.
  const auto examined = Labelled({{4, 4, examinedUnitLabel}});
  const std::string leftShort = WithCell(diagonalConnection, At(2, 4), "X");
  CheckBookCases({{"along the columns", leftShort.c_str(), At(4, 3), {{4, 5, fixtureUnitSize}}, examined}}, 212,
                 {0, 1, 2, 3});
  CheckBookCases({{"along the rows", leftShort.c_str(), At(4, 3), {}, examined}}, 212, {4, 5, 6, 7});
}

// Black's (3,4) beside white's two-liberty (4,4), between black's (4,5) with
// three liberties and black's (6,4).
const char* besideWhiteTwoLibertyStone =
    ". . . . . .\n"
    ". . . . . .\n"
    ". . . . . .\n"
    ". O X O . X\n"
    ". . . X . .\n"
    ". . . . . .";

TEST(TwoLibertyRule213, RepliesBesideTheOtherColoursTwoLibertyStone) {
  const auto examined = Labelled({{3, 4, examinedUnitLabel}});
  CheckBookCases({{"black to move takes the point beyond", besideWhiteTwoLibertyStone, At(2, 4), {{5, 4, 10}}, examined},
                  {"white to move: black's free neighbour", besideWhiteTwoLibertyStone, At(3, 4), {{3, 5, 10}},
                   examined},
                  {"the ground below taken", WithCell(besideWhiteTwoLibertyStone, At(5, 6), "X").c_str(), At(3, 4), {},
                   examined}},
                 213);
}

// Black's (3,4) towards black's labelled (6,4) three points away, white's (4,3) above the way.
const char* towardsOwnStoneThreeAway =
    ". . . . . .\n"
    ". . . . . .\n"
    ". . O O . .\n"
    ". O X . . X\n"
    ". . . . . .";

TEST(TwoLibertyRule214, ThePointBesideTheStoneTowardsAnOwnStoneThreePointsAway) {
  const auto examined = Labelled({{3, 4, examinedUnitLabel}});
  CheckBookCases({{"the shape", towardsOwnStoneThreeAway, At(3, 4), {{4, 4, 3}}, examined},
                  {"the way blocked", WithCell(towardsOwnStoneThreeAway, At(5, 3), "X").c_str(), At(3, 4), {},
                   examined},
                  {"the white stone unlabelled", towardsOwnStoneThreeAway, At(3, 4), {},
                   Labelled({{3, 4, examinedUnitLabel}, {4, 3, -5}})}},
                 214);
}

}  // namespace
}  // namespace go::test
