// The steps of a game that the window, the tests and the tools all take: a new
// game from its settings, the human's back, the computer's turn and the hint.
#include "play/game_steps.h"

#include "engine/analysis/count.h"
#include "engine/core/opening_move.h"
#include "engine/patterns/pattern_loader.h"
#include "engine/search/think_move.h"
#include "game/board_predicates.h"
#include "game/board_rules.h"
#include "game/codes.h"
#include "game/consistency_check.h"
#include "game/fallback_move.h"
#include "game/geometry.h"

namespace go {

namespace {

const std::string& Or(const std::string& name, const std::string& fallback) {
  return name.empty() ? fallback : name;
}

// The think for toMove after justMoved; the fallback move answers when it
// finds nothing, except after Back, when nothing is chosen at all.
void Think(GameRecord& r, int justMoved, int toMove) {
  MarkSearchPoints(r, justMoved, toMove);
  const bool found = ThinkMove(r, justMoved, toMove);
  if (!r.abortFlag && !found) FallbackMove(r);
}

}  // namespace

int DepthOfLevel(int level) {
  if (level == 2) return 4;
  if (level == 3) return 7;
  return 1;
}

int StartNewGame(GameRecord& r, const GameSettings& settings) {
  r.komiMode = settings.komiMode;
  r.depthLimit = DepthOfLevel(settings.level);
  if (settings.twoPlayers) {
    r.gameMode = twoHumans;
    r.blackName = Or(settings.blackName, "太郎");
    r.whiteName = Or(settings.whiteName, "花子");
    return 0;
  }
  r.gameMode = againstComputer;
  const bool computerBlack = settings.computerIsBlack;
  r.moverIsBlack = computerBlack ? 1 : 0;
  r.computerIsBlack = computerBlack;
  r.computerColour = computerBlack ? black : white;
  r.humanColour = Opponent(r.computerColour);
  std::string& humanName = computerBlack ? r.whiteName : r.blackName;
  std::string& computerName = computerBlack ? r.blackName : r.whiteName;
  humanName = Or(settings.humanName, "あなた");
  // At level 1 the reset's name stays on the computer's colour.
  if (settings.level == 2) computerName = "ゆかり ちゃん";
  if (settings.level == 3) computerName = "ぬね せんせい";
  if (!computerBlack || !ChooseOpeningMove(r)) return 0;
  r.moveCount += 1;
  r.moveList[r.moveCount] = r.chosenMove;
  r.boardColour[r.chosenMove] = black;
  return r.chosenMove;
}

void LoadGamePatterns(GameRecord& r, const std::filesystem::path& folder) {
  LoadPatternFiles(r, folder);
  if (r.gameMode == againstComputer) CheckPatternData(r);
}

bool CanTakeBack(const GameRecord& r) {
  if (r.moveCount == 0) return false;
  return !(r.gameMode == againstComputer && r.computerIsBlack && r.moveCount == 1);
}

void TakeBackTurn(GameRecord& r) {
  TakeBackMove(r);
  if (r.gameMode == againstComputer) {
    r.window->Wait(300);
    TakeBackMove(r);
  }
}

TurnOutcome ComputerTurn(GameRecord& r) {
  r.clockSnapshots[r.moveCount] = r.humanTime;
  r.thinkStartTick = r.window->TickCount();
  r.boardBusy = 1;
  Think(r, r.humanColour, r.computerColour);
  r.boardBusy = 0;
  if (r.abortFlag) {
    r.abortFlag = false;
    TakeBackMove(r);
    return TurnOutcome::Aborted;
  }
  if (r.endPhase == gameOver) return TurnOutcome::GameOver;
  CheckConsistency(r);
  return r.chosenMove != 0 ? TurnOutcome::Move : TurnOutcome::Pass;
}

void PlayComputerMove(GameRecord& r) {
  if (r.chosenMove != 0) {
    PlayStoneMove(r, r.computerColour, r.chosenMove);
  } else {
    RecordPass(r, r.computerColour);
  }
}

int HintMove(GameRecord& r) {
  const int savedDepthLimit = r.depthLimit;
  const int savedChosenMove = r.chosenMove;
  r.moverIsBlack ^= 1;
  r.depthLimit = 1;
  r.hintSearch = true;
  Think(r, r.computerColour, r.humanColour);
  r.hintSearch = false;
  int hint = r.chosenMove;
  if (r.abortFlag) {
    r.abortFlag = false;
    hint = -1;
  }
  r.moverIsBlack ^= 1;
  r.depthLimit = savedDepthLimit;
  r.chosenMove = savedChosenMove;
  return hint;
}

bool MarkChainDead(GameRecord& r, int p) {
  if (!IsStone(r, p)) return false;
  const int colour = r.boardColour[p];
  const int chain = ChainOf(r, p);
  // The removed stones keep their chain number, so the chain can be found again.
  r.captureStackTop += 1;
  r.captureStack[r.captureStackTop] = colour * 1000 + chain;
  for (int i = firstPoint; i <= lastPoint; ++i) {
    if (r.chainId[i] != chain) continue;
    PrisonersTakenOf(r, colour) += 1;
    r.window->ErasePoint(PointToX(i), PointToY(i));
    r.boardColour[i] = empty;
  }
  ShowPrisoners(r, colour);
  return true;
}

bool PutBackLastDeadChain(GameRecord& r) {
  if (r.captureStackTop == 0) return false;
  const int entry = r.captureStack[r.captureStackTop];
  const int colour = entry / 1000;
  const int chain = entry % 1000;
  for (int i = firstPoint; i <= lastPoint; ++i) {
    if (r.chainId[i] != chain) continue;
    r.boardColour[i] = colour;
    PrisonersTakenOf(r, colour) -= 1;
    r.window->DrawStone(PointToX(i), PointToY(i), colour == black);
  }
  r.captureStackTop -= 1;
  ShowPrisoners(r, colour);
  return true;
}

void CountTheGame(GameRecord& r) {
  r.blackScore = 0;
  r.whiteScore = 0;
  CountPlainTerritory(r);
  r.blackScore += r.blackPrisoners;
  r.whiteScore += r.whitePrisoners;
  ShowTerritoryCount(r);
}

}  // namespace go
