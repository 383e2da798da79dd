// The game's random draws: the computer's opening and fallback stones and the
// window draw through one hook, which a test replaces with the draws it states.
#include "game/draws.h"

#include <cstdlib>
#include <utility>

namespace go {

namespace {

StatedDraws* innermost = nullptr;

}  // namespace

int Draw() {
  if (innermost == nullptr) return std::rand();
  StatedDraws& stated = *innermost;
  const int k = stated.used_++;
  return k < static_cast<int>(stated.values_.size()) ? stated.values_[k] : std::rand();
}

StatedDraws::StatedDraws(std::vector<int> values) : values_(std::move(values)), outer_(innermost) { innermost = this; }

StatedDraws::~StatedDraws() { innermost = outer_; }

}  // namespace go
