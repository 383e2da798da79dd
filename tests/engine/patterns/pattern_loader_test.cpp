// Tests of the pattern loader: the records it keeps or refuses, the images it
// writes, the game start's load and the checks that report empty tables.
#include "engine/patterns/pattern_loader.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/patterns/pattern_records.h"
#include "game/codes.h"
#include "play/game_steps.h"
#include "support/pattern_files.h"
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

TEST_F(PatternChecks, AGameStartWithoutTheFilesEmptiesTheEyeTablesAndReportsEyeDataError) {
  FillAllTables();
  r->mekata2.valueCount = 40;
  const test::ScratchFolder noFiles;
  LoadPatternFiles(*r, noFiles.Path());
  EXPECT_EQ(window.Text(TextSlot::Label20), "eye data error!");
  EXPECT_EQ(window.Text(TextSlot::Label19), "") << "the move tables are checked by the game start";
  for (PatternTable* t : {&r->mekata1, &r->mekata2, &r->mekata11, &r->mekata12}) {
    EXPECT_EQ(t->recordCount, 0);
    EXPECT_EQ(t->valueCount, 0);
  }
}

TEST_F(PatternChecks, AGameStartAgainstTheComputerWithoutTheFilesAlsoReportsPatternDataError) {
  r->gameMode = againstComputer;
  const test::ScratchFolder noFiles;
  LoadPatternFiles(*r, noFiles.Path());
  CheckPatternData(*r);
  EXPECT_EQ(window.Text(TextSlot::Label20), "eye data error!");
  EXPECT_EQ(window.Text(TextSlot::Label19), "pattern data error!");
}


// ---- The loader ----

// Loads one table of a fresh record from text and shows what the window got.
class PatternLoad : public ::testing::Test {
 protected:
  PatternLoad() { r->window = &window; }
  PatternFileReport Load(const std::string& name, std::string_view text) {
    return test::LoadTableText(*r, test::TableNamed(*r, name), text);
  }
  bool ShowedFileError() const { return window.Text(TextSlot::Label13).starts_with(patternFileErrorText); }
  // A text of n copies of record.
  static std::string Repeated(const std::string& record, int n) {
    std::string text;
    for (int i = 0; i < n; ++i) text += record + "\n";
    return text;
  }
  std::unique_ptr<GameRecord> r = std::make_unique<GameRecord>();
  test::RecordingWindow window;
};

TEST_F(PatternLoad, EachFileIsCountedAsItsRecordsAndStoredWithoutItsMarksOrARefusedRecord) {
  struct Case {
    const char* name;
    const char* table;
    const char* text;
    int records;
    int values;
    bool fileError;
  };
  const Case cases[] = {
      {"OneAnchoredRecordOfTwoEntries", "midway0", "2 1 2 1 352 1 10000", 1, 6, false},
      {"EmptyFile", "midway0", "", 0, 0, false},
      {"BlanksOfEveryKindSeparate", "midway0", " 2\t1\r\n2 1\v352\f1\n10000\n\n", 1, 6, false},
      {"AnyMarkAbove9999", "midway0", "2 1 2 1 352 1 12345 2 1 2 1 352 1 2000000000", 2, 12, false},
      {"ASignedValueIsAValue", "midway0", "+2 1 2 1 -352 -1 10000", 1, 6, false},
      {"CutBeforeTheFirstMarkIsEmpty", "midway0", "2 1 2 1 352", 0, 0, true},
      {"CutInsideTheSecondRecordKeepsTheFirst", "midway0", "2 1 2 1 352 1 10000 2 1 2", 1, 6, true},
      {"RecordShorterThanItsN", "midway0", "3 1 2 1 352 1 10000 2 1 2 1 352 1 10000", 1, 6, true},
      {"RecordLongerThanItsN", "midway0", "2 1 2 1 352 1 7 10000 2 1 2 1 352 1 10000", 1, 6, true},
      {"NoEntriesCounted", "midway0", "0 0 0 1 352 10000", 0, 0, true},
      {"NegativeN", "midway0", "-2 1 2 1 352 1 10000", 0, 0, true},
      {"FixedStonesBeyondTheSequence", "midway0", "2 2 1 1 352 1 10000", 0, 0, true},
      {"AnchorOffTheBoard", "midway0", "2 1 2 1 110 1 10000", 0, 0, true},
      {"LineBoundOutOfReach", "midway0", "2 1 2 12 352 1 10000", 0, 0, true},
      {"OffsetBeyondAnyBoard", "midway0", "2 1 2 1 352 200 10000", 0, 0, true},
      {"OpponentFlagOnAMoveOfTheSequence", "midway0", "2 1 2 1 352 1051 10000", 0, 0, true},
      {"OpponentFlagOnAFixedStone", "midway0", "3 2 3 1 352 1051 1 10000", 1, 7, false},
      {"EmptyRecordBetweenTwoMarks", "midway0", "10000 2 1 2 1 352 1 10000", 1, 6, true},
      {"AbsolutePointOffTheGrid", "yonsumi1", "1 0 1 600 10000", 0, 0, true},
      {"TheLowestIntAsAFixedPoint", "yonsumi1", "1 1 1 -2147483648 10000", 0, 0, true},
      {"TheLowestIntAsAnAnchor", "midway0", "2 1 2 1 -2147483648 1 10000", 0, 0, true},
      {"AbsoluteZeroNamesNoPoint", "yonsumi1", "2 0 2 0 250 10000", 1, 5, false},
      {"WholeBoardRectangle", "pattern1", "11 11 19 19 2 1 1380 289 10000", 1, 8, false},
      {"RectangleBoundOffTheGrid", "pattern1", "3 11 19 19 2 1 1380 289 10000", 0, 0, true},
      {"VitalPointWithTheOpponentFlag", "mekata1", "1 0 1 3 1360 0 250 10000", 0, 0, true},
      {"AnchoredEyeShape", "mekata11", "2 1 1 3 1 21 2 375 -21 10000", 1, 9, false},
      {"NotANumberRefusesTheFile", "midway0", "2 1 2 1 352 1 10000 2 1 2 x 352 1 10000", 0, 0, true},
      {"DigitsGluedToLettersRefuseTheFile", "midway0", "2 1 2 1 352 1a 10000", 0, 0, true},
      {"ANumberBeyond32BitsRefusesTheFile", "midway0", "2 1 2 1 352 1 99999999999", 0, 0, true},
      {"ALoneSignRefusesTheFile", "midway0", "2 1 2 1 352 1 - 10000", 0, 0, true},
  };
  for (const Case& c : cases) {
    r = std::make_unique<GameRecord>();
    r->window = &window;
    window.Clear();
    Load(c.table, c.text);
    const PatternTable& t = test::TableNamed(*r, c.table);
    EXPECT_EQ(t.recordCount, c.records) << c.name;
    EXPECT_EQ(t.valueCount, c.values) << c.name;
    EXPECT_EQ(ShowedFileError(), c.fileError) << c.name << ": " << window.Text(TextSlot::Label13);
  }
}

TEST_F(PatternLoad, AFileThatIsNotNumbersIsRefusedWithTheFileAndTheTokenNamed) {
  Load("midway3", "2 1 2 1 352 1 10000 3 1 2 ab+c 10000");
  const std::string text = window.Text(TextSlot::Label13);
  EXPECT_NE(text.find("midway3.dat"), std::string::npos) << text;
  EXPECT_NE(text.find("value 11 is not a whole number: \"ab+c\""), std::string::npos) << text;
  EXPECT_EQ(r->midway3.recordCount, 0);
}

TEST_F(PatternLoad, AFileLongerThanItsTableKeepsTheWholeRecordsThatFit) {
  // midway4 stores at most 1599 values: 266 records of six values fit.
  const PatternFileReport report = Load("midway4", Repeated("2 1 2 1 352 1 10000", 300));
  EXPECT_TRUE(report.cut);
  EXPECT_EQ(r->midway4.recordCount, 266);
  EXPECT_EQ(r->midway4.valueCount, 266 * 6);
  EXPECT_TRUE(ShowedFileError());
  for (int k = 1; k < 8; ++k) EXPECT_EQ(r->midway4.copies[k][265], RelativeImage(1, k)) << k;
}

TEST_F(PatternLoad, RecordsWhoseImagesWouldOverflowACopyAreaAreLeftOut) {
  // mekata1 holds 1999 values but 1500 per copy area: records of 106 values
  // with images of 102 fit 18 times in the table and 14 times in a copy area.
  std::string record = "100 1 1 3 0 0 250";
  for (int j = 2; j <= 100; ++j) record += " 0";
  record += " 10000";
  const PatternFileReport report = Load("mekata1", Repeated(record, 18));
  EXPECT_TRUE(report.cut);
  EXPECT_EQ(r->mekata1.recordCount, 14);
  EXPECT_EQ(r->mekata1.valueCount, 14 * 106);
  // The last record's images are whole: its first entry stands at its place in every copy.
  for (int k = 1; k < 8; ++k) EXPECT_EQ(r->mekata1.copies[k][13 * 102 + 2], AbsoluteImage(140, k)) << k;
}

TEST_F(PatternLoad, EveryShippedFileLoadsWholeWithoutAText) {
  for (PatternTable* t : PatternTables(*r)) {
    const PatternFileReport report = LoadPatternFile(*r, *t, test::ShippedPatternFolder());
    EXPECT_EQ(report.status, PatternFileStatus::read) << PatternFileName(t->id);
    EXPECT_EQ(report.recordsRefused, 0) << PatternFileName(t->id) << ": " << report.problem;
    EXPECT_GT(t->recordCount, 0) << PatternFileName(t->id);
  }
  EXPECT_TRUE(window.calls.empty()) << window.calls.front();
}

// ---- The images of one value ----

// The seven images TransformPatternValue writes for one value, copies 1..7.
std::array<int, 7> ImagesOf(GameRecord& r, int value, bool relative) {
  r.copyCursors.fill(0);
  TransformPatternValue(r, r.midway0, value, relative);
  std::array<int, 7> images{};
  for (int k = 1; k < 8; ++k) images[k - 1] = r.midway0.copies[k][0];
  for (int cursor : r.copyCursors) EXPECT_EQ(cursor, 1) << "each cursor moves on by one value";
  return images;
}

TEST(PatternImages, EachValueIsWrittenTurnedAndMirroredIntoTheSevenCopies) {
  struct Case {
    const char* name;
    int value;
    bool relative;
    std::array<int, 7> images;
  };
  const Case cases[] = {
      // (6, 6), the top-left corner point: image 4 is (14, 14).
      {"CornerPoint", 132, false, {132, 140, 300, 308, 308, 300, 140}},
      // (6, 7): (7, 6), (6, 13), (13, 6), (14, 13), (13, 14), (14, 7), (7, 14).
      {"PointBesideTheCorner", 133, false, {153, 139, 279, 307, 287, 301, 161}},
      {"AbsoluteZeroStaysZero", 0, false, {0, 0, 0, 0, 0, 0, 0}},
      {"OpponentPointKeepsItsFlag", 133 + 1050, false, {1203, 1189, 1329, 1357, 1337, 1351, 1211}},
      // One row down: image 4 is one column right.
      {"OneRowDown", 1, true, {1, -1, -1, 21, 21, -21, -21}},
      // One column right: image 1 is one column left.
      {"OneColumnRight", 21, true, {-21, 21, -21, 1, -1, 1, -1}},
      // One column left and one row down, written -20.
      {"DiagonalWrittenAcrossAColumn", -20, true, {22, -22, 20, 20, 22, -22, -20}},
      {"RelativeZeroStaysZero", 0, true, {0, 0, 0, 0, 0, 0, 0}},
      {"OpponentOffsetKeepsItsFlag", 1 + 1050, true, {1051, 1049, 1049, 1071, 1071, 1029, 1029}},
  };
  auto r = std::make_unique<GameRecord>();
  for (const Case& c : cases) EXPECT_EQ(ImagesOf(*r, c.value, c.relative), c.images) << c.name;
}

TEST_F(PatternLoad, ABoundedRecordIsRewrittenWithItsRectangleInBoardCoordinates) {
  // Columns 6..8 and rows 6..9; an opponent stone at (10, 10) and the answer at (8, 11).
  Load("pattern1", "11 11 13 14 2 1 1380 289 10000");
  const PatternTable& t = r->pattern1;
  EXPECT_EQ(std::vector<int>(t.copies[0].begin(), t.copies[0].begin() + 8),
            (std::vector<int>{1, 2, 6, 6, 9, 10, 1270, 179}));
  // Image 1 swaps columns and rows; image 4 turns the board half round.
  EXPECT_EQ(std::vector<int>(t.copies[1].begin(), t.copies[1].begin() + 6),
            (std::vector<int>{6, 6, 10, 9, 1270, AbsoluteImage(179, 1)}));
  EXPECT_EQ(std::vector<int>(t.copies[4].begin(), t.copies[4].begin() + 6), (std::vector<int>{12, 11, 15, 15, 1270, 261}));
  EXPECT_EQ(window.Text(TextSlot::Label19), "");
}

TEST_F(PatternLoad, ARectangleWrittenHighBeforeLowIsReportedAndLoadedAnyway) {
  Load("pattern1", "19 11 11 19 2 1 1380 289 10000");
  EXPECT_EQ(window.Text(TextSlot::Label19), "4 han error! ");
  EXPECT_EQ(r->pattern1.recordCount, 1);
}

TEST_F(PatternLoad, AnAnchoredEyeShapeKeepsItsVitalPointsAfterItsAnchor) {
  // N, X, M, V, A, B, L, D, e2 becomes N, X, M, V, L, D, A, B, e2.
  Load("mekata11", "2 1 1 3 1 21 2 375 -21 10000");
  const PatternTable& t = r->mekata11;
  EXPECT_EQ(std::vector<int>(t.copies[0].begin(), t.copies[0].begin() + 9),
            (std::vector<int>{2, 1, 1, 3, 2, 375, 1, 21, -21}));
  EXPECT_EQ(std::vector<int>(t.copies[4].begin(), t.copies[4].begin() + 3), (std::vector<int>{21, 1, -1}));
}

TEST_F(PatternLoad, AnAbsoluteEyeShapeLosesTheFileShiftButNotItsZeroes) {
  Load("mekata1", "2 1 1 3 250 0 269 0 10000");
  const PatternTable& t = r->mekata1;
  EXPECT_EQ(std::vector<int>(t.copies[0].begin(), t.copies[0].begin() + 8),
            (std::vector<int>{2, 1, 1, 3, 140, 0, 159, 0}));
  EXPECT_EQ(std::vector<int>(t.copies[3].begin(), t.copies[3].begin() + 4),
            (std::vector<int>{AbsoluteImage(140, 3), 0, AbsoluteImage(159, 3), 0}));
}

// ---- The game start ----

class PatternGameStart : public PatternLoad {
 protected:
  // A scratch folder holding a copy of every shipped file.
  void CopyShippedFiles() {
    for (PatternTable* t : PatternTables(*r)) {
      folder.Write(PatternFileName(t->id), test::ShippedFile(PatternFileName(t->id)));
    }
  }
  void StartGame(int mode) {
    r->gameMode = mode;
    LoadGamePatterns(*r, folder.Path());
  }
  std::vector<std::string> LoadedTables() {
    std::vector<std::string> names;
    for (PatternTable* t : PatternTables(*r)) {
      if (t->recordCount > 0) names.emplace_back(PatternFileName(t->id));
    }
    return names;
  }
  test::ScratchFolder folder;
  const std::vector<std::string> eyeTables{"mekata1", "mekata2", "mekata11", "mekata12"};
};

TEST_F(PatternGameStart, AgainstTheComputerEveryTableLoadsWithoutAText) {
  r->gameMode = againstComputer;
  LoadGamePatterns(*r, test::ShippedPatternFolder());
  EXPECT_EQ(LoadedTables().size(), 15u);
  EXPECT_TRUE(window.calls.empty()) << window.calls.front();
}

TEST_F(PatternGameStart, BetweenTwoPeopleOnlyTheEyeShapesAreRead) {
  CopyShippedFiles();
  StartGame(twoHumans);
  EXPECT_EQ(LoadedTables(), eyeTables);
  EXPECT_TRUE(window.calls.empty()) << window.calls.front();
}

TEST_F(PatternGameStart, AMissingMidway0LeavesEveryLaterMoveTableEmpty) {
  CopyShippedFiles();
  folder.Remove("midway0");
  StartGame(againstComputer);
  EXPECT_EQ(LoadedTables(), eyeTables);
  EXPECT_EQ(window.Text(TextSlot::Label19), "pattern data error!");
  EXPECT_EQ(window.Text(TextSlot::Label20), "");
}

TEST_F(PatternGameStart, AMissingEyeFileStopsTheWholeLoad) {
  CopyShippedFiles();
  folder.Remove("mekata11");
  StartGame(againstComputer);
  EXPECT_EQ(LoadedTables(), (std::vector<std::string>{"mekata1", "mekata2"}));
  EXPECT_EQ(window.Text(TextSlot::Label20), "eye data error!");
  EXPECT_EQ(window.Text(TextSlot::Label19), "pattern data error!");
}

TEST_F(PatternGameStart, AGarbageFileIsRefusedAndTheLaterTablesStillLoad) {
  CopyShippedFiles();
  std::string garbage;
  for (int i = 0; i < 300; ++i) garbage += static_cast<char>((i * 97 + 13) % 256);
  folder.Write("midway3", garbage);
  StartGame(againstComputer);
  std::vector<std::string> expected;
  for (PatternTable* t : PatternTables(*r)) {
    if (PatternFileName(t->id) != "midway3") expected.emplace_back(PatternFileName(t->id));
  }
  EXPECT_EQ(LoadedTables(), expected);
  EXPECT_TRUE(window.Text(TextSlot::Label13).starts_with(patternFileErrorText));
  EXPECT_NE(window.Text(TextSlot::Label13).find("midway3.dat"), std::string::npos);
  EXPECT_EQ(window.Text(TextSlot::Label19), "pattern data error!");
}

TEST_F(PatternGameStart, EveryGameStartReadsTheTablesAfresh) {
  CopyShippedFiles();
  StartGame(againstComputer);
  const int values = r->midway0.valueCount;
  const int records = r->midway0.recordCount;
  ASSERT_GT(records, 0);
  StartGame(againstComputer);
  EXPECT_EQ(r->midway0.valueCount, values);
  EXPECT_EQ(r->midway0.recordCount, records);
}

}  // namespace
}  // namespace go
