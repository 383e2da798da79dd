// What a think must leave as it found it: the board, the move list, the
// prisoners, the capture stack, the real board's chain numbers and liberties
// (the next move's capture and ko tests read them), the search's depth,
// cut-off and bounds, and the candidate list.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "engine/core/candidate_list.h"
#include "game/record.h"

namespace go::test {

class ThinkSnapshot {
 public:
  explicit ThinkSnapshot(const GameRecord& r)
      : boardColour_(r.boardColour),
        chainId_(r.chainId),
        chainLiberties_(r.chainLiberties),
        moves_(r.moveList.begin(), r.moveList.begin() + r.moveCount + 1),
        counters_{r.moveCount, r.blackPrisoners, r.whitePrisoners, r.captureStackTop, r.searchDepth, r.cutoffFlag,
                  r.moverIsBlack, candidateCount},
        stack_(r.captureStack.begin(), r.captureStack.begin() + r.captureStackTop + 1),
        searchBound_(r.searchBound),
        candidatePoints_(r.candidatePoints),
        candidateScores_(r.candidateScores) {}

  // The first differences from the snapshot, one per line; empty when there are none.
  std::string Differences(const GameRecord& r) const {
    const ThinkSnapshot now(r);
    std::ostringstream out;
    const char* counterNames[] = {"moveCount", "blackPrisoners", "whitePrisoners", "captureStackTop",
                                  "searchDepth", "cutoffFlag",     "moverIsBlack",   "candidateCount"};
    for (int i = 0; i < static_cast<int>(counters_.size()); ++i) {
      if (now.counters_[i] != counters_[i]) out << counterNames[i] << " " << counters_[i] << " -> " << now.counters_[i] << "\n";
    }
    for (int p = 0; p < gridSize; ++p) {
      if (now.boardColour_[p] != boardColour_[p]) {
        out << "boardColour[" << p << "] " << boardColour_[p] << " -> " << now.boardColour_[p] << "\n";
        break;
      }
    }
    for (int p = 0; p < gridSize; ++p) {
      if (now.chainId_[p] != chainId_[p] || now.chainLiberties_[p] != chainLiberties_[p]) {
        out << "chainId/chainLiberties[" << p << "] " << chainId_[p] << "/" << chainLiberties_[p] << " -> "
            << now.chainId_[p] << "/" << now.chainLiberties_[p] << "\n";
        break;
      }
    }
    if (now.moves_ != moves_) out << "moveList changed\n";
    if (now.stack_ != stack_) out << "captureStack changed\n";
    for (int d = 0; d < static_cast<int>(searchBound_.size()); ++d) {
      if (now.searchBound_[d] != searchBound_[d]) {
        out << "searchBound[" << d << "] " << searchBound_[d] << " -> " << now.searchBound_[d] << "\n";
      }
    }
    if (now.candidatePoints_ != candidatePoints_ || now.candidateScores_ != candidateScores_) {
      out << "candidate list changed\n";
    }
    return out.str();
  }

 private:
  PointMap boardColour_;
  PointMap chainId_;
  PointMap chainLiberties_;
  std::vector<int> moves_;
  std::vector<int> counters_;
  std::vector<int> stack_;
  std::array<int, 10> searchBound_;
  std::array<int, 10> candidatePoints_;
  std::array<int, 10> candidateScores_;
};

}  // namespace go::test
