// Tests of the key points of weak units: the linking rules, the second-line
// extension, the label changes and the openness corrections of the last run.
#include "engine/analysis/weak_group_key_points.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "game/codes.h"
#include "support/board_diagram.h"
#include "support/record_snapshot.h"
#include "support/symmetry_check.h"

namespace go::test {
namespace {

std::string ExpectedMap(std::string_view diagram) {
  PointMap expected{};
  WriteMap(expected, diagram);
  return MapDiagram(expected);
}

// A position with the labels the unit labelling would have given, and the
// shape marks and scratch marks of earlier passes cleared.
std::unique_ptr<GameRecord> Labelled(std::string_view diagram, const std::vector<std::pair<int, int>>& labels) {
  auto r = MakePosition(diagram);
  r->vitalPoints.fill(0);
  r->regionMarks.fill(0);
  for (const auto& [p, label] : labels) r->groupLabel[p] = label;
  return r;
}

TEST(WeakGroupKeyPoints, CutDiagonalFriendGivesTheOtherCuttingPoint) {
  // The black stone at (5,5) is weak; its strong friend at (6,4) is cut off by
  // the white stone at (5,4), so (6,5) is the point that links them, before
  // the one-point jump to the friend at (3,5).
  auto r = Labelled(
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . . . O X .\n"
      ". . X . X . .",
      {{At(5, 5), 2103}, {At(6, 4), 1205}, {At(5, 4), 1009}, {At(3, 5), 1205}});
  MarkWeakGroupKeyPoints(*r, 0);
  EXPECT_EQ(MapDiagram(r->vitalPoints), ExpectedMap(". . . . . . .\n. . . . . . .\n. . . . . . .\n"
                                                     ". . . . . . .\n. . . . . 71 ."));
  EXPECT_EQ(r->groupLabel[At(5, 5)], 1603);
  EXPECT_EQ(MapDiagram(r->regionMarks), MapDiagram(PointMap{}));
}

TEST(WeakGroupKeyPoints, PointWantedByBothColoursCarries77) {
  // Black (3,3) jumps to (5,3), white (4,2) jumps to (4,4): both through (4,3).
  auto r = Labelled(
      ". . . . . . .\n"
      ". . . O . . .\n"
      ". . X . X . .\n"
      ". . . O . . .",
      {{At(3, 3), 2103}, {At(5, 3), 1205}, {At(4, 2), 2503}, {At(4, 4), 1305}});
  MarkWeakGroupKeyPoints(*r, 0);
  EXPECT_EQ(MapDiagram(r->vitalPoints), ExpectedMap(". . . . . . .\n. . . . . . .\n. . . 77 . . ."));
  EXPECT_EQ(r->groupLabel[At(3, 3)], 1603);
  EXPECT_EQ(r->groupLabel[At(4, 2)], 2003);
}

// The walk goes from the newest move down: the newest qualifying stone of a
// weak unit takes the key point, and the 500 it takes off the unit's label
// leaves the older stones nothing to mark.
TEST(WeakGroupKeyPoints, TheNewestStoneOfAWeakUnitTakesTheKeyPoint) {
  struct Case {
    const char* name;
    const char* diagram;
    std::vector<int> weak;   // the stones of the weak unit
    std::vector<int> order;  // played first, in this order; the strong friends follow
    int marked;
  };
  // Two weak stones sharing a label, each with a one-point jump to its own friend.
  const char* apart =
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . X . X . .\n"
      ". . . . . . .\n"
      ". . X . X . .";
  // One chain of two weak stones, the upper one jumping to (5,3), the lower to (5,4).
  const char* chain =
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . X . X . .\n"
      ". . X . X . .";
  const Case cases[] = {
      {"apart, upper stone newer", apart, {At(3, 3), At(3, 5)}, {At(3, 5), At(3, 3)}, At(4, 3)},
      {"apart, lower stone newer", apart, {At(3, 3), At(3, 5)}, {At(3, 3), At(3, 5)}, At(4, 5)},
      {"one chain, upper stone newer", chain, {At(3, 3), At(3, 4)}, {At(3, 4), At(3, 3)}, At(4, 3)},
      {"one chain, lower stone newer", chain, {At(3, 3), At(3, 4)}, {At(3, 3), At(3, 4)}, At(4, 4)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = MakePosition(c.diagram, c.order);
    r->vitalPoints.fill(0);
    r->regionMarks.fill(0);
    for (int p : DiagramStones(c.diagram, black)) r->groupLabel[p] = 1205;
    for (int p : c.weak) r->groupLabel[p] = 2103;
    MarkWeakGroupKeyPoints(*r, 0);
    PointMap expected{};
    expected[c.marked] = 71;
    EXPECT_EQ(MapDiagram(r->vitalPoints), MapDiagram(expected));
    for (int p : c.weak) EXPECT_EQ(r->groupLabel[p], 1603) << p;
  }
}

TEST(WeakGroupKeyPoints, StoneInAtariNeedsEscapeLiberties) {
  // The weak black stone at (3,3) has the one liberty (4,3), beside its friend (5,3).
  for (int escape : {0, 2}) {
    auto r = Labelled(
        ". . . . . . .\n"
        ". . O . . . .\n"
        ". O X . X . .\n"
        ". . O . . . .",
        {{At(3, 3), 2103}, {At(5, 3), 1205}, {At(3, 2), 1009}, {At(2, 3), 1009}, {At(3, 4), 1009}});
    ASSERT_EQ(r->chainLiberties[At(3, 3)], 1);
    r->escapeLiberties[ChainOf(*r, At(3, 3))] = escape;
    MarkWeakGroupKeyPoints(*r, 0);
    EXPECT_EQ(r->vitalPoints[At(4, 3)], escape == 0 ? 0 : 71) << escape;
    EXPECT_EQ(r->groupLabel[At(3, 3)], escape == 0 ? 2103 : 1603) << escape;
  }
}

TEST(WeakGroupKeyPoints, SecondLineExtension) {
  struct Case {
    const char* diagram;
    int stone;
    int expected;
  };
  const Case cases[] = {
      {". . . . .\n. . . . .\n. . . . .\n. . . . .\n. X . . .", At(2, 5), At(2, 7)},
      {". . . . . . .\n. . . . X . .", At(5, 2), At(7, 2)},
      {". . . . .\n. . . . .\n. . . . .\n. . . . .\n. X . . .\n. . . . .\n. . . . .\n. . O . .", At(2, 5),
       At(2, 3)},
      {". . . . .\n. . . . .\n. . . . .\n. . . . .\n. . X . .", At(3, 5), 0},
  };
  for (const Case& c : cases) {
    auto r = MakePosition(c.diagram);
    EXPECT_EQ(FindSecondLineExtension(*r, c.stone), c.expected) << c.diagram;
  }
  // Through the pass: a lone weak stone with no friend extends and gets mark 10.
  auto r = Labelled(cases[0].diagram, {{At(2, 5), 2103}});
  MarkWeakGroupKeyPoints(*r, 0);
  PointMap expected{};
  expected[At(2, 7)] = secondLineExtensionMark;
  EXPECT_EQ(MapDiagram(r->vitalPoints), MapDiagram(expected));
  EXPECT_EQ(r->groupLabel[At(2, 5)], 1603);
}

TEST(WeakGroupKeyPoints, JumpCutMarkCountsAsLinked) {
  // The friend at (4,4) is diagonal to the weak stone at (3,3); a mark 15 on
  // (4,3) links them: nothing is marked but the label drops.
  auto r = Labelled(
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . X . . . .\n"
      ". . . X . . .",
      {{At(3, 3), 2103}, {At(4, 4), 1205}});
  r->vitalPoints[At(4, 3)] = 15;
  MarkWeakGroupKeyPoints(*r, 0);
  EXPECT_EQ(r->groupLabel[At(3, 3)], 1603);
  EXPECT_EQ(r->vitalPoints[At(4, 3)], 15);
}

TEST(WeakGroupKeyPoints, LastRunStoresDigitsAndCorrectsOpenness) {
  // (3,3) with label 1603 sits between the strong stones (1,3) and (5,3) at
  // one-point jumps: it loses 500. (5,7) with label 1203 has white stones on
  // one diagonal and open space beside: it gains 500.
  auto r = Labelled(
      ". . . . . . .\n"
      ". . . . . . .\n"
      "X . X . X . .\n"
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . . . . O .\n"
      ". . . . X . .\n"
      ". . . O . . .",
      {{At(1, 3), 1205}, {At(3, 3), 1603}, {At(5, 3), 1215}, {At(5, 7), 1203}, {At(6, 6), 1009}, {At(4, 8), 1019}});
  MarkWeakGroupKeyPoints(*r, 1);
  EXPECT_EQ(r->chainStatusDigit[ChainOf(*r, At(3, 3))], 3);
  EXPECT_EQ(r->chainStatusDigit[ChainOf(*r, At(1, 3))], 5);
  EXPECT_EQ(r->groupLabel[At(3, 3)], 1103);
  EXPECT_EQ(r->groupLabel[At(5, 7)], 1703);
  EXPECT_EQ(MapDiagram(r->vitalPoints), MapDiagram(PointMap{}));
}

TEST(WeakGroupKeyPoints, LinkRulesFurtherDown) {
  // The weak black stone at (3,5); the friend marks are written as the pass
  // would write them, on the strong black stones.
  struct Case {
    const char* name;
    const char* diagram;
    int expected;
  };
  const Case cases[] = {
      {"two-point jump", ". . . . . .\n. . . . . .\n. . . . . .\n. . . . . .\n. . X . . X", At(5, 5)},
      {"two-point jump pressed", ". . . . . .\n. . . . . .\n. . . . . .\n. . . . . .\n. . X . . X\n. . O . . .",
       At(4, 5)},
      {"opponent three away", ". . . . . .\n. . . . . .\n. . . . . .\n. . . . . .\n. . X . . O\n. . . . . X",
       At(5, 5)},
      {"opponent three away, hemmed", ". . . . . .\n. . . . . .\n. . . . . .\n. . . O . .\n. . X . . O\n. . . . . X",
       At(5, 6)},
      {"long extension", ". . . . . . . .\n. . . . . . . .\n. . . . . . . .\n. . . . . . . .\n. . X . . . . X",
       At(5, 5)},
      {"nothing near", ". . . . . .\n. . . . . .\n. . . . . .\n. . . . . .\n. . X . . .", 0},
  };
  for (const Case& c : cases) {
    auto r = MakePosition(c.diagram);
    r->regionMarks.fill(0);
    r->vitalPoints.fill(0);
    for (int p : DiagramStones(c.diagram, black)) {
      if (p != At(3, 5)) r->regionMarks[p] = black;
    }
    EXPECT_EQ(FindWeakStoneLink(*r, At(3, 5)), c.expected) << c.name;
  }
}

TEST(WeakGroupKeyPoints, RulesHoldInEveryOrientation) {
  // Each case: the weak stone, its strong friends and strong opponents, and
  // the one point the weak stone should mark.
  struct Case {
    const char* name;
    const char* diagram;
    int weak;
    int point;
    int mark;
  };
  const Case cases[] = {
      {"cut diagonal", ". . . . . . .\n. . . . . . .\n. . . . . . .\n. . . . O X .\n. . . . X . .", At(5, 5), At(6, 5),
       71},
      {"one-point jump", ". . . . . . .\n. . . . . . .\n. . . X . X .", At(4, 3), At(5, 3), 71},
      {"second line", ". . . . .\n. . . . .\n. . . . .\n. . . . .\n. X . . .\n. . . . .\n. . . . .\n. . O . .", At(2, 5),
       At(2, 3), 10},
  };
  for (const Case& c : cases) {
    ForEachSymmetry(c.name, c.diagram, [&](GameRecord& r, int s) {
      r.vitalPoints.fill(0);
      r.regionMarks.fill(0);
      for (int p = firstPoint; p <= lastPoint; ++p) {
        if (ChainOf(r, p) > 0) r.groupLabel[p] = 1205;
      }
      const int weak = TransformPoint(c.weak, s);
      r.groupLabel[weak] = 2103;
      MarkWeakGroupKeyPoints(r, 0);
      PointMap expected{};
      expected[TransformPoint(c.point, s)] = c.mark;
      EXPECT_EQ(MapDiagram(r.vitalPoints), MapDiagram(expected));
      EXPECT_EQ(r.groupLabel[weak], 1603);
    });
  }
}

TEST(WeakGroupKeyPoints, OnRandomGamesOnlyTheNamedMapsAreWritten) {
  for (unsigned seed = 1; seed <= 40; ++seed) {
    const std::vector<int> game = RandomLegalGame(seed, 30 + seed, 3);
    for (int flag : {0, 1}) {
      SCOPED_TRACE("seed " + std::to_string(seed) + " flag " + std::to_string(flag));
      auto r = std::make_unique<GameRecord>();
      PlayMoves(*r, game);
      r->regionMarks.fill(0);
      for (int p = firstPoint; p <= lastPoint; ++p) {
        const int chain = ChainOf(*r, p);
        if (chain > 0) r->groupLabel[p] = 1000 * (1 + chain % 3) + 10 * chain + chain % 6;
      }
      const RecordSnapshot before(*r);
      const PointMap marks = r->vitalPoints;
      const auto moves = r->moveList;
      MarkWeakGroupKeyPoints(*r, flag);
      // The capture queries lay their trial stones above the last move and
      // read on the reading board; the moves played stay as they were.
      EXPECT_TRUE(std::equal(moves.begin(), moves.begin() + r->moveCount + 1, r->moveList.begin()));
      for (const std::string& changed : ChangedParts(before, RecordSnapshot(*r))) {
        const std::vector<std::string> allowed = {"groupLabel",     "vitalPoints",      "chainStatusDigit",
                                                  "readingChainId", "readingLiberties", "moveList"};
        EXPECT_NE(std::find(allowed.begin(), allowed.end(), changed), allowed.end()) << changed << " was written";
      }
      for (int p = 0; p < gridSize; ++p) {
        const int mark = r->vitalPoints[p];
        if (mark != marks[p]) {
          EXPECT_EQ(r->boardColour[p], empty) << p;
          EXPECT_TRUE(mark == 71 || mark == 75 || mark == 77 || mark == 10) << p << " " << mark;
        }
      }
    }
  }
}

}  // namespace
}  // namespace go::test
