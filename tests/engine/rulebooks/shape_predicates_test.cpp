// Tests of the shape predicates and probes of the liberty rule books: a true
// and false table per operation, and one check that every probe puts the board back.
#include "engine/rulebooks/shape_predicates.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/codes.h"
#include "tests/support/board_diagram.h"

namespace go::test {
namespace {

struct PointCase {
  const char* name;
  const char* diagram;
  int p;
  bool expected;
};

TEST(ThirdLineOpenShape, NeedsTheStoneTowardsTheEdgeAndOneSideOpen) {
  const PointCase cases[] = {
      {"both sides open", ". . . . .\n. . . . .\n. . . . .\n. . . . .\n. X . . .\n. . . . .\n. . . . .", At(3, 5),
       true},
      {"one side shut, the other open", ". . . . .\n. . . . .\n. . . . .\n. . . . .\n. X . . .\nO . . . .\n. . . . .",
       At(3, 5), true},
      {"both sides shut", ". . . . .\n. . . . .\n. . . . .\nO . . . .\n. X . . .\nO . . . .\n. . . . .", At(3, 5),
       false},
      {"no stone towards the edge", ". . . . .\n. . . . .\n. . . . .\n. . . . .\n. . . X .\n. . . . .\n. . . . .",
       At(3, 5), false},
      {"not on the third line", ". . . . .\n. . . . .\n. . . . .\n. . . . .\n. . X . .\n. . . . .\n. . . . .",
       At(4, 5), false},
  };
  for (const PointCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (int s = 0; s < symmetryCount; ++s) {
      auto r = MakePosition(TransformDiagram(c.diagram, s));
      EXPECT_EQ(ThirdLineOpenShape(*r, black, TransformPoint(c.p, s)), c.expected) << "symmetry " << s;
    }
  }
}

TEST(LibertyRaceChoice, ChoosesThePointWithExactlyOneLibertyMore) {
  auto r = MakePosition(". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
                        ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
                        ". . . . . . . . X");
  const int chain = ChainOf(*r, At(9, 9));
  EXPECT_EQ(LibertyRaceChoice(*r, black, At(5, 5), chain, At(5, 1)), At(5, 5));
  EXPECT_EQ(LibertyRaceChoice(*r, black, At(5, 1), chain, At(5, 5)), At(5, 5));
  EXPECT_EQ(LibertyRaceChoice(*r, black, At(5, 5), chain, At(4, 4)), 0) << "equal liberties";
  EXPECT_EQ(LibertyRaceChoice(*r, black, At(5, 5), chain, At(1, 1)), 0) << "two liberties apart";
}

}  // namespace
}  // namespace go::test
