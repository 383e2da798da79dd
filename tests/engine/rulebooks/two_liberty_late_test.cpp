// Tests of the two-liberty rule book's rules after the labelled-stone section:
// each rule on a position where it fires and on near misses, in all eight symmetries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/codes.h"
#include "tests/engine/rulebooks/two_liberty_fixture.h"

namespace go::test {
namespace {

// Black's two-liberty stone at (3,4) two points from its labelled stone at (5,4).
constexpr const char* extensionShape =
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". . . . . . .\n"
    ". O X . X . .\n"
    ". . O . . . .\n"
    ". . . . . . .\n";

// The same with white's two-liberty chain at (2,3)-(2,4) behind the stone.
constexpr const char* leaning =
    ". . . . . . .\n"
    ". X . . . . .\n"
    "X O . . . . .\n"
    "X O X . X . .\n"
    ". . O . . . .\n"
    ". . . . . . .\n";

TEST(TwoLibertyRule228, ExtendsTowardsTheStoneTwoPointsAway) {
  const auto labelled = WithChains({{5, 4, 20}});
  CheckBookInAllSymmetries(
      {
          {"the mover takes the open point beside its stone", extensionShape, At(3, 5), {{3, 3, 3}}, labelled},
          {"for the colour that has just moved, the point between", extensionShape, At(3, 4), {{4, 4, 3}}, labelled},
          {"a stone labelled -2 gets it too", extensionShape, At(3, 5), {{3, 3, 3}},
           WithChains({{5, 4, 20}, {3, 4, -2}})},
          {"leaning on white's chain", leaning, At(3, 5), {{3, 3, 3}}, labelled},
          {"leaning on white's capturable two-liberty chain", leaning, At(3, 5), {},
           WithChains({{5, 4, 20}, {2, 4, -2}})},
          {"the stone two points away labelled 1", extensionShape, At(3, 5), {}, WithChains({{5, 4, 1}})},
          {"a label below -2", extensionShape, At(3, 5), {}, WithChains({{5, 4, 20}, {3, 4, -3}})},
          {"a neighbour chain in atari",
           ". . . . . . .\n"
           ". . . . . . .\n"
           ". . . . . . .\n"
           "X O X . X . .\n"
           ". X O . . . .\n",
           At(3, 5), {}, labelled},
      },
      228);
}

TEST(TwoLibertyRule228, TheStoneBesideTheGapExtendsOrHanes) {
  // Black (3,4)-(3,3) beside the gap at (4,3): B proposes (4,4) for the side
  // that has just moved, (4,5) for the mover when it is free.
  constexpr const char* beside =
      ". . . . . . .\n"
      ". . O O . . .\n"
      ". O X . . . .\n"
      ". O X . X . .\n"
      ". . O . . . .\n";
  CheckBookInAllSymmetries(
      {
          {"the side that has just moved", beside, At(3, 4), {{4, 4, 3}}, WithChains({{5, 4, 20}})},
          {"the mover hanes below", beside, At(3, 5), {{4, 5, 3}}, WithChains({{5, 4, 20}})},
      },
      228);
}

// Black's capturable stone at (2,3) under white's stone on the 2-2 point.
constexpr const char* cornerShape =
    ". . . . . . .\n"
    ". O . . . . .\n"
    ". X O . . . .\n"
    ". . X . . . .\n"
    ". X . . . . .\n";

TEST(TwoLibertyRule227, TakesTheCornerPointBesideTheCapturableStone) {
  CheckBookInAllSymmetries(
      {
          {"the mover's capturable stone", cornerShape, At(3, 3), {{1, 2, 2}}, WithChains({{2, 3, -2}})},
          {"the stone of the colour that has just moved", cornerShape, At(2, 3), {}, WithChains({{2, 3, -2}})},
          {"a label other than -2", cornerShape, At(3, 3), {}, WithChains({{2, 3, -1}})},
          {"the 2-2 stone capturable", cornerShape, At(3, 3), {}, WithChains({{2, 3, -2}, {2, 2, -1}})},
          {"the corner's third point taken",
           ". . X . . . .\n"
           ". O . . . . .\n"
           ". X O . . . .\n"
           ". . X . . . .\n"
           ". X . . . . .\n",
           At(3, 3), {}, WithChains({{2, 3, -2}})},
          {"no liberty beside a labelled stone",
           ". . . . . . .\n"
           ". O . . . . .\n"
           ". X O . . . .\n"
           ". . X . . . .\n"
           ". . . . . . .\n",
           At(3, 3), {}, WithChains({{2, 3, -2}})},
      },
      227);
}

// White's dead stone at (3,4) on the third column, the colour that has just moved.
constexpr const char* deadThirdLine =
    ". . . . . .\n"
    ". . . . . .\n"
    ". . . . . .\n"
    ". . X O . .\n"
    ". . O . . .\n"
    ". . . . . .\n"
    ". . . . . .\n";

TEST(TwoLibertyRule226, PlaysTheFirstLinePointBelowADeadThirdLineStone) {
  CheckBookInAllSymmetries(
      {
          {"the dead stone of the colour that has just moved", deadThirdLine, At(3, 4), {{2, 4, 10}},
           WithChains({{3, 4, -12}})},
          {"the mover's dead stone", deadThirdLine, At(4, 4), {}, WithChains({{3, 4, -12}})},
          {"a label other than -12", deadThirdLine, At(3, 4), {}, WithChains({{3, 4, -11}})},
          {"the stone below with four liberties",
           ". . . . . .\n"
           ". . . . . .\n"
           ". . . . . .\n"
           ". . X O . .\n"
           ". . O . . .\n"
           ". . . . . .\n"
           ". . . . . .\n"
           ". . . . . .\n",
           At(3, 4), {}, WithChains({{3, 4, -12}, {3, 5, 1}}, [](GameRecord& r, int s) {
             r.chainLiberties[Seen(3, 5, s)] = 4;
           })},
      },
      226);
}

// Black's two stones on the first and second columns, white's stone beside them.
constexpr const char* secondLineExtension =
    ". . . . .\n"
    ". . . . .\n"
    "O O . . .\n"
    "X X O . .\n"
    ". . O . .\n"
    ". . . . .\n"
    ". X . . .\n";

TEST(TwoLibertyRule217, ExtendsAlongTheSecondLine) {
  const auto bonus = WithChains({}, [](GameRecord& r, int s) { r.chainBonus[ChainOf(r, Seen(2, 4, s))] = 4; });
  CheckBookInAllSymmetries(
      {
          {"the mover", secondLineExtension, At(3, 5), {{1, 6, 6}}, bonus},
          {"the colour that has just moved", secondLineExtension, At(2, 4), {{2, 6, 6}}, bonus},
          {"the stone three points along capturable", secondLineExtension, At(3, 5), {},
           WithChains({{2, 7, -1}})},
          {"white beside the gap's far point",
           ". . . . .\n"
           ". . . . .\n"
           "O O . . .\n"
           "X X O . .\n"
           ". . O . .\n"
           ". . . . .\n"
           "O X . . .\n",
           At(3, 5), {}, bonus},
      },
      217);
}

TEST(TwoLibertyRule217, ALaterCopyThatHoldsTakesThePlaceOfAnEarlierOne) {
  // The stone on the second column and the second row holds the shape along
  // both; with two liberties it never can, so the walk is let in by hand.
  constexpr const char* both =
      ". X . . . .\n"
      "X X . . X .\n"
      ". . O . . .\n"
      ". . . . . .\n"
      ". X . . . .\n";
  const auto twoLiberties = [](GameRecord& r, int s) { r.chainLiberties[Seen(2, 2, s)] = 2; };
  // The copies along the rows come after those along the columns: the
  // diagram's row shape wins until a symmetry turns it onto the columns.
  const RuleCase rowWins{"the row's point, once", both, At(3, 3), {{4, 1, 3}}, twoLiberties};
  const RuleCase columnWins{"the column's point, once", both, At(3, 3), {{1, 4, 3}}, twoLiberties};
  for (int s = 0; s < symmetryCount; ++s) {
    SCOPED_TRACE("symmetry " + std::to_string(s));
    const bool turned = s >= 4;  // symmetries 4 to 7 exchange columns and rows
    CheckRuleCase(turned ? columnWins : rowWins, s, &AddTwoLibertyShapeCandidates, 217, BookScratch());
  }
  // Without the row's shape the column's point is proposed.
  const std::string columnOnly = WithCell(both, At(5, 2), ".");
  CheckBookInAllSymmetries({{"the column's shape alone", columnOnly.c_str(), At(3, 3), {{1, 4, 3}}, twoLiberties}},
                           217);
}

// Black's stone at (4,4) under white's two-liberty stone, black's two stones below-left.
constexpr const char* captureBelow =
    ". . . . . . .\n"
    ". . . X . . .\n"
    ". . . O . . .\n"
    ". . . X . . .\n"
    ". X X O . . .\n"
    ". . . . . . .\n";

// Black's stone at (4,4) between two white stones, black's labelled stone two points up.
constexpr const char* flanked =
    ". . . . . . .\n"
    ". . . X . . .\n"
    ". . . . . . .\n"
    ". . O X O X .\n"
    ". . . . . . .\n"
    ". . . . . . .\n";

TEST(TwoLibertyRule218, CapturesOrAttacksBesideTheMoversStone) {
  const auto flankers = WithChains({{3, 4, 20}, {5, 4, 20}, {4, 2, 20}});
  CheckBookInAllSymmetries(
      {
          {"the capture point under the two-liberty stone", captureBelow, At(4, 5), {{3, 3, 3}}},
          {"not for the colour that has just moved", captureBelow, At(4, 4), {}},
          {"the white stone capturable", captureBelow, At(4, 5), {}, WithChains({{4, 3, -1}})},
          {"the flanking attack", flanked, At(3, 4), {{4, 5, 3}}, flankers},
          {"the stone two points up labelled 1", flanked, At(3, 4), {}, WithChains({{3, 4, 20}, {5, 4, 20}})},
          {"the gap towards that stone marked", flanked, At(3, 4), {},
           WithChains({{3, 4, 20}, {5, 4, 20}, {4, 2, 20}},
                      [](GameRecord& r, int s) { r.chainId[Seen(4, 3, s)] = selfAtariMark; })},
      },
      218);
}

// Black's capturable stone at (3,5) on the third column against white's wall.
constexpr const char* thirdLineWall =
    ". . . . . .\n"
    ". X X X . .\n"
    ". O O O X .\n"
    ". . . O X .\n"
    ". . X O X .\n"
    ". . O X . .\n";

TEST(TwoLibertyRule219, ExtendsTheCapturableStoneAlongTheThirdLine) {
  const auto capturable = WithChains({{3, 5, -1}});
  CheckBookInAllSymmetries(
      {
          {"the mover", thirdLineWall, At(3, 6), {{2, 4, 7}}, capturable},
          {"the colour that has just moved", thirdLineWall, At(3, 5), {{2, 5, 7}}, capturable},
          {"a stone that is not capturable", thirdLineWall, At(3, 6), {}},
          {"one white stone and one empty point behind",
           ". . . . . .\n"
           ". X X X . .\n"
           "O O O O X .\n"
           ". . . O X .\n"
           ". . X O X .\n"
           ". . O X . .\n",
           At(3, 6), {}, capturable},
      },
      219);
}

}  // namespace
}  // namespace go::test
