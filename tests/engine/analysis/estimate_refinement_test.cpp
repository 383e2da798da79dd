// Tests of the territory estimate refinement: dead stones, small chains and
// snapbacks given back their life, races, extension and inner liberties.
#include "engine/analysis/estimate_refinement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "game/codes.h"
#include "game/geometry.h"
#include "support/board_diagram.h"
#include "support/record_snapshot.h"

namespace go::test {
namespace {

void ExpectOnlyChanged(const RecordSnapshot& before, const GameRecord& r, const std::vector<std::string>& maps) {
  for (const std::string& changed : ChangedParts(before, RecordSnapshot(r))) {
    EXPECT_NE(std::find(maps.begin(), maps.end(), changed), maps.end()) << changed << " was written";
  }
}

// Writes the labels as the group analysis leaves them, with the status digit
// of each labelled group (above 2000) on its chain.
void WriteLabels(GameRecord& r, std::string_view diagram) {
  WriteMap(r.groupLabel, diagram);
  for (int p = firstPoint; p <= lastPoint; ++p) {
    if (ChainOf(r, p) != 0 && r.groupLabel[p] > atariOrClosedLabel) {
      r.chainStatusDigit[ChainOf(r, p)] = statusDigit(r.groupLabel[p]);
    }
  }
}

bool AllClear(const PointMap& map) {
  return std::all_of(map.begin(), map.end(), [](int m) { return m == 0; });
}

// ---- the dead-stone decisions ----

TEST(RefineTerritory, FewerThanTwoMovesChangeNothing) {
  auto r = MakePosition("X");
  WriteLabels(*r, "-2101 3100");
  const RecordSnapshot before(*r);
  RefineTerritory(*r);
  ExpectOnlyChanged(before, *r, {});
}

TEST(MarkDeadStonesAndTerritory, WeakStatusDigitMakesAGroupDead) {
  struct Case {
    int digit;
    int stoneLabel;
    int libertyLabel;  // the black stone's only liberty below it
  };
  const Case cases[] = {{2, -2102, bordersWhite}, {3, 2103, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("digit " + std::to_string(c.digit));
    auto r = MakePosition("X O\n. .");
    WriteLabels(*r, std::to_string(2100 + c.digit) + " 2208");
    r->chainStatusDigit[ChainOf(*r, At(1, 1))] = c.digit;
    r->chainStatusDigit[ChainOf(*r, At(2, 1))] = 8;
    MarkDeadStonesAndTerritory(*r);
    EXPECT_EQ(r->groupLabel[At(1, 1)], c.stoneLabel);
    EXPECT_EQ(r->groupLabel[At(2, 1)], 2208);
    EXPECT_EQ(r->groupLabel[At(1, 2)], c.libertyLabel);
  }
}

TEST(MarkDeadStonesAndTerritory, DeadStoneInAtariBesideALivingOwnStoneLeavesTheJoiningPointNeutral) {
  struct Case {
    const char* name;
    const char* stones;
    const char* labels;
    int code;
  };
  const Case cases[] = {
      {"living own stone beyond the liberty", "X . X\nO . .", "-2101 . 2108\n2208", neutralRegion},
      {"no own stone near", "X . .\nO . .", "-2101\n2208", bordersWhite},
      {"own stone near but dead", "X . X\nO . .", "-2101 . -2111\n2208", bordersWhite},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = MakePosition(c.stones);
    WriteLabels(*r, c.labels);
    MarkDeadStonesAndTerritory(*r);
    EXPECT_EQ(r->groupLabel[At(2, 1)], c.code);
  }
}

TEST(MarkDeadStonesAndTerritory, SmallDeadChainWithoutLivingEnemyNearIsGivenBackItsLife) {
  struct Case {
    const char* name;
    const char* wallLabel;
    const char* labels;  // the 3x3 corner afterwards
  };
  const Case cases[] = {
      // The dead wall's own liberties then become black's closure points.
      {"enclosing stones dead themselves", "-2201", "1 3200 -2201\n3200 3200 -2201\n-2201 -2201 -2201"},
      {"enclosing stones living beyond a liberty", "3",
       "-2101 3100 3\n3100 . 3\n3 3 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = MakePosition("X . O\n. . O\nO O O");
    const std::string w = c.wallLabel;
    WriteLabels(*r, "-2101 . " + w + "\n. . " + w + "\n" + w + " " + w + " " + w);
    MarkDeadStonesAndTerritory(*r);
    EXPECT_EQ(MapDiagram(r->groupLabel, 3, 3), Diagram(c.labels));
    EXPECT_TRUE(AllClear(r->chainVisitMarks));
  }
}

TEST(MarkDeadStonesAndTerritory, DeadChainJoinedToTheRestOfItsGroupIsNotGivenBackItsLife) {
  struct Case {
    const char* name;
    int jumpLabel;   // the single stone one open jump from the pair
    int pairAfter;
    int jumpAfter;
  };
  const Case cases[] = {
      {"same group across the jump", -2101, -2101, -2101},
      {"another group across the jump", -2111, revivedSmallChainLabel, revivedSmallChainLabel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The pair's newest stone is (1,2); the single stone stands at (3,2) past the empty (2,2).
    // The white wall is dead but no race partner (label -11).
    auto r = MakePosition("X . . O\nX . X O\nO O O O", {At(1, 1), At(4, 1), At(1, 2)});
    WriteLabels(*r, "-2101 . . -11\n-2101 . " + std::to_string(c.jumpLabel) + " -11\n-11 -11 -11 -11");
    MarkDeadStonesAndTerritory(*r);
    EXPECT_EQ(r->groupLabel[At(1, 1)], c.pairAfter);
    EXPECT_EQ(r->groupLabel[At(1, 2)], c.pairAfter);
    EXPECT_EQ(r->groupLabel[At(3, 2)], c.jumpAfter);
  }
}

TEST(MarkDeadStonesAndTerritory, SnapbackAgainstADeadStoneSavesTheChain) {
  struct Case {
    int partnerLabel;
    int savedLabel;
  };
  const Case cases[] = {{-2201, snapbackSavedLabel}, {-12, 2106}};
  for (const Case& c : cases) {
    SCOPED_TRACE("partner label " + std::to_string(c.partnerLabel));
    // Black (2,2), white (3,1), black (2,1): the chain's newest stone is (2,1).
    auto r = MakePosition(". X O\n. X .", {At(2, 2), At(3, 1), At(2, 1)});
    WriteLabels(*r, ". 2106 " + std::to_string(c.partnerLabel) + "\n. 2106");
    r->chainStatusDigit[ChainOf(*r, At(2, 1))] = 6;
    r->snapbackPartner[ChainOf(*r, At(2, 1))] = ChainOf(*r, At(3, 1));
    MarkDeadStonesAndTerritory(*r);
    EXPECT_EQ(r->groupLabel[At(2, 1)], c.savedLabel);
    EXPECT_EQ(r->groupLabel[At(2, 2)], c.savedLabel);
  }
}

TEST(MarkDeadStonesAndTerritory, TwoTouchingDeadGroupsWithRoomBothLiveAndCancelTheTerritoryBesideThem) {
  auto r = MakePosition(". . . .\n. X O .\n. . . .");
  WriteLabels(*r,
           ".    4000 5000 .\n"
           "5000 -2101 -2201 4000\n"
           ".    3100 3000 .");
  MarkDeadStonesAndTerritory(*r);
  EXPECT_EQ(MapDiagram(r->groupLabel, 3, 4), Diagram(".    4500 4500 .\n"
                                                     "4500 2101 2201 4500\n"
                                                     ".    3100 3000 ."));
}

TEST(MarkDeadStonesAndTerritory, DeadGroupInAtariIsNoRaceAndStaysDead) {
  // The white stone has one liberty left at (3,1); the living white stone
  // below keeps the black stone from being given back its life on its own.
  auto r = MakePosition(". . . .\n. X O X\n. . X .\n. O . .");
  WriteLabels(*r, ". . . .\n. -2101 -2201 2108\n. . 2108\n. 2208");
  MarkDeadStonesAndTerritory(*r);
  EXPECT_EQ(r->groupLabel[At(2, 2)], -2101);
  EXPECT_EQ(r->groupLabel[At(3, 2)], -2201);
}

TEST(MarkDeadStonesAndTerritory, RevivedRaceNeverOverwritesAStoneLabel) {
  // The living white stone beside the black dead stone carries a high group label.
  // The living black stone diagonal to the white one keeps it from being given back its life alone.
  auto r = MakePosition(". O . X\n. X O .\n. . . .");
  WriteLabels(*r, ". 4208 . 2108\n. -2101 -2201");
  MarkDeadStonesAndTerritory(*r);
  EXPECT_EQ(r->groupLabel[At(2, 1)], 4208);
  EXPECT_EQ(r->groupLabel[At(2, 2)], 2101);
  EXPECT_EQ(r->groupLabel[At(3, 2)], 2201);
}

// ---- the refinement passes ----

TEST(RefineTerritory, RegionBorderedOnlyByWhiteBecomesWhiteTerritory) {
  struct Case {
    const char* name;
    const char* wallLabel;
    const char* corner;  // the 3x3 corner afterwards
  };
  const Case cases[] = {
      {"living wall", "2208", "4000 4000 2208\n4000 4000 2208\n2208 2208 2208"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = MakePosition(". . O\n. . O\nO O O\n. . . . . . . . .\n. . . . . . . . X");
    const std::string w = c.wallLabel;
    WriteLabels(*r, ". . " + w + "\n. . " + w + "\n" + w + " " + w + " " + w);
    WriteLabels(*r, "\n\n\n\n. . . . . . . . 2108");
    RefineTerritory(*r);
    EXPECT_EQ(MapDiagram(r->groupLabel, 3, 3), Diagram(c.corner));
    EXPECT_EQ(r->groupLabel[At(5, 5)], 0);  // the open board touches both colours
    EXPECT_TRUE(AllClear(r->regionMarks));
    EXPECT_TRUE(AllClear(r->chainVisitMarks));
  }
}

TEST(RefineTerritory, PointBesideACapturableStoneStartsNoExtension) {
  // The one-point corner region touches only capturable white stones.
  auto r = MakePosition(". O\nO O\n. . . . . . . . .\n. . . . . . . . X");
  WriteLabels(*r, ". -5\n-5 -5\n. . . . . . . . .\n. . . . . . . . 2108");
  RefineTerritory(*r);
  EXPECT_EQ(r->groupLabel[At(1, 1)], 0);
}

TEST(RefineTerritory, FloodStartedElsewhereCrossesAPointBesideACapturableStone) {
  auto r = MakePosition(". . O\n. . O\nO O O\n. . . . . . . . .\n. . . . . . . . X", {At(3, 1)});
  WriteLabels(*r, ". . -5\n. . 2208\n2208 2208 2208\n. . . . . . . . .\n. . . . . . . . 2108");
  RefineTerritory(*r);
  EXPECT_EQ(MapDiagram(r->groupLabel, 3, 3), Diagram("4000 4000 -5\n4000 4000 2208\n2208 2208 2208"));
}

TEST(RefineTerritory, ExtensionDoesNotStartBesideAVitalMarkFiftyNorOnCancelledTerritory) {
  struct Case {
    const char* name;
    const char* labels;
    const char* marks;
    const char* corner;
  };
  const Case cases[] = {
      {"cancelled territory", "4500 4500 2208\n4500 4500 2208\n2208 2208 2208", "",
       "4500 4500 2208\n4500 4500 2208\n2208 2208 2208"},
      {"every point beside a stone marked 50", ". . 2208\n. . 2208\n2208 2208 2208", "50 50\n50 50",
       ". . 2208\n. . 2208\n2208 2208 2208"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = MakePosition(". . O\n. . O\nO O O\n. . . . . . . . .\n. . . . . . . . X");
    WriteLabels(*r, c.labels);
    WriteLabels(*r, "\n\n\n\n. . . . . . . . 2108");
    WriteMap(r->vitalPoints, c.marks);
    RefineTerritory(*r);
    EXPECT_EQ(MapDiagram(r->groupLabel, 3, 3), Diagram(c.corner));
  }
}

TEST(RefineTerritory, InnerLibertyOfATwoLibertyChainStaysItsClosurePoint) {
  // The black pair on the top edge has liberties (1,2) inside black territory and (3,1) outside.
  auto r = MakePosition("X X . .\n. O . .\n. . . .");
  WriteLabels(*r, "2106 2106 3000\n5000 2208");
  const int chain = ChainOf(*r, At(1, 1));
  ASSERT_EQ(r->chainLiberties[At(1, 1)], 2);
  r->firstLiberty[chain] = At(1, 2);
  r->secondLiberty[chain] = At(3, 1);
  RefineTerritory(*r);
  EXPECT_EQ(r->groupLabel[At(1, 2)], bordersBlack);
  EXPECT_EQ(r->vitalPoints[At(1, 2)], innerLibertyMark);
  EXPECT_EQ(r->groupLabel[At(3, 1)], neutralRegion);
}

TEST(RefineTerritory, DeadStoneTurnsTheSurroundingClosurePointsIntoTerritory) {
  // A dead black stone inside white's corner: its closure points, and the
  // diagonal whose two sides are open, become white territory.
  auto r = MakePosition(". . . O\n. X . O\n. . . O\nO O O O\n. . . . . . . . .\n. . . . . . . . X");
  WriteLabels(*r,
           "3100 3100 3100 2208\n"
           "3100 -2101 3100 2208\n"
           "3100 3100 3100 2208\n"
           "2208 2208 2208 2208");
  WriteLabels(*r, "\n\n\n\n\n. . . . . . . . 2108");
  r->vitalPoints[At(2, 2)] = 7;
  RefineTerritory(*r);
  EXPECT_EQ(MapDiagram(r->groupLabel, 4, 4), Diagram("4000 4000 4000 2208\n"
                                                     "4000 -2101 4000 2208\n"
                                                     "4000 4000 4000 2208\n"
                                                     "2208 2208 2208 2208"));
  EXPECT_EQ(r->vitalPoints[At(2, 2)], 0);
}

TEST(RefineTerritory, OnRandomGamesTheBoardStaysAsFoundAndOnlyLabelsAndMarksAreWritten) {
  for (unsigned seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    auto r = std::make_unique<GameRecord>();
    PlayMoves(*r, RandomLegalGame(seed, 30 + 10 * seed, 3));
    // Labels of every kind the analysis leaves: group labels, capturable and
    // dead stones, region codes and vital marks.
    std::mt19937 rng(seed);
    const int stoneLabels[] = {2101, 2102, 2105, 2108, 2201, 2206, -5, -2101, -2201, 1};
    const int emptyLabels[] = {0, neutralRegion, bordersWhite, bordersBlack, whiteTerritory, blackTerritory,
                               cancelledTerritory};
    for (int p = firstPoint; p <= lastPoint; ++p) {
      if (!IsOnBoard(p)) continue;
      if (r->boardColour[p] == empty) {
        r->groupLabel[p] = emptyLabels[rng() % 7];
      } else {
        r->groupLabel[p] = stoneLabels[rng() % 10];
      }
      r->vitalPoints[p] = rng() % 4 == 0 ? settledGroupMark : 0;
    }
    for (int chain = 1; chain < chainTableSize; ++chain) {
      r->chainStatusDigit[chain] = static_cast<int>(rng() % 9);
      r->snapbackPartner[chain] = static_cast<int>(rng() % 6);
    }
    const RecordSnapshot before(*r);
    RefineTerritory(*r);
    ExpectOnlyChanged(before, *r, {"groupLabel", "vitalPoints"});
    EXPECT_TRUE(AllClear(r->regionMarks));
    EXPECT_TRUE(AllClear(r->chainVisitMarks));
    for (int p = 0; p < gridSize; ++p) {
      if (!IsOnBoard(p)) {
        EXPECT_EQ(r->groupLabel[p], offBoardLabel) << p;
      }
    }
  }
}

}  // namespace
}  // namespace go::test
