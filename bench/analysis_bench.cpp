// Timings of the whole-board analysis, which runs at every node of the search:
// an opening, a middle-game and an endgame position built from diagrams.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/analysis/analysis_pipeline.h"
#include "tests/support/board_diagram.h"

namespace go {
namespace {

// Six stones: the corners and the centre taken.
constexpr const char* opening = R"(
. . . . . . . . .
. . . . . . . . .
. . X . . . O . .
. . . . . . . . .
. . . . X . . . .
. . . . . . . . .
. . O . . . X . .
. . . . . . . . .
. . . . . . . . .
)";

// A fight in the middle: two black and two white groups of some size,
// cut apart, none of them settled.
constexpr const char* middleGame = R"(
. . . . . . . . .
. . X O . . O . .
. X . X O . . . .
. . X O . O X . .
. . X O . . X . .
. X O . O X . . .
. . X O O X . . .
. . . X . . . . .
. . . . . . . . .
)";

// Borders settled, a few points left to fill.
constexpr const char* endgame = R"(
. X O . O . O X .
X X O O O O X X X
. X X O . O X . X
X . X O O X X X .
X X O . O X . X X
O O O O O X X O O
. O . O X X O O .
O O O X . X O . O
. . O X X . X O .
)";

// Each run starts from the chain numbers as the move left them: the marks an
// earlier run left on futile liberties would spare it the snapback tests.
void AnalyseFromDiagram(benchmark::State& state, const char* diagram) {
  auto r = test::MakePosition(diagram);
  const PointMap chainIdAfterMove = r->chainId;
  for (auto _ : state) {
    r->chainId = chainIdAfterMove;
    AnalyseBoard(*r);
    benchmark::DoNotOptimize(r->groupLabel);
  }
}

void BM_AnalyseBoardOpening(benchmark::State& state) { AnalyseFromDiagram(state, opening); }
void BM_AnalyseBoardMiddleGame(benchmark::State& state) { AnalyseFromDiagram(state, middleGame); }
void BM_AnalyseBoardEndgame(benchmark::State& state) { AnalyseFromDiagram(state, endgame); }
BENCHMARK(BM_AnalyseBoardOpening);
BENCHMARK(BM_AnalyseBoardMiddleGame);
BENCHMARK(BM_AnalyseBoardEndgame);

}  // namespace
}  // namespace go
