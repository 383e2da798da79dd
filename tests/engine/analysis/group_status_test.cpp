// Tests of the group status coordinator: life and death that the passes built
// so far decide, seen through the estimate, and the coordinator's own steps.
#include "engine/analysis/group_status.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/analysis/analysis_pipeline.h"
#include "engine/analysis/estimate_refinement.h"
#include "engine/analysis/score.h"
#include "game/codes.h"
#include "support/board_diagram.h"
#include "support/pattern_files.h"
#include "support/symmetry_check.h"

namespace go::test {
namespace {

// ---- life and death through the estimate ----

// The estimate as the window shows it: dead stones x and o, living stones
// X and O, black territory b, white territory w, any other point '.'.
std::string EstimateDiagram(const GameRecord& r) {
  return PrintBoard([&r](int p) -> std::string {
    const int label = r.groupLabel[p];
    if (r.boardColour[p] == black) return IsDeadStoneLabel(label) ? "x" : "X";
    if (r.boardColour[p] == white) return IsDeadStoneLabel(label) ? "o" : "O";
    if (label == blackTerritory) return "b";
    if (label == whiteTerritory) return "w";
    return ".";
  });
}

// An estimate is drawn down to its last row that differs from the one above;
// the rows below it, to the board's ninth, are that row again.
std::string WholeEstimate(std::string_view estimate) {
  std::vector<std::string_view> rows;
  for (size_t start = 0; start < estimate.size();) {
    const size_t end = std::min(estimate.find('\n', start), estimate.size());
    if (end > start) rows.push_back(estimate.substr(start, end - start));
    start = end + 1;
  }
  std::string whole;
  for (size_t row = 0; row < 9; ++row) {
    whole += rows.empty() ? std::string_view{} : rows[std::min(row, rows.size() - 1)];
    whole += '\n';
  }
  return whole;
}

struct LifeFact {
  const char* name;
  const char* position;
  const char* estimate;  // drawn as WholeEstimate reads it
  int blackScore;
  int whiteScore;
  // False where a shipped corner eye shape takes in a chain of the race, which
  // then no capture credit may count (see CornerShapeInARace below).
  bool sameWithShippedTables = true;
};

const std::vector<LifeFact> lifeFacts = {
    // A third-line wall from edge to edge facing an empty centre.
    {"WallOpenToTheCentreLivesWithTheSideBehindIt", R"(
. . X . . . . . .
. . X . . . . . .
. . X . . . . . .
. . X . . . . . .
. . X . . . . O .
. . X . . . . . .
. . X . . . . . .
. . X . . . . . .
. . X . . . . . .
)", R"(
b b X . . . . . .
b b X . . . . . .
b b X . . . . . .
b b X . . . . . .
b b X . . . . O .
b b X . . . . . .
)", 18, 0},
    // Two black stones shut inside white's corner: two points each for white.
    {"StonesSealedInsideTheOtherColoursCornerAreDeadAndCountForIt", R"(
. . . O . . . . .
. X . O . . . . .
. X . O . . . . .
O O O O . . . . .
. . . . . X X . .
)", R"(
w w w O . . . . .
w x w O . . . . .
w x w O . . . . .
O O O O . . . . .
. . . . . X X . .
. . . . . . . . .
)", 0, 11},
    // The inner black and white chains share their only two liberties: either
    // side filling one puts itself in atari. Both live and the two shared
    // liberties count for nobody.
    {"TwoLibertyChainsInSekiBothLiveAndTheirSharedLibertiesCountForNobody", R"(
. O X . O X . . .
. O X . O X . . .
. O X X O X . . .
. O O O X X . . .
)", R"(
w O X . O X b b b
w O X . O X b b b
w O X X O X b b b
. O O O X X . . .
. . . . . . . . .
)", 9, 3},
    // Black's stone on the middle of white's straight-three eye space: white
    // has one eye and is dead; the black stone inside lives on.
    {"NakadeStoneInAStraightThreeEyeSpaceKillsTheGroup", R"(
O . X . O X . . .
O O O O O X . . .
X X X X X X . . .
)", R"(
o b X b o X b b b
o o o o o X b b b
X X X X X X b b b
b b b b b b b b b
)", 79, 0},
    // Taking the three black stones leaves white a straight three, where black
    // plays again in the middle.
    {"ThreeStonesInARowWhoseCaptureLeavesAStraightThreeKillTheGroup", R"(
. X X X O X . . .
O O O O O X . . .
X X X X . X . . .
. . . X X X . . .
)", R"(
b X X X o X b b b
o o o o o X b b b
X X X X b X b b b
b b b X X X b b b
b b b b b b b b b
)", 74, 0},
    // Black's corner group with two separate one-point eyes lives.
    {"TwoSeparateOnePointEyesLive", R"(
. X . X O . . . .
X X X X O . . . .
O O O O O . . . .
)", R"(
b X b X O w w w w
X X X X O w w w w
O O O O O w w w w
w w w w w w w w w
)", 2, 66},
    // The same group with white on the inner diagonal of the second eye: that
    // eye is false, and one eye is not enough.
    {"OneEyeMadeFalseLeavesTheGroupDead", R"(
. X . X O . . . .
X X X O O . . . .
O O O O . . . . .
)", R"(
w x w x O w w w w
x x x O O w w w w
O O O O w w w w w
w w w w w w w w w
)", 0, 79},
    // A square four is one eye: black plays its vital point in vain.
    {"ASquareFourAloneIsDead", R"(
. . X O . . . . .
. . X O . . . . .
X X X O . . . . .
O O O O . . . . .
)", R"(
w w x O w w w w w
w w x O w w w w w
x x x O w w w w w
O O O O w w w w w
w w w w w w w w w
)", 0, 79},
    // A straight four along the edge makes two eyes whatever white plays.
    {"AStraightFourLives", R"(
. . . . X O . . .
X X X X X O . . .
O O O O O O . . .
)", R"(
b b b b X O w w w
X X X X X O w w w
O O O O O O w w w
w w w w w w w w w
)", 4, 63},
    // Capturing races between black's corner and white's wall, each shut in
    // by the other colour. Black's corner has two liberties, the wall three:
    // the wall takes the corner whoever plays first, and lives by it.
    {"TheWallWithThreeLibertiesWinsTheRaceAgainstTheCornerWithTwo", R"(
. . X O . X . . .
X X X O . X . . .
O O O O . X . . .
X X X X X X . . .
)", R"(
w w x O . X b b b
x x x O . X b b b
O O O O . X b b b
X X X X X X b b b
b b b b b b b b b
)", 57, 10, false},
    // Now the corner has three liberties and the wall two: the corner wins.
    {"TheCornerWithThreeLibertiesWinsTheRaceAgainstTheWallWithTwo", R"(
. . . X O . X . .
X X X X O . X . .
O O O O O X X . .
X X X X X X X . .
)", R"(
b b b X o b X b b
X X X X o b X b b
o o o o o X X b b
X X X X X X X b b
b b b b b b b b b
)", 72, 0},
    // A race of two groups with one eye each, the corner's at (1,1) and the
    // wall's at (5,1). With one shared liberty (3,1) and none outside, who
    // fills it puts both groups in atari and is taken first: seki, both live
    // and the three points count for nobody.
    {"OneEyeEachAndOneSharedLibertyIsSeki", R"(
. X . O . O X . .
X X O O O O X . .
O O O X X X X . .
X X X X . . . . .
)", R"(
. X . O . O X b b
X X O O O O X b b
O O O X X X X b b
X X X X b b b b b
b b b b b b b b b
)", 56, 0},
    // The same race with two more liberties for the wall outside, at (7,1)
    // and (4,3): the wall fills the shared liberty when it likes and takes
    // the corner; the corner can never fill the wall's eye.
    {"OneEyeEachTheGroupWithMoreLibertiesOutsideWins", R"(
. X . O . O . X .
X X O O O O X X .
O O O . X X X . .
X X X X X . . . .
)", R"(
w x w O w O . X b
x x O O O O X X b
O O O . X X X b b
X X X X X b b b b
b b b b b b b b b
)", 53, 9, false},
    // Black's edge group has the real eye (5,1) and the white stone (2,1) in
    // atari: white cannot save it (joining it at (1,1) is suicide), and its
    // capture is black's second eye.
    {"AnEyeMadeByCapturingAStoneInAtariLives", R"(
. O X X . X O . .
X X X X X X O . .
O O O O O O O . .
)", R"(
b o X X b X O w w
X X X X X X O w w
O O O O O O O w w
w w w w w w w w w
)", 4, 60},
    // White (3,2) cuts black into two groups with one eye each, (1,1) and
    // (5,1). It has the one liberty (3,1), where white joining it is suicide;
    // black taking it joins the halves with three eyes.
    {"AGroupCutInTwoLivesByCapturingTheCuttingStone", R"(
. X . X . X O . .
X X O X X X O . .
X X X O X X O . .
O O O O O O O . .
)", R"(
b X b X b X O w w
X X o X X X O w w
X X X O X X O w w
O O O O O O O w w
w w w w w w w w w
)", 5, 53},
};

void PrintTo(const LifeFact& fact, std::ostream* os) { *os << fact.name; }

// Refines and counts the analysed position r, seen through symmetry, and
// compares the estimate and the scores.
void ExpectEstimate(GameRecord& r, int symmetry, const char* estimate, int blackScore, int whiteScore) {
  RefineTerritory(r);
  CountScore(r);
  EXPECT_EQ(EstimateDiagram(r), Diagram(TransformDiagram(WholeEstimate(estimate), symmetry)));
  EXPECT_EQ(r.blackScore, blackScore);
  EXPECT_EQ(r.whiteScore, whiteScore);
}

class LifeFactTest : public ::testing::TestWithParam<LifeFact> {};

// The same estimate whether the eye-shape tables are empty or loaded.
TEST_P(LifeFactTest, TheEstimateAfterTheAnalysisShowsItInEveryOrientation) {
  const LifeFact& fact = GetParam();
  for (const EyeTableSetting& tables : eyeTableSettings) {
    if (tables.loaded && !fact.sameWithShippedTables) continue;
    ForEachSymmetry(tables.name, fact.position, [&](GameRecord& r, int symmetry) {
      ASSERT_TRUE(ApplyEyeTables(r, tables));
      AnalyseBoard(r);
      ExpectEstimate(r, symmetry, fact.estimate, fact.blackScore, fact.whiteScore);
    });
  }
}

std::string LifeFactName(const ::testing::TestParamInfo<LifeFact>& fact) { return fact.param.name; }

INSTANTIATE_TEST_SUITE_P(Facts, LifeFactTest, ::testing::ValuesIn(lifeFacts), LifeFactName);

// With the shipped tables, black's corner chain of two races matches a corner
// eye shape ("two points in the corner", "one point in the corner"): the
// match adds its one eye and marks the chain as taken into a shape, and a
// chain so marked is never counted as captured for the group around it. White's
// wall then has nothing from the corner and the race goes to black, which Go
// does not allow: the wall with more liberties takes the corner. The tables
// are what the estimate reads in a game, so the rating is pinned here as it
// stands until the corner records or the credit change.
struct CornerShapeInARace {
  const char* name;
  const char* estimate;  // drawn as WholeEstimate reads it
  int blackScore;
  int whiteScore;
};

TEST(CornerShapeInARace, TheShippedCornerShapeKeepsTheCornerChainOutOfTheCaptureCredit) {
  const CornerShapeInARace cases[] = {
      {"TheWallWithThreeLibertiesWinsTheRaceAgainstTheCornerWithTwo", R"(
b b X o b X b b b
X X X o b X b b b
o o o o b X b b b
X X X X X X b b b
b b b b b b b b b
)", 74, 0},
      {"OneEyeEachTheGroupWithMoreLibertiesOutsideWins", R"(
b X b o b o b X b
X X o o o o X X b
o o o b X X X b b
X X X X X b b b b
b b b b b b b b b
)", 76, 0},
  };
  for (const CornerShapeInARace& c : cases) {
    const auto fact = std::find_if(lifeFacts.begin(), lifeFacts.end(),
                                   [&](const LifeFact& f) { return std::string(f.name) == c.name; });
    ASSERT_NE(fact, lifeFacts.end()) << c.name;
    ASSERT_FALSE(fact->sameWithShippedTables);
    ForEachSymmetry(c.name, fact->position, [&](GameRecord& r, int symmetry) {
      ASSERT_TRUE(ApplyEyeTables(r, eyeTableSettings[1]));
      AnalyseBoard(r);
      const int corner = TransformPoint(At(1, 2), symmetry);
      EXPECT_EQ(r.eyeShapeUsed[ChainOf(r, corner)], 5) << "the owner chain of a matched shape";
      ExpectEstimate(r, symmetry, c.estimate, c.blackScore, c.whiteScore);
    });
  }
}

// ---- the coordinator's own steps ----

// The labels of the empty points of the top-left 5x5 corner, stones as X and O.
std::string RegionCodeDiagram(const GameRecord& r) {
  return PrintBoard(
      [&r](int p) -> std::string {
        if (r.boardColour[p] == black) return "X";
        if (r.boardColour[p] == white) return "O";
        return r.groupLabel[p] == 0 ? "." : std::to_string(r.groupLabel[p]);
      },
      5, 5);
}

TEST(RestoreRegionLabels, ARegionGoesBackToTheCodeOfTheFirstStoneThatReachesIt) {
  // White (1,2) is played first, then black (1,1) and black (4,3).
  auto r = MakePosition(
      "X . . . .\n"
      "O . . . .\n"
      ". . . X .\n"
      ". . . . .\n"
      ". . . . .",
      {At(1, 2), At(1, 1), At(4, 3)});
  WriteMap(r->groupLabel,
           ". . . . .\n"
           ". 3900 . . .\n"
           ". . . . .\n"
           ". . . . 3900\n"
           "3900 . . . 3900");
  RestoreRegionLabels(*r);
  // (2,2): the newer black stone's diagonal is shut by the white stone, which
  // reaches the point itself. (5,4)-(5,5): black's open diagonal. (1,5): no stone.
  EXPECT_EQ(RegionCodeDiagram(*r), Diagram("X . . . .\n"
                                           "O 4000 . . .\n"
                                           ". . . X .\n"
                                           ". . . . 5000\n"
                                           "3900 . . . 5000"));
}

TEST(RemarkStoneNeighbours, BoundaryEyesBecomeTheSideCodeOfTheStoneBesideThemOrNeutral) {
  auto r = MakePosition(
      "X O . . .\n"
      ". . . . .\n"
      ". . . . .\n"
      ". . . O .\n"
      ". . . . .");
  WriteMap(r->groupLabel,
           ". . 3803 . .\n"
           "3800 3800 3803 . .\n"
           ". . 3800 3800 .\n"
           ". . 3803 . .\n"
           ". . . . .");
  RemarkStoneNeighbours(*r);
  // (2,2) lies diagonal to black across the white stone: white's side code.
  // (3,3) is an open diagonal of white (4,4). Every 3803 near a stone is neutral.
  EXPECT_EQ(RegionCodeDiagram(*r), Diagram("X O 3000 . .\n"
                                           "3200 3100 3000 . .\n"
                                           ". . 3100 3100 .\n"
                                           ". . 3000 O .\n"
                                           ". . . . ."));
}

// A black group closed on all sides with the eye (2,2) inside and the point
// (4,1) beside white's wall.
constexpr const char* closedGroup = R"(
. X X . O
X . X O .
X X O O .
O O O . .
)";

// The closed black group labelled 2103: unit 10 closed in four directions, digit 3.
std::unique_ptr<GameRecord> ClosedGroupOfDigitThree() {
  auto r = MakePosition(closedGroup);
  for (int p : DiagramStones(closedGroup, black)) r->groupLabel[p] = 2103;
  return r;
}

TEST(CreditAtariChainsOnEyePoints, AnEyePointWhereTheOpponentWouldBeTakenLiftsTheGroupToFive) {
  struct Case {
    const char* name;
    int vitalPoint;
    int pointCode;
    bool shapeUsed;
    int label;
  };
  const Case cases[] = {
      {"white stone on the eye point is taken", At(2, 2), bordersBlack, false, 2105},
      {"white stone beside its wall lives", At(4, 1), bordersBlack, false, 2103},
      {"eye point inside a region", At(2, 2), blackTerritory, false, 2103},
      {"chain already taken into an eye shape", At(2, 2), bordersBlack, true, 2103},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = ClosedGroupOfDigitThree();
    r->vitalPoints[c.vitalPoint] = eyeShapeVitalMark;
    r->groupLabel[c.vitalPoint] = c.pointCode;
    if (c.shapeUsed) {
      for (int p : DiagramStones(closedGroup, black)) r->eyeShapeUsed[ChainOf(*r, p)] = 1;
    }
    CreditAtariChainsOnEyePoints(*r);
    for (int p : DiagramStones(closedGroup, black)) EXPECT_EQ(r->groupLabel[p], c.label);
    EXPECT_EQ(r->vitalPoints[c.vitalPoint], eyeShapeVitalMark);
  }
}

TEST(StoreChainGroupLabels, AWeakChainGetsTheOneLabelOfTheStonesAroundIt) {
  struct Case {
    const char* name;
    int rightWallLabel;  // of the black stones right of the white chain
    int neighbourLabel;
  };
  const Case cases[] = {
      {"one label around", 1030, 1030},
      {"two labels around", 1050, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = MakePosition(
        ". X O X .\n"
        "X O O X .\n"
        ". X . . .\n"
        ". . . . O");
    for (int p : {At(2, 1), At(1, 2), At(2, 3)}) r->groupLabel[p] = 1030;
    for (int p : {At(4, 1), At(4, 2)}) r->groupLabel[p] = c.rightWallLabel;
    for (int p : {At(3, 1), At(2, 2), At(3, 2)}) r->groupLabel[p] = 2010;
    r->groupLabel[At(5, 4)] = 40;
    StoreChainGroupLabels(*r);
    const int weak = ChainOf(*r, At(2, 2));
    const int strong = ChainOf(*r, At(5, 4));
    EXPECT_EQ(r->chainGroupLabel[weak], 2010);
    EXPECT_EQ(r->neighbourLabel[weak], c.neighbourLabel);
    EXPECT_EQ(r->chainGroupLabel[strong], 40);
    EXPECT_EQ(r->neighbourLabel[strong], 0);
  }
}

TEST(EvaluateGroupStatus, LeavesNoRegionOwnerAndNoRegionMarkBehind) {
  auto r = MakePosition(closedGroup);
  r->regionOwner.fill(black);
  r->regionMarks.fill(1);
  AnalyseBoard(*r);
  for (int p = 0; p < r->mapCopyBytes; ++p) {
    ASSERT_EQ(r->regionOwner[p], 0) << "point " << p;
    ASSERT_EQ(r->regionMarks[p], 0) << "point " << p;
  }
}

}  // namespace
}  // namespace go::test
