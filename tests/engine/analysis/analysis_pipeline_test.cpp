// Tests of the whole-board analysis: the order of the label walks, the unit
// numbers and sizes they give, and what a run leaves behind on random games.
#include "engine/analysis/analysis_pipeline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/analysis/territory_map.h"
#include "engine/core/chain_tactics.h"
#include "game/codes.h"
#include "support/board_diagram.h"
#include "support/pattern_files.h"

namespace go::test {
namespace {

// The labels of the stones, . on empty points.
std::string StoneLabelDiagram(const GameRecord& r) {
  return PrintBoard([&r](int p) { return IsStone(r, p) ? std::to_string(r.groupLabel[p]) : "."; });
}

// The unit size stored with the chain of every stone, . on empty points.
std::string UnitSizeDiagram(const GameRecord& r) {
  return PrintBoard([&r](int p) { return IsStone(r, p) ? std::to_string(r.unitSize[ChainOf(r, p)]) : "."; });
}

TEST(AnalyseBoard, OnAnEmptyBoardEveryPointKeepsTheCodeOfTheTerritoryMap) {
  auto mapOnly = MakePosition(".");
  UpdateChainTactics(*mapOnly);
  ClassifyEmptyRegions(*mapOnly);
  auto analysed = MakePosition(".");
  AnalyseBoard(*analysed);
  EXPECT_EQ(MapDiagram(analysed->groupLabel), MapDiagram(mapOnly->groupLabel));
  EXPECT_EQ(MapDiagram(analysed->vitalPoints), MapDiagram(mapOnly->vitalPoints));
  EXPECT_EQ(analysed->floodCount, 0);
}

// Black takes the white stone in the corner and later fills the point: the
// corner point stands twice in the move list, white and then black.
TEST(AnalyseBoard, APointPlayedTwiceIsLabelledOnceAtItsNewestEntry) {
  auto r = MakePosition(".");
  PlayMoves(*r, {At(2, 1), At(1, 1), At(1, 2), At(5, 5), At(1, 1), At(7, 7)});
  ASSERT_EQ(ColourDiagram(*r, 7, 7), Diagram("X X . . . . .\n"
                                             "X . . . . . .\n"
                                             ". . . . . . .\n. . . . . . .\n"
                                             ". . . . O . .\n"
                                             ". . . . . . .\n"
                                             ". . . . . . O"));
  AnalyseBoard(*r);
  // Units 10, 20 and 30 from the newest move down, with no number skipped;
  // the white stone on the 3-3 point has the eye shapes of the corner (2) and
  // the square corner region behind it (2): digit 4.
  EXPECT_EQ(StoneLabelDiagram(*r), Diagram("1020 1020 . . . . . . .\n"
                                           "1020 . . . . . . . .\n"
                                           ". . . . . . . . .\n. . . . . . . . .\n"
                                           ". . . . 1530 . . . .\n"
                                           ". . . . . . . . .\n"
                                           ". . . . . . 1014 . .\n"
                                           ". . . . . . . . .\n. . . . . . . . ."));
  EXPECT_EQ(r->unitSize[ChainOf(*r, At(1, 1))], 3);
}

TEST(AnalyseBoard, ChainsInAtariTouchingDiagonallyStayApartAndTheUnitsFollowFromThirty) {
  auto r = MakePosition(
      ". O . . .\n"
      "O X O . .\n"
      "O . X O .\n"
      ". O O . .\n"
      ". . . . X");
  AnalyseBoard(*r);
  // The two black stones in atari: 2020 and 2010. Then the white unit 30
  // (closed in two directions) and the black stone 40 (closed in four). The
  // white unit, which takes both black stones, has the eyes of the captures
  // and of its boundary points: digit 8.
  EXPECT_EQ(StoneLabelDiagram(*r), Diagram(". 1038 . . . . . . .\n"
                                           "1038 2020 1038 . . . . . .\n"
                                           "1038 . 2010 1038 . . . . .\n"
                                           ". 1038 1038 . . . . . .\n"
                                           ". . . . 2040 . . . .\n"
                                           ". . . . . . . . .\n. . . . . . . . .\n"
                                           ". . . . . . . . .\n. . . . . . . . ."));
  // A chain in atari counts its own stones; a unit counts all its chains' stones.
  EXPECT_EQ(UnitSizeDiagram(*r), Diagram(". 7 . . . . . . .\n"
                                         "7 1 7 . . . . . .\n"
                                         "7 . 1 7 . . . . .\n"
                                         ". 7 7 . . . . . .\n"
                                         ". . . . 1 . . . .\n"
                                         ". . . . . . . . .\n. . . . . . . . .\n"
                                         ". . . . . . . . .\n. . . . . . . . ."));
}

TEST(StoreUnitSize, GivesEveryChainOfTheUnitJustFilledItsStoneCount) {
  auto r = MakePosition(
      "X X . . .\n"
      ". . X . .\n"
      ". . . O .");
  for (int p : {At(1, 1), At(2, 1), At(3, 2)}) r->groupLabel[p] = 70;
  r->groupLabel[At(4, 3)] = 80;
  r->floodCount = 70;
  r->floodStones = 3;
  StoreUnitSize(*r);
  EXPECT_EQ(UnitSizeDiagram(*r), Diagram("3 3 . . . . . . .\n"
                                         ". . 3 . . . . . .\n"
                                         ". . . 0 . . . . .\n"
                                         ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
                                         ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . ."));
}

bool AllZero(const PointMap& map) {
  return std::all_of(map.begin(), map.end(), [](int v) { return v == 0; });
}

// What the analysis must leave as it found it: the position and its records.
// The move list counts up to moveCount; the readers' trial stones above it are scratch.
struct PositionState {
  explicit PositionState(const GameRecord& r)
      : boardColour(r.boardColour),
        moveList(r.moveList.begin(), r.moveList.begin() + 1 + r.moveCount),
        moveCount(r.moveCount),
        blackPrisoners(r.blackPrisoners),
        whitePrisoners(r.whitePrisoners),
        captureStackTop(r.captureStackTop),
        captureStack(r.captureStack.begin(), r.captureStack.begin() + 1 + r.captureStackTop) {}
  bool operator==(const PositionState&) const = default;
  PointMap boardColour;
  std::vector<int> moveList;
  int moveCount;
  int blackPrisoners;
  int whitePrisoners;
  int captureStackTop;
  std::vector<int> captureStack;
};

// Takes the chain-tactics marks of futile liberties off the empty points, as
// the position estimate does before it analyses again: a marked liberty is
// not tested for a snapback a second time.
void ClearSnapbackMarks(GameRecord& r) {
  for (int p = 0; p < gridSize; ++p) {
    if (IsEmpty(r, p) && r.chainId[p] == tacticsMark) r.chainId[p] = 0;
  }
}

// After every move of seeded random games, with the eye-shape tables empty and
// loaded: the position is untouched, the scratch maps are clear, no transient
// boundary code is left, every stone carries a label, and a second run on the
// same position gives the same maps.
TEST(AnalyseBoard, OnRandomGamesLeavesThePositionAndTheScratchMapsAsItFoundThem) {
  for (const EyeTableSetting& tables : eyeTableSettings) {
    SCOPED_TRACE(tables.name);
    for (unsigned seed = 1; seed <= 12; ++seed) {
      SCOPED_TRACE("seed " + std::to_string(seed));
      const std::vector<int> moves = RandomLegalGame(seed, 120);
      auto r = MakePosition(".");
      ASSERT_TRUE(ApplyEyeTables(*r, tables));
      for (size_t n = 0; n < moves.size(); ++n) {
        PlayMove(*r, moves[n]);
        SCOPED_TRACE("after move " + std::to_string(n + 1));
        const PositionState before(*r);
        AnalyseBoard(*r);
        ASSERT_TRUE(PositionState(*r) == before);
        ASSERT_TRUE(AllZero(r->regionOwner));
        ASSERT_TRUE(AllZero(r->regionMarks));
        ASSERT_TRUE(AllZero(r->chainVisitMarks));
        for (int p = 0; p < gridSize; ++p) {
          ASSERT_NE(r->groupLabel[p], creditedBoundaryPoint) << "point " << p;
          ASSERT_NE(r->groupLabel[p], creditedNeutralPoint) << "point " << p;
          if (IsStone(*r, p)) {
            ASSERT_GT(r->groupLabel[p], 0) << "point " << p;
          }
        }
        const PointMap labels = r->groupLabel;
        const PointMap marks = r->vitalPoints;
        ClearSnapbackMarks(*r);
        AnalyseBoard(*r);
        ASSERT_EQ(MapDiagram(r->groupLabel), MapDiagram(labels));
        ASSERT_EQ(MapDiagram(r->vitalPoints), MapDiagram(marks));
      }
    }
  }
}

}  // namespace
}  // namespace go::test
