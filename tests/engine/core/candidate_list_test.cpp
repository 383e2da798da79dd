// Tests of the candidate list: merging proposals, refused points, the full
// list, the selection by depth and level, and the empty-list probe.
#include "engine/core/candidate_list.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/codes.h"

namespace go {
namespace {

// Remembers the last text shown in each label.
class LabelWindow : public SilentWindow {
 public:
  void ShowText(TextSlot slot, std::string_view text) override { texts[slot] = std::string(text); }
  std::map<TextSlot, std::string> texts;
};

// The list is one word for the program: a selection on a scratch record empties it.
void DrainCandidateList() {
  // candidateCount is shared by all records, while the points and scores lie in each GameRecord. A
  // count left over from one case would be applied to the next record's arrays, so the list is
  // emptied through a selecting call on a record of its own.
  auto scratch = std::make_unique<GameRecord>();
  scratch->depthLimit = 1;
  AddCandidate(*scratch, 0, 0, 0);
}

// The list as "point:score" entries in order.
std::string ListText(const GameRecord& r) {
  std::ostringstream out;
  for (int i = 0; i < candidateCount; ++i) {
    out << (i ? " " : "") << r.candidatePoints[i] << ":" << r.candidateScores[i];
  }
  return out.str();
}

std::string PickedText(const GameRecord& r) {
  std::ostringstream out;
  for (int i = 0; i < 5; ++i) out << (i ? " " : "") << r.pickedMoves[i];
  return out.str();
}

struct Call {
  int point;
  int score;
  int reason;
};

struct CandidateCase {
  const char* name;
  int searchDepth;
  int depthLimit;
  int patternOnlyFlag;
  std::vector<Call> calls;
  // Expected after the last call.
  int result;
  const char* list;        // entries still listed
  const char* picked;      // pickedMoves slots 0..4
  int pickedCount;
  int chosenMove;
  int patternOnlyAfter;
  const char* label19;
  const char* label20;
};

// Points and scores are paired by index, so scores must be at least as long as points.
std::vector<Call> Proposals(std::vector<int> points, std::vector<int> scores) {
  std::vector<Call> calls;
  for (size_t i = 0; i < points.size(); ++i) calls.push_back({points[i], scores[i], 1});
  return calls;
}

std::vector<Call> WithSelection(std::vector<Call> calls) {
  // Point 0 is no move: it asks for the selection, which also empties the list.
  calls.push_back({0, 0, 0});
  return calls;
}

const std::vector<int> tenPoints{174, 175, 176, 177, 178, 179, 180, 181, 182, 195};
// Parentheses make ten entries of value 1; braces would make the two entries 10 and 1.
const std::vector<int> tenOnes(10, 1);

// The board around the refused points: 221 a black stone of chain 3, 222 a ko
// point, 223 a suicide point, 224 a self-atari point (accepted), 225 a vital mark.
void MarkBoard(GameRecord& r) {
  r.boardColour[221] = black;
  r.chainId[221] = 3;
  r.chainId[222] = koMark;
  r.chainId[223] = suicideMark;
  r.chainId[224] = selfAtariMark;
  // Label20 shows colour, chainId and vitalPoints in that order. The 7 lies on the suicide point,
  // so the expected text "0 1501 7" has a nonzero third number to check.
  r.vitalPoints[223] = 7;
}

TEST(CandidateList, AddCandidateMergesRefusesSelectsAndProbesAsTheCallsAsk) {
  auto full = Proposals(tenPoints, tenOnes);
  // Ten entries fill the list. 196 is new and finds no room, while 179 is listed already and rises
  // from 1 to 1 + 4 = 5.
  auto fullPlusNew = full;
  fullPlusNew.push_back({196, 4, 1});
  fullPlusNew.push_back({179, 4, 1});
  // By score the order is 196 (9), 201 (8), 198 (7), 199 (5), 195 (3). The root takes these five
  // into slots 0 to 4. A smaller choice is set against the end: three start at slot 2, two at slot
  // 3.
  const std::vector<Call> seven = Proposals({195, 196, 197, 198, 199, 200, 201}, {3, 9, 1, 7, 5, 2, 8});
  // Three proposals below the root still give three picks when the positive scores run out. With
  // scores 0, 3, 0 the move 238 is picked three times; with 0, -2, 0 the first entry, 237, fills
  // all three slots.
  const CandidateCase cases[] = {
      {"repeated point adds up", 0, 4, 0, {{220, 5, 1}, {220, 3, 2}, {220, 2, 3}},
       0, "220:10", "0 0 0 0 0", 0, 0, 0, "", ""},
      {"full list drops a new point but merges a listed one", 0, 4, 0, fullPlusNew,
       0, "174:1 175:1 176:1 177:1 178:1 179:5 180:1 181:1 182:1 195:1", "0 0 0 0 0", 0, 0, 0, "", ""},
      {"self-atari mark is accepted", 0, 4, 0, {{224, 2, 1}},
       0, "224:2", "0 0 0 0 0", 0, 0, 0, "", ""},
      {"occupied point is refused", 0, 4, 0, {{220, 1, 1}, {221, 5, 1}},
       0, "220:1", "0 0 0 0 0", 0, 0, 0, "ikura err! 221", "1 3 0"},
      {"ko point is refused", 0, 4, 0, {{222, 5, 1}},
       0, "", "0 0 0 0 0", 0, 0, 0, "ikura err! 222", "0 600 0"},
      {"suicide point is refused", 0, 4, 0, {{223, 5, 1}},
       0, "", "0 0 0 0 0", 0, 0, 0, "ikura err! 223", "0 1501 7"},
      {"point above the board is refused", 0, 4, 0, {{309, 5, 1}},
       0, "", "0 0 0 0 0", 0, 0, 0, "ikura err! 309", "-50 -50 0"},
      {"point below the grid shows only the point", 0, 4, 0, {{-5, 5, 1}},
       0, "", "0 0 0 0 0", 0, 0, 0, "ikura err! -5", ""},
      {"point beyond the grid shows only the point", 0, 4, 0, {{441, 5, 1}},
       0, "", "0 0 0 0 0", 0, 0, 0, "ikura err! 441", ""},
      {"root takes five, best first in slot 0", 0, 4, 0, WithSelection(seven),
       5, "", "196 201 198 199 195", 5, 0, 0, "", ""},
      {"depth 2 takes three into slots 2..4", 2, 4, 0, WithSelection(seven),
       3, "", "0 0 196 201 198", 3, 0, 0, "", ""},
      {"depth 5 takes two into slots 3..4", 5, 7, 0, WithSelection(seven),
       2, "", "0 0 0 196 201", 2, 0, 0, "", ""},
      {"equal top scores: the first proposed goes first", 1, 4, 0,
       WithSelection(Proposals({237, 238, 239}, {4, 6, 6})),
       3, "", "0 0 238 239 237", 3, 0, 0, "", ""},
      {"scores of 0 or below repeat entry 0", 1, 4, 0,
       WithSelection(Proposals({237, 238, 239}, {0, -2, 0})),
       3, "", "0 0 237 237 237", 3, 0, 0, "", ""},
      {"a spent best is taken again when no score is left", 1, 4, 0,
       WithSelection(Proposals({237, 238, 239}, {0, 3, 0})),
       3, "", "0 0 238 238 238", 3, 0, 0, "", ""},
      {"level 1 chooses the best at once", 0, 1, 0, WithSelection(seven),
       5, "", "0 0 0 0 0", 0, 196, 0, "", ""},
      {"a lone pattern-only root move is chosen directly", 0, 4, 1, WithSelection({{240, 3, 0}}),
       1, "", "0 0 0 0 0", 0, 240, 1, "", ""},
      {"a lone move below the root is picked", 1, 4, 1, WithSelection({{240, 3, 0}}),
       1, "", "0 0 0 0 240", 1, 0, 1, "", ""},
      {"selection of an empty list does nothing", 0, 4, 0, {{0, 0, 0}},
       0, "", "0 0 0 0 0", 0, 0, 0, "", ""},
      {"probe on an empty list sets the pattern-only flag", 0, 4, 0, {{emptyListProbe, emptyListProbe, 0}},
       0, "", "0 0 0 0 0", 0, 0, 1, "", ""},
      {"probe on a listed move does nothing", 0, 4, 0, {{240, 2, 7}, {emptyListProbe, emptyListProbe, 0}},
       0, "240:2", "0 0 0 0 0", 0, 0, 0, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DrainCandidateList();
    auto r = std::make_unique<GameRecord>();
    LabelWindow window;
    r->window = &window;
    MarkBoard(*r);
    r->searchDepth = c.searchDepth;
    r->depthLimit = c.depthLimit;
    r->patternOnlyFlag = c.patternOnlyFlag;
    int result = -1;
    // Each call overwrites the result, so the case checks what the last one returned.
    for (const auto& call : c.calls) result = AddCandidate(*r, call.point, call.score, call.reason);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(ListText(*r), c.list);
    EXPECT_EQ(PickedText(*r), c.picked);
    EXPECT_EQ(r->pickedCount, c.pickedCount);
    EXPECT_EQ(r->chosenMove, c.chosenMove);
    EXPECT_EQ(r->patternOnlyFlag, c.patternOnlyAfter);
    // Reading a label that was never shown creates an empty entry in the map, so an expected empty
    // text also covers no message at all.
    EXPECT_EQ(window.texts[TextSlot::Label19], c.label19);
    EXPECT_EQ(window.texts[TextSlot::Label20], c.label20);
    if (c.calls.back().point == 0) {
      // ListText stops at candidateCount, so stale entries past it would go unseen. After a
      // selection the whole array is checked for zeros.
      for (int i = 0; i < candidateListSize; ++i) {
        EXPECT_EQ(r->candidatePoints[i], 0) << i;
        EXPECT_EQ(r->candidateScores[i], 0) << i;
      }
    }
  }
  // Leaves the shared list empty for whichever test runs next.
  DrainCandidateList();
}

TEST(CandidateList, RootProposalsAreTracedRefusedOnesTooUntilTheLogIsFull) {
  DrainCandidateList();
  auto r = std::make_unique<GameRecord>();
  MarkBoard(*r);
  AddCandidate(*r, 220, 5, 201);
  AddCandidate(*r, 221, 3, 12);  // refused, still traced
  AddCandidate(*r, 237, 1, 0);   // reason 0 is not traced
  // An entry packs reason, point and score: 262144 is 512 * 512, so a score from 0 to 511 stays
  // clear of the point. The first one is 201 * 262144 + 220 * 512 + 5 = 52803589. The count is
  // asserted because the entries are read next.
  ASSERT_EQ(r->traceLogCount, 2);
  EXPECT_EQ(r->traceLog[0], 201 * 262144 + 220 * 512 + 5);
  EXPECT_EQ(r->traceLog[1], 12 * 262144 + 221 * 512 + 3);

  // With 49 entries one place is left: 238 lands at index 49 and the count becomes 50, then 239
  // neither raises the count nor overwrites that entry.
  r->traceLogCount = 49;
  AddCandidate(*r, 238, 1, 3);
  AddCandidate(*r, 239, 1, 3);
  EXPECT_EQ(r->traceLogCount, 50);
  EXPECT_EQ(r->traceLog[49], 3 * 262144 + 238 * 512 + 1);

  // The count goes back to 0 so that a full log cannot be the reason nothing is added; the search
  // depth must be.
  r->traceLogCount = 0;
  r->searchDepth = 1;
  AddCandidate(*r, 239, 1, 3);
  EXPECT_EQ(r->traceLogCount, 0) << "below the root nothing is traced";
  DrainCandidateList();
}

}  // namespace
}  // namespace go
