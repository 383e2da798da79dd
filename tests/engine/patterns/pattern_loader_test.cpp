// Tests of the pattern tables' checks at a game start: which empty tables
// are reported, and the game-start load that leaves the eye tables empty.
#include "engine/patterns/pattern_loader.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/codes.h"
#include "support/recording_window.h"

namespace go {
namespace {

class PatternChecks : public ::testing::Test {
 protected:
  PatternChecks() { r->window = &window; }
  // Every table holds one record, so no check has anything to report.
  void FillAllTables() {
    for (PatternTable* t : PatternTables(*r)) t->recordCount = 1;
  }
  PatternTable& Table(const std::string& name) {
    const std::vector<std::string> names = {"mekata1", "mekata2", "mekata11", "mekata12", "midway0",
                                            "midway2", "midway3", "midway4",  "yonhen0",  "midway1",
                                            "yose1",   "yose2",   "yonsumi1", "pattern1", "pattern2"};
    for (size_t i = 0; i < names.size(); ++i) {
      if (names[i] == name) return *PatternTables(*r)[i];
    }
    throw std::invalid_argument(name);
  }
  std::unique_ptr<GameRecord> r = std::make_unique<GameRecord>();
  test::RecordingWindow window;
};

TEST_F(PatternChecks, AnEmptyEyeTableIsReportedAsEyeDataError) {
  for (const char* name : {"mekata1", "mekata2", "mekata11", "mekata12"}) {
    FillAllTables();
    window.Clear();
    Table(name).recordCount = 0;
    CheckEyeData(*r);
    EXPECT_EQ(window.Text(TextSlot::Label20), "eye data error!") << name;
    EXPECT_EQ(window.Count("ShowText"), 1) << name;
  }
}

TEST_F(PatternChecks, FullEyeTablesAndEmptyMoveTablesShowNoEyeDataError) {
  for (PatternTable* t : {&r->mekata1, &r->mekata2, &r->mekata11, &r->mekata12}) t->recordCount = 3;
  CheckEyeData(*r);
  EXPECT_TRUE(window.calls.empty());
}

TEST_F(PatternChecks, AnEmptyMoveTableOtherThanTheCornerTableIsReported) {
  struct Case {
    const char* table;
    bool reported;
  };
  const Case cases[] = {
      {"midway0", true}, {"midway2", true}, {"midway3", true},  {"midway4", true},
      {"pattern1", true}, {"pattern2", true}, {"yonhen0", true}, {"midway1", true},
      {"yose1", true},   {"yose2", true},   {"yonsumi1", false}, {"mekata1", false},
  };
  for (const Case& c : cases) {
    FillAllTables();
    window.Clear();
    Table(c.table).recordCount = 0;
    CheckPatternData(*r);
    EXPECT_EQ(window.Text(TextSlot::Label19), c.reported ? "pattern data error!" : "") << c.table;
    EXPECT_EQ(window.Count("ShowText"), c.reported ? 1 : 0) << c.table;
  }
}

TEST_F(PatternChecks, EveryGameStartReportsEyeDataErrorUntilTheFilesAreRead) {
  FillAllTables();
  r->mekata2.valueCount = 40;
  LoadPatternFiles(*r);
  EXPECT_EQ(window.Text(TextSlot::Label20), "eye data error!");
  EXPECT_EQ(window.Text(TextSlot::Label19), "") << "the move tables are checked by the game start";
  for (PatternTable* t : {&r->mekata1, &r->mekata2, &r->mekata11, &r->mekata12}) {
    EXPECT_EQ(t->recordCount, 0);
    EXPECT_EQ(t->valueCount, 0);
  }
}

TEST_F(PatternChecks, AGameStartAgainstTheComputerAlsoReportsPatternDataError) {
  r->gameMode = againstComputer;
  LoadPatternFiles(*r);
  CheckPatternData(*r);
  EXPECT_EQ(window.Text(TextSlot::Label20), "eye data error!");
  EXPECT_EQ(window.Text(TextSlot::Label19), "pattern data error!");
}

}  // namespace
}  // namespace go
