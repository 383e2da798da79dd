// Tests of the two-liberty group passes: mutual atari, the liberty shortage
// that gives up stones, seki marks and the common neighbour label.
#include "engine/analysis/two_liberty_chains.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "game/board_primitives.h"
#include "game/codes.h"
#include "game/geometry.h"
#include "support/board_diagram.h"
#include "support/record_snapshot.h"

namespace go::test {
namespace {

constexpr int emptyCode = neutralRegion;  // what the fixtures leave on empty points

// Writes the chain tables the group pass would have filled: sizes, and the
// two liberties of every two-liberty chain; every stone gets fallback, every
// empty board point emptyCode.
void FillChainTables(GameRecord& r, int fallback) {
  r.chainSize.fill(0);
  for (int p = 0; p < gridSize; ++p) {
    if (!IsOnBoard(p)) continue;
    r.groupLabel[p] = r.boardColour[p] == empty ? emptyCode : fallback;
    const int chain = ChainOf(r, p);
    if (chain != 0) ++r.chainSize[chain];
  }
  for (int p = 0; p < gridSize; ++p) {
    const int chain = ChainOf(r, p);
    if (chain == 0 || r.chainLiberties[p] != 2) continue;
    int first = 0;
    int second = 0;
    FindTwoLiberties(r, p, first, second);
    r.firstLiberty[chain] = first;
    r.secondLiberty[chain] = second;
  }
}

// Gives every stone of the chain through p the label.
void LabelChainStones(GameRecord& r, int p, int label) {
  const int chain = ChainOf(r, p);
  for (int q = 0; q < gridSize; ++q) {
    if (ChainOf(r, q) == chain) r.groupLabel[q] = label;
  }
}

std::string SwapColours(std::string text) {
  for (char& ch : text) {
    if (ch == 'X') {
      ch = 'O';
    } else if (ch == 'O') {
      ch = 'X';
    }
  }
  return text;
}

TEST(CommonNeighbourLabel, AnswersTheOneLabelOrZero) {
  // The black chain labelled 2100 touches white stones in the order the
  // neighbour scan meets them from the newest stone backwards.
  auto r = MakePosition(R"(
    . X X O
    O O X O
    . . O .
  )");
  FillChainTables(*r, 1508);
  LabelChainStones(*r, At(2, 1), 2100);
  EXPECT_EQ(CommonNeighbourLabel(*r, white, 2100), 1508);
  EXPECT_EQ(CommonNeighbourLabel(*r, black, 2100), 2100) << "the chain's own stones count";
  EXPECT_EQ(CommonNeighbourLabel(*r, white, 4444), 0) << "no stone carries the label";
  // Three neighbours carry 1508 and one 2508: the first difference ends the answer.
  LabelChainStones(*r, At(3, 3), 2508);
  EXPECT_EQ(CommonNeighbourLabel(*r, white, 2100), 0);
}

// Black's top chain and White's chain below it share the corner liberty, and
// filling it puts either side in atari; their outer liberties are (4,3) and (1,3).
constexpr const char* kMutualAtari = R"(
  . X X X O . . . .
  O O O X O . . . .
  . X X . . . . . .
)";

// The mutual-atari position with its tables: the black chain's first
// liberty is the shared corner.
std::unique_ptr<GameRecord> MutualAtari(int whiteLabel) {
  auto r = MakePosition(kMutualAtari);
  FillChainTables(*r, 1508);
  LabelChainStones(*r, At(2, 1), 2102);
  LabelChainStones(*r, At(1, 2), whiteLabel);
  LabelChainStones(*r, At(2, 3), 1108);
  const int k = ChainOf(*r, At(2, 1));
  r->firstLiberty[k] = At(1, 1);
  r->secondLiberty[k] = At(4, 3);
  return r;
}

TEST(ResolveTwoLibertyGroups, MutualAtariBecomesASekiPairAndClearsOuterLiberties) {
  auto r = MutualAtari(2502);
  ResolveTwoLibertyGroups(*r);
  EXPECT_EQ(MapDiagram(r->groupLabel, 3), Diagram(R"(
    3000    5    5    5 1508 3000 3000 3000 3000
       5    5    5    5 1508 3000 3000 3000 3000
       . 1108 1108    . 3000 3000 3000 3000 3000
  )"));
  EXPECT_EQ(MapDiagram(r->vitalPoints, 3), Diagram(R"(
    .  50 50 50 . . . . .
    50 50 50 50 . . . . .
    .  .  .  .  . . . . .
  )"));
}

TEST(ResolveTwoLibertyGroups, MutualAtariWithAWeakestPartnerGivesUpTheStoneThatShortensItsLiberties) {
  // Black's chain (digit 2) and White's chain (digit 0) share (4,1); White's
  // other liberty (1,1) is next to the black stone in atari on (2,1), which
  // Black gives up: White is credited one point and the pair is a seki.
  auto r = MakePosition(R"(
    . X O . X O . . .
    O O O X . . . . .
    X X X X O . . . .
    O O O O O . . . .
  )");
  FillChainTables(*r, 1508);
  LabelChainStones(*r, At(4, 2), 2102);
  LabelChainStones(*r, At(3, 1), 2500);
  LabelChainStones(*r, At(2, 1), 1100);
  LabelChainStones(*r, At(5, 1), 1108);
  const int k = ChainOf(*r, At(4, 2));
  r->firstLiberty[k] = At(4, 1);
  r->secondLiberty[k] = At(5, 2);
  ResolveTwoLibertyGroups(*r);
  EXPECT_EQ(MapDiagram(r->groupLabel, 4, 6), Diagram(R"(
    3000    1    5 3000 1108 1508
       5    5    5    5    . 3000
       5    5    5    5 1508 3000
    1508 1508 1508 1508 1508 3000
  )"));
  EXPECT_EQ(MapDiagram(r->vitalPoints, 4, 6), Diagram(R"(
    .  60 50 .  . .
    50 50 50 50 . .
    50 50 50 50 . .
    .  .  .  .  . .
  )"));
  EXPECT_EQ(r->whiteBonus, 1);
  EXPECT_EQ(r->blackBonus, 0);
}

TEST(TestMutualAtari, LeavesTheGroupsAloneWhenThePartnerIsNotWeakOrTheLibertiesAreRegions) {
  struct Case {
    const char* name;
    int whiteLabel;
    bool regionFirst;
    bool regionSecond;
  };
  const Case cases[] = {
      {"partner digit 1", 2501, false, false},
      {"partner digit 3", 2503, false, false},
      {"partner not above 2000", 1502, false, false},
      {"both liberties in a region", 2502, true, true},
      {"first in a region, second shared with a strong chain", 2502, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = MutualAtari(c.whiteLabel);
    const int k = ChainOf(*r, At(2, 1));
    if (c.regionFirst) r->groupLabel[r->firstLiberty[k]] = regionUnderEvaluation;
    if (c.regionSecond) r->groupLabel[r->secondLiberty[k]] = regionUnderEvaluation;
    const RecordSnapshot before(*r);
    EXPECT_FALSE(TestMutualAtari(*r, At(2, 1)));
    EXPECT_TRUE(ChangedParts(before, RecordSnapshot(*r)).empty());
  }
}

TEST(TestLibertyShortage, GivesUpTheStonesInAtariOnTheOtherLibertyAndCreditsTheOpponent) {
  struct Case {
    const char* name;
    std::string diagram;
    int colour;
    std::vector<int> givenUp;
    int blackBonus;
    int whiteBonus;
  };
  const std::string single = R"(
    . X O . . . . . .
    O O O X . . . . .
    X X X X . . . . .
  )";
  const std::string pair = R"(
    . X X O . . . . .
    O O O O X . . . .
    X X X X X . . . .
  )";
  const Case cases[] = {
      {"one black stone", single, black, {At(2, 1)}, 0, 1},
      {"two black stones", pair, black, {At(2, 1), At(3, 1)}, 0, 3},
      {"one white stone", SwapColours(single), white, {At(2, 1)}, 1, 0},
      {"two white stones", SwapColours(pair), white, {At(2, 1), At(3, 1)}, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = MakePosition(c.diagram);
    FillChainTables(*r, 2100);
    const int chain = ChainOf(*r, At(1, 2));
    ASSERT_EQ(r->chainLiberties[At(1, 2)], 2);
    const int shared = r->firstLiberty[chain] == At(1, 1) ? r->secondLiberty[chain] : r->firstLiberty[chain];
    ASSERT_TRUE(TestLibertyShortage(*r, c.colour, chain, shared));
    for (int p = 0; p < gridSize; ++p) {
      const bool given = std::find(c.givenUp.begin(), c.givenUp.end(), p) != c.givenUp.end();
      EXPECT_EQ(r->groupLabel[p] == givenUpLabel, given) << p;
      EXPECT_EQ(r->vitalPoints[p] == givenUpMark, given) << p;
    }
    EXPECT_EQ(r->blackBonus, c.blackBonus);
    EXPECT_EQ(r->whiteBonus, c.whiteBonus);
    EXPECT_EQ(r->chainLiberties[At(2, 1)], 1) << "the liberties set aside are put back";
  }
}

TEST(TestLibertyShortage, AnswersNoWithoutAnOwnStoneInAtariBesideTheOtherLiberty) {
  auto r = MakePosition(R"(
    . X O . . . . . .
    O O O X . . . . .
    X X X X . . . . .
  )");
  FillChainTables(*r, 2100);
  const int chain = ChainOf(*r, At(1, 2));
  // Seen from the corner as the shared liberty, the other liberty (4,1) has no
  // black stone in atari beside it.
  const RecordSnapshot before(*r);
  EXPECT_FALSE(TestLibertyShortage(*r, black, chain, At(1, 1)));
  EXPECT_TRUE(ChangedParts(before, RecordSnapshot(*r)).empty());
}

TEST(MarkSekiNeutral, MarksEveryEmptyNeighbourOfBothGroups) {
  auto r = MakePosition(kMutualAtari);
  FillChainTables(*r, 1508);
  r->groupLabel.fill(0);
  LabelChainStones(*r, At(2, 1), 2102);
  LabelChainStones(*r, At(1, 2), 2502);
  MarkSekiNeutral(*r, 2102, 2502);
  EXPECT_EQ(MapDiagram(r->groupLabel, 3), Diagram(R"(
    3000 2102 2102 2102    .    .    .    .    .
    2502 2502 2502 2102    .    .    .    .    .
    3000    .    . 3000    .    .    .    .    .
  )"));
}

TEST(OnlyPairNeighbours, IgnoresEmptyPointsAndTheEdge) {
  auto r = MakePosition(kMutualAtari);
  FillChainTables(*r, 1508);
  LabelChainStones(*r, At(2, 1), 2102);
  LabelChainStones(*r, At(1, 2), 2502);
  EXPECT_TRUE(OnlyPairNeighbours(*r, At(1, 1), 2102, 2502));
  EXPECT_FALSE(OnlyPairNeighbours(*r, At(1, 1), 2102, 9999));
  EXPECT_FALSE(OnlyPairNeighbours(*r, At(4, 3), 2102, 2502)) << "(3,3) carries 1508";
  EXPECT_TRUE(OnlyPairNeighbours(*r, At(7, 7), 2102, 2502));
}

// Black's chain and White's two stones on the left edge share both their
// liberties, (1,1) and (1,4); White's wall around them is strong.
constexpr const char* kSharedLiberties = R"(
  . X O . . . . . .
  O X O . . . . . .
  O X O . . . . . .
  . X O . . . . . .
  X X O . . . . . .
  O O O . . . . . .
)";

std::unique_ptr<GameRecord> SharedLiberties() {
  auto r = MakePosition(kSharedLiberties);
  FillChainTables(*r, 1508);
  LabelChainStones(*r, At(2, 1), 2100);
  LabelChainStones(*r, At(1, 2), 2500);
  const int k = ChainOf(*r, At(2, 1));
  r->firstLiberty[k] = At(1, 1);
  r->secondLiberty[k] = At(1, 4);
  return r;
}

TEST(ResolveTwoLibertyGroups, GroupsSharingBothLibertiesJoinAsSeki) {
  auto r = SharedLiberties();
  ResolveTwoLibertyGroups(*r);
  EXPECT_EQ(MapDiagram(r->groupLabel, 6, 4), Diagram(R"(
    9000 2105 1508 3000
    2505 2105 1508 3000
    2505 2105 1508 3000
    9000 2105 1508 3000
    2105 2105 1508 3000
    1508 1508 1508 3000
  )"));
  EXPECT_EQ(MapDiagram(r->vitalPoints, 6, 4), Diagram(R"(
    .  50 . .
    50 50 . .
    50 50 . .
    .  50 . .
    50 50 . .
    .  .  . .
  )"));
}

TEST(ResolveTwoLibertyGroups, SmallChainBesideAnEnemyGroupMustBeADeadShapeToJoin) {
  // With a neighbouring label the six-stone chain must be a killing shape,
  // and a bent six is none: nothing joins and the visited marks are cleared.
  auto r = SharedLiberties();
  r->neighbourLabel[ChainOf(*r, At(2, 1))] = 2500;
  const RecordSnapshot before(*r);
  ResolveTwoLibertyGroups(*r);
  EXPECT_TRUE(ChangedParts(before, RecordSnapshot(*r)).empty());
}

TEST(DetectSeki, NoPairWithoutASmallRegionPoint) {
  // Both liberties are plain points where either side would be in atari, so
  // the pair is sound but has no region to settle: it is left alone.
  auto r = SharedLiberties();
  const int k = ChainOf(*r, At(2, 1));
  r->neighbourLabel[k] = 2500;
  EXPECT_FALSE(IsSekiPair(*r, 2500, 2100, k));
  const RecordSnapshot before(*r);
  DetectSeki(*r);
  EXPECT_TRUE(ChangedParts(before, RecordSnapshot(*r)).empty());
}

TEST(TwoLibertyPasses, RandomGamesKeepTheBoardAndWriteOnlyLabelsMarksAndBonuses) {
  for (unsigned seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    auto r = MakePosition("");
    PlayMoves(*r, RandomLegalGame(seed, 40 + static_cast<int>(seed) * 6));
    FillChainTables(*r, 0);
    std::mt19937 rng(seed);
    const int labels[] = {2100, 2102, 2500, 2502, 1508, 2103};
    for (int p = 0; p < gridSize; ++p) {
      if (ChainOf(*r, p) != 0 && r->chainLiberties[p] > 0) LabelChainStones(*r, p, labels[rng() % 6]);
      const int chain = ChainOf(*r, p);
      if (chain != 0 && rng() % 3 == 0) r->neighbourLabel[chain] = labels[rng() % 6];
    }
    const RecordSnapshot before(*r);
    ResolveTwoLibertyGroups(*r);
    DetectSeki(*r);
    for (const std::string& part : ChangedParts(before, RecordSnapshot(*r))) {
      EXPECT_TRUE(part == "groupLabel" || part == "vitalPoints") << part;
    }
  }
}

}  // namespace
}  // namespace go::test
