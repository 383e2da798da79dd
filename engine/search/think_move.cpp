// The think entry of the computer player: the analysis, the opening move, the
// searched choice, and the cascade of tables and rule lists when it finds nothing.
#include "engine/search/think_move.h"

#include <string>
#include <vector>

#include "engine/analysis/analysis_pipeline.h"
#include "engine/core/direct_moves.h"
#include "engine/core/opening_move.h"
#include "engine/patterns/move_patterns.h"
#include "engine/rulebooks/fallback_rules.h"
#include "engine/rulebooks/last_fallback_rules.h"
#include "engine/rulebooks/side_rules.h"
#include "engine/search/last_resort.h"
#include "engine/search/node_rules.h"
#include "engine/search/search_node.h"

namespace go {

namespace {

// What the search must leave as it found it.
struct SearchStart {
  int moveCount;
  int whitePrisoners;
  int blackPrisoners;
  int moverIsBlack;
};

std::string Numbers(const std::vector<int>& values) {
  std::string text;
  for (int v : values) text += (text.empty() ? "" : " ") + std::to_string(v);
  return text;
}

// The search's self-check: the position, the depth, the cut-off and the
// bounds of depths 1..5 back as before; a difference shows "tansaku err !".
bool SearchLeftPositionAsFound(const GameRecord& r, const SearchStart& s) {
  bool sound = r.moveCount == s.moveCount && r.whitePrisoners == s.whitePrisoners &&
               r.blackPrisoners == s.blackPrisoners && r.moverIsBlack == s.moverIsBlack && r.searchDepth == 0 &&
               r.cutoffFlag == 0 && r.captureStackTop == 0;
  for (int d = 1; d <= 5; ++d) sound = sound && r.searchBound[d] == StartingBound(d);
  if (sound) return true;
  r.window->ShowText(TextSlot::Label20, "tansaku err !");
  r.window->ShowText(TextSlot::Label11, Numbers({r.moveCount, s.moveCount, r.moverIsBlack, s.moverIsBlack}));
  r.window->ShowText(TextSlot::Label13,
                     Numbers({s.whitePrisoners, r.whitePrisoners, s.blackPrisoners, r.blackPrisoners}));
  r.window->ShowText(TextSlot::Label19, Numbers({r.searchDepth, r.cutoffFlag, r.captureStackTop}));
  return false;
}

// A finder's point becomes the move; a value of 0 or below finds nothing.
bool Found(GameRecord& r, int p) {
  if (p <= 0) return false;
  r.chosenMove = p;
  return true;
}

// A table step: the matcher pointed at table; a hit is the move, with the
// number of its record in ruleNumber.
bool TableMove(GameRecord& r, const PatternTable& table, int (*match)(GameRecord&, const PatternTable&)) {
  PointMatcherAt(r, table);
  if (!Found(r, match(r, table))) return false;
  r.ruleNumber = table.recordCount - r.ruleNumber + 1;
  return true;
}

// The tables and rule lists tried in turn when the search chose nothing; the
// last-resort chooser ends it, except in the first moves of a game.
bool RunCascade(GameRecord& r, int a, int b) {
  r.opponentColour = r.rootOpponentColour;
  r.moverColour = r.rootMoverColour;
  if (TableMove(r, r.midway1, MatchLineAnchoredTable) || Found(r, FindSideRuleMove(r, a, b)) ||
      (r.moveCount > 1 && TableMove(r, r.yose1, MatchLineAnchoredTable)) ||
      TableMove(r, r.midway3, MatchRangeAnchoredTable) || Found(r, FindFallbackRuleMove(r, a, b)) ||
      (r.moveCount > 5 && r.scoreDifference < -1 && Found(r, InvasionPoint(r, a, b))) ||
      TableMove(r, r.midway4, MatchRangeAnchoredTable) || TableMove(r, r.yose2, MatchLineAnchoredTable) ||
      Found(r, FindLastFallbackRuleMove(r, a, b)) ||
      (KoPointBesideLastMove(r) != 0 && Found(r, AtariInTerritory(r, a, b)))) {
    return true;
  }
  if (r.moveCount <= 5) return false;
  ChoosePassDecisionMove(r, a, b);
  return true;
}

}  // namespace

void ResetThinkFields(GameRecord& r) {
  r.rootDbMoves.fill(0);
  r.traceLogCount = 0;
  r.patternOnlyFlag = 0;
  r.evalCount = 0;
  r.passProbeFlag = 0;
  r.searchNodeCount = 0;
  r.rootMoveValue = 0;
  r.pickedCount = 0;
}

namespace {

// The search's trial moves rebuild the real board's chain numbers, liberties
// and marks for each trial position and take back only the stones, and the
// root's check bans its refused move there. The move that follows the think
// (the computer's, or the human's after a hint) reads them for its capture,
// ko and legality tests, so the think hands them back as it found them.
class RealBoardTablesGuard {
 public:
  explicit RealBoardTablesGuard(GameRecord& r)
      : r_(r), chainId_(r.chainId), chainLiberties_(r.chainLiberties), chainSize_(r.chainSize),
        chainCount_(r.chainCount) {}
  ~RealBoardTablesGuard() {
    r_.chainId = chainId_;
    r_.chainLiberties = chainLiberties_;
    r_.chainSize = chainSize_;
    r_.chainCount = chainCount_;
  }
  RealBoardTablesGuard(const RealBoardTablesGuard&) = delete;
  RealBoardTablesGuard& operator=(const RealBoardTablesGuard&) = delete;

 private:
  GameRecord& r_;
  PointMap chainId_;
  PointMap chainLiberties_;
  ChainTable chainSize_;
  int chainCount_;
};

}  // namespace

bool ThinkMove(GameRecord& r, int justMoved, int toMove) {
  const RealBoardTablesGuard realBoard(r);
  const int a = justMoved;
  const int b = toMove;
  r.opponentColour = r.rootOpponentColour = a;
  r.moverColour = r.rootMoverColour = b;
  r.thinkMoveNumber = r.moveCount + 1;
  if (r.moveCount > 1) AnalyseBoard(r);
  if (r.moveCount < 8 && ChooseOpeningMove(r)) return true;
  if (Found(r, MatchPattern1Table(r))) {
    r.ruleNumber = r.pattern1.recordCount - r.ruleNumber + 1;
    return true;
  }

  ResetThinkFields(r);
  const SearchStart start{r.moveCount, r.whitePrisoners, r.blackPrisoners, r.moverIsBlack};
  const int d = GenerateAndSearchCandidates(r, a, b);
  if (d == nothingToSearch) return RunCascade(r, a, b);
  r.searchBound[0] = StartingBound(0);
  // Back was pressed: the think is thrown away, whatever the search found.
  if (r.abortFlag || d == chosenWithoutSearch) return true;
  r.thinkSeconds = static_cast<int>((r.window->TickCount() - r.thinkStartTick) / 1000);
  if (!SearchLeftPositionAsFound(r, start)) return false;
  if (d == rootMoveRejected) return RunCascade(r, a, b);
  return true;
}

}  // namespace go
