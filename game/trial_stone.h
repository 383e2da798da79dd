// Trial stones and probe blocks written into boardColour for the length of one
// question, taken back on every way out of the question.
#pragma once

#include <array>
#include <cassert>
#include <initializer_list>

#include "game/codes.h"
#include "game/record.h"

namespace go {

class TrialStone {
 public:
  // Writes colour on p and remembers what stood there.
  TrialStone(GameRecord& r, int p, int colour) : r_(r), p_(p), before_(r.boardColour[p]) {
    r_.boardColour[p_] = colour;
  }
  ~TrialStone() { r_.boardColour[p_] = before_; }
  TrialStone(const TrialStone&) = delete;
  TrialStone& operator=(const TrialStone&) = delete;

 private:
  GameRecord& r_;
  int p_;
  int before_;
};

// Up to four points blocked with probeMark for one liberty search, each given
// back what stood there (in the reverse order, so a point named twice comes
// back as it was) when the guard ends.
class BlockedPoints {
 public:
  BlockedPoints(GameRecord& r, std::initializer_list<int> points) : r_(r) {
    assert(points.size() <= points_.size());
    for (const int p : points) {
      points_[count_] = p;
      before_[count_] = r_.boardColour[p];
      r_.boardColour[p] = probeMark;
      ++count_;
    }
  }
  ~BlockedPoints() {
    while (count_ > 0) {
      --count_;
      r_.boardColour[points_[count_]] = before_[count_];
    }
  }
  BlockedPoints(const BlockedPoints&) = delete;
  BlockedPoints& operator=(const BlockedPoints&) = delete;

 private:
  GameRecord& r_;
  std::array<int, 4> points_{};
  std::array<int, 4> before_{};
  int count_ = 0;
};

}  // namespace go
