// What a tactical read must leave as it found it (the board, the marks, the move
// list up to moveCount, the capture stack up to its top), and the unread ladder mark.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "game/record.h"

namespace go::test {

class ReadingSnapshot {
 public:
  explicit ReadingSnapshot(const GameRecord& r)
      : boardColour_(r.boardColour),
        chainId_(r.chainId),
        chainLiberties_(r.chainLiberties),
        chainVisitMarks_(r.chainVisitMarks),
        groupLabel_(r.groupLabel),
        regionMarks_(r.regionMarks),
        moves_(r.moveList.begin(), r.moveList.begin() + r.moveCount + 1),
        moveCount_(r.moveCount),
        stack_(r.captureStack.begin(), r.captureStack.begin() + r.captureStackTop + 1),
        stackTop_(r.captureStackTop) {}

  // The first differences from the snapshot, one per line; empty when there are none.
  // The reading maps are scratch of the last rebuild and are not compared.
  std::string Differences(const GameRecord& r) const {
    std::ostringstream out;
    ComparePoints(out, "boardColour", boardColour_, r.boardColour);
    ComparePoints(out, "chainId", chainId_, r.chainId);
    ComparePoints(out, "chainLiberties", chainLiberties_, r.chainLiberties);
    ComparePoints(out, "chainVisitMarks", chainVisitMarks_, r.chainVisitMarks);
    ComparePoints(out, "groupLabel", groupLabel_, r.groupLabel);
    ComparePoints(out, "regionMarks", regionMarks_, r.regionMarks);
    if (r.moveCount != moveCount_) out << "moveCount " << moveCount_ << " -> " << r.moveCount << "\n";
    for (int i = 0; i < static_cast<int>(moves_.size()) && i <= r.moveCount; ++i) {
      if (r.moveList[i] != moves_[i]) out << "moveList[" << i << "] " << moves_[i] << " -> " << r.moveList[i] << "\n";
    }
    if (r.captureStackTop != stackTop_) {
      out << "captureStackTop " << stackTop_ << " -> " << r.captureStackTop << "\n";
    } else {
      for (int i = 0; i <= stackTop_; ++i) {
        if (r.captureStack[i] != stack_[i]) out << "captureStack[" << i << "] changed\n";
      }
    }
    return out.str();
  }

 private:
  static void ComparePoints(std::ostringstream& out, const char* name, const PointMap& before, const PointMap& now) {
    for (int p = 0; p < gridSize; ++p) {
      if (before[p] != now[p]) {
        out << name << "[" << p << "] " << before[p] << " -> " << now[p] << "\n";
        return;
      }
    }
  }

  PointMap boardColour_, chainId_, chainLiberties_, chainVisitMarks_, groupLabel_, regionMarks_;
  std::vector<int> moves_;
  int moveCount_;
  std::vector<int> stack_;
  int stackTop_;
};

// Ladder parameters that no query would write, to see whether a ladder was read.
inline void MarkLadderUnread(GameRecord& r) {
  r.ladderDefender = -1;
  r.ladderAttacker = -1;
  r.ladderTarget = -1;
}

}  // namespace go::test
