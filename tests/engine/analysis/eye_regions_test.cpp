// Tests of the enclosed-region pass: eye spaces of every size inside a wall,
// valued and marked by their evaluators, and groups that live or die by them.
#include "engine/analysis/eye_regions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/analysis/analysis_pipeline.h"
#include "engine/analysis/group_labels.h"
#include "engine/analysis/estimate_refinement.h"
#include "game/codes.h"
#include "support/board_diagram.h"
#include "support/pattern_files.h"
#include "support/symmetry_check.h"

namespace go::test {
namespace {

struct RegionResult {
  int value = 0;
  int code = 0;
  std::string marks;
};

// Analyses the position with white to move, then gives the black wall beside
// the region through e a fresh label with the status digit `status`, clears
// the marks and region codes the analysis left and sets the eye context for
// that wall. Answers a stone of the wall.
int PrepareWall(GameRecord& r, int e, int status) {
  r.moverIsBlack = 0;
  AnalyseBoard(r);
  int wall = 0;
  for (int d : neighbourOffsets) {
    if (wall == 0 && r.boardColour[e + d] == black) wall = e + d;
  }
  const int label = r.groupLabel[wall];
  const int fresh = label - statusDigit(label) + status;
  ReplaceLabel(r, label, fresh);
  r.vitalPoints.fill(0);
  r.regionCode.fill(0);
  r.regionOwner.fill(0);
  r.eyeOwnerColour = black;
  r.eyeOpponentColour = white;
  r.eyeGroupLabel = fresh;
  return wall;
}

// Values the region through e afresh for its black wall as a group without
// eyes yet: the value its evaluator adds, the region code, and the marks left.
RegionResult EvaluateInWall(GameRecord& r, int e) {
  const int wall = PrepareWall(r, e, 0);
  EvaluateEyeRegion(r, e);
  return {statusDigit(r.groupLabel[wall]), r.regionCode[e], MapDiagram(r.vitalPoints)};
}

struct Mark {
  int column;
  int row;
  int mark;
};

struct EyeSpaceCase {
  const char* name;
  const char* position;
  int column;  // a point of the eye space
  int row;
  int size;
  int value;
  std::vector<Mark> marks;
};

// Black walls with no weak chain near them; white's far stone keeps the
// outside open. The owner is not the side to move.
const std::vector<EyeSpaceCase> eyeSpaces = {
 {"real one", R"(
. . . . . . . . .
. . X X X . . . .
. . X . X . . . .
. . X X X . . . .
. . . . . . . . .
. . . . . . . O .
)", 4, 3, 1, 2, {}},
 {"false one", R"(
. . . . . . . . .
. . X X O . . . .
. . X . X . . . .
. . O X X . . . .
. . . . . . . . .
. . . . . . . O .
)", 4, 3, 1, 0, {}},
 {"two", R"(
. . . . . . . . .
. X X X X . . . .
. X . . X . . . .
. X X X X . . . .
. . . . . . . . .
. . . . . . . O .
)", 3, 3, 2, 2, {}},
 {"two with one end shut by white", R"(
. . . . . . . . .
. O X X X . . . .
. X . . X . . . .
. O X X X . . . .
. . . . . . . . .
. . . . . . . O .
)", 3, 3, 2, 1, {{3, 3, blackRegionVitalMark}}},
 {"straight three", R"(
. . . . . . . . .
. X X X X X . . .
. X . . . X . . .
. X X X X X . . .
. . . . . . . . .
. . . . . . . O .
)", 3, 3, 3, 3, {{4, 3, blackRegionVitalMark}}},
 {"bent three", R"(
. . . . . . . . .
. X X X X . . . .
. X . . X . . . .
. X . X X . . . .
. X X X . . . . .
. . . . . . . O .
)", 3, 3, 3, 3, {{3, 3, blackRegionVitalMark}}},
 {"square four", R"(
. . . . . . . . .
. X X X X . . . .
. X . . X . . . .
. X . . X . . . .
. X X X X . . . .
. . . . . . . O .
)", 3, 3, 4, 2, {}},
 {"pyramid four", R"(
. . . . . . . . .
. X X X X X . . .
. X . . . X . . .
. X X . X X . . .
. . X X X . . . .
. . . . . . . O .
)", 3, 3, 4, 3, {{4, 3, blackRegionVitalMark}}},
 {"straight four", R"(
. . . . . . . . .
. X X X X X X . .
. X . . . . X . .
. X X X X X X . .
. . . . . . . . .
. . . . . . . O .
)", 3, 3, 4, 4, {}},
 {"bulky five", R"(
. . . . . . . . .
. X X X X X . . .
. X . . . X . . .
. X . . X X . . .
. X X X X . . . .
. . . . . . . O .
)", 3, 3, 5, 3, {{4, 3, blackRegionVitalMark}}},
 {"cross five", R"(
. . . . . . . . .
. . X X X . . . .
. X X . X X . . .
. X . . . X . . .
. X X . X X . . .
. . X X X . . . .
. . . . . . . O .
)", 3, 4, 5, 3, {{4, 4, blackRegionVitalMark}}},
 {"flower six", R"(
. . . . . . . . .
. . X X X X . . .
. X X . . X . . .
. X . . . X . . .
. X X . X X . . .
. . X X X . . . .
. . . . . . . O .
)", 3, 4, 6, 3, {{4, 4, blackRegionVitalMark}}},
 {"rectangular six", R"(
. . . . . . . . .
. X X X X X . . .
. X . . . X . . .
. X . . . X . . .
. X X X X X . . .
. . . . . . . O .
)", 3, 3, 6, 4, {}},
 {"large", R"(
. . . . . . . . .
. X X X X X X X .
. X . . . . . X .
. X . . . . . X .
. X . . . . . X .
. X X X X X X X .
. . . . . . . . .
. . . . . . . O .
)", 3, 3, 15, 5, {}},
};

// The marks a case expects, seen through the symmetry s.
std::string ExpectedMarks(const EyeSpaceCase& c, int s) {
  PointMap expected{};
  for (const Mark& m : c.marks) expected[TransformPoint(At(m.column, m.row), s)] = m.mark;
  return MapDiagram(expected);
}

// The same values and marks whether the eye-shape tables are empty or loaded.
TEST(EvaluateEyeRegion, EachEyeSpaceGetsItsValueAndVitalPointInEveryOrientation) {
  for (const EyeTableSetting& tables : eyeTableSettings) {
    SCOPED_TRACE(tables.name);
    for (const EyeSpaceCase& c : eyeSpaces) {
      ForEachSymmetry(c.name, c.position, [&](GameRecord& r, int s) {
        ASSERT_TRUE(ApplyEyeTables(r, tables));
        const RegionResult got = EvaluateInWall(r, TransformPoint(At(c.column, c.row), s));
        EXPECT_EQ(got.value, c.value);
        EXPECT_EQ(got.code, RegionCode(black, c.size));
        EXPECT_EQ(got.marks, ExpectedMarks(c, s));
      });
    }
  }
}

// A group that already lives (status above 5) still has its region flooded,
// owned and coded, but no evaluator runs: no value, no mark.
TEST(EvaluateEyeRegion, AGroupThatAlreadyLivesKeepsItsRegionCodedButUnvalued) {
  const EyeSpaceCase& straightThree = eyeSpaces[4];
  ASSERT_STREQ(straightThree.name, "straight three");
  ForEachSymmetry(straightThree.position, [&](GameRecord& r, int s) {
    const int e = TransformPoint(At(3, 3), s);
    const int wall = PrepareWall(r, e, 6);
    const int living = r.groupLabel[wall];
    EvaluateEyeRegion(r, e);
    EXPECT_EQ(r.groupLabel[wall], living);
    EXPECT_EQ(MapDiagram(r.vitalPoints), MapDiagram(PointMap{}));
    for (int column : {3, 4, 5}) {
      const int p = TransformPoint(At(column, 3), s);
      EXPECT_EQ(r.groupLabel[p], regionUnderEvaluation);
      EXPECT_EQ(r.regionOwner[p], black);
      EXPECT_EQ(r.regionCode[p], RegionCode(black, 3));
    }
  });
}

}  // namespace
}  // namespace go::test
