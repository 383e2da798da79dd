// Tests of the draw hook: std::rand() by default, the stated draws while a
// scope states them, inner scopes first, and std::rand() again after them.
#include "game/draws.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace go {
namespace {

// The next n numbers std::rand() gives after seeding it with seed.
std::vector<int> RandAfterSeed(unsigned seed, int n) {
  std::srand(seed);
  std::vector<int> values;
  for (int k = 0; k < n; ++k) values.push_back(std::rand());
  return values;
}

std::vector<int> Draws(int n) {
  std::vector<int> values;
  for (int k = 0; k < n; ++k) values.push_back(Draw());
  return values;
}

TEST(Draws, WithoutStatedDrawsDrawReadsStdRand) {
  const std::vector<int> expected = RandAfterSeed(7, 3);
  std::srand(7);
  EXPECT_EQ(Draws(3), expected);
}

TEST(Draws, StatedDrawsComeInOrderAndThenStdRandAgain) {
  const std::vector<int> rand = RandAfterSeed(11, 2);
  std::srand(11);
  StatedDraws stated({4, 0, 9});
  EXPECT_EQ(Draws(5), (std::vector<int>{4, 0, 9, rand[0], rand[1]}));
  EXPECT_EQ(stated.Used(), 5);
}

TEST(Draws, AnInnerScopeAnswersFirstAndTheOuterOneResumesAfterIt) {
  const std::vector<int> rand = RandAfterSeed(3, 1);
  std::srand(3);
  {
    StatedDraws outer({1, 2});
    EXPECT_EQ(Draw(), 1);
    {
      StatedDraws inner({8});
      EXPECT_EQ(Draw(), 8);
      EXPECT_EQ(inner.Used(), 1);
    }
    EXPECT_EQ(Draw(), 2);
    EXPECT_EQ(outer.Used(), 2);
  }
  EXPECT_EQ(Draw(), rand[0]);
}

}  // namespace
}  // namespace go
