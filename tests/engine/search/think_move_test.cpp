// The think entry over fake search trees: the opening move, the level-1
// choice, the cascade when the search finds nothing or its move is refused,
// the search's self-check, and Back pressed while the computer thinks.
#include "engine/search/think_move.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/candidate_list.h"
#include "game/board_rules.h"
#include "game/codes.h"
#include "game/draws.h"
#include "tests/engine/search/search_fakes.h"
#include "tests/engine/search/think_snapshot.h"
#include "tests/support/board_diagram.h"
#include "tests/support/recording_window.h"

namespace go::test {
namespace {

int ToMove(const GameRecord& r) { return IsBlackToMove(r) ? black : white; }

// The caller's part of a think: the level, the mover and the search marks.
void PrepareThink(GameRecord& r, int depthLimit) {
  r.depthLimit = depthLimit;
  r.moverIsBlack = ToMove(r) == black ? 1 : 0;
  r.rootLead = 0;
  r.scoreDifference = 0;
  MarkSearchPoints(r, Opponent(ToMove(r)), ToMove(r));
}

bool Think(GameRecord& r) { return ThinkMove(r, Opponent(ToMove(r)), ToMove(r)); }

// Every empty point refused, so that no finder of the cascade has a point to offer.
void BanEveryEmptyPoint(GameRecord& r) {
  for (int p = firstPoint; p <= lastPoint; ++p) {
    if (IsOnBoard(p) && IsEmpty(r, p)) r.chainId[p] = bannedMark;
  }
}

// Stones on the edges, with `stones` of them played, the centre point among
// them when centre is set (then no opening block is free).
std::unique_ptr<GameRecord> EdgePosition(int stones, bool centre) {
  const std::vector<int> points{At(1, 1), At(9, 9), At(1, 9), At(9, 1), At(1, 5), At(9, 5), At(5, 9), At(5, 1), At(3, 1)};
  std::vector<int> moves;
  if (centre) moves.push_back(At(5, 5));
  for (int p : points) {
    if (static_cast<int>(moves.size()) < stones) moves.push_back(p);
  }
  auto r = std::make_unique<GameRecord>();
  PlayMoves(*r, moves);
  return r;
}

constexpr int sentinelMove = 999;  // a chosenMove no step of the think writes

TEST(ThinkMove, TheOpeningMoveComesBeforeAnyTableOrSearchInTheFirstSevenMoves) {
  struct Case {
    int moves;
    bool opening;
  };
  for (const Case c : {Case{7, true}, Case{8, false}}) {
    SCOPED_TRACE(std::to_string(c.moves) + " moves");
    auto r = EdgePosition(c.moves, false);
    TableTree tree;
    tree.proposals[{}] = {{At(3, 3), 4}};
    FakeSearch fake(tree, *r);
    PrepareThink(*r, 1);
    // Draw 8 picks the 4-4 point of the first opening block (columns 5-7, rows 3-5).
    const StatedDraws draws({8});
    EXPECT_TRUE(Think(*r));
    if (c.opening) {
      EXPECT_EQ(r->chosenMove, At(6, 4));
      EXPECT_EQ(draws.Used(), 1);
      EXPECT_TRUE(linesProposed.empty());
    } else {
      EXPECT_EQ(r->chosenMove, At(3, 3));
      EXPECT_FALSE(linesProposed.empty());
    }
  }
}

TEST(ThinkMove, AtLevelOneTheSelectionChoosesTheMoveWithoutSearchingOrReadingTheClock) {
  auto r = EdgePosition(8, true);
  RecordingWindow window;
  r->window = &window;
  TableTree tree;
  tree.proposals[{}] = {{At(3, 3), 3}, {At(7, 7), 5}, {At(3, 7), 4}};
  FakeSearch fake(tree, *r);
  PrepareThink(*r, 1);
  r->thinkSeconds = 99;
  EXPECT_TRUE(Think(*r));
  EXPECT_EQ(r->chosenMove, At(7, 7));
  EXPECT_EQ(r->searchNodeCount, 0);
  EXPECT_EQ(r->pickedCount, 0);
  EXPECT_EQ(window.Count("TickCount"), 0);
  EXPECT_EQ(r->thinkSeconds, 99);
  EXPECT_EQ(r->searchBound[0], -1000);
}

TEST(ThinkMove, WithNothingToSearchTheCascadeRunsAndAfterFiveMovesEndsInTheLastResort) {
  struct Case {
    int moves;
    bool found;
    bool lastResort;
  };
  for (const Case c : {Case{5, false, false}, Case{6, true, true}}) {
    SCOPED_TRACE(std::to_string(c.moves) + " moves");
    auto r = EdgePosition(c.moves, true);
    RecordingWindow window;
    r->window = &window;
    const TableTree nothing;
    FakeSearch fake(nothing, *r);
    PrepareThink(*r, 4);
    BanEveryEmptyPoint(*r);
    r->chosenMove = sentinelMove;
    EXPECT_EQ(Think(*r), c.found);
    EXPECT_EQ(r->chosenMove != sentinelMove, c.lastResort);
    EXPECT_EQ(window.Count("TickCount"), 0) << "no clock reading and no self-check";
    EXPECT_EQ(window.Text(TextSlot::Label20), "");
  }
}

// Adds a prisoner for white at every leaf, which the search never takes back.
int LeafThatLeavesAPrisoner(GameRecord& r, int) {
  r.whitePrisoners += 1;
  return 0;
}

TEST(ThinkMove, TheSelfCheckReportsWhatTheSearchLeftChangedAndChoosesNothing) {
  auto r = EdgePosition(8, true);
  RecordingWindow window;
  r->window = &window;
  TableTree tree;
  tree.proposals[{}] = {{At(3, 3), 3}};
  FakeSearch fake(tree, *r);
  searchSeam.leafScore = LeafThatLeavesAPrisoner;
  PrepareThink(*r, 4);
  EXPECT_FALSE(Think(*r));
  EXPECT_EQ(window.Text(TextSlot::Label20), "tansaku err !");
  EXPECT_EQ(window.Text(TextSlot::Label11), "8 8 1 1");
  EXPECT_EQ(window.Text(TextSlot::Label13), "0 1 0 0");
  EXPECT_EQ(window.Text(TextSlot::Label19), "0 0 0");
}

// Black's picks x and y are worth -5 and -6, the pass more; the pass probe's
// node has one pick z of its own.
constexpr int x = At(3, 3);
constexpr int y = At(7, 7);
constexpr int z = At(3, 7);

TableTree RefusedMoveTree() {
  TableTree tree;
  tree.proposals[{}] = {{x, 5}, {y, 4}};
  tree.proposals[{0}] = {{z, 5}};
  tree.leaves = {{{x}, -5}, {{y}, -6}, {{0, z}, 3}};
  return tree;
}

// Eight moves, the human's last one a pass: black, the computer, to move.
std::unique_ptr<GameRecord> AfterTheHumansPass() {
  auto r = EdgePosition(7, true);
  PlayMove(*r, 0);
  return r;
}

TEST(ThinkMove, ARefusedRootMoveIsBannedAndTheCascadeChoosesInstead) {
  auto r = AfterTheHumansPass();
  RecordingWindow window;
  r->window = &window;
  const TableTree tree = RefusedMoveTree();
  FakeSearch fake(tree, *r);
  PrepareThink(*r, 4);
  const ThinkSnapshot before(*r);
  EXPECT_TRUE(Think(*r));
  // The ban on x lasts for the think only: the chain marks come back with the rest.
  EXPECT_EQ(r->passProbeFlag, 1);
  EXPECT_EQ(r->rootMoveValue, -5);
  EXPECT_NE(r->chosenMove, x) << "the last resort chose";
  EXPECT_EQ(r->opponentColour, white) << "the cascade works with the root's colours";
  EXPECT_EQ(r->moverColour, black);
  EXPECT_EQ(window.processMessagesCount, 3) << "two root picks and the pass probe's one";
  EXPECT_EQ(before.Differences(*r), "");
}

TEST(ThinkMove, BackOnAnyMessagePumpThrowsTheThinkAwayWithoutCascadePassOrEndOfGame) {
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE("Back at pump " + std::to_string(k));
    auto r = AfterTheHumansPass();
    RecordingWindow window;
    r->window = &window;
    window.onProcessMessages = [&] {
      if (window.processMessagesCount == k) r->abortFlag = true;
    };
    const TableTree tree = RefusedMoveTree();
    FakeSearch fake(tree, *r);
    PrepareThink(*r, 4);
    r->chosenMove = sentinelMove;
    const ThinkSnapshot before(*r);
    EXPECT_TRUE(Think(*r));
    EXPECT_EQ(before.Differences(*r), "");
    EXPECT_EQ(window.processMessagesCount, k) << "nothing is searched after Back";
    EXPECT_EQ(r->passProbeFlag, k == 3 ? 1 : 0);
    EXPECT_NE(r->chosenMove, 0) << "no pass";
    EXPECT_NE(r->chainId[x], bannedMark) << "the move is not refused";
    EXPECT_EQ(r->opponentColour, k == 1 ? white : black) << "the colours of the last node searched: no cascade";
    EXPECT_EQ(window.endGameCount, 0);
  }
}

}  // namespace
}  // namespace go::test
