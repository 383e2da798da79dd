// The readable pattern sources read into records, checked, and written as
// the integer records of the myschool files.
#include "tools/patterns/pattern_source.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "game/record.h"

namespace go::patterns {

namespace {

// The offset between a board point and its number in the files (5 columns
// and 5 rows), the flag of an entry that must hold an opponent stone, and
// the value that ends a record.
constexpr int fileOffset = 110;
constexpr int fileLineOffset = 5;
constexpr int opponentFlag = 1050;
constexpr int recordMark = 10000;

constexpr int lowLine = 6;    // the first column and the top row
constexpr int highLine = 14;  // the last column and the bottom row
constexpr int centreLine = 10;
constexpr int farthestRowStep = 10;  // a relative entry keeps its row step within -10..10

// Regions of these sizes are the ones the analysis asks the tables about.
constexpr int smallestAskedRegion = 4;
constexpr int largestAskedRegion = 12;
constexpr int highestEyeValue = 8;

constexpr std::string_view columnLetters = "ABCDEFGHJ";

int ColumnOf(int p) { return p / 21; }
int RowOf(int p) { return p % 21; }
bool OnBoard(int column, int row) {
  return column >= lowLine && column <= highLine && row >= lowLine && row <= highLine;
}
// The row number a player reads at the board's side: 9 at the top, 1 at the bottom.
int RowLabel(int row) { return lowLine + 9 - row; }
int RowOfLabel(int label) { return lowLine + 9 - label; }
char ColumnLetter(int column) { return columnLetters[column - lowLine]; }
std::string ColumnName(int column) { return std::string(1, ColumnLetter(column)); }

// Reading order of a diagram: top row first, left to right.
bool ReadsBefore(int p, int q) {
  return RowOf(p) != RowOf(q) ? RowOf(p) < RowOf(q) : ColumnOf(p) < ColumnOf(q);
}

std::string Trim(std::string_view s) {
  const size_t first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return "";
  const size_t last = s.find_last_not_of(" \t\r");
  return std::string(s.substr(first, last - first + 1));
}

std::vector<std::string> Words(std::string_view s) {
  std::vector<std::string> words;
  std::istringstream in{std::string(s)};
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

std::optional<int> Number(std::string_view s) {
  int v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

// "a" or "an" before a name.
std::string WithArticle(std::string_view name) {
  return (std::string_view("aeiou").find(name.front()) != std::string_view::npos ? "an " : "a ") + std::string(name);
}

std::string Join(const std::vector<std::string>& words) {
  std::string s;
  for (const std::string& w : words) s += (s.empty() ? "" : " ") + w;
  return s;
}

// The eight symmetries of a square about its centre, as steps (dx, dy): bit 0
// mirrors dx, bit 1 mirrors dy, bit 2 exchanges the two.
constexpr int symmetryCount = 8;
std::array<int, 2> Turned(int dx, int dy, int s) {
  if (s & 1) dx = -dx;
  if (s & 2) dy = -dy;
  if (s & 4) std::swap(dx, dy);
  return {dx, dy};
}

// A record reduced to what a match depends on, with its points seen through
// one symmetry about the anchor (anchored layouts) or the board's centre.
struct Form {
  std::vector<std::array<int, 2>> own, opponent, inside, region, empty, sequence;
  std::array<int, 2> vitalA{}, vitalB{}, anchor{};
  std::array<int, 4> window{};
  bool operator==(const Form&) const = default;
};

bool IsAnchored(const TableSpec& t) { return t.anchorRule != AnchorRule::none; }

Form FormOf(const SourceRecord& r, int s) {
  const bool anchored = IsAnchored(*r.table);
  const int originColumn = anchored ? ColumnOf(r.anchor) : centreLine;
  const int originRow = anchored ? RowOf(r.anchor) : centreLine;
  auto step = [&](int p) -> std::array<int, 2> {
    if (p == 0) return {99, 99};
    return Turned(ColumnOf(p) - originColumn, RowOf(p) - originRow, s);
  };
  auto steps = [&](const std::vector<int>& points, bool ordered) {
    std::vector<std::array<int, 2>> out;
    for (int p : points) out.push_back(step(p));
    if (!ordered) std::sort(out.begin(), out.end());
    return out;
  };
  Form f;
  f.own = steps(r.ownStones, false);
  f.opponent = steps(r.opponentStones, false);
  f.inside = steps(r.insideStones, false);
  f.region = steps(r.regionPoints, false);
  f.empty = steps(r.emptyPoints, false);
  f.sequence = steps(r.sequence, true);
  f.vitalA = step(r.vitalA);
  f.vitalB = step(r.vitalB);
  if (!anchored) f.anchor = step(r.anchor);
  if (r.table->layout == Layout::boundedSequence) {
    const auto [x1, y1] = Turned(r.left - centreLine, r.top - centreLine, s);
    const auto [x2, y2] = Turned(r.right - centreLine, r.bottom - centreLine, s);
    f.window = {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  }
  return f;
}

// The header fields that no symmetry changes.
bool SameFixedFields(const SourceRecord& a, const SourceRecord& b) {
  if (a.value != b.value) return false;
  if (!IsAnchored(*a.table)) return true;
  return a.anchor == b.anchor && a.anchorIsOwn == b.anchorIsOwn && a.lowColumn == b.lowColumn;
}

// The cells a diagram of each kind of table may hold.
std::string_view CellsOf(const TableSpec& t) {
  switch (t.layout) {
    case Layout::anchoredMove:
    case Layout::absoluteSequence:
      return "XO.?123456789";
    case Layout::boundedSequence:
      return "XO.123456789";
    case Layout::anchoredEyeShape:
    case Layout::absoluteEyeShape:
      return t.eyeKind == EyeKind::shape ? "XOo.*ab?" : "XO._*ab?";
  }
  return "";
}

bool NeedsAnchor(const TableSpec& t) {
  return IsAnchored(t) || (t.layout == Layout::absoluteEyeShape && t.eyeKind == EyeKind::shape);
}
bool IsEye(const TableSpec& t) { return t.eyeKind != EyeKind::none; }

// Reads one source: the records one by one, each a header line, a line of
// column letters and the rows of its diagram.
class SourceReader {
 public:
  SourceReader(const TableSpec& table, std::string_view text, std::string_view fileName)
      : table_(table), file_(fileName) {
    std::istringstream in{std::string(text)};
    for (std::string line; std::getline(in, line);) {
      const size_t hash = line.find('#');
      lines_.push_back(Trim(hash == std::string::npos ? line : line.substr(0, hash)));
    }
  }

  ParsedSource Read() {
    size_t i = 0;
    while (i < lines_.size()) {
      if (lines_[i].empty()) {
        ++i;
        continue;
      }
      i = ReadRecord(i);
    }
    return std::move(result_);
  }

 private:
  // Reads the record whose header is line i; answers the line after it.
  size_t ReadRecord(size_t i) {
    const int headerLine = static_cast<int>(i) + 1;
    const std::string& header = lines_[i];
    if (IsRowLine(header) || IsLettersLine(header)) {
      Error(headerLine, "a diagram needs a header line naming its table before it");
      return SkipDiagram(i);
    }
    SourceRecord r;
    r.table = &table_;
    r.file = file_;
    r.line = headerLine;
    bool ok = ReadHeader(header, headerLine, r);
    ++i;
    if (i >= lines_.size() || !IsLettersLine(lines_[i])) {
      Error(headerLine, "the header must be followed by the diagram's line of column letters");
      return SkipDiagram(i);
    }
    std::vector<int> columns;
    ok = ReadColumns(lines_[i], static_cast<int>(i) + 1, columns) && ok;
    ++i;
    std::vector<std::pair<int, std::vector<std::string>>> rows;  // board row and its cells
    for (; i < lines_.size() && IsRowLine(lines_[i]); ++i) {
      const int at = static_cast<int>(i) + 1;
      std::vector<std::string> cells = Words(lines_[i]);
      const int label = *Number(cells.front());
      cells.erase(cells.begin());
      if (label < 1 || label > 9) {
        Error(at, "row " + std::to_string(label) + " is off the board (rows run from 1 to 9)");
        ok = false;
        continue;
      }
      if (!rows.empty() && RowOfLabel(label) != rows.back().first + 1) {
        Error(at, "the rows must count down one by one from the top of the diagram");
        ok = false;
      }
      if (cells.size() != columns.size()) {
        Error(at, "row " + std::to_string(label) + " has " + std::to_string(cells.size()) +
                      (cells.size() == 1 ? " cell" : " cells") + " where the diagram has " + std::to_string(columns.size()) + " columns");
        ok = false;
      }
      rows.emplace_back(RowOfLabel(label), std::move(cells));
    }
    if (rows.empty()) {
      Error(headerLine, "the diagram has no rows");
      return i;
    }
    if (ok) ok = ReadCells(columns, rows, r);
    if (ok) ok = CheckRecord(r);
    if (ok) ok = CheckAgainstEarlier(r);
    if (ok) result_.records.push_back(std::move(r));
    return i;
  }

  size_t SkipDiagram(size_t i) {
    while (i < lines_.size() && !lines_[i].empty() && (IsRowLine(lines_[i]) || IsLettersLine(lines_[i]))) ++i;
    return i == 0 ? 1 : i;
  }

  static bool IsRowLine(const std::string& line) {
    return !line.empty() && std::isdigit(static_cast<unsigned char>(line[0]));
  }
  static bool IsLettersLine(const std::string& line) {
    for (const std::string& w : Words(line)) {
      if (w.size() != 1 || !std::isupper(static_cast<unsigned char>(w[0]))) return false;
    }
    return !line.empty();
  }

  bool ReadHeader(const std::string& header, int at, SourceRecord& r) {
    const size_t colon = header.find(':');
    const std::vector<std::string> words = Words(header.substr(0, colon));
    if (words.empty() || words.front() != table_.name) {
      Error(at, "the header names the table '" + (words.empty() ? "" : words.front()) + "', but this file holds " +
                    std::string(table_.name));
      return false;
    }
    const std::string kind = Join(std::vector<std::string>(words.begin() + 1, words.end()));
    if (kind != LayoutName(table_.layout)) {
      Error(at, std::string(table_.name) + " holds " + std::string(LayoutName(table_.layout)) +
                    " records, not '" + kind + "'");
      return false;
    }
    bool ok = true;
    bool haveAnchor = false, haveColumns = false, haveValue = false;
    std::string columnsHigh;
    if (colon != std::string::npos) {
      std::string fields = header.substr(colon + 1);
      std::istringstream in(fields);
      for (std::string field; std::getline(in, field, ',');) {
        const std::vector<std::string> f = Words(field);
        if (f.size() == 2 && f[0] == "anchor" && NeedsAnchor(table_)) {
          r.anchor = PointNamed(f[1]);
          if (r.anchor == 0) {
            Error(at, "the anchor '" + f[1] + "' is not a point of the board");
            ok = false;
          }
          haveAnchor = true;
        } else if (f.size() == 2 && f[0] == "columns" && IsAnchored(table_)) {
          const size_t dash = f[1].find('-');
          const int low = dash == 1 ? ColumnNamed(f[1][0]) : 0;
          const int high = dash == 1 && f[1].size() == 3 ? ColumnNamed(f[1][2]) : 0;
          if (low == 0 || high == 0) {
            Error(at, "the columns '" + f[1] + "' are not a range of columns such as B-E");
            ok = false;
          } else if (low > high) {
            Error(at, "the columns " + f[1] + " must run from left to right");
            ok = false;
          } else {
            r.lowColumn = low;
            columnsHigh = f[1];
          }
          haveColumns = true;
        } else if (f.size() == 2 && f[0] == "value" && IsEye(table_)) {
          const std::optional<int> v = Number(f[1]);
          if (!v || *v < 0 || *v > highestEyeValue) {
            Error(at, "the eye value '" + f[1] + "' is not a number from 0 to 8");
            ok = false;
          } else {
            r.value = *v;
          }
          haveValue = true;
        } else {
          Error(at, "'" + Trim(field) + "' is not a field of " + WithArticle(LayoutName(table_.layout)) + " header");
          ok = false;
        }
      }
    }
    if (NeedsAnchor(table_) && !haveAnchor) {
      Error(at, "the header must name the anchor stone (anchor D4)");
      ok = false;
    }
    if (IsAnchored(table_) && !haveColumns) {
      Error(at, "the header must give the columns the anchor may stand on (columns B-D)");
      ok = false;
    }
    if (IsEye(table_) && !haveValue) {
      Error(at, "the header must give the eye value (value 3)");
      ok = false;
    }
    if (ok && IsAnchored(table_) && ColumnNamed(columnsHigh[2]) != ColumnOf(r.anchor)) {
      Error(at, "the columns " + columnsHigh + " must end at the anchor's own column " +
                    ColumnName(ColumnOf(r.anchor)) + ": draw the pattern at the right end of its range");
      ok = false;
    }
    return ok;
  }

  static int ColumnNamed(char letter) {
    const size_t i = columnLetters.find(letter);
    return i == std::string_view::npos ? 0 : lowLine + static_cast<int>(i);
  }

  bool ReadColumns(const std::string& line, int at, std::vector<int>& columns) {
    for (const std::string& w : Words(line)) {
      const int column = ColumnNamed(w[0]);
      if (column == 0) {
        Error(at, w == "I" ? "there is no column I on the board (the columns are A to J without I)"
                           : "column " + w + " is off the board (the columns are A to J without I)");
        return false;
      }
      if (!columns.empty() && column != columns.back() + 1) {
        Error(at, "the column letters must follow one another from left to right");
        return false;
      }
      columns.push_back(column);
    }
    return true;
  }

  // Sorts the cells into the record's lists; answers false after an error.
  bool ReadCells(const std::vector<int>& columns, const std::vector<std::pair<int, std::vector<std::string>>>& rows,
                 SourceRecord& r) {
    r.left = columns.front();
    r.right = columns.back();
    r.top = rows.front().first;
    r.bottom = rows.back().first;
    const std::string_view allowed = CellsOf(table_);
    std::vector<int> moves(10, 0);
    int stars = 0;
    for (const auto& [row, cells] : rows) {
      for (size_t k = 0; k < cells.size(); ++k) {
        const int p = PointAt(columns[k], row);
        const std::string& cell = cells[k];
        if (cell.size() != 1 || allowed.find(cell[0]) == std::string_view::npos) {
          Error(r.line, "'" + cell + "' at " + PointName(p) + " is not a cell of " +
                            WithArticle(LayoutName(table_.layout)) + " diagram (cells: " + Spaced(allowed) + ")");
          return false;
        }
        const char c = cell[0];
        if (c >= '1' && c <= '9') {
          if (moves[c - '0'] != 0) {
            Error(r.line, std::string("move ") + c + " stands twice in the diagram");
            return false;
          }
          moves[c - '0'] = p;
        } else if (c == 'X') {
          r.ownStones.push_back(p);
        } else if (c == 'O') {
          r.opponentStones.push_back(p);
        } else if (c == 'o') {
          r.insideStones.push_back(p);
        } else if (c == '.' || c == '*' || c == 'a' || c == 'b') {
          (table_.eyeKind == EyeKind::region ? r.regionPoints : r.emptyPoints).push_back(p);
          if (c == '*') ++stars;
          if (c == '*' || c == 'a') {
            if (r.vitalA != 0) {
              Error(r.line, "the diagram marks more than one vital point for the attacker ('*' or 'a')");
              return false;
            }
            r.vitalA = p;
          }
          if (c == 'b') {
            if (r.vitalB != 0) {
              Error(r.line, "the diagram marks more than one vital point 'b'");
              return false;
            }
            r.vitalB = p;
          }
        } else if (c == '_') {
          r.emptyPoints.push_back(p);
        }
      }
    }
    if (stars > 0 && r.vitalB != 0) {
      Error(r.line, "a diagram marks one vital point for both sides with '*', or two with 'a' and 'b', not both");
      return false;
    }
    if (r.vitalB != 0 && r.vitalA == 0) {
      Error(r.line, "the owner's vital point 'b' needs the attacker's 'a' beside it");
      return false;
    }
    if (table_.layout == Layout::boundedSequence) {
      // Inside the rectangle every point that is no entry must be empty; the
      // rectangle rule says so, the record lists no empty points.
      r.emptyPoints.clear();
    }
    int count = 0;
    while (count + 1 < 10 && moves[count + 1] != 0) ++count;
    for (int k = count + 1; k < 10; ++k) {
      if (moves[k] != 0) {
        Error(r.line, "the sequence has move " + std::to_string(k) + " but no move " + std::to_string(count + 1));
        return false;
      }
    }
    r.sequence.assign(moves.begin() + 1, moves.begin() + 1 + count);
    return true;
  }

  static std::string Spaced(std::string_view cells) {
    std::string s;
    for (char c : cells) s += (s.empty() ? "" : " ") + std::string(1, c);
    return s;
  }

  bool CheckRecord(SourceRecord& r) {
    if (NeedsAnchor(table_)) {
      if (r.anchor < 0 || ColumnOf(r.anchor) < r.left || ColumnOf(r.anchor) > r.right || RowOf(r.anchor) < r.top ||
          RowOf(r.anchor) > r.bottom) {
        Error(r.line, "the anchor " + PointName(r.anchor) + " lies outside the diagram");
        return false;
      }
      auto own = std::find(r.ownStones.begin(), r.ownStones.end(), r.anchor);
      auto opponent = std::find(r.opponentStones.begin(), r.opponentStones.end(), r.anchor);
      if (own != r.ownStones.end()) {
        r.ownStones.erase(own);
      } else if (opponent != r.opponentStones.end() && !IsEye(table_)) {
        r.opponentStones.erase(opponent);
        r.anchorIsOwn = false;
      } else {
        Error(r.line, "the anchor " + PointName(r.anchor) + " must be " +
                          (IsEye(table_) ? "a stone of the owner (X)" : "a stone (X or O)"));
        return false;
      }
    }
    if (!IsEye(table_)) {
      if (r.sequence.empty()) {
        Error(r.line, "the sequence is empty: the diagram shows no move 1");
        return false;
      }
      if (r.sequence.size() % 2 == 0) {
        Error(r.line, "the sequence ends with the opponent's move " + std::to_string(r.sequence.size()) +
                          ", which nothing can answer");
        return false;
      }
    }
    if (table_.eyeKind == EyeKind::shape && r.insideStones.empty() && r.emptyPoints.empty()) {
      Error(r.line, "the eye shape is empty: the diagram shows no point inside it");
      return false;
    }
    if (table_.eyeKind == EyeKind::region) {
      const int size = static_cast<int>(r.regionPoints.size());
      if (size == 0) {
        Error(r.line, "the region is empty: the diagram shows none of its points");
        return false;
      }
      if (size < smallestAskedRegion || size > largestAskedRegion) {
        Error(r.line, "a region of " + std::to_string(size) +
                          " points is never looked up (the tables are asked about regions of 4 to 12 points)");
        return false;
      }
    }
    if (IsAnchored(table_)) return CheckSlide(r);
    return true;
  }

  // Every point of an anchored record stays on the board wherever its anchor
  // may stand: at both ends of its columns and, for the band of rows, at both
  // ends of the band.
  bool CheckSlide(const SourceRecord& r) {
    const int anchorColumn = ColumnOf(r.anchor);
    const int anchorRow = RowOf(r.anchor);
    std::vector<int> rows = {anchorRow};
    if (table_.anchorRule == AnchorRule::range) {
      if (anchorRow < centreLine) {
        Error(r.line, "the anchor " + PointName(r.anchor) +
                          " stands above the middle row: a record of this table is drawn with its anchor on row 5 "
                          "or below, and its anchor may then stand on that row, the row as far above the middle, "
                          "or any row between");
        return false;
      }
      rows.push_back(2 * centreLine - anchorRow);
    }
    std::vector<int> points = r.ownStones;
    for (const std::vector<int>* list : {&r.opponentStones, &r.sequence, &r.insideStones, &r.regionPoints,
                                         &r.emptyPoints}) {
      points.insert(points.end(), list->begin(), list->end());
    }
    for (int vital : {r.vitalA, r.vitalB}) {
      if (vital != 0) points.push_back(vital);
    }
    for (int column : {r.lowColumn, anchorColumn}) {
      for (int row : rows) {
        for (int p : points) {
          if (!OnBoard(column + ColumnOf(p) - anchorColumn, row + RowOf(p) - anchorRow)) {
            const bool vital = p == r.vitalA || p == r.vitalB;
            Error(r.line, "with the anchor at " + PointName(PointAt(column, row)) + " the " +
                              (vital ? "vital point" : "point") + " drawn at " + PointName(p) +
                              " would lie off the board");
            return false;
          }
        }
      }
    }
    return true;
  }

  bool CheckAgainstEarlier(const SourceRecord& r) {
    for (const SourceRecord& earlier : result_.records) {
      if (!SameFixedFields(r, earlier)) continue;
      const Form first = FormOf(earlier, 0);
      for (int s = 0; s < symmetryCount; ++s) {
        if (FormOf(r, s) == first) {
          Error(r.line, s == 0 ? "this record repeats the record of line " + std::to_string(earlier.line)
                               : "this record repeats the record of line " + std::to_string(earlier.line) +
                                     " seen turned or mirrored");
          return false;
        }
      }
    }
    const int stored = storedSoFar_ + StoredValues(r);
    const int images = imagesSoFar_ + ImageValues(r);
    if (stored >= table_.mostValues || images > table_.copyAreaValues) {
      Error(r.line, "the table is full: " + std::string(table_.name) + " keeps fewer than " +
                        std::to_string(table_.mostValues) + " values and " + std::to_string(table_.copyAreaValues) +
                        " in each copy area, and this record would bring them to " + std::to_string(stored) +
                        " and " + std::to_string(images));
      return false;
    }
    storedSoFar_ = stored;
    imagesSoFar_ = images;
    return true;
  }

  void Error(int line, const std::string& text) {
    result_.errors.push_back(file_ + ":" + std::to_string(line) + ": " + text);
  }

  const TableSpec& table_;
  std::string file_;
  std::vector<std::string> lines_;
  ParsedSource result_;
  int storedSoFar_ = 0;
  int imagesSoFar_ = 0;
};

// The fixed stones of a record, own and opponent, in reading order with the
// opponent's flagged.
std::vector<std::pair<int, bool>> FixedStones(const SourceRecord& r) {
  std::vector<std::pair<int, bool>> fixed;
  for (int p : r.ownStones) fixed.emplace_back(p, false);
  for (int p : r.opponentStones) fixed.emplace_back(p, true);
  std::sort(fixed.begin(), fixed.end(), [](const auto& a, const auto& b) { return ReadsBefore(a.first, b.first); });
  return fixed;
}

int AbsoluteEntry(int p, bool opponent) { return p + fileOffset + (opponent ? opponentFlag : 0); }

}  // namespace

const std::vector<TableSpec>& Tables() {
  static const std::vector<TableSpec> tables = [] {
    std::vector<TableSpec> t = {
        {"mekata1", 51, Layout::absoluteEyeShape, AnchorRule::none, EyeKind::shape, 0, 0},
        {"mekata2", 52, Layout::absoluteEyeShape, AnchorRule::none, EyeKind::region, 0, 0},
        {"mekata11", 41, Layout::anchoredEyeShape, AnchorRule::line, EyeKind::shape, 0, 0},
        {"mekata12", 44, Layout::anchoredEyeShape, AnchorRule::line, EyeKind::region, 0, 0},
        {"midway0", 1, Layout::anchoredMove, AnchorRule::range, EyeKind::none, 0, 0},
        {"midway2", 2, Layout::anchoredMove, AnchorRule::range, EyeKind::none, 0, 0},
        {"midway3", 3, Layout::anchoredMove, AnchorRule::range, EyeKind::none, 0, 0},
        {"midway4", 4, Layout::anchoredMove, AnchorRule::range, EyeKind::none, 0, 0},
        {"yonhen0", 20, Layout::anchoredMove, AnchorRule::line, EyeKind::none, 0, 0},
        {"midway1", 21, Layout::anchoredMove, AnchorRule::line, EyeKind::none, 0, 0},
        {"yose1", 22, Layout::anchoredMove, AnchorRule::line, EyeKind::none, 0, 0},
        {"yose2", 23, Layout::anchoredMove, AnchorRule::line, EyeKind::none, 0, 0},
        {"yonsumi1", 65, Layout::absoluteSequence, AnchorRule::none, EyeKind::none, 0, 0},
        {"pattern1", 71, Layout::boundedSequence, AnchorRule::none, EyeKind::none, 0, 0},
        {"pattern2", 72, Layout::boundedSequence, AnchorRule::none, EyeKind::none, 0, 0},
    };
    // The sizes are the game record's own, so that a table the compiler
    // accepts is one the loader keeps whole.
    GameRecord record;
    const auto loaded = PatternTables(record);
    for (size_t i = 0; i < t.size(); ++i) {
      if (loaded[i]->id != t[i].id) throw std::logic_error("the pattern tables are not in the loader's order");
      t[i].mostValues = loaded[i]->capacity;
      t[i].copyAreaValues = loaded[i]->copyArea;
    }
    return t;
  }();
  return tables;
}

const TableSpec* FindTable(std::string_view name) {
  for (const TableSpec& t : Tables()) {
    if (t.name == name) return &t;
  }
  return nullptr;
}

std::string_view LayoutName(Layout layout) {
  switch (layout) {
    case Layout::anchoredMove:
      return "anchored move";
    case Layout::anchoredEyeShape:
      return "anchored eye shape";
    case Layout::absoluteEyeShape:
      return "absolute eye shape";
    case Layout::absoluteSequence:
      return "absolute sequence";
    case Layout::boundedSequence:
      return "bounded absolute sequence";
  }
  return "";
}

ParsedSource ParseSource(const TableSpec& table, std::string_view text, std::string_view fileName) {
  return SourceReader(table, text, fileName).Read();
}

int RelativeEntry(int anchor, int p, bool opponent) {
  const int dx = ColumnOf(p) - ColumnOf(anchor);
  const int dy = RowOf(p) - RowOf(anchor);
  if (dy < -farthestRowStep || dy > farthestRowStep) {
    throw std::invalid_argument("the point " + std::to_string(p) + " is " + std::to_string(dy) +
                                " rows from the anchor; an offset reaches at most 10 rows");
  }
  return 21 * dx + dy + (opponent ? opponentFlag : 0);
}

std::vector<int> EncodeRecord(const SourceRecord& r) {
  const TableSpec& t = *r.table;
  const std::vector<std::pair<int, bool>> fixed = FixedStones(r);
  const bool anchored = IsAnchored(t);
  auto entry = [&](int p, bool opponent) {
    return anchored ? RelativeEntry(r.anchor, p, opponent) : AbsoluteEntry(p, opponent);
  };
  auto vital = [&](int p) { return p == 0 ? 0 : entry(p, false); };

  std::vector<int> entries;  // entries 1..N, the anchor first when there is one
  if (NeedsAnchor(t)) entries.push_back(anchored ? 0 : AbsoluteEntry(r.anchor, false));
  for (const auto& [p, opponent] : fixed) entries.push_back(entry(p, opponent));
  const int x = static_cast<int>(entries.size());
  for (const std::vector<int>* list : {&r.sequence, &r.insideStones, &r.regionPoints}) {
    for (int p : *list) entries.push_back(entry(p, false));
  }
  const int m = static_cast<int>(entries.size());
  for (int p : r.emptyPoints) entries.push_back(entry(p, false));
  const int n = static_cast<int>(entries.size());
  const int lineBound = r.lowColumn - fileLineOffset;
  const int anchorEntry = (r.anchor + fileOffset) * (r.anchorIsOwn ? 1 : -1);

  std::vector<int> values;
  switch (t.layout) {
    case Layout::anchoredMove:
      values = {n, x, m, lineBound, anchorEntry};
      break;
    case Layout::anchoredEyeShape:
      values = {n, x, m, r.value, vital(r.vitalA), vital(r.vitalB), lineBound, anchorEntry};
      break;
    case Layout::absoluteEyeShape:
      values = {n, x, m, r.value, vital(r.vitalA), vital(r.vitalB)};
      break;
    case Layout::absoluteSequence:
      values = {n, x, m};
      break;
    case Layout::boundedSequence:
      values = {r.left + fileLineOffset, r.top + fileLineOffset, r.right + fileLineOffset,
                r.bottom + fileLineOffset, n, x};
      break;
  }
  // An anchored record's entry 1 is its anchor, written as D in the header.
  values.insert(values.end(), entries.begin() + (anchored ? 1 : 0), entries.end());
  return values;
}

int StoredValues(const SourceRecord& r) { return static_cast<int>(EncodeRecord(r).size()); }

int ImageValues(const SourceRecord& r) {
  // Per record each copy area takes the images of the entries, and of the
  // vital points or the rectangle where the layout has them: N - 1, N + 1,
  // N + 2, N and N + 4 values.
  const int stored = StoredValues(r);
  switch (r.table->layout) {
    case Layout::anchoredMove:
      return stored - 5;
    case Layout::anchoredEyeShape:
      return stored - 6;
    case Layout::absoluteEyeShape:
      return stored - 4;
    case Layout::absoluteSequence:
      return stored - 3;
    case Layout::boundedSequence:
      return stored - 2;
  }
  return stored;
}

std::string FileText(const std::vector<SourceRecord>& records) {
  std::string text;
  for (const SourceRecord& r : records) {
    for (int v : EncodeRecord(r)) text += std::to_string(v) + " ";
    text += std::to_string(recordMark) + "\n";
  }
  return text;
}

std::string PointName(int p) {
  if (!OnBoard(ColumnOf(p), RowOf(p))) return "(off the board)";
  return ColumnName(ColumnOf(p)) + std::to_string(RowLabel(RowOf(p)));
}

int PointNamed(std::string_view name) {
  if (name.size() != 2) return 0;
  const size_t column = columnLetters.find(name[0]);
  if (column == std::string_view::npos || name[1] < '1' || name[1] > '9') return 0;
  return PointAt(lowLine + static_cast<int>(column), RowOfLabel(name[1] - '0'));
}

}  // namespace go::patterns
