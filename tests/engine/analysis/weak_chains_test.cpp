// Tests of the weak-chain marks for the eye evaluators and of the lowering of
// weak groups whose eye space the opponent enters at the edge.
#include "engine/analysis/weak_chains.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/analysis/group_labels.h"
#include "engine/analysis/territory_map.h"
#include "engine/core/chain_tactics.h"
#include "game/codes.h"
#include "support/board_diagram.h"
#include "support/record_snapshot.h"
#include "support/symmetry_check.h"

namespace go::test {
namespace {

// A whole 9x9 map printed from the numbers of a partial diagram, 0 elsewhere.
std::string ExpectedMap(std::string_view diagram) {
  PointMap expected{};
  WriteMap(expected, diagram);
  return MapDiagram(expected);
}

// Gives every stone of colour the label, as the unit labelling would.
void LabelStones(GameRecord& r, int colour, int label) {
  for (int p = firstPoint; p <= lastPoint; ++p) {
    if (r.boardColour[p] == colour) r.groupLabel[p] = label;
  }
}

// The check runs one way: a changed part missing from maps fails, but a listed map that stayed the
// same passes. An empty list therefore demands that nothing changed at all.
void ExpectOnlyChanged(const RecordSnapshot& before, const GameRecord& r, const std::vector<std::string>& maps) {
  for (const std::string& changed : ChangedParts(before, RecordSnapshot(r))) {
    EXPECT_NE(std::find(maps.begin(), maps.end(), changed), maps.end()) << changed << " was written";
  }
}

// ---- MarkWeakChains ----

// One black group of two chains: A down column 3 and the stone B at (5,3),
// beside the white stone at (6,3) in atari. The black stones (6,2) and (6,4)
// are chains of their own, outside the group.
constexpr const char* kWeakGroup =
    ". . . . . . .\n"
    ". . X . . X .\n"
    ". . X . X O .\n"
    ". . . . . X .";
// Each constant is one stone standing for its chain. Chain A also holds (3,2), so a fixture that
// relabels A has to write both points.
constexpr int kChainA = At(3, 3);
constexpr int kChainB = At(5, 3);
// Black holds (5,3), (6,2) and (6,4) around this stone, which leaves (7,3) as its one liberty.
constexpr int kAtari = At(6, 3);

const char* const kBothMarked = ". . . . . . .\n. . 1 . . . .\n. . 1 . 1 . .";
const char* const kOnlyA = ". . . . . . .\n. . 1 . . . .\n. . 1 . . . .";
const char* const kOnlyB = ". . . . . . .\n. . . . . . .\n. . . . 1 . .";

struct WeakCase {
  const char* name;
  // Runs after the group has been labelled 2013 and before the snapshot, so it may override labels
  // as well as tactics, and its own writes are not counted as changes.
  std::function<void(GameRecord&)> fixture;
  const char* expected;  // regionMarks afterwards, "" for none
};

TEST(MarkWeakChains, MarksTheChainsOfAWeakGroupWithoutTerritoryOrCapture) {
  // The tactics maps set below are indexed by chain number, while groupLabel is indexed by point,
  // so points go through this lookup first.
  const auto chain = [](GameRecord& r, int p) { return ChainOf(r, p); };
  const WeakCase cases[] = {
      {"no territory, the atari stone can escape: both chains",
       [&](GameRecord& r) { r.escapeLiberties[chain(r, kAtari)] = 1; }, kBothMarked},
      {"white chain in atari that cannot escape beside the group: none", [](GameRecord&) {}, ""},
      {"own territory beside chain A: none",
       [&](GameRecord& r) {
         // The atari stone has to be able to escape here, because a capturable one already leaves
         // the group unmarked, as the case before shows. With that ruled out, the territory at
         // (2,2), next to the stone (3,2) of A, is what decides.
         r.escapeLiberties[chain(r, kAtari)] = 1;
         r.groupLabel[At(2, 2)] = blackTerritory;
       },
       ""},
      {"white territory is not its own",
       [&](GameRecord& r) {
         r.escapeLiberties[chain(r, kAtari)] = 1;
         r.groupLabel[At(2, 2)] = whiteTerritory;
       },
       kBothMarked},
      {"ko shape keeps A out",
       [&](GameRecord& r) {
         // A flag on A takes out A alone. B carries the same label and is still marked, so this
         // test is made per chain, whereas territory and a capturable neighbour rule out the whole
         // group.
         r.escapeLiberties[chain(r, kAtari)] = 1;
         r.koShapeFlag[chain(r, kChainA)] = 1;
       },
       kOnlyB},
      {"escape liberties keep A out",
       [&](GameRecord& r) {
         r.escapeLiberties[chain(r, kAtari)] = 1;
         r.escapeLiberties[chain(r, kChainA)] = 1;
       },
       kOnlyB},
      {"snapback partner keeps B out",
       [&](GameRecord& r) {
         r.escapeLiberties[chain(r, kAtari)] = 1;
         r.snapbackPartner[chain(r, kChainB)] = chain(r, kAtari);
       },
       kOnlyA},
      {"label atariOrClosedLabel is not weak enough; B alone is now a group beside the atari stone",
       [&](GameRecord& r) {
         // Two reasons work together: A at 2000 is not above the limit, and B, still 2013, touches
         // an atari stone that cannot escape. The next case lets that stone escape, and B is then
         // marked.
         r.groupLabel[At(3, 2)] = 2000;
         r.groupLabel[At(3, 3)] = 2000;
       },
       ""},
      {"label atariOrClosedLabel on A, B alone beside an escaping atari stone",
       [&](GameRecord& r) {
         r.escapeLiberties[chain(r, kAtari)] = 1;
         r.groupLabel[At(3, 2)] = 2000;
         r.groupLabel[At(3, 3)] = 2000;
       },
       kOnlyB},
  };
  for (const WeakCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = MakePosition(kWeakGroup);
    // If the white stone had a second liberty, the cases about capturing it would no longer test
    // what their names say.
    ASSERT_EQ(r->chainLiberties[kAtari], 1);
    // The two chains form one group only through this shared label. The black stones (6,2) and
    // (6,4) are left out of it, so they must stay unmarked too.
    for (int p : {At(3, 2), kChainA, kChainB}) r->groupLabel[p] = 2013;
    c.fixture(*r);
    const RecordSnapshot before(*r);
    MarkWeakChains(*r);
    EXPECT_EQ(MapDiagram(r->regionMarks), ExpectedMap(c.expected));
    ExpectOnlyChanged(before, *r, {"regionMarks"});
  }
}

TEST(MarkWeakChains, WhiteGroupIsJudgedByWhiteTerritory) {
  auto r = MakePosition(". O . .\n. O . .");
  LabelStones(*r, white, 2023);
  r->groupLabel[At(1, 1)] = blackTerritory;
  MarkWeakChains(*r);
  EXPECT_EQ(MapDiagram(r->regionMarks, 2, 4), Diagram(". 1 . .\n. 1 . ."));
  // The marks of the first call are still in the map, and the second expectation is an empty one,
  // so they have to be cleared in between.
  r->regionMarks.fill(0);
  r->groupLabel[At(1, 1)] = whiteTerritory;
  MarkWeakChains(*r);
  EXPECT_EQ(MapDiagram(r->regionMarks, 2, 4), Diagram(". . . .\n. . . ."));
}

TEST(MarkChainStones, MarksTheChainNotTheGroup) {
  auto r = MakePosition(kWeakGroup);
  for (int p : {At(3, 2), kChainA, kChainB}) r->groupLabel[p] = 2013;
  // B has the same label 2013 but is not connected to A on the board, so the marking has to follow
  // the chain and not the label.
  MarkChainStones(*r, kChainA);
  EXPECT_EQ(MapDiagram(r->regionMarks), ExpectedMap(kOnlyA));
}

// ---- ReduceEdgeEyes ----

// A black group on the second line toward high x (p at (8,5)) with its eye
// space at the edge; white at (9,6) and the black side point (9,4) let white
// slide in. Codes: 5000 black territory, 3200 black side.
constexpr const char* kEdgeGroup =
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . X X\n"
    ". . . . . . X . .\n"
    ". . . . . . X X .\n"
    ". . . . . . . . O";
constexpr const char* kEdgeCodes =
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . 5000 3200\n"
    ". . . . . . . . 5000";

TEST(ReduceEdgeEyes, SecondLineGroupLosesAnEyeWhereTheOpponentSlidesInFromItsSidePoint) {
  ForEachSymmetry(kEdgeGroup, [](GameRecord& r, int s) {
    // The stones are labelled first and the codes laid over them. The dots of the code diagram
    // leave a point as it is: the black stones lie under dots and still count as 1003 afterwards.
    LabelStones(r, black, 1003);
    WriteMap(r.groupLabel, TransformDiagram(kEdgeCodes, s));
    const RecordSnapshot before(r);
    ReduceEdgeEyes(r);
    const int entry = TransformPoint(At(9, 4), s);
    for (int p = firstPoint; p <= lastPoint; ++p) {
      if (r.boardColour[p] == black) {
        // The entry (9,4) touches territory at (8,4) and (9,5). Two such neighbours cost one step,
        // as in the ApplyEdgeIntrusion cases, so 1003 becomes 1002 on every stone of the group.
        EXPECT_EQ(r.groupLabel[p], 1002) << p;
      }
      EXPECT_EQ(r.vitalPoints[p], p == entry ? 4 : 0) << p;
    }
    ExpectOnlyChanged(before, r, {"groupLabel", "vitalPoints"});
  });
}

TEST(ReduceEdgeEyes, StrongOrOpenGroupsAreLeftAlone) {
  // 1000 and 1005 have last digits 0 and 5, on either side of the 3 that is lowered above; 983 has
  // the 3 but lies below 1000. ApplyEdgeIntrusion itself does lower a 1005, so this filter belongs
  // to ReduceEdgeEyes.
  for (int label : {1000, 1005, 983}) {
    SCOPED_TRACE(label);
    auto r = MakePosition(kEdgeGroup);
    LabelStones(*r, black, label);
    WriteMap(r->groupLabel, kEdgeCodes);
    const RecordSnapshot before(*r);
    ReduceEdgeEyes(*r);
    ExpectOnlyChanged(before, *r, {});
  }
}

// Off the second line, an own stone two points further toward the edge: the
// high sides accept it in place of the line, the low sides do not.
constexpr const char* kOwnStoneAhead =
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . X . .\n"
    ". . . . . . . . .\n"
    ". . . . . . X . X\n"
    ". . . . . . . O .";
constexpr const char* kOwnStoneAheadCodes =
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . 5000 3200 .\n"
    ". . . . . . . 5000 .";

TEST(ReduceEdgeEyes, OwnStoneTwoPointsAwayStandsForTheSecondLineOnlyOnTheHighSides) {
  ForEachSymmetry(kOwnStoneAhead, [](GameRecord& r, int s) {
    LabelStones(r, black, 1003);
    WriteMap(r.groupLabel, TransformDiagram(kOwnStoneAheadCodes, s));
    const int p = TransformPoint(At(7, 5), s);
    const int ahead = TransformPoint(At(9, 5), s) - p;
    // Two points further is an offset of 2 along one axis and 42 along the other, negative toward
    // the low sides. Four of the eight symmetries therefore expect the group to be lowered and
    // four expect it untouched.
    const bool highSide = ahead == 42 || ahead == 2;
    ReduceEdgeEyes(r);
    EXPECT_EQ(r.groupLabel[p], highSide ? 1002 : 1003);
    EXPECT_EQ(r.vitalPoints[TransformPoint(At(8, 4), s)], highSide ? 4 : 0);
  });
}

// ---- ApplyEdgeIntrusion ----

// The entry point d = (4,4); the black group at (1,1) and (7,7) is labelled
// 1005, the black stone at (1,7) 1015.
struct IntrusionCase {
  const char* name;
  const char* stones;
  const char* codes;
  // The last digit carries the result: 1005 down three is 1002.
  int label;  // of the group afterwards
  // Separate from the label, since an entry can be marked while the group keeps its 1005.
  bool marked;
};

// The black stones stand in corners, away from (4,4) and its neighbours, so with this diagram the
// codes alone decide the result.
constexpr const char* kPlain =
    "X . . . . . .\n. . . . . . .\n. . . . . . .\n. . . . . . .\n. . . . . . .\n. . . . . . .\nX . . . . . X";
// With territory at (3,4), (5,4) and (4,5), the open side of the entry is (4,3), and the far
// diagonals are (3,5) and (5,5), both white here.
constexpr const char* kDiagonalsBelow =
    "X . . . . . .\n. . . . . . .\n. . . . . . .\n. . . . . . .\n. . O . O . .\n. . . . . . .\nX . . . . . X";
constexpr const char* kOneDiagonalBelow =
    "X . . . . . .\n. . . . . . .\n. . . . . . .\n. . . . . . .\n. . O . . . .\n. . . . . . .\nX . . . . . X";
// White on (4,3) fills the fourth neighbour. With (5,5) empty the loss would be two, but the
// territory at (5,3), reached from (5,4) around that stone, gives one back: 1005 to 1004.
constexpr const char* kStoneAboveOneBelow =
    "X . . . . . .\n. . . . . . .\n. . . O . . .\n. . . . . . .\n. . O . . . .\n. . . . . . .\nX . . . . . X";

// Codes are read from the top left, so the fifth number of the fourth row is (5,4) and the fourth
// number of the fifth row is (4,5). The last case repeats the layout of the second with 4000 for
// 5000, which shows that the territory code passed in is what gets matched.
const IntrusionCase kIntrusionCases[] = {
    {"one territory neighbour: nothing", kPlain, ". . . .\n. . . .\n. . . .\n. . . . 5000", 1005, false},
    {"two neighbours: down one", kPlain, ". . . .\n. . . .\n. . . .\n. . . . 5000\n. . . 5000", 1004, true},
    {"two neighbours whose territory goes on: stays", kPlain,
     ". . . .\n. . . .\n. . . .\n. . . . 5000 5000\n. . . 5000\n. . . 5000", 1005, true},
    {"three neighbours, the far diagonals occupied: down three", kDiagonalsBelow,
     ". . . .\n. . . .\n. . . .\n. . 5000 . 5000\n. . . 5000", 1002, true},
    {"three neighbours, one far diagonal open: down two", kOneDiagonalBelow,
     ". . . .\n. . . .\n. . . .\n. . 5000 . 5000\n. . . 5000", 1003, true},
    {"four neighbours: down three", kPlain, ". . . .\n. . . .\n. . . 5000\n. . 5000 . 5000\n. . . 5000", 1002,
     true},
    {"three neighbours, territory bending on around the occupied fourth: down one", kStoneAboveOneBelow,
     ". . . .\n. . . .\n. . . . 5000\n. . 5000 . 5000\n. . . 5000", 1004, true},
    {"four neighbours never bend on: down three", kOneDiagonalBelow,
     ". . . .\n. . . .\n. . . 5000 5000\n. . 5000 . 5000\n. . . 5000 5000", 1002, true},
    {"white territory does not count", kPlain, ". . . .\n. . . .\n. . . .\n. . . . 4000\n. . . 4000", 1005, false},
};

TEST(ApplyEdgeIntrusion, LowersTheGroupByHowMuchTerritoryTheEntryBreaksUp) {
  for (const IntrusionCase& c : kIntrusionCases) {
    SCOPED_TRACE(c.name);
    auto r = MakePosition(c.stones);
    r->groupLabel[At(1, 1)] = 1005;
    // This stone is not connected to (1,1) and shares only its label, so it shows that the whole
    // group is lowered and not just the chain of the stone passed in. The 1015 stone differs in
    // the unit number and must keep its label.
    r->groupLabel[At(7, 7)] = 1005;
    r->groupLabel[At(1, 7)] = 1015;
    WriteMap(r->groupLabel, c.codes);
    ApplyEdgeIntrusion(*r, At(4, 4), At(1, 1), blackTerritory);
    EXPECT_EQ(r->groupLabel[At(1, 1)], c.label);
    EXPECT_EQ(r->groupLabel[At(7, 7)], c.label);
    EXPECT_EQ(r->groupLabel[At(1, 7)], 1015);
    EXPECT_EQ(r->vitalPoints[At(4, 4)], c.marked ? 4 : 0);
  }
}

// ---- On random games ----

TEST(WeakChains, OnRandomGamesThePassesWriteOnlyTheirMaps) {
  int reduced = 0;
  for (unsigned seed = 1; seed <= 60; ++seed) {
    const std::vector<int> game = RandomLegalGame(seed, 40 + seed, 3);
    for (int colour : {black, white}) {
      SCOPED_TRACE("seed " + std::to_string(seed) + " codes of colour " + std::to_string(colour));
      auto r = std::make_unique<GameRecord>();
      PlayMoves(*r, game);
      UpdateChainTactics(*r);
      // The region pass also clears stone labels and marks, so the labels made by hand below have
      // to come after it.
      ClassifyEmptyRegions(*r);
      // Labels over the weak classes: one group per chain, digits 0..4; the side
      // and territory codes of one colour scattered over the empty points, so
      // that edge entries are found.
      std::mt19937 rng(seed);
      const int side = SideCode(colour);
      const int territory = TerritoryCode(colour);
      for (int p = firstPoint; p <= lastPoint; ++p) {
        const int chain = ChainOf(*r, p);
        if (chain > 0) {
          const int closedClass = chain % 2 == 0 ? atariOrClosedLabel : closedTwiceLabel;
          // The chain number keeps the labels of different chains apart, and its remainder by 5
          // gives the digit. Chain 4, for example, gets 2000 + 40 + 4 = 2044.
          r->groupLabel[p] = closedClass + unitNumberStep * chain + chain % 5;
        }
        // The generator is seeded with the game's seed, so a failing seed gives the same codes
        // again.
        if (IsOnBoard(p) && r->boardColour[p] == empty) r->groupLabel[p] = rng() % 2 == 0 ? side : territory;
      }
      // Taken after the labels and codes are in place, so that only writes of the two passes show
      // up as differences.
      const RecordSnapshot before(*r);
      const PointMap labels = r->groupLabel;
      const PointMap marks = r->vitalPoints;

      MarkWeakChains(*r);
      ExpectOnlyChanged(before, *r, {"regionMarks"});
      for (int p = 0; p < gridSize; ++p) {
        if (r->regionMarks[p] != 0) {
          EXPECT_GT(ChainOf(*r, p), 0) << p;
          EXPECT_GT(labels[p], atariOrClosedLabel) << p;
        }
      }
      // The next check compares with the same snapshot, so marks left by MarkWeakChains would be
      // reported as written by ReduceEdgeEyes.
      r->regionMarks.fill(0);

      ReduceEdgeEyes(*r);
      ExpectOnlyChanged(before, *r, {"groupLabel", "vitalPoints"});
      for (int p = 0; p < gridSize; ++p) {
        if (r->groupLabel[p] != labels[p]) {
          // Counts changed points over all games and both colours, so one lowered group adds as
          // many as it has stones.
          ++reduced;
          EXPECT_GT(ChainOf(*r, p), 0) << p;
          // Only the last digit may fall, without borrowing from the unit number: 2043 to 2041
          // passes, 2040 to 2039 would not.
          EXPECT_EQ(r->groupLabel[p] / 10, labels[p] / 10) << p;
          EXPECT_LT(r->groupLabel[p], labels[p]) << p;
        }
        if (r->vitalPoints[p] != marks[p]) {
          EXPECT_EQ(r->vitalPoints[p], 4) << p;
          EXPECT_EQ(r->boardColour[p], empty) << p;
        }
      }
    }
  }
  // The checks inside the loop pass trivially when nothing is lowered, so at least one label must
  // have changed for the test to mean anything.
  EXPECT_GT(reduced, 0) << "no game had an edge entry";
}

}  // namespace
}  // namespace go::test
