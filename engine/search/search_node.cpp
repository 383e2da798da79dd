// One node of the computer's search: every rule, generator, rule book and
// pattern table proposes, the best few are searched, the root checks its move.
#include "engine/search/search_node.h"

#include <algorithm>
#include <array>

#include "engine/analysis/estimate_refinement.h"
#include "engine/analysis/score.h"
#include "engine/analysis/two_liberty_chains.h"
#include "engine/core/candidate_list.h"
#include "engine/core/direct_moves.h"
#include "engine/patterns/move_patterns.h"
#include "engine/rulebooks/four_liberty_rules.h"
#include "engine/rulebooks/group_life_rules.h"
#include "engine/rulebooks/key_point_rules.h"
#include "engine/rulebooks/tactical_rules.h"
#include "engine/rulebooks/three_liberty_rules.h"
#include "engine/rulebooks/two_liberty_rules.h"
#include "engine/search/alpha_beta.h"
#include "engine/search/chain_safety.h"
#include "engine/search/chains_in_atari.h"
#include "engine/search/node_rules.h"
#include "engine/search/root_answers.h"
#include "engine/search/three_liberty_fights.h"
#include "engine/search/two_liberty_fights.h"
#include "engine/search/weak_chain_key_points.h"
#include "game/board_predicates.h"
#include "game/board_primitives.h"
#include "game/board_rules.h"
#include "game/chain_walks.h"
#include "game/codes.h"

namespace go {

SearchSeam searchSeam{ProposeNodeCandidates, ScoreForColour};

namespace {

// The slots of rootDbMoves: the move each pattern table proposed at the root.
enum RootDbSlot { midway0Slot, midway2Slot, yonsumi1Slot, pattern2Slot, yonhen0Slot };

constexpr int settledDigitFrom = 4;  // a chain whose status digit is from 4 up is not weak

bool AtRoot(const GameRecord& r) { return r.searchDepth == 0; }

// The per-chain tables of the node: how weak each chain's group is, the bonus
// of the chains near weak ones, and which chains need no help.
void RateChains(GameRecord& r) {
  const int used = r.chainCount + 1;
  std::fill_n(r.weaknessLevel.begin(), used, 0);
  std::fill_n(r.chainSettledFlag.begin(), used, 0);
  std::fill_n(r.chainBonus.begin(), used, 0);
  WalkChains(r, [&](int chain, int s) {
    const int label = r.groupLabel[s];
    if (label <= closedThriceLabel || r.chainStatusDigit[chain] >= settledDigitFrom) return false;
    r.floodCount = chain;
    r.floodOtherColour = Opponent(r.boardColour[s]);
    r.floodParam = r.unitSize[chain];
    AccumulateNearChains(r);
    r.weaknessLevel[chain] = r.chainStatusDigit[chain] + (label <= atariOrClosedLabel ? 20 : 10);
    return false;
  });
  WalkListedStones(r, [&](int s) {
    const int chain = ChainOf(r, s);
    if (r.chainSettledFlag[chain] == 0 && StoneNeedsNoHelp(r, s)) r.chainSettledFlag[chain] = 1;
  });
}

// Calls generate(stone) at the newest stone of each chain of colour with
// that many liberties that passes test(chain, stone).
template <class Test, class Generate>
void ForChains(GameRecord& r, int colour, int liberties, Test test, Generate generate) {
  WalkChains(r, [&](int chain, int s) {
    if (HoldsWithLiberties(r, s, colour, liberties) && test(chain, s)) generate(s);
    return false;
  });
}

// The tactical generators for chains in atari and with two liberties.
void RunAtariAndTwoLibertyGenerators(GameRecord& r, int a, int b) {
  if (!searchSeam.tacticalGenerators) return;
  const auto notGivenUp = [&](int, int s) { return r.vitalPoints[s] != givenUpMark; };
  const auto unmarkedAndSettled = [&](int chain, int s) {
    return r.vitalPoints[s] == 0 && r.chainSettledFlag[chain] != 0;
  };
  ForChains(r, a, 1, notGivenUp, [&](int s) { TakeChainInAtari(r, a, b, s); });
  ForChains(r, b, 1, notGivenUp, [&](int s) { RescueChainInAtari(r, a, b, s); });
  ForChains(r, a, 2, unmarkedAndSettled, [&](int s) { PressTwoLibertyChain(r, a, b, s); });
  ForChains(r, b, 2, unmarkedAndSettled, [&](int s) { GuardTwoLibertyChain(r, a, b, s); });
}

// At the root: the score of the position and the mover's lead, before and
// after komi (an even game gives white 5 points; the half point decides no lead).
void ScoreRoot(GameRecord& r) {
  CountScore(r);
  r.blackScore += r.blackBonus;
  r.whiteScore += r.whiteBonus;
  const bool moverIsBlack = IsMoverColour(r, black);
  const int lead = moverIsBlack ? r.blackScore - r.whiteScore : r.whiteScore - r.blackScore;
  r.rootLead = lead;
  r.scoreDifference = lead;
  if (r.komiMode == 0) r.scoreDifference = moverIsBlack ? lead - 5 : lead + 5;
}

// The generators for chains with two or three liberties that need attention.
void RunWeakChainGenerators(GameRecord& r, int a, int b) {
  WalkChains(r, [&](int, int s) {
    if (r.chainLiberties[s] == 2 && IsNotCaughtLabel(r.groupLabel[s])) AtariTwoLibertyChain(r, r.boardColour[s], s);
    return false;
  });
  const auto pressable = [&](int chain, int s) {
    return r.vitalPoints[s] == 0 && r.chainSettledFlag[chain] != 0 && r.captureOption[chain] == 0 &&
           IsLabelAboveOne(r.groupLabel[s]);
  };
  if (!searchSeam.tacticalGenerators) return;
  ForChains(r, a, 3, pressable, [&](int s) { PressThreeLibertyChain(r, a, b, s); });
  ForChains(r, b, 3, pressable, [&](int s) { GuardThreeLibertyChain(r, a, b, s); });
  WalkChains(r, [&](int, int s) {
    const int libs = r.chainLiberties[s];
    if (!IsLabelAboveOne(r.groupLabel[s]) || (libs != 2 && libs != 3)) return false;
    const int c = r.boardColour[s];
    if (CanLeaveChainAlone(r, Opponent(c), s, 2)) return false;
    if (libs == 2) {
      HandleTwoLibertyChain(r, c, Opponent(c), s);
    } else {
      HandleThreeLibertyChain(r, c, Opponent(c), s);
    }
    return false;
  });
}

// The pattern moves, proposed with a small score; the root remembers which
// table proposed what, and a move of the tactical rule book at the root makes
// a lone candidate the move without a search.
void ProposePatternMoves(GameRecord& r, int a, int b) {
  const int score = r.depthLimit == 1 ? 1 : 3;
  const auto propose = [&](int p, int slot) {
    if (p <= 0) return;
    AddCandidate(r, p, score, 0);
    if (AtRoot(r)) r.rootDbMoves[slot] = p;
  };
  if (r.searchDepth < 6) {
    propose(MatchFourCornerTable(r), yonsumi1Slot);
    propose(MatchPattern2Table(r), pattern2Slot);
    propose(MatchFourSideTable(r), yonhen0Slot);
    propose(MatchMidway0Table(r), midway0Slot);
  }
  if (r.searchDepth < 7) {
    if (const int p = FindTacticalRuleMove(r, a, b); p > 0) {
      AddCandidate(r, p, score, 0);
      if (AtRoot(r)) r.patternOnlyFlag = 1;
    }
    propose(MatchMidway2Table(r), midway2Slot);
  }
}

// What the root restores when it rejects its move: the chain tables and the
// maps the search rebuilt below it.
struct RootSnapshot {
  int chainCount;
  int moverSideCode;
  int chainTableUsedBytes;
};

// The chain tables of the snapshot, in the order of savedChainTables.
std::array<ChainTable*, 12> SavedChainTables(GameRecord& r) {
  return {&r.chainSize,         &r.unitSize,      &r.atariLiberty,     &r.koShapeFlag,
          &r.escapeLiberties,   &r.snapbackPartner, &r.firstLiberty,   &r.secondLiberty,
          &r.chainStatusDigit,  &r.chainGroupLabel, &r.neighbourLabel, &r.captureOption};
}

// The point maps of the snapshot, in the order of savedPointMaps.
std::array<PointMap*, 4> SavedPointMaps(GameRecord& r) {
  return {&r.chainLiberties, &r.chainId, &r.groupLabel, &r.vitalPoints};
}

RootSnapshot TakeRootSnapshot(GameRecord& r) {
  const int used = r.chainCount + 1;
  const auto tables = SavedChainTables(r);
  for (size_t t = 0; t < tables.size(); ++t) std::copy_n(tables[t]->begin(), used, r.savedChainTables[t].begin());
  const auto maps = SavedPointMaps(r);
  for (size_t m = 0; m < maps.size(); ++m) std::copy_n(maps[m]->begin(), r.mapCopyBytes, r.savedPointMaps[m].begin());
  return {r.chainCount, r.moverSideCode, r.chainTableUsedBytes};
}

void RestoreRootSnapshot(GameRecord& r, const RootSnapshot& saved) {
  r.chainCount = saved.chainCount;
  r.moverSideCode = saved.moverSideCode;
  r.chainTableUsedBytes = saved.chainTableUsedBytes;
  const int used = r.chainCount + 1;
  const auto tables = SavedChainTables(r);
  for (size_t t = 0; t < tables.size(); ++t) std::copy_n(r.savedChainTables[t].begin(), used, tables[t]->begin());
  const auto maps = SavedPointMaps(r);
  for (size_t m = 0; m < maps.size(); ++m) std::copy_n(r.savedPointMaps[m].begin(), r.mapCopyBytes, maps[m]->begin());
}

// True when the root keeps its searched move of value value without asking
// what passing would be worth.
bool RootAcceptsWithoutPassProbe(const GameRecord& r, int picks, int value) {
  if (r.moveCount <= 5 || picks >= 4 || r.patternOnlyFlag == 1 || value >= r.rootLead) return true;
  if (std::find(r.rootDbMoves.begin(), r.rootDbMoves.end(), r.chosenMove) != r.rootDbMoves.end()) return true;
  return r.scoreDifference > 10 && r.rootLead - value < 2;
}

}  // namespace

void ProposeNodeCandidates(GameRecord& r, int a, int b) {
  const bool lastMoveIsStone = LastMove(r) > 0;
  if (AtRoot(r) && lastMoveIsStone) ProposeAtariAnswers(r, a, b);
  ProposeDiagonalAtariAnswer(r, a, b);
  RateChains(r);
  RunAtariAndTwoLibertyGenerators(r, a, b);
  RefineTerritory(r);
  if (AtRoot(r) && r.moveCount > 1) ScoreRoot(r);
  ProposeKoThreats(r, a, b);
  if (AtRoot(r) && lastMoveIsStone) ProposeLineAnswers(r, a, b);
  ClearColourMarks(r);
  ProposeTwoLibertyCuts(r, a, b);
  ProposeThreeLibertySqueezes(r, a, b);
  RunWeakChainGenerators(r, a, b);
  if (searchSeam.twoLibertyBook) AddTwoLibertyShapeCandidates(r, a, b);
  AddThreeLibertyShapeCandidates(r, a, b);
  AddFourLibertyShapeCandidates(r, a, b);
  AddGroupLifeCandidates(r, a, b);
  if (r.moveCount > 2) AddKeyPointCandidates(r, a, b);
  if (AtRoot(r)) AddCandidate(r, emptyListProbe, emptyListProbe, 0);
  ProposePatternMoves(r, a, b);
}

int GenerateAndSearchCandidates(GameRecord& r, int a, int b) {
  if (r.abortFlag) return searchAborted;
  r.opponentColour = a;
  r.moverColour = b;
  const int startingBound = StartingBound(r.searchDepth);

  searchSeam.proposeCandidates(r, a, b);
  const int picked = AddCandidate(r, 0, 0, 0);
  if (r.pickedCount == 0) return picked > 0 ? chosenWithoutSearch : nothingToSearch;
  // The node's own copy: the selections of the nodes below overwrite pickedMoves.
  std::array<int, 5> picks{};
  std::copy_n(r.pickedMoves.end() - picked, picked, picks.begin());

  RootSnapshot snapshot{};
  if (AtRoot(r) && r.moveCount >= 6) snapshot = TakeRootSnapshot(r);
  // A trial move that would not fit the move list or the capture stack is
  // not played: the node is valued as it stands.
  if (picked == 0 || !CanPlayTrialMove(r)) return searchSeam.leafScore(r, b) + leafWithoutCandidates;

  int bound = startingBound;
  for (int i = 0; i < picked; ++i) {
    bound = SearchNode(r, a, b, picks[i], bound, picked);
    if (r.abortFlag) return searchAborted;
    if (i + 1 < picked && r.cutoffFlag != 0) return bound;
  }
  if (!AtRoot(r)) return bound;

  r.rootMoveValue = bound;
  if (RootAcceptsWithoutPassProbe(r, picked, bound)) return bound;
  r.passProbeFlag = 1;
  const int passValue = EvaluatePass(r, a, b);
  if (r.abortFlag) return searchAborted;
  if (passValue <= bound) return bound;
  RestoreRootSnapshot(r, snapshot);
  r.chainId[r.chosenMove] = bannedMark;
  return rootMoveRejected;
}

}  // namespace go
