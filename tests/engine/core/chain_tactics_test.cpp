// Tests of the per-chain tactics pass: ko shapes, snapback marks, escapes from
// atari, capture options and the tables it clears.
#include "engine/core/chain_tactics.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/codes.h"
#include "tests/support/board_diagram.h"
#include "tests/support/recording_window.h"
#include "tests/support/symmetry_check.h"
#include "game/board_primitives.h"
#include "engine/core/direct_moves.h"

namespace go::test {
namespace {

// A chain table seen on the board: every stone shows its chain's entry.
std::string ChainTableDiagram(const GameRecord& r, const ChainTable& table, int rows, int columns) {
  PointMap m{};
  for (int p = 0; p < gridSize; ++p) {
    if (ChainOf(r, p) > 0) m[p] = table[ChainOf(r, p)];
  }
  return MapDiagram(m, rows, columns);
}

struct KoShapeCase {
  const char* name;
  const char* diagram;
  int stone;
  int koShapeFlag;
};

TEST(ChainTactics, SingleStoneInAtariInsideItsOwnStonesIsAKoShape) {
  const KoShapeCase cases[] = {
      {"corner stone whose liberty only its own stones touch",
       ". X O\n"
       "X O .\n"
       ". . .",
       At(2, 1), 1},
      {"a second chain in atari beside the liberty",
       ". X O\n"
       "X O .\n"
       "O . .",
       At(2, 1), 0},
      {"the liberty touches an opponent stone",
       ". X O\n"
       "O O .\n"
       ". . .",
       At(2, 1), 0},
  };
  for (const auto& c : cases) {
    ForEachSymmetry(c.name, c.diagram, [&](GameRecord& r, int s) {
      UpdateChainTactics(r);
      const int stone = TransformPoint(c.stone, s);
      ASSERT_EQ(r.chainLiberties[stone], 1);
      EXPECT_EQ(r.koShapeFlag[ChainOf(r, stone)], c.koShapeFlag);
      EXPECT_EQ(r.atariLiberty[ChainOf(r, stone)], TransformPoint(At(1, 1), s));
    });
  }
}

// Black's two stones (1,2) and (2,2) are in atari at (2,1); taking the white
// stone at (1,1) there leaves black one liberty, and white takes back all three.
const char* snapbackDiagram =
    "O . O .\n"
    "X X O .\n"
    "O O . .\n"
    ". . . .";

// The same with a white chain in atari at (2,4) that black could take instead.
const char* snapbackWithOtherCaptureDiagram =
    "O . O .\n"
    "X X O .\n"
    "O O X .\n"
    "X . . .";

// Black's three stones are in atari at (3,1); taking the two white stones
// there leaves black, after filling (2,1) as well, one liberty.
const char* twoStoneSnapbackDiagram =
    "O O . O\n"
    "X X X O\n"
    "O O O .\n"
    ". . . .";

struct SnapbackCase {
  const char* name;
  const char* diagram;
  int moverIsBlack;
  const char* marks;     // the liberty (2,1) carries t when black filling it is a snapback
  const char* partners;  // snapbackPartner seen on the stones: the black chain's number on (1,1)
};

TEST(ChainTactics, FillingTheLibertyIntoASnapbackIsMarked430) {
  const SnapbackCase cases[] = {
      {"lone capture into a snapback", snapbackDiagram, 0,
       "O t O .\n"
       "X X O .\n"
       "O O . .\n"
       ". . . .",
       "P . . .\n"
       ". . . .\n"
       ". . . ."},
      {"black can capture another chain instead", snapbackWithOtherCaptureDiagram, 0,
       "O . O .\n"
       "X X O .\n"
       "O O X .\n"
       "X . . .",
       ". . . .\n"
       ". . . .\n"
       ". . . ."},
      {"two stones taken into a snapback", twoStoneSnapbackDiagram, 0,
       "O O t O\n"
       "X X X O\n"
       "O O O .\n"
       ". . . .",
       "P P . .\n"
       ". . . .\n"
       ". . . .\n"
       ". . . ."},
      {"black to move fills into the snapback all the same", snapbackWithOtherCaptureDiagram, 1,
       "O t O .\n"
       "X X O .\n"
       "O O X .\n"
       "X . . .",
       "P . . .\n"
       ". . . .\n"
       ". . . ."},
  };
  for (const auto& c : cases) {
    ForEachSymmetry(c.name, c.diagram, [&](GameRecord& r, int s) {
      r.moverIsBlack = c.moverIsBlack;
      UpdateChainTactics(r);
      EXPECT_EQ(MarkDiagram(r, 9, 9), Diagram(TransformDiagram(c.marks, s)));
      // Partners as P where the entry is the black chain's number.
      const int blackChain = ChainOf(r, TransformPoint(At(1, 2), s));
      const std::string partners = PrintBoard(
          [&](int p) {
            const int k = ChainOf(r, p);
            return k > 0 && r.snapbackPartner[k] != 0 ? (r.snapbackPartner[k] == blackChain ? "P" : "?")
                                                      : ".";
          });
      EXPECT_EQ(partners, Diagram(TransformDiagram(c.partners, s)));
      // A stone whose capture is a snapback is offered to nobody.
      for (int p = 0; p < gridSize; ++p) {
        if (ChainOf(r, p) > 0 && c.partners[0] == 'P') {
          EXPECT_NE(r.captureOption[ChainOf(r, p)], TransformPoint(At(1, 1), s)) << p;
        }
      }
    });
  }
}


// Black (4,4) in atari at (4,5): extending there gives two liberties, and
// white's ladder runs towards the lower left corner.
const char* ladderDiagram =
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . O . . . . .\n"
    ". . O X O . . . .\n"
    ". . . . O . . . .";

struct EscapeCase {
  const char* name;
  int extraBlackStone;  // 0 for none
  const char* escape;   // escapeLiberties seen on the stones
};

TEST(ChainTactics, EscapeLibertiesCountTheExtensionOnlyWhenNoLadderCatchesIt) {
  const EscapeCase cases[] = {
      {"the ladder works", 0,
       ". . . . .\n"
       ". . . . .\n"
       ". . . . .\n"
       ". . . . .\n"
       ". . . . ."},
      {"a black stone on the ladder's path breaks it", At(2, 7),
       ". . . . .\n"
       ". . . . .\n"
       ". . . . .\n"
       ". . . 2 ."},
      {"a black stone off the path does not", At(5, 7),
       ". . . . .\n"
       ". . . . .\n"
       ". . . . .\n"
       ". . . . .\n"
       ". . . . .\n"
       ". . . . .\n"
       ". . . . ."},
      {"an extension to four liberties needs no reading", At(4, 6),
       ". . . . .\n"
       ". . . . .\n"
       ". . . . .\n"
       ". . . 4 ."},
  };
  for (const auto& c : cases) {
    ForEachSymmetry(c.name, ladderDiagram, [&](GameRecord& r, int s) {
      if (c.extraBlackStone) PlayStone(r, black, TransformPoint(c.extraBlackStone, s));
      UpdateChainTactics(r);
      EXPECT_EQ(ChainTableDiagram(r, r.escapeLiberties, 9, 9), Diagram(TransformDiagram(c.escape, s)));
      EXPECT_EQ(r.atariLiberty[ChainOf(r, TransformPoint(At(4, 4), s))], TransformPoint(At(4, 5), s));
    });
  }
}

// A read needs room on the move list and the capture stack; without it the
// extension counts as escaping, and nothing is laid or lifted.
TEST(ChainTactics, StoneSurvivesLadderWithoutRoomToReadCountsAsEscaping) {
  auto r = MakePosition(ladderDiagram);
  const int extension = At(4, 5);
  EXPECT_FALSE(StoneSurvivesLadder(*r, black, white, extension)) << "the ladder works";
  EXPECT_FALSE(StoneSurvivesLadder(*r, black, white, At(4, 3))) << "an occupied point";
  const auto colours = r->boardColour;
  r->captureStackTop = captureStackSize - 1;  // a full stack
  EXPECT_TRUE(StoneSurvivesLadder(*r, black, white, extension));
  EXPECT_EQ(r->captureStackTop, captureStackSize - 1);
  EXPECT_EQ(r->boardColour, colours);
}

// Two white stones in atari touch one black chain.
const char* twoCapturesDiagram =
    ". O X O .\n"
    "X X X X .\n"
    ". . . . .";

TEST(ChainTactics, CaptureOptionIsTheStoneInAtariEarliestInTheMoveList) {
  for (int first : {At(2, 1), At(4, 1)}) {
    const int second = first == At(2, 1) ? At(4, 1) : At(2, 1);
    for (int s = 0; s < symmetryCount; ++s) {
      SCOPED_TRACE("first white stone " + std::to_string(first) + ", symmetry " + std::to_string(s));
      auto r = MakePosition(TransformDiagram(twoCapturesDiagram, s), TransformPoints({first, second}, s));
      UpdateChainTactics(*r);
      const int blackChain = ChainOf(*r, TransformPoint(At(3, 2), s));
      EXPECT_EQ(r->captureOption[blackChain], TransformPoint(first, s));
      EXPECT_EQ(r->captureOption[ChainOf(*r, TransformPoint(At(2, 1), s))], 0);
      EXPECT_EQ(r->captureOption[ChainOf(*r, TransformPoint(At(4, 1), s))], 0);
    }
  }
}

TEST(ChainTactics, TwoLibertyChainsGetTheirLibertiesInFloodOrderOthersKeepTheirEntries) {
  auto r = MakePosition(
      ". O . .\n"
      "O X O .\n"
      ". X . .\n"
      ". O . .");
  for (int k = 1; k <= r->chainCount; ++k) {
    r->firstLiberty[k] = 77;  // entries of an older position
    r->secondLiberty[k] = 78;
  }
  UpdateChainTactics(*r);
  int twoLibertyChains = 0;
  for (int p : {At(2, 1), At(1, 2), At(2, 2), At(3, 2), At(2, 4)}) {
    SCOPED_TRACE(p);
    const int k = ChainOf(*r, p);
    int first = 0;
    int second = 0;
    if (r->chainLiberties[p] == 2) {
      ++twoLibertyChains;
      ASSERT_TRUE(FindTwoLiberties(*r, p, first, second));
      EXPECT_EQ(r->firstLiberty[k], first);
      EXPECT_EQ(r->secondLiberty[k], second);
    } else {
      EXPECT_EQ(r->firstLiberty[k], 77);
      EXPECT_EQ(r->secondLiberty[k], 78);
    }
  }
  EXPECT_EQ(twoLibertyChains, 3) << "the black pair and two white stones";
  // Found from the chain's newest stone (2,3): the next column first.
  EXPECT_EQ(r->firstLiberty[ChainOf(*r, At(2, 2))], At(3, 3));
  EXPECT_EQ(r->secondLiberty[ChainOf(*r, At(2, 2))], At(1, 3));
}

TEST(ChainTactics, ATwoLibertyChainWithoutTwoLibertiesReportsAndZeroesItsEntries) {
  // The bookkeeping says two liberties where the chain has one.
  auto r = MakePosition(
      "X O .\n"
      ". O .");
  RecordingWindow window;
  r->window = &window;
  const int chain = ChainOf(*r, At(1, 1));
  ASSERT_EQ(r->chainLiberties[At(1, 1)], 1);
  r->chainLiberties[At(1, 1)] = 2;
  r->firstLiberty[chain] = At(5, 5);  // stale entries of an older position
  r->secondLiberty[chain] = At(6, 6);
  UpdateChainTactics(*r);
  EXPECT_EQ(window.Text(TextSlot::Label20), "teinfo err!");
  EXPECT_EQ(r->firstLiberty[chain], 0);
  EXPECT_EQ(r->secondLiberty[chain], 0);
  // A finder that reads the zeroed entries as liberties finds nothing there.
  r->groupLabel[At(1, 1)] = -12;
  EXPECT_EQ(DeadChainRescueThreat(*r, black), 0);
}

TEST(ChainTactics, ThePassClearsTheAnalysisTablesOfEveryChainAndSetsTheSideCode) {
  auto r = MakePosition(
      ". X O\n"
      "X O .");
  ChainTable* cleared[] = {&r->atariLiberty, &r->koShapeFlag, &r->escapeLiberties, &r->snapbackPartner,
                           &r->captureOption, &r->onePointEyeKeyPoint, &r->chainStatusDigit,
                           &r->eyeShapeFlag, &r->racePartner, &r->eyeShapeUsed, &r->neighbourLabel};
  for (ChainTable* t : cleared) t->fill(9);
  r->blackBonus = 4;
  r->whiteBonus = 5;
  r->moverIsBlack = 1;
  UpdateChainTactics(*r);
  EXPECT_EQ(r->chainTableUsedBytes, (r->chainCount + 1) * 4);
  EXPECT_EQ(r->moverSideCode, 1);
  EXPECT_EQ(r->blackBonus, 0);
  EXPECT_EQ(r->whiteBonus, 0);
  for (size_t t = 0; t < std::size(cleared); ++t) {
    for (int k = 0; k <= r->chainCount; ++k) {
      if (cleared[t] == &r->atariLiberty || cleared[t] == &r->koShapeFlag || cleared[t] == &r->captureOption ||
          cleared[t] == &r->escapeLiberties) {
        continue;  // filled again below
      }
      EXPECT_EQ((*cleared[t])[k], 0) << "table " << t << " chain " << k;
    }
    EXPECT_EQ((*cleared[t])[r->chainCount + 1], 9) << "table " << t << ": beyond the used chains";
  }
  EXPECT_EQ(r->atariLiberty[0], 0);
  EXPECT_EQ(r->moverSideCode, 1);
  r->moverIsBlack = 0;
  UpdateChainTactics(*r);
  EXPECT_EQ(r->moverSideCode, 2);
}

}  // namespace
}  // namespace go::test
