// Tests of the extra eye potential: the boundary points a group can close
// into eyes, their transient codes and key points, and the credit they give.
#include "engine/analysis/boundary_eyes.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/chain_tactics.h"
#include "game/codes.h"
#include "tests/support/board_diagram.h"

namespace go::test {
namespace {

// The position with its chain tactics and the codes and labels of the earlier
// passes written from a map diagram of the same shape, seen through symmetry.
std::unique_ptr<GameRecord> Prepare(std::string_view diagram, std::string_view labels, int symmetry) {
  auto r = MakePosition(TransformDiagram(diagram, symmetry));
  UpdateChainTactics(*r);
  WriteMap(r->groupLabel, TransformDiagram(labels, symmetry));
  return r;
}

struct BoundaryCase {
  const char* name;
  const char* position;
  const char* codes;
  int column;  // the point read, for black against white
  int row;
  bool credited;
  int codeAfter;
  const char* marksAfter;
};

void PrintTo(const BoundaryCase& c, std::ostream* os) { *os << c.name; }

// Black's two walls on the top edge with the point (3,1) between them.
constexpr const char* openBelow = R"(
. X . X .
. X . X .
. . . . .
)";

const std::vector<BoundaryCase> boundaryCases = {
    // The edge and both walls close three sides, every diagonal is black's or
    // off the board: an eye for black, whose key point is the open side.
    {"ThreeClosedSidesAndHeldDiagonalsMakeAnEyeKeyedOnTheOpenSide", openBelow, R"(
. . 3200 . .
. . 3000 . .
)", 3, 1, true, creditedBoundaryPoint, R"(
. X . X .
. X 22 X .
. . . . .
)"},
    // The same on neutral ground: the code it gets turns neutral later.
    {"ACreditedNeutralPointGetsTheNeutralTransientCode", openBelow, R"(
. . 3000 . .
. . 3000 . .
)", 3, 1, true, creditedNeutralPoint, R"(
. X . X .
. X 22 X .
. . . . .
)"},
    {"AnOpponentNeighbourSpoilsTheEye", R"(
. X . X .
. X O X .
. . . . .
)", R"(
. . 3200 . .
)", 3, 1, false, bordersBlack, R"(
. X . X .
. X O X .
. . . . .
)"},
    // The open side lies on black's side with a black stone beyond the
    // diagonal beside it: four sides closed, which is no boundary eye.
    {"FourClosedSidesAreNoBoundaryEye", R"(
. X . X .
. X . X .
. X . . .
)", R"(
. . 3200 . .
. . 3200 . .
)", 3, 1, false, bordersBlack, R"(
. X . X .
. X . X .
. X . . .
)"},
    {"AFirstLinePointWithOneOpponentDiagonalIsNoEye", R"(
. X . X .
. X . O .
. . . . .
)", R"(
. . 3200 . .
. . 3000 . .
)", 3, 1, false, bordersBlack, R"(
. X . X .
. X . O .
. . . . .
)"},
    // Black's (3,1) is a ko stone in atari beside (2,1), and white's (3,2)
    // beside it is in atari too: once black takes it, (2,1) is an eye. The
    // eye gets 25 and white's liberty (3,3) black's eye mark.
    {"AnEyeBehindAKoStoneThatTakesTheStoneInAtariBesideIt", R"(
X . X O O
X X O X .
. . . . .
)", R"(
. 3200 . . .
)", 2, 1, true, creditedBoundaryPoint, R"(
X 25 X O O
X X O X .
. . 22 . .
)"},
};

class BoundaryPointTest : public ::testing::TestWithParam<BoundaryCase> {};

TEST_P(BoundaryPointTest, TheCodeAndTheMarksInEveryOrientation) {
  const BoundaryCase& c = GetParam();
  for (int s = 0; s < symmetryCount; ++s) {
    SCOPED_TRACE("symmetry " + std::to_string(s));
    auto r = Prepare(c.position, c.codes, s);
    const int q = TransformPoint(At(c.column, c.row), s);
    EXPECT_EQ(EvalBoundaryPoint(*r, black, white, q), c.credited);
    EXPECT_EQ(r->groupLabel[q], c.codeAfter);
    EXPECT_EQ(OutcomeDiagram(*r), Diagram(TransformDiagram(c.marksAfter, s)));
  }
}

std::string BoundaryName(const ::testing::TestParamInfo<BoundaryCase>& c) { return c.param.name; }

INSTANTIATE_TEST_SUITE_P(BoundaryPoints, BoundaryPointTest, ::testing::ValuesIn(boundaryCases), BoundaryName);

// ---- the credit ----

// Black's three walls on the top edge, one group, with the boundary points
// (3,1) and (5,1) between them.
constexpr const char* twoPoints = R"(
. X . X . X .
. X . X . X .
. . . . . . .
)";
constexpr const char* twoPointsLabels = R"(
.    1010 3200 1010 3200 1010 .
.    1010 3000 1010 3000 1010 .
)";

// The group's label after the pass, with regionOwner set on the listed points
// (an enclosed region already evaluated there).
int LabelAfterCredit(const std::vector<int>& evaluated) {
  auto r = Prepare(twoPoints, twoPointsLabels, 0);
  for (int p : evaluated) r->regionOwner[p] = black;
  CreditBoundaryEyes(*r);
  return r->groupLabel[At(2, 1)];
}

TEST(CreditBoundaryEyes, EachCreditedPointRaisesTheGroupByOne) {
  // The eye shapes around the stones give the same in every run; the boundary
  // points add one each, unless an evaluated region already stands there.
  const int none = LabelAfterCredit({At(3, 1), At(5, 1)});
  EXPECT_EQ(LabelAfterCredit({At(5, 1)}), none + 1);
  EXPECT_EQ(LabelAfterCredit({At(3, 1)}), none + 1);
  EXPECT_EQ(LabelAfterCredit({}), none + 2);
}

TEST(CreditBoundaryEyes, APointInAnEvaluatedRegionIsNeverCredited) {
  auto r = Prepare(twoPoints, twoPointsLabels, 0);
  r->regionOwner[At(3, 1)] = black;
  CreditBoundaryEyes(*r);
  EXPECT_EQ(r->groupLabel[At(3, 1)], bordersBlack);
  EXPECT_EQ(r->groupLabel[At(5, 1)], creditedBoundaryPoint);
}

TEST(CreditBoundaryEyes, AGroupAlreadyAliveIsNotCredited) {
  for (int digit : {6, 7, 8}) {
    SCOPED_TRACE("digit " + std::to_string(digit));
    auto r = Prepare(twoPoints, twoPointsLabels, 0);
    for (int p : DiagramStones(twoPoints, black)) r->groupLabel[p] += digit;
    CreditBoundaryEyes(*r);
    EXPECT_EQ(r->groupLabel[At(2, 1)], 1010 + digit);
    EXPECT_EQ(r->groupLabel[At(3, 1)], bordersBlack);
    EXPECT_EQ(r->groupLabel[At(5, 1)], bordersBlack);
  }
}

// ---- a point played twice ----

// White's wall around the top-left corner with one white stone on the 2-2
// point, and the labels of the earlier passes: the stone a group of its own.
// Its eye on the first line earns it one credit.
constexpr const char* cornerAfterSnapback = R"(
. . . O .
. O . O .
. . . O .
O O O O .
)";
constexpr const char* cornerLabels = R"(
3000 3000 3000 1020
3100 1010 3000 1020
3000 3000 3000 1020
1020 1020 1020 1020
)";

// White's label of the 2-2 stone after the pass over the position the moves
// reach, its corner already evaluated as white's region.
int CornerStoneLabelAfter(const std::vector<int>& moves) {
  auto r = std::make_unique<GameRecord>();
  PlayMoves(*r, moves);
  EXPECT_EQ(ColourDiagram(*r, 4, 5), Diagram(cornerAfterSnapback));
  UpdateChainTactics(*r);
  WriteMap(r->groupLabel, cornerLabels);
  for (int column = 1; column <= 3; ++column) {
    for (int row = 1; row <= 3; ++row) {
      if (IsEmpty(*r, At(column, row))) r->regionOwner[At(column, row)] = white;
    }
  }
  CreditBoundaryEyes(*r);
  return r->groupLabel[At(2, 2)];
}

TEST(CreditBoundaryEyes, AStoneOnAPointPlayedTwiceIsCreditedOnce) {
  // Black's ring around the 2-2 point, one liberty short at (1,2); white's
  // wall outside it. White throws in on the 2-2 point, black takes it from
  // (1,2), and white plays the 2-2 point again, taking the whole ring.
  const std::vector<int> snapback = {
      At(2, 1), At(4, 1), At(3, 1), At(4, 2), At(3, 2), At(4, 3), At(3, 3), At(4, 4), At(2, 3),
      At(3, 4), At(1, 3), At(2, 4), At(1, 1), At(1, 4), 0,        At(2, 2), At(1, 2), At(2, 2)};
  // The same white stones, played once each.
  const std::vector<int> direct = {0, At(4, 1), 0, At(4, 2), 0, At(4, 3), 0, At(4, 4),
                                   0, At(3, 4), 0, At(2, 4), 0, At(1, 4), 0, At(2, 2)};
  EXPECT_EQ(CornerStoneLabelAfter(direct), 1011);
  EXPECT_EQ(CornerStoneLabelAfter(snapback), 1011);
}

}  // namespace
}  // namespace go::test
