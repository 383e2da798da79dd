// Tests of the territory estimate as scores: dead chains, territory labels and
// prisoners, and the leaf value of the search for either colour.
#include "engine/analysis/score.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/codes.h"
#include "game/geometry.h"
#include "tests/support/board_diagram.h"
#include "tests/support/record_snapshot.h"

namespace go::test {
namespace {

// A dead white pair, a dead black stone, a black stone labelled exactly -10
// (not dead) and a living white stone, among empty points of every region code.
std::unique_ptr<GameRecord> LabelledPosition() {
  auto r = MakePosition(R"(
    . O O . .
    . . . . X
    X . . . .
    . . O . .
  )");
  r->groupLabel.fill(0);
  WriteMap(r->groupLabel, R"(
    5000  -20  -20 5000 5000
    4000 4000 3000 3100  -11
     -10 3200 4500    .    .
       .    . 2010    .    .
  )");
  r->blackPrisoners = 3;
  r->whitePrisoners = 1;
  return r;
}

TEST(CountScore, DeadStonesCountTwiceTerritoryOnceAndPrisonersAreAdded) {
  auto r = LabelledPosition();
  r->blackScore = 99;
  r->whiteScore = -7;
  CountScore(*r);
  // Black: the dead white pair 2 x 2, three points labelled 5000, 3 prisoners.
  EXPECT_EQ(r->blackScore, 4 + 3 + 3);
  // White: the dead black stone 2, two points labelled 4000, 1 prisoner;
  // the stone labelled -10 and the codes 3000, 3100, 3200, 4500 count for nobody.
  EXPECT_EQ(r->whiteScore, 2 + 2 + 1);
  EXPECT_EQ(MapDiagram(r->regionMarks), MapDiagram(PointMap{}));
}

TEST(CountScore, AnUnlabelledPositionWithoutPrisonersScoresNothing) {
  auto r = MakePosition(R"(
    . X .
    O . .
  )");
  r->groupLabel.fill(0);
  r->blackScore = 5;
  r->whiteScore = 5;
  CountScore(*r);
  EXPECT_EQ(r->blackScore, 0);
  EXPECT_EQ(r->whiteScore, 0);
}

TEST(ScoreForColour, TheValueIsTheColoursLeadNegatedAtOddDepths) {
  struct Case {
    int colour;
    int depth;
    int value;
  };
  // The labelled position scores 10 for black and 5 for white.
  const Case cases[] = {
      {black, 0, 5}, {black, 1, -5}, {black, 2, 5}, {white, 0, -5}, {white, 3, 5}, {white, 4, -5},
  };
  auto r = LabelledPosition();
  int evals = r->evalCount;
  for (const Case& c : cases) {
    r->searchDepth = c.depth;
    EXPECT_EQ(ScoreForColour(*r, c.colour), c.value) << "colour " << c.colour << " depth " << c.depth;
    EXPECT_EQ(r->evalCount, ++evals);
    EXPECT_EQ(r->blackScore, 10);
    EXPECT_EQ(r->whiteScore, 5);
  }
}

TEST(CountScore, OnRandomGamesTheScoreMatchesAPointByPointCountAndNothingElseChanges) {
  const int codes[] = {neutralRegion, whiteTerritory, blackTerritory, bordersWhite, cancelledTerritory};
  int deadStones = 0;
  for (unsigned seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    auto r = std::make_unique<GameRecord>();
    PlayMoves(*r, RandomLegalGame(seed, 40 + 8 * seed, 3));
    r->blackPrisoners = static_cast<int>(seed);
    r->whitePrisoners = static_cast<int>(2 * seed);
    int expectedBlack = r->blackPrisoners;
    int expectedWhite = r->whitePrisoners;
    for (int p = 0; p < gridSize; ++p) {
      const int chain = ChainOf(*r, p);
      if (chain > 0) {
        const bool dead = chain % 3 == 0;
        r->groupLabel[p] = dead ? -20 - chain : atariOrClosedLabel + unitNumberStep * chain + 1;
        if (dead) {
          (r->boardColour[p] == white ? expectedBlack : expectedWhite) += 2;
          deadStones += 1;
        }
      } else if (IsOnBoard(p) && r->boardColour[p] == empty) {
        r->groupLabel[p] = codes[p % 5];
        if (r->groupLabel[p] == whiteTerritory) expectedWhite += 1;
        if (r->groupLabel[p] == blackTerritory) expectedBlack += 1;
      }
    }
    const RecordSnapshot found(*r);
    CountScore(*r);
    EXPECT_EQ(r->blackScore, expectedBlack);
    EXPECT_EQ(r->whiteScore, expectedWhite);
    EXPECT_TRUE(ChangedParts(found, RecordSnapshot(*r)).empty());
  }
  EXPECT_GT(deadStones, 0);
}

}  // namespace
}  // namespace go::test
