// Tests of the two-liberty rule book's eye, fourth-line and single-stone
// rules: each rule on a position where it fires and on near misses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/codes.h"
#include "tests/engine/rulebooks/two_liberty_fixture.h"
#include "tests/support/board_diagram.h"

namespace go::test {
namespace {

// Black's edge stone (4,1) beside its one-point eye (5,1); white's
// two-liberty pair (3,1)-(3,2) between, its liberties (4,2) and (3,3);
// white's (7,4) belongs to the same group.
const char* besideOnePointEye =
    ". X O X . . . .\n"
    ". X O . . . . .\n"
    ". . . . . . . .\n"
    ". . . . . . O .";

// The analysis of the position: the eye (5,1), the white group labelled
// capturable, and (4,2) marked a self-atari point (when marked).
Prepare EyeAnalysis(bool marked) {
  std::vector<PointValue> marks;
  if (marked) marks.push_back({4, 2, selfAtariMark});
  return Labelled({{4, 1, examinedUnitLabel}, {3, 2, -5}, {7, 4, -5}, {5, 1, blackTerritory}}, marks,
                  [](GameRecord& r, int s) { r.regionCode[Seen(5, 1, s)] = RegionCode(black, 1); });
}

TEST(TwoLibertyRule215, TheTwoLibertyChainBesideAOnePointEye) {
  const std::string groupAlone = WithCell(besideOnePointEye, At(7, 4), ".");
  // The group's free liberty is the first empty neighbour of its newest stone
  // in the board's own order (+21 first): seen as diagrammed only.
  CheckBookCases({{"black to move: a free liberty of the white group", besideOnePointEye, At(7, 4),
                   {{8, 4, 2 * fixtureUnitSize}}, EyeAnalysis(true)}},
                 215, {0});
  CheckBookCases({{"white to move: the chain's other liberty", besideOnePointEye, At(4, 1),
                   {{3, 3, 2 * fixtureUnitSize}}, EyeAnalysis(true)},
                  {"black to move, the group without a free liberty", groupAlone.c_str(), At(3, 1), {},
                   EyeAnalysis(true)},
                  {"white on (4,2) would have three liberties", besideOnePointEye, At(4, 1), {}, EyeAnalysis(false)}},
                 215);
}

TEST(TwoLibertyRule215, RunsAtTheRootAndTheFirstPlyOnly) {
  // White to move: the chain's other liberty (3,3), read from the candidate
  // list at each depth; only rule 215's value there depends on the depth.
  for (int s = 0; s < symmetryCount; ++s) {
    SCOPED_TRACE("symmetry " + std::to_string(s));
    const auto scores = BookScoresByDepth(besideOnePointEye, At(4, 1), EyeAnalysis(true), 3, 3, {0, 1, 2}, s);
    EXPECT_EQ(scores[0], scores[1]) << "rule 215 at the first ply as at the root";
    EXPECT_EQ(scores[1] - scores[2], 2 * fixtureUnitSize) << "rule 215's value below the first ply";
  }
}

// Black's fourth-line stone (4,4) between two four-liberty chains: the pair
// (2,5)-(3,5), whose frame comes first, and the pair (5,2)-(5,3).
const char* betweenTwoFourLibertyChains =
    ". . . . . .\n"
    ". . . . X O\n"
    ". . . . X .\n"
    ". . . X O .\n"
    ". X X O . .\n"
    ". . O . . .";

TEST(TwoLibertyRule216, ProbesOnlyTheFirstFrameWhoseShapeHolds) {
  const auto weakContact = Labelled({{4, 4, examinedUnitLabel}, {4, 5, -5}});
  const auto noWeakContact = Labelled({{4, 4, examinedUnitLabel}});
  const std::string firstShapeBroken = WithCell(betweenTwoFourLibertyChains, At(1, 3), "O");
  // The first chain has a weak contact off the first line: its probe fails, and the second frame is not tried.
  CheckBookCases({{"the first frame's probe fails", betweenTwoFourLibertyChains, At(4, 4), {}, weakContact},
                  {"the first frame fires", betweenTwoFourLibertyChains, At(4, 4), {{3, 4, 2}}, noWeakContact}},
                 216, {0});
  CheckBookCases({{"the first frame's shape broken: the second fires", firstShapeBroken.c_str(), At(4, 4),
                   {{4, 3, 2}}, weakContact}},
                 216);
}

// Black's second-line stone (2,4) under white's labelled (3,4), black's (3,3) beside.
const char* underWhiteSecondLineStone =
    ". . . .\n"
    ". . . .\n"
    ". . X .\n"
    ". X O .\n"
    ". O . .";

TEST(TwoLibertyRule230, TheSecondLinePointUnderAnOStone) {
  const auto examined = Labelled({{2, 4, examinedUnitLabel}});
  CheckBookCases({{"white to move", underWhiteSecondLineStone, At(2, 4), {{2, 3, 5}}, examined},
                  {"black to move", underWhiteSecondLineStone, At(2, 5), {{2, 2, 5}}, examined},
                  {"the first-line point beside taken", WithCell(underWhiteSecondLineStone, At(1, 3), "O").c_str(),
                   At(2, 4), {}, examined}},
                 230);
}

// Black's second-line stone (2,4) under white's labelled (2,3), black's (2,2) beyond.
const char* besideWhiteOnTheSecondLine =
    ". . . .\n"
    ". X . .\n"
    ". O . .\n"
    ". X O .\n"
    ". . . .";

TEST(TwoLibertyRule231, TheFirstLinePointBesideAnOStoneOnTheSecondLine) {
  const auto examined = Labelled({{2, 4, examinedUnitLabel}});
  CheckBookCases({{"white to move", besideWhiteOnTheSecondLine, At(2, 4), {{1, 4, 3}}, examined},
                  {"black to move", besideWhiteOnTheSecondLine, At(3, 4), {{1, 3, 3}}, examined},
                  {"the edge point beyond taken", WithCell(besideWhiteOnTheSecondLine, At(1, 2), "O").c_str(),
                   At(2, 4), {}, examined}},
                 231);
}

// Black's single stone (3,8) between white's (2,8) and (3,9), beside black's
// three-liberty pair (5,7)-(5,8); after white's (3,6), black's (4,8) and
// white's (3,7), black's stone on (4,7) is caught.
const char* singleStoneBetweenBlackStones =
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . X O . .\n"
    ". X . . X O .\n"
    ". O X . X O .\n"
    ". O O X . . .";

TEST(TwoLibertyRule234, TheCaptureReadForASingleStoneBetweenXStones) {
  const auto examined = Labelled({{3, 8, examinedUnitLabel}});
  // White's wall (6,7)-(6,8) in atari: the read fails, black capturing it.
  const std::string wallInAtari = WithStones(singleStoneBetweenBlackStones, {{6, 6}, {7, 7}, {7, 8}}, "X");
  CheckBookCases(
      {{"white to move", singleStoneBetweenBlackStones, At(3, 8), {{3, 7, 2}}, examined},
       {"black to move", singleStoneBetweenBlackStones, At(5, 6), {{3, 7, 2}}, examined},
       {"the pair beside with four liberties", WithCell(singleStoneBetweenBlackStones, At(6, 8), ".").c_str(),
        At(3, 8), {}, examined},
       {"white's (5,6) capturable", singleStoneBetweenBlackStones, At(3, 8), {},
        Labelled({{3, 8, examinedUnitLabel}, {5, 6, -5}})},
       // The only copy whose shape holds is read and the stone escapes; no
       // later copy is tried. No two copies' shapes hold at once: s's white
       // neighbours on two sides leave only the canonical copy and its
       // diagonal mirror [-1, -21], and the mirror needs free the point
       // (2, 0) where the canonical shape needs a black stone.
       {"the read fails", wallInAtari.c_str(), At(3, 8), {}, examined}},
      234);
}

// Black's pair (2,2)-(2,3) beside the point (3,2) between black's (3,1) and
// white's (3,3); after white's (4,3) black's stone on (3,2) is caught.
const char* captureReadBetweenTwoColours =
    ". . X O O .\n"
    "O X . X . O\n"
    "O X O . . .\n"
    ". O . . . .\n"
    ". . . . . .";

TEST(TwoLibertyRule235, TheCaptureReadAtAPointBetweenTwoColours) {
  const auto selfAtari = Labelled({{2, 2, examinedUnitLabel}}, {{3, 2, selfAtariMark}});
  CheckBookCases({{"white to move: the point that catches", captureReadBetweenTwoColours, At(2, 2), {{4, 3, 10}},
                   selfAtari},
                  {"black to move: the point itself", captureReadBetweenTwoColours, At(1, 2), {{3, 2, 10}}, selfAtari},
                  {"white on (3,2) would have two liberties", captureReadBetweenTwoColours, At(2, 2), {},
                   Labelled({{2, 2, examinedUnitLabel}})}},
                 235);
}

// Black's chain (4,2)-(5,2)-(6,2)-(5,3)-(5,4) between the shape of rule 235 on
// its right, the canonical frame, and its mirror image on the left, the frame
// [-21, 1] tried later; the same read catches black's stone on either point.
const char* twoFramesBetweenTwoColours =
    ". . . O O O . . .\n"
    ". . O X X X O . .\n"
    ". . X . X . X . .\n"
    ". . . O X O . . .\n"
    ". . . . O . . . .";

TEST(TwoLibertyRule235, ProbesOnlyTheFirstFrameWhoseShapeHolds) {
  // Only the left point (4,3) is marked a self-atari; white on (6,3) would
  // have two liberties, so the right frame's probe fails at once.
  const auto leftMarked = Labelled({{5, 3, examinedUnitLabel}}, {{4, 3, selfAtariMark}});
  // White's (7,2) of the right frame's shape not settled.
  const auto rightShapeBroken = Labelled({{5, 3, examinedUnitLabel}, {7, 2, -5}}, {{4, 3, selfAtariMark}});
  CheckBookCases({{"the right frame's probe fails, the left one's is not made", twoFramesBetweenTwoColours,
                   At(5, 3), {}, leftMarked},
                  {"both points marked: the right frame fires", twoFramesBetweenTwoColours, At(5, 3), {{7, 4, 10}},
                   Labelled({{5, 3, examinedUnitLabel}}, {{4, 3, selfAtariMark}, {6, 3, selfAtariMark}})},
                  {"white to move, the right shape broken: the left frame fires", twoFramesBetweenTwoColours, At(5, 3),
                   {{3, 4, 10}}, rightShapeBroken},
                  {"black to move, the right shape broken: the left point itself", twoFramesBetweenTwoColours,
                   At(5, 5), {{4, 3, 10}}, rightShapeBroken}},
                 235, {0});
}

// Black's (3,4) beside the points (4,4) and (5,4) between white's (3,3) and
// (5,5), black's (4,5) below.
const char* betweenTwoWhiteStones =
    ". . . . . .\n"
    ". . . . . .\n"
    ". . O . . .\n"
    ". O X . . .\n"
    ". . . X O .\n"
    ". . . . . .";

TEST(TwoLibertyRule236, ThePointBetweenTwoOStonesByColour) {
  const auto examined = Labelled({{3, 4, examinedUnitLabel}});
  const std::string farPointShort = WithCell(betweenTwoWhiteStones, At(6, 4), "O");
  CheckBookCases({{"white to move", betweenTwoWhiteStones, At(3, 4), {{4, 4, 5}}, examined},
                  {"black to move: the far point", betweenTwoWhiteStones, At(2, 4), {{5, 4, 5}}, examined},
                  {"black to move, the far point short: the diagonal", farPointShort.c_str(), At(2, 4), {{4, 3, 5}},
                   examined},
                  {"white to move, the far point short: still the point beside", farPointShort.c_str(), At(3, 4),
                   {{4, 4, 5}}, examined},
                  {"neither white stone labelled", betweenTwoWhiteStones, At(3, 4), {},
                   Labelled({{3, 4, examinedUnitLabel}, {3, 3, -5}, {5, 5, -5}})}},
                 236);
}

// Black's single stone (3,4) beside white's (3,3), between black's (2,5) and (3,6).
const char* singleStoneTowardsWhite =
    ". . . . . .\n"
    ". . . . . .\n"
    ". . O . . .\n"
    ". O X . . .\n"
    ". X . . . .\n"
    ". O X . . .\n"
    ". . . . . .";

TEST(TwoLibertyRule239, ThePointBesideASingleStoneTowardsAnOStone) {
  const auto examined = Labelled({{3, 4, examinedUnitLabel}});
  const std::string wall = WithStones(singleStoneTowardsWhite, {{4, 3}, {5, 3}}, "O");
  CheckBookCases({{"the shape", singleStoneTowardsWhite, At(3, 4), {{4, 4, 2}}, examined},
                  {"two white stones above the way", wall.c_str(), At(3, 4), {}, examined}},
                 239);
}

// Black's (3,3) beside the free side (4,2)-(4,3), the first-line point (3,1) short of room.
const char* alongAFreeSide =
    ". O . . .\n"
    ". . . . .\n"
    ". O X . .\n"
    ". . O . .\n"
    ". . . . .";

TEST(TwoLibertyRule241, ThePointBesideTheStoneAlongAFreeSide) {
  const auto examined = Labelled({{3, 3, examinedUnitLabel}});
  CheckBookCases({{"white to move", alongAFreeSide, At(3, 3), {{4, 3, 3}}, examined},
                  {"black to move: the diagonal", alongAFreeSide, At(3, 4), {{4, 2, 3}}, examined},
                  {"black to move, white beside the diagonal", WithCell(alongAFreeSide, At(5, 2), "O").c_str(),
                   At(3, 4), {{4, 3, 3}}, examined},
                  {"room on the first line", WithCell(alongAFreeSide, At(2, 1), ".").c_str(), At(3, 3), {},
                   examined}},
                 241);
}

}  // namespace
}  // namespace go::test
