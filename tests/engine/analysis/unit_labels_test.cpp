// Tests of the unit labelling: the atari-chain fill, the links that join
// stones into units, and the openness classes with their extension marks.
#include "engine/analysis/unit_labels.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/analysis/territory_map.h"
#include "engine/core/chain_tactics.h"
#include "game/board_predicates.h"
#include "game/codes.h"
#include "support/board_diagram.h"
#include "support/record_snapshot.h"
#include "support/symmetry_check.h"

namespace go::test {
namespace {

// The passes that run before the labelling: chain tactics and the region map
// (which also clears the marks and the stone labels).
void PrepareLabels(GameRecord& r) {
  UpdateChainTactics(r);
  ClassifyEmptyRegions(r);
}

// The two label walks of the analysis over a prepared board: chains in atari
// first, then the units; answers the counter after the chains in atari. When
// first is a stone, its unit is filled before the walk over the units.
int LabelChainsAndUnits(GameRecord& r, int first = 0) {
  r.floodCount = 0;
  r.floodStones = 0;
  for (int i = r.moveCount; i >= 1; --i) {
    const int s = r.moveList[i];
    if (s <= 0 || !IsStone(r, s) || r.groupLabel[s] != 0 || r.chainLiberties[s] != 1) continue;
    r.floodCount += unitNumberStep;
    r.floodParam = r.floodCount + atariChainLabelBase;
    r.floodColour = r.boardColour[s];
    FillAtariChainLabel(r, s);
  }
  const int lastAtari = r.floodCount;
  const auto fillUnit = [&r](int s) {
    if (s <= 0 || !IsStone(r, s) || r.groupLabel[s] != 0) return;
    r.floodCount += unitNumberStep;
    r.floodColour = r.boardColour[s];
    r.floodOtherColour = Opponent(r.boardColour[s]);
    FillConnectedUnit(r, s);
    r.floodStones = 0;
  };
  if (first != 0) fillUnit(first);
  for (int i = r.moveCount; i >= 1; --i) fillUnit(r.moveList[i]);
  return lastAtari;
}

void LabelAll(GameRecord& r) {
  PrepareLabels(r);
  AddUnitOpenness(r, LabelChainsAndUnits(r));
}

// The labels of the stones, . on empty points.
std::string LabelDiagram(const GameRecord& r) {
  return PrintBoard([&r](int p) -> std::string {
    return IsStone(r, p) ? std::to_string(r.groupLabel[p]) : ".";
  });
}

// The marks of the openness count (the extension marks 8, 9 and 10) on empty
// points, other marks ?, stones X and O.
std::string ExtensionDiagram(const GameRecord& r, const PointMap& before) {
  return PrintBoard([&r, &before](int p) -> std::string {
    if (Holds(r, p, black)) return "X";
    if (Holds(r, p, white)) return "O";
    if (r.vitalPoints[p] == before[p]) return r.vitalPoints[p] == 0 ? "." : "?";
    return std::to_string(r.vitalPoints[p]);
  });
}

TEST(FillAtariChainLabel, LabelsTheChainAloneAndNotItsDiagonalFriends) {
  auto r = MakePosition(
      ". X . . .\n"
      "X O X . .\n"
      "O O . X .\n"
      "X . X . .");
  PrepareLabels(*r);
  r->floodParam = 2010;
  r->floodColour = white;
  FillAtariChainLabel(*r, At(2, 3));
  EXPECT_EQ(LabelDiagram(*r), Diagram(". 0 . . . . . . .\n"
                                      "0 2010 0 . . . . . .\n"
                                      "2010 2010 . 0 . . . . .\n"
                                      "0 . 0 . . . . . .\n"
                                      ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
                                      ". . . . . . . . .\n. . . . . . . . ."));
}

TEST(FillConnectedUnit, CountsTheStonesOfTheUnitAndWritesTheCounter) {
  auto r = MakePosition(
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". . X X . . .\n"
      ". . . . X . .\n"
      ". . . . . . .");
  PrepareLabels(*r);
  r->floodCount = 70;
  r->floodStones = 0;
  r->floodColour = black;
  r->floodOtherColour = white;
  FillConnectedUnit(*r, At(3, 3));
  EXPECT_EQ(r->floodStones, 3);
  EXPECT_EQ(r->groupLabel[At(3, 3)], 70);
  EXPECT_EQ(r->groupLabel[At(4, 3)], 70);
  EXPECT_EQ(r->groupLabel[At(5, 4)], 70);
}

struct LinkCase {
  const char* name;
  const char* diagram;
  int from;
  int to;
  bool joined;
  // When set, the case stands in for the earlier passes: regionCode on every
  // empty point but the claimed ones, which get black territory, and, in place
  // of their marks, only the marks listed.
  int regionCode = 0;
  std::vector<std::pair<int, int>> marks = {};  // (point, mark) in vitalPoints
  std::vector<int> claimed = {};
};

// Whether the two stones of each case end in one unit, in all eight
// symmetries and with the fill started from either stone, so that every link
// is tried both ways round.
void ExpectLinks(const std::vector<LinkCase>& cases) {
  for (const LinkCase& c : cases) {
    for (const bool fromFirst : {true, false}) {
      const std::string start =
          std::string(c.name) + (fromFirst ? ", filled from the first stone" : ", filled from the second stone");
      ForEachSymmetry(start, c.diagram, [&](GameRecord& r, int s) {
        PrepareLabels(r);
        if (c.regionCode != 0) {
          for (int p = 0; p < gridSize; ++p) {
            if (IsOnBoard(p) && IsEmpty(r, p)) r.groupLabel[p] = c.regionCode;
          }
          for (const int p : c.claimed) r.groupLabel[TransformPoint(p, s)] = blackTerritory;
          r.vitalPoints.fill(0);
          for (const auto& [p, mark] : c.marks) r.vitalPoints[TransformPoint(p, s)] = mark;
        }
        const int from = TransformPoint(c.from, s);
        const int to = TransformPoint(c.to, s);
        LabelChainsAndUnits(r, fromFirst ? from : to);
        EXPECT_NE(r.groupLabel[from], 0);
        EXPECT_EQ(r.groupLabel[from] == r.groupLabel[to], c.joined) << LabelDiagram(r);
      });
    }
  }
}

// Whether two stones end in one unit, for the links of the unit fill.
TEST(FillConnectedUnit, LinksJoinStonesWhereTheCuttingPointsAreNotHeld) {
  ExpectLinks({
      {"diagonal with empty cutting points", ". . . . . .\n. . . . . .\n. . X . . .\n. . . X . .\n. . . . . .",
       At(3, 3), At(4, 4), true},
      {"diagonal cut by two strong opponent stones", ". . . . . .\n. . . . . .\n. . X O . .\n. . O X . .\n. . . . . .",
       At(3, 3), At(4, 4), false},
      {"one-point jump in open space", ". . . . . . .\n. . . . . . .\n. . . . . . .\n. X . X . . .\n. . . . . . .",
       At(2, 4), At(4, 4), true},
      {"knight's move in open space", ". . . . . . .\n. . . . . . .\n. . . . X . .\n. . X . . . .\n. . . . . . .",
       At(3, 4), At(5, 3), true},
      {"two-point jump to a stone with three liberties",
       ". . . . . . . .\n. . . . . . . .\n. . . . . . . .\n. X . . X . . .\n. . . . . . . .", At(2, 4), At(5, 4), true},
      {"one-point jump over an opponent stone",
       ". . . . . . .\n. . . . . . .\n. . . . . . .\n. X O X . . .\n. . . . . . .", At(2, 4), At(4, 4), false},
      {"stones five points apart",
       ". . . . . . . .\n. . . . . . . .\n. . . . . . . .\nX . . . . X . .\n. . . . . . . .", At(1, 4), At(6, 4),
       false},
  });
}

// A diagonal whose cutting point (-1,0) is empty but marked, in claimed space,
// while an opponent stone holds the other: on the second line, beside a stone
// with two liberties, the marked point cuts; a liberty more, or one line
// further in, and the diagonal holds. In unclaimed space the mark always cuts.
TEST(FillConnectedUnit, MarkedCuttingPointOfADiagonalCutsOnlyBesideTheEdge) {
  const char* secondLine =
      ". . . . . .\n"
      ". . . . . .\n"
      "O X O . . .\n"
      ". . X . . .\n"
      ". . . . . .";
  const char* secondLineThreeLiberties =
      ". . . . . .\n"
      ". . . . . .\n"
      ". X O . . .\n"
      ". . X . . .\n"
      ". . . . . .";
  const char* thirdLine =
      ". . . . . . .\n"
      ". . . . . . .\n"
      ". O X O . . .\n"
      ". . . X . . .\n"
      ". . . . . . .";
  ExpectLinks({
      {"second line, two liberties", secondLine, At(3, 4), At(2, 3), false, blackTerritory,
       {{At(2, 4), blackExtensionMark}}},
      {"second line, three liberties", secondLineThreeLiberties, At(3, 4), At(2, 3), true, blackTerritory,
       {{At(2, 4), blackExtensionMark}}},
      {"second line, no mark", secondLine, At(3, 4), At(2, 3), true, blackTerritory},
      {"third line, two liberties", thirdLine, At(4, 4), At(3, 3), true, blackTerritory,
       {{At(3, 4), blackExtensionMark}}},
      {"third line, unclaimed space", thirdLine, At(4, 4), At(3, 3), false, neutralRegion,
       {{At(3, 4), blackExtensionMark}}},
  });
}

// The knight's move over a marked point joins only where the space beside it
// is claimed: the point beside the start, read on the side of the target. A
// marked point beside the start with an own stone behind it, toward the
// target's line, refuses the move as well. The two-point jump is refused
// under an opponent stone on a shoulder and when a pair of opponent stones
// pinches it, and not for a pair on one side.
TEST(FillConnectedUnit, MarkedKnightsMovesAndPinchedTwoPointJumps) {
  const char* knight = ". . . . . . .\n. . . . . . .\n. . . . X . .\n. . X . . . .\n. . . . . . .";
  const char* knightWithStoneBehind = ". . . . . . .\n. . . X . . .\n. . . . X . .\n. . X . . . .\n. . . . . . .";
  ExpectLinks({
      {"knight's move over a mark in claimed space", knight, At(3, 4), At(5, 3), true, blackTerritory,
       {{At(4, 4), blackExtensionMark}}},
      {"knight's move over a mark in unclaimed space", knight, At(3, 4), At(5, 3), false, neutralRegion,
       {{At(4, 4), blackExtensionMark}}},
      {"knight's move over a mark, the points beside the start toward the target claimed", knight, At(3, 4),
       At(5, 3), true, neutralRegion, {{At(4, 4), blackExtensionMark}}, {At(3, 3), At(5, 4)}},
      {"knight's move over a mark, the points beside the start away from the target claimed", knight, At(3, 4),
       At(5, 3), false, neutralRegion, {{At(4, 4), blackExtensionMark}}, {At(3, 5), At(5, 2)}},
      {"knight's move, a marked point beside the start with an own stone behind it", knightWithStoneBehind,
       At(3, 4), At(5, 3), false, neutralRegion, {{At(3, 3), blackExtensionMark}}},
      {"knight's move, a marked point beside the start", knight, At(3, 4), At(5, 3), true, neutralRegion,
       {{At(3, 3), blackExtensionMark}}},
      {"two-point jump under an opponent shoulder",
       ". . . . . . . .\n. . . . . . . .\n. O . . . . . .\n. X . . X . . .\n. . O . . . . .", At(2, 4), At(5, 4),
       false},
      {"two-point jump pinched",
       ". . . . . . . .\n. . . . . . . .\n. O . . . . . .\n. X . . X . . .\n. . . . . . . .\n. . O . . . . .",
       At(2, 4), At(5, 4), false},
      {"two-point jump with a pair of opponent stones on one side",
       ". . . . . . . .\n. . O . . . . .\n. O . . . . . .\n. X . . X . . .\n. . . . . . . .", At(2, 4), At(5, 4),
       true},
  });
}

// The far links past three empty points: four points straight, or four and
// one off the line, where the empty points between carry a region code above
// the neutral one; three and two off the line where the space next to the
// stone is claimed (a code above 3900). Four and one off the line reads the
// second point on the line or the one beside it toward the target, never the
// one on the far side; three and two off reads the point ahead of the stone or
// the one beside it toward the target, from either end.
TEST(FillConnectedUnit, FarLinksNeedTheSpaceBetweenClaimed) {
  const char* straight = ". . . . . . . .\n. . . . . . . .\n. . . . . . . .\n. X . . . X . .\n. . . . . . . .";
  const char* offLine = ". . . . . . . .\n. . . . . . . .\n. . . . . X . .\n. X . . . . . .\n. . . . . . . .";
  const char* diagonal = ". . . . . . . .\n. . . . X . . .\n. . . . . . . .\n. X . . . . . .\n. . . . . . . .";
  ExpectLinks({
      {"four points straight, claimed", straight, At(2, 4), At(6, 4), true, blackTerritory},
      {"four points straight, unclaimed", straight, At(2, 4), At(6, 4), false, neutralRegion},
      {"four points and one off the line, claimed", offLine, At(2, 4), At(6, 3), true, blackTerritory},
      {"four points and one off the line, unclaimed", offLine, At(2, 4), At(6, 3), false, neutralRegion},
      {"four points and one off the line, the point on the line claimed", offLine, At(2, 4), At(6, 3), true,
       neutralRegion, {}, {At(4, 4)}},
      {"four points and one off the line, the point toward the target claimed", offLine, At(2, 4), At(6, 3), true,
       neutralRegion, {}, {At(4, 3)}},
      {"four points and one off the line, the point on the far side claimed", offLine, At(2, 4), At(6, 3), false,
       neutralRegion, {}, {At(4, 5)}},
      {"three points and two off the line, claimed", diagonal, At(2, 4), At(5, 2), true, blackTerritory},
      {"three points and two off the line, unclaimed", diagonal, At(2, 4), At(5, 2), false, neutralRegion},
      {"three points and two off the line, the points ahead claimed", diagonal, At(2, 4), At(5, 2), true,
       neutralRegion, {}, {At(3, 4), At(4, 2)}},
      {"three points and two off the line, the points beside toward the target claimed", diagonal, At(2, 4),
       At(5, 2), true, neutralRegion, {}, {At(2, 3), At(5, 3)}},
      {"three points and two off the line, the points beside away from the target claimed", diagonal, At(2, 4),
       At(5, 2), false, neutralRegion, {}, {At(2, 5), At(5, 1)}},
  });
}

// The large knight's move along the second line, toward a first-line stone:
// made on an open edge, not past an opponent stone on the far point.
TEST(FillConnectedUnit, LargeKnightsMoveAlongTheEdge) {
  ExpectLinks({
      {"open edge", ". . . . X .\n. X . . . .\n. . . . . .\n. . . . . .", At(2, 2), At(5, 1), true},
      {"opponent stones beside both ends", ". O . . X .\n. X . . O .\n. . . . . .\n. . . . . .", At(2, 2), At(5, 1),
       false},
  });
}

// A one-point jump over a marked gap: a jump cut mark always refuses it; any
// other mark refuses it unless the space beside it is already claimed, on one
// side, or on the other with nothing standing beyond the far stone there.
TEST(FillConnectedUnit, MarkedGapOfAOnePointJump) {
  const char* jump = ". . . . . . .\n. . . . . . .\n. . . . . . .\n. X . X . . .\n. . . . . . .";
  const char* stonesBeyond = ". . . . . . .\n. . . . . . .\n. . . . . . .\n. X . X . . .\nO . . . O . .";
  ExpectLinks({
      {"jump cut mark", jump, At(2, 4), At(4, 4), false, blackTerritory, {{At(3, 4), cutMarkJumpEnds}}},
      {"other mark in neutral space", jump, At(2, 4), At(4, 4), false, neutralRegion, {{At(3, 4), blackCutMark}}},
      {"other mark in claimed space", jump, At(2, 4), At(4, 4), true, blackTerritory, {{At(3, 4), blackCutMark}}},
      {"no mark in neutral space", jump, At(2, 4), At(4, 4), true, neutralRegion},
      {"other mark, claimed on one side", jump, At(2, 4), At(4, 4), true, neutralRegion, {{At(3, 4), blackCutMark}},
       {At(2, 3), At(4, 3)}},
      {"other mark, claimed on the other side", jump, At(2, 4), At(4, 4), true, neutralRegion,
       {{At(3, 4), blackCutMark}}, {At(2, 5), At(4, 5)}},
      {"other mark, claimed on the other side with stones beyond", stonesBeyond, At(2, 4), At(4, 4), false,
       neutralRegion, {{At(3, 4), blackCutMark}}, {At(2, 5), At(4, 5)}},
  });
}

TEST(AddUnitOpenness, LoneThirdLineStoneIsOpenTowardTheCentreOnly) {
  // Black on column 3 in open space: the far extension two points toward
  // the centre is marked, and the three other directions are closed.
  for (const int colour : {black, white}) {
    SCOPED_TRACE(colour);
    auto r = MakePosition(colour == black ? ". . .\n. . .\n. . .\n. . .\n. . X" : ". . .\n. . .\n. . .\n. . .\n. . O");
    PrepareLabels(*r);
    const PointMap before = r->vitalPoints;
    AddUnitOpenness(*r, LabelChainsAndUnits(*r));
    EXPECT_EQ(r->groupLabel[At(3, 5)], unitNumberStep + 3 * closedSideStep);
    EXPECT_EQ(r->vitalPoints[At(5, 5)], ExtensionMarkOf(colour)) << ExtensionDiagram(*r, before);
  }
}

struct OpennessCase {
  const char* name;
  const char* diagram;
  const char* marks;  // the new marks, stones as X and O
  const char* labels;
};

// Lone stones in open space that no side claims yet (every empty point
// neutral): their open directions, the marks those leave and the openness
// class, the same from every side of the board.
TEST(AddUnitOpenness, LoneStonesOpenTheSameWayFromEverySide) {
  const OpennessCase cases[] = {
      {"third line: open toward the centre", ". . .\n. . .\n. . .\n. . .\n. . X",
       ". . . . .\n. . . . .\n. . . . .\n. . . . .\n. . X . 8", ". . .\n. . .\n. . .\n. . .\n. . 1510"},
      {"3-3 point: open along both lines", ". . .\n. . .\n. . O",
       ". . . . .\n. . . . .\n. . O . 9\n. . . . .\n. . 9 . .", ". . .\n. . .\n. . 1010"},
      {"second line: open toward the centre and along the edge", ". .\n. .\n. .\n. .\n. .\n. .\n. X",
       ". . . .\n. . . .\n. . . .\n. . . .\n. . . .\n. . 8 .\n. X . 8", ". .\n. .\n. .\n. .\n. .\n. .\n. 1010"},
      {"centre: closed every way", ". . . . .\n. . . . .\n. . . . .\n. . . . .\n. . . . X",
       ". . . . .\n. . . . .\n. . . . .\n. . . . .\n. . . . X",
       ". . . . .\n. . . . .\n. . . . .\n. . . . .\n. . . . 2010"},
  };
  for (const OpennessCase& c : cases) {
    ForEachSymmetry(c.name, c.diagram, [&](GameRecord& r, int s) {
      PrepareLabels(r);
      for (int p = 0; p < gridSize; ++p) {
        if (IsOnBoard(p) && IsEmpty(r, p)) r.groupLabel[p] = neutralRegion;
      }
      const PointMap before = r.vitalPoints;
      AddUnitOpenness(r, LabelChainsAndUnits(r));
      EXPECT_EQ(ExtensionDiagram(r, before), Diagram(TransformDiagram(c.marks, s)));
      EXPECT_EQ(LabelDiagram(r), Diagram(TransformDiagram(c.labels, s)));
    });
  }
}

// A third-line stone with an opponent stone beside it extends only one point:
// the near point gets the colour's mark unless it already carries one.
TEST(CountClosedDirections, NearExtensionBesideAnOpponentKeepsAnEarlierMark) {
  const char* diagram = ". . .\n. . .\n. . .\n. . O\n. . X";
  for (const int earlier : {0, 3}) {
    SCOPED_TRACE(earlier);
    auto r = MakePosition(diagram, {At(3, 5), At(3, 4)});
    PrepareLabels(*r);
    for (int p = 0; p < gridSize; ++p) {
      if (IsOnBoard(p) && IsEmpty(*r, p)) r->groupLabel[p] = neutralRegion;
    }
    LabelChainsAndUnits(*r);
    r->vitalPoints[At(4, 5)] = earlier;
    EXPECT_EQ(CountClosedDirections(*r, At(3, 5)), 3);
    EXPECT_EQ(r->vitalPoints[At(4, 5)], earlier == 0 ? blackExtensionMark : earlier);
    EXPECT_EQ(r->vitalPoints[At(5, 5)], 0);
  }
}

// A second-line stone opens along the edge at the point beside it one line
// in, or further along when an opponent stone stands on that line.
TEST(CountClosedDirections, SecondLineTargetStepsAroundAnOpponent) {
  struct Case {
    const char* name;
    const char* diagram;
    int target;
  };
  const Case cases[] = {
      {"open line", ". . . .\n. . . .\n. . . .\n. . . .\n. . . .\n. . . .\n. X . .", At(3, 6)},
      {"opponent beyond the point", ". . . .\n. . . .\n. . . .\n. . . .\n. . . .\n. . . O\n. X . .", At(3, 5)},
      {"opponent wall beyond", ". . . .\n. . . .\n. . . .\n. . . .\n. . . O\n. . . O\n. X . .", At(2, 5)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = MakePosition(c.diagram);
    PrepareLabels(*r);
    for (int p = 0; p < gridSize; ++p) {
      if (IsOnBoard(p) && IsEmpty(*r, p)) r->groupLabel[p] = neutralRegion;
    }
    r->vitalPoints.fill(0);
    LabelChainsAndUnits(*r);
    CountClosedDirections(*r, At(2, 7));
    for (const int q : {At(3, 6), At(3, 5), At(2, 5)}) {
      EXPECT_EQ(r->vitalPoints[q], q == c.target ? blackExtensionMark : 0) << q;
    }
  }
}

TEST(AddUnitOpenness, CentreStoneFindsNoOpenExtensionAndJoinsTheAtariClass) {
  auto r = MakePosition(". . . . .\n. . . . .\n. . . . .\n. . . . .\n. . . . X");
  LabelAll(*r);
  EXPECT_EQ(r->groupLabel[At(5, 5)], unitNumberStep + atariOrClosedLabel);
}

TEST(CountClosedDirections, FarExtensionPointAlreadyMarkedBecomesShared) {
  auto r = MakePosition(". . .\n. . .\n. . .\n. . .\n. . X");
  PrepareLabels(*r);
  LabelChainsAndUnits(*r);
  r->vitalPoints[At(5, 5)] = whiteExtensionMark;
  EXPECT_EQ(CountClosedDirections(*r, At(3, 5)), 3);
  EXPECT_EQ(r->vitalPoints[At(5, 5)], sharedExtensionMark);
}

TEST(AddUnitOpenness, LeavesChainsInAtariAloneAndRaisesEachUnitOnce) {
  // Black takes back the corner and captures again: its stone on the 1-1
  // point stands twice in the move list. The white stone in the far corner
  // is left in atari.
  auto r = MakePosition("");
  PlayMoves(*r, {At(1, 1), At(1, 2), 0, At(2, 1), At(1, 3), 0, At(2, 2), 0, At(1, 1), At(9, 9), At(3, 1), 0, At(8, 9)});
  ASSERT_EQ(r->boardColour[At(1, 1)], black);
  ASSERT_EQ(r->boardColour[At(2, 1)], empty);
  ASSERT_EQ(r->chainLiberties[At(9, 9)], 1);
  PrepareLabels(*r);
  const int lastAtari = LabelChainsAndUnits(*r);
  ASSERT_EQ(lastAtari, 10);
  GameRecord copy = *r;
  const int closed = CountClosedDirections(copy, At(1, 1));
  ASSERT_GE(closed, 1);
  AddUnitOpenness(*r, lastAtari);
  EXPECT_EQ(r->groupLabel[At(9, 9)], atariChainLabelBase + unitNumberStep);
  for (const int p : {At(1, 1), At(1, 3), At(2, 2), At(3, 1)}) {
    EXPECT_EQ(r->groupLabel[p], 3 * unitNumberStep + closedSideStep * closed) << LabelDiagram(*r);
  }
}

// A diagonal whose cutting points are both white stones, one of them in
// atari: it joins only when that stone can simply be taken.
TEST(FillConnectedUnit, DiagonalJoinsOverACuttingStoneThatCanBeTaken) {
  const char* diagram =
      ". . . . . .\n"
      ". . . X . .\n"
      ". . X O . .\n"
      ". . O X . .\n"
      ". . . . . .";
  struct Case {
    const char* name;
    int escape;
    int ko;
    bool joined;
  };
  const Case cases[] = {
      {"taken simply", 0, 0, true},
      {"escapes by extending", 2, 0, false},
      {"ko-like stone", 0, 1, false},
  };
  for (const Case& c : cases) {
    ForEachSymmetry(c.name, diagram, [&](GameRecord& r, int s) {
      PrepareLabels(r);
      const int cutting = TransformPoint(At(4, 3), s);
      ASSERT_EQ(r.chainLiberties[cutting], 1);
      for (const int p : {cutting, TransformPoint(At(3, 4), s)}) r.eyeShapeFlag[ChainOf(r, p)] = 0;
      const int cut = ChainOf(r, cutting);
      r.escapeLiberties[cut] = c.escape;
      r.koShapeFlag[cut] = c.ko;
      r.snapbackPartner[cut] = 0;
      LabelChainsAndUnits(r);
      EXPECT_EQ(r.groupLabel[TransformPoint(At(3, 3), s)] == r.groupLabel[TransformPoint(At(4, 4), s)], c.joined)
          << LabelDiagram(r);
    });
  }
}

// Random games: the labelling writes only the stone labels and the marks,
// labels every stone, keeps each chain in one unit, and gives labels above
// atariOrClosedLabel to chains in atari (and units without an open direction).
TEST(UnitLabels, RandomGamesWriteOnlyLabelsAndMarks) {
  for (unsigned seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    auto r = MakePosition("");
    PlayMoves(*r, RandomLegalGame(seed, 20 + static_cast<int>(seed) * 3));
    PrepareLabels(*r);
    const RecordSnapshot before(*r);
    AddUnitOpenness(*r, LabelChainsAndUnits(*r));
    std::map<int, int> colourOfLabel;
    for (const std::string& part : ChangedParts(before, RecordSnapshot(*r))) {
      EXPECT_TRUE(part == "groupLabel" || part == "vitalPoints") << part;
    }
    for (int p = 0; p < gridSize; ++p) {
      if (!IsOnBoard(p)) continue;
      const int label = r->groupLabel[p];
      if (IsEmpty(*r, p)) {
        EXPECT_EQ(label, before.parts()[3].second[p]) << "region code changed at " << p;
        continue;
      }
      EXPECT_GT(label, 0);
      EXPECT_EQ(statusDigit(label), 0);
      for (const int d : neighbourOffsets) {
        if (Holds(*r, p + d, r->boardColour[p])) {
          EXPECT_EQ(r->groupLabel[p + d], label);
        }
      }
      const auto [it, fresh] = colourOfLabel.emplace(label, r->boardColour[p]);
      EXPECT_EQ(it->second, r->boardColour[p]) << "unit of two colours at " << p;
      if (r->chainLiberties[p] == 1) {
        EXPECT_GT(label, atariOrClosedLabel);
      }
    }
    for (int p = 0; p < gridSize; ++p) {
      const int mark = r->vitalPoints[p];
      if (mark != before.parts()[4].second[p]) {
        EXPECT_TRUE(mark == blackExtensionMark || mark == whiteExtensionMark || mark == sharedExtensionMark) << p;
      }
    }
  }
}

}  // namespace
}  // namespace go::test
