// Tests of the capture-back test: which ko-shaped stones in atari credit the
// enclosing group, the marks left in vitalPoints and the chains settled.
#include "engine/analysis/capture_back.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/analysis/group_labels.h"
#include "engine/core/chain_tactics.h"
#include "game/codes.h"
#include "game/geometry.h"
#include "tests/support/board_diagram.h"
#include "tests/support/record_snapshot.h"

namespace go::test {
namespace {

// Every black stone in one weak group of status 1; every white chain its own
// group in danger (status digit 0).
constexpr int blackGroup = 2011;
int WhiteLabel(int chain) { return atariOrClosedLabel + unitNumberStep * chain; }

void LabelStones(GameRecord& r) {
  for (int p = 0; p < gridSize; ++p) {
    const int chain = ChainOf(r, p);
    if (chain == 0) continue;
    r.groupLabel[p] = r.boardColour[p] == black ? blackGroup : WhiteLabel(chain);
  }
}

// The position with its chain tactics and labels as the earlier passes leave them.
std::unique_ptr<GameRecord> Prepare(std::string_view diagram, int symmetry = 0) {
  auto r = MakePosition(TransformDiagram(diagram, symmetry));
  UpdateChainTactics(*r);
  LabelStones(*r);
  return r;
}

int BlackDigit(const GameRecord& r) {
  for (int p = firstPoint; p <= lastPoint; ++p) {
    if (r.boardColour[p] == black) return statusDigit(r.groupLabel[p]);
  }
  return -1;
}

// The white stone at (3,3) in atari with its liberty (4,3) wrapped by white.
// Here the two-stone chain above the liberty is weak.
constexpr std::string_view weakPairAbove = R"(
  . . . O . . . . .
  . . X O . . . . .
  . X O . O . . . .
  . . X O . . . . .
)";

// The same shape with three lone white stones round the liberty.
constexpr std::string_view loneStones = R"(
  . . . . . . . . .
  . . X O . . . . .
  . X O . O . . . .
  . . X O . . . . .
)";

// In the corner: the liberty (2,1) is wrapped by a weak bent three with two
// liberties; white on the liberty would stand in atari.
constexpr std::string_view bentThree = R"(
  O . O X . . . . .
  X O O X . . . . .
  X . X . . . . . .
)";

struct CreditCase {
  const char* name;
  std::string_view diagram;
  std::vector<std::pair<int, int>> marks;  // vitalPoints written before the pass
  std::string outcome;
  int digit;  // black status digit after the pass
};

TEST(CheckAtariCaptureBack, CreditsTheEnclosingGroup) {
  const std::vector<CreditCase> cases = {
      {"weak pair beside the liberty: 4, no mark", weakPairAbove, {},
       R"(. . . o . . . . .
          . . X o . . . . .
          . X O . o . . . .
          . . X o . . . . .)",
       5},
      {"lone stones: 3, the liberty marked, key-point marks beyond them cleared", loneStones,
       {{At(4, 6), keyPointBase + white}, {At(7, 3), keyPointBase + white},
        {At(7, 4), keyPointBase + white}, {At(4, 7), keyPointBase + black}},
       R"(. . . . . . . . .
          . . X o . . . . .
          . X O 12 o . . . .
          . . X o . . 75 . .
          . . . . . . . . .
          . . . . . . . . .
          . . . 71 . . . . .)",
       4},
      {"bent three wrapping the liberty: 3", bentThree, {},
       R"(O 12 o X . . . . .
          X o o X . . . . .
          X . X . . . . . .)",
       4},
  };
  for (const CreditCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = Prepare(c.diagram);
    for (auto [p, mark] : c.marks) r->vitalPoints[p] = mark;
    CheckAtariCaptureBack(*r);
    EXPECT_EQ(OutcomeDiagram(*r), Diagram(TransformDiagram(c.outcome, 0)));
    EXPECT_EQ(BlackDigit(*r), c.digit);
  }
}

TEST(CheckAtariCaptureBack, SameCreditInEveryOrientation) {
  for (int s = 0; s < symmetryCount; ++s) {
    SCOPED_TRACE("symmetry " + std::to_string(s));
    auto r = Prepare(weakPairAbove, s);
    CheckAtariCaptureBack(*r);
    EXPECT_EQ(OutcomeDiagram(*r), Diagram(TransformDiagram(R"(. . . o . . . . .
                                                       . . X o . . . . .
                                                       . X O . o . . . .
                                                       . . X o . . . . .)",
                                                    s)));
    EXPECT_EQ(BlackDigit(*r), 5);
  }
}

// Positions where no credit is given: the board's marks, settled flags and
// labels stay as they were.
TEST(CheckAtariCaptureBack, LeavesTheStoneAlone) {
  struct Case {
    const char* name;
    std::string_view diagram;
    std::vector<std::pair<int, int>> labels;  // labels written over the defaults
  };
  const std::vector<Case> cases = {
      {"a black chain beside the stone is in atari",
       R"(. . O . . . . . .
          . . X O . . . . .
          . X O . O . . . .
          . . X O . . . . .)",
       {}},
      {"two solid white diagonals make the point a false eye", loneStones,
       {{At(4, 2), 2016}, {At(4, 4), 2016}}},
      {"one solid diagonal and the first line",
       R"(. X O . O . . . .
          . . X O . . . . .)",
       {{At(4, 2), 2016}}},
      {"bent three with a third liberty",
       R"(O . O X . . . . .
          X O O X . . . . .
          X . . . . . . . .)",
       {}},
      {"lone stones that are settled groups", loneStones,
       {{At(4, 2), 1200}, {At(4, 4), 1200}, {At(5, 3), 1200}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = Prepare(c.diagram);
    for (auto [p, label] : c.labels) r->groupLabel[p] = label;
    const RecordSnapshot found(*r);
    CheckAtariCaptureBack(*r);
    EXPECT_TRUE(ChangedParts(found, RecordSnapshot(*r)).empty());
  }
}

TEST(CheckAtariCaptureBack, OneSolidDiagonalStillGivesAnEye) {
  auto r = Prepare(weakPairAbove);
  r->groupLabel[At(4, 4)] = 2016;
  CheckAtariCaptureBack(*r);
  EXPECT_EQ(BlackDigit(*r), 5);
}

TEST(CheckAtariCaptureBack, SkipsAStoneWithoutARecordedLiberty) {
  auto r = Prepare(weakPairAbove);
  r->atariLiberty[ChainOf(*r, At(3, 3))] = 0;
  const RecordSnapshot found(*r);
  CheckAtariCaptureBack(*r);
  EXPECT_TRUE(ChangedParts(found, RecordSnapshot(*r)).empty());
}

TEST(LibertyTouchesBentThree, NeedsAThreeStoneChainOnTwoSides) {
  struct Case {
    const char* name;
    std::string_view diagram;
    int liberty;
    bool expected;
  };
  const std::vector<Case> cases = {
      {"wraps the liberty, white there in atari", bentThree, At(2, 1), true},
      {"a bent three with more than two liberties", R"(. . . . . . . . .
                                                . . X . . . . . .
                                                . X . X . . . . .
                                                . X O . X . . . .
                                                . . O O X . . . .)",
       At(4, 4), false},
      {"straight three touching on one side only", R"(. O . . . . . . .
                                                       X O X . . . . . .
                                                       X O X . . . . . .
                                                       . X . . . . . . .)",
       At(1, 1), false},
      {"white on the liberty keeps two liberties", R"(. . O X . . . . .
                                                      X O O X . . . . .
                                                      X . X . . . . . .)",
       At(2, 1), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = Prepare(c.diagram);
    const RecordSnapshot found(*r);
    EXPECT_EQ(LibertyTouchesBentThree(*r, white, c.liberty), c.expected);
    EXPECT_TRUE(ChangedParts(found, RecordSnapshot(*r)).empty());
  }
}

// A diagonal stone of a settled group with two liberties counts as solid only
// when extending at its other liberty gives it at least three.
TEST(IsSolidDiagonalStone, DecidesByLabelAndLiberties) {
  struct Case {
    std::string_view diagram;
    int liberty;
    int label;
    bool expected;
  };
  constexpr std::string_view twoLiberties = "X O . X";
  constexpr std::string_view threeLiberties = ". O . .";
  constexpr std::string_view inAtari = "X O X";
  const std::vector<Case> cases = {
      {twoLiberties, At(2, 2), 1601, false},   // extends at (3,1) to two liberties
      {twoLiberties, At(3, 1), 1601, true},    // extends at (2,2) to four
      {twoLiberties, At(2, 2), 2013, true},    // status digit above 2
      {twoLiberties, At(2, 2), 2011, false},   // a weak group
      {twoLiberties, At(2, 2), 1500, true},    // settled label
      {threeLiberties, At(2, 2), 1601, true},  // not two liberties
      {inAtari, At(2, 2), 1601, false},
      {inAtari, At(2, 2), 1206, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.diagram) + " label " + std::to_string(c.label));
    auto r = Prepare(c.diagram);
    r->groupLabel[At(2, 1)] = c.label;
    const RecordSnapshot found(*r);
    EXPECT_EQ(IsSolidDiagonalStone(*r, white, At(2, 1), c.liberty), c.expected);
    EXPECT_TRUE(ChangedParts(found, RecordSnapshot(*r)).empty());
  }
}

TEST(LibertyTouchesWeakChain, NeedsTwoOrMoreThanThreeStones) {
  struct Case {
    std::string_view diagram;
    bool expected;
  };
  const std::vector<Case> cases = {
      {". O . .\n. O . .", true},
      {". O . .\n. O . .\n. O . .", false},
      {". O . .\n. O . .\n. O O .", true},
      {". O . .", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.diagram));
    auto r = Prepare(c.diagram);
    EXPECT_EQ(LibertyTouchesWeakChain(*r, white, At(1, 1)), c.expected);
    for (int p = firstPoint; p <= lastPoint; ++p) {
      if (r->boardColour[p] == white) r->groupLabel[p] = 2016;
    }
    EXPECT_FALSE(LibertyTouchesWeakChain(*r, white, At(1, 1)));
  }
}

// Random games with mixed labels and ko flags: the pass writes only labels,
// vitalPoints and settled flags.
TEST(CheckAtariCaptureBack, WritesOnlyItsMapsInRandomGames) {
  for (unsigned seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    auto r = std::make_unique<GameRecord>();
    PlayMoves(*r, RandomLegalGame(seed, 40 + 6 * seed, 3));
    UpdateChainTactics(*r);
    for (int p = 0; p < gridSize; ++p) {
      const int chain = ChainOf(*r, p);
      if (chain == 0) continue;
      r->groupLabel[p] = (chain % 4 == 0) ? 1600 + unitNumberStep * chain : WhiteLabel(chain) + chain % 3;
    }
    for (int p = firstPoint; p <= lastPoint; ++p) {
      if (r->boardColour[p] == empty && p % 5 == 0) r->vitalPoints[p] = keyPointBase + (p % 2 ? black : white);
    }
    const RecordSnapshot found(*r);
    CheckAtariCaptureBack(*r);
    std::vector<std::string> changed = ChangedParts(found, RecordSnapshot(*r));
    for (const std::string& part : changed) {
      EXPECT_TRUE(part == "groupLabel" || part == "vitalPoints" || part == "chainSettledFlag") << part;
    }
  }
}

}  // namespace
}  // namespace go::test
