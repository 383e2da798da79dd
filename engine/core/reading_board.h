// The reading board: trial stones listed above the real moves, the light chain
// and liberty maps rebuilt after each of them, and the small questions asked of it.
#pragma once

#include <array>
#include <initializer_list>
#include <optional>

#include "game/record.h"

namespace go {

// Lifts the capturedColour chains left without liberties beside the stone
// listed at listTop, then renumbers readingChainId and readingLiberties for
// every stone listed in entries 1..listTop. Answers how many stones it pushed
// onto captureStack (a chain that would not fit on the stack is left standing).
int RebuildReadingChains(GameRecord& r, int listTop, int capturedColour);

// Lifts every stone marked in chainVisitMarks that is connected to p onto
// captureStack; lifts nothing (and clears the marks) when the stack has no
// room for all of them.
void LiftMarkedChain(GameRecord& r, int p);

// Numbers the reading chain through p with floodParam and counts its liberties into floodCount.
void FloodReadingChainId(GameRecord& r, int p);

// Writes floodCount into readingLiberties of the chain through p and clears its liberty marks.
void FloodReadingLiberties(GameRecord& r, int p);

// Liberties a stone of colour at p would have in the reading position after
// taking the adjacent opponent stones in atari; exact up to 3, some value of 4
// to 6 above that; 0 when p is not empty. The board is left as it was.
int ReadingLibertiesIfPlayed(GameRecord& r, int colour, int opponent, int p);

// The steps of ReadingLibertiesIfPlayed.
void CountReadingLiberties(GameRecord& r, int s, int& counter);
void ClearReadingLibertyMarks(GameRecord& r, int s);
void LiftAdjacentAtariStones(GameRecord& r, int p, int opponent);
void RestoreLiftedStones(GameRecord& r, int p, int opponent);

// Asked when a stone of colour (the attacker) would have one liberty at each
// of p and q: true when the pair still works for it (adjacent points, or one point apart).
bool ReadingLibertyPairHolds(const GameRecord& r, int colour, int p, int q, int diff);

// 0 when two neighbours of x hold colour in reading atari, or one such neighbour
// touches another stone of colour; else 1.
bool ReadingAtMostOneSingleAtariNeighbour(const GameRecord& r, int colour, int x);

// True when some lone stone of colour beside p has q as an empty point next to it,
// and no neighbour of p or q is in reading atari.
bool ReadingOnePointGapHolds(const GameRecord& r, int colour, int p, int q);

// True when the reading chain touches fewer than two stones of colour with fewer
// than threshold reading liberties, none of them weak-labelled or a trial stone.
bool FewShortNeighboursInReading(const GameRecord& r, int colour, int chain, int listTop, int threshold);

// True when a reader may list `stones` more trial stones above listTop and the
// captures they make still fit on captureStack. A read without room answers
// as if the chain escapes.
bool HasReadingRoom(const GameRecord& r, int listTop, int stones);

// A trial stone of the reading: written into boardColour and listed at one
// move-list entry above the real moves; when the guard ends (or at TakeBack)
// the point gets back what stood there (empty, or the stone the trial stone
// replaced) and both reading maps are cleared at it. Expects the entry inside
// moveList (HasReadingRoom).
class ReadingStone {
 public:
  ReadingStone(GameRecord& r, int p, int colour, int entry);
  ~ReadingStone() { TakeBack(); }
  void TakeBack();
  ReadingStone(const ReadingStone&) = delete;
  ReadingStone& operator=(const ReadingStone&) = delete;

 private:
  GameRecord& r_;
  int p_;
  int before_;
  bool onBoard_ = true;
};

// The trial stones of one probe: stones listed one after another above
// listTop (moveCount unless told), the first at listTop + 1, for the capture
// readers to read up to Top(). When the guard ends they are taken back newest
// first, each point given back what stood there and cleared in both reading maps.
class ReadingStones {
 public:
  explicit ReadingStones(GameRecord& r) : ReadingStones(r, r.moveCount) {}
  ReadingStones(GameRecord& r, int listTop) : r_(r), listTop_(listTop) {}
  ~ReadingStones() {
    while (count_ > 0) stones_[--count_].reset();
  }
  ReadingStones(const ReadingStones&) = delete;
  ReadingStones& operator=(const ReadingStones&) = delete;

  // Lists a stone of colour at p as the next entry (p may hold a stone, which
  // comes back afterwards); false, with nothing placed, when the move list or
  // captureStack has no room for one more trial stone.
  bool Push(int colour, int p);
  // Takes the stone of the k-th push (1 the first) back and lists a stone of
  // colour at p in its entry instead.
  void Replace(int k, int colour, int p);
  // The entry of the newest trial stone (listTop before the first).
  int Top() const { return listTop_ + count_; }

 private:
  GameRecord& r_;
  int listTop_;
  int count_ = 0;
  std::array<std::optional<ReadingStone>, 6> stones_;
};

// Stones a trial stone lifted onto captureStack: popped with their colour
// written back when the guard ends (or at PutBack).
class LiftedStones {
 public:
  LiftedStones(GameRecord& r, int colour, int count) : r_(r), colour_(colour), count_(count) {}
  ~LiftedStones() { PutBack(); }
  void PutBack();
  void Add(int more) { count_ += more; }
  int Count() const { return count_; }
  LiftedStones(const LiftedStones&) = delete;
  LiftedStones& operator=(const LiftedStones&) = delete;

 private:
  GameRecord& r_;
  int colour_;
  int count_;
};

// One imagined stone: its colour and its point.
struct PlacedStone {
  int colour;
  int p;
};

// Lays the stones in the order given at entries listTop + 1, + 2, ..., answers
// query(list top just past them) and takes them off the board and both reading
// maps again. Expects every point empty; answers noRoom without laying
// anything when the move list or captureStack has no room for the read.
template <typename Query>
int WithReadingStones(GameRecord& r, int listTop, std::initializer_list<PlacedStone> stones, int noRoom,
                      Query query) {
  const int count = static_cast<int>(stones.size());
  if (!HasReadingRoom(r, listTop, count)) return noRoom;
  int entry = listTop;
  for (const PlacedStone& s : stones) {
    r.boardColour[s.p] = s.colour;
    r.moveList[++entry] = s.p;
  }
  const int result = query(listTop + count);
  for (const PlacedStone& s : stones) {
    r.boardColour[s.p] = empty;
    r.readingLiberties[s.p] = 0;
    r.readingChainId[s.p] = 0;
  }
  return result;
}

}  // namespace go
