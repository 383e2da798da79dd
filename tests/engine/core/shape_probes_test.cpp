// Tests of the liberty and shape probes: a chain's last liberty behind two
// blocks, two-liberty attack points, gain points, extensions, eyes and pair shapes.
#include "engine/core/shape_probes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/chain_tactics.h"
#include "game/codes.h"
#include "tests/support/board_diagram.h"
#include "tests/support/symmetry_check.h"

namespace go::test {
namespace {

// Black (5,5) has three liberties: (6,5), (5,4) and (5,6).
const char* threeLibertyStone =
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . O X . . . .";

// Black (5,5) has two liberties, (6,5) and (5,6); a black stone at (5,6)
// would have only (6,5) unless it takes the white stone (5,7) in atari.
const char* escapeByCaptureDiagram =
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . O . . . .\n"
    ". . . O X . . . .\n"
    ". . . O . O . . .\n"
    ". . . X O X . . .\n"
    ". . . . X . . . .";

TEST(ShapeProbes, TheRemainingLibertyBehindTwoBlocks) {
  auto r = MakePosition(threeLibertyStone);
  UpdateChainTactics(*r);
  const auto before = r->boardColour;
  // Blocks on (6,5) and (5,4) leave black only (5,6). Extending there reaches (4,6), (6,6) and
  // (5,7), so the chain would end with three liberties.
  EXPECT_TRUE(CanEscapeAfterTwoBlocks(*r, black, At(5, 5), At(6, 5), At(5, 4)));
  // The attacker comes first here and the stone last, and the answer is the liberty itself, with 0
  // for none.
  EXPECT_EQ(FindUnladderedLiberty(*r, white, black, At(6, 5), At(5, 4), At(5, 5)), At(5, 6));
  EXPECT_FALSE(CanEscapeAfterTwoBlocks(*r, black, At(5, 5), At(6, 5), At(4, 5))) << "q2 occupied";
  EXPECT_EQ(FindUnladderedLiberty(*r, white, black, At(4, 5), At(5, 4), At(5, 5)), 0) << "q1 occupied";
  // Marks on empty points live in chainId, so the stones stay as they are. With both blocks down
  // (5,6) is the sole candidate, and marking it turns the answer from (5,6) to 0.
  r->chainId[At(5, 6)] = selfAtariMark;
  EXPECT_EQ(FindUnladderedLiberty(*r, white, black, At(6, 5), At(5, 4), At(5, 5)), 0)
      << "a marked liberty is not plain";
  // Checked after answered and refused calls alike, so the trial blocks have to come off on each
  // of those paths.
  EXPECT_EQ(r->boardColour, before);

  // Blocking both liberties of a two-liberty chain leaves none to find.
  auto two = MakePosition(escapeByCaptureDiagram);
  EXPECT_FALSE(CanEscapeAfterTwoBlocks(*two, black, At(5, 5), At(6, 5), At(5, 6)));
  EXPECT_FALSE(EscapeWithCaptureAfterBlocks(*two, white, black, At(6, 5), At(5, 6), At(5, 5)));
}

TEST(ShapeProbes, EscapeWithCaptureCountsTheStonesTheExtensionTakes) {
  auto r = MakePosition(escapeByCaptureDiagram);
  // An occupied block makes the probes refuse, so where only one block matters the other goes on
  // an empty point that touches no chain.
  const int farAway = At(9, 9);
  // With (6,5) blocked, black's last liberty (5,6) is also the last liberty of white (5,7).
  // Extending there takes that stone, and (5,7) becomes a liberty of the extended chain.
  EXPECT_TRUE(EscapeWithCaptureAfterBlocks(*r, white, black, At(6, 5), farAway, At(5, 5)));
  EXPECT_FALSE(CanEscapeAfterTwoBlocks(*r, black, At(5, 5), At(6, 5), farAway))
      << "without the capture the extension has one liberty";

  // Without the black stone (5,8) the white stone is not in atari.
  auto safe = MakePosition(
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"
      ". . . . O . . . .\n"
      ". . . O X . . . .\n"
      ". . . O . O . . .\n"
      ". . . X O X . . .");
  // White (5,7) now keeps (5,8) when black fills (5,6), so the extension takes nothing and has no
  // liberty of its own.
  EXPECT_FALSE(EscapeWithCaptureAfterBlocks(*safe, white, black, At(6, 5), farAway, At(5, 5)));
  EXPECT_EQ(safe->boardColour[farAway], empty);
}

// White (6,4) has two liberties, (5,4) and (6,5), beside black (5,5).
const char* attackPointDiagram =
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . X . . .\n"
    ". . . . . O X . .\n"
    ". . . . X . . . .";

TEST(ShapeProbes, TwoLibertyAttackPointNextToTheChain) {
  // Both liberties of white (6,4) touch black (5,5), so both are attack points. Which one is
  // returned depends on the scan order, and turning the board changes that, so either is accepted
  // here; the fixed answer is checked below on the unturned diagram.
  ForEachSymmetry(attackPointDiagram, [&](GameRecord& r, int s) {
    UpdateChainTactics(r);
    const int chain = ChainOf(r, TransformPoint(At(5, 5), s));
    const int answer = FindTwoLibertyAttackPoint(r, black, white, chain);
    EXPECT_TRUE(answer == TransformPoint(At(6, 5), s) || answer == TransformPoint(At(5, 4), s)) << answer;
    EXPECT_EQ(FindTwoLibertyAttackPoint(r, black, black, chain), 0) << "no two-liberty black stone";
  });
  auto r = MakePosition(attackPointDiagram);
  const int chain = ChainOf(*r, At(5, 5));
  EXPECT_EQ(FindTwoLibertyAttackPoint(*r, black, white, chain), At(6, 5)) << "the next column is tried first";
  // With (6,5) blocked the point below white is taken instead.
  EXPECT_EQ(AttackAfterTwoBlocks(*r, black, white, At(6, 5), At(9, 9), chain), At(5, 4));
  EXPECT_EQ(r->boardColour[At(6, 5)], empty);
  // q1 is the white stone itself: a block that cannot be laid ends the query with 0 instead of
  // being passed over.
  EXPECT_EQ(AttackAfterTwoBlocks(*r, black, white, At(6, 4), At(9, 9), chain), 0) << "q1 occupied";
}

TEST(ShapeProbes, LibertyGainPointsCountSelfAtariLibertiesOnceWhereTheyTouch) {
  struct Case {
    const char* name;
    const char* diagram;
    int expected;
  };
  // In the first diagram white at (6,5) would touch three black stones and keep only (6,6), so it
  // counts, while at (5,4) it would keep two liberties. In the second, (5,4) and (6,4) each leave
  // white only the other point, and as they are adjacent the pair adds one, not two.
  const Case cases[] = {
      {"one liberty where white would be in atari",
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . X . . .\n"
       ". . . . X . X . .",
       1},
      {"two such liberties side by side count once",
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . X X . . .\n"
       ". . . X . . X . .\n"
       ". . . . X X . . .",
       1},
      {"no liberty is short for white", threeLibertyStone, 0},
  };
  for (const auto& c : cases) {
    ForEachSymmetry(c.name, c.diagram, [&](GameRecord& r, int s) {
      EXPECT_EQ(CountLibertyGainPoints(r, white, ChainOf(r, TransformPoint(At(5, 5), s))), c.expected);
      // The whole grid is searched for leftover marks. ASSERT leaves the lambda at the first one,
      // so a failure gives one message per symmetry and not one per point.
      for (int p = 0; p < gridSize; ++p) ASSERT_EQ(r.regionMarks[p], 0) << p;
    });
  }
}

TEST(ShapeProbes, BestExtensionLibertiesOfAChainInAtariBesideOpenSpaceIsTwo) {
  auto r = MakePosition(
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"
      ". . . . . . . . .\n"
      ". . . . O . . . .\n"
      ". . . O X O . . .");
  ASSERT_EQ(r->chainLiberties[At(5, 5)], 1);
  // The only move, (5,6), gives (4,6), (6,6) and (5,7): three liberties, less one, is 2.
  EXPECT_EQ(BestExtensionLiberties(*r, At(5, 5)), 2);

  // A lone stone: the best extension's liberties less the point it fills.
  auto lone = MakePosition(threeLibertyStone);
  // Extending to (6,5) gives (5,4), (5,6), (6,4), (6,6) and (7,5): five liberties, less one, is 4.
  EXPECT_EQ(BestExtensionLiberties(*lone, At(5, 5)), 4);
  // Beside a two-liberty white stone the extension counts in full.
  auto pressed = MakePosition(attackPointDiagram);
  // At (6,5), touching white (6,4), black has (4,5), (5,4), (5,6), (6,6) and (7,5): five, with
  // nothing taken off. An extension into the open such as (4,5) has six, less one, which also
  // makes 5.
  EXPECT_EQ(BestExtensionLiberties(*pressed, At(5, 5)), 5);
}

TEST(ShapeProbes, RealEyeNeedsOwnNeighboursAndDiagonals) {
  struct Case {
    const char* name;
    const char* diagram;
    int p;
    bool expected;
  };
  // In the centre one gap among the eight surrounding points is accepted, whether it is a diagonal
  // or a neighbour, and two gaps are not. On the first line the inward neighbour may be open as
  // long as both diagonals are held. The corner fails even with all three of its surrounding
  // points black.
  const Case cases[] = {
      {"first line, two neighbours and both diagonals", "X . X\nX . X", At(2, 1), true},
      {"first line, one diagonal missing", "X . X\nX . .", At(2, 1), false},
      {"centre, four neighbours and three diagonals", "X X X\nX . X\nX X .", At(2, 2), true},
      {"centre, two diagonals", "X X .\nX . X\nX X .", At(2, 2), false},
      {"centre, three neighbours and four diagonals", "X X X\nX . X\nX . X", At(2, 2), true},
      {"centre, two neighbours", "X X X\n. . X\nX . X", At(2, 2), false},
      {"the corner has one diagonal", ". X\nX X", At(1, 1), false},
  };
  for (const auto& c : cases) {
    ForEachSymmetry(c.name, c.diagram, [&](GameRecord& r, int s) {
      EXPECT_EQ(IsRealEye(r, black, TransformPoint(c.p, s)), c.expected);
      // Asked for white, the same point must fail in each case, since the stones around it are
      // black.
      EXPECT_FALSE(IsRealEye(r, white, TransformPoint(c.p, s)));
    });
  }
}

TEST(ShapeProbes, TwoLibertyPairShapeNeedsTheCornerBetweenThemEmpty) {
  struct Case {
    const char* name;
    const char* diagram;
    int expected;
  };
  // In the first diagram white (6,5) has (6,4) and (6,6), and white (5,6) has (6,6) and (5,7), so
  // they share the empty corner (6,6). In the second both still have two liberties, so only the
  // black stone on (6,6) brings the answer to 0. In the third the corner is empty but each white
  // stone has three liberties.
  const Case cases[] = {
      {"two-liberty white stones right of and below black",
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . X O X . .\n"
       ". . . X O . . . .",
       50},
      {"the point between them taken",
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . X O . . .\n"
       ". . . . O X . . .",
       0},
      {"white stones with three liberties",
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . . . . . .\n"
       ". . . . X O . . .\n"
       ". . . . O . . . .",
       0},
  };
  for (const auto& c : cases) {
    ForEachSymmetry(c.name, c.diagram, [&](GameRecord& r, int s) {
      EXPECT_EQ(TwoLibertyPairShape(r, white, ChainOf(r, TransformPoint(At(5, 5), s))), c.expected);
    });
  }
}


// White's two-point eye (3,3)-(4,3) beside white (2,3): the white chains
// around it have no liberty outside but (2,2).
const char* twoPointEyeDiagram =
    ". . X X X . .\n"
    ". . O O O X .\n"
    "X O . . O X .\n"
    ". X O O X . .\n"
    ". . X X . . .";

// The region codes are written by hand, owner and size together, because the eye probes read them
// from the record. Tests may then change one code without touching the stones.
std::unique_ptr<GameRecord> TwoPointEyePosition() {
  auto r = MakePosition(twoPointEyeDiagram);
  UpdateChainTactics(*r);
  r->regionCode[At(3, 3)] = RegionCode(white, 2);
  r->regionCode[At(4, 3)] = RegionCode(white, 2);
  return r;
}

TEST(ShapeProbes, TwoPointEyeKillNeedsATwoPointRegionOfTheOwner) {
  auto r = TwoPointEyePosition();
  const int s = At(2, 3);
  const int chain = ChainOf(*r, s);
  const auto before = r->boardColour;
  const int kill = FindTwoPointEyeKill(*r, white, black, r->moveCount, chain, s);
  // Black at (2,2) leaves white (2,3) only the eye point (3,3). The two points share one int, the
  // outside one times 1000, so division and remainder by 1000 give them back.
  EXPECT_EQ(kill, At(2, 2) * 1000 + At(3, 3)) << "black's outside point and the eye point";
  EXPECT_EQ(kill / 1000, At(2, 2));
  EXPECT_EQ(kill % 1000, At(3, 3));
  EXPECT_EQ(r->boardColour, before);

  // Only (3,3), the eye point next to s, changes here; (4,3) keeps its two-point code.
  r->regionCode[At(3, 3)] = RegionCode(white, 3);
  EXPECT_EQ(FindTwoPointEyeKill(*r, white, black, r->moveCount, chain, s), 0) << "a three-point region";
  r->regionCode[At(3, 3)] = RegionCode(black, 2);
  EXPECT_EQ(FindTwoPointEyeKill(*r, white, black, r->moveCount, chain, s), 0) << "black's region";
  // The valid code goes back first, so that the capture option alone can turn the next answer to
  // 0.
  r->regionCode[At(3, 3)] = RegionCode(white, 2);
  r->captureOption[chain] = At(9, 9);
  EXPECT_EQ(FindTwoPointEyeKill(*r, white, black, r->moveCount, chain, s), 0) << "white can capture instead";
}

TEST(ShapeProbes, TwoPointEyeKillAfterMovesLaysBothStonesFirst) {
  auto r = TwoPointEyePosition();
  const int s = At(2, 3);
  const int eyeChain = ChainOf(*r, s);
  // Black (2,4) has two liberties, (1,4) and (2,5).
  const int libertyChain = ChainOf(*r, At(2, 4));
  ASSERT_EQ(r->chainLiberties[At(2, 4)], 2);
  const auto colours = r->boardColour;
  // Either liberty of black (2,4) may be given as p, and the kill is found from both.
  EXPECT_TRUE(FindTwoPointEyeKillAfterMoves(*r, white, black, libertyChain, eyeChain, s, At(1, 4)));
  EXPECT_TRUE(FindTwoPointEyeKillAfterMoves(*r, white, black, libertyChain, eyeChain, s, At(2, 5)));
  EXPECT_FALSE(FindTwoPointEyeKillAfterMoves(*r, white, black, libertyChain, eyeChain, s, At(2, 4)))
      << "p occupied";
  EXPECT_EQ(r->boardColour, colours);
  EXPECT_EQ(r->captureStackTop, 0);
  // Taking a trial stone off must also clear its reading chain number, or a later read could take
  // the empty point for a stone.
  EXPECT_EQ(r->readingChainId[At(1, 4)], 0);
  EXPECT_EQ(r->readingChainId[At(2, 5)], 0);
  // Without room to lay the two stones no kill is found.
  r->captureStackTop = captureStackSize - 1;
  EXPECT_FALSE(FindTwoPointEyeKillAfterMoves(*r, white, black, libertyChain, eyeChain, s, At(1, 4)));
  EXPECT_EQ(r->boardColour, colours);
  // The room is given back so that the last refusal can come only from the missing region code.
  r->captureStackTop = 0;
  // Without the two-point region there is no eye to kill.
  r->regionCode[At(3, 3)] = 0;
  EXPECT_FALSE(FindTwoPointEyeKillAfterMoves(*r, white, black, libertyChain, eyeChain, s, At(1, 4)));
}

}  // namespace
}  // namespace go::test
