// Tests of the shape predicates and probes of the liberty rule books, each
// with its near misses; the check that every probe puts the board back is beside it.
#include "engine/rulebooks/shape_predicates.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/rulebooks/liberty_reading_probes.h"
#include "engine/rulebooks/liberty_shape_tests.h"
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


// Black's chain (5,2) beside white's weak stones: counted contacts on the first
// line, a contact off it refusing at once.
TEST(FewFirstLineContacts, CountsFirstLineContactsAndRefusesOneOffTheLine) {
  struct Case {
    const char* name;
    const char* diagram;
    std::vector<int> weak;  // white stones given a caught label
    bool expected;
  };
  const Case cases[] = {
      {"one contact on the first line", ". . . . O . .\n. . . . X . .\n. . . . . . .", {At(5, 1)}, true},
      {"the contact not weak: none counted", ". . . . O . .\n. . . . X . .\n. . . . . . .", {}, true},
      {"two contacts on the first line", ". . . O O . .\n. . . X X . .\n. . . . . . .", {At(4, 1), At(5, 1)}, false},
      {"the only contact off the first line", ". . . . . . .\n. . X O X . .\n. . . . . . .", {At(4, 2)},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = MakePosition(c.diagram);
    for (const int w : c.weak) r->groupLabel[w] = caughtTwoLibertyLabel;
    EXPECT_EQ(FewFirstLineContacts(*r, white, ChainOf(*r, At(5, 2))), c.expected);
  }
}

TEST(ThrowInMove, AnswersNothingBesideAChainInAtari) {
  // White's (3,1) is in atari at (2,1): the throw-in point (2,1) touches it.
  auto r = MakePosition(". . O X . .\n. . X . . .\n. . . . . .");
  EXPECT_EQ(ThrowInMove(*r, black, white, At(2, 1)), 0);
}

TEST(GroupFreeLiberty, TakesOnlyTheFirstEmptyNeighbourOfEachStone) {
  // Black's lone stone (5,5) in group 30: its first empty neighbour (6,5).
  const char* diagram = ". . . . . . .\n. . . . . . .\n. . . . . . .\n. . . . . . .\n. . . . X . .";
  auto r = MakePosition(diagram);
  const int chain = ChainOf(*r, At(5, 5));
  r->chainGroupLabel[chain] = 30;
  EXPECT_EQ(GroupFreeLiberty(*r, 30, At(1, 1), At(2, 1)), At(6, 5));
  EXPECT_EQ(GroupFreeLiberty(*r, 30, At(6, 5), At(2, 1)), At(4, 5)) << "the first neighbour blocked";
  r->chainId[At(6, 5)] = koMark;
  EXPECT_EQ(GroupFreeLiberty(*r, 30, At(1, 1), At(2, 1)), 0) << "a marked first neighbour skips the stone";
  EXPECT_EQ(GroupFreeLiberty(*r, 40, At(1, 1), At(2, 1)), 0) << "another group";
  EXPECT_EQ(GroupFreeLiberty(*r, 0, At(1, 1), At(2, 1)), 0) << "group 0 is no stone's";
}

TEST(LoneContactLadder, RefusesChainsTouchingInTwoPlacesBeforeAnyReading) {
  // White's (5,4)-(5,5) touches black's (4,4)-(4,5) twice.
  auto r = MakePosition(". . . . . . .\n. . . . . . .\n. . . . . . .\n. . . X O . .\n. . . X O . .");
  EXPECT_FALSE(LoneContactLadder(*r, black, white, ChainOf(*r, At(4, 4)), ChainOf(*r, At(5, 4)), At(6, 6), At(6, 4)));
}

TEST(HasNoUnansweredAtari, APassOrAnEmptiedEntryIsNoStoneOfAnyChain) {
  // White's (2,1) in atari beside black's (2,2); a pass stands in the move list.
  auto r = MakePosition(". O X . .\nO X . . .\n. . . . .");
  PlayMove(*r, 0);
  const int chain = ChainOf(*r, At(2, 2));
  EXPECT_FALSE(HasNoUnansweredAtari(*r, chain, 0, 0, 0));
  EXPECT_TRUE(HasNoUnansweredAtari(*r, 0, 0, 0, 0)) << "chain 0 walks no pass";
  EXPECT_TRUE(HasNoUnansweredAtari(*r, chain, 0, 0, At(2, 1))) << "the atari at b is left out";
}


TEST(IsPlayableLiberty, TakesAnOffBoardNeighbourForTheOtherColour) {
  // The corner (1,1) between white's (2,1) and (1,2), neither in atari.
  auto r = MakePosition(". O . .\nO . . .\n. . . .");
  EXPECT_FALSE(IsPlayableLiberty(*r, black, At(1, 1)));
  EXPECT_TRUE(IsPlayableLiberty(*r, white, At(1, 1)));
  EXPECT_TRUE(IsPlayableLiberty(*r, black, At(3, 1))) << "an empty neighbour";
}

TEST(SelfAtariLibertyProbe, MarksAnEmptyLibertyEvenWhenItAnswersNo) {
  auto r = MakePosition(". . . . . .\n. . . . . .\n. . . . . .\n. . . . . .\n. . . . X .");
  r->patAnswer = 0;
  EXPECT_FALSE(SelfAtariLibertyProbe(*r, black, white, At(5, 5), At(6, 5)));
  EXPECT_EQ(r->regionOwner[At(6, 5)], 1);
  EXPECT_EQ(r->patAnswer, 1);
  r->regionOwner[At(6, 5)] = 0;
  r->patAnswer = 0;
  EXPECT_FALSE(SelfAtariLibertyProbe(*r, black, white, At(5, 5), At(5, 5))) << "an occupied point";
  EXPECT_EQ(r->patAnswer, 0);
}

}  // namespace
}  // namespace go::test
