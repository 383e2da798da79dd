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

// The labels the fixtures give: a weak unit closed on four sides with status
// digit 3, the label it carries once it has marked its key point (closed once
// less), and strong units of either colour.
constexpr int weakLabel = 2103;
constexpr int linkedLabel = weakLabel - closedSideStep;
constexpr int friendLabel = 1205;
constexpr int strongWhiteLabel = 1009;

constexpr int blackKeyPoint = keyPointBase + black;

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
      {{At(5, 5), weakLabel}, {At(6, 4), friendLabel}, {At(5, 4), strongWhiteLabel}, {At(3, 5), friendLabel}});
  MarkWeakGroupKeyPoints(*r, 0);
  EXPECT_EQ(MapDiagram(r->vitalPoints), ExpectedMap(". . . . . . .\n. . . . . . .\n. . . . . . .\n"
                                                     ". . . . . . .\n. . . . . 71 ."));
  EXPECT_EQ(r->groupLabel[At(5, 5)], linkedLabel);
  EXPECT_EQ(MapDiagram(r->regionMarks), MapDiagram(PointMap{}));
}

TEST(WeakGroupKeyPoints, PointWantedByBothColoursCarriesTheSharedMark) {
  // Black (3,3) jumps to (5,3), white (4,2) jumps to (4,4): both through (4,3).
  auto r = Labelled(
      ". . . . . . .\n"
      ". . . O . . .\n"
      ". . X . X . .\n"
      ". . . O . . .",
      {{At(3, 3), weakLabel}, {At(5, 3), friendLabel}, {At(4, 2), 2503}, {At(4, 4), 1305}});
  MarkWeakGroupKeyPoints(*r, 0);
  EXPECT_EQ(MapDiagram(r->vitalPoints), ExpectedMap(". . . . . . .\n. . . . . . .\n. . . 77 . . ."));
  EXPECT_EQ(r->groupLabel[At(3, 3)], linkedLabel);
  EXPECT_EQ(r->groupLabel[At(4, 2)], 2503 - closedSideStep);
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
    for (int p : DiagramStones(c.diagram, black)) r->groupLabel[p] = friendLabel;
    for (int p : c.weak) r->groupLabel[p] = weakLabel;
    MarkWeakGroupKeyPoints(*r, 0);
    PointMap expected{};
    expected[c.marked] = blackKeyPoint;
    EXPECT_EQ(MapDiagram(r->vitalPoints), MapDiagram(expected));
    for (int p : c.weak) EXPECT_EQ(r->groupLabel[p], linkedLabel) << p;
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
        {{At(3, 3), weakLabel},
         {At(5, 3), friendLabel},
         {At(3, 2), strongWhiteLabel},
         {At(2, 3), strongWhiteLabel},
         {At(3, 4), strongWhiteLabel}});
    ASSERT_EQ(r->chainLiberties[At(3, 3)], 1);
    r->escapeLiberties[ChainOf(*r, At(3, 3))] = escape;
    MarkWeakGroupKeyPoints(*r, 0);
    EXPECT_EQ(r->vitalPoints[At(4, 3)], escape == 0 ? 0 : blackKeyPoint) << escape;
    EXPECT_EQ(r->groupLabel[At(3, 3)], escape == 0 ? weakLabel : linkedLabel) << escape;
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
  // Through the pass: a lone weak stone with no friend extends and gets the second-line mark.
  auto r = Labelled(cases[0].diagram, {{At(2, 5), weakLabel}});
  MarkWeakGroupKeyPoints(*r, 0);
  PointMap expected{};
  expected[At(2, 7)] = secondLineExtensionMark;
  EXPECT_EQ(MapDiagram(r->vitalPoints), MapDiagram(expected));
  EXPECT_EQ(r->groupLabel[At(2, 5)], linkedLabel);
}

TEST(WeakGroupKeyPoints, JumpCutMarkCountsAsLinked) {
  // The friend at (4,4) is diagonal to the weak stone at (3,3); a jump-cut
  // mark on (4,3) links them: nothing is marked but the label drops.
  auto r = Labelled(
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . X . . . .\n"
      ". . . X . . .",
      {{At(3, 3), weakLabel}, {At(4, 4), friendLabel}});
  r->vitalPoints[At(4, 3)] = cutMarkJumpEnds;
  MarkWeakGroupKeyPoints(*r, 0);
  EXPECT_EQ(r->groupLabel[At(3, 3)], linkedLabel);
  EXPECT_EQ(r->vitalPoints[At(4, 3)], cutMarkJumpEnds);
}

TEST(WeakGroupKeyPoints, LastRunStoresDigitsAndCorrectsOpenness) {
  // (3,3) with label 1603 sits between the strong stones (1,3) and (5,3) at
  // one-point jumps: it is closed once less. (5,7) with label 1203 has white
  // stones on one diagonal and open space beside: it is closed once more.
  auto r = Labelled(
      ". . . . . . .\n"
      ". . . . . . .\n"
      "X . X . X . .\n"
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . . . . O .\n"
      ". . . . X . .\n"
      ". . . O . . .",
      {{At(1, 3), friendLabel},
       {At(3, 3), 1603},
       {At(5, 3), 1215},
       {At(5, 7), 1203},
       {At(6, 6), strongWhiteLabel},
       {At(4, 8), 1019}});
  MarkWeakGroupKeyPoints(*r, 1);
  EXPECT_EQ(r->chainStatusDigit[ChainOf(*r, At(3, 3))], 3);
  EXPECT_EQ(r->chainStatusDigit[ChainOf(*r, At(1, 3))], 5);
  EXPECT_EQ(r->groupLabel[At(3, 3)], 1603 - closedSideStep);
  EXPECT_EQ(r->groupLabel[At(5, 7)], 1203 + closedSideStep);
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
       blackKeyPoint},
      {"one-point jump", ". . . . . . .\n. . . . . . .\n. . . X . X .", At(4, 3), At(5, 3), blackKeyPoint},
      {"second line", ". . . . .\n. . . . .\n. . . . .\n. . . . .\n. X . . .\n. . . . .\n. . . . .\n. . O . .", At(2, 5),
       At(2, 3), secondLineExtensionMark},
  };
  for (const Case& c : cases) {
    ForEachSymmetry(c.name, c.diagram, [&](GameRecord& r, int s) {
      r.vitalPoints.fill(0);
      r.regionMarks.fill(0);
      for (int p = firstPoint; p <= lastPoint; ++p) {
        if (ChainOf(r, p) > 0) r.groupLabel[p] = friendLabel;
      }
      const int weak = TransformPoint(c.weak, s);
      r.groupLabel[weak] = weakLabel;
      MarkWeakGroupKeyPoints(r, 0);
      PointMap expected{};
      expected[TransformPoint(c.point, s)] = c.mark;
      EXPECT_EQ(MapDiagram(r.vitalPoints), MapDiagram(expected));
      EXPECT_EQ(r.groupLabel[weak], linkedLabel);
    });
  }
}

// A case of the linking rules: a diagram where W is the weak black stone, X a
// strong black friend (it carries the friend mark), x a black stone without
// the mark, O a white stone and * the point FindWeakStoneLink must answer; a
// diagram without * expects 0. Coordinates in the comments are (column, row)
// offsets from W, columns to the right and rows down.
struct LinkRuleCase {
  const char* name;
  const char* diagram;
};

// The points of one cell character of a link-rule diagram.
std::vector<int> CellsOf(std::string_view diagram, char cell) {
  std::vector<int> points;
  int column = 0;
  int row = 1;
  for (const char c : diagram) {
    if (c == '\n') {
      ++row;
      column = 0;
    } else if (c != ' ') {
      ++column;
      if (c == cell) points.push_back(At(column, row));
    }
  }
  return points;
}

// The position of a link-rule diagram: W and x become black stones, * empty.
std::string PlainDiagram(std::string_view diagram) {
  std::string plain(diagram);
  for (char& c : plain) {
    if (c == 'W' || c == 'x') c = 'X';
    if (c == '*') c = '.';
  }
  return plain;
}

// Each case in all eight symmetries: the weak stone's answer, with the friend
// marks written on the X stones only and no other marks on the board.
void ExpectLinkRules(const std::vector<LinkRuleCase>& cases) {
  for (const LinkRuleCase& c : cases) {
    const std::vector<int> weak = CellsOf(c.diagram, 'W');
    const std::vector<int> point = CellsOf(c.diagram, '*');
    ASSERT_EQ(weak.size(), 1u) << c.name;
    ASSERT_LE(point.size(), 1u) << c.name;
    ForEachSymmetry(c.name, PlainDiagram(c.diagram), [&](GameRecord& r, int s) {
      r.vitalPoints.fill(0);
      r.regionMarks.fill(0);
      for (int p : CellsOf(c.diagram, 'X')) r.regionMarks[TransformPoint(p, s)] = black;
      const int expected = point.empty() ? 0 : TransformPoint(point[0], s);
      EXPECT_EQ(FindWeakStoneLink(r, TransformPoint(weak[0], s)), expected);
    });
  }
}

// The rules for a weak stone with at least two liberties, one fixture each
// with the point it answers, and a near miss with one condition changed.
TEST(FindWeakStoneLink, RulesForAStoneWithTwoLibertiesOrMore) {
  ExpectLinkRules({
      // Hane under the pushing stone (1,0) toward the friend (2,0), on the side
      // (1,-1) that the opponent stone at (-1,1) leaves open. Where both sides
      // are open (1,-1) comes first, so each fixture leaves one side only and
      // its images are the answers in the other seven symmetries.
      {"hane under a push",
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . * . . . .\n"
       ". . . W O X . . .\n"
       ". . O . . . . . .\n"
       ". . . . . . . . ."},
      // An opponent stone at (-1,-1) turns the hane to the other side.
      {"hane under a push, the other side",
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . O . . . . . .\n"
       ". . . W O X . . .\n"
       ". . . . * . . . .\n"
       ". . . . . . . . ."},
      // A stone at (2,-1) closes that side as well.
      {"hane under a push, a stone at (2,-1)",
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . O . . .\n"
       ". . . W O X . . .\n"
       ". . . . * . . . .\n"
       ". . . . . . . . ."},
      // On the third line, sliding under the opponent stone at (1,0) toward the
      // friend (3,0).
      {"third line, slide under the near stone",
       ". . . . . . . . .\n"
       ". . . . * . . . .\n"
       ". . . W O . X . .\n"
       ". . . . . . . . ."},
      // Group 6 reads "opp(2,0) and libs(2,0) below 4 or own(4,-1)" as
      // opp(2,0) and (libs(2,0) below 4 or own(4,-1)), as its near-point rule
      // "opp(1,0), libs(1,0) below 4 or own(-1,-1), and ..." is written: the
      // own stone at (4,-1) stands in for a short of liberties only when the
      // opponent stone is on (2,0). The three cases below pin that reading.
      {"third line, slide under the far stone",
       ". . . . . . . . .\n"
       ". . . . . * . . .\n"
       ". . . W . O X . .\n"
       ". . . . . . . . ."},
      {"third line, far stone with four liberties or more",
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . W . O X . .\n"
       ". . . . . O . . .\n"
       ". . . . . . . . ."},
      {"third line, far stone with many liberties and an own stone at (4,-1)",
       ". . . . . . . . .\n"
       ". . . . . * . X .\n"
       ". . . W . O X . .\n"
       ". . . . . O . . .\n"
       ". . . . . . . . ."},
      {"third line, near stone with many liberties and an own stone at (4,-1)",
       ". . . . . . . . .\n"
       ". . . . . . . X .\n"
       ". . . W O . X . .\n"
       ". . . . O . . . .\n"
       ". . . . . . . . ."},
      // Diagonal knight's move to the friend (2,-1): the shoulder (1,-1).
      {"diagonal knight",
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . * X . . .\n"
       ". . . W . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . ."},
      // An opponent stone at (0,1) makes it the solid (1,0), here for a chain
      // that keeps five liberties.
      {"diagonal knight, pressed from below",
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . X . . .\n"
       ". . x W * . . . .\n"
       ". . . O . . . . .\n"
       ". . . . . . . . ."},
      // The opponent stone (1,0) has two liberties; the friend is at (2,-1).
      {"two-liberty neighbour",
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . * X . . .\n"
       ". . . W O . . . .\n"
       ". . . . x . . . .\n"
       ". . . . . . . . ."},
      // (0,-1) taken: with own stones at (0,1) and (1,1) it is (2,0).
      {"two-liberty neighbour, under own stones",
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . O . X . . .\n"
       ". . . W O * . . .\n"
       ". . . x x . . . .\n"
       ". . . . . . . . ."},
      {"two-liberty neighbour, (0,-1) taken and nothing below",
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . O . X . . .\n"
       ". . . W O . . . .\n"
       ". . . . x . . . .\n"
       ". . . . . . . . ."},
      // The cut at (1,-1) between the opponent stones (0,-1) and (2,-1), with
      // the friend behind it at (1,-2): a white stone at (1,0) has two liberties.
      {"cut the opponent cannot hold",
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . X . . . .\n"
       ". . . O * O . . .\n"
       ". . . W . x . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . ."},
      {"cut the opponent cannot hold, one cutting stone missing",
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . X . . . .\n"
       ". . . O . . . . .\n"
       ". . . W . x . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . ."},
      // On the second line, crawling under the hane (1,1) with two liberties
      // toward the friend (2,1) on the first line.
      {"crawl under a hane",
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . W * . . . .\n"
       ". . . . O X . . ."},
      {"crawl under a hane, no friend beyond it",
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . W . . . . .\n"
       ". . . . O x . . ."},
      // On the second line, the diagonal (-1,-1) to the first line beside the
      // opponent stone (-1,0), toward the friend (-2,-1).
      {"edge diagonal",
       ". X * . . . . . .\n"
       ". . O W . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . ."},
      {"edge diagonal, no friend",
       ". x . . . . . . .\n"
       ". . O W . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . ."},
      // A two-point jump in open space beside the friend (3,1).
      {"open two-point jump",
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . W . * . . .\n"
       ". . . . . . X . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . ."},
      // An opponent stone at (1,1) shortens it to (1,0).
      {"open two-point jump, opponent at the shoulder",
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . W * . . . .\n"
       ". . . . O . X . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . ."},
      // On the second line under two opponent stones with three liberties:
      // the hane (1,-1) toward the friend (3,-1) on the first line.
      {"edge contact under two stones",
       ". . . . * . X . .\n"
       ". . . W O O . . .\n"
       ". . . . x x . . .\n"
       ". . . . . . . . ."},
      {"edge contact under two stones, no friend",
       ". . . . . . x . .\n"
       ". . . W O O . . .\n"
       ". . . . x x . . .\n"
       ". . . . . . . . ."},
      // On the second line toward the opponent stone (4,0) with the friend
      // (4,-1) on the first line: (3,-1) while the friend has two liberties,
      // else (3,0) when an opponent stone stands at (2,1), else (2,0).
      {"edge contact toward a stone four away",
       ". . . . . * X . .\n"
       ". . W . . . O . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . ."},
      {"edge contact toward a stone four away, friend with three liberties",
       ". . . . . . X X .\n"
       ". . W . * . O . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . ."},
      {"edge contact toward a stone four away, opponent at (2,1)",
       ". . . . . . X X .\n"
       ". . W . . * O . .\n"
       ". . . . O . . . .\n"
       ". . . . . . . . ."},
  });
}

// The rules for a weak stone with three liberties or more (group 14) and the
// rules for every weak stone that follow (the diagonal into open space and the
// large knight's move).
TEST(FindWeakStoneLink, RulesForAStoneWithThreeLibertiesAndForEveryStone) {
  ExpectLinkRules({
      // The opponent stone (1,0) stands between the stone and the friend (3,0);
      // the opponent stone at (3,1) closes the side below.
      {"opponent stone in the way",
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . * . . . .\n"
       ". . . W O . X . .\n"
       ". . . . . . O . .\n"
       ". . . . . . . . ."},
      {"opponent stone in the way, an opponent at (3,-1)",
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . O . .\n"
       ". . . W O . X . .\n"
       ". . . . * . . . .\n"
       ". . . . . . . . ."},
      {"opponent stone at (2,0) in the way",
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . * . . .\n"
       ". . . W . O X . .\n"
       ". . . . . . O . .\n"
       ". . . . . . . . ."},
      {"opponent stone at (2,0) in the way, an opponent at (3,-1)",
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . O . .\n"
       ". . . W . O X . .\n"
       ". . . . . * . . .\n"
       ". . . . . . . . ."},
      // Around the opponent stone (1,0) toward the friend (3,1).
      {"around the opponent stone to (3,1)",
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . W O . . . .\n"
       ". . . . * . X . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . ."},
      {"around the opponent stone to (3,1), an opponent at (2,2)",
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . W O . . . .\n"
       ". . . . . . X . .\n"
       ". . . . . O . . .\n"
       ". . . . . . . . ."},
      // Three empty points to the friend (4,0), one side of the middle open.
      {"three points to a friend",
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . O . . .\n"
       ". . . W . * . X .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . ."},
      {"three points to a friend, the middle closed on both sides",
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . O . . .\n"
       ". . . W . . . X .\n"
       ". . . . . O . . .\n"
       ". . . . . . . . ."},
      // The diagonal (-1,-1) toward the friend (-2,-2).
      {"diagonal to a friend",
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . X . . . . . .\n"
       ". . . * . . . . .\n"
       ". . . . W . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . ."},
      // Opponent stones on both (-1,-2) and (-2,-1) close the way.
      {"diagonal to a friend, both points beside it taken",
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . X O . . . . .\n"
       ". . O . . . . . .\n"
       ". . . . W . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . ."},
      // The diagonal (-1,-1) into open space toward the friend (-2,-3).
      {"diagonal into open space",
       ". . . . . . . . .\n"
       ". . X . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . * . . . . .\n"
       ". . . . W . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . ."},
      {"diagonal into open space, an opponent at (-3,-3)",
       ". . . . . . . . .\n"
       ". O X . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . W . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . ."},
      // The large knight's move (-1,2) past the opponent stone (0,2) toward
      // the friend (-1,4).
      {"large knight past an opponent stone",
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . W . . . .\n"
       ". . . . . . . . .\n"
       ". . . * O . . . .\n"
       ". . . . . . . . .\n"
       ". . . X . . . . .\n"
       ". . . . . . . . ."},
      {"large knight past an opponent stone, an opponent at (-2,3)",
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . W . . . .\n"
       ". . . . . . . . .\n"
       ". . . . O . . . .\n"
       ". . O . . . . . .\n"
       ". . . X . . . . .\n"
       ". . . . . . . . ."},
  });
}

// The diagonal (1,-1) reads its x side as "(2,0) or (2,-1) is not an
// opponent stone, or neither (0,-2) nor (1,-2) is", where the other three
// diagonals want neither of their two x-side points to be one: an opponent
// stone at (2,0) and one at (0,-2) close (-1,-1) but not (1,-1).
TEST(FindWeakStoneLink, DiagonalTowardPlusXMinusYReadsItsXSideWithOr) {
  auto r = MakePosition(
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"
      ". . X . O . X . .\n"
      ". . . . . . . . .\n"
      ". . O . X . O . .\n"
      ". . . . . . . . .\n"
      ". . . . . . . . .");
  r->vitalPoints.fill(0);
  r->regionMarks.fill(0);
  for (int p : {At(3, 3), At(7, 3)}) r->regionMarks[p] = black;
  EXPECT_EQ(FindWeakStoneLink(*r, At(5, 5)), At(6, 4));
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
          EXPECT_TRUE(mark == keyPointBase + black || mark == keyPointBase + white || mark == keyPointBoth ||
                      mark == secondLineExtensionMark)
              << p << " " << mark;
        }
      }
    }
  }
}

}  // namespace
}  // namespace go::test
