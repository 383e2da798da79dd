// The record layouts of the pattern tables and the seven images of a point,
// an offset and a rectangle.
#include "engine/patterns/pattern_records.h"

namespace go {

namespace {

struct TableName {
  int id;
  std::string_view name;
  RecordLayout layout;
};

constexpr TableName tableNames[] = {
    {51, "mekata1", RecordLayout::absoluteEye},      {52, "mekata2", RecordLayout::absoluteEye},
    {41, "mekata11", RecordLayout::anchoredEye},     {44, "mekata12", RecordLayout::anchoredEye},
    {1, "midway0", RecordLayout::anchoredMove},      {2, "midway2", RecordLayout::anchoredMove},
    {3, "midway3", RecordLayout::anchoredMove},      {4, "midway4", RecordLayout::anchoredMove},
    {20, "yonhen0", RecordLayout::anchoredMove},     {21, "midway1", RecordLayout::anchoredMove},
    {22, "yose1", RecordLayout::anchoredMove},       {23, "yose2", RecordLayout::anchoredMove},
    {65, "yonsumi1", RecordLayout::absoluteSequence}, {71, "pattern1", RecordLayout::boundedSequence},
    {72, "pattern2", RecordLayout::boundedSequence},
};

const TableName* FindTable(int tableId) {
  for (const TableName& t : tableNames) {
    if (t.id == tableId) return &t;
  }
  return nullptr;
}

// An image as the grid sees it: the two axes exchanged first when swap is
// set, then the new column and the new row mirrored as told.
struct Turn {
  bool swap;
  bool mirrorX;
  bool mirrorY;
};

// The images of absolute points (about the board's centre line 10) and of
// offsets from an anchor (about the anchor), 0 the identity.
constexpr Turn absoluteTurns[8] = {{false, false, false}, {true, false, false}, {false, false, true},
                                   {true, true, false},   {false, true, true},  {true, true, true},
                                   {false, true, false},  {true, false, true}};
constexpr Turn relativeTurns[8] = {{false, false, false}, {false, true, false}, {false, false, true},
                                   {false, true, true},   {true, false, false}, {true, false, true},
                                   {true, true, false},   {true, true, true}};

// A range of columns or rows, low to high (a range written high below low stays so).
struct Range {
  int low;
  int high;
};

constexpr Range Mirrored(Range r, int centreTwice) { return {centreTwice - r.high, centreTwice - r.low}; }

// The column range and the row range seen through a turn; points are ranges
// of one line, mirrored about 20 on the grid or about 0 from an anchor.
constexpr std::array<Range, 2> Turned(Range x, Range y, const Turn& t, int centreTwice) {
  Range nx = t.swap ? y : x;
  Range ny = t.swap ? x : y;
  if (t.mirrorX) nx = Mirrored(nx, centreTwice);
  if (t.mirrorY) ny = Mirrored(ny, centreTwice);
  return {nx, ny};
}

constexpr bool ValidImage(int k) { return k >= 0 && k < 8; }

}  // namespace

std::optional<RecordLayout> LayoutOfTable(int tableId) {
  const TableName* t = FindTable(tableId);
  if (t == nullptr) return std::nullopt;
  return t->layout;
}

std::string_view PatternFileName(int tableId) {
  const TableName* t = FindTable(tableId);
  return t == nullptr ? std::string_view() : t->name;
}

RecordHeader ReadHeader(RecordLayout layout, const int* h) {
  switch (layout) {
    case RecordLayout::anchoredMove: return {h[0], h[1], h[2], 0, h[3], h[4]};
    case RecordLayout::anchoredEye: return {h[0], h[1], h[2], h[3], h[4], h[5]};
    case RecordLayout::absoluteEye: return {h[0], h[1], h[2], h[3], 0, 0};
    case RecordLayout::absoluteSequence: return {h[0], h[1], h[2], 0, 0, 0};
    case RecordLayout::boundedSequence: return {h[1], h[0], h[1], 0, 0, 0};
  }
  return {};
}

int AbsoluteImage(int v, int k) {
  if (v == 0 || !ValidImage(k)) return v;
  const int flag = v > 1000 ? opponentFlag : 0;
  const int p = v - flag;
  const auto [x, y] = Turned({p / 21, p / 21}, {p % 21, p % 21}, absoluteTurns[k], 20);
  return 21 * x.low + y.low + flag;
}

int RelativeImage(int v, int k) {
  if (v == 0 || !ValidImage(k)) return v;
  const int flag = v > 500 ? opponentFlag : 0;
  const Offset o = SplitOffset(v - flag);
  const auto [x, y] = Turned({o.dx, o.dx}, {o.dy, o.dy}, relativeTurns[k], 0);
  return 21 * x.low + y.low + flag;
}

std::array<int, 4> RectangleImage(const std::array<int, 4>& rect, int k) {
  if (!ValidImage(k)) return rect;
  const auto [x, y] = Turned({rect[0], rect[2] - 1}, {rect[1], rect[3] - 1}, absoluteTurns[k], 20);
  return {x.low, y.low, x.high + 1, y.high + 1};
}

}  // namespace go
