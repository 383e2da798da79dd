// Tests of the two-liberty rule book's first-line, jump and last-move rules:
// each rule where it fires and on near misses, in all eight symmetries.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/candidate_list.h"
#include "game/codes.h"
#include "tests/engine/rulebooks/two_liberty_fixture.h"

namespace go::test {
namespace {

// Black's stone at (1,5) on the first column under white's three-liberty chain.
constexpr const char* underWall =
    ". . . . .\n"
    ". . . . .\n"
    "X X X . .\n"
    "O O O X .\n"
    "X . O . .\n"
    ". . O X .\n"
    ". O X . .\n"
    ". . . . .\n";

// The status digits the probe asks for: white's wall and white's stone at (2,7).
const auto wallDigits = WithChains({{3, 4, 1, 3}, {2, 7, 1, 3}});

TEST(TwoLibertyRule220, PlaysTheFirstLinePointUnderTheChain) {
  CheckBookInAllSymmetries(
      {
          {"black's stone, white to move", underWall, At(1, 5), {{2, 6, 6}}, wallDigits},
          {"black's stone, black to move", underWall, At(2, 7), {{2, 6, 6}}, wallDigits},
          {"the wall's digit 0", underWall, At(1, 5), {}, WithChains({{2, 7, 1, 3}})},
          {"the stone at (2,7) with digit 0", underWall, At(1, 5), {}, WithChains({{3, 4, 1, 3}})},
          {"white's stone at (2,7) missing", WithCell(underWall, At(2, 7), ".").c_str(), At(1, 5), {},
           WithChains({{3, 4, 1, 3}})},
      },
      220);
}

TEST(TwoLibertyRule220, AShapeWhoseProbeFailsProposesNothing) {
  // The only copy whose shape holds is probed and fails on the weak black
  // stone beside the wall; no copy after it is tried. Two copies' shapes can
  // never hold at once: the canonical shape needs (1, 1) free where its
  // mirror needs a white stone, and the copies of another line need the
  // stone in a corner, where (2, -1) or (2, 1) falls off the board.
  CheckBookInAllSymmetries({{"the probe fails", underWall, At(1, 5), {}, WithChains({{3, 4, 1, 3}, {2, 7, 1, 3},
                                                                                       {3, 7, -1}})}},
                           220);
}

// Black's stone at (3,4) with its labelled stone three points along and a weak white stone below.
constexpr const char* approach =
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". O X . . X .\n"
    ". . O . . . .\n"
    ". . . . . . .\n";

// Black's two stones at (3,4)-(3,5) with black stones on both sides of the gap at (5,4).
constexpr const char* between =
    ". . . . . . .\n"
    ". . . . X . .\n"
    ". . O . . . .\n"
    ". O X . . . .\n"
    ". O X . . . .\n"
    ". . O . . . .\n"
    ". . . . . . .\n";

TEST(TwoLibertyRule221, ApproachesTheWeakStoneOrPlaysBetween) {
  CheckBookInAllSymmetries(
      {
          {"a weak unit's stone", approach, At(2, 4), {{4, 4, 3}}, WithChains({{3, 5, 1022, 2}})},
          {"a capturable stone with three liberties", approach, At(2, 4), {{4, 4, 3}}, WithChains({{3, 5, -1}})},
          {"a stone of a unit with digit 4", approach, At(2, 4), {}, WithChains({{3, 5, 1024, 4}})},
          {"not for the colour that has just moved", approach, At(3, 4), {}, WithChains({{3, 5, 1022, 2}})},
          {"between the stones across the gap", between, At(2, 4), {{5, 4, 4}}},
          {"the gap's far point in eye space", between, At(2, 4), {}, WithChains({}, [](GameRecord& r, int s) {
             r.groupLabel[Seen(5, 4, s)] = regionUnderEvaluation;
           })},
      },
      221);
}

// Black's capturable stone at (2,3) on the second column beside white's two-liberty stone.
constexpr const char* secondLineBlock =
    ". . . .\n"
    ". . . .\n"
    ". X O .\n"
    ". O X X\n"
    ". . O .\n"
    ". O . .\n"
    ". . O .\n"
    ". . . .\n";

TEST(TwoLibertyRule222, BlocksOnTheFirstLineAtTheRoot) {
  const auto capturable = WithChains({{2, 3, -2}});
  CheckBookInAllSymmetries(
      {
          {"the mover's capturable stone", secondLineBlock, At(2, 6), {{1, 3, 6}}, capturable},
          {"not for the colour that has just moved", secondLineBlock, At(2, 3), {}, capturable},
          {"a label other than -2", secondLineBlock, At(2, 6), {}, WithChains({{2, 3, -1}})},
          {"white's stone beside a black chain in atari",
           ". . . .\n"
           ". . . .\n"
           ". X O .\n"
           ". O X .\n"
           ". . O .\n"
           ". O . .\n"
           ". . O .\n"
           ". . . .\n",
           At(2, 6), {}, capturable},
          {"two white stones around the far point", WithCell(secondLineBlock, At(1, 7), "O").c_str(), At(2, 6), {},
           capturable},
      },
      222);
}

TEST(TwoLibertyRule222, AddsNothingBelowTheRoot) {
  // The score of the point in the candidate list, at the root and at depth 1.
  for (int s = 0; s < symmetryCount; ++s) {
    SCOPED_TRACE("symmetry " + std::to_string(s));
    const auto scores = BookScoresByDepth(secondLineBlock, At(2, 6), WithChains({{2, 3, -2}}), 1, 3, {0, 1}, s);
    EXPECT_EQ(scores[0] - scores[1], 6) << "rule 222's value at the root only";
  }
}

// Black's stone at (4,4) between two white stones.
constexpr const char* betweenTwo =
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . O X O . .\n"
    ". . . . . . .\n"
    ". . . . . . .\n";

TEST(TwoLibertyRule223, ExtendsBetweenTwoStonesBothWays) {
  CheckBookInAllSymmetries(
      {
          {"black's stone", betweenTwo, At(3, 4), {{4, 3, 11}, {4, 5, 11}}},
          {"a label below -9", betweenTwo, At(3, 4), {}, WithChains({{4, 4, -10}})},
          {"the newest stone whatever its label", betweenTwo, At(4, 4), {{4, 3, 11}, {4, 5, 11}},
           WithChains({{4, 4, -10}})},
          {"black beside one end", WithCell(betweenTwo, At(3, 5), "X").c_str(), At(3, 4), {{4, 3, 11}}},
          {"white beside both ends", WithStones(betweenTwo, {{3, 5}, {5, 5}}, "O").c_str(), At(3, 4),
           {{4, 3, 11}}},
      },
      223);
}

// Black's stone at (4,1) on the first row jumping past white's stone towards its chain at (7,2).
constexpr const char* firstLineJump =
    ". . . X . . . . .\n"
    ". . . O . . X . .\n"
    ". . . . O O . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . O\n"
    ". . . . . . . . .\n"
    ". . . . . . . . X\n";

TEST(TwoLibertyRule232, JumpsAlongTheFirstLine) {
  CheckBookInAllSymmetries(
      {
          {"the mover plays the near point", firstLineJump, At(5, 3), {{5, 1, 3}}},
          {"the colour that has just moved, late in the game", firstLineJump, At(4, 1), {{6, 2, 3}}},
          {"white's chain short of liberties at (6,2)", WithCell(firstLineJump, At(6, 3), ".").c_str(), At(4, 1),
           {{5, 1, 3}}},
          {"white at (7,1)", WithCell(firstLineJump, At(7, 1), "O").c_str(), At(5, 3), {}},
      },
      232);
}

TEST(TwoLibertyRule232, WaitsFiveMovesForTheColourThatHasJustMoved) {
  // Four stones: the game is four moves old.
  constexpr const char* early =
      ". . . X . . . . .\n"
      ". . . O . . X . .\n"
      ". . . . O . . . .\n";
  CheckBookInAllSymmetries({{"black has just moved", early, At(4, 1), {}},
                            {"black to move", early, At(5, 3), {{5, 1, 3}}}},
                           232);
}

}  // namespace
}  // namespace go::test
