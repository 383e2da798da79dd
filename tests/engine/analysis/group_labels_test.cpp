// Tests of the group label operations: status raises and falls within 0..8,
// relabelling by label and by chain, and the queries for dead marks beside chains.
#include "engine/analysis/group_labels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "game/codes.h"
#include "tests/support/board_diagram.h"
#include "tests/support/record_snapshot.h"
#include "tests/support/symmetry_check.h"

namespace go::test {
namespace {

// A diagram of letters turned into numbers: each letter cell becomes its value,
// other cells stay as they are.
std::string FillLetters(std::string_view diagram, const std::map<char, int>& values) {
  std::istringstream lines(Diagram(diagram));
  std::string out;
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream cells(line);
    std::string cell;
    std::string row;
    while (cells >> cell) {
      if (!row.empty()) row += ' ';
      const auto found = cell.size() == 1 ? values.find(cell[0]) : values.end();
      row += found != values.end() ? std::to_string(found->second) : cell;
    }
    out += row + '\n';
  }
  return out;
}

// Two black groups and two white ones; A labels both black chains as one unit.
constexpr const char* kGroups =
    ". X X . O .\n"
    ". X . O O .\n"
    ". . . . . .\n"
    "X X . O . .\n"
    ". . . . . .\n";
constexpr const char* kGroupLabels =
    ". A A . B .\n"
    ". A . B B .\n"
    ". . . . . .\n"
    "A A . C . .\n"
    ". . . . . .\n";

std::string GroupLabelDiagram(int a, int b, int c) { return FillLetters(kGroupLabels, {{'A', a}, {'B', b}, {'C', c}}); }

std::unique_ptr<GameRecord> LabelledGroups(int a, int b, int c) {
  auto r = MakePosition(kGroups);
  WriteMap(r->groupLabel, GroupLabelDiagram(a, b, c));
  return r;
}

TEST(GroupLabels, AddToGroupStatusMovesTheDigitOfOneGroupWithinZeroToEight) {
  struct Case {
    int digit;
    int delta;
    int expectedDigit;
  };
  const Case cases[] = {
      {0, 5, 5},   // a fresh group with a full-value region
      {3, 2, 5},
      {6, 5, 8},   // the raise is cut at 8
      {7, 1, 8},
      {7, 4, 8},
      {8, 5, 8},   // above 7 nothing happens
      {8, -3, 8},  // not even a fall
      {1, -3, 0},  // the fall is cut at 0
      {4, -2, 2},
      {0, -1, 0},
      {5, 0, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("digit " + std::to_string(c.digit) + " delta " + std::to_string(c.delta));
    // A closed-in unit and a weak white unit whose labels differ in the digit only.
    auto r = LabelledGroups(1510 + c.digit, 2033, 1515);
    AddToGroupStatus(*r, 1510 + c.digit, c.delta);
    EXPECT_EQ(MapDiagram(r->groupLabel, 5, 6), Diagram(GroupLabelDiagram(1510 + c.expectedDigit, 2033, 1515)));
    EXPECT_EQ(statusDigit(r->groupLabel[At(2, 1)]), c.expectedDigit);
  }
}

TEST(GroupLabels, AddToGroupStatusLeavesNegativeLabelsAlone) {
  // Capturable and dead labels carry no status digit: no delta carries them
  // over into another class.
  for (int label : {-1, -2, -11, -12}) {
    for (int delta : {-3, -1, 1, 3}) {
      SCOPED_TRACE("label " + std::to_string(label) + " delta " + std::to_string(delta));
      auto r = LabelledGroups(label, 2033, 1515);
      AddToGroupStatus(*r, label, delta);
      EXPECT_EQ(MapDiagram(r->groupLabel, 5, 6), Diagram(GroupLabelDiagram(label, 2033, 1515)));
    }
  }
}

TEST(GroupLabels, ReplaceLabelJoinsTwoGroupsUnderOneLabel) {
  auto r = LabelledGroups(512, 2033, 1515);
  ReplaceLabel(*r, 2033, 1515);
  EXPECT_EQ(MapDiagram(r->groupLabel, 5, 6), Diagram(GroupLabelDiagram(512, 1515, 1515)));
  // A label that no stone carries changes nothing.
  ReplaceLabel(*r, 2033, 7);
  EXPECT_EQ(MapDiagram(r->groupLabel, 5, 6), Diagram(GroupLabelDiagram(512, 1515, 1515)));
}

TEST(GroupLabels, RelabelGroupGivesBothGroupsTheLabelAndTheMark) {
  auto r = LabelledGroups(512, 2033, 1515);
  // Marks written before: an extension point, an eye mark on a stone of the
  // black unit that stays, and marks on stones of the two white groups.
  WriteMap(r->vitalPoints,
           "8 22 . . 71\n"
           ". . . . .\n"
           ". . . . .\n"
           ". . . 13\n");
  RelabelGroup(*r, sekiPairLabel, sekiPairMark, 2033, 1515);
  EXPECT_EQ(MapDiagram(r->groupLabel, 5, 6), Diagram(GroupLabelDiagram(512, 5, 5)));
  EXPECT_EQ(MapDiagram(r->vitalPoints, 5, 6), Diagram(R"(
    8 22  .  . 50  .
    .  .  . 50 50  .
    .  .  .  .  .  .
    .  .  . 50  .  .
    .  .  .  .  .  .
  )"));
}

TEST(GroupLabels, SetGroupLabelOfChainsLabelsAndMarksTheStonesOfTheChains) {
  struct Case {
    const char* name;
    int chainA;  // as a point of the chain, 0 for no chain
    int chainB;
    const char* labels;
    const char* marks;
  };
  // The two black chains share label 512, so only the chain walk can tell them apart.
  const Case cases[] = {
      {"one chain given twice, as the corner-shape finder does", At(2, 1), At(2, 1),
       ". 1 1 . 2033 .\n"
       ". 1 . 2033 2033 .\n"
       ". . . . . .\n"
       "512 512 . 1515 . .\n",
       ". 50 50 . . .\n"
       ". 50 . . . .\n"
       ". . . . . .\n"
       ". . . . . .\n"},
      {"a black and a white chain", At(1, 4), At(4, 4),
       ". 512 512 . 2033 .\n"
       ". 512 . 2033 2033 .\n"
       ". . . . . .\n"
       "1 1 . 1 . .\n",
       ". . . . . .\n"
       ". . . . . .\n"
       ". . . . . .\n"
       "50 50 . 50 . .\n"},
      {"no chain beside a chain", 0, At(5, 1),
       ". 512 512 . 1 .\n"
       ". 512 . 1 1 .\n"
       ". . . . . .\n"
       "512 512 . 1515 . .\n",
       ". . . . 50 .\n"
       ". . . 50 50 .\n"
       ". . . . . .\n"
       ". . . . . .\n"},
      {"no chain at all", 0, 0,
       ". 512 512 . 2033 .\n"
       ". 512 . 2033 2033 .\n"
       ". . . . . .\n"
       "512 512 . 1515 . .\n",
       ". . . . . .\n"
       ". . . . . .\n"
       ". . . . . .\n"
       ". . . . . .\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = LabelledGroups(512, 2033, 1515);
    SetGroupLabelOfChains(*r, settledCornerLabel, settledCornerMark, ChainOf(*r, c.chainA), ChainOf(*r, c.chainB));
    EXPECT_EQ(MapDiagram(r->groupLabel, 4, 6), Diagram(c.labels));
    EXPECT_EQ(MapDiagram(r->vitalPoints, 4, 6), Diagram(c.marks));
  }
}

TEST(GroupLabels, OperationsChangeAStoneListedTwiceOnceAndLeaveTakenPointsAlone) {
  auto r = std::make_unique<GameRecord>();
  // White's corner stone is taken and black fills the point later, so 1-1 is
  // listed twice; white's stone at 9-9 is taken and the point stays empty.
  PlayStone(*r, black, At(2, 1));
  PlayStone(*r, white, At(1, 1));
  PlayStone(*r, black, At(1, 2));
  PlayStone(*r, white, At(9, 9));
  PlayStone(*r, black, At(8, 9));
  PlayStone(*r, white, At(5, 5));
  PlayStone(*r, black, At(9, 8));
  PlayStone(*r, black, At(1, 1));
  ASSERT_EQ(ColourDiagram(*r), Diagram(R"(
    X X . . . . . . .
    X . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . O . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . X
    . . . . . . . X .
  )"));
  ASSERT_EQ(std::count(r->moveList.begin() + 1, r->moveList.begin() + r->moveCount + 1, At(1, 1)), 2);
  // The corner chain carries 1512; the taken point 9-9 still shows the label of
  // its white stone, as no pass has rewritten it yet.
  const char* before = R"(
    1512 1512 . . . . . . .
    1512 . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . 533 . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . 1003
    . . . . . . . 1003 1512
  )";
  WriteMap(r->groupLabel, before);

  AddToGroupStatus(*r, 1512, 3);
  EXPECT_EQ(MapDiagram(r->groupLabel), Diagram(R"(
    1515 1515 . . . . . . .
    1515 . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . 533 . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . 1003
    . . . . . . . 1003 1512
  )"));

  WriteMap(r->groupLabel, before);
  RelabelGroup(*r, 1522, 10, 1512, 1003);
  EXPECT_EQ(MapDiagram(r->groupLabel), Diagram(R"(
    1522 1522 . . . . . . .
    1522 . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . 533 . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . 1522
    . . . . . . . 1522 1512
  )"));
  EXPECT_EQ(r->vitalPoints[At(9, 9)], 0);
}

// A black chain on the top edge, a white chain beside it, a black chain in the
// middle with a white stone beside it, and a black stone diagonal to that one.
constexpr const char* kTouching =
    "X X O . . .\n"
    ". . O . . .\n"
    ". X X O . .\n"
    ". . . . X .\n";
constexpr const char* kTouchingLabels =
    "P P Q . . .\n"
    ". . Q . . .\n"
    ". R R S . .\n"
    ". . . . T .\n";

TEST(GroupLabels, ChainQueriesSeeOnlyNegativeLabelsBesideTheChains) {
  struct Case {
    const char* name;
    int labelQ;  // the white chain beside both black chains
    int labelS;  // the white stone beside the middle chain and diagonal to the lone stone
    int chainA;  // as a point of the chain, 0 for no chain
    int chainB;
    int label;   // the label ChainsTouchOtherRegion passes over
    bool touchesDead;
    bool touchesOther;
  };
  const int P = At(1, 1);
  const int R = At(2, 3);
  const int T = At(5, 4);
  const Case cases[] = {
      {"no negative label anywhere", 2031, 1541, P, R, -1, false, false},
      {"a capturable chain beside the edge chain", -1, 1541, P, P, -11, true, true},
      {"the capturable chain is the one passed over", -1, 1541, P, P, -1, true, false},
      {"a dead stone beside the second chain only", 2031, -11, T, R, -1, true, true},
      {"the dead stone is the one passed over", 2031, -11, T, R, -11, true, false},
      {"two negative labels, one of them passed over", -1, -11, R, R, -1, true, true},
      {"a dead stone on a diagonal only", 2031, -11, T, T, -1, false, false},
      {"no chain", -1, -11, 0, 0, 5, false, false},
  };
  for (const Case& c : cases) {
    ForEachSymmetry(c.name, kTouching, [&](GameRecord& r, int s) {
      const std::string labels = FillLetters(kTouchingLabels, {{'P', 520}, {'Q', c.labelQ}, {'R', 520},
                                                               {'S', c.labelS}, {'T', 1030}});
      WriteMap(r.groupLabel, TransformDiagram(labels, s));
      const int a = ChainOf(r, TransformPoint(c.chainA, s));
      const int b = ChainOf(r, TransformPoint(c.chainB, s));
      EXPECT_EQ(ChainsTouchDeadMark(r, a, b), c.touchesDead);
      EXPECT_EQ(ChainsTouchOtherRegion(r, a, b, c.label), c.touchesOther);
    });
  }
}

// Labels as the passes leave them on a random position: units spanning two
// chains, closed-in and atari classes, capturable and dead chains, and empty
// points with region codes, some with a stale stone label.
void WriteRandomLabels(GameRecord& r) {
  for (int p = firstPoint; p <= lastPoint; ++p) {
    if (!IsOnBoard(p)) continue;
    const int chain = ChainOf(r, p);
    if (chain == 0) {
      r.groupLabel[p] = p % 11 == 0 ? 10 * (p % 7) + 503 : SampleRegionCode(p);
      r.vitalPoints[p] = p % 5 == 0 ? 13 : 0;
      continue;
    }
    const int unit = chain / 2;
    const int classes[] = {0, closedOnceLabel, closedThriceLabel, atariOrClosedLabel};
    if (chain % 7 == 3) {
      r.groupLabel[p] = -11;
    } else if (chain % 7 == 5) {
      r.groupLabel[p] = -1;
    } else {
      r.groupLabel[p] = classes[unit % 4] + 10 * unit + (unit * 3) % 9;
    }
    r.vitalPoints[p] = p % 4 == 0 ? 8 : 0;
  }
}

std::set<int> StoneLabels(const GameRecord& r) {
  std::set<int> labels;
  for (int p = firstPoint; p <= lastPoint; ++p) {
    if (ChainOf(r, p) > 0) labels.insert(r.groupLabel[p]);
  }
  return labels;
}

// What each operation should do, found by a plain scan of the board instead of
// a walk of the move list.
PointMap ExpectedRaise(const GameRecord& r, int label, int delta) {
  PointMap expected = r.groupLabel;
  if (label < 0 || statusDigit(label) > 7) return expected;
  const int digit = std::min(8, std::max(0, statusDigit(label) + delta));
  for (int p = 0; p < gridSize; ++p) {
    if (ChainOf(r, p) > 0 && r.groupLabel[p] == label) expected[p] = label - statusDigit(label) + digit;
  }
  return expected;
}

bool ExpectedTouch(const GameRecord& r, int a, int b, int passedOver) {
  for (int p = 0; p < gridSize; ++p) {
    const int chain = ChainOf(r, p);
    if (chain == 0 || (chain != a && chain != b)) continue;
    for (int q : {p + 21, p - 21, p + 1, p - 1}) {
      if (r.groupLabel[q] < 0 && r.groupLabel[q] != passedOver) return true;
    }
  }
  return false;
}

void ExpectOnlyChanged(const RecordSnapshot& before, const GameRecord& r, const std::vector<std::string>& maps) {
  for (const std::string& changed : ChangedParts(before, RecordSnapshot(r))) {
    EXPECT_NE(std::find(maps.begin(), maps.end(), changed), maps.end()) << changed << " was written";
  }
}

TEST(GroupLabels, OnRandomGamesTheOperationsMatchABoardScanAndWriteOnlyTheirMaps) {
  int gamesWithCaptures = 0;  // points listed twice, or listed and now empty
  for (unsigned seed = 1; seed <= 5; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    auto r = std::make_unique<GameRecord>();
    PlayMoves(*r, RandomLegalGame(seed, 50 + 6 * seed, 3));
    if (r->captureLogCount > 0) ++gamesWithCaptures;
    WriteRandomLabels(*r);
    const RecordSnapshot found(*r);
    const PointMap labels = r->groupLabel;
    const PointMap marks = r->vitalPoints;
    const std::set<int> used = StoneLabels(*r);
    ASSERT_GT(used.size(), 3u) << ColourDiagram(*r);

    for (int label : used) {
      for (int delta : {-4, -1, 2, 5}) {
        const PointMap expected = ExpectedRaise(*r, label, delta);
        AddToGroupStatus(*r, label, delta);
        EXPECT_EQ(MapDiagram(r->groupLabel), MapDiagram(expected)) << "label " << label << " delta " << delta;
        ExpectOnlyChanged(found, *r, {"groupLabel"});
        r->groupLabel = labels;
      }
    }

    // Relabelling two labels and then two chains, against the board scan.
    const std::vector<int> list(used.begin(), used.end());
    for (size_t i = 0; i + 1 < list.size(); ++i) {
      PointMap expectedLabels = labels;
      PointMap expectedMarks = marks;
      for (int p = 0; p < gridSize; ++p) {
        if (ChainOf(*r, p) > 0 && (labels[p] == list[i] || labels[p] == list[i + 1])) {
          expectedLabels[p] = 4;
          expectedMarks[p] = 60;
        }
      }
      RelabelGroup(*r, 4, 60, list[i], list[i + 1]);
      EXPECT_EQ(MapDiagram(r->groupLabel), MapDiagram(expectedLabels)) << list[i] << " and " << list[i + 1];
      EXPECT_EQ(MapDiagram(r->vitalPoints), MapDiagram(expectedMarks)) << list[i] << " and " << list[i + 1];
      ExpectOnlyChanged(found, *r, {"groupLabel", "vitalPoints"});
      r->groupLabel = labels;
      r->vitalPoints = marks;
    }
    for (int a = 1; a <= r->chainCount; ++a) {
      const int b = a % 3 == 0 ? a : a % r->chainCount + 1;
      PointMap expectedLabels = labels;
      PointMap expectedMarks = marks;
      for (int p = 0; p < gridSize; ++p) {
        const int chain = ChainOf(*r, p);
        if (chain > 0 && (chain == a || chain == b)) {
          expectedLabels[p] = 1;
          expectedMarks[p] = 50;
        }
      }
      SetGroupLabelOfChains(*r, 1, 50, a, b);
      EXPECT_EQ(MapDiagram(r->groupLabel), MapDiagram(expectedLabels)) << "chains " << a << " and " << b;
      EXPECT_EQ(MapDiagram(r->vitalPoints), MapDiagram(expectedMarks)) << "chains " << a << " and " << b;
      ExpectOnlyChanged(found, *r, {"groupLabel", "vitalPoints"});
      r->groupLabel = labels;
      r->vitalPoints = marks;

      for (int passedOver : {-1, -11, 5}) {
        EXPECT_EQ(ChainsTouchOtherRegion(*r, a, b, passedOver), ExpectedTouch(*r, a, b, passedOver))
            << "chains " << a << " and " << b << " passing over " << passedOver;
      }
      EXPECT_EQ(ChainsTouchDeadMark(*r, a, b), ExpectedTouch(*r, a, b, 0)) << "chains " << a << " and " << b;
    }
    EXPECT_TRUE(ChangedParts(found, RecordSnapshot(*r)).empty());
  }
  EXPECT_GT(gamesWithCaptures, 0);
}

}  // namespace
}  // namespace go::test
