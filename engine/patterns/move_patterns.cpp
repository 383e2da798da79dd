// The move-pattern matchers: the whole-board sequences, the four-corner
// sequences and the tables anchored on one stone, each tried in eight orientations.
#include "engine/patterns/move_patterns.h"

#include <algorithm>
#include <bitset>

#include "engine/core/capture_queries.h"
#include "engine/patterns/pattern_walk.h"
#include "game/board_primitives.h"
#include "game/board_rules.h"

namespace go {

namespace {

// The highest region code of an empty point a strict answer may stand on:
// from 3900 up the point lies in an enclosed region or in territory.
constexpr int strictAnswerLabelMost = regionUnderEvaluation - 1;

int MarkAt(const GameRecord& r, int p) { return InGrid(p) ? r.chainId[p] : offBoard; }

// The colour an entry asks for: own (moverColour) when plain, the opponent's when flagged.
int ColourOf(const GameRecord& r, const PatternPoint& e) { return e.opponent ? r.opponentColour : r.moverColour; }

// The answer the sequence rule finds in one orientation: the point of the
// first own move of the sequence not yet on the board and its entry number;
// entry 0 when the record is rejected.
struct SequenceAnswer {
  int point = 0;
  int entry = 0;
};

// The fixed entries hold their stones; then the sequence X + 1 .. last is
// walked, an own move at an odd distance from X and the opponent's at an even
// one, 0 entries skipped. The first own move not on the board is the answer;
// an opponent move not on the board, or a sequence wholly on it, rejects the record.
SequenceAnswer FollowSequence(const GameRecord& r, const OrientedRecord& e, int last) {
  const int x = e.Head().x;
  for (int j = e.FirstEntry(); j <= x; ++j) {
    const PatternPoint p = e.At(j);
    if (!p.none && !HoldsColour(r, p.point, ColourOf(r, p))) return {};
  }
  for (int j = x + 1; j <= last; ++j) {
    const PatternPoint p = e.At(j);
    if (p.none) continue;
    const bool ownMove = (j - x) % 2 == 1;
    if (ownMove && !HoldsColour(r, p.point, r.moverColour)) return {p.point, j};
    if (!ownMove && !HoldsColour(r, p.point, r.opponentColour)) return {};
  }
  return {};
}

// Every entry after the answer, up to N, names an empty point.
bool RestEmpty(const GameRecord& r, const OrientedRecord& e, int answerEntry) {
  for (int j = answerEntry + 1; j <= e.Head().n; ++j) {
    const PatternPoint p = e.At(j);
    if (!p.none && !IsEmptyAt(r, p.point)) return false;
  }
  return true;
}

// An empty answer point with no mark but perhaps the self-atari mark, as the
// absolute sequences allow.
bool IsOpenAnswer(const GameRecord& r, int p) {
  return IsEmptyAt(r, p) && (MarkAt(r, p) == 0 || MarkAt(r, p) == selfAtariMark);
}

// pattern1, pattern2: entries 1..X fixed, the sequence up to N; every stone
// inside the record's rectangle must be one of the entries before the answer.
int BoundedSequenceAnswer(GameRecord& r, const OrientedRecord& e) {
  const SequenceAnswer s = FollowSequence(r, e, e.Head().n);
  if (s.entry == 0 || !IsOpenAnswer(r, s.point)) return 0;
  std::bitset<gridSize> known;
  for (int j = 1; j < s.entry; ++j) {
    const PatternPoint p = e.At(j);
    if (!p.none && InGrid(p.point)) known.set(static_cast<size_t>(p.point));
  }
  for (int i = 0; i < 4; ++i) r.patRect[i] = e.Lead(i);
  // The rectangle: low column, low row, high column + 1, high row + 1; only board points hold stones.
  for (int x = std::max(r.patRect[0], 6); x < std::min(r.patRect[2], 15); ++x) {
    for (int y = std::max(r.patRect[1], 6); y < std::min(r.patRect[3], 15); ++y) {
      const int p = PointAt(x, y);
      if (IsStone(r, p) && !known.test(static_cast<size_t>(p))) return 0;
    }
  }
  return s.point;
}

// yonsumi1: entries 1..X fixed, the sequence up to M, every later entry empty.
int CornerSequenceAnswer(GameRecord& r, const OrientedRecord& e) {
  const SequenceAnswer s = FollowSequence(r, e, e.Head().m);
  if (s.entry == 0 || !IsOpenAnswer(r, s.point) || !RestEmpty(r, e, s.entry)) return 0;
  return s.point;
}

// midway0, yonhen0: the sequence rule; the answer a point the side to move
// may play (empty, no ko, no suicide) and every later entry empty.
int AnchoredPlainAnswer(GameRecord& r, const OrientedRecord& e) {
  const SequenceAnswer s = FollowSequence(r, e, e.Head().m);
  if (s.entry == 0 || !IsLegalMove(r, s.point) || !RestEmpty(r, e, s.entry)) return 0;
  return s.point;
}

// midway1..4, yose1, yose2: the labels of the fixed stones and of the answer
// are read too, and at the root an answer that a ladder or net would catch is refused.
int AnchoredStrictAnswer(GameRecord& r, const OrientedRecord& e) {
  // An opponent stone the analysis found capturable spoils the shape, unless
  // it is the stone just played and its chain still has more than one liberty.
  bool caughtOpponent = false;
  bool lastMoveFixed = false;
  const int last = LastMove(r);
  for (int j = e.FirstEntry(); j <= e.Head().x; ++j) {
    const PatternPoint p = e.At(j);
    if (p.none || !HoldsColour(r, p.point, ColourOf(r, p))) continue;  // the sequence rule rejects it
    if (!p.opponent && LabelAt(r, p.point) < 0) return 0;
    if (p.opponent && LabelAt(r, p.point) < 0) caughtOpponent = true;
    if (p.opponent && p.point == last) lastMoveFixed = true;
  }
  const bool exception = caughtOpponent && lastMoveFixed && r.chainLiberties[last] > 1;
  if (caughtOpponent && !exception) return 0;

  const SequenceAnswer s = FollowSequence(r, e, e.Head().m);
  if (s.entry == 0 || !IsEmptyAt(r, s.point) || MarkAt(r, s.point) != 0) return 0;
  if (!exception && LabelAt(r, s.point) > strictAnswerLabelMost) return 0;
  if (!RestEmpty(r, e, s.entry)) return 0;
  if (r.searchDepth <= 0 && LibertiesAfterMove(r, r.moverColour, s.point) <= 2 &&
      IsCapturableIfPlayed(r, r.moverColour, r.opponentColour, r.moveCount, s.point)) {
    return 0;
  }
  return s.point;
}

// A hit leaves its answer in patAnswer.
int Answer(GameRecord& r, int answer) {
  if (answer > 0) r.patAnswer = answer;
  return answer;
}

template <class RecordTest>
int MatchAbsoluteTable(GameRecord& r, const PatternTable& t, RecordTest test) {
  int answer = 0;
  WalkRecords(r, t, CursorSource::own, [&](const PatternRecord& rec) {
    return AnyOrientation([&](int k) { return (answer = test(r, OrientedRecord(rec, k))) > 0; });
  });
  return Answer(r, answer);
}

enum class AnchoredTest { plain, strict };

// The anchored tables: each stone of the anchor colour on the move list (for
// the strict test one whose label is above 0, or the last move) is tried as the anchor.
int MatchAnchoredTable(GameRecord& r, const PatternTable& t, CursorSource source, AnchorRule rule,
                       AnchoredTest test) {
  if (LayoutOfTable(t.id) != RecordLayout::anchoredMove) return 0;
  const bool strict = test == AnchoredTest::strict;
  int answer = 0;
  WalkRecords(r, t, source, [&](const PatternRecord& rec) {
    const int colour = rec.head.anchor < 0 ? r.opponentColour : r.moverColour;
    r.patAnchorColour = colour;
    const auto isAnchor = [&](int a) {
      return HoldsColour(r, a, colour) && (!strict || r.groupLabel[a] > 0 || a == LastMove(r));
    };
    return WalkAnchors(r, rec, rule, isAnchor, [&](int a, int k) {
      const OrientedRecord e(rec, k, a);
      answer = strict ? AnchoredStrictAnswer(r, e) : AnchoredPlainAnswer(r, e);
      return answer > 0;
    });
  });
  return Answer(r, answer);
}

}  // namespace

int MatchPattern1Table(GameRecord& r) { return MatchAbsoluteTable(r, r.pattern1, BoundedSequenceAnswer); }
int MatchPattern2Table(GameRecord& r) { return MatchAbsoluteTable(r, r.pattern2, BoundedSequenceAnswer); }
int MatchFourCornerTable(GameRecord& r) { return MatchAbsoluteTable(r, r.yonsumi1, CornerSequenceAnswer); }

int MatchFourSideTable(GameRecord& r) {
  return MatchAnchoredTable(r, r.yonhen0, CursorSource::own, AnchorRule::line, AnchoredTest::plain);
}

int MatchMidway0Table(GameRecord& r) {
  return MatchAnchoredTable(r, r.midway0, CursorSource::own, AnchorRule::range, AnchoredTest::plain);
}

int MatchMidway2Table(GameRecord& r) {
  return MatchAnchoredTable(r, r.midway2, CursorSource::own, AnchorRule::range, AnchoredTest::strict);
}

int MatchLineAnchoredTable(GameRecord& r, const PatternTable& table) {
  return MatchAnchoredTable(r, table, CursorSource::caller, AnchorRule::line, AnchoredTest::strict);
}

int MatchRangeAnchoredTable(GameRecord& r, const PatternTable& table) {
  return MatchAnchoredTable(r, table, CursorSource::caller, AnchorRule::range, AnchoredTest::strict);
}

void PointMatcherAt(GameRecord& r, const PatternTable& table) {
  r.patCursor = 0;
  r.copyCursors.fill(-2);
  r.ruleNumber = table.recordCount;
}

}  // namespace go
