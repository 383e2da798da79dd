// True/false tables of the three- and four-liberty books' reading probes, and
// the proposals of the two that propose their rule's point themselves.
#include "engine/rulebooks/liberty_reading_probes.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "game/board_predicates.h"
#include "game/codes.h"
#include "tests/engine/rulebooks/probe_table.h"

namespace go::test {
namespace {

constexpr int jumpLibertyReason = 314;
constexpr int secondLineConnectionReason = 317;

// One case of a probe that proposes: the position, the call's points and the
// proposals expected (column, row, value in the diagram).
struct ProposalCase {
  std::string name;
  std::string diagram;
  std::vector<std::array<int, 2>> points;
  std::vector<std::array<int, 3>> expected;
  Prepare prepare = {};
};

using ProposingCall = std::function<void(GameRecord&, const std::vector<int>& points)>;

// Runs each case in the symmetries and checks the proposals of reason, in any
// order, and that the call left everything else as it found it.
void CheckProposalTable(const std::vector<ProposalCase>& cases, const ProposingCall& call, int reason,
                        const std::vector<int>& symmetries = allSymmetries) {
  for (const ProposalCase& c : cases) {
    for (int s : symmetries) {
      SCOPED_TRACE(c.name + ", symmetry " + std::to_string(s));
      CheckProposals(
          c.diagram, LastStoneOf(c.diagram), c.expected, c.prepare, s,
          [&](GameRecord& r, int, int) {
            std::vector<int> points;
            for (const auto& [column, row] : c.points) points.push_back(Seen(column, row, s));
            call(r, points);
          },
          reason, readingScratch);
    }
  }
}

TEST(HasFewDiagonalsOfColour, NoDiagonalOfTheColourOrOneAwayFromTheFirstLine) {
  const std::string empty9 = ". . . . . . .\n. . . . . . .\n. . . . . . .\n. . . . . . .\n. . . . . . X";
  const std::vector<ProbeCase> cases = {
      {"no diagonal", empty9, {{4, 3}}, 1},
      {"a black diagonal does not count", Edited(empty9, {{3, 2, "X"}}), {{4, 3}}, 1},
      {"one white diagonal off the first line", Edited(empty9, {{3, 2, "O"}}), {{4, 3}}, 1},
      {"two white diagonals", Edited(empty9, {{3, 2, "O"}, {5, 4, "O"}}), {{4, 3}}, 0},
      {"one white diagonal on the first line", Edited(empty9, {{3, 2, "O"}}), {{4, 1}}, 0},
      {"a white stone beside, none diagonal, on the first line", Edited(empty9, {{3, 1, "O"}}), {{4, 1}}, 1},
  };
  CheckProbeTable(cases, Asked(HasFewDiagonalsOfColour, white));
}

// Black's (5,5)-(5,6) under white's (5,4), which black's (4,4) and (6,4)
// leave one liberty.
const std::string whiteInAtariAbove =
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . X O X .\n"
    ". . . . X . .\n"
    ". . . . X . .\n"
    ". . . . . . .";

TEST(TouchesCapturableShortChain, AShortWhiteChainMarkedCapturableOtherThanX) {
  // Points: a stone of j, a stone of x.
  const std::vector<ProbeCase> cases = {
      {"label -1", whiteInAtariAbove, {{5, 5}, {7, 7}}, 1, Labels({{5, 4, -1}})},
      {"label -14", whiteInAtariAbove, {{5, 5}, {7, 7}}, 1, Labels({{5, 4, -14}})},
      {"label -15", whiteInAtariAbove, {{5, 5}, {7, 7}}, 0, Labels({{5, 4, -15}})},
      {"a label above 0", whiteInAtariAbove, {{5, 5}, {7, 7}}, 0},
      {"the chain x", whiteInAtariAbove, {{5, 5}, {5, 4}}, 0, Labels({{5, 4, -1}})},
      {"three liberties", Edited(whiteInAtariAbove, {{4, 4, "."}, {6, 4, "."}}), {{5, 5}, {7, 7}}, 0,
       Labels({{5, 4, -1}})},
      {"two liberties", Edited(whiteInAtariAbove, {{6, 4, "."}}), {{5, 5}, {7, 7}}, 1, Labels({{5, 4, -1}})},
  };
  CheckProbeTable(cases, AskedOfChains(TouchesCapturableShortChain, white));
}

// Black's (5,4) with two liberties above the point t = (5,5); white's (4,4),
// in atari between black's (3,4), (5,4) and (4,5), diagonal to t beside it.
const std::string besideLiberty =
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . X O X O .\n"
    ". . . X . . .\n"
    ". . . . . . .\n"
    ". . . . . . .";

TEST(TwoLibertyNeighbourOfLiberty, ATwoLibertyNeighbourNotBesideAnAtariOnChainJ) {
  // Points: t, a stone of j.
  const std::string noAtari = Edited(besideLiberty, {{3, 4, "."}, {4, 5, "."}, {9, 9, "X"}});
  const std::vector<ProbeCase> cases = {
      {"a two-liberty neighbour", noAtari, {{5, 5}, {9, 9}}, 1},
      {"three liberties", Edited(noAtari, {{6, 4, "."}}), {{5, 5}, {9, 9}}, 0},
      {"no neighbour", noAtari, {{7, 7}, {9, 9}}, 0},
      {"an atari diagonal beside chain j", besideLiberty, {{5, 5}, {4, 5}}, 0},
      {"the atari diagonal a ko", besideLiberty, {{5, 5}, {4, 5}}, 1, ChainEntry(&GameRecord::koShapeFlag, 4, 4, 1)},
      {"the atari diagonal beside another chain", besideLiberty, {{5, 5}, {3, 4}}, 1},
  };
  CheckProbeTable(cases, [](GameRecord& r, const std::vector<int>& p) {
    return TwoLibertyNeighbourOfLiberty(r, black, p[0], ChainOf(r, p[1]));
  });
}

// Black's (5,2) under white's (5,3) with the liberties (4,2), (6,2) and
// (5,1); white's (4,1) beside the last.
const std::string lastLibertyOnEdge =
    ". . . O . . . .\n"
    ". . . . X . . .\n"
    ". . . . O . . .\n"
    ". . . . . . . .";

TEST(RemainingLibertyTest, TheLastLibertyGoodForWhiteAndNarrowForBlack) {
  // Points: q, r, s.
  const std::vector<std::array<int, 2>> points = {{4, 2}, {6, 2}, {5, 2}};
  const std::vector<ProbeCase> cases = {
      {"the last liberty", lastLibertyOnEdge, points, 1},
      {"q occupied", Edited(lastLibertyOnEdge, {{4, 2, "O"}}), points, 0},
      {"r occupied", Edited(lastLibertyOnEdge, {{6, 2, "O"}}), points, 0},
      {"black would have four liberties there", Edited(lastLibertyOnEdge, {{4, 1, "."}}), points, 0},
      {"white would be in atari there", Edited(lastLibertyOnEdge, {{6, 1, "X"}, {3, 1, "X"}}), points, 0},
  };
  CheckProbeTable(cases, Asked(RemainingLibertyTest, white, black));
}

// Black's s = (4,2) beside white's (3,2) and black's n = (5,1) beside
// white's (6,1): white's block at q = (5,2) leaves s two liberties and n the
// one they share.
const std::string blockLadder =
    ". . . . X O .\n"
    ". . O X . . .\n"
    ". . . . . . .\n"
    ". . . . . . .";

TEST(BlockLadderProbe, WhitesBlockLaddersTheChain) {
  // Points: s, n, q.
  const std::vector<std::array<int, 2>> points = {{4, 2}, {5, 1}, {5, 2}};
  const std::vector<ProbeCase> cases = {
      {"caught after the block", blockLadder, points, 1},
      {"q occupied", Edited(blockLadder, {{5, 2, "O"}}), points, 0},
      {"s with three liberties beside the block", Edited(blockLadder, {{3, 2, "."}}), points, 0},
  };
  CheckProbeTable(cases, Asked(BlockLadderProbe, black, white));
}

// Black's s = (4,4) and n = (5,3) beside white's (5,2), (6,3) and (3,4):
// white's block at q = (5,4) leaves n the one liberty t = (4,3), which s
// shares. Black's stone at t joins the two with three liberties, and the
// ladder fails; without that stone s would be caught.
const std::string blockBesideShared =
    ". . . . . . . . .\n"
    ". . . . O . . . .\n"
    ". . . . X O . . .\n"
    ". . O X . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .";

TEST(BlockLadderProbe, BlacksStoneAtTheLastLibertyOfN) {
  // Points: s, n, q.
  const std::vector<std::array<int, 2>> points = {{4, 4}, {5, 3}, {5, 4}};
  const std::vector<ProbeCase> cases = {
      {"black's stone at t joins s to n", blockBesideShared, points, 0},
      {"black's stone at t would have two liberties: s caught", Edited(blockBesideShared, {{3, 3, "O"}}), points,
       1},
  };
  CheckProbeTable(cases, Asked(BlockLadderProbe, black, white));
}

// Black's s = (5,5) and the jump stone (7,5), the cut points q1 = (5,4),
// q2 = (6,4), q3 = (6,5), p1 = (7,4).
const std::string jumpCut =
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . X . X . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .";

TEST(JumpCutProbe, TheCutPointNarrowForBlackOrTheChainRead) {
  // Points: p1, p2, s, q1, q2, q3.
  const std::vector<std::array<int, 2>> points = {{7, 4}, {7, 5}, {5, 5}, {5, 4}, {6, 4}, {6, 5}};
  const std::vector<ProbeCase> cases = {
      {"black's stone at q2 would have two liberties", Edited(jumpCut, {{7, 4, "O"}, {6, 3, "O"}}), points, 1},
      {"open ground: the cut fails", jumpCut, points, 0},
      {"q1 occupied", Edited(jumpCut, {{5, 4, "O"}, {7, 4, "O"}, {6, 3, "O"}}), points, 0},
      {"s without a liberty besides q1 and q3", Edited(jumpCut, {{4, 5, "O"}, {5, 6, "O"}}), points, 0},
      {"the last liberty beside black's two-liberty (5,7)",
       Edited(jumpCut, {{4, 5, "O"}, {5, 7, "X"}, {4, 7, "O"}, {6, 7, "O"}}), points, 1},
      {"the last liberty without it", Edited(jumpCut, {{4, 5, "O"}, {4, 7, "O"}, {6, 7, "O"}}), points, 0},
  };
  CheckProbeTable(cases, Asked(JumpCutProbe, black, white));
}

// The reads after the last liberty t = (5,6) of s: white's (4,5) leaves s
// the liberties q1, q3 and t.
const std::string jumpCutReads = Edited(jumpCut, {{4, 5, "O"}});

TEST(JumpCutProbe, TheThreeLibertyNeighbourOfTheLastLiberty) {
  // Black's g = (5,7) beside t with three liberties, white's (4,7) and (4,8)
  // beside it. Black's (5,3) leaves white's cut at q1 two liberties, so the
  // reads on the cut stones do not answer.
  const std::string threeLibertyNeighbour = Edited(
      jumpCutReads, {{4, 6, "O"}, {4, 7, "O"}, {4, 8, "O"}, {6, 8, "O"}, {5, 7, "X"}, {5, 3, "X"}});
  const std::vector<std::array<int, 2>> points = {{7, 4}, {7, 5}, {5, 5}, {5, 4}, {6, 4}, {6, 5}};
  const std::vector<ProbeCase> cases = {
      {"g caught after white's stone at t", threeLibertyNeighbour, points, 1},
      {"g escapes to black's (6,8)", Edited(threeLibertyNeighbour, {{6, 8, "X"}}), points, 0},
      {"white's stone at t with two liberties: g not read", Edited(threeLibertyNeighbour, {{4, 6, "."}}), points, 0},
  };
  CheckProbeTable(cases, Asked(JumpCutProbe, black, white));
}

TEST(JumpCutProbe, TheReadsAfterTheThreeCutStones) {
  const std::vector<std::array<int, 2>> points = {{7, 4}, {7, 5}, {5, 5}, {5, 4}, {6, 4}, {6, 5}};
  // Black's (5,7) gives the stone at t room and white's (6,6) keeps the cut
  // at q3: neither cut stone is caught, and the jump stone is read.
  const std::string stepSevenRead = Edited(jumpCutReads, {{5, 7, "X"}, {6, 6, "O"}});
  const std::vector<ProbeCase> cases = {
      {"black's stone at t caught", Edited(jumpCutReads, {{4, 6, "O"}, {6, 6, "O"}}), points, 1},
      {"black's stone at t free", jumpCutReads, points, 0},
      {"black's stone at q2 caught", Edited(jumpCutReads, {{6, 3, "O"}, {8, 4, "O"}, {7, 3, "O"}}), points, 1},
      {"white's cut at q1 cramped", Edited(jumpCutReads, {{4, 6, "O"}, {6, 6, "O"}, {5, 3, "X"}}), points, 0},
      {"the jump stone p2 with three liberties", Edited(jumpCutReads, {{8, 5, "O"}}), points, 1},
      {"p2 with three liberties, black's stone at q2 with six", Edited(jumpCutReads, {{8, 5, "O"}, {6, 3, "X"}}),
       points, 0},
      {"p2 with five liberties", Edited(jumpCutReads, {{8, 5, "X"}}), points, 0},
      {"p1 occupied", Edited(jumpCutReads, {{8, 5, "O"}, {7, 4, "X"}}), points, 0},
      {"p2 laddered after white's stone at p1", stepSevenRead, points, 1},
      {"black's (8,6) breaks the ladder", Edited(stepSevenRead, {{8, 6, "X"}}), points, 0},
      {"white's stone at p1 would have two liberties", Edited(stepSevenRead, {{7, 3, "X"}}), points, 0},
  };
  CheckProbeTable(cases, Asked(JumpCutProbe, black, white));
}

// Black's s = (4,1) on the first line: white's cut at q3 = (5,1) beside
// white's (6,1) against black's q2 = (5,2), then white's atari at q1 = (4,2)
// beside white's (4,3), drives it towards white's (2,2).
const std::string cutLadder =
    ". . . X . O .\n"
    ". O . . . . .\n"
    ". . . O . . .\n"
    ". . . . . . .";

TEST(CutLadderProbe, WhitesCutLaddersTheChain) {
  // Points: p, s, q1, q2, q3.
  const std::vector<std::array<int, 2>> points = {{6, 2}, {4, 1}, {4, 2}, {5, 2}, {5, 1}};
  const std::vector<ProbeCase> cases = {
      {"caught along the edge", cutLadder, points, 1},
      {"q2 occupied", Edited(cutLadder, {{5, 2, "O"}}), points, 0},
      {"a black stone in the ladder's path", Edited(cutLadder, {{2, 2, "X"}}), points, 0},
      {"s without a liberty besides q1 and q3", Edited(cutLadder, {{3, 1, "O"}}), points, 0},
  };
  CheckProbeTable(cases, Asked(CutLadderProbe, black, white));
}

TEST(CutLadderProbe, ThePartnerWithThreeLibertiesReadWhenTheLaddersFail) {
  // Black's (2,2) breaks both ladders. Black's p = (6,2) beside white's (6,1)
  // joins black's q2 and, with white's q1 played as well, the two are caught
  // under white's (5,3) and (7,3); white's (7,1) keeps the cut out of atari.
  const std::string partner =
      Edited(cutLadder, {{2, 2, "X"}, {6, 2, "X"}, {5, 3, "O"}, {7, 3, "O"}, {7, 1, "O"}});
  const std::vector<std::array<int, 2>> points = {{6, 2}, {4, 1}, {4, 2}, {5, 2}, {5, 1}};
  const std::vector<ProbeCase> cases = {
      {"p caught after white's stone at q1", partner, points, 1},
      {"p escapes to black's (7,3)", Edited(partner, {{7, 3, "X"}}), points, 0},
      {"p with four liberties", Edited(partner, {{6, 1, "."}}), points, 0},
  };
  CheckProbeTable(cases, Asked(CutLadderProbe, black, white));
}

// Black's s = (2,1) beside white's (3,1), with two liberties (1,1) and (2,2).
const std::string cornerLadder =
    ". X O . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .";

TEST(DoubleApproachLadder, TheFourStonesThenTheLadderOnTheTwoLiberties) {
  // Points: s, l2, l1, x4, x3, x2, x1.
  const std::vector<std::array<int, 2>> points = {{2, 1}, {1, 1}, {2, 2}, {8, 8}, {8, 7}, {7, 8}, {7, 7}};
  const std::vector<ProbeCase> cases = {
      {"caught in the corner", cornerLadder, points, 1},
      {"x1 occupied", Edited(cornerLadder, {{7, 7, "O"}}), points, 0},
      {"l1 occupied", Edited(cornerLadder, {{2, 2, "O"}}), points, 0},
      {"white would have one liberty at either", Edited(cornerLadder, {{3, 2, "X"}, {2, 3, "X"}}), points, 0},
  };
  CheckProbeTable(cases, Asked(DoubleApproachLadder, white, black));
}

// Black's s = (5,5), the jump stone (7,5) across q2 = (6,5), q1 = (5,4)
// open; with both blocked the last liberty t = (5,6) touches black's
// two-liberty (5,7).
const std::string jumpLiberty =
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . O X . X . .\n"
    ". . . . . . . . .\n"
    ". . . O X . . . .\n"
    ". . . . O . . . .\n"
    ". . . . . . . . .";

TEST(JumpLibertyProbe, ProposesBesideTheTwoLibertyNeighbourOfTheLastLiberty) {
  // Points: q1, q2, s.
  const std::vector<std::array<int, 2>> points = {{5, 4}, {6, 5}, {5, 5}};
  const Prepare roomy = Steps({[](GameRecord& r, int s) { r.groupLabel[Seen(5, 6, s)] = regionUnderEvaluation + 1; },
                               [](GameRecord& r, int s) { r.groupLabel[Seen(6, 5, s)] = regionUnderEvaluation + 1; }});
  const std::vector<ProposalCase> mover = {
      {"the free diagonal beside the neighbour", jumpLiberty, points, {{6, 7, 1}}},
      {"its outer point white: the last liberty", Edited(jumpLiberty, {{7, 7, "O"}}), points, {{5, 6, 1}}},
      {"both in territory: the jump point", Edited(jumpLiberty, {{7, 7, "O"}}), points, {{6, 5, 1}}, roomy},
      {"a black diagonal of the last liberty", Edited(jumpLiberty, {{6, 7, "X"}}), points, {}},
      {"the jump point marked", jumpLiberty, points, {}, PointMark(6, 5, koMark)},
      {"q1 occupied", Edited(jumpLiberty, {{5, 4, "O"}}), points, {}},
      {"no two-liberty neighbour", Edited(jumpLiberty, {{5, 8, "."}}), points, {}},
      {"white's stone at the last liberty would be in atari", Edited(jumpLiberty, {{6, 6, "X"}}), points, {}},
  };
  CheckProposalTable(mover, [](GameRecord& r, const std::vector<int>& p) {
    JumpLibertyProbe(r, white, black, 1, p[0], p[1], p[2]);
  }, jumpLibertyReason);
  const std::vector<ProposalCase> other = {
      {"the last liberty", jumpLiberty, points, {{5, 6, 1}}},
      {"a black diagonal of the last liberty", Edited(jumpLiberty, {{6, 7, "X"}}), points, {}},
      {"white's stone at the last liberty in atari: no matter", Edited(jumpLiberty, {{6, 6, "X"}}), points,
       {{5, 6, 1}}},
  };
  CheckProposalTable(other, [](GameRecord& r, const std::vector<int>& p) {
    JumpLibertyProbe(r, white, black, 2, p[0], p[1], p[2]);
  }, jumpLibertyReason);
}

TEST(JumpLibertyRule, TriesTheProbeInEachFrameOfTheJump) {
  const std::vector<ProposalCase> cases = {
      {"one frame holds", jumpLiberty, {{5, 5}}, {{5, 6, 1}}},
      {"no jump stone", Edited(jumpLiberty, {{7, 5, "."}, {9, 9, "X"}}), {{5, 5}}, {}},
      {"a black stone beside the jump point", Edited(jumpLiberty, {{6, 6, "X"}}), {{5, 5}}, {}},
  };
  CheckProposalTable(cases, [](GameRecord& r, const std::vector<int>& p) { JumpLibertyRule(r, white, black, 2, p[0]); },
                     jumpLibertyReason);
}

// Black's s = (2,5) on the second line between (1,5) and (3,5), hemmed in by
// white's (3,4), (4,5), (3,6); the same frame above and below it: white's
// (2,3) and (2,7) with two liberties each.
const std::string secondLineConnection =
    ". . . . .\n"
    ". X . . .\n"
    ". O X . .\n"
    ". . O . .\n"
    "X X X O .\n"
    ". . O . .\n"
    ". O X . .\n"
    ". X . . .\n"
    ". . . . .";

// The rule over its frames in every symmetry. The frame whose point (0, 1)
// is the board point below s (or right of it, for the row frames) comes
// first: in the diagram that is the side of (2,6) or the side of (2,4),
// depending on the symmetry; a case gives the proposal for each.
TEST(SecondLineConnectionRule, StopsAtTheFirstFrameWhoseShapeHolds) {
  struct Case {
    std::string name;
    std::string diagram;
    int type;
    std::vector<std::array<int, 3>> belowFirst;
    std::vector<std::array<int, 3>> aboveFirst;
  };
  const std::string belowNotWhite = Edited(secondLineConnection, {{2, 7, "X"}, {2, 8, "O"}, {3, 7, "O"}});
  const std::vector<Case> cases = {
      {"the first frame fires", secondLineConnection, 1, {{1, 6, 4}}, {{1, 4, 4}}},
      {"the first frame fires for the colour to move", secondLineConnection, 2, {{1, 7, 4}}, {{1, 3, 4}}},
      {"below: the shape holds, the liberty test fails", Edited(secondLineConnection, {{1, 8, "X"}}), 1, {},
       {{1, 4, 4}}},
      {"below: the shape holds, the stone at (0,2) not white", belowNotWhite, 1, {}, {{1, 4, 4}}},
      {"below: the shape fails", Edited(secondLineConnection, {{1, 6, "O"}}), 1, {{1, 4, 4}}, {{1, 4, 4}}},
      // White's (1,4) leaves s the one liberty (2,4) besides (1,6) and (2,6),
      // and the frame above without its shape: white's stone at (2,4) joins
      // white's (1,4), (2,3) and (3,4) with the liberties (1,3) and (4,4).
      {"below: white's stone at the last liberty escapes", Edited(secondLineConnection, {{1, 4, "O"}}), 1,
       {{1, 6, 4}}, {{1, 6, 4}}},
      {"below: black's (4,4) leaves it one liberty", Edited(secondLineConnection, {{1, 4, "O"}, {4, 4, "X"}}), 1, {},
       {}},
  };
  for (const Case& c : cases) {
    for (int s = 0; s < symmetryCount; ++s) {
      SCOPED_TRACE(c.name + ", symmetry " + std::to_string(s));
      const int stone = Seen(2, 5, s);
      const int below = Seen(2, 6, s);
      const bool belowFirst = below == stone + 1 || below == stone + 21;
      CheckProposals(
          c.diagram, At(2, 5), belowFirst ? c.belowFirst : c.aboveFirst, {}, s,
          [&](GameRecord& r, int a, int b) { SecondLineConnectionRule(r, a, b, c.type, LastMove(r)); },
          secondLineConnectionReason, readingScratch);
    }
  }
}

// Black's four-liberty s = (7,8)-(7,9) on the edge under white's (7,7), with
// black's two-liberty chains (6,7) and (8,7) on its diagonals: white's
// approaches at (6,8) and (8,8) against black's extensions at (6,6) and
// (8,6) leave the chain caught on (6,9) and (8,9) along the edge.
const std::string doubleApproach =
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .\n"
    ". . . . . . O . .\n"
    ". . . . . . O . .\n"
    ". . . . O X O X O\n"
    ". . . . . . X . .\n"
    ". . . . . . X . .";

TEST(DoubleApproachPoint, TheApproachPointOfTheFirstOfTwoDiagonalChains) {
  // At symmetry 0 the diagonal (6,7) is looked at first; in every symmetry
  // the answer is one of the two approach points.
  CheckOnEachSymmetry(
      "two diagonal chains", doubleApproach, At(7, 9), {},
      [](GameRecord& r, int s) {
        const int point = DoubleApproachPoint(r, white, black, Seen(7, 8, s));
        if (s == 0) {
          EXPECT_EQ(PointName(point), PointName(At(6, 8)));
        }
        EXPECT_TRUE(point == Seen(6, 8, s) || point == Seen(8, 8, s)) << PointName(point);
      },
      allSymmetries, readingScratch);
  // Both approach points of the one two-liberty diagonal (6,7): the walk
  // ends there, and with both blocked the diagonal has no liberty left.
  const std::string oneDiagonal = Edited(doubleApproach, {{7, 7, "."},
                                                          {7, 6, "."},
                                                          {7, 5, "."},
                                                          {8, 7, "."},
                                                          {9, 7, "."},
                                                          {6, 6, "O"},
                                                          {8, 9, "O"}});
  const std::vector<ProbeCase> cases = {
      {"one diagonal chain", Edited(doubleApproach, {{8, 7, "."}}), {{7, 8}}, 0},
      {"both approach points marked", doubleApproach, {{7, 8}}, 0,
       Steps({PointMark(6, 8, koMark), PointMark(8, 8, koMark)})},
      {"both approach points from one diagonal chain", oneDiagonal, {{7, 8}}, 0},
  };
  CheckPointTable(cases, Asked(DoubleApproachPoint, white, black));
}

// The same shape three lines up, white's (7,7) under s = (7,5)-(7,6): after
// the approaches the ladder runs towards the right edge.
const std::string doubleApproachAbove =
    ". . . . . . . . .\n"
    ". . . . . . O . .\n"
    ". . . . . . O . .\n"
    ". . . . O X O X O\n"
    ". . . . . . X . .\n"
    ". . . . . . X . .\n"
    ". . . . . . O . .\n"
    ". . . . . . . . .\n"
    ". . . . . . . . .";

TEST(DoubleApproachPoint, ABreakerStoneStopsTheLadder) {
  CheckOnEachSymmetry(
      "the ladder caught", doubleApproachAbove, At(7, 6), {},
      [](GameRecord& r, int s) {
        const int point = DoubleApproachPoint(r, white, black, Seen(7, 5, s));
        EXPECT_TRUE(point == Seen(6, 5, s) || point == Seen(8, 5, s)) << PointName(point);
      },
      allSymmetries, readingScratch);
  const std::vector<ProbeCase> cases = {
      {"black's (9,6) breaks it", Edited(doubleApproachAbove, {{9, 6, "X"}}), {{7, 5}}, 0},
  };
  CheckPointTable(cases, Asked(DoubleApproachPoint, white, black));
}

}  // namespace
}  // namespace go::test
