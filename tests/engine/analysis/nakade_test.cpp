// Tests of the nakade pass: killing shapes of small chains inside one weak
// enemy group, their liberty tests, the kill points and the seki join.
#include "engine/analysis/nakade.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/board_predicates.h"
#include "game/codes.h"
#include "game/geometry.h"
#include "support/board_diagram.h"
#include "support/record_snapshot.h"
#include "support/symmetry_check.h"

namespace go::test {
namespace {

constexpr int emptyCode = neutralRegion;  // what the fixtures leave on empty points

// Gives the stones of a letter diagram (same layout as the board diagram) the
// labels of their letters; every other stone gets fallback, every empty board
// point emptyCode.
void SetLabels(GameRecord& r, std::string_view letters, const std::map<char, int>& labels, int fallback = 0) {
  for (int p = 0; p < gridSize; ++p) {
    if (!IsOnBoard(p)) continue;
    r.groupLabel[p] = r.boardColour[p] == empty ? emptyCode : fallback;
  }
  int row = 1;
  size_t start = 0;
  while (start <= letters.size()) {
    size_t end = letters.find('\n', start);
    if (end == std::string_view::npos) end = letters.size();
    std::string cells;
    for (char ch : letters.substr(start, end - start)) {
      if (ch != ' ') cells += ch;
    }
    if (!cells.empty()) {
      for (size_t column = 0; column < cells.size(); ++column) {
        const auto found = labels.find(cells[column]);
        if (found != labels.end()) r.groupLabel[At(static_cast<int>(column) + 1, row)] = found->second;
      }
      ++row;
    }
    start = end + 1;
  }
}

// Gives every black stone blackLabel, every white stone whiteLabel and every
// empty board point emptyCode.
void SetColourLabels(GameRecord& r, int blackLabel, int whiteLabel) {
  for (int p = 0; p < gridSize; ++p) {
    if (!IsOnBoard(p)) continue;
    if (r.boardColour[p] == black) r.groupLabel[p] = blackLabel;
    if (r.boardColour[p] == white) r.groupLabel[p] = whiteLabel;
    if (r.boardColour[p] == empty) r.groupLabel[p] = emptyCode;
  }
}

// Stones as X and O, as B and W once a join raised their label to end in 5;
// empty points as * for a shared liberty, - for the fixture's code, . for 0.
std::string JoinDiagram(const GameRecord& r) {
  return PrintBoard([&r](int p) -> std::string {
    const int label = r.groupLabel[p];
    if (r.boardColour[p] == black) return statusDigit(label) == 5 ? "B" : "X";
    if (r.boardColour[p] == white) return statusDigit(label) == 5 ? "W" : "O";
    if (label == sharedLibertyLabel) return "*";
    if (label == emptyCode) return "-";
    return label == 0 ? "." : "?";
  });
}

std::string Expected(std::string_view diagram) { return Diagram(TransformDiagram(diagram, 0)); }

// A straight three of black inside a white ring that closes every outside point.
constexpr const char* kRingedThree = R"(
. . . . . . . . .
. . . . . . . . .
. . O O O O O . .
. . O . . . O . .
. . O X X X O . .
. . O . . . O . .
. . O O O O O . .
. . . . . . . . .
. . . . . . . . .
)";

TEST(CheckEnclosedChains, WeakestThreeInsideOneWeakestGroupIsJoinedAsSeki) {
  auto r = MakePosition(kRingedThree);
  SetColourLabels(*r, 2010, 2020);
  CheckEnclosedChains(*r);
  EXPECT_EQ(JoinDiagram(*r), Expected(R"(
- - - - - - - - -
- - . . . . . - -
- . W W W W W . -
- . W * * * W . -
- . W B B B W . -
- . W * * * W . -
- . W W W W W . -
- - . . . . . - -
- - - - - - - - -
)"));
  EXPECT_EQ(r->groupLabel[At(4, 5)], 2015);
  EXPECT_EQ(r->groupLabel[At(3, 3)], 2025);
  // The ring was examined too; both keep their marks, as both were raised.
  EXPECT_EQ(MapDiagram(r->vitalPoints), Expected(R"(
. . . . . . . . .
. . . . . . . . .
. . 50 50 50 50 50 . .
. . 50 . . . 50 . .
. . 50 50 50 50 50 . .
. . 50 . . . 50 . .
. . 50 50 50 50 50 . .
. . . . . . . . .
. . . . . . . . .
)"));
}

TEST(CheckEnclosedChains, ChainTouchingTwoEnemyLabelsIsLeftAloneAndUnmarked) {
  auto r = MakePosition(kRingedThree);
  // The right-hand column of the ring belongs to another weakest group.
  SetLabels(*r, R"(
. . . . . . . . .
. . . . . . . . .
. . a a a a a . .
. . a . . . b . .
. . a x x x b . .
. . a . . . b . .
. . a a a a a . .
)",
            {{'a', 2020}, {'b', 2030}, {'x', 2010}});
  const PointMap labels = r->groupLabel;
  CheckEnclosedChains(*r);
  EXPECT_EQ(MapDiagram(r->groupLabel), MapDiagram(labels));
  EXPECT_EQ(MapDiagram(r->vitalPoints), MapDiagram(PointMap{}));
}

TEST(CheckEnclosedChains, EnclosingGroupTouchingAnotherWeakestInnerGroupBlocksTheJoin) {
  // A black stone outside the ring touches it; whether it is a weakest group
  // of its own decides.
  constexpr const char* position = R"(
. . . . . . . . .
. . . . . . . . .
. . O O O O O X .
. . O . . . O . .
. . O X X X O . .
. . O . . . O . .
. . O O O O O . .
)";
  struct Case {
    int outsideLabel;
    bool joined;
  };
  for (const Case& c : {Case{2040, false}, Case{2041, true}, Case{2010, true}}) {
    SCOPED_TRACE(c.outsideLabel);
    auto r = MakePosition(position);
    SetLabels(*r, R"(
. . . . . . . . .
. . . . . . . . .
. . . . . . . y .
)",
              {{'y', c.outsideLabel}});
    for (int p : DiagramStones(position, white)) r->groupLabel[p] = 2020;
    for (int p : {At(4, 5), At(5, 5), At(6, 5)}) r->groupLabel[p] = 2010;
    CheckEnclosedChains(*r);
    EXPECT_EQ(r->groupLabel[At(5, 5)] == 2015, c.joined);
    EXPECT_EQ(r->groupLabel[At(5, 4)] == sharedLibertyLabel, c.joined);
  }
}

TEST(CheckEnclosedChains, ChainsUsedInAnEyeShapeOrNotWeakestAreNotExamined) {
  struct Case {
    const char* name;
    int blackLabel;
    bool usedInEye;
  };
  for (const Case& c : {Case{"status above 0", 2011, false},
                        Case{"label atariOrClosedLabel", atariOrClosedLabel, false},
                        Case{"used in an eye shape", 2010, true}}) {
    SCOPED_TRACE(c.name);
    auto r = MakePosition(kRingedThree);
    SetColourLabels(*r, c.blackLabel, 2021);
    if (c.usedInEye) r->eyeShapeUsed[ChainOf(*r, At(5, 5))] = 1;
    const PointMap labels = r->groupLabel;
    CheckEnclosedChains(*r);
    EXPECT_EQ(MapDiagram(r->groupLabel), MapDiagram(labels));
    EXPECT_EQ(MapDiagram(r->vitalPoints), MapDiagram(PointMap{}));
  }
}

TEST(CheckEnclosedChains, ThreeWithOneClosedOutsidePointGetsKillMarksAndIsNotJoined) {
  auto r = MakePosition(R"(
. . . . . . . . .
. . . . . . . . .
. . . . O O . . .
. . . . . . . . .
. . O X X X . . .
. . . . . . . . .
. . . . . . . . .
)");
  SetColourLabels(*r, 2010, 2020);
  const PointMap labels = r->groupLabel;
  CheckEnclosedChains(*r);
  EXPECT_EQ(MapDiagram(r->groupLabel), MapDiagram(labels));
  EXPECT_EQ(MapDiagram(r->vitalPoints), Expected(R"(
. . . . . . . . .
. . . . . . . . .
. . . 105 . . . . .
. . . . . . . . .
. . . . . . . 105 .
. . . . . . . . .
. . . 105 . 105 . . .
. . . . . . . . .
. . . . . . . . .
)"));
}

TEST(JoinGroupsAsSeki, MarksOnlyLibertiesThatTouchTheOuterGroup) {
  // Black's liberties on the right touch no white stone; a territory code
  // next to either group is cleared, one further away stays.
  auto r = MakePosition(R"(
. . . . . . . . .
. O O O . . . . .
. O X X . . . . .
. O O O . . . . .
)");
  SetColourLabels(*r, 2010, 2020);
  r->groupLabel[At(5, 3)] = blackTerritory;
  r->groupLabel[At(6, 3)] = blackTerritory;
  JoinGroupsAsSeki(*r, 2010, 2020);
  EXPECT_EQ(JoinDiagram(*r), Expected(R"(
- . . . - - - - -
. W W W . - - - -
. W B B . ? - - -
. W W W . - - - -
- . . . - - - - -
- - - - - - - - -
- - - - - - - - -
- - - - - - - - -
- - - - - - - - -
)"));
  EXPECT_EQ(r->groupLabel[At(5, 3)], 0);
  EXPECT_EQ(r->groupLabel[At(6, 3)], blackTerritory);
}

// Positions for IsDeadShape, tried on the stone at column x, row y.
struct ShapeCase {
  const char* name;
  const char* diagram;
  int x, y;
  bool dead;
  const char* marks = nullptr;  // expected vitalPoints, none when null
  int blackLabel = 2010;
};

TEST(IsDeadShape, KillingShapesBySize) {
  const std::vector<ShapeCase> cases = {
      {"straight three closed on every side", kRingedThree, 5, 5, true},
      {"bent three on a corner point with both third-line points free", R"(
X X . O
X O . .
. . O .
O . . .
)",
       1, 1, false},
      {"square four with four liberties", R"(
. . . . . .
. . O O . .
. O X X . .
. . X X O .
. . O . . .
)",
       3, 3, true},
      {"square four with three liberties on both sides of one stone", R"(
. . . . . .
. . . O . .
. . X X O .
. O X X . .
. . O O . .
)",
       3, 3, false},
      {"square four with three liberties around two stones", R"(
. . . . . .
. . . O . .
. O X X . .
. O X X . .
. . O O . .
)",
       3, 3, true},
      {"cross five with three liberties", R"(
. . . . . .
. . O X O .
. O X X X .
. . O X O .
. . . . . .
)",
       4, 3, true},
      {"bulky five with three liberties", R"(
. . . . . .
. O X X . .
. O X X X .
. . O O . .
. . . . . .
)",
       3, 2, true},
      {"flower six", R"(
. . . . . .
. O X X . .
. X X X . .
. . X O . .
. . . . . .
)",
       3, 3, true},
      {"two stones are never a killing shape", R"(
. . . . .
. O X X O
. . O O .
)",
       3, 2, false},
      {"seven stones are never a killing shape", R"(
. . . . . .
. X X X X .
. X X X . .
. . . . . .
)",
       2, 2, false},
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = MakePosition(c.diagram);
    SetColourLabels(*r, c.blackLabel, 2020);
    EXPECT_EQ(IsDeadShape(*r, At(c.x, c.y)), c.dead);
    EXPECT_EQ(MapDiagram(r->vitalPoints), Expected(c.marks ? c.marks : ". . ."));
  }
}

// Three black stones around the middle stone m, and the kill points that
// white is shown; a label may be put on one empty point first.
struct ThreeCase {
  const char* name;
  const char* diagram;
  int mx, my;
  bool dead;
  const char* marks;
  int labelX = 0, labelY = 0, label = 0;
};

constexpr const char* kBentOnTheEdge = R"(
. . . . .
O O . . .
. . . . .
X . . O .
X X . O .
O . . . .
. . . . .
)";

constexpr const char* kAlongTheEdge = R"(
. . . .
. . . .
O . . .
X . . .
X . . .
X . O .
. . O .
O O . .
)";

TEST(MarkThreeStoneVitalPoints, DecidesByTheClosedOutsidePoints) {
  const std::vector<ThreeCase> cases = {
      {"two sides closed, an open point beside the middle", R"(
. . . . . . .
. . . . . . .
. . . O O O .
. . . . . . .
. . O X X X .
)",
       5, 5, false, R"(
. . . . . . .
. . . . . . .
. . . . . . .
. . . . . . .
. . . . . . .
. . . . 105 . .
)"},
      {"closed but for a point along the edge line", kBentOnTheEdge, 1, 5, false, R"(
. . . . .
. . . . .
. . . . .
. . . . .
. . . . .
. . . . .
105 . . . .
)"},
      {"the edge point is a region of the other side", kBentOnTheEdge, 1, 5, true, ". . .", 1, 7, bordersBlack},
      {"one closed point and an open point past an edge arm", kAlongTheEdge, 1, 5, false, R"(
. . . .
. . . .
. . . .
. . 105 .
. . 105 .
)"},
      {"the point past the edge arm is closed by its label", kAlongTheEdge, 1, 5, false, R"(
. . . .
. . . .
. . . .
. . . .
. 105 . .
)",
       3, 5, bordersWhite},
  };
  for (const ThreeCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = MakePosition(c.diagram);
    SetColourLabels(*r, 2010, 2020);
    if (c.label != 0) r->groupLabel[At(c.labelX, c.labelY)] = c.label;
    EXPECT_EQ(MarkThreeStoneVitalPoints(*r, At(c.mx, c.my), black, white), c.dead);
    EXPECT_EQ(MapDiagram(r->vitalPoints), Expected(c.marks));
  }
}

TEST(MarkThreeStoneVitalPoints, EdgePointWhereTheStoneWouldHaveOneLibertyLeavesTheShapeDead) {
  auto r = MakePosition(R"(
. . . . .
O O . . .
. . . . .
X . . O .
X X . O .
O . . . .
. O . . .
)");
  SetColourLabels(*r, 2010, 2020);
  EXPECT_TRUE(MarkThreeStoneVitalPoints(*r, At(1, 5), black, white));
  EXPECT_EQ(MapDiagram(r->vitalPoints), MapDiagram(PointMap{}));
}

// One stone of a shape of black, the shape tests that hold on it.
struct ShapeTestCase {
  const char* name;
  const char* diagram;
  bool square, pyramid, cross, bulky, flower;
};

TEST(ShapeTests, HoldOnTheirShapesInEveryOrientation) {
  const std::vector<ShapeTestCase> cases = {
      {"square", "X X\nX X", true, false, false, false, false},
      {"pyramid", ". X .\nX X X", false, true, false, false, false},
      {"straight four", "X X X X", false, false, false, false, false},
      {"bent four", "X X X\nX . .", false, false, false, false, false},
      {"cross", ". X .\nX X X\n. X .", false, true, true, false, false},
      {"bulky five", "X X .\nX X X", true, true, false, true, false},
      {"flower six", "X X .\nX X X\n. X .", true, true, true, true, true},
  };
  for (const ShapeTestCase& c : cases) {
    // The shape away from the edge, two lines in.
    std::string diagram = ". . . . . . .\n";
    for (std::string_view rest = c.diagram; !rest.empty();) {
      const size_t end = std::min(rest.find('\n'), rest.size());
      diagram += ". . " + std::string(rest.substr(0, end)) + "\n";
      rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    // How many stones of the shape each test holds on, the same in every orientation.
    std::vector<int> first;
    ForEachSymmetry(c.name, diagram, [&](GameRecord& r, int) {
      std::vector<int> counts(7, 0);
      for (int p = 0; p < gridSize; ++p) {
        if (r.boardColour[p] != black) continue;
        counts[0] += IsSquareFour(r, p, black) ? 1 : 0;
        counts[1] += FindPyramidCentre(r, p, black) != 0 ? 1 : 0;
        counts[2] += IsCrossFive(r, p, black) ? 1 : 0;
        counts[3] += FindBulkyFiveCorner(r, p, black) != 0 ? 1 : 0;
        counts[4] += IsFlowerSix(r, p) ? 1 : 0;
        counts[5] += IsFourPointDeadShape(r, p) ? 1 : 0;
        counts[6] += IsFivePointDeadShape(r, p) ? 1 : 0;
      }
      if (first.empty()) first = counts;
      EXPECT_EQ(counts, first);
      EXPECT_EQ(counts[0] > 0, c.square);
      EXPECT_EQ(counts[1] > 0, c.pyramid);
      EXPECT_EQ(counts[2] > 0, c.cross);
      EXPECT_EQ(counts[3] > 0, c.bulky);
      EXPECT_EQ(counts[4] > 0, c.flower);
      EXPECT_EQ(counts[5] > 0, c.square || c.pyramid);
      EXPECT_EQ(counts[6] > 0, c.cross || c.bulky);
    });
  }
}

TEST(ShapeTests, PyramidCentreAndBulkyCornerAreThePointsOfTheShape) {
  auto r = MakePosition(R"(
. . . . . . .
. . . X . . .
. . X X X . .
. . . . . . .
. . . . . . .
. . X X . . .
. . X X X . .
)");
  for (int p : {At(4, 2), At(3, 3), At(4, 3), At(5, 3)}) EXPECT_EQ(FindPyramidCentre(*r, p, black), At(4, 3));
  // The corner beside the fifth stone; from a far stone the first own
  // neighbour that is such a corner.
  EXPECT_EQ(FindBulkyFiveCorner(*r, At(4, 7), black), At(4, 7));
  EXPECT_EQ(FindBulkyFiveCorner(*r, At(5, 7), black), At(4, 7));
  EXPECT_EQ(FindBulkyFiveCorner(*r, At(3, 6), black), At(4, 7));
}

TEST(ShapeTests, LCornersAreFoundInTheirOrder) {
  auto r = MakePosition(R"(
. . . . . . .
. . X X . . .
. . X . . . .
. . . . . . .
. . . . X . .
. . . X X X .
. . . . . . .
)");
  // The bend of the first L and the empty fourth point of its square.
  EXPECT_EQ(FindLCorner(*r, black, At(3, 2)), At(4, 3));
  EXPECT_EQ(FindLCorner(*r, black, At(4, 2)), 0);
  EXPECT_EQ(FindLCornerNear(*r, black, At(4, 2)), At(4, 3));
  EXPECT_EQ(FindLCornerNear(*r, black, At(3, 2)), At(4, 3));
  // The pyramid: its centre bends two Ls; p-21 with p-1 comes first.
  EXPECT_EQ(FindLCorner(*r, black, At(5, 6)), At(4, 5));
  EXPECT_EQ(FindLCornerNear(*r, black, At(6, 6)), At(4, 5));
  EXPECT_EQ(FindLCornerNear(*r, black, At(5, 5)), At(4, 5));
  // Two steps away only the wide search reaches a bend.
  auto line = MakePosition(R"(
. . . . . .
. X X X . .
. . . X . .
)");
  EXPECT_EQ(FindLCornerNear(*line, black, At(2, 2)), 0);
  EXPECT_EQ(FindLCornerWide(*line, black, At(2, 2)), At(3, 3));
  EXPECT_EQ(FindLCornerWide(*line, white, At(2, 2)), 0);
}

TEST(LibertyTests, CrossAndBulkyFiveWithTwoLiberties) {
  struct Case {
    const char* name;
    const char* diagram;
    int x, y;
    bool dead;
  };
  const std::vector<Case> cases = {
      {"cross with its diagonals filled, tried at the centre", R"(
. . . . . .
. O X O . .
. X X X O .
. O X O . .
. . O . . .
)",
       3, 3, true},
      {"cross with its diagonals filled, tried at an arm", R"(
. . . . . .
. O X O . .
. X X X O .
. O X O . .
. . O . . .
)",
       4, 3, true},
      {"cross with a liberty on a diagonal", R"(
. . O . . .
. O X O . .
. X X X O .
. O X . . .
. . O . . .
)",
       3, 3, false},
      {"bulky five whose corner's line is shut", R"(
. O O . . .
O X X . . .
O X X X O .
. O O . . .
)",
       2, 2, true},
      {"bulky five with a liberty beside its corner's line", R"(
. O O . . .
O X X . . .
O X X X O .
. O . O . .
)",
       2, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = MakePosition(c.diagram);
    SetColourLabels(*r, 2010, 2020);
    EXPECT_EQ(r->chainLiberties[At(c.x, c.y)], 2);
    EXPECT_EQ(IsDeadShape(*r, At(c.x, c.y)), c.dead);
  }
}

TEST(CheckEnclosedChains, OnRandomGamesWritesOnlyLabelsAndMarks) {
  int joinedStones = 0;  // the games should hold some joins, or the checks below say little
  for (unsigned seed : {3u, 17u, 41u, 90u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const std::vector<int> game = RandomLegalGame(seed, 120, 3);
    auto r = std::make_unique<GameRecord>();
    for (size_t i = 0; i < game.size(); ++i) {
      PlayMove(*r, game[i]);
      if (i % 5 != 4) continue;
      SCOPED_TRACE("move " + std::to_string(r->moveCount));
      // Weakest labels by colour and chain, some groups of several chains.
      for (int p = 0; p < gridSize; ++p) {
        if (!IsOnBoard(p)) continue;
        const int chain = ChainOf(*r, p);
        if (chain == 0) {
          r->groupLabel[p] = p % 3 == 0 ? bordersBlack : emptyCode;
        } else {
          // Every other time one group per colour, so that enclosing groups are single.
          const int group = i % 10 == 4 ? 0 : 10 * (chain % 4) + (chain % 7 == 0 ? 3 : 0);
          r->groupLabel[p] = (r->boardColour[p] == black ? 2010 : 2510) + group;
        }
      }
      r->vitalPoints.fill(0);
      const RecordSnapshot before(*r);
      const PointMap labels = r->groupLabel;
      CheckEnclosedChains(*r);
      for (const std::string& part : ChangedParts(before, RecordSnapshot(*r))) {
        EXPECT_TRUE(part == "groupLabel" || part == "vitalPoints") << part << " changed";
      }
      for (int p = 0; p < gridSize; ++p) {
        const bool stone = IsStone(*r, p);
        if (r->groupLabel[p] != labels[p]) {
          ASSERT_TRUE(IsOnBoard(p)) << p;
          if (stone) {
            ++joinedStones;
            EXPECT_EQ(r->groupLabel[p], labels[p] + 5) << p;
          } else {
            EXPECT_TRUE(r->groupLabel[p] == 0 || r->groupLabel[p] == sharedLibertyLabel) << p;
          }
        }
        const int mark = r->vitalPoints[p];
        if (stone) {
          EXPECT_TRUE(mark == 0 || (mark == examinedChainMark && statusDigit(r->groupLabel[p]) == 5)) << p;
        } else {
          EXPECT_TRUE(mark == 0 || mark == black + killMarkBase || mark == white + killMarkBase) << p;
        }
      }
    }
  }
  EXPECT_GT(joinedStones, 0);
}

}  // namespace
}  // namespace go::test
