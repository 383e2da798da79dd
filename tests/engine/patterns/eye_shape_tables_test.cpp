// Tests of the eye-shape matchers on small corner positions: the corner shape
// around an owner chain with its vital point and marks, and the eye-space
// shapes of the region under evaluation.
#include "engine/patterns/eye_shape_tables.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "game/board_predicates.h"
#include "game/codes.h"
#include "support/board_diagram.h"
#include "support/pattern_files.h"
#include "support/recording_window.h"

namespace go {
namespace {

using test::At;

constexpr int InFile(int p) { return p + 110; }

std::string Record(std::initializer_list<int> values) {
  std::string text;
  for (int v : values) text += std::to_string(v) + " ";
  return text + "10000\n";
}

// Black's corner: B1, B2, A3 and B3 around A1 and A2, a white stone on A2.
//   . X
//   O X
//   X X
const char* const corner = ". X\nO X\nX X";

class EyeShapes : public ::testing::Test {
 protected:
  EyeShapes() {
    r = test::MakePosition(corner, {}, black);
    r->window = &window;
    r->eyeOwnerColour = black;
    r->eyeOpponentColour = white;
    r->eyeChainId = ChainOf(*r, At(2, 1));
  }
  void Load(PatternTable& t, const std::string& text) {
    const PatternFileReport report = test::LoadTableText(*r, t, text);
    ASSERT_TRUE(report.problem.empty()) << report.problem;
  }
  // The corner shape: B1 of the owner chain, B2 and B3 fixed, the white stone
  // on A2 inside, A1 empty; vital points a and b.
  std::string CornerShape(int value, int a, int b) const {
    return Record({5, 3, 4, value, a, b, InFile(At(2, 1)), InFile(At(2, 2)), InFile(At(2, 3)), InFile(At(1, 2)),
                   InFile(At(1, 1))});
  }
  std::unique_ptr<GameRecord> r;
  test::RecordingWindow window;
};

TEST_F(EyeShapes, ACornerShapeGivesItsValueAndMarksItsChainsAndEmptyPoints) {
  Load(r->mekata1, CornerShape(3, 0, 0));
  EXPECT_EQ(MatchCornerSideEyeShapes(*r), 3);
  EXPECT_EQ(r->eyeShapeUsed[r->eyeChainId], 5);
  EXPECT_EQ(r->eyeShapeUsed[ChainOf(*r, At(1, 2))], 1);
  EXPECT_EQ(test::MapDiagram(r->regionOwner, 3, 3), test::Diagram("2 . .\n. . .\n. . ."));
  EXPECT_EQ(test::MapDiagram(r->vitalPoints, 3, 3), test::Diagram(". . .\n. . .\n. . ."));
}

TEST_F(EyeShapes, TheVitalPointIsTheOwnersOnlyWhenTheOwnerIsToMoveAndTheRecordGivesOne) {
  struct Case {
    const char* name;
    int ownerIsMover;
    int b;
    const char* marks;
  };
  const Case cases[] = {
      {"OwnerToMoveWithBothPoints", 1, InFile(At(3, 1)), ". . 13\n. . .\n. . ."},
      {"OpponentToMoveWithBothPoints", 0, InFile(At(3, 1)), "13 . .\n. . .\n. . ."},
      {"OwnerToMoveWithOnlyA", 1, 0, "13 . .\n. . .\n. . ."},
  };
  for (const Case& c : cases) {
    r = test::MakePosition(corner, {}, black);
    r->window = &window;
    r->eyeOwnerColour = black;
    r->eyeOpponentColour = white;
    r->eyeChainId = ChainOf(*r, At(2, 1));
    r->eyeOwnerIsMover = c.ownerIsMover;
    Load(r->mekata1, CornerShape(3, InFile(At(1, 1)), c.b));
    EXPECT_EQ(MatchCornerSideEyeShapes(*r), 3) << c.name;
    EXPECT_EQ(test::MapDiagram(r->vitalPoints, 3, 3), test::Diagram(c.marks)) << c.name;
  }
}

TEST_F(EyeShapes, AVitalPointOffTheBoardIsReportedAndTheShapeStillCounts) {
  Load(r->mekata1, CornerShape(4, InFile(PointAt(5, 5)), 0));
  EXPECT_EQ(MatchCornerSideEyeShapes(*r), 4);
  EXPECT_EQ(window.Text(TextSlot::Label19), "四隅の目急所エラー");
  EXPECT_EQ(r->eyeShapeUsed[r->eyeChainId], 0) << "no marks are written";
}

TEST_F(EyeShapes, AStoneInsideTheShapeAlreadyUsedByAnEarlierShapeSpoilsIt) {
  Load(r->mekata1, CornerShape(3, 0, 0));
  r->eyeShapeUsed[ChainOf(*r, At(1, 2))] = 1;
  EXPECT_EQ(MatchCornerSideEyeShapes(*r), noEyeShapeMatch);
}

TEST_F(EyeShapes, ACornerShapeAnswersAroundItsOwnChainOnly) {
  Load(r->mekata1, CornerShape(3, 0, 0));
  r->eyeChainId = ChainOf(*r, At(2, 1)) + 1;
  EXPECT_EQ(MatchCornerSideEyeShapes(*r), noEyeShapeMatch);
}

TEST_F(EyeShapes, ASideShapeIsFoundOnItsAnchorStone) {
  // Anchored on B1 on the first line, reaching to column B: B2 and B3 fixed,
  // the white stone on A2 inside, A1 empty.
  Load(r->mekata11, Record({5, 3, 4, 2, 0, 0, 2, InFile(At(2, 1)), 1, 2, -20, -21}));
  EXPECT_EQ(MatchCornerSideEyeShapes(*r), 2);
  EXPECT_EQ(r->eyeShapeUsed[r->eyeChainId], 5);
}

// ---- Eye-space shapes of an enclosed region ----

// The region A1, A2 of black's group in the corner, and a second black region
// far from it; both labelled under evaluation and owned by black, as the
// region flood leaves them while the pass runs.
class EyeRegions : public ::testing::Test {
 protected:
  EyeRegions() {
    r = test::MakePosition(". X . . . . . . .\n. X . . . . . . .\nX X . . . . . . .\n. . . . . . . . .\n"
                           ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . X X\n"
                           ". . . . . . . X .",
                           {}, black);
    r->window = &window;
    r->eyeOwnerColour = black;
    r->eyeOpponentColour = white;
    r->eyeGroupLabel = r->groupLabel[At(2, 1)];
    for (int p : {At(1, 1), At(1, 2), At(9, 9)}) {
      r->groupLabel[p] = regionUnderEvaluation;
      r->regionOwner[p] = black;
    }
    r->eyeRegionSize = 2;
  }
  std::unique_ptr<GameRecord> r;
  test::RecordingWindow window;
};

// B1 of the owner's group, the region A1 and A2, the vital point A1.
const std::string twoPointRegion =
    Record({3, 1, 3, 1, InFile(At(1, 1)), 0, InFile(At(2, 1)), InFile(At(1, 1)), InFile(At(1, 2))});

TEST_F(EyeRegions, TheRegionUnderEvaluationMatchesWithItsVitalPoint) {
  ASSERT_TRUE(test::LoadTableText(*r, r->mekata2, twoPointRegion).problem.empty());
  EXPECT_EQ(MatchRegionEyeShapes(*r, At(1, 2)), 1);
  EXPECT_EQ(r->vitalPoints[At(1, 1)], 13);
}

TEST_F(EyeRegions, AnotherRegionOfTheSameOwnerIsNotTheOneUnderEvaluation) {
  ASSERT_TRUE(test::LoadTableText(*r, r->mekata2, twoPointRegion).problem.empty());
  EXPECT_EQ(MatchRegionEyeShapes(*r, At(9, 9)), noEyeShapeMatch);
  EXPECT_EQ(r->vitalPoints[At(1, 1)], 0);
}

TEST_F(EyeRegions, ARegionOfAnotherSizeTestsNoRecord) {
  ASSERT_TRUE(test::LoadTableText(*r, r->mekata2, twoPointRegion).problem.empty());
  r->eyeRegionSize = 3;
  EXPECT_EQ(MatchRegionEyeShapes(*r, At(1, 2)), noEyeShapeMatch);
}

}  // namespace
}  // namespace go
