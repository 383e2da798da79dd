// Timings of the computer's think at its three levels on an opening, a
// middle-game and an endgame position: time per think and search nodes per
// second of thinking.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "engine/search/think_move.h"
#include "game/board_rules.h"
#include "game/codes.h"
#include "tests/support/board_diagram.h"

namespace go {
namespace {

// Nine stones: the corners taken and a first approach.
constexpr const char* opening = R"(
. . . . . . . . .
. . . . . . . . .
. . X . . . O . .
. . . . . . X . .
. . . . X . . . .
. . O . . . . . .
. . X . . . O X .
. . . . . . . . .
. . . . . . O . .
)";

// Groups of both sides running into each other, some short of liberties.
constexpr const char* middleGame = R"(
. . . . . . . . .
. . X X . O O . .
. X O O X . X O .
. X O . X . X O .
. . X O . X O . .
. X . O . X O . .
. . O O X X . O .
. . . . O X . . .
. . . . . . . . .
)";

// Most of the board settled, a few boundaries left open.
constexpr const char* endgame = R"(
. X O . O . O X .
X X O O O O X X .
X O O . O X X . X
O O X O O X . X .
. O X X O X X . .
O O X . O O X X X
. O X X . O O X .
O O O X X . O O X
. . O O X X O . O
)";

const char* const positions[] = {opening, middleGame, endgame};

int ToMove(const GameRecord& r) { return IsBlackToMove(r) ? black : white; }

// args: the position (0 opening, 1 middle game, 2 endgame) and the level.
void BM_ThinkMove(benchmark::State& state) {
  const auto position = test::MakePosition(positions[state.range(0)]);
  position->depthLimit = static_cast<int>(state.range(1));
  const int toMove = ToMove(*position);
  position->moverIsBlack = toMove == black ? 1 : 0;
  MarkSearchPoints(*position, Opponent(toMove), toMove);
  auto r = std::make_unique<GameRecord>();
  double thinking = 0;
  double nodes = 0;
  for (auto _ : state) {
    *r = *position;  // each think starts from the caller's position, marks and all
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(ThinkMove(*r, Opponent(toMove), toMove));
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count());
    thinking += took.count();
    nodes += r->searchNodeCount;
  }
  state.counters["nodes/think"] = benchmark::Counter(nodes, benchmark::Counter::kAvgIterations);
  state.counters["nodes/s"] = thinking > 0 ? nodes / thinking : 0;
}
BENCHMARK(BM_ThinkMove)
    ->ArgNames({"position", "level"})
    ->ArgsProduct({{0, 1, 2}, {1, 4, 7}})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace go
