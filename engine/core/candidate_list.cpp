// The candidate list: proposals merge by point, the selection takes the best
// few by score and empties the list for the next search node.
#include "engine/core/candidate_list.h"

#include <algorithm>
#include <string>

#include "game/board_rules.h"
#include "game/codes.h"

namespace go {

int candidateCount = 0;

namespace {

// At the root every proposal with a reason is traced, refused ones included.
void TraceProposal(GameRecord& r, int point, int score, int reasonCode) {
  if (r.searchDepth != 0 || reasonCode == 0 || r.traceLogCount >= traceLogSize) return;
  r.traceLog[r.traceLogCount++] = reasonCode * 262144 + point * 512 + score;
}

bool IsRefused(const GameRecord& r, int point) { return !IsLegalMove(r, point); }

// A point outside the grid has no map cells, so only the point is shown.
void ReportRefused(const GameRecord& r, int point) {
  r.window->ShowText(TextSlot::Label19, "ikura err! " + std::to_string(point));
  if (point < 0 || point >= gridSize) return;
  r.window->ShowText(TextSlot::Label20, std::to_string(r.boardColour[point]) + " " +
                                            std::to_string(r.chainId[point]) + " " +
                                            std::to_string(r.vitalPoints[point]));
}

void Propose(GameRecord& r, int point, int score, int reasonCode) {
  TraceProposal(r, point, score, reasonCode);
  if (IsRefused(r, point)) {
    ReportRefused(r, point);
    return;
  }
  for (int i = 0; i < candidateCount; ++i) {
    if (r.candidatePoints[i] == point) {
      r.candidateScores[i] += score;
      return;
    }
  }
  if (candidateCount >= candidateListSize) return;
  r.candidatePoints[candidateCount] = point;
  r.candidateScores[candidateCount] = score;
  ++candidateCount;
}

void EmptyList(GameRecord& r) {
  r.candidatePoints.fill(0);
  r.candidateScores.fill(0);
  candidateCount = 0;
}

// Fewer moves are searched the deeper the node.
int SelectionCap(int searchDepth) {
  if (searchDepth <= 0) return 5;
  return searchDepth <= 3 ? 3 : 2;
}

int Select(GameRecord& r) {
  if (candidateCount == 0) return 0;
  if (r.searchDepth == 0 && candidateCount == 1 && r.patternOnlyFlag == 1) {
    r.chosenMove = r.candidatePoints[0];
    EmptyList(r);
    return 1;
  }
  const int n = std::min(candidateCount, SelectionCap(r.searchDepth));
  int best = 0;  // with no score above 0 left, a pass repeats the entry of the pass before
  for (int rank = n; rank >= 1; --rank) {
    int bestScore = 0;
    for (int i = 0; i < candidateCount; ++i) {
      if (r.candidateScores[i] > bestScore) {
        bestScore = r.candidateScores[i];
        best = i;
      }
    }
    if (r.depthLimit == 1) {
      r.chosenMove = r.candidatePoints[best];
      break;
    }
    ++r.pickedCount;
    r.pickedMoves[5 - rank] = r.candidatePoints[best];
    r.candidateScores[best] = 0;
  }
  EmptyList(r);
  return n;
}

}  // namespace

int AddCandidate(GameRecord& r, int point, int score, int reasonCode) {
  if (point == emptyListProbe) {
    if (candidateCount == 0) r.patternOnlyFlag = 1;
    return 0;
  }
  if (point == 0 && score == 0) return Select(r);
  Propose(r, point, score, reasonCode);
  return 0;
}

}  // namespace go
