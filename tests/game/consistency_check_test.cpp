// Tests of the self-checks after the computer's move: a sound position shows
// nothing, and each kind of leftover or broken map shows its diagnostic.
#include "game/consistency_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/codes.h"
#include "support/board_diagram.h"
#include "support/recording_window.h"

namespace go {
namespace {

// A few moves with a capture, so chains, liberties and the capture log are in use.
std::unique_ptr<GameRecord> PositionAfterACapture(test::RecordingWindow& window) {
  auto r = test::MakePosition(R"(
    . X . . . . . . .
    X O X . . . . . .
    . . . . . . . O .
    . . . . . . . . .
  )",
                              {test::At(2, 1), test::At(2, 2), test::At(1, 2), test::At(8, 3)});
  test::PlayStone(*r, black, test::At(2, 3));
  r->window = &window;
  return r;
}

TEST(ConsistencyCheck, ASoundPositionShowsNothing) {
  test::RecordingWindow window;
  auto r = PositionAfterACapture(window);
  ASSERT_EQ(r->boardColour[test::At(2, 2)], empty) << "the white stone was captured";
  CheckConsistency(*r);
  EXPECT_TRUE(window.calls.empty());
}

TEST(ConsistencyCheck, EachLeftoverOrBrokenMapShowsItsDiagnostic) {
  const int p = test::At(5, 5);
  const int offBoardCell = test::At(10, 3);
  struct Case {
    const char* name;
    std::function<void(GameRecord&)> fault;
    TextSlot slot;
    std::string text;
  };
  const Case cases[] = {
      {"a trial stone's capture left on the stack", [](GameRecord& r) { r.captureStackTop = 1; },
       TextSlot::Label19, "kg-dep error !"},
      {"the search depth not back at the root", [](GameRecord& r) { r.searchDepth = 2; }, TextSlot::Label19,
       "kg-dep error !"},
      {"a candidate score left", [](GameRecord& r) { r.candidateScores[9] = 4; }, TextSlot::Label20,
       "kati error !"},
      {"a candidate point left", [p](GameRecord& r) { r.candidatePoints[0] = p; }, TextSlot::Label20,
       "kati error !"},
      {"a region mark left", [p](GameRecord& r) { r.regionMarks[p] = 1; }, TextSlot::Label11,
       "shan error !" + std::to_string(p)},
      {"a chain visit mark left", [p](GameRecord& r) { r.chainVisitMarks[p] = 1; }, TextSlot::Label11,
       "shan error !" + std::to_string(p)},
      {"a region owner left", [p](GameRecord& r) { r.regionOwner[p] = white; }, TextSlot::Label11,
       "shan error !" + std::to_string(p)},
      {"a probe block left on the board", [p](GameRecord& r) { r.boardColour[p] = probeMark; }, TextSlot::Label11,
       "shan error !" + std::to_string(p)},
      {"liberties on an empty point", [p](GameRecord& r) { r.chainLiberties[p] = 2; }, TextSlot::Label11,
       "shan error !" + std::to_string(p)},
      {"a geometry table overwritten", [p](GameRecord& r) { r.pointY[p] = 0; }, TextSlot::Label11,
       "shan error !" + std::to_string(p)},
      {"an edge distance out of range", [p](GameRecord& r) { r.edgeDistanceX[p] = 6; }, TextSlot::Label11,
       "shan error !" + std::to_string(p)},
      {"an off-board cell lost its group label", [offBoardCell](GameRecord& r) { r.groupLabel[offBoardCell] = 0; },
       TextSlot::Label11, "shan error !" + std::to_string(offBoardCell)},
      {"an off-board cell holding a stone", [offBoardCell](GameRecord& r) { r.boardColour[offBoardCell] = black; },
       TextSlot::Label11, "shan error !" + std::to_string(offBoardCell)},
  };
  for (const Case& c : cases) {
    test::RecordingWindow window;
    auto r = PositionAfterACapture(window);
    c.fault(*r);
    CheckConsistency(*r);
    EXPECT_EQ(window.Count("ShowText"), 1) << c.name;
    EXPECT_EQ(window.Text(c.slot), c.text) << c.name;
  }
}

TEST(ConsistencyCheck, TheLabelNamesTheLastFaultyPoint) {
  test::RecordingWindow window;
  auto r = PositionAfterACapture(window);
  r->regionMarks[test::At(9, 9)] = 1;
  r->regionMarks[test::At(1, 1)] = 1;
  CheckConsistency(*r);
  EXPECT_EQ(window.Text(TextSlot::Label11), "shan error !" + std::to_string(test::At(9, 9)));
}

TEST(ConsistencyCheck, NothingIsCheckedBeforeTheFirstMove) {
  test::RecordingWindow window;
  auto r = std::make_unique<GameRecord>();
  r->window = &window;
  r->captureStackTop = 1;
  r->candidateScores[0] = 3;
  r->regionMarks[200] = 1;
  CheckConsistency(*r);
  EXPECT_TRUE(window.calls.empty());
}

}  // namespace
}  // namespace go
