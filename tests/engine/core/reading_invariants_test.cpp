// Property test on positions from seeded random games: every reader, query and
// probe of the ladder and capture reading leaves the board, the marks, the move
// list up to moveCount and the capture stack as it found them.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "game/board_primitives.h"
#include "engine/core/capture_probes.h"
#include "engine/core/capture_queries.h"
#include "engine/core/chain_tactics.h"
#include "engine/core/ladder.h"
#include "engine/core/reading_board.h"
#include "game/board_rules.h"
#include "game/codes.h"
#include "tests/engine/core/reading_snapshot.h"
#include "tests/support/board_diagram.h"

namespace go::test {
namespace {

struct ChainInfo {
  int chain;
  int stone;
  int colour;
  int liberties;
  int first;   // first liberty in flood order, 0 when none
  int second;  // second liberty, 0 when none
};

std::vector<ChainInfo> Chains(GameRecord& r) {
  std::vector<ChainInfo> chains;
  int expected = 1;
  for (int i = r.moveCount; i >= 1; --i) {
    const int s = r.moveList[i];
    if (ChainOf(r, s) != expected) continue;
    ++expected;
    ChainInfo c{ChainOf(r, s), s, r.boardColour[s], r.chainLiberties[s], 0, 0};
    FindTwoLiberties(r, s, c.first, c.second);
    chains.push_back(c);
  }
  return chains;
}

std::vector<int> EmptyPoints(const GameRecord& r) {
  std::vector<int> points;
  for (int p = firstPoint; p <= lastPoint; ++p) {
    if (IsOnBoard(p) && r.boardColour[p] == empty) points.push_back(p);
  }
  return points;
}

// The first empty board point that still carries a reading value, or "".
// Every trial stone taken off writes 0 into both reading maps at its point, so
// a read leaves none behind.
std::string StaleReadingValue(const GameRecord& r) {
  for (int p = firstPoint; p <= lastPoint; ++p) {
    if (IsOnBoard(p) && r.boardColour[p] == empty && (r.readingLiberties[p] != 0 || r.readingChainId[p] != 0)) {
      return "reading value left on the empty point " + std::to_string(p);
    }
  }
  return "";
}

// Runs ask and reports what it left changed.
void ExpectUnchanged(GameRecord& r, const std::string& what, const std::function<void()>& ask) {
  const ReadingSnapshot before(r);
  ASSERT_EQ(StaleReadingValue(r), "") << "before " << what;
  ask();
  const std::string changed = before.Differences(r);
  EXPECT_EQ(changed, "") << what;
  EXPECT_EQ(StaleReadingValue(r), "") << what;
}

// Every reading operation of the tactics, asked about the chains and a sample
// of the empty points of one position.
void AskEverything(GameRecord& r, std::mt19937& rng) {
  const std::vector<ChainInfo> chains = Chains(r);
  const std::vector<int> empties = EmptyPoints(r);
  if (empties.size() < 6) return;
  auto any = [&] { return empties[std::uniform_int_distribution<size_t>(0, empties.size() - 1)(rng)]; };
  const int top = r.moveCount;

  for (int i = 0; i < 4; ++i) {
    const int p = any();
    const int q1 = any();
    const int q2 = any();
    const int q3 = any();
    for (int a : {black, white}) {
      const int b = Opponent(a);
      ExpectUnchanged(r, "IsCapturableIfPlayed", [&] { IsCapturableIfPlayed(r, a, b, top, p); });
      ExpectUnchanged(r, "ReadingLibertiesIfPlayed", [&] {
        RebuildReadingChains(r, top, b);
        ReadingLibertiesIfPlayed(r, a, b, p);
      });
      ExpectUnchanged(r, "wrappers", [&] {
        IsCapturableAfterOneStone(r, a, b, p, q1);
        IsCapturableAfterOneStoneIfFree(r, a, b, p, q1);
        IsCapturableAfterTwoStones(r, a, b, p, q1, q2);
        IsCapturableAfterExchange(r, a, b, top, p, q1, q2);
        IsCapturableAfterThreeStones(r, a, b, p, q1, q2, q3);
        IsCapturableAfterFiveStones(r, a, b, p, q1, q2, q3, any(), any());
      });
      ExpectUnchanged(r, "point probes", [&] {
        CanCaptureAfterTwoStones(r, a, b, p, q1, q2);
        IsSafeAfterExchange(r, a, b, p, q1, q2);
        TryMoveThenCapture(r, a, b, q1, q2, p);
        TryMoveThenCaptureIfNeeded(r, a, b, 3, 3, q1, q2, p);
        IsCapturingMove(r, a, b, p);
        ExtensionEscapes(r, a, b, p, q1);
        LadderEscapeEdgeShape(r, a, b, p);
        FindLadderableGroupChain(r, a, b, q1, q2, 0);
      });
    }
  }

  for (const ChainInfo& c : chains) {
    const int a = c.colour;
    const int b = Opponent(a);
    const std::string name = "chain at " + std::to_string(c.stone);
    ExpectUnchanged(r, name + " IsChainCapturable", [&] {
      IsChainCapturable(r, a, b, top, c.stone);
      IsChainCapturableAfterOneStone(r, a, b, c.stone, c.first);
      IsChainCapturableAfterTwoStones(r, a, b, c.stone, c.first, any());
      IsChainCapturableAfterExchange(r, a, b, c.stone, any(), c.first);
      IsChainCapturableAfterThreeStones(r, a, b, c.stone, c.first, any(), any());
      IsChainCapturableAfterFourStones(r, a, b, c.stone, any(), c.first, any(), any());
      IsChainCapturableAfterMove(r, a, b, top, c.first, c.stone);
    });
    ExpectUnchanged(r, name + " chain probes", [&] {
      LadderHasNoEscape(r, a, b, c.chain);
      CounterCaptureWorth(r, c.chain, c.first, c.second);
      DoubleAtariAfterMove(r, b, a, c.first, c.stone);
      IsThreeLibertyChainCapturable(r, a, b, c.first, c.second, c.stone);
      LadderableGroupChainValue(r, a, b, c.first, c.stone);
    });
    if (c.liberties == 1 && r.boardColour[c.first] == empty) {
      ExpectUnchanged(r, name + " in atari", [&] {
        AtariEscapeFails(r, b, a, c.chain, c.first);
        SingleStoneNet(r, b, a, c.first, c.stone);
        CaptureGivesRoom(r, c.stone, c.first, r.chainSize[c.chain] == 2 ? 1 : 0);
      });
    }
    if (c.liberties == 3) {
      ExpectUnchanged(r, name + " three liberties", [&] {
        RebuildReadingChains(r, top, b);
        LadderThreeLibertyCase(r, a, b, top, c.stone);
      });
    }
    // A stone of b beside the chain lifted while a plays the chain's first
    // liberty and b an empty point.
    const int q = any();
    for (int d : neighbourOffsets) {
      const int n = c.stone + d;
      if (r.boardColour[n] != b || q == c.first) continue;
      ExpectUnchanged(r, name + " NetAfterRemoval",
                      [&] { NetAfterRemoval(r, a, b, c.stone, c.stone, c.first, q, n); });
      break;
    }
    if (c.liberties == 2 && c.second > 0) {
      ExpectUnchanged(r, name + " ladders", [&] {
        LadderCapturesTwoLibertyChain(r, a, b, c.stone);
        LadderAfterStone(r, b, a, c.first, c.second, any(), c.stone);
        IsLadderAfterAtari(r, a, b, c.chain, any(), c.first);
        r.ladderDefender = a;
        r.ladderAttacker = b;
        r.ladderTarget = c.stone;
        ReadLadder(r, c.first, c.second, top);
        ReadLadder(r, c.second, c.first, top);
        RebuildReadingChains(r, top, b);
        NetCaptures(r, a, b, top, c.second, c.first, c.stone);
        ReadTwoMoveCapture(r, a, b, top, c.first, c.second, any());
      });
    }
  }
}

TEST(ReadingInvariants, EveryReadLeavesRandomPositionsAsItFoundThem) {
  for (unsigned seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const std::vector<int> game = RandomLegalGame(seed, 70, 3);
    auto r = std::make_unique<GameRecord>();
    std::mt19937 rng(seed * 7919u);
    for (size_t i = 0; i < game.size(); ++i) {
      PlayMove(*r, game[i]);
      if (i % 7 != 6 || r->moveList[r->moveCount] == 0) continue;
      const int justMoved = IsBlackToMove(*r) ? white : black;
      UpdateChainTactics(*r);
      MarkSearchPoints(*r, justMoved, Opponent(justMoved));
      // Every other position is read above captures the search has pushed
      // below: the readers push and pop only above the top they find.
      const int searchCaptures = i % 2 == 0 ? 3 : 0;
      for (int k = 1; k <= searchCaptures; ++k) r->captureStack[k] = 7000 + k;
      r->captureStackTop = searchCaptures;
      AskEverything(*r, rng);
      r->captureStackTop = 0;
      if (HasFailure()) return;
    }
  }
}

}  // namespace
}  // namespace go::test
