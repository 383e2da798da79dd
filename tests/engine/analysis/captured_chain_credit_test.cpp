// Tests of the eye value of captures: races between weak chains, the eyes a
// capture makes, the merge of the groups around a captured chain.
#include "engine/analysis/captured_chain_credit.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/chain_tactics.h"
#include "game/chain_walks.h"
#include "game/codes.h"
#include "tests/support/board_diagram.h"

namespace go::test {
namespace {

// The position with its chain tactics, and the labels that the earlier passes
// leave on its stones written from a map diagram of the same shape; every
// group of one label is a unit, whose stones every chain of it counts.
std::unique_ptr<GameRecord> Prepare(std::string_view diagram, std::string_view labels, int symmetry = 0) {
  auto r = MakePosition(TransformDiagram(diagram, symmetry));
  UpdateChainTactics(*r);
  WriteMap(r->groupLabel, TransformDiagram(labels, symmetry));
  for (int p = firstPoint; p <= lastPoint; ++p) {
    if (!IsStone(*r, p)) continue;
    int stones = 0;
    for (int q = firstPoint; q <= lastPoint; ++q) stones += IsStone(*r, q) && r->groupLabel[q] == r->groupLabel[p] ? 1 : 0;
    r->unitSize[ChainOf(*r, p)] = stones;
  }
  return r;
}

// The labels of the stones, '.' on the empty points.
std::string Labels(const GameRecord& r) {
  return PrintBoard([&r](int p) { return IsStone(r, p) ? std::to_string(r.groupLabel[p]) : "."; });
}

// ---- races ----

struct RaceCase {
  const char* name;
  const char* position;
  const char* labels;
  const char* labelsAfter;
  const char* settledAfter;
  bool partners;  // the two inner chains race each other
};

void PrintTo(const RaceCase& c, std::ostream* os) { *os << c.name; }

// White's inner chain has one eye in the corner (digit 2) and shares the
// liberty (3,1) with black's chain, which has no eye (digit 0), inside white's
// wall. The shared liberty counts for the side with the eye: white's two
// liberties and the shared one against black's outside liberties.
const std::vector<RaceCase> raceCases = {
    {"TheEyeWinsAgainstAsManyLibertiesAndTheWallTakesTheLoser", R"(
. O . X O
O O O X O
X X X X O
O O O . O
)", R"(
.    2012 .    2020 1015
2012 2012 2012 2020 1015
2020 2020 2020 2020 1015
1015 1015 1015 .    1015
)", R"(
.    5    .    2020 1018
5    5    5    2020 1018
2020 2020 2020 2020 1018
1018 1018 1018 .    1018
)", R"(
. o . X O
o o o X O
X X X X O
O O O . O
)", false},
    {"OneOutsideLibertyMoreMakesAnEvenRaceOfPartners", R"(
. O . X O
O O O X O
X X X X O
O O . . O
)", R"(
.    2012 .    2020 1015
2012 2012 2012 2020 1015
2020 2020 2020 2020 1015
1015 1015 .    .    1015
)", R"(
.    2012 .    2020 1015
2012 2012 2012 2020 1015
2020 2020 2020 2020 1015
1015 1015 .    .    1015
)", R"(
. o . x O
o o o x O
x x x x O
O O . . O
)", true},
    {"TwoOutsideLibertiesMoreWinTheRaceForTheChainWithoutAnEye", R"(
. O . X O
O O O X O
X X X X O
O . . . O
)", R"(
.    2012 .    2020 1015
2012 2012 2012 2020 1015
2020 2020 2020 2020 1015
1015 .    .    .    1015
)", R"(
.    2012 .    2022 1015
2012 2012 2012 2022 1015
2022 2022 2022 2022 1015
1015 .    .    .    1015
)", R"(
. O . X O
O O O X O
X X X X O
O . . . O
)", false},
    {"AChainLabelledExactly2000IsRacedButNotCreditedAsCaptured", R"(
. O . X O
O O O X O
X X X X O
O O O . O
)", R"(
.    2012 .    2000 1015
2012 2012 2012 2000 1015
2000 2000 2000 2000 1015
1015 1015 1015 .    1015
)", R"(
.    5    .    2000 1015
5    5    5    2000 1015
2000 2000 2000 2000 1015
1015 1015 1015 .    1015
)", R"(
. o . X O
o o o X O
X X X X O
O O O . O
)", false},
};

// Black's corner group and white's group around it have one eye each (digit
// 2) and share the liberty (3,3); black's outer wall closes white in. The
// side with more liberties outside the shared one takes the other.
const std::vector<RaceCase> oneEyeRaceCases = {
    {"WhiteWithAnOutsideLibertyTakesBlacksGroup", R"(
. X O . O X .
X X O O O X .
X X . O X X .
O O O O X . .
. X X X X . .
)", R"(
.    2012 2032 .    2032 1015 .
2012 2012 2032 2032 2032 1015 .
2012 2012 .    2032 1015 1015 .
2032 2032 2032 2032 1015 .    .
.    1015 1015 1015 1015 .    .
)", R"(
.    2012 2034 .    2034 1015 .
2012 2012 2034 2034 2034 1015 .
2012 2012 .    2034 1015 1015 .
2034 2034 2034 2034 1015 .    .
.    1015 1015 1015 1015 .    .
)", R"(
. X O . O X .
X X O O O X .
X X . O X X .
O O O O X . .
. X X X X . .
)", false},
    {"BlackWithTwoOutsideLibertiesTakesWhitesGroupAndJoinsItsWall", R"(
. X O . O X .
X X O O O X .
X X . O X X .
. . O O X . .
X X X X X . .
)", R"(
.    2012 2032 .    2032 1015 .
2012 2012 2032 2032 2032 1015 .
2012 2012 .    2032 1015 1015 .
.    .    2032 2032 1015 .    .
1015 1015 1015 1015 1015 .    .
)", R"(
.    1018 2032 .    2032 1018 .
1018 1018 2032 2032 2032 1018 .
1018 1018 .    2032 1018 1018 .
.    .    2032 2032 1018 .    .
1018 1018 1018 1018 1018 .    .
)", R"(
. X O . O X .
X X O O O X .
X X . O X X .
. . O O X . .
X X X X X . .
)", false},
};

// The inner chains of a race position: black's at (1,3), white's at (1,2).
void CheckRace(const RaceCase& c, int blackStone, int whiteStone) {
  for (int s = 0; s < symmetryCount; ++s) {
    SCOPED_TRACE("symmetry " + std::to_string(s));
    auto r = Prepare(c.position, c.labels, s);
    CreditCapturedChains(*r);
    EXPECT_EQ(Labels(*r), Diagram(TransformDiagram(c.labelsAfter, s)));
    EXPECT_EQ(OutcomeDiagram(*r), Diagram(TransformDiagram(c.settledAfter, s)));
    const int black = ChainOf(*r, TransformPoint(blackStone, s));
    const int white = ChainOf(*r, TransformPoint(whiteStone, s));
    EXPECT_EQ(r->racePartner[black], c.partners ? white : 0);
    EXPECT_EQ(r->racePartner[white], c.partners ? black : 0);
  }
}

class CaptureRaceTest : public ::testing::TestWithParam<RaceCase> {};

TEST_P(CaptureRaceTest, TheRaceIsJudgedByTheLibertiesOfBothSidesInEveryOrientation) {
  CheckRace(GetParam(), At(1, 3), At(1, 2));
}

class OneEyeRaceTest : public ::testing::TestWithParam<RaceCase> {};

TEST_P(OneEyeRaceTest, TheGroupWithMoreLibertiesTakesTheOtherInEveryOrientation) {
  CheckRace(GetParam(), At(1, 2), At(3, 1));
}

std::string RaceName(const ::testing::TestParamInfo<RaceCase>& c) { return c.param.name; }

INSTANTIATE_TEST_SUITE_P(Races, CaptureRaceTest, ::testing::ValuesIn(raceCases), RaceName);
INSTANTIATE_TEST_SUITE_P(Races, OneEyeRaceTest, ::testing::ValuesIn(oneEyeRaceCases), RaceName);

// ---- eyes from captures ----

struct CaptureCase {
  const char* name;
  const char* position;
  const char* labels;
  const char* labelsAfter;
};

void PrintTo(const CaptureCase& c, std::ostream* os) { *os << c.name; }

const std::vector<CaptureCase> captureCases = {
    // Black's group has its eye in the corner (digit 2); the white stone in
    // atari on the first line cannot escape, and taking it makes the second eye.
    {"TakingAStoneInAtariMakesTheSecondEye", R"(
. X O . X O .
X X X X X O .
O O O O O O .
)", R"(
.    2012 2020 .    2012 1015 .
2012 2012 2012 2012 2012 1015 .
1015 1015 1015 1015 1015 1015 .
)", R"(
.    2014 2020 .    2014 1015 .
2014 2014 2014 2014 2014 1015 .
1015 1015 1015 1015 1015 1015 .
)"},
    // The white stone on (4,1) cuts black into two groups of one eye each;
    // it is in atari and white cannot extend to (4,2). Taking it joins the
    // two halves into one group with both eyes and the eye of the capture.
    {"TwoGroupsOfOneEyeLiveByTakingTheCuttingStone", R"(
. X X O X X . O
X X X . X X X O
O O X X O O O O
. . O O O . . .
)", R"(
.    2012 2012 2040 2032 2032 .    1015
2012 2012 2012 .    2032 2032 2032 1015
1015 1015 2012 2012 1015 1015 1015 1015
.    .    1015 1015 1015 .    .    .
)", R"(
.    2016 2016 2040 2016 2016 .    1015
2016 2016 2016 .    2016 2016 2016 1015
1015 1015 2016 2016 1015 1015 1015 1015
.    .    1015 1015 1015 .    .    .
)"},
    // The same cutting stone with white's wall on (4,3): its extension to
    // (4,2) joins the wall, so nothing is taken and the halves stay apart.
    {"ACuttingStoneThatCanJoinItsWallIsNotTaken", R"(
. X X O X X . O
X X X . X X X O
O O X O O O O O
. . O O O . . .
)", R"(
.    2012 2012 2040 2032 2032 .    1015
2012 2012 2012 .    2032 2032 2032 1015
1015 1015 2012 1015 1015 1015 1015 1015
.    .    1015 1015 1015 .    .    .
)", R"(
.    2012 2012 2040 2032 2032 .    1015
2012 2012 2012 .    2032 2032 2032 1015
1015 1015 2012 1015 1015 1015 1015 1015
.    .    1015 1015 1015 .    .    .
)"},
    // A lone black stone that white's loose stones surround, in open space:
    // taking it is worth a whole eye to white.
    {"TakingALoneStoneInOpenSpaceIsWorthAWholeEye", R"(
. . . . . . .
. . . . . . .
. . . . O . .
. . . . . . .
. . . O X . .
. . . O . O .
. . . . . . .
)", R"(
. . . . . . .
. . . . . . .
. . . . 2010 . .
. . . . . . .
. . . 2010 2020 . .
. . . 2010 . 2010 .
. . . . . . .
)", R"(
. . . . . . .
. . . . . . .
. . . . 2014 . .
. . . . . . .
. . . 2014 2020 . .
. . . 2014 . 2014 .
. . . . . . .
)"},
};

class CaptureEyeTest : public ::testing::TestWithParam<CaptureCase> {};

TEST_P(CaptureEyeTest, TheEnclosingGroupGainsTheEyeOfTheCaptureInEveryOrientation) {
  const CaptureCase& c = GetParam();
  for (int s = 0; s < symmetryCount; ++s) {
    SCOPED_TRACE("symmetry " + std::to_string(s));
    auto r = Prepare(c.position, c.labels, s);
    CreditCapturedChains(*r);
    EXPECT_EQ(Labels(*r), Diagram(TransformDiagram(c.labelsAfter, s)));
  }
}

std::string CaptureName(const ::testing::TestParamInfo<CaptureCase>& c) { return c.param.name; }

INSTANTIATE_TEST_SUITE_P(CaptureEyes, CaptureEyeTest, ::testing::ValuesIn(captureCases), CaptureName);

// ---- the groups around a captured chain ----

// The white stone (3,3) in atari, escaping to (3,4), with a black stone on
// each of its other three sides: each stone's label is one case's column.
constexpr const char* threeSides = R"(
. . . . .
. . X . .
. X O X .
. . . . .
)";

TEST(FindCapturingGroup, MergesTheGroupsAroundTheChainIntoTheSmallestLabel) {
  struct Case {
    const char* name;
    std::vector<int> before;  // the labels of (3,2), (2,3) and (4,3)
    int answer;
    std::vector<int> after;
  };
  const std::vector<Case> cases = {
      {"one enclosing group: its label, nothing changes", {2013, 2013, 2013}, 2013, {2013, 2013, 2013}},
      {"2013 and 2042: the digit 3 raised by 2", {2013, 2042, 2013}, 2015, {2015, 2015, 2015}},
      {"digits 0, 4 and 4: raised by 8, capped at 5", {2010, 2044, 2054}, 2015, {2015, 2015, 2015}},
      {"the smallest with digit 4: no digits added", {2014, 2042, 2053}, 2014, {2014, 2014, 2014}},
      {"a group without a unit number takes no part", {5, 2013, 2042}, 2015, {5, 2015, 2015}},
      {"only groups without a unit number", {5, 5, 1}, 0, {5, 5, 1}},
  };
  const std::vector<int> sides = {At(3, 2), At(2, 3), At(4, 3)};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = MakePosition(threeSides);
    UpdateChainTactics(*r);
    r->groupLabel[At(3, 3)] = 2020;
    for (size_t i = 0; i < sides.size(); ++i) r->groupLabel[sides[i]] = c.before[i];
    EXPECT_EQ(FindCapturingGroup(*r, At(3, 3)), c.answer);
    for (size_t i = 0; i < sides.size(); ++i) EXPECT_EQ(r->groupLabel[sides[i]], c.after[i]) << "side " << i;
  }
}

// White's stone (4,4) in atari can escape to (5,4); black's three stones
// around it are one group. A friend of the stone that black cannot cut off
// means there is nothing to capture.
constexpr const char* escapingStone = R"(
. . . . . . .
. . . . . . .
. . . X . . .
. . X O . . .
. . . X . . .
. . . . . . .
)";

TEST(FindCapturingGroup, AWeakChainWithAFriendBesideItIsNotCaptured) {
  struct Case {
    const char* name;
    std::vector<int> friends;
    int friendLabel;
    std::vector<int> blocks;  // black stones that take the friend's liberties
    int answer;
  };
  const std::vector<Case> cases = {
      {"no friend", {}, 0, {}, 2013},
      {"two stones on a diagonal, not weak", {At(5, 5), At(6, 5)}, 1030, {}, 0},
      {"one stone on a diagonal", {At(5, 5)}, 1030, {}, 2013},
      {"two weak stones on a diagonal with four liberties", {At(5, 5), At(6, 5)}, 2050, {}, 0},
      {"a stone one point away, not weak", {At(6, 4)}, 1030, {}, 0},
      {"a weak stone one point away with four liberties", {At(6, 4)}, 2050, {}, 0},
      {"a weak stone one point away with three liberties", {At(6, 4)}, 2050, {At(7, 4)}, 2013},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = MakePosition(escapingStone);
    for (int p : c.friends) PlayStone(*r, white, p);
    for (int p : c.blocks) PlayStone(*r, black, p);
    UpdateChainTactics(*r);
    for (int p : DiagramStones(escapingStone, black)) r->groupLabel[p] = 2013;
    for (int p : c.blocks) r->groupLabel[p] = 515;
    r->groupLabel[At(4, 4)] = 2020;
    for (int p : c.friends) r->groupLabel[p] = c.friendLabel;
    ASSERT_EQ(r->chainLiberties[At(4, 4)], 1);
    EXPECT_EQ(FindCapturingGroup(*r, At(4, 4)), c.answer);
  }
}

// White's weak chain across the board with eighteen single black stones
// around it, touching it or one empty point away: more enemy chains than
// FindCapturingGroup keeps places for.
constexpr const char* manyEnemies = R"(
. . . . . . . . .
. . . . . . . . .
. X . X . X . X .
X . X . X . X . X
O O O O O O O O O
X . X . X . X . X
. X . X . X . X .
)";

TEST(FindCapturingGroup, AnEnemyChainPastTheFourteenthPlaceIsExaminedButNeverMerged) {
  struct Case {
    const char* name;
    int examined;  // the black chain, in the chain walk's order (1 the first), given `label`
    int label;
    int answer;
    int labelAfter;  // of that chain's stone
  };
  const std::vector<Case> cases = {
      {"the first chain with the smallest label: every group joins it", 1, 505, 505, 505},
      {"the fifteenth with the smallest label: left out of the merge", 15, 505, 513, 505},
      {"the fifteenth short of liberties in the race: nothing is captured", 15, 1013, 0, 1013},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = MakePosition(manyEnemies);
    UpdateChainTactics(*r);
    for (int p : DiagramStones(manyEnemies, white)) r->groupLabel[p] = 2020;
    std::vector<int> enemies;
    WalkChains(*r, [&](int, int s) {
      if (Holds(*r, s, black)) enemies.push_back(s);
      return false;
    });
    ASSERT_EQ(enemies.size(), 18U);
    for (int s : enemies) r->groupLabel[s] = 513;
    const int stone = enemies[c.examined - 1];
    r->groupLabel[stone] = c.label;
    EXPECT_EQ(FindCapturingGroup(*r, At(1, 5)), c.answer);
    EXPECT_EQ(r->groupLabel[stone], c.labelAfter);
    for (int s : enemies) {
      if (s == stone) continue;
      EXPECT_EQ(r->groupLabel[s], c.answer == 0 ? 513 : c.answer) << "stone " << s;
    }
  }
}

// ---- the rules that settle a weak chain before the size pass ----

struct SettleCase {
  const char* name;
  const char* position;
  const char* labels;
  int neighbourLabelAt;  // a stone whose chain has one common label around it, 0 for none
  const char* labelsAfter;
  const char* settledAfter;
};

TEST(CreditCapturedChains, SettlesTheWeakChainsItsEarlyRulesDecide) {
  const std::vector<SettleCase> cases = {
      // White's four stones bent round the empty (2,1) with two liberties:
      // black's stone there would stand in atari beside its (1,1).
      {"four stones round an L corner: the enclosing group gains 2", R"(
X . O X X
. O O O X
. X X X .
)", R"(
1011 .    2010 1011 1011
.    2010 2010 2010 1011
.    1011 1011 1011 .
)", At(2, 2), R"(
1013 .    2010 1013 1013
.    2010 2010 2010 1013
.    1013 1013 1013 .
)", R"(
X . o X X
. o o o X
. X X X .
)"},
      // Without it the size pass finds black's (1,1) in an even race with
      // the four stones over their two shared liberties, which it leaves.
      {"no common label around the four stones: nothing is decided", R"(
X . O X X
. O O O X
. X X X .
)", R"(
1011 .    2010 1011 1011
.    2010 2010 2010 1011
.    1011 1011 1011 .
)", 0, R"(
1011 .    2010 1011 1011
.    2010 2010 2010 1011
.    1011 1011 1011 .
)", R"(
X . O X X
. O O O X
. X X X .
)"},
      // Black's stone (3,3) with three liberties faces white's (4,4) across
      // the open diagonal, and white's (5,3) beyond (4,3) has two liberties.
      {"a weakest stone pressed across its diagonal: the diagonal's group gains 2", R"(
. . . . . .
. . . . X .
. O X . O X
. . . O . .
)", R"(
.    .    .    .    .    .
.    .    .    .    515  .
.    1011 2010 .    1011 515
.    .    .    1011 .    .
)", 0, R"(
.    .    .    .    .    .
.    .    .    .    515  .
.    1013 2010 .    1013 515
.    .    .    1013 .    .
)", R"(
. . . . . .
. . . . X .
. O x . O X
. . . O . .
)"},
  };
  for (const SettleCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = Prepare(c.position, c.labels);
    if (c.neighbourLabelAt != 0) r->neighbourLabel[ChainOf(*r, c.neighbourLabelAt)] = 1011;
    CreditCapturedChains(*r);
    EXPECT_EQ(Labels(*r), Diagram(TransformDiagram(c.labelsAfter, 0)));
    EXPECT_EQ(OutcomeDiagram(*r), Diagram(TransformDiagram(c.settledAfter, 0)));
  }
}

TEST(CreditCapturedChains, ClearsTheSettledAndExcludeFlagsOfTheLastAnalysis) {
  auto r = Prepare(R"(
. . . . .
. X . . .
. . . O .
)", R"(
.   .   .   .   .
.   10  .   .   .
.   .   .   20  .
)");
  for (int c = 0; c <= r->chainCount; ++c) {
    r->chainSettledFlag[c] = 1;
    r->chainExcludeFlag[c] = 1;
  }
  CreditCapturedChains(*r);
  for (int c = 0; c <= r->chainCount; ++c) {
    EXPECT_EQ(r->chainSettledFlag[c], 0) << "chain " << c;
    EXPECT_EQ(r->chainExcludeFlag[c], 0) << "chain " << c;
  }
}

}  // namespace
}  // namespace go::test
