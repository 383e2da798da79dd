// Tests of the two-liberty rule book's second walk: the throw-in, the gap attack
// and the adjacent-liberty rule, each where it fires and on near misses, in all eight symmetries.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game/codes.h"
#include "tests/engine/rulebooks/two_liberty_fixture.h"

namespace go::test {
namespace {

// Black's capturable chain with its liberties at (4,1) and (6,1); white's
// chain at (3,1) with three liberties, two of them in the corner.
constexpr const char* throwIn =
    ". . O . X . .\n"
    "O O O X X O .\n"
    "X X X X O O .\n"
    "O O O O O . .\n"
    ". . . . . . .\n";

// The second liberty banned, so that the first is tried whichever the chain
// tactics stored first, then what more asks.
std::function<void(GameRecord&, int)> Banned(std::function<void(GameRecord&, int)> more = {}) {
  return WithChains({{1, 3, -2}}, [more](GameRecord& r, int s) {
    r.chainId[Seen(6, 1, s)] = bannedMark;
    if (more) more(r, s);
  });
}

TEST(TwoLibertyRule233, ThrowsInBesideTheCapturableChain) {
  CheckBookInAllSymmetries(
      {
          {"the mover plays in the corner", throwIn, At(6, 2), {{1, 1, 7}}, Banned()},
          {"the colour that has just moved throws in", throwIn, At(1, 3), {{4, 1, 7}}, Banned()},
          {"white's chain with status digit 8", throwIn, At(1, 3), {},
           Banned([](GameRecord& r, int s) { r.chainStatusDigit[ChainOf(r, Seen(3, 1, s))] = 8; })},
          {"both liberties banned", throwIn, At(1, 3), {},
           Banned([](GameRecord& r, int s) { r.chainId[Seen(4, 1, s)] = bannedMark; })},
          {"a chain not capturable", throwIn, At(1, 3), {}, WithChains({}, [](GameRecord& r, int s) {
             r.chainId[Seen(6, 1, s)] = bannedMark;
           })},
      },
      233);
}

// Black's chain (4,4)-(5,4) with its two liberties above it, white's weak
// stone at (3,4) and white's stone at (6,4) at the two ends of the gap.
constexpr const char* gapShape =
    ". . . . . . .\n"
    ". . . . O . .\n"
    ". . . . . . .\n"
    ". . O X X O .\n"
    ". . . O O . .\n"
    ". . . . . . .\n";

TEST(TwoLibertyRule224, AttacksTheWeakStoneAtTheEndOfTheGap) {
  const auto weakEnd = WithChains({{3, 4, -1, 2}});
  CheckBookInAllSymmetries(
      {
          {"the colour that has just moved", gapShape, At(4, 4), {{4, 3, 12}}, weakEnd},
          {"the mover", gapShape, At(5, 2), {{4, 3, 12}}, weakEnd},
          {"no capturable stone at either end", gapShape, At(4, 4), {}, WithChains({{3, 4, 1, 2}})},
          {"both ends with status digit 1", gapShape, At(4, 4), {}, WithChains({{3, 4, -1, 1}, {6, 4, 1, 1}})},
          {"one end open", WithCell(gapShape, At(6, 4), ".").c_str(), At(4, 4), {}, weakEnd},
      },
      224);
}

// Black's chain (2,3)-(2,4) on white's chain in atari at (3,3)-(3,4), its
// two liberties (1,3) and (1,4) on the edge, black's two-liberty stone (1,2) above them.
constexpr const char* captureAndConnect =
    ". . . . .\n"
    "X O . . .\n"
    ". X O X .\n"
    ". X O X .\n"
    "O O X . .\n"
    ". . . . .\n";

TEST(TwoLibertyRule240, FiresWhereTheGapAttackTookTheCapture) {
  // Rule 224 plays the capture of white's chain in atari for the mover in
  // place of its liberty; rule 240 still reads the two liberties as they are.
  const auto weakEnd = WithChains({{2, 2, -1, 2}});
  CheckBookInAllSymmetries({{"the capture", captureAndConnect, At(2, 5), {{3, 2, 12}}, weakEnd}}, 224);
  CheckBookInAllSymmetries({{"the connection beside it", captureAndConnect, At(2, 5), {{1, 3, 9}}, weakEnd}}, 240);
}

TEST(TwoLibertyRule240, NeedsAChainOfTwoThatCanCaptureAndTheLibertiesSideBySide) {
  CheckBookInAllSymmetries(
      {
          {"the colour that has just moved", captureAndConnect, At(2, 3), {{1, 3, 9}}},
          {"nothing to capture", WithCell(captureAndConnect, At(4, 3), ".").c_str(), At(2, 5), {}},
          {"white beside the point", WithCell(captureAndConnect, At(1, 1), "O").c_str(), At(2, 5), {}},
      },
      240);
}

}  // namespace
}  // namespace go::test
