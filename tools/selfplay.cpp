// Headless self-play: seeded games of the engine against itself at chosen
// levels, or against the fallback move, through the same game steps as the window.
//
//   rakumori_selfplay [--games N] [--seed S] [--black L] [--white L] [--max-moves M]
//                     [--no-generators black|white] [--no-two-liberty-book black|white]
//                     [--no-patterns black|white|both] [--data DIR] [--quiet]
//
// L is a level 1, 2 or 3 (1, 4 or 7 plies) or 0 for the fallback move alone.
// --no-generators lets one side think without the tactical generators of
// chains in atari and with two or three liberties, to measure what they bring;
// --no-two-liberty-book the same without the two-liberty shape rule book, and
// --no-patterns one side or both without the eleven move tables. The pattern
// files are read at every game start, as the game reads them, from
// DIR/myschool (by default the data folder of this source tree); a text the
// load showed (a missing or bad file, an empty table) is a fault of the game.
// Each game prints its moves, the result by the game's own count, the think
// times, search nodes, the longest stretch without a message pump, and every
// diagnostic text the engine wrote. The exit status is 1 when any game saw an
// illegal move, a think that left the position changed or a diagnostic text.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/analysis/analysis_pipeline.h"
#include "engine/analysis/estimate_refinement.h"
#include "engine/patterns/pattern_loader.h"
#include "engine/search/search_node.h"
#include "game/board_predicates.h"
#include "game/board_rules.h"
#include "game/codes.h"
#include "game/fallback_move.h"
#include "game/record.h"
#include "game/window_seam.h"
#include "play/game_steps.h"

namespace go {
namespace {

using Clock = std::chrono::steady_clock;

// The texts the engine writes when one of its self-checks fails.
constexpr std::string_view diagnosticTexts[] = {
    "tansaku err !", "kg-dep error !", "kati error !", "shan error !", "ikura err! ",
    "teinfo err!",   "apple4 err!",    "  確認エラー",   "4 han error! ", "四隅の目急所エラー",
    "四辺目の急所エラー",
};

// The host the engine sees instead of the window: labels are kept, sounds and
// waits are skipped, the clock is real and the message pumps are timed.
class SelfPlayHost : public SilentWindow {
 public:
  void ShowText(TextSlot slot, std::string_view text) override {
    if (slot == TextSlot::Label11 || slot == TextSlot::Label13 || slot == TextSlot::Label19 ||
        slot == TextSlot::Label20) {
      messages.emplace_back(text);
    }
    if (slot == TextSlot::Label11) label11 = text;
    if (slot == TextSlot::Label13) label13 = text;
    for (std::string_view d : diagnosticTexts) {
      if (text.find(d) != std::string_view::npos) diagnostics.emplace_back(text);
    }
  }
  unsigned TickCount() override {
    return static_cast<unsigned>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count());
  }
  void ProcessMessages() override { Pump(); }
  void EndGame() override { gameEnded = true; }

  // A think begins or ends: the window is as unanswered before the first pump
  // as between two, so both ends count as pumps.
  void Pump() {
    const auto now = Clock::now();
    if (pumping) longestGap = std::max(longestGap, std::chrono::duration<double, std::milli>(now - lastPump).count());
    lastPump = now;
    pumping = true;
  }
  void StopPumping() {
    Pump();
    pumping = false;
  }

  std::string label11;
  std::string label13;
  std::vector<std::string> messages;  // every text of the four message lines
  std::vector<std::string> diagnostics;
  bool gameEnded = false;
  double longestGap = 0;

 private:
  Clock::time_point lastPump{};
  bool pumping = false;
};

struct Options {
  int games = 4;
  unsigned seed = 1;
  int blackLevel = 1;
  int whiteLevel = 1;
  int maxMoves = realGameMoveLimit;
  int withoutGenerators = empty;  // the colour that thinks without the tactical generators, if any
  int withoutTwoLibertyBook = empty;  // the colour that thinks without the two-liberty shape rule book, if any
  std::array<bool, 2> withoutPatterns{};  // black, white: thinks with the move tables empty
  std::filesystem::path dataDir = RAKUMORI_SOURCE_DATA_DIR;
  bool quiet = false;
};

// Empties the eleven move tables for one think, by their record counts, and
// gives them back afterwards; the eye-shape tables stay, as in a game
// between two people.
class PatternTablesHidden {
 public:
  PatternTablesHidden(GameRecord& r, bool hide) : r_(r), hide_(hide) {
    if (!hide_) return;
    const auto tables = PatternTables(r_);
    for (size_t t = eyeShapeTableCount; t < tables.size(); ++t) {
      counts_[t] = tables[t]->recordCount;
      tables[t]->recordCount = 0;
    }
  }
  ~PatternTablesHidden() {
    if (!hide_) return;
    const auto tables = PatternTables(r_);
    for (size_t t = eyeShapeTableCount; t < tables.size(); ++t) tables[t]->recordCount = counts_[t];
  }
  PatternTablesHidden(const PatternTablesHidden&) = delete;
  PatternTablesHidden& operator=(const PatternTablesHidden&) = delete;

 private:
  GameRecord& r_;
  bool hide_;
  std::array<int, 15> counts_{};
};

// The side's think times and node counts over one game.
struct SideFigures {
  std::vector<double> thinkMs;
  long nodes = 0;
};

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

double Maximum(const std::vector<double>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }

// A point as a player writes it: columns A-J without I from the left, rows 1-9 from the bottom.
std::string PointName(int p) {
  if (p == 0) return "pass";
  static const char columns[] = "ABCDEFGHJ";
  return std::string(1, columns[p / 21 - 6]) + std::to_string(15 - p % 21);
}

std::string LevelName(int level) {
  if (level == 0) return "fallback";
  return "level " + std::to_string(level) + " (" + std::to_string(DepthOfLevel(level)) + " plies)";
}

// What a think may not change: the stones, the moves, the prisoners and the search's own state.
struct Position {
  explicit Position(const GameRecord& r)
      : board(r.boardColour),
        moves(r.moveList.begin(), r.moveList.begin() + r.moveCount + 1),
        blackPrisoners(r.blackPrisoners),
        whitePrisoners(r.whitePrisoners),
        captureStackTop(r.captureStackTop),
        searchDepth(r.searchDepth),
        cutoffFlag(r.cutoffFlag) {}
  bool operator==(const Position&) const = default;
  PointMap board;
  std::vector<int> moves;
  int blackPrisoners;
  int whitePrisoners;
  int captureStackTop;
  int searchDepth;
  int cutoffFlag;
};

// The points the side to move may play, judged before its think, so that the
// think's own bookkeeping is not the judge of the move it chose. The game
// itself plays the chosen move without a check.
std::vector<bool> LegalPoints(const GameRecord& r) {
  std::vector<bool> legal(gridSize);
  for (int p = 0; p < gridSize; ++p) legal[p] = IsLegalMove(r, p);
  return legal;
}

// Makes the side to move the computer of the record, at its level.
void SeatComputer(GameRecord& r, int colour, int level) {
  r.computerColour = colour;
  r.humanColour = Opponent(colour);
  r.computerIsBlack = colour == black;
  r.moverIsBlack = colour == black ? 1 : 0;
  r.depthLimit = DepthOfLevel(level);
}

// The dead stones as the computer's own estimate sees them are taken off
// before the count, as the players would mark them.
void MarkDeadStones(GameRecord& r) {
  if (r.moveCount < 2) return;
  AnalyseBoard(r);
  RefineTerritory(r);
  for (int p = firstPoint; p <= lastPoint; ++p) {
    if (IsStone(r, p) && IsDeadStoneLabel(r.groupLabel[p])) MarkChainDead(r, p);
  }
}

// The games each colour won by the count.
struct Wins {
  int black = 0;
  int white = 0;
  int drawn = 0;
};

// Plays one game and counts its winner; answers false when it saw a fault.
bool PlayGame(const Options& o, int game, Wins& wins) {
  const unsigned seed = o.seed + static_cast<unsigned>(game);
  std::srand(seed);
  SelfPlayHost host;
  GameRecord r;
  r.window = &host;
  GameSettings settings;
  settings.level = std::max(1, o.whiteLevel);
  StartNewGame(r, settings);
  host.messages.clear();
  LoadGamePatterns(r, o.dataDir / defaultPatternFolder);
  // What the load showed is the game start's report on the pattern files,
  // printed with the game; the engine's own checks are counted from here on.
  const std::vector<std::string> loadTexts = host.messages;
  host.diagnostics.clear();

  SideFigures figures[2];
  std::vector<std::string> faults;
  for (const std::string& t : loadTexts) faults.push_back("pattern files: \"" + t + "\"");
  bool passed = false;
  while (r.moveCount < o.maxMoves && !RealGameAtMoveLimit(r)) {
    const int colour = IsBlackToMove(r) ? black : white;
    const int level = colour == black ? o.blackLevel : o.whiteLevel;
    SeatComputer(r, colour, std::max(1, level));
    const Position before(r);
    const std::vector<bool> legal = LegalPoints(r);
    const auto start = Clock::now();
    TurnOutcome outcome = TurnOutcome::Move;
    if (level == 0) {
      MarkSearchPoints(r, r.humanColour, r.computerColour);
      FallbackMove(r);
      outcome = host.gameEnded ? TurnOutcome::GameOver : r.chosenMove != 0 ? TurnOutcome::Move : TurnOutcome::Pass;
    } else {
      host.Pump();
      searchSeam.tacticalGenerators = colour != o.withoutGenerators;
      searchSeam.twoLibertyBook = colour != o.withoutTwoLibertyBook;
      {
        const PatternTablesHidden hidden(r, o.withoutPatterns[colour == black ? 0 : 1]);
        outcome = ComputerTurn(r);
      }
      searchSeam.tacticalGenerators = true;
      searchSeam.twoLibertyBook = true;
      host.StopPumping();
      figures[colour == black ? 0 : 1].nodes += r.searchNodeCount;
    }
    figures[colour == black ? 0 : 1].thinkMs.push_back(
        std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    if (!(Position(r) == before)) faults.push_back("the think at move " + std::to_string(r.moveCount + 1) +
                                                   " left the position changed");
    if (outcome == TurnOutcome::GameOver) break;
    const bool chosenLegal = r.chosenMove >= 0 && r.chosenMove < gridSize && legal[r.chosenMove];
    if (outcome == TurnOutcome::Move && !chosenLegal) {
      faults.push_back("illegal move " + PointName(r.chosenMove) + " at move " + std::to_string(r.moveCount + 1));
      break;
    }
    const bool isPass = outcome == TurnOutcome::Pass;
    if (isPass && passed) break;  // the second pass in a row ends the game unrecorded
    PlayComputerMove(r);
    passed = isPass;
  }
  // The game's end takes off the first of two passes, as the window does.
  while (r.moveCount > 0 && r.moveList[r.moveCount] == 0) r.moveCount -= 1;
  r.endPhase = gameOver;
  MarkDeadStones(r);
  CountTheGame(r);

  std::printf("game %d (seed %u): black %s, white %s, %d moves\n", game + 1, seed, LevelName(o.blackLevel).c_str(),
              LevelName(o.whiteLevel).c_str(), r.moveCount);
  if (!o.quiet) {
    std::string moves;
    for (int i = 1; i <= r.moveCount; ++i) moves += (i > 1 ? " " : "") + PointName(r.moveList[i]);
    std::printf("  moves: %s\n", moves.c_str());
  }
  std::printf("  result: %s /%s  (black %d, white %d)\n", host.label11.c_str(), host.label13.c_str(), r.blackScore,
              r.whiteScore);
  const char* names[2] = {"black", "white"};
  for (int side = 0; side < 2; ++side) {
    const SideFigures& f = figures[side];
    std::printf("  %s: %zu thinks, median %.1f ms, max %.1f ms, %ld search nodes\n", names[side], f.thinkMs.size(),
                Median(f.thinkMs), Maximum(f.thinkMs), f.nodes);
  }
  std::printf("  longest interval between message pumps: %.1f ms\n", host.longestGap);
  for (const std::string& d : host.diagnostics) faults.push_back("diagnostic \"" + d + "\"");
  for (const std::string& f : faults) std::printf("  FAULT: %s\n", f.c_str());
  // The result text names the winner first: 黒 (black) or 白 (white), else a draw.
  if (host.label13.rfind("黒", 0) == 0) {
    ++wins.black;
  } else if (host.label13.rfind("白", 0) == 0) {
    ++wins.white;
  } else {
    ++wins.drawn;
  }
  return faults.empty();
}

int ParseLevel(const char* text) {
  if (std::strcmp(text, "fallback") == 0) return 0;
  const int level = std::atoi(text);
  if (level < 0 || level > 3) {
    std::fprintf(stderr, "a level is 0 (the fallback move), 1, 2 or 3\n");
    std::exit(2);
  }
  return level;
}

// The side an option names: black or white.
int ParseSide(std::string_view option, std::string_view side) {
  if (side == "black") return black;
  if (side == "white") return white;
  std::fprintf(stderr, "%.*s takes black or white\n", static_cast<int>(option.size()), option.data());
  std::exit(2);
}

// The sides --no-patterns names: black, white or both.
std::array<bool, 2> ParseSides(std::string_view sides) {
  if (sides == "both") return {true, true};
  if (sides == "black" || sides == "white") return {sides == "black", sides == "white"};
  std::fprintf(stderr, "--no-patterns takes black, white or both\n");
  std::exit(2);
}

Options ParseOptions(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    const bool hasValue = i + 1 < argc;
    if (a == "--games" && hasValue) {
      o.games = std::atoi(argv[++i]);
    } else if (a == "--seed" && hasValue) {
      o.seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
    } else if (a == "--black" && hasValue) {
      o.blackLevel = ParseLevel(argv[++i]);
    } else if (a == "--white" && hasValue) {
      o.whiteLevel = ParseLevel(argv[++i]);
    } else if (a == "--max-moves" && hasValue) {
      o.maxMoves = std::min(std::atoi(argv[++i]), realGameMoveLimit);
    } else if (a == "--no-generators" && hasValue) {
      o.withoutGenerators = ParseSide(a, argv[++i]);
    } else if (a == "--no-two-liberty-book" && hasValue) {
      o.withoutTwoLibertyBook = ParseSide(a, argv[++i]);
    } else if (a == "--no-patterns" && hasValue) {
      o.withoutPatterns = ParseSides(argv[++i]);
    } else if (a == "--data" && hasValue) {
      o.dataDir = argv[++i];
    } else if (a == "--quiet") {
      o.quiet = true;
    } else {
      std::fprintf(stderr,
                   "usage: rakumori_selfplay [--games N] [--seed S] [--black L] [--white L] [--max-moves M] "
                   "[--no-generators black|white] [--no-two-liberty-book black|white] "
                   "[--no-patterns black|white|both] [--data DIR] [--quiet]\n");
      std::exit(2);
    }
  }
  return o;
}

}  // namespace
}  // namespace go

int main(int argc, char** argv) {
  const go::Options o = go::ParseOptions(argc, argv);
  int faulty = 0;
  go::Wins wins;
  for (int g = 0; g < o.games; ++g) {
    if (!go::PlayGame(o, g, wins)) ++faulty;
  }
  std::printf("won: black %d, white %d, drawn %d\n", wins.black, wins.white, wins.drawn);
  std::printf("%d games, %d with faults\n", o.games, faulty);
  return faulty == 0 ? 0 : 1;
}
