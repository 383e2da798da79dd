// The game state record: every field of the game and the engine, in one plain
// struct, with the board geometry, the game reset and the clock text.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/codes.h"
#include "game/geometry.h"
#include "game/window_seam.h"

namespace go {

using PointMap = std::array<int, gridSize>;       // one entry per grid cell
using ChainTable = std::array<int, chainTableSize>;  // one entry per chain number

constexpr int moveListSize = 500;     // moves 1..499, trial moves above the last real move included
constexpr int captureLogSize = 500;   // entries 1..499: one per stone captured, never more than stones played
constexpr int captureStackSize = 250; // entries 1..249: stones lifted by trial moves, or chains removed as dead
constexpr int traceLogSize = 50;

// One pattern file's table: copy 0 is the table as loaded, copies 1..7 its
// rotated and reflected images, each in an area of its own.
struct PatternTable {
  PatternTable(int tableId, int mostValues, int copyAreaValues);
  int id;
  int capacity;  // most values stored in copy 0
  int copyArea;  // values per copy area 1..7
  std::array<std::vector<int>, 8> copies;  // copies[0] is the table itself
  int recordCount = 0;
  int valueCount = 0;
};

struct GameRecord {
  GameRecord();

  WindowSeam* window;  // the window the rules draw on; a silent one until a window attaches

  int cursorX = 26;  // cursor box centre: 41i - 15 for column i
  int cursorY = 25;  // 41j - 16 for row j
  int patternFile = 0;
  int moveCount = 0;
  int chosenMove = 0;  // point of the move about to be played, 0 = pass
  int moverIsBlack = 0;
  int komiMode = 0;  // 0 komi 5.5, 1 no komi
  int captureLogCount = 0;
  int blackPrisoners = 0;  // white stones taken by black
  int whitePrisoners = 0;  // black stones taken by white
  int endPhase = gamePlaying;  // 0 playing or no game, 1 over, 2 marking, 3 counted
  int searchDepth = 0;
  int clockRunning = 0;
  unsigned thinkStartTick = 0;
  int computerTime = 0;  // ms
  int humanTime = 0;     // ms
  int gameMode = noGame;  // 0 no game, 1 against the computer (and any marking phase), 3 two humans
  int patRecordEnd = 0;
  int captureStackTop = 0;
  int boardBusy = 0;
  int patStoneCount = 0;
  int patSequenceEnd = 0;
  int patMinAnchorRow = 0;
  std::array<int, 4> patRect{};
  int showMoveNumbers = 0;
  int cutoffFlag = 0;
  int floodStones = 0;
  int depthLimit = 1;  // 1, 4 or 7
  int chainCount = 0;
  int eyePatternValue = 0;
  std::array<int, 2> eyeVitalPoints{};
  int scoreDifference = 0;
  int rootLead = 0;
  int searchNodeCount = 0;
  int evalCount = 0;
  int rootMoveValue = 0;
  int passProbeFlag = 0;
  int thinkSeconds = 0;
  int pickedCount = 0;
  std::array<int, 5> pickedMoves{};
  int floodCount = 0;
  int floodParam = 0;
  int koBesideLastMove = 0;
  int moverSideCode = 0;
  std::array<int, 3> foundLiberties{};
  int ladderSkipChain = 0;
  int ruleBookRule = 0;
  int floodColour = 0;
  int floodOtherColour = 0;
  int mapCopyBytes = 419;     // points 0..418
  int mapBytes = gridSize;
  int chainTableBytes = chainTableSize;
  int chainTableUsedBytes = 0;
  int blackScore = 0;
  int whiteScore = 0;
  int patternOnlyFlag = 0;
  int rootOpponentColour = 0;
  int rootMoverColour = 0;
  int opponentColour = 0;
  int moverColour = 0;
  int ladderDefender = 0;
  int ladderAttacker = 0;
  int ladderTarget = 0;
  int eyeOwnerIsMover = 0;
  int eyeOpponentColour = 0;
  int eyeOwnerColour = 0;
  int eyeRegionSize = 0;
  int eyeChainId = 0;
  int eyeGroupLabel = 0;
  int eyeRegionValue = 0;
  int ruleNumber = 0;
  int patAnchorPoint = 0;
  int patAnswer = 0;
  int patAnchorColour = 0;
  int patCopyIndex = 0;
  std::array<int, 4> patAnchorBounds{};
  std::array<int, 2> patAnchorRowCol{};
  std::array<int, 5> rootDbMoves{};
  int showDiagnostics = 1;
  int thinkMoveNumber = 0;
  int blackClock = 0;  // ms, game between two humans
  int whiteClock = 0;
  int computerColour = 0;
  int humanColour = 0;
  int blackBonus = 0;
  int whiteBonus = 0;
  std::array<int, 10> lineCoord{6, 7, 8, 9, 10, 10, 11, 12, 13, 14};
  int cornerAnchorA = 110;
  int cornerAnchorB = 100;
  int fileCoordOffset = 5;
  int traceLogCount = 0;
  std::array<int, traceLogSize> traceLog{};  // reason × 262144 + point × 512 + score
  bool abortFlag = false;
  bool computerIsBlack = false;
  bool announceAtari = true;
  bool hintSearch = false;

  std::array<int, moveListSize> moveList{};        // point of move n, 0 = pass
  std::array<int, captureLogSize> captureLog{};    // move × 10000 + point × 10 (+1 ko)
  std::array<int, captureStackSize> captureStack{};  // lifted point, or colour × 1000 + chain

  PointMap boardColour{};        // colour of each point, -50 off the board, 2 a probe block
  PointMap chainLiberties{};     // liberties of the chain through each stone
  PointMap chainId{};            // chain number of each stone; marks on empty points
  PointMap groupLabel{};         // group label and status of stones, region class of empty points
  PointMap vitalPoints{};        // shape and vital-point marks
  PointMap regionMarks{};        // scratch marks of region floods
  PointMap chainVisitMarks{};    // visit marks of chain floods, 0 between operations
  PointMap regionOwner{};        // owner colour of an evaluated enclosed region
  PointMap readingChainId{};     // chain numbers of the reading board
  PointMap readingLiberties{};   // liberties of the reading board
  PointMap regionCode{};         // owner colour × 1000 + region size
  PointMap pointX{};             // column p / 21
  PointMap pointY{};             // row p % 21
  PointMap edgeDistanceX{};      // line 1..5 from the nearer edge along x, 0 off the board
  PointMap edgeDistanceY{};      // the same along y
  PointMap edgeDistance{};       // the smaller of the two: 1 on the first line, 5 at the centre
  std::array<int, moveListSize> clockSnapshots{};  // mover's accumulated ms after move n
  std::array<PointMap, 4> savedPointMaps{};  // root copies of chainLiberties, chainId, groupLabel, vitalPoints
  std::array<int, 10> candidateScores{};
  std::array<int, 10> candidatePoints{};

  // Per-chain tables, indexed by chain number 1..chainCount.
  ChainTable chainSize{};            // stones of the chain
  ChainTable unitSize{};             // size of the connected unit holding the chain
  ChainTable atariLiberty{};         // the single liberty of a chain in atari
  ChainTable koShapeFlag{};          // ko-like single stone in atari
  ChainTable chainExcludeFlag{};     // excluded from one ladder search
  ChainTable escapeLiberties{};      // liberties a chain in atari gets by extending
  ChainTable chainSettledFlag{};     // decided by a capture rule / needs no help
  ChainTable snapbackPartner{};      // chain that would recapture
  ChainTable firstLiberty{};         // the two liberties of a two-liberty chain
  ChainTable secondLiberty{};
  ChainTable onePointEyeKeyPoint{};  // where the one-point eye beside the chain is attacked
  ChainTable chainStatusDigit{};     // status digit of the chain's group
  ChainTable weaknessLevel{};
  ChainTable eyeShapeFlag{};
  ChainTable chainBonus{};           // bonus accumulated for chains near a chain
  ChainTable racePartner{};          // partner in a capturing race
  ChainTable neighbourLabel{};       // the one group label of all adjacent opponent chains
  ChainTable chainGroupLabel{};      // group label after the eye pass
  ChainTable eyeShapeUsed{};         // used inside a matched eye shape
  ChainTable captureOption{};        // a stone of an adjacent chain in atari this chain can take
  ChainTable besideKo{};             // next to the ko point beside the last move
  // Root copies of chainSize, unitSize, atariLiberty, koShapeFlag, escapeLiberties,
  // snapbackPartner, firstLiberty, secondLiberty, chainStatusDigit, chainGroupLabel,
  // neighbourLabel and captureOption, in this order.
  std::array<ChainTable, 12> savedChainTables{};

  std::array<int, 10> searchBound{};  // best value so far per search depth
  std::array<int, 10> searchMove{};   // move tried per search depth

  // The pattern tables, in the order the loader reads them.
  PatternTable mekata1{51, 1999, 1500};
  PatternTable mekata2{52, 4999, 5000};
  PatternTable mekata11{41, 1999, 1500};
  PatternTable mekata12{44, 5999, 4500};
  PatternTable midway0{1, 7999, 7000};
  PatternTable midway2{2, 9999, 8000};
  PatternTable midway3{3, 3999, 3500};
  PatternTable midway4{4, 1599, 1200};
  PatternTable yonhen0{20, 14999, 13000};
  PatternTable midway1{21, 4999, 4000};
  PatternTable yose1{22, 1999, 1500};
  PatternTable yose2{23, 1999, 1500};
  PatternTable yonsumi1{65, 5999, 5000};
  PatternTable pattern1{71, 14999, 14000};
  PatternTable pattern2{72, 1499, 1500};
  int patCursor = 0;                 // the current record in copy 0
  std::array<int, 7> copyCursors{};  // running positions in copy areas 1..7

  std::string blackName;
  std::string whiteName;
  std::string judgementText;
  std::string clockText;
  std::string komiText;
  std::string programDir;  // with the trailing separator
};

// The fifteen pattern tables of a record, in load order.
std::array<PatternTable*, 15> PatternTables(GameRecord& r);

// Returns the record to the no-game state. The window's half of the reset
// (caption, panels, menus, drawing) is done by the window itself.
void ResetGame(GameRecord& r);

// True when black is to move (an even number of moves has been played).
bool IsBlackToMove(const GameRecord& r);

// Milliseconds as "h: m: s" without leading zeros.
std::string FormatClock(int ms);

}  // namespace go

// The record's one-line questions (IsEmpty, IsStone, ChainOf and the label
// tests) come with it, so that every reader of the record asks them in the
// same words. Placed after the record, which they need complete.
#include "game/board_predicates.h"
