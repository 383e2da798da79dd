// The game's random draws: the computer's opening and fallback stones and the
// window draw through one hook, which a test replaces with the draws it states.
#pragma once

#include <vector>

namespace go {

// The next random number, 0 to RAND_MAX: std::rand(), or the next value of
// the innermost StatedDraws alive.
int Draw();

// For its lifetime, Draw() answers these values in order instead of
// std::rand(); once they are used up it reads std::rand() again. Scopes nest:
// an inner one answers first, and the outer one resumes when it ends.
class StatedDraws {
 public:
  explicit StatedDraws(std::vector<int> values);
  ~StatedDraws();
  StatedDraws(const StatedDraws&) = delete;
  StatedDraws& operator=(const StatedDraws&) = delete;

  // How many times Draw() was asked while this scope answered, the draws
  // past the stated values included.
  int Used() const { return used_; }

 private:
  friend int Draw();
  std::vector<int> values_;
  int used_ = 0;
  StatedDraws* outer_;
};

}  // namespace go
