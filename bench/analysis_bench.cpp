// Timings of the whole-board analysis, which runs at every node of the search:
// an opening, a middle-game and an endgame position built from diagrams, with
// the eye-shape tables empty and with the shipped ones loaded.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/analysis/analysis_pipeline.h"
#include "engine/patterns/pattern_loader.h"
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
// With tables, the eye-shape files of the source tree are read first, as a
// game start reads them.
void AnalyseFromDiagram(benchmark::State& state, const char* diagram, bool tables) {
  auto r = test::MakePosition(diagram);
  if (tables && !LoadEyeShapeFiles(*r, std::filesystem::path(RAKUMORI_DATA_DIR) / defaultPatternFolder)) {
    state.SkipWithError("the eye-shape files did not load");
    return;
  }
  const PointMap chainIdAfterMove = r->chainId;
  for (auto _ : state) {
    r->chainId = chainIdAfterMove;
    AnalyseBoard(*r);
    benchmark::DoNotOptimize(r->groupLabel);
  }
}

// The argument says whether the eye-shape tables are loaded (1) or empty (0).
void BM_AnalyseBoardOpening(benchmark::State& state) { AnalyseFromDiagram(state, opening, state.range(0) != 0); }
void BM_AnalyseBoardMiddleGame(benchmark::State& state) { AnalyseFromDiagram(state, middleGame, state.range(0) != 0); }
void BM_AnalyseBoardEndgame(benchmark::State& state) { AnalyseFromDiagram(state, endgame, state.range(0) != 0); }
BENCHMARK(BM_AnalyseBoardOpening)->ArgName("tables")->Arg(0)->Arg(1);
BENCHMARK(BM_AnalyseBoardMiddleGame)->ArgName("tables")->Arg(0)->Arg(1);
BENCHMARK(BM_AnalyseBoardEndgame)->ArgName("tables")->Arg(0)->Arg(1);

}  // namespace
}  // namespace go
