// Tests of the capped region flood around a weak stone, the finders of a
// two-point eye region beside a chain, and the vital points of a stone line.
#include "engine/analysis/region_flood.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/analysis/territory_map.h"
#include "engine/core/chain_tactics.h"
#include "game/codes.h"
#include "support/board_diagram.h"
#include "support/record_snapshot.h"
#include "support/symmetry_check.h"

namespace go::test {
namespace {

bool NoVisitMarks(const GameRecord& r) {
  return std::all_of(r.chainVisitMarks.begin(), r.chainVisitMarks.end(), [](int m) { return m == 0; });
}

void ExpectOnlyChanged(const RecordSnapshot& before, const GameRecord& r, const std::vector<std::string>& maps) {
  for (const std::string& changed : ChangedParts(before, RecordSnapshot(r))) {
    EXPECT_NE(std::find(maps.begin(), maps.end(), changed), maps.end()) << changed << " was written";
  }
}

// ---- RegionLargerThanSix ----

struct FloodCase {
  const char* name;
  const char* stones;
  const char* codes;  // closure codes written into groupLabel of empty points
  bool answer;
};

// The weak stone stands at (1,1) in every case.
const FloodCase kFloodCases[] = {
    {"six empty points along the edge", "X . . . . . . O .\nO O O O O O O O .", "", false},
    {"seven empty points along the edge", "X . . . . . . . O\nO O O O O O O O O", "", true},
    {"white closure point that leads on is not entered",
     "X . . . . . . . .\nO O O O O O O O O", ". . . . . . 3100 . .", false},
    {"white closure point that closes off is a dead end and counts",
     "X . . . . . . . O\nO O O O O O O O O", ". . . . . . . 3100 .", true},
    {"black closure point is no bar to a black stone",
     "X . . . . . . . .\nO O O O O O O O O", ". . . . . . 3200 . .", true},
    {"white closure point with an open point beside it is not entered",
     "X . . . . . . . O\nO O O O O O O . O", ". . . . . . . 3100 .", false},
};

TEST(RegionLargerThanSix, CountsEmptyPointsUpToSevenWithClosurePointsAsDeadEnds) {
  for (const FloodCase& c : kFloodCases) {
    ForEachSymmetry(c.name, c.stones, [&](GameRecord& r, int s) {
      WriteMap(r.groupLabel, TransformDiagram(c.codes, s));
      const int p = TransformPoint(At(1, 1), s);
      const RecordSnapshot before(r);
      EXPECT_EQ(RegionLargerThanSix(r, p), c.answer) << ColourDiagram(r);
      EXPECT_EQ(r.floodParam, bordersWhite);
      EXPECT_TRUE(NoVisitMarks(r));
      ExpectOnlyChanged(before, r, {});
    });
  }
}

TEST(RegionLargerThanSix, WhiteStoneIsBarredByBlackClosurePoints) {
  auto r = MakePosition("O . . . . . . . .\nX X X X X X X X X");
  WriteMap(r->groupLabel, ". . . . . . 3200 . .");
  EXPECT_FALSE(RegionLargerThanSix(*r, At(1, 1)));
  EXPECT_EQ(r->floodParam, bordersBlack);
  r->groupLabel[At(7, 1)] = 0;
  EXPECT_TRUE(RegionLargerThanSix(*r, At(1, 1)));
}

TEST(RegionLargerThanSix, OwnDiagonalStoneWithAnOpenPointBetweenAnswersWithoutFlooding) {
  // Open board: the flood would find far more than seven points.
  const char* kCases[] = {
      ". . . . .\n. X . . .\n. . X . .",  // both points between open
      ". . . . .\n. X O . .\n. . X . .",  // one point between open
  };
  for (const char* diagram : kCases) {
    ForEachSymmetry(diagram, [&](GameRecord& r, int s) {
      r.floodCount = 77;
      EXPECT_FALSE(RegionLargerThanSix(r, TransformPoint(At(3, 3), s)));
      EXPECT_EQ(r.floodCount, 77) << "no flood was run";
    });
  }
  // Both points between closed: the diagonal stone does not count and the flood runs.
  auto r = MakePosition(". . . . .\n. X O . .\n. O X . .");
  EXPECT_TRUE(RegionLargerThanSix(*r, At(3, 3)));
  EXPECT_GT(r->floodCount, 6);
}

// ---- FindEyeRegionPoints ----

// A black chain of three stones down column 3 (newest (3,5), then (3,4), then
// (3,3)) and two black partner stones with two liberties each: (5,3) beside
// (4,3), the eye point of (3,3), and (5,5) beside (4,5), the eye point of (3,5).
constexpr const char* kEyeChain =
    ". . . . . .\n"
    ". . . . O .\n"
    ". . X . X O\n"
    ". . X . . .\n"
    ". . X . X O\n"
    ". . . . O .";

struct EyeCase {
  const char* name;
  const char* labels;   // groupLabel of empty points
  const char* regions;  // regionCode of empty points
  int eye;              // expected eye point, 0 for none
  int partner;
};

const EyeCase kEyeCases[] = {
    {"older stone's eye point found after the newer stones", ". . . . . .\n. . . . . .\n. . . 5000 . .",
     ". . . . . .\n. . . . . .\n. . . 1002 . .", At(4, 3), At(5, 3)},
    {"newest stone answers first",
     ". . . . . .\n. . . . . .\n. . . 5000 . .\n. . . . . .\n. . . 5000 . .",
     ". . . . . .\n. . . . . .\n. . . 1002 . .\n. . . . . .\n. . . 1002 . .", At(4, 5), At(5, 5)},
    {"three-point region ends the stone, the next stone is tried",
     ". . . . . .\n. . . . . .\n. . . 5000 . .\n. . . . . .\n. . . 5000 . .",
     ". . . . . .\n. . . . . .\n. . . 1002 . .\n. . . . . .\n. . . 1003 . .", At(4, 3), At(5, 3)},
    {"code 3900 is passed over",
     ". . . . . .\n. . . . . .\n. . . 5000 . .\n. . . . . .\n. . . 3900 . .",
     ". . . . . .\n. . . . . .\n. . . 1002 . .\n. . . . . .\n. . . 1002 . .", At(4, 3), At(5, 3)},
    {"white territory counts as well", ". . . . . .\n. . . . . .\n. . . 4000 . .",
     ". . . . . .\n. . . . . .\n. . . 5002 . .", At(4, 3), At(5, 3)},
    {"eye point without a two-liberty partner gives nothing", ". . . . . .\n. . . . . .\n. . . . . .\n. . . 5000 . .",
     ". . . . . .\n. . . . . .\n. . . . . .\n. . . 1002 . .", 0, 0},
    {"only three-point regions", ". . . . . .\n. . . . . .\n. . . 5000 . .",
     ". . . . . .\n. . . . . .\n. . . 1003 . .", 0, 0},
};

TEST(FindEyeRegionPoints, FindsTheFirstStoneWithATwoPointEyeAndATwoLibertyPartner) {
  for (const EyeCase& c : kEyeCases) {
    SCOPED_TRACE(c.name);
    auto r = MakePosition(kEyeChain);
    ASSERT_EQ(r->chainLiberties[At(5, 3)], 2);
    ASSERT_EQ(r->chainLiberties[At(5, 5)], 2);
    WriteMap(r->groupLabel, c.labels);
    WriteMap(r->regionCode, c.regions);
    const RecordSnapshot before(*r);
    const int result = FindEyeRegionPoints(*r, black, ChainOf(*r, At(3, 3)));
    EXPECT_EQ(result, c.eye * 1000 + c.partner);
    if (result != 0) {
      EXPECT_EQ(result / 1000, c.eye);
      EXPECT_EQ(result % 1000, c.partner);
    }
    EXPECT_EQ(FindEyeRegionPoints(*r, white, ChainOf(*r, At(3, 3))), 0) << "partners must hold the colour asked";
    ExpectOnlyChanged(before, *r, {});
  }
}

TEST(FindEyeRegionPointsOfTwo, PartnerInsideEitherChainIsPassedOver) {
  auto r = MakePosition(kEyeChain);
  WriteMap(r->groupLabel, ". . . . . .\n. . . . . .\n. . . 5000 . .\n. . . . . .\n. . . 5000 . .");
  WriteMap(r->regionCode, ". . . . . .\n. . . . . .\n. . . 1002 . .\n. . . . . .\n. . . 1002 . .");
  const int column = ChainOf(*r, At(3, 3));
  const int lower = ChainOf(*r, At(5, 5));
  const int upper = ChainOf(*r, At(5, 3));
  EXPECT_EQ(FindEyeRegionPoints(*r, black, column), At(4, 5) * 1000 + At(5, 5));
  // (5,5) belongs to the second chain: the walk goes on to (3,3) and its partner (5,3).
  EXPECT_EQ(FindEyeRegionPointsOfTwo(*r, black, column, lower), At(4, 3) * 1000 + At(5, 3));
  // Both partners are inside the two chains.
  EXPECT_EQ(FindEyeRegionPointsOfTwo(*r, black, lower, upper), 0);
  // With no second chain the first found point stands.
  EXPECT_EQ(FindEyeRegionPointsOfTwo(*r, black, column, 0), At(4, 5) * 1000 + At(5, 5));
}

// ---- MarkStoneShapeVitalPoints ----

// A black line of three down column 7 (p at (7,5)) with walls to the edge at
// rows 3 and 7, and white inside the wall.
struct LineCase {
  const char* name;
  const char* stones;
  const char* expected;  // vitalPoints afterwards, . for 0
};

const LineCase kLineCases[] = {
    {"opponent in the far middle: the near middle point",
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . X X X\n. . . . . . X . .\n"
     ". . . . . . X . O\n. . . . . . X . .\n. . . . . . X X X",
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . 101 .\n. . . . . . . . .\n. . . . . . . . ."},
    {"opponent in the near middle: the far middle point",
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . X X X\n. . . . . . X . .\n"
     ". . . . . . X O .\n. . . . . . X . .\n. . . . . . X X X",
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
     ". . . . . . . . 101\n. . . . . . . . .\n. . . . . . . . ."},
    {"crossed corners: opposite pair empty, the other pair white",
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . X X X\n. . . . . . X . O\n"
     ". . . . . . X . O\n. . . . . . X O .\n. . . . . . X X X",
     ""},
    {"a wall missing at one end",
     ". . . . . . . . .\n. . . . . . . . .\n. . . . . . X X .\n. . . . . . X . .\n"
     ". . . . . . X . O\n. . . . . . X . .\n. . . . . . X X X",
     ""},
    {"nothing inside", ". . . . . . . . .\n. . . . . . . . .\n. . . . . . X X X\n. . . . . . X . .\n"
     ". . . . . . X . .\n. . . . . . X . .\n. . . . . . X X X",
     ""},
};

TEST(MarkStoneShapeVitalPoints, MarksTheEmptyMiddlePointBesideAnOpponentStoneInsideTheWall) {
  for (const LineCase& c : kLineCases) {
    ForEachSymmetry(c.name, c.stones, [&](GameRecord& r, int s) {
      const RecordSnapshot before(r);
      MarkStoneShapeVitalPoints(r, TransformPoint(At(7, 5), s));
      EXPECT_EQ(MapDiagram(r.vitalPoints), TransformDiagram(Diagram(c.expected), s)) << ColourDiagram(r);
      ExpectOnlyChanged(before, r, {"vitalPoints"});
    });
  }
}

// White in the near middle beside a line ending on the 3-2 point (7,2) with a
// white near corner: toward high columns the far middle point is still marked;
// the mirror image toward low columns, where the 3-2 point and the corner stone
// suffice to call the shape settled, gets no mark.
TEST(MarkStoneShapeVitalPoints, ThreeTwoPointWithANearCornerStoneSettlesTheShapeOnlyTowardLowColumns) {
  const char* kStones =
      ". . . . . . X . .\n"
      ". . . . . . X O .\n"
      ". . . . . . X O .\n"
      ". . . . . . . X X";
  auto high = MakePosition(kStones);
  MarkStoneShapeVitalPoints(*high, At(7, 2));
  EXPECT_EQ(MapDiagram(high->vitalPoints, 4), Diagram(". . . . . . . . .\n. . . . . . . . 101\n"
                                                      ". . . . . . . . .\n. . . . . . . . ."));

  auto low = MakePosition(TransformDiagram(kStones, 1));
  ASSERT_EQ(TransformPoint(At(7, 2), 1), At(3, 2));
  MarkStoneShapeVitalPoints(*low, At(3, 2));
  EXPECT_EQ(MapDiagram(low->vitalPoints, 4), Diagram(". . . . . . . . .\n. . . . . . . . .\n"
                                                     ". . . . . . . . .\n. . . . . . . . ."));
}

TEST(MarkStoneShapeVitalPoints, WhiteLineMarksWithItsOwnCode) {
  auto r = MakePosition(
      ". . . . . . . . .\n. . . . . . . . .\n. . . . . . O O O\n. . . . . . O . .\n"
      ". . . . . . O . X\n. . . . . . O . .\n. . . . . . O O O");
  MarkStoneShapeVitalPoints(*r, At(7, 5));
  EXPECT_EQ(r->vitalPoints[At(8, 5)], 105);
}

TEST(MarkStoneShapeVitalPoints, NeverOverwritesAMarkNorMarksASuicidePoint) {
  const char* kStones =
      ". . . . . . . . .\n. . . . . . . . .\n. . . . . . X X X\n. . . . . . X . .\n"
      ". . . . . . X . O\n. . . . . . X . .\n. . . . . . X X X";
  auto marked = MakePosition(kStones);
  marked->vitalPoints[At(8, 5)] = 4;
  MarkStoneShapeVitalPoints(*marked, At(7, 5));
  EXPECT_EQ(marked->vitalPoints[At(8, 5)], 4);

  auto suicide = MakePosition(kStones);
  suicide->chainId[At(8, 5)] = suicideMark;
  MarkStoneShapeVitalPoints(*suicide, At(7, 5));
  EXPECT_EQ(suicide->vitalPoints[At(8, 5)], 0);
}

// ---- On random games ----

TEST(RegionFloodServices, OnRandomGamesTheServicesLeaveTheBoardAsFoundAndWriteOnlyTheirMaps) {
  for (unsigned seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    auto r = std::make_unique<GameRecord>();
    PlayMoves(*r, RandomLegalGame(seed, 40 + 10 * seed, 3));
    UpdateChainTactics(*r);
    ClassifyEmptyRegions(*r);
    // Two-point regions wherever an empty point has an empty neighbour, so the finders get far.
    for (int p = firstPoint; p <= lastPoint; ++p) {
      if (IsOnBoard(p) && r->boardColour[p] == empty) r->regionCode[p] = RegionCode(black, 2);
    }
    for (int p = firstPoint; p <= lastPoint; ++p) {
      if (!IsOnBoard(p) || r->boardColour[p] == empty) continue;
      const RecordSnapshot before(*r);
      RegionLargerThanSix(*r, p);
      EXPECT_TRUE(NoVisitMarks(*r));
      ExpectOnlyChanged(before, *r, {});

      const int found = FindEyeRegionPoints(*r, r->boardColour[p], ChainOf(*r, p));
      if (found != 0) {
        EXPECT_EQ(r->boardColour[found / 1000], empty);
        EXPECT_EQ(r->boardColour[found % 1000], r->boardColour[p]);
        EXPECT_EQ(r->chainLiberties[found % 1000], 2);
      }
      FindEyeRegionPointsOfTwo(*r, r->boardColour[p], ChainOf(*r, p), ChainOf(*r, p + 21));
      ExpectOnlyChanged(before, *r, {});

      const PointMap marksBefore = r->vitalPoints;
      MarkStoneShapeVitalPoints(*r, p);
      ExpectOnlyChanged(before, *r, {"vitalPoints"});
      for (int q = 0; q < gridSize; ++q) {
        if (r->vitalPoints[q] != marksBefore[q]) {
          EXPECT_EQ(marksBefore[q], 0);
          EXPECT_EQ(r->vitalPoints[q], r->boardColour[p] + 100);
          EXPECT_EQ(r->boardColour[q], empty);
        }
      }
    }
  }
}

}  // namespace
}  // namespace go::test
