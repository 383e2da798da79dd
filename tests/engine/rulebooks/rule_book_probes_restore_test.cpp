// One check over every shape predicate and reading probe of the liberty rule
// books: on analysed positions of random games each leaves the record as it found it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/rulebooks/liberty_reading_probes.h"
#include "engine/rulebooks/liberty_shape_tests.h"
#include "engine/rulebooks/shape_predicates.h"
#include "game/board_predicates.h"
#include "game/geometry.h"
#include "tests/support/board_diagram.h"
#include "tests/support/record_snapshot.h"
#include "tests/support/rule_position.h"

namespace go::test {
namespace {

// Every operation asked around the point p with its neighbours as the other
// points, for both colours; the records of the one that changed something show.
void AskEverything(GameRecord& r, int p, int x) {
  const int o = Opponent(x);
  const int e = p + 21;
  const int w = p - 21;
  const int n = p - 1;
  const int s = p + 1;
  const int chain = ChainOf(r, p);
  const int other = ChainOf(r, e);
  const std::vector<std::pair<const char*, std::function<void()>>> asks = {
      {"HasLabelledNeighbourStone", [&] { HasLabelledNeighbourStone(r, x, p); }},
      {"ThirdLineOpenShape", [&] { ThirdLineOpenShape(r, x, p); }},
      {"LibertyRaceChoice", [&] { LibertyRaceChoice(r, x, e, chain, w); }},
      {"HasNoUnansweredAtari", [&] { HasNoUnansweredAtari(r, chain, other, n, s); }},
      {"EscapesAfterThreeBlocks", [&] { EscapesAfterThreeBlocks(r, x, p, e, n, s); }},
      {"SecondLineShapeAfterMove", [&] { SecondLineShapeAfterMove(r, x, o, e, p); }},
      {"GroupFreeLiberty", [&] { GroupFreeLiberty(r, r.groupLabel[p], e, w); }},
      {"NoWeakDeadMarkNeighbour", [&] { NoWeakDeadMarkNeighbour(r, x, chain, other); }},
      {"FewFirstLineContacts", [&] { FewFirstLineContacts(r, x, chain); }},
      {"TwoLibertyNeighbourApart", [&] { TwoLibertyNeighbourApart(r, p, chain, other); }},
      {"LoneContactLadder", [&] { LoneContactLadder(r, x, o, other, chain, e, p); }},
      {"ThrowInMove", [&] { ThrowInMove(r, x, o, p); }},
      {"HasOtherAtariNeighbour", [&] { HasOtherAtariNeighbour(r, x, chain, other); }},
      {"TwoPointBlockRead", [&] { TwoPointBlockRead(r, x, o, w, p, e); }},
      {"FlankingAttackRead", [&] { FlankingAttackRead(r, x, o, n, s, p + 20, p + 22, w, e); }},
      {"IsCapturableAfterAttackerPair", [&] { IsCapturableAfterAttackerPair(r, o, x, p, e, w); }},
      {"TrialStoneLibertyTest", [&] { TrialStoneLibertyTest(r, o, x, e, p); }},
      {"AtariSideOfTwoLiberties", [&] { AtariSideOfTwoLiberties(r, x, p, e); }},
      {"HasNoWeakNeighbourNorEyeLiberty", [&] { HasNoWeakNeighbourNorEyeLiberty(r, o, chain); }},
      {"LooseStoneTest", [&] { LooseStoneTest(r, x, p); }},
      {"UnitFacesNoWeakChain", [&] { UnitFacesNoWeakChain(r, o, r.groupLabel[p]); }},
      {"ThirdLineShape", [&] { ThirdLineShape(r, p); }},
      {"SecondLineShape", [&] { SecondLineShape(r, x, p); }},
      {"JumpNetPattern", [&] { JumpNetPattern(r, x, o, e, p); }},
      {"LadderAfterThreeStones", [&] { LadderAfterThreeStones(r, x, o, p + 42, p, e, n, s, w); }},
      {"SelfAtariLibertyProbe", [&] { SelfAtariLibertyProbe(r, x, o, p, e); }},
      {"JumpLibertyRule", [&] { JumpLibertyRule(r, o, x, 1, p); }},
      {"JumpLibertyRule type 2", [&] { JumpLibertyRule(r, o, x, 2, p); }},
      {"JumpCutProbe", [&] { JumpCutProbe(r, x, o, p + 41, p + 42, p, n, p + 20, e); }},
      {"CutLadderProbe", [&] { CutLadderProbe(r, x, o, p + 43, p, s, p + 22, e); }},
      {"RemainingLibertyTest", [&] { RemainingLibertyTest(r, o, x, e, s, p); }},
      {"BlockLadderProbe", [&] { BlockLadderProbe(r, x, o, p, w, p + 20); }},
      {"SecondLineConnectionRule", [&] { SecondLineConnectionRule(r, x, o, 1, p); }},
      {"DoubleApproachPoint", [&] { DoubleApproachPoint(r, o, x, p); }},
      {"DoubleApproachLadder", [&] { DoubleApproachLadder(r, o, x, p, e, w, n, s, p + 20, p + 22); }},
  };
  for (const auto& [name, ask] : asks) {
    const RecordSnapshot before(r);
    const int patAnswer = r.patAnswer;
    const std::vector<int> moves(r.moveList.begin(), r.moveList.begin() + r.moveCount + 1);
    ask();
    EXPECT_TRUE(std::equal(moves.begin(), moves.end(), r.moveList.begin())) << name << " changed the moves played";
    for (const std::string& part : ChangedParts(before, RecordSnapshot(r))) {
      // The capture readers keep their scratch in the reading maps and above
      // the moves played; the self-atari probe marks its liberty in regionOwner.
      if (std::find(readingScratch.begin(), readingScratch.end(), part) != readingScratch.end()) continue;
      if (part == "regionOwner" && std::string(name) == "SelfAtariLibertyProbe") continue;
      ADD_FAILURE() << name << " at " << PointName(p) << " changed " << part;
    }
    if (std::string(name) != "SelfAtariLibertyProbe") {
      EXPECT_EQ(r.patAnswer, patAnswer) << name;
    }
  }
}

TEST(RuleBookProbes, LeaveEveryMapAsTheyFoundItOnAnalysedRandomGames) {
  int asked = 0;
  for (unsigned seed = 1; seed <= 6; ++seed) {
    const std::vector<int> game = RandomLegalGame(seed, 40 + 6 * static_cast<int>(seed), 3);
    auto r = std::make_unique<GameRecord>();
    PlayMoves(*r, game);
    if (r->moveCount < 2 || LastMove(*r) == 0) continue;
    Analysed()(*r, 0);
    for (int p = firstScanPoint; p <= lastScanPoint; ++p) {
      if (!IsOnBoard(p)) continue;
      AskEverything(*r, p, IsStone(*r, p) ? r->boardColour[p] : (p % 2 == 0 ? black : white));
      ++asked;
    }
    DrainCandidateList();
  }
  EXPECT_GT(asked, 200);
}

}  // namespace
}  // namespace go::test
