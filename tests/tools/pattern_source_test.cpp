// Tests of the pattern compiler's source reader: what each kind of record
// compiles to, and the message that refuses each kind of malformed record.
#include "tools/patterns/pattern_source.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

#include "game/geometry.h"

namespace go::patterns {
namespace {

struct SourceCase {
  const char* name;
  const char* table;
  const char* source;
  const char* expected;  // the compiled file's text, or the first error message
};

std::string CaseName(const ::testing::TestParamInfo<SourceCase>& c) { return c.param.name; }
void PrintTo(const SourceCase& c, std::ostream* os) { *os << c.name; }

std::string Compile(const SourceCase& c) {
  const ParsedSource parsed = ParseSource(*FindTable(c.table), c.source, "t.pat");
  return parsed.errors.empty() ? FileText(parsed.records) : parsed.errors.front();
}

class GoodSource : public ::testing::TestWithParam<SourceCase> {};

TEST_P(GoodSource, CompilesToTheLayoutOfItsTable) { EXPECT_EQ(Compile(GetParam()), GetParam().expected); }

// Board point p = 21 * column + row with columns and rows 6..14; the files
// add 110, and 1050 more for an opponent stone.
const SourceCase goodSources[] = {
    {"AnchoredMoveWithOneMove", "midway0",
     "midway0 anchored move: anchor F4, columns A-F\n"
     "    F\n"
     "  4 X\n"
     "  3 1\n",
     "2 1 2 1 352 1 10000\n"},
    {"AnchoredMoveOnAnOpponentStone", "midway1",
     "# a comment line\n"
     "midway1 anchored move: anchor H2, columns B-H   # and a comment after the header\n"
     "    G H J\n"
     "  3 X 1 X\n"
     "  2 ? O .\n",
     "5 3 4 2 -396 -22 20 -1 21 10000\n"},
    {"AbsoluteSequenceWithEmptyPoints", "yonsumi1",
     "yonsumi1 absolute sequence\n"
     "    A B C D\n"
     "  4 ? ? ? X\n"
     "  3 ? . O 1\n"
     "  2 ? ? 2 3\n",
     "6 2 5 310 1340 311 291 312 269 10000\n"},
    {"BoundedSequenceWritesItsWindow", "pattern2",
     "pattern2 bounded absolute sequence\n"
     "    A B C\n"
     "  3 . X .\n"
     "  2 O 1 .\n"
     "  1 . . .\n",
     "11 17 13 19 3 2 269 1299 270 10000\n"},
    {"CornerShapeWithADeadStoneInside", "mekata1",
     "mekata1 absolute eye shape: anchor B2, value 2\n"
     "    A B C\n"
     "  3 X ? ?\n"
     "  2 . X ?\n"
     "  1 o . X\n",
     "6 3 4 2 0 0 270 248 292 250 249 271 10000\n"},
    {"RegionWithTwoVitalPoints", "mekata2",
     "mekata2 absolute eye shape: value 3\n"
     "    A B C D\n"
     "  3 X X X X\n"
     "  2 a . b X\n"
     "  1 . . . X\n",
     "12 6 12 3 249 291 248 269 290 311 312 313 249 270 291 250 271 292 10000\n"},
    {"SideShapeAnchoredOnTheSecondLine", "mekata11",
     "mekata11 anchored eye shape: anchor D2, columns C-D, value 3\n"
     "    B C D E F\n"
     "  2 X X X X X\n"
     "  1 X . * . X\n",
     "10 7 7 3 1 0 3 312 -42 -21 21 42 -41 43 -20 1 22 10000\n"},
};

INSTANTIATE_TEST_SUITE_P(Layouts, GoodSource, ::testing::ValuesIn(goodSources), CaseName);

class BadSource : public ::testing::TestWithParam<SourceCase> {};

TEST_P(BadSource, IsRefusedNamingFileAndLine) { EXPECT_EQ(Compile(GetParam()), GetParam().expected); }

const SourceCase badSources[] = {
    {"RowOfTheWrongLength", "midway0",
     "midway0 anchored move: anchor F4, columns A-F\n"
     "    E F\n"
     "  4 . X\n"
     "  3 1\n",
     "t.pat:4: row 3 has 1 cell where the diagram has 2 columns"},
    {"ColumnOffTheBoard", "yonsumi1",
     "yonsumi1 absolute sequence\n"
     "    H J K\n"
     "  1 X 1 .\n",
     "t.pat:2: column K is off the board (the columns are A to J without I)"},
    {"NoColumnI", "yonsumi1",
     "yonsumi1 absolute sequence\n"
     "    H I J\n"
     "  1 X 1 .\n",
     "t.pat:2: there is no column I on the board (the columns are A to J without I)"},
    {"RowOffTheBoard", "yonsumi1",
     "yonsumi1 absolute sequence\n"
     "    A B\n"
     "  1 X 1\n"
     "  0 . .\n",
     "t.pat:4: row 0 is off the board (rows run from 1 to 9)"},
    {"RowsOutOfOrder", "yonsumi1",
     "yonsumi1 absolute sequence\n"
     "    A B\n"
     "  2 X 1\n"
     "  4 . .\n",
     "t.pat:4: the rows must count down one by one from the top of the diagram"},
    {"PointOffTheBoardWhereTheAnchorSlides", "midway0",
     "midway0 anchored move: anchor F4, columns A-F\n"
     "    E F\n"
     "  4 . X\n"
     "  3 . 1\n",
     "t.pat:1: with the anchor at A4 the point drawn at E4 would lie off the board"},
    {"PointOffTheBoardAtTheFarRowOfTheBand", "midway2",
     "midway2 anchored move: anchor F3, columns F-F\n"
     "    F\n"
     "  6 1\n"
     "  5 ?\n"
     "  4 ?\n"
     "  3 X\n",
     "t.pat:1: with the anchor at F7 the point drawn at F6 would lie off the board"},
    {"VitalPointOffTheBoard", "mekata12",
     "mekata12 anchored eye shape: anchor E3, columns C-E, value 2\n"
     "    B C D E F\n"
     "  3 ? X X X X\n"
     "  2 * . . . X\n"
     "  1 ? X X X X\n",
     "t.pat:1: with the anchor at C3 the vital point drawn at B2 would lie off the board"},
    {"EmptySequence", "yose1",
     "yose1 anchored move: anchor D2, columns D-D\n"
     "    C D\n"
     "  2 O X\n"
     "  1 . .\n",
     "t.pat:1: the sequence is empty: the diagram shows no move 1"},
    {"GapInTheSequence", "yose1",
     "yose1 anchored move: anchor D2, columns D-D\n"
     "    C D\n"
     "  2 O X\n"
     "  1 1 3\n",
     "t.pat:1: the sequence has move 3 but no move 2"},
    {"SequenceEndingWithTheOpponent", "yose1",
     "yose1 anchored move: anchor D2, columns D-D\n"
     "    C D\n"
     "  2 O X\n"
     "  1 1 2\n",
     "t.pat:1: the sequence ends with the opponent's move 2, which nothing can answer"},
    {"MoveDrawnTwice", "yose1",
     "yose1 anchored move: anchor D2, columns D-D\n"
     "    C D\n"
     "  2 1 X\n"
     "  1 1 .\n",
     "t.pat:1: move 1 stands twice in the diagram"},
    {"EmptyRegion", "mekata2",
     "mekata2 absolute eye shape: value 2\n"
     "    A B\n"
     "  2 X X\n"
     "  1 X _\n",
     "t.pat:1: the region is empty: the diagram shows none of its points"},
    {"RegionTooSmallToBeAsked", "mekata2",
     "mekata2 absolute eye shape: value 2\n"
     "    A B C\n"
     "  2 X X X\n"
     "  1 . . X\n",
     "t.pat:1: a region of 2 points is never looked up (the tables are asked about regions of 4 to 12 points)"},
    {"EmptyEyeShape", "mekata1",
     "mekata1 absolute eye shape: anchor A1, value 2\n"
     "    A B\n"
     "  1 X X\n",
     "t.pat:1: the eye shape is empty: the diagram shows no point inside it"},
    {"RepeatedRecord", "yose2",
     "yose2 anchored move: anchor D2, columns D-D\n"
     "    C D\n"
     "  2 O X\n"
     "  1 . 1\n"
     "\n"
     "yose2 anchored move: anchor D2, columns D-D\n"
     "    C D\n"
     "  2 O X\n"
     "  1 . 1\n",
     "t.pat:6: this record repeats the record of line 1"},
    {"RecordRepeatingAMirrorImage", "yose2",
     "yose2 anchored move: anchor D2, columns D-D\n"
     "    C D\n"
     "  2 O X\n"
     "  1 . 1\n"
     "\n"
     "yose2 anchored move: anchor D2, columns D-D\n"
     "    D E\n"
     "  2 X O\n"
     "  1 1 .\n",
     "t.pat:6: this record repeats the record of line 1 seen turned or mirrored"},
    {"CornerShapeRepeatingATurnedOne", "mekata1",
     "mekata1 absolute eye shape: anchor B3, value 3\n"
     "    A B C\n"
     "  3 X X ?\n"
     "  2 . X X\n"
     "  1 * . X\n"
     "\n"
     "mekata1 absolute eye shape: anchor H3, value 3\n"
     "    G H J\n"
     "  3 ? X X\n"
     "  2 X X .\n"
     "  1 X . *\n",
     "t.pat:7: this record repeats the record of line 1 seen turned or mirrored"},
    {"UnknownCell", "midway0",
     "midway0 anchored move: anchor F4, columns A-F\n"
     "    F\n"
     "  4 X\n"
     "  3 o\n",
     "t.pat:1: 'o' at F3 is not a cell of an anchored move diagram (cells: X O . ? 1 2 3 4 5 6 7 8 9)"},
    {"DontCareInsideARectangle", "pattern1",
     "pattern1 bounded absolute sequence\n"
     "    A B\n"
     "  1 1 ?\n",
     "t.pat:1: '?' at B1 is not a cell of a bounded absolute sequence diagram (cells: X O . 1 2 3 4 5 6 7 8 9)"},
    {"HeaderOfAnotherTable", "midway0",
     "midway2 anchored move: anchor F4, columns A-F\n"
     "    F\n"
     "  4 X\n"
     "  3 1\n",
     "t.pat:1: the header names the table 'midway2', but this file holds midway0"},
    {"HeaderOfAnotherKind", "midway0",
     "midway0 absolute sequence\n"
     "    F\n"
     "  4 X\n"
     "  3 1\n",
     "t.pat:1: midway0 holds anchored move records, not 'absolute sequence'"},
    {"HeaderWithoutAnchor", "midway0",
     "midway0 anchored move: columns A-F\n"
     "    F\n"
     "  4 X\n"
     "  3 1\n",
     "t.pat:1: the header must name the anchor stone (anchor D4)"},
    {"HeaderWithoutEyeValue", "mekata2",
     "mekata2 absolute eye shape\n"
     "    A B C\n"
     "  3 X X X\n"
     "  2 . . X\n"
     "  1 . . X\n",
     "t.pat:1: the header must give the eye value (value 3)"},
    {"EyeValueOutOfRange", "mekata2",
     "mekata2 absolute eye shape: value 9\n"
     "    A B C\n"
     "  3 X X X\n"
     "  2 . . X\n"
     "  1 . . X\n",
     "t.pat:1: the eye value '9' is not a number from 0 to 8"},
    {"FieldTheKindHasNot", "yonsumi1",
     "yonsumi1 absolute sequence: anchor A1\n"
     "    A B\n"
     "  1 X 1\n",
     "t.pat:1: 'anchor A1' is not a field of an absolute sequence header"},
    {"AnchorOnAnEmptyPoint", "midway0",
     "midway0 anchored move: anchor F4, columns A-F\n"
     "    F\n"
     "  4 .\n"
     "  3 1\n",
     "t.pat:1: the anchor F4 must be a stone (X or O)"},
    {"EyeShapeAnchoredOnTheOpponent", "mekata1",
     "mekata1 absolute eye shape: anchor A2, value 2\n"
     "    A B\n"
     "  2 O X\n"
     "  1 . X\n",
     "t.pat:1: the anchor A2 must be a stone of the owner (X)"},
    {"AnchorOutsideTheDiagram", "midway0",
     "midway0 anchored move: anchor G4, columns A-G\n"
     "    F\n"
     "  4 X\n"
     "  3 1\n",
     "t.pat:1: the anchor G4 lies outside the diagram"},
    {"ColumnsNotEndingAtTheAnchor", "midway0",
     "midway0 anchored move: anchor F4, columns A-G\n"
     "    F\n"
     "  4 X\n"
     "  3 1\n",
     "t.pat:1: the columns A-G must end at the anchor's own column F: draw the pattern at the right end of its "
     "range"},
    {"ColumnsRunningBackwards", "midway0",
     "midway0 anchored move: anchor F4, columns F-A\n"
     "    F\n"
     "  4 X\n"
     "  3 1\n",
     "t.pat:1: the columns F-A must run from left to right"},
    {"BandAnchorAboveTheMiddle", "midway3",
     "midway3 anchored move: anchor F7, columns A-F\n"
     "    F\n"
     "  7 X\n"
     "  6 1\n",
     "t.pat:1: the anchor F7 stands above the middle row: a record of this table is drawn with its anchor on row "
     "5 or below, and its anchor may then stand on that row, the row as far above the middle, or any row between"},
    {"DiagramWithoutHeader", "midway0",
     "    F\n"
     "  4 X\n",
     "t.pat:1: a diagram needs a header line naming its table before it"},
    {"HeaderWithoutDiagram", "midway0",
     "midway0 anchored move: anchor F4, columns A-F\n"
     "\n",
     "t.pat:1: the header must be followed by the diagram's line of column letters"},
    {"OwnerVitalPointAlone", "mekata2",
     "mekata2 absolute eye shape: value 3\n"
     "    A B C\n"
     "  3 X X X\n"
     "  2 b . X\n"
     "  1 . . X\n",
     "t.pat:1: the owner's vital point 'b' needs the attacker's 'a' beside it"},
    {"TwoVitalPoints", "mekata2",
     "mekata2 absolute eye shape: value 3\n"
     "    A B C\n"
     "  3 X X X\n"
     "  2 * . X\n"
     "  1 . * X\n",
     "t.pat:1: the diagram marks more than one vital point for the attacker ('*' or 'a')"},
};

INSTANTIATE_TEST_SUITE_P(Messages, BadSource, ::testing::ValuesIn(badSources), CaseName);

// Anchored records on E5 answering E4, record k with k + 1 empty points: no
// two of them alike, each a little longer than the one before.
std::string GrowingMidway4Records(int count) {
  std::string source;
  for (int k = 0; k < count; ++k) {
    std::string cells(81, '?');
    cells[4 * 9 + 4] = 'X';
    cells[5 * 9 + 4] = '1';
    for (int i = 0, dots = 0; dots < k + 1; ++i) {
      if (cells[i] == '?') {
        cells[i] = '.';
        ++dots;
      }
    }
    source += "midway4 anchored move: anchor E5, columns E-E\n    A B C D E F G H J\n";
    for (int row = 0; row < 9; ++row) {
      source += "  " + std::to_string(9 - row);
      for (int column = 0; column < 9; ++column) source += std::string(" ") + cells[row * 9 + column];
      source += "\n";
    }
    source += "\n";
  }
  return source;
}

TEST(PatternSource, ATableOutgrowingItsCopyAreasIsRefusedAtTheRecordThatWouldNotFit) {
  // Record k stores k + 7 values and k + 2 in each copy area: 47 records
  // take 1175 of the 1200 values of midway4's copy areas, the 48th would not fit.
  const TableSpec& midway4 = *FindTable("midway4");
  const ParsedSource full = ParseSource(midway4, GrowingMidway4Records(48), "midway4.pat");
  ASSERT_EQ(full.errors.size(), 1u);
  EXPECT_EQ(full.errors.front(),
            "midway4.pat:565: the table is full: midway4 keeps fewer than 1599 values and 1200 in each copy area, "
            "and this record would bring them to 1464 and 1224");
  EXPECT_EQ(full.records.size(), 47u);
}

TEST(PatternSource, AnOffsetBeyondTenRowsIsRefused) {
  EXPECT_EQ(RelativeEntry(PointAt(10, 10), PointAt(11, 8), false), 19);
  EXPECT_EQ(RelativeEntry(PointAt(10, 10), PointAt(9, 12), true), -21 + 2 + 1050);
  EXPECT_THROW(RelativeEntry(PointAt(10, 2), PointAt(10, 13), false), std::invalid_argument);
}

TEST(PatternSource, PointNamesReadLikeTheBoardsSides) {
  EXPECT_EQ(PointName(PointAt(6, 14)), "A1");
  EXPECT_EQ(PointName(PointAt(14, 6)), "J9");
  EXPECT_EQ(PointName(PointAt(10, 10)), "E5");
  EXPECT_EQ(PointNamed("H3"), PointAt(13, 12));
  EXPECT_EQ(PointNamed("I3"), 0);
  EXPECT_EQ(PointNamed("A0"), 0);
}

}  // namespace
}  // namespace go::patterns
