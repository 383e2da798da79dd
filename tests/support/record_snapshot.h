// A copy of every map, chain table and board counter of the record, to check
// that an operation leaves the record as it found it except where it may write.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/record.h"

namespace go::test {

class RecordSnapshot {
 public:
  explicit RecordSnapshot(const GameRecord& r) {
    Add("boardColour", r.boardColour);
    Add("chainLiberties", r.chainLiberties);
    Add("chainId", r.chainId);
    Add("groupLabel", r.groupLabel);
    Add("vitalPoints", r.vitalPoints);
    Add("regionMarks", r.regionMarks);
    Add("chainVisitMarks", r.chainVisitMarks);
    Add("regionOwner", r.regionOwner);
    Add("readingChainId", r.readingChainId);
    Add("readingLiberties", r.readingLiberties);
    Add("regionCode", r.regionCode);
    Add("chainSize", r.chainSize);
    Add("unitSize", r.unitSize);
    Add("atariLiberty", r.atariLiberty);
    Add("koShapeFlag", r.koShapeFlag);
    Add("chainExcludeFlag", r.chainExcludeFlag);
    Add("escapeLiberties", r.escapeLiberties);
    Add("chainSettledFlag", r.chainSettledFlag);
    Add("snapbackPartner", r.snapbackPartner);
    Add("firstLiberty", r.firstLiberty);
    Add("secondLiberty", r.secondLiberty);
    Add("onePointEyeKeyPoint", r.onePointEyeKeyPoint);
    Add("chainStatusDigit", r.chainStatusDigit);
    Add("weaknessLevel", r.weaknessLevel);
    Add("eyeShapeFlag", r.eyeShapeFlag);
    Add("chainBonus", r.chainBonus);
    Add("racePartner", r.racePartner);
    Add("neighbourLabel", r.neighbourLabel);
    Add("chainGroupLabel", r.chainGroupLabel);
    Add("eyeShapeUsed", r.eyeShapeUsed);
    Add("captureOption", r.captureOption);
    Add("besideKo", r.besideKo);
    Add("moveList", r.moveList);
    Add("captureLog", r.captureLog);
    // Entries above the top are scratch; only the stack in use counts.
    Add("captureStack", std::vector<int>(r.captureStack.begin(), r.captureStack.begin() + 1 + r.captureStackTop));
    Add("counters", std::vector<int>{r.moveCount, r.chainCount, r.captureLogCount, r.captureStackTop,
                                     r.blackPrisoners, r.whitePrisoners, r.searchDepth});
  }

  using Part = std::pair<std::string, std::vector<int>>;
  const std::vector<Part>& parts() const { return parts_; }

 private:
  template <class Array>
  void Add(const char* name, const Array& a) {
    parts_.emplace_back(name, std::vector<int>(a.begin(), a.end()));
  }
  std::vector<Part> parts_;
};

// The names of the parts that differ between two snapshots, in record order.
inline std::vector<std::string> ChangedParts(const RecordSnapshot& a, const RecordSnapshot& b) {
  std::vector<std::string> changed;
  for (size_t i = 0; i < a.parts().size(); ++i) {
    if (a.parts()[i].second != b.parts()[i].second) changed.push_back(a.parts()[i].first);
  }
  return changed;
}

}  // namespace go::test
