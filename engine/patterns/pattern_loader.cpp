// The pattern files of the myschool folder read into the record's tables at
// every game start, their seven images, and the checks that report empty tables.
#include "engine/patterns/pattern_loader.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <vector>

#include "engine/patterns/pattern_records.h"

namespace go {

namespace {

// A value above this is a record mark: it ends a record and is not stored.
constexpr int recordMarkAbove = 9999;

// The farthest an entry can stand from its anchor, in columns or rows, and
// still be on the board when the anchor is.
constexpr int farthestOffset = 8;

// Absolute points as the files write them: the grid's cells 0..440, 110 on.
constexpr int lowestFilePoint = fileShift;
constexpr int highestFilePoint = fileShift + gridSize - 1;

// Rectangle bounds as the files write them: the grid's columns and rows 0..20, 5 on.
constexpr int lowestFileLine = fileLineShift;
constexpr int highestFileLine = fileLineShift + 20;

// A file's values, or the first thing in it that is not a whole number.
struct FileValues {
  std::vector<int> values;
  std::string problem;
};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// A token as a maintainer can read it in one line: at most 12 characters,
// anything unprintable as '?'.
std::string Shown(std::string_view token) {
  std::string out;
  for (char c : token.substr(0, 12)) out += c >= 0x20 && c < 0x7f ? c : '?';
  return token.size() > 12 ? out + "..." : out;
}

// The whole numbers of a file separated by blanks, each with an optional sign
// and within the 32-bit range; the first token that is not one refuses the file.
FileValues ReadWholeNumbers(std::string_view text) {
  FileValues out;
  size_t i = 0;
  while (true) {
    while (i < text.size() && IsBlank(text[i])) ++i;
    if (i == text.size()) return out;
    size_t end = i;
    while (end < text.size() && !IsBlank(text[end])) ++end;
    const std::string_view token = text.substr(i, end - i);
    std::string_view digits = token;
    if (digits.starts_with('+')) digits.remove_prefix(1);
    int value = 0;
    const auto [rest, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || digits.front() == '+' || error != std::errc() || rest != digits.data() + digits.size()) {
      out.problem = "value " + std::to_string(out.values.size() + 1) + " is not a whole number: \"" +
                    Shown(token) + "\"; nothing is read";
      return out;
    }
    out.values.push_back(value);
    i = end;
  }
}

bool IsFilePoint(int v) { return v >= lowestFilePoint && v <= highestFilePoint; }

bool IsFileBoardPoint(int v) {
  const int x = v / 21 - fileLineShift;
  const int y = v % 21 - fileLineShift;
  return v > 0 && x >= 6 && x <= 14 && y >= 6 && y <= 14;
}

bool IsNearOffset(int v) {
  const Offset o = SplitOffset(v);
  return std::abs(o.dx) <= farthestOffset && std::abs(o.dy) <= farthestOffset;
}

// An entry as the file writes it: 0 names no point; the opponent flag is
// allowed only on the fixed stones.
bool IsEntry(int v, bool relative, bool fixed) {
  if (v == 0) return true;
  if (relative) {
    if (v <= 500) return IsNearOffset(v);
    return fixed && IsNearOffset(v - opponentFlag);
  }
  if (IsFilePoint(v)) return true;
  return fixed && v > opponentFlag && IsFilePoint(v - opponentFlag);
}

// A vital point: 0 for none, else a plain point or offset.
bool IsVitalPoint(int v, bool relative) {
  if (v == 0) return true;
  return relative ? v <= 500 && IsNearOffset(v) : IsFilePoint(v);
}

std::string Counts(int n, int x, int m) {
  return "N = " + std::to_string(n) + ", X = " + std::to_string(x) + ", M = " + std::to_string(m);
}

// Why one record, as the file writes it, does not fit its layout; empty when it does.
std::string RecordProblem(RecordLayout layout, std::span<const int> v) {
  const LayoutShape s = ShapeOf(layout);
  if (static_cast<int>(v.size()) <= s.fileCountIndex) return "holds " + std::to_string(v.size()) + " values";
  const int n = v[s.fileCountIndex];
  if (n < 1 || n > recordMarkAbove) return "N = " + std::to_string(n) + " counts no entries";
  if (static_cast<int>(v.size()) != RecordLength(layout, n)) {
    return "holds " + std::to_string(v.size()) + " values where N = " + std::to_string(n) + " asks for " +
           std::to_string(RecordLength(layout, n));
  }
  const bool bounded = layout == RecordLayout::boundedSequence;
  const int x = bounded ? v[5] : v[1];
  const int m = bounded ? n : v[2];
  const int lowestX = s.relative ? 1 : 0;
  if (x < lowestX || x > m || m > n) return Counts(n, x, m) + " do not fit one another";
  if (s.relative) {
    const bool eye = layout == RecordLayout::anchoredEye;
    const int lineBound = eye ? v[6] : v[3];
    const int anchor = eye ? v[7] : v[4];
    if (lineBound < 0 || lineBound > 9) return "its line bound L = " + std::to_string(lineBound) + " is not 0 to 9";
    // An opponent's anchor is written negative; any value the file may hold is taken apart safely.
    if (anchor == 0 || anchor < -highestFilePoint || !IsFileBoardPoint(std::abs(anchor))) {
      return "its anchor " + std::to_string(anchor) + " is off the board";
    }
  }
  if (layout == RecordLayout::anchoredEye || layout == RecordLayout::absoluteEye) {
    if (!IsVitalPoint(v[4], s.relative) || !IsVitalPoint(v[5], s.relative)) {
      return "its vital points " + std::to_string(v[4]) + ", " + std::to_string(v[5]) + " are off the grid";
    }
  }
  if (bounded) {
    for (int i = 0; i < 4; ++i) {
      if (v[i] < lowestFileLine || v[i] > highestFileLine) {
        return "its rectangle bound " + std::to_string(v[i]) + " is off the grid";
      }
    }
  }
  for (int j = s.firstEntry; j <= n; ++j) {
    const int e = v[s.headerValues + j + s.entryShift];
    if (!IsEntry(e, s.relative, j <= x)) {
      return "entry " + std::to_string(j) + " (" + std::to_string(e) + ") names no point of the grid" +
             (j > x ? " without the opponent flag" : "");
    }
  }
  return {};
}

std::filesystem::path FileOf(const PatternTable& t, const std::filesystem::path& folder) {
  return folder / (std::string(PatternFileName(t.id)) + ".dat");
}

PatternTable* TableWithId(GameRecord& r, int tableId) {
  for (PatternTable* t : PatternTables(r)) {
    if (t->id == tableId) return t;
  }
  return nullptr;
}

// Takes 110 off an absolute value written in file coordinates; 0 stays 0.
int FromFile(int v) { return v == 0 ? 0 : v - fileShift; }

// Writes one value of image k at its copy cursor, within the copy area, and moves the cursor on.
void WriteAtCursor(GameRecord& r, PatternTable& t, int k, int value) {
  int& cursor = r.copyCursors[k - 1];
  if (cursor >= 0 && cursor < t.copyArea) t.copies[k][cursor] = value;
  ++cursor;
}

void WriteRectangleImages(GameRecord& r, PatternTable& t, const std::array<int, 4>& rect) {
  for (int k = 1; k < 8; ++k) {
    for (int value : RectangleImage(rect, k)) WriteAtCursor(r, t, k, value);
  }
}

// Rewrites one record of copy 0 (at h, as the file wrote it) into its loaded
// order and writes its images through the copy cursors.
void ExpandRecord(GameRecord& r, PatternTable& t, RecordLayout layout, int* h) {
  const LayoutShape s = ShapeOf(layout);
  const int n = h[s.fileCountIndex];
  int* entries = h + s.headerValues + s.entryShift;  // entries[j] is entry j
  const auto relativeEntries = [&] {
    for (int j = s.firstEntry; j <= n; ++j) TransformPatternValue(r, t, entries[j], true);
  };
  const auto absoluteEntries = [&] {
    for (int j = s.firstEntry; j <= n; ++j) {
      entries[j] = FromFile(entries[j]);
      TransformPatternValue(r, t, entries[j], false);
    }
  };
  switch (layout) {
    case RecordLayout::anchoredMove:
      relativeEntries();
      return;
    case RecordLayout::anchoredEye: {
      // N, X, M, V, A, B, L, D becomes N, X, M, V, L, D, A, B.
      const int a = h[4];
      const int b = h[5];
      TransformPatternValue(r, t, a, true);
      TransformPatternValue(r, t, b, true);
      h[4] = h[6];
      h[5] = h[7];
      h[6] = a;
      h[7] = b;
      relativeEntries();
      return;
    }
    case RecordLayout::absoluteEye:
      for (int i : {4, 5}) {
        h[i] = FromFile(h[i]);
        TransformPatternValue(r, t, h[i], false);
      }
      absoluteEntries();
      return;
    case RecordLayout::absoluteSequence:
      absoluteEntries();
      return;
    case RecordLayout::boundedSequence: {
      // x1, y1, x2, y2, N, X becomes X, N and the rectangle as low column, low
      // row, high column + 1, high row + 1 of the board.
      const int x1 = h[0] - fileLineShift;
      const int y1 = h[1] - fileLineShift;
      const int x2 = h[2] - fileLineShift;
      const int y2 = h[3] - fileLineShift;
      if (x2 < x1 || y2 < y1) r.window->ShowText(TextSlot::Label19, "4 han error! ");
      const std::array<int, 4> rect{x1, y1, x2 + 1, y2 + 1};
      WriteRectangleImages(r, t, rect);
      const int x = h[5];
      h[0] = x;
      h[1] = n;
      for (int i = 0; i < 4; ++i) h[2 + i] = rect[i];
      absoluteEntries();
      return;
    }
  }
}

void ExpandTable(GameRecord& r, PatternTable& t) {
  const auto layout = LayoutOfTable(t.id);
  if (!layout) return;
  const LayoutShape s = ShapeOf(*layout);
  r.copyCursors.fill(0);
  int at = 0;
  for (int record = 0; record < t.recordCount; ++record) {
    if (at + s.fileCountIndex >= t.valueCount) return;
    const int n = t.copies[0][at + s.fileCountIndex];
    // Only what the loader stored whole is rewritten.
    if (n < 1 || n > recordMarkAbove || at + RecordLength(*layout, n) > t.valueCount ||
        r.copyCursors[0] + ImageLength(*layout, n) > t.copyArea) {
      return;
    }
    ExpandRecord(r, t, *layout, &t.copies[0][at]);
    at += RecordLength(*layout, n);
  }
}

// Keeps the first problem of a file.
void Note(PatternFileReport& report, const std::string& problem) {
  if (report.problem.empty()) report.problem = problem;
}

void ShowProblem(GameRecord& r, const std::filesystem::path& file, const PatternFileReport& report) {
  if (report.problem.empty()) return;
  std::string text = std::string(patternFileErrorText) + file.string() + ": " + report.problem;
  if (report.recordsRefused > 1) text += " (" + std::to_string(report.recordsRefused) + " records refused)";
  r.window->ShowText(TextSlot::Label13, text);
}

// Reads the files of the tables in order; false when a missing file stopped it.
bool LoadTables(GameRecord& r, std::span<PatternTable* const> tables, const std::filesystem::path& folder) {
  for (PatternTable* t : tables) {
    if (LoadPatternFile(r, *t, folder).status == PatternFileStatus::missing) return false;
  }
  return true;
}

}  // namespace

PatternFileReport LoadPatternFile(GameRecord& r, PatternTable& t, const std::filesystem::path& folder) {
  PatternFileReport report;
  const auto layout = LayoutOfTable(t.id);
  const std::filesystem::path file = FileOf(t, folder);
  std::ifstream in(file, std::ios::binary);
  std::string text;
  if (in.is_open()) text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (!layout || !in.is_open() || in.bad()) {
    report.status = PatternFileStatus::missing;
    return report;
  }
  t.recordCount = 0;
  t.valueCount = 0;
  const FileValues numbers = ReadWholeNumbers(text);
  if (!numbers.problem.empty()) {
    report.status = PatternFileStatus::refused;
    Note(report, numbers.problem);
    ShowProblem(r, file, report);
    return report;
  }

  int imagesStored = 0;
  int recordNumber = 0;
  size_t recordStart = 0;
  for (size_t i = 0; i < numbers.values.size(); ++i) {
    if (numbers.values[i] <= recordMarkAbove) continue;
    // A mark ends the record of the values since the last mark.
    ++recordNumber;
    const std::span<const int> record(numbers.values.data() + recordStart, i - recordStart);
    recordStart = i + 1;
    if (const std::string problem = RecordProblem(*layout, record); !problem.empty()) {
      ++report.recordsRefused;
      Note(report, "record " + std::to_string(recordNumber) + " refused: " + problem);
      continue;
    }
    const int length = static_cast<int>(record.size());
    const int images = ImageLength(*layout, record[ShapeOf(*layout).fileCountIndex]);
    if (t.valueCount + length > t.capacity || imagesStored + images > t.copyArea) {
      report.cut = true;
      Note(report, "record " + std::to_string(recordNumber) + " does not fit in the table; the " +
                       std::to_string(t.recordCount) + " records before it are read");
      break;
    }
    std::copy(record.begin(), record.end(), t.copies[0].begin() + t.valueCount);
    t.valueCount += length;
    imagesStored += images;
    t.recordCount += 1;
  }
  if (!report.cut && recordStart < numbers.values.size()) {
    ++report.recordsRefused;
    Note(report, "the file ends inside record " + std::to_string(recordNumber + 1) + ", before its mark");
  }
  ExpandTable(r, t);
  ShowProblem(r, file, report);
  return report;
}

bool LoadEyeShapeFiles(GameRecord& r, const std::filesystem::path& folder) {
  const auto tables = PatternTables(r);
  for (size_t i = 0; i < eyeShapeTableCount; ++i) {
    tables[i]->recordCount = 0;
    tables[i]->valueCount = 0;
  }
  return LoadTables(r, std::span(tables).first(eyeShapeTableCount), folder);
}

void LoadPatternFiles(GameRecord& r, const std::filesystem::path& folder) {
  const bool complete = LoadEyeShapeFiles(r, folder);
  CheckEyeData(r);
  if (!complete || r.gameMode != againstComputer) return;
  const auto tables = PatternTables(r);
  LoadTables(r, std::span(tables).subspan(eyeShapeTableCount), folder);
}

void ExpandPatternSymmetries(GameRecord& r, int tableId) {
  if (PatternTable* t = TableWithId(r, tableId)) ExpandTable(r, *t);
}

void TransformPatternValue(GameRecord& r, PatternTable& t, int value, bool relative) {
  for (int k = 1; k < 8; ++k) WriteAtCursor(r, t, k, relative ? RelativeImage(value, k) : AbsoluteImage(value, k));
}

void CheckEyeData(const GameRecord& r) {
  for (const PatternTable* table : {&r.mekata2, &r.mekata12, &r.mekata1, &r.mekata11}) {
    if (table->recordCount <= 0) {
      r.window->ShowText(TextSlot::Label20, "eye data error!");
      return;
    }
  }
}

void CheckPatternData(const GameRecord& r) {
  for (const PatternTable* table : {&r.midway0, &r.midway2, &r.midway3, &r.midway4, &r.pattern1,
                                    &r.pattern2, &r.yonhen0, &r.midway1, &r.yose1, &r.yose2}) {
    if (table->recordCount <= 0) {
      r.window->ShowText(TextSlot::Label19, "pattern data error!");
      return;
    }
  }
}

}  // namespace go
