// A trial stone or probe block written into boardColour for the length of one
// question, taken back on every way out of the question.
#pragma once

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

}  // namespace go
