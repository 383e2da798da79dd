// Property tests of the rules over seeded random games: the bookkeeping after
// every move against brute-force counts, take-backs, and legality by Go rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "game/board_rules.h"
#include "game/codes.h"
#include "tests/support/board_diagram.h"
#include "tests/support/recording_window.h"

namespace go {
namespace {

using Board = std::array<int, gridSize>;

// The points of the chain through s on board b, by a plain search.
std::vector<int> ChainPoints(const Board& b, int s) {
  std::vector<int> chain{s};
  std::vector<bool> seen(gridSize, false);
  seen[s] = true;
  for (size_t i = 0; i < chain.size(); ++i) {
    for (int d : {21, -21, 1, -1}) {
      const int n = chain[i] + d;
      if (!seen[n] && b[n] == b[s]) {
        seen[n] = true;
        chain.push_back(n);
      }
    }
  }
  return chain;
}

int LibertyCount(const Board& b, const std::vector<int>& chain) {
  std::vector<int> libs;
  for (int s : chain) {
    for (int d : {21, -21, 1, -1}) {
      if (b[s + d] == empty && std::find(libs.begin(), libs.end(), s + d) == libs.end()) libs.push_back(s + d);
    }
  }
  return static_cast<int>(libs.size());
}

// Stones of colour c that a move of c at p would capture (before checking suicide).
std::vector<int> CapturedBy(Board b, int c, int p) {
  b[p] = c;
  std::vector<int> captured;
  for (int d : {21, -21, 1, -1}) {
    const int n = p + d;
    if (b[n] != Opponent(c) || std::find(captured.begin(), captured.end(), n) != captured.end()) continue;
    const auto chain = ChainPoints(b, n);
    if (LibertyCount(b, chain) == 0) captured.insert(captured.end(), chain.begin(), chain.end());
  }
  return captured;
}

// Legal by standard Go rules for colour c at the empty point p: no suicide, and
// no retaking of a single-stone ko at once. lastMove and lastCaptured describe
// the move just played.
bool IsLegalByGoRules(const Board& board, int c, int p, int lastMove, const std::vector<int>& lastCaptured) {
  Board b = board;
  const auto captured = CapturedBy(b, c, p);
  if (captured.size() == 1 && captured[0] == lastMove && lastCaptured.size() == 1 && lastCaptured[0] == p) {
    return false;
  }
  if (!captured.empty()) return true;
  b[p] = c;
  return LibertyCount(b, ChainPoints(b, p)) > 0;
}

// The invariants of the bookkeeping after every move, against a brute-force
// recount of the board.
void ExpectBookkeepingHolds(const GameRecord& r, bool rebuilt = true) {
  Board b = r.boardColour;
  Board number{};
  int chains = 0;
  for (int i = r.moveCount; i >= 1; --i) {
    const int p = r.moveList[i];
    if (!IsStoneColour(b[p]) || number[p] != 0) continue;
    ++chains;
    const auto chain = ChainPoints(b, p);
    const int libs = LibertyCount(b, chain);
    for (int s : chain) {
      number[s] = chains;
      ASSERT_EQ(r.chainId[s], chains) << "move " << r.moveCount << " point " << s << "\n" << test::MapDiagram(r.chainId);
      ASSERT_EQ(r.chainLiberties[s], libs) << "move " << r.moveCount << " point " << s;
    }
    ASSERT_EQ(r.chainSize[chains], static_cast<int>(chain.size())) << "chain " << chains;
  }
  if (rebuilt) {
    ASSERT_EQ(r.chainCount, chains);
  }
  for (int p = 0; p < gridSize; ++p) {
    ASSERT_EQ(r.chainVisitMarks[p], 0) << p;
    if (IsOnBoard(p) && !IsStoneColour(b[p])) {
      ASSERT_EQ(b[p], empty) << p;
      ASSERT_EQ(r.chainLiberties[p], 0) << p;
      ASSERT_TRUE(number[p] == 0);
    }
  }
}

// The points left legal for the side to move are those Go rules allow.
void ExpectLegalityMatchesGoRules(const GameRecord& r, const std::vector<int>& lastCaptured) {
  const int toMove = IsBlackToMove(r) ? black : white;
  const int lastMove = r.moveList[r.moveCount];
  for (int p = firstPoint; p <= lastPoint; ++p) {
    if (!IsOnBoard(p) || r.boardColour[p] != empty) continue;
    const bool marked = r.chainId[p] == koMark || r.chainId[p] == suicideMark;
    ASSERT_EQ(!marked, IsLegalByGoRules(r.boardColour, toMove, p, lastMove, lastCaptured))
        << "point " << p << " after move " << r.moveCount << "\n" << test::MarkDiagram(r);
  }
}

// Everything a take-back must put back as it was.
struct Position {
  PointMap colours, chains, liberties;
  std::vector<int> chainSizes, captureLog;
  int blackPrisoners, whitePrisoners;
  std::vector<int> lastCaptured;  // stones the last move took, for the ko rule
  explicit Position(const GameRecord& r, std::vector<int> taken)
      : colours(r.boardColour), chains(r.chainId), liberties(r.chainLiberties),
        chainSizes(r.chainSize.begin() + 1, r.chainSize.begin() + 1 + r.chainCount),
        captureLog(r.captureLog.begin() + 1, r.captureLog.begin() + 1 + r.captureLogCount),
        blackPrisoners(r.blackPrisoners), whitePrisoners(r.whitePrisoners), lastCaptured(std::move(taken)) {}
  // Without a rebuild (no move left, or only a pass to rebuild from) the chain
  // count of the last rebuild stays, so the chain sizes are not compared then.
  bool SameAs(const Position& o, bool rebuilt) const {
    return colours == o.colours && chains == o.chains && liberties == o.liberties &&
           (!rebuilt || chainSizes == o.chainSizes) && captureLog == o.captureLog &&
           blackPrisoners == o.blackPrisoners && whitePrisoners == o.whitePrisoners;
  }
};

std::vector<int> TakenBetween(const Board& before, const Board& after) {
  std::vector<int> taken;
  for (int p = firstPoint; p <= lastPoint; ++p) {
    if (IsStoneColour(before[p]) && after[p] == empty) taken.push_back(p);
  }
  return taken;
}

TEST(RulesProperties, RandomGamesKeepTheBookkeepingAndTakeBacksRestoreEachPosition) {
  int movesPlayed = 0;
  int takeBacks = 0;
  int koPositions = 0;
  for (unsigned seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    auto r = std::make_unique<GameRecord>();
    std::mt19937 rng(seed);
    std::vector<Position> history{Position(*r, {})};  // history[n]: the position after move n
    int steps = 0;
    while (steps++ < 500 && !RealGameAtMoveLimit(*r)) {
      if (r->moveCount > 0 && rng() % 6 == 0) {
        // Take back one to three moves and compare with the position recorded then.
        const int k = std::min<int>(r->moveCount, 1 + static_cast<int>(rng() % 3));
        for (int j = 0; j < k; ++j) TakeBackMove(*r);
        history.erase(history.begin() + r->moveCount + 1, history.end());
        takeBacks += k;
        const int last = r->moveList[r->moveCount];
        const bool rebuilt = r->moveCount > 0 && (last > 0 || (r->moveCount > 1 && r->moveList[r->moveCount - 1] > 0));
        ASSERT_TRUE(Position(*r, {}).SameAs(history.back(), rebuilt)) << "after taking back to move " << r->moveCount << "\n"
                                                        << test::MarkDiagram(*r);
        ASSERT_NO_FATAL_FAILURE(ExpectBookkeepingHolds(*r, rebuilt));
        ASSERT_NO_FATAL_FAILURE(ExpectLegalityMatchesGoRules(*r, history.back().lastCaptured));
        continue;
      }
      const Board before = r->boardColour;
      if (test::PlayRandomGame(*r, rng, 1) == 0) break;  // nothing legal after a pass: the game is over
      ++movesPlayed;
      history.emplace_back(*r, TakenBetween(before, r->boardColour));
      koPositions += std::count(r->chainId.begin(), r->chainId.end(), koMark) > 0 ? 1 : 0;
      ASSERT_NO_FATAL_FAILURE(ExpectBookkeepingHolds(*r));
      ASSERT_NO_FATAL_FAILURE(ExpectLegalityMatchesGoRules(*r, history.back().lastCaptured));
    }
  }
  EXPECT_GT(movesPlayed, 3000);
  EXPECT_GT(takeBacks, 1000);
  EXPECT_GT(koPositions, 10) << "the games reach kos";
}

TEST(RulesProperties, ACaptureLogEntryIsWrittenForEveryCapturedStone) {
  auto r = std::make_unique<GameRecord>();
  std::mt19937 rng(99);
  int stonesTaken = 0;
  while (!RealGameAtMoveLimit(*r)) {
    const Board before = r->boardColour;
    const int logBefore = r->captureLogCount;
    if (test::PlayRandomGame(*r, rng, 1) == 0) break;
    const auto taken = TakenBetween(before, r->boardColour);
    stonesTaken += static_cast<int>(taken.size());
    ASSERT_EQ(r->captureLogCount - logBefore, static_cast<int>(taken.size()));
    for (int k = logBefore + 1; k <= r->captureLogCount; ++k) {
      const int e = r->captureLog[k];
      EXPECT_EQ(e / 10000, r->moveCount);
      EXPECT_NE(std::find(taken.begin(), taken.end(), e % 10000 / 10), taken.end());
      EXPECT_EQ(e % 10, r->chainId[e % 10000 / 10] == koMark ? 1 : 0);
    }
  }
  EXPECT_EQ(r->blackPrisoners + r->whitePrisoners, stonesTaken);
  EXPECT_GT(stonesTaken, 50);
}

TEST(RulesProperties, TrialMovesKeepTheBoardAsTheRealGameDoesAndStackTheirCaptures) {
  int stonesTaken = 0;
  for (unsigned seed = 21; seed <= 24; ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    const auto moves = test::RandomLegalGame(seed, 400);
    auto real = std::make_unique<GameRecord>();
    auto trial = std::make_unique<GameRecord>();
    test::RecordingWindow window;
    trial->window = &window;
    trial->gameMode = againstComputer;
    trial->searchDepth = 1;
    for (int p : moves) {
      const int logBefore = real->captureLogCount;
      test::PlayMove(*real, p);
      test::PlayMove(*trial, p);
      ASSERT_EQ(test::MarkDiagram(*trial), test::MarkDiagram(*real)) << "after move " << real->moveCount;
      ASSERT_EQ(test::MapDiagram(trial->chainId), test::MapDiagram(real->chainId));
      ASSERT_EQ(test::MapDiagram(trial->chainLiberties), test::MapDiagram(real->chainLiberties));
      ASSERT_EQ(trial->chainCount, real->chainCount);
      ASSERT_EQ(trial->chainSize, real->chainSize);
      ASSERT_EQ(trial->blackPrisoners, real->blackPrisoners);
      ASSERT_EQ(trial->whitePrisoners, real->whitePrisoners);
      // Every stone the real game logged is on the stack, in the same order.
      ASSERT_EQ(trial->captureStackTop, real->captureLogCount - logBefore);
      for (int k = 1; k <= trial->captureStackTop; ++k) {
        ASSERT_EQ(trial->captureStack[k], real->captureLog[logBefore + k] % 10000 / 10) << "entry " << k;
      }
      stonesTaken += trial->captureStackTop;
      trial->captureStackTop = 0;  // the search takes its lifted stones off the stack again
    }
    EXPECT_EQ(trial->captureLogCount, 0);
    EXPECT_TRUE(window.calls.empty()) << window.calls.front();
  }
  EXPECT_GT(stonesTaken, 50);
}

}  // namespace
}  // namespace go
