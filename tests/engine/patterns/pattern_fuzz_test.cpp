// A seeded fuzz test of the pattern loader over every shipped file: files cut,
// bytes flipped, tokens dropped, repeated or made huge load without reading
// out of bounds, a refused file says so, and the game goes on without its table.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/analysis/analysis_pipeline.h"
#include "engine/patterns/eye_shape_tables.h"
#include "engine/patterns/move_patterns.h"
#include "engine/patterns/pattern_loader.h"
#include "engine/patterns/pattern_records.h"
#include "game/codes.h"
#include "play/game_steps.h"
#include "support/board_diagram.h"
#include "support/pattern_files.h"
#include "support/recording_window.h"

namespace go {
namespace {

// The tokens of a file, split at blanks.
std::vector<std::string> Tokens(const std::string& text) {
  std::vector<std::string> tokens;
  std::string token;
  for (char c : text) {
    if (c == ' ' || c == '\n' || c == '\t' || c == '\r') {
      if (!token.empty()) tokens.push_back(token);
      token.clear();
    } else {
      token += c;
    }
  }
  if (!token.empty()) tokens.push_back(token);
  return tokens;
}

std::string Joined(const std::vector<std::string>& tokens) {
  std::string text;
  for (const std::string& t : tokens) text += t + " ";
  return text;
}

// One damaged copy of a file: several of the file's records in a row, then
// one to three of the kinds of damage a file can come to.
std::string Damaged(const std::string& file, std::mt19937& rng) {
  const auto pick = [&](size_t n) { return n == 0 ? size_t{0} : std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
  std::string text;
  const int copies = 1 + static_cast<int>(pick(40));
  for (int i = 0; i < copies; ++i) text += file;
  const char* const huge[] = {"99999999999", "2147483647", "-2147483648", "-99999999999", "1e9", "0x10", "9999"};
  const int damages = 1 + static_cast<int>(pick(3));
  for (int d = 0; d < damages; ++d) {
    std::vector<std::string> tokens = Tokens(text);
    switch (pick(6)) {
      case 0:  // cut at any byte
        text.resize(pick(text.size() + 1));
        break;
      case 1:  // a byte flipped
        if (!text.empty()) text[pick(text.size())] ^= static_cast<char>(1 << pick(8));
        break;
      case 2:  // a token dropped
        if (!tokens.empty()) tokens.erase(tokens.begin() + static_cast<long>(pick(tokens.size())));
        text = Joined(tokens);
        break;
      case 3:  // a token repeated
        if (!tokens.empty()) {
          const size_t i = pick(tokens.size());
          tokens.insert(tokens.begin() + static_cast<long>(i), tokens[i]);
        }
        text = Joined(tokens);
        break;
      case 4:  // a token made huge or strange
        if (!tokens.empty()) tokens[pick(tokens.size())] = huge[pick(std::size(huge))];
        text = Joined(tokens);
        break;
      case 5:  // a token given another small value
        if (!tokens.empty()) tokens[pick(tokens.size())] = std::to_string(static_cast<int>(pick(1200)) - 600);
        text = Joined(tokens);
        break;
    }
  }
  return text;
}

// Every matcher once, on the position as it stands, with black to move.
void RunEveryMatcher(GameRecord& r) {
  r.moverColour = black;
  r.opponentColour = white;
  MatchPattern1Table(r);
  MatchPattern2Table(r);
  MatchFourCornerTable(r);
  MatchFourSideTable(r);
  MatchMidway0Table(r);
  MatchMidway2Table(r);
  for (PatternTable* t : {&r.midway1, &r.yose1, &r.yose2}) {
    PointMatcherAt(r, *t);
    MatchLineAnchoredTable(r, *t);
  }
  for (PatternTable* t : {&r.midway3, &r.midway4}) {
    PointMatcherAt(r, *t);
    MatchRangeAnchoredTable(r, *t);
  }
  for (int p = 132; p <= 308; ++p) {
    if (!IsStone(r, p)) continue;
    r.eyeOwnerColour = r.boardColour[p];
    r.eyeOpponentColour = Opponent(r.eyeOwnerColour);
    r.eyeChainId = ChainOf(r, p);
    r.eyeGroupLabel = r.groupLabel[p];
    MatchCornerSideEyeShapes(r);
    for (int size = 4; size <= 12; ++size) {
      r.eyeRegionSize = size;
      MatchRegionEyeShapes(r, p + 1);
    }
  }
}

TEST(PatternFuzz, DamagedFilesNeverBreakTheLoadAndARefusedTableIsLeftOut) {
  std::mt19937 rng(20240611);
  const std::vector<int> position = test::RandomLegalGame(7, 40);
  const test::ScratchFolder folder;
  auto fresh = std::make_unique<GameRecord>();
  for (PatternTable* t : PatternTables(*fresh)) {
    folder.Write(PatternFileName(t->id), test::ShippedFile(PatternFileName(t->id)));
  }
  constexpr int roundsPerFile = 40;
  for (PatternTable* shipped : PatternTables(*fresh)) {
    const std::string name(PatternFileName(shipped->id));
    const std::string file = test::ShippedFile(name);
    for (int round = 0; round < roundsPerFile; ++round) {
      SCOPED_TRACE(name + ", round " + std::to_string(round));
      const std::string damaged = Damaged(file, rng);
      folder.Write(name, damaged);

      // The file alone: what the loader kept fits its table, and a problem is shown.
      auto r = test::MakePosition("");
      test::RecordingWindow window;
      r->window = &window;
      PatternTable& table = test::TableNamed(*r, name);
      const PatternFileReport report = LoadPatternFile(*r, table, folder.Path());
      ASSERT_NE(report.status, PatternFileStatus::missing);
      EXPECT_GE(table.recordCount, 0);
      EXPECT_LE(table.valueCount, table.capacity);
      if (report.status == PatternFileStatus::refused) {
        EXPECT_EQ(table.recordCount, 0);
      }
      EXPECT_EQ(!report.problem.empty(), window.Text(TextSlot::Label13).starts_with(patternFileErrorText))
          << window.Text(TextSlot::Label13);

      // The whole game start: every other table loads as shipped, the damaged
      // one holds what was kept of it, and the matchers run over all of them.
      auto game = test::MakePosition("");
      game->window = &window;
      window.Clear();
      game->gameMode = againstComputer;
      LoadGamePatterns(*game, folder.Path());
      for (PatternTable* t : PatternTables(*game)) {
        if (t->id == shipped->id) {
          EXPECT_EQ(t->recordCount, table.recordCount);
          if (t->recordCount == 0 && t->id != 65) {
            const bool eyes = t->id == 41 || t->id == 44 || t->id == 51 || t->id == 52;
            EXPECT_EQ(window.Text(eyes ? TextSlot::Label20 : TextSlot::Label19),
                      eyes ? "eye data error!" : "pattern data error!");
          }
        } else {
          EXPECT_GT(t->recordCount, 0) << PatternFileName(t->id);
        }
      }
      test::PlayMoves(*game, position);
      AnalyseBoard(*game);
      RunEveryMatcher(*game);
    }
    folder.Write(name, file);
  }
}

}  // namespace
}  // namespace go
