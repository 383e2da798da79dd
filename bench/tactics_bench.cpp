// Timings of the tactical readers on fixed positions: a ladder that runs from
// one corner of the board to the other, and the per-chain tactics pass on a
// crowded middle-game position.
#include <benchmark/benchmark.h>

#include <memory>

#include "game/board_primitives.h"
#include "engine/core/chain_tactics.h"
#include "engine/core/ladder.h"
#include "game/codes.h"
#include "tests/support/board_diagram.h"

namespace go {
namespace {

using test::At;

// A white stone chased from the top-left corner to the bottom-right corner:
// eleven levels of atari and extension.
constexpr const char* longLadder = R"(
. . . . . . . . .
. . . . . . . . .
. . X X . . . . .
. X O . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
)";

void BM_ReadLadderAcrossTheBoard(benchmark::State& state) {
  auto r = test::MakePosition(longLadder);
  int first = 0;
  int second = 0;
  FindTwoLiberties(*r, At(3, 4), first, second);
  int captured = 0;
  for (auto _ : state) {
    r->ladderDefender = white;
    r->ladderAttacker = black;
    r->ladderTarget = At(3, 4);
    captured += ReadLadder(*r, first, second, r->moveCount);
    benchmark::DoNotOptimize(captured);
  }
  if (captured == 0) state.SkipWithError("the ladder should capture");
}
BENCHMARK(BM_ReadLadderAcrossTheBoard);

// Chains of every size, several in atari or with two liberties, ko shapes
// and contact fights on both sides.
constexpr const char* crowdedMiddleGame = R"(
. X O . O X . X .
X X O O X X O . X
O O X . X O O X .
. O X X O . O X X
O X . X O O X O .
X X O X X O X O O
. O O . X O . X O
O . O X . X X O .
. O X . X . O . O
)";

void BM_UpdateChainTacticsOnACrowdedBoard(benchmark::State& state) {
  auto r = test::MakePosition(crowdedMiddleGame);
  for (auto _ : state) {
    UpdateChainTactics(*r);
    benchmark::DoNotOptimize(r->escapeLiberties);
  }
}
BENCHMARK(BM_UpdateChainTacticsOnACrowdedBoard);

}  // namespace
}  // namespace go
