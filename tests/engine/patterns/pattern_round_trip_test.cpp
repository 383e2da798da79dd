// The committed pattern data read back: every record of every table, loaded from
// its compiled file, is found by its matcher on the position its diagram draws.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/patterns/eye_shape_tables.h"
#include "engine/patterns/move_patterns.h"
#include "engine/patterns/pattern_loader.h"
#include "game/codes.h"
#include "support/board_diagram.h"
#include "support/recording_window.h"
#include "tools/patterns/pattern_source.h"

namespace go {
namespace {

namespace fs = std::filesystem;
using patterns::Layout;
using patterns::SourceRecord;
using patterns::TableSpec;

const fs::path dataFolder = RAKUMORI_DATA_DIR;

// The records of a table as its source draws them.
std::vector<SourceRecord> SourceRecords(const TableSpec& t) {
  const std::string name = std::string(t.name) + ".pat";
  std::ifstream in(dataFolder / "patterns-src" / name);
  std::ostringstream text;
  text << in.rdbuf();
  const patterns::ParsedSource parsed = patterns::ParseSource(t, text.str(), name);
  EXPECT_TRUE(parsed.errors.empty()) << name;
  return parsed.records;
}

size_t TableIndex(const TableSpec& t) {
  const auto& tables = patterns::Tables();
  for (size_t i = 0; i < tables.size(); ++i) {
    if (tables[i].id == t.id) return i;
  }
  return 0;
}

// The table read by the real loader from a folder holding its file.
PatternTable LoadTable(const TableSpec& t, const fs::path& folder) {
  auto r = std::make_unique<GameRecord>();
  test::RecordingWindow window;
  r->window = &window;
  PatternTable& table = *PatternTables(*r)[TableIndex(t)];
  const PatternFileReport report = LoadPatternFile(*r, table, folder);
  EXPECT_EQ(report.status, PatternFileStatus::read) << t.name;
  EXPECT_EQ(report.recordsRefused, 0) << t.name;
  EXPECT_FALSE(report.cut) << t.name;
  EXPECT_TRUE(window.calls.empty()) << t.name << ": the load showed a text";
  return table;
}

// The table holding only record i of the compiled file, read by the real
// loader from a folder of its own, for the near misses: no other record can answer there.
PatternTable LoadOneRecord(const TableSpec& t, size_t i) {
  std::ifstream in(dataFolder / "myschool" / (std::string(t.name) + ".dat"));
  std::string line;
  for (size_t k = 0; k <= i; ++k) std::getline(in, line);
  const fs::path folder = fs::path(::testing::TempDir()) / ("one-record-" + std::string(t.name) + "-" + std::to_string(i));
  fs::create_directories(folder);
  std::ofstream(folder / (std::string(t.name) + ".dat")) << line << "\n";
  return LoadTable(t, folder);
}

// What a position puts on the board and what the matcher is asked with.
struct Stone {
  int point;
  bool own;  // the side to move (the eye owner), else the opponent
};

bool IsEyeTable(const TableSpec& t) { return t.eyeKind != patterns::EyeKind::none; }

// Own stones are black; the matchers read the side to move from moverColour,
// so the anchor can be the last move whatever its colour.
constexpr int ownColour = black;
constexpr int otherColour = white;

// A record's position: its fixed stones and, for a move record, the first
// `played` moves of its sequence, the anchor played last so that it is the
// last move the strict walkers accept as an anchor.
std::vector<Stone> PositionOf(const SourceRecord& rec, size_t played) {
  std::vector<Stone> stones;
  for (int p : rec.ownStones) stones.push_back({p, true});
  for (int p : rec.opponentStones) stones.push_back({p, false});
  for (int p : rec.insideStones) stones.push_back({p, false});
  for (size_t k = 0; k < played && k < rec.sequence.size(); ++k) stones.push_back({rec.sequence[k], k % 2 == 0});
  if (rec.anchor != 0) stones.push_back({rec.anchor, rec.anchorIsOwn});
  return stones;
}

// A fresh game record with the table and the stones seen through symmetry s.
// standing tells whether every stone still stands (a stone put on a point
// of an eye may be captured by the stones around it).
std::unique_ptr<GameRecord> Board(const TableSpec& t, const PatternTable& table, const std::vector<Stone>& stones,
                                  int s, test::RecordingWindow& window, bool* standing = nullptr) {
  auto r = std::make_unique<GameRecord>();
  r->window = &window;
  *PatternTables(*r)[TableIndex(t)] = table;
  for (const Stone& st : stones) test::PlayStone(*r, st.own ? ownColour : otherColour, test::TransformPoint(st.point, s));
  if (standing) {
    *standing = true;
    for (const Stone& st : stones) {
      *standing = *standing && r->boardColour[test::TransformPoint(st.point, s)] == (st.own ? ownColour : otherColour);
    }
  }
  r->moverColour = ownColour;
  r->opponentColour = otherColour;
  return r;
}

// The move table's answer, through the walker its caller uses.
int AskMoveTable(GameRecord& r, const TableSpec& t) {
  const std::string name(t.name);
  if (name == "pattern1") return MatchPattern1Table(r);
  if (name == "pattern2") return MatchPattern2Table(r);
  if (name == "yonsumi1") return MatchFourCornerTable(r);
  if (name == "yonhen0") return MatchFourSideTable(r);
  if (name == "midway0") return MatchMidway0Table(r);
  if (name == "midway2") return MatchMidway2Table(r);
  const PatternTable& table = *PatternTables(r)[TableIndex(t)];
  PointMatcherAt(r, table);
  if (name == "midway3" || name == "midway4") return MatchRangeAnchoredTable(r, table);
  return MatchLineAnchoredTable(r, table);
}

// The eye table's answer: the value, and the vital point it marked (0 for none).
struct EyeAnswer {
  int value = noEyeShapeMatch;
  int vital = 0;
  bool operator==(const EyeAnswer&) const = default;
};

std::ostream& operator<<(std::ostream& os, const EyeAnswer& a) {
  return os << "value " << a.value << " vital " << patterns::PointName(a.vital);
}

// The eye-shape context the status pass or the region dispatcher sets before
// asking, with the region's points labelled and owned as the region flood
// leaves them; regionPoints are the region's points seen through the symmetry.
EyeAnswer AskEyeTable(GameRecord& r, const TableSpec& t, const SourceRecord& rec, const std::vector<int>& regionPoints,
                      int s) {
  constexpr int ownerLabel = 2003;
  r.eyeOwnerColour = ownColour;
  r.eyeOpponentColour = otherColour;
  r.eyeOwnerIsMover = 0;
  r.eyeShapeUsed.fill(0);
  r.regionOwner.fill(0);
  r.regionMarks.fill(0);
  r.vitalPoints.fill(0);
  EyeAnswer a;
  if (t.eyeKind == patterns::EyeKind::shape) {
    r.eyeChainId = ChainOf(r, test::TransformPoint(rec.anchor, s));
    a.value = MatchCornerSideEyeShapes(r);
  } else {
    for (int p = 0; p < gridSize; ++p) {
      if (r.boardColour[p] == ownColour) r.groupLabel[p] = ownerLabel;
    }
    for (int p : regionPoints) {
      r.groupLabel[p] = regionUnderEvaluation;
      r.regionOwner[p] = ownColour;
    }
    r.eyeGroupLabel = ownerLabel;
    r.eyeRegionSize = static_cast<int>(regionPoints.size());
    a.value = regionPoints.empty() ? noEyeShapeMatch : MatchRegionEyeShapes(r, regionPoints.front());
  }
  for (int p = 0; p < gridSize; ++p) {
    if (r.vitalPoints[p] == eyeShapeVitalMark) a.vital = p;
  }
  return a;
}

std::vector<int> Transformed(const std::vector<int>& points, int s) { return test::TransformPoints(points, s); }

// Where one record is tried: its table, the table loaded whole and the one
// holding this record alone.
struct Trial {
  const TableSpec* table;
  const SourceRecord* rec;
  size_t index;
  const PatternTable* whole;
  const PatternTable* alone;
  std::string Name() const { return std::string(table->name) + " record of line " + std::to_string(rec->line); }
};

// The answer the record gives in symmetry s when `played` moves of its
// sequence stand, the stones changed by edit first (the near misses).
// A near miss whose stones do not all stand answers voidTrial.
constexpr int voidTrial = -2;

int MoveAnswer(const Trial& tr, const PatternTable& table, size_t played, int s,
               const std::function<void(std::vector<Stone>&)>& edit = {}, std::vector<Stone>* edited = nullptr) {
  std::vector<Stone> stones = PositionOf(*tr.rec, played);
  if (edit) edit(stones);
  if (edited) *edited = stones;
  test::RecordingWindow window;
  bool standing = true;
  auto r = Board(*tr.table, table, stones, s, window, &standing);
  if (!standing) return voidTrial;
  const int answer = AskMoveTable(*r, *tr.table);
  EXPECT_EQ(window.Count("ShowText"), 0) << tr.Name();
  return answer;
}

EyeAnswer EyeAnswerOf(const Trial& tr, const PatternTable& table, int s,
                      const std::function<void(std::vector<Stone>&, std::vector<int>&)>& edit = {}) {
  std::vector<Stone> stones = PositionOf(*tr.rec, 0);
  std::vector<int> region = tr.rec->regionPoints;
  if (edit) edit(stones, region);
  test::RecordingWindow window;
  bool standing = true;
  auto r = Board(*tr.table, table, stones, s, window, &standing);
  if (!standing) return {};
  const EyeAnswer a = AskEyeTable(*r, *tr.table, *tr.rec, Transformed(region, s), s);
  EXPECT_EQ(window.Count("ShowText"), 0) << tr.Name();
  return a;
}

// The position moved one line: the anchor leaves the columns or the line it
// may stand on. Answers false when the shape would leave the board.
bool ShiftOneLine(const SourceRecord& rec, std::vector<Stone>& stones, std::vector<int>& region) {
  // A record on its own line moves one line away from its edge; one in the
  // band of rows moves one column beyond the right end of its columns.
  const int step = rec.table->anchorRule == patterns::AnchorRule::line ? -1 : 21;
  auto moved = [&](int p) { return p + step; };
  auto fits = [&](int p) { return IsOnBoard(moved(p)); };
  for (const Stone& st : stones) {
    if (!fits(st.point)) return false;
  }
  for (int p : region) {
    if (!fits(p)) return false;
  }
  std::vector<int> others = rec.emptyPoints;
  others.insert(others.end(), rec.sequence.begin(), rec.sequence.end());
  for (int p : others) {
    if (!fits(p)) return false;
  }
  for (Stone& st : stones) st.point = moved(st.point);
  for (int& p : region) p = moved(p);
  return true;
}

class PatternRoundTrip : public ::testing::TestWithParam<TableSpec> {
 protected:
  void SetUp() override {
    records = SourceRecords(GetParam());
    whole = LoadTable(GetParam(), dataFolder / "myschool");
    ASSERT_EQ(whole.recordCount, static_cast<int>(records.size())) << "the compiled file holds every record";
    for (size_t i = 0; i < records.size(); ++i) alone.push_back(LoadOneRecord(GetParam(), i));
  }
  Trial TrialOf(size_t i) const { return {&GetParam(), &records[i], i, &whole, &alone[i]}; }

  std::vector<SourceRecord> records;
  PatternTable whole{0, 0, 0};
  std::vector<PatternTable> alone;
};

// The points a record's answer may stand on in symmetry s: its image, and
// where the position looks the same in another symmetry, that symmetry's
// image too, since the first orientation that fits answers.
std::vector<int> AnswerImages(const std::vector<Stone>& stones, const std::vector<int>& region, int answer, int s) {
  auto seen = [&](int k) {
    std::vector<std::pair<int, bool>> points;
    for (const Stone& st : stones) points.emplace_back(test::TransformPoint(st.point, k), st.own);
    for (int p : region) points.emplace_back(test::TransformPoint(p, k), false);
    std::sort(points.begin(), points.end());
    return points;
  };
  std::vector<int> images;
  for (int k = 0; k < test::symmetryCount; ++k) {
    if (seen(k) == seen(s)) images.push_back(test::TransformPoint(answer, k));
  }
  return images;
}

bool OneOf(int p, const std::vector<int>& points) { return std::find(points.begin(), points.end(), p) != points.end(); }

// The symmetry that undoes s, to name a wrong answer as the source draws it.
int Undoing(int s) {
  const int probe = PointAt(7, 9);
  for (int k = 0; k < test::symmetryCount; ++k) {
    if (test::TransformPoint(test::TransformPoint(probe, s), k) == probe) return k;
  }
  return 0;
}

TEST_P(PatternRoundTrip, EveryRecordAnswersInEightOrientations) {
  for (size_t i = 0; i < records.size(); ++i) {
    const Trial tr = TrialOf(i);
    const SourceRecord& rec = *tr.rec;
    if (IsEyeTable(GetParam())) {
      for (int s = 0; s < test::symmetryCount; ++s) {
        const EyeAnswer a = EyeAnswerOf(tr, *tr.whole, s);
        EXPECT_EQ(a.value, rec.value) << tr.Name() << " symmetry " << s;
        if (rec.vitalA == 0) {
          EXPECT_EQ(a.vital, 0) << tr.Name() << " symmetry " << s;
        } else {
          EXPECT_TRUE(OneOf(a.vital, AnswerImages(PositionOf(rec, 0), rec.regionPoints, rec.vitalA, s)))
              << tr.Name() << " symmetry " << s << ": " << a;
        }
      }
      continue;
    }
    // Each own move of the sequence, with the moves before it on the board.
    for (size_t move = 0; move < rec.sequence.size(); move += 2) {
      for (int s = 0; s < test::symmetryCount; ++s) {
        const int answer = MoveAnswer(tr, *tr.whole, move, s);
        EXPECT_TRUE(OneOf(answer, AnswerImages(PositionOf(rec, move), {}, rec.sequence[move], s)))
            << tr.Name() << " move " << move + 1 << " symmetry " << s << ": answers "
            << patterns::PointName(test::TransformPoint(answer, Undoing(s)));
      }
    }
  }
}

TEST_P(PatternRoundTrip, NearMissesDoNotMatch) {
  for (size_t i = 0; i < records.size(); ++i) {
    const Trial tr = TrialOf(i);
    const SourceRecord& rec = *tr.rec;
    const std::vector<Stone> fixed = PositionOf(rec, 0);
    for (int s = 0; s < test::symmetryCount; ++s) {
      const std::string where = tr.Name() + " symmetry " + std::to_string(s);
      // A near miss of a move record may still fit the record in another
      // orientation, which answers elsewhere; it never answers the move
      // itself, nor its image where the changed position looks the same.
      const auto missed = [&](size_t played, const std::function<void(std::vector<Stone>&)>& edit, int step = 0) {
        std::vector<Stone> edited;
        const int a = MoveAnswer(tr, *tr.alone, played, s, edit, &edited);
        if (a == voidTrial) return true;
        for (size_t k = 0; k < rec.sequence.size(); k += 2) {
          if (OneOf(a, AnswerImages(edited, {}, rec.sequence[k] + step, s))) return false;
        }
        return true;
      };
      // A fixed stone missing.
      for (size_t k = 0; k < fixed.size(); ++k) {
        const auto drop = [&](std::vector<Stone>& st) { st.erase(st.begin() + static_cast<long>(k)); };
        if (IsEyeTable(GetParam())) {
          EXPECT_EQ(EyeAnswerOf(tr, *tr.alone, s, [&](auto& st, auto&) { drop(st); }).value, noEyeShapeMatch)
              << where << " without the stone at " << patterns::PointName(fixed[k].point);
        } else {
          EXPECT_TRUE(missed(0, drop))
              << where << " without the stone at " << patterns::PointName(fixed[k].point);
        }
      }
      // A point that must be empty occupied, by either colour; in the
      // rectangle of a bounded sequence every point that is no entry.
      std::vector<int> mustBeEmpty = rec.emptyPoints;
      if (GetParam().layout == Layout::boundedSequence) {
        for (int x = rec.left; x <= rec.right; ++x) {
          for (int y = rec.top; y <= rec.bottom; ++y) {
            const int p = PointAt(x, y);
            bool entry = false;
            for (const Stone& st : PositionOf(rec, rec.sequence.size())) entry = entry || st.point == p;
            if (!entry) mustBeEmpty.push_back(p);
          }
        }
      }
      for (int p : mustBeEmpty) {
        for (bool own : {true, false}) {
          const auto occupy = [&](std::vector<Stone>& st) { st.insert(st.begin(), Stone{p, own}); };
          if (IsEyeTable(GetParam())) {
            EXPECT_EQ(EyeAnswerOf(tr, *tr.alone, s, [&](auto& st, auto&) { occupy(st); }).value, noEyeShapeMatch)
                << where << " with a stone at " << patterns::PointName(p);
          } else {
            EXPECT_TRUE(missed(0, occupy)) << where << " with a stone at " << patterns::PointName(p);
          }
        }
      }
      // A region point that belongs to no region under evaluation.
      for (size_t k = 0; k < rec.regionPoints.size(); ++k) {
        EXPECT_EQ(EyeAnswerOf(tr, *tr.alone, s,
                              [&](auto&, std::vector<int>& region) {
                                region.erase(region.begin() + static_cast<long>(k));
                              })
                      .value,
                  noEyeShapeMatch)
            << where << " without the region point " << patterns::PointName(rec.regionPoints[k]);
      }
      // The whole sequence on the board.
      if (!IsEyeTable(GetParam())) {
        EXPECT_TRUE(missed(rec.sequence.size(), {})) << where << " with the whole sequence played";
      }
      // The anchor one line off.
      if (GetParam().anchorRule != patterns::AnchorRule::none) {
        bool shifted = false;
        if (IsEyeTable(GetParam())) {
          const EyeAnswer a = EyeAnswerOf(tr, *tr.alone, s, [&](auto& st, auto& region) {
            shifted = ShiftOneLine(rec, st, region);
          });
          if (shifted) {
            EXPECT_EQ(a.value, noEyeShapeMatch) << where << " moved one line";
          }
        } else {
          std::vector<int> none;
          const int step = GetParam().anchorRule == patterns::AnchorRule::line ? -1 : 21;
          const bool miss = missed(0, [&](auto& st) { shifted = ShiftOneLine(rec, st, none); }, step);
          if (shifted) {
            EXPECT_TRUE(miss) << where << " moved one line";
          }
        }
      }
    }
  }
}

std::string TableName(const ::testing::TestParamInfo<TableSpec>& info) { return std::string(info.param.name); }

INSTANTIATE_TEST_SUITE_P(Tables, PatternRoundTrip, ::testing::ValuesIn(patterns::Tables()), TableName);

}  // namespace
}  // namespace go
