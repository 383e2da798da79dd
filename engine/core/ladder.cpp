// The ladder, net and two-move capture readers on the reading board: trial
// stones above the list top, every stone and capture taken back before returning.

#include "engine/core/ladder.h"

#include "game/board_primitives.h"
#include "engine/core/reading_board.h"
#include "game/codes.h"
#include "game/trial_stone.h"

namespace go {

namespace {

bool TouchesReadingChain(const GameRecord& r, int p, int chain) {
  for (int d : neighbourOffsets) {
    if (r.readingChainId[p + d] == chain) return true;
  }
  return false;
}

// The attacker's liberties at x, a point next to the target, with the target
// kept out of the lift of atari stones.
int AttackerLibertiesBesideTarget(GameRecord& r, int x) {
  const int t = r.ladderTarget;
  const int before = r.readingLiberties[t];
  r.readingLiberties[t] = 2;
  const int g = ReadingLibertiesIfPlayed(r, r.ladderAttacker, r.ladderDefender, x);
  r.readingLiberties[t] = before;
  return g;
}

// A diagonal of x in the attacker's chain e with a way round x: one of the two
// points between that diagonal and x is empty.
bool DiagonalChainReachesAround(const GameRecord& r, int x, int e) {
  struct Corner { int diagonal, between1, between2; };
  const Corner corners[4] = {{-22, -1, -21}, {-20, 1, -21}, {20, -1, 21}, {22, 1, 21}};
  for (const Corner& c : corners) {
    if (r.readingChainId[x + c.diagonal] == e && (IsEmpty(r, x + c.between1) || IsEmpty(r, x + c.between2))) {
      return true;
    }
  }
  return false;
}

// An attacker stone in atari beside the target that the defender can take:
// it is part of a larger chain, or one of its liberties is not shut by
// defender stones, or a defender stone there would keep more than one liberty.
bool CountsAsCapturable(GameRecord& r, int c, int defender, int attacker) {
  for (int d : neighbourOffsets) {
    if (r.boardColour[c + d] == attacker) return true;
  }
  for (int d : neighbourOffsets) {
    const int l = c + d;
    if (!IsEmpty(r, l)) continue;
    if ((r.boardColour[l - AcrossStep(d)] != defender && r.boardColour[l + AcrossStep(d)] != defender) ||
        ReadingLibertiesIfPlayed(r, defender, attacker, l) > 1) {
      return true;
    }
  }
  return false;
}

// Around an empty liberty of the capturable stone c, a short attacker chain that
// also touches the target: the capture would be answered, so the ladder fails.
bool CaptureIsAnswered(const GameRecord& r, int c, int attacker, int targetChain, int listTop) {
  for (int d : neighbourOffsets) {
    const int l = c + d;
    if (!IsEmpty(r, l)) continue;
    for (int o : {l - AcrossStep(d), l + AcrossStep(d), l + d}) {
      if (r.boardColour[o] == attacker && r.readingLiberties[o] < 3 &&
          ReadingChainTouchesChain(r, r.readingChainId[o], targetChain, listTop)) {
        return true;
      }
    }
  }
  return false;
}

bool AllNeighboursAttackerOrOff(const GameRecord& r, int h, int attacker) {
  for (int d : neighbourOffsets) {
    if (r.boardColour[h + d] != attacker && r.boardColour[h + d] != offBoard) return false;
  }
  return true;
}

bool HasDefenderAtariNeighbourOutside(const GameRecord& r, int k, int defender, int targetChain) {
  for (int d : neighbourOffsets) {
    const int n = k + d;
    if (r.boardColour[n] == defender && r.readingLiberties[n] == 1 && r.readingChainId[n] != targetChain) {
      return true;
    }
  }
  return false;
}

void PushLifted(GameRecord& r, int p, LiftedStones& lifted) {
  r.captureStackTop += 1;
  r.captureStack[r.captureStackTop] = p;
  r.boardColour[p] = empty;
  lifted.Add(1);
}

}  // namespace

bool ReadLadder(GameRecord& r, int x, int y, int listTop) {
  // A ladder that cannot lay its stones, or whose points are taken, escapes.
  if (!HasReadingRoom(r, listTop, 2) || !IsEmpty(r, x) || !IsEmpty(r, y)) return false;
  const int defender = r.ladderDefender;
  const int attacker = r.ladderAttacker;
  const int top = listTop;

  // The attacker's atari at y.
  ReadingStone atari(r, y, attacker, top + 1);
  LiftedStones takenByAtari(r, defender, RebuildReadingChains(r, top + 1, defender));

  // The atari stone itself in atari.
  bool readCounterCaptures = true;
  if (r.readingLiberties[y] == 1) {
    const int e = r.readingChainId[y];
    bool xTouchesE = false;
    for (int d : neighbourOffsets) {
      if (r.boardColour[x + d] == attacker && r.readingChainId[x + d] == e) xTouchesE = true;
    }
    if (xTouchesE && HasLoneNeighbour(r, attacker, y)) {
      readCounterCaptures = false;
    } else if (!ArePointsAdjacent(x, y)) {
      const int g = AttackerLibertiesBesideTarget(r, x);
      if (g <= 1 || (g == 2 && DiagonalChainReachesAround(r, x, e))) return false;
    }
  }

  // Counter-captures: attacker stones in atari touching the target.
  int k = 0;
  if (readCounterCaptures) {
    const int a = r.readingChainId[r.ladderTarget];
    for (int i = top + 1; i >= 1; --i) {
      const int c = r.moveList[i];
      if (r.boardColour[c] != attacker || r.readingLiberties[c] != 1 || c == k) continue;
      if (!TouchesReadingChain(r, c, a) || ArePointsAdjacent(c, x)) continue;
      if (!CountsAsCapturable(r, c, defender, attacker)) continue;
      if (k != 0) return false;  // two captures for the defender
      if (CaptureIsAnswered(r, c, attacker, a, top + 1)) return false;
      k = c;
    }
    if (k != 0) {
      int c0 = FirstEmptyNeighbour(r, k);
      if (c0 == 0) c0 = k;
      if (c0 != x && AttackerLibertiesBesideTarget(r, x) < 2) return false;
    }
  }

  // The defender's extension at x.
  ReadingStone extension(r, x, defender, top + 2);
  LiftedStones takenByExtension(r, attacker, RebuildReadingChains(r, top + 2, attacker));
  const int e = r.readingLiberties[x];
  if (e > 3) return false;
  if (e == 3) return LadderThreeLibertyCase(r, defender, attacker, top + 2, x);

  if (k != 0 && r.boardColour[k] == attacker) {
    const int j = FirstNeighbourOfColour(r, attacker, k);
    const int targetChain = r.readingChainId[r.ladderTarget];
    if (e <= 1 || (k == y && j == 0 && HasDefenderAtariNeighbourOutside(r, k, defender, targetChain))) {
      // The defender captures k instead of extending.
      int h = FirstEmptyNeighbour(r, k);
      if (h == 0 && j != 0) h = FirstEmptyNeighbour(r, j);
      if (h == 0 || r.chainId[h] == koMark ||
          (takenByAtari.Count() > 0 && AllNeighboursAttackerOrOff(r, h, attacker))) {
        return false;
      }
      takenByExtension.PutBack();
      LiftedStones captured(r, attacker, 0);
      PushLifted(r, k, captured);
      if (j != 0) PushLifted(r, j, captured);
      extension.TakeBack();
      ReadingStone capture(r, h, defender, top + 2);
      bool result = ReadLadder(r, k, x, top + 2);
      if (!result && j != 0) result = ReadLadder(r, x, k, top + 2);
      return result;
    }
  }
  if (e <= 1) return true;

  // Two liberties: the attacker goes on with atari at l2, then at l1.
  int l1 = 0;
  int l2 = 0;
  if (!FindTwoLiberties(r, x, l1, l2)) return false;
  const int c = ReadingLibertiesIfPlayed(r, attacker, defender, l2);
  const int b = ReadingLibertiesIfPlayed(r, attacker, defender, l1);
  if (!(c >= 2 || b >= 2 || (c == 1 && b == 1 && ReadingLibertyPairHolds(r, attacker, l1, l2, l1 - l2)))) {
    return false;
  }
  if (NetCaptures(r, defender, attacker, top + 2, l2, l1, x)) return true;
  return (c >= 1 && ReadLadder(r, l1, l2, top + 2)) || (b >= 1 && ReadLadder(r, l2, l1, top + 2));
}

bool LadderThreeLibertyCase(GameRecord& r, int defender, int attacker, int listTop, int x) {
  if (!FewShortNeighboursInReading(r, attacker, r.readingChainId[x], listTop, 3)) return false;
  int l1 = 0;
  int l2 = 0;
  int l3 = 0;
  if (!FindThreeLiberties(r, x, l1, l2, l3)) return false;
  const int c = ReadingLibertiesIfPlayed(r, attacker, defender, l1);
  const int d = ReadingLibertiesIfPlayed(r, attacker, defender, l2);
  const int e = ReadingLibertiesIfPlayed(r, attacker, defender, l3);
  if ((c < 2) + (d < 2) + (e < 2) >= 2) return false;
  // The attacker plays a liberty where it keeps more than two; both answers
  // of the defender at the other two liberties must still lose.
  auto bothAnswersLose = [&](int play, int other1, int other2) {
    return ReadTwoMoveCapture(r, defender, attacker, listTop, other2, other1, play) &&
           ReadTwoMoveCapture(r, defender, attacker, listTop, other1, other2, play);
  };
  if (c > 2 && bothAnswersLose(l1, l2, l3)) return true;
  if (d > 2 && bothAnswersLose(l2, l1, l3)) return true;
  if (e > 2 && bothAnswersLose(l3, l1, l2)) return true;
  return false;
}

bool NetCaptures(GameRecord& r, int defender, int attacker, int listTop, int second, int first, int x) {
  if (TargetHasCounterAtari(r, attacker, r.readingChainId[x], listTop)) return false;
  const int c = FindDiagonalLinkPoint(r, first, second);
  if (c == 0) return false;
  if (!(ReadingLibertiesIfPlayed(r, defender, attacker, first) < 4 ||
        ReadingLibertiesIfPlayed(r, defender, attacker, second) < 4)) {
    return false;
  }
  return ReadTwoMoveCapture(r, defender, attacker, listTop, second, first, c) &&
         ReadTwoMoveCapture(r, defender, attacker, listTop, first, second, c);
}

bool ReadTwoMoveCapture(GameRecord& r, int defender, int attacker, int listTop, int pz, int p2, int p1) {
  if (!IsEmpty(r, p1) || !IsEmpty(r, p2) || !IsEmpty(r, pz)) return false;
  if (!HasReadingRoom(r, listTop, 2)) return false;
  const int top = listTop + 2;
  ReadingStone attack(r, p1, attacker, listTop + 1);
  ReadingStone answer(r, p2, defender, top);
  LiftedStones taken(r, attacker, RebuildReadingChains(r, top, attacker));
  const int l = r.readingLiberties[p2];
  const int k = r.readingChainId[p2];

  if (l == 1) return FewShortNeighboursInReading(r, attacker, k, top, 2);
  if (l == 2) {
    if (!FewShortNeighboursInReading(r, attacker, k, top, 2)) return false;
    int o = 0;
    {
      TrialStone block(r, pz, probeMark);
      FindOnlyLiberty(r, p2, o);
    }
    if (!IsEmpty(r, o)) return false;
    // The attacker's atari at o works if its stone keeps more than one liberty,
    // or if the defender, extending there, would get at most two.
    return ReadingLibertiesIfPlayed(r, attacker, defender, o) > 1 ||
           ReadingLibertiesIfPlayed(r, defender, attacker, o) <= 2;
  }
  if (l == 3) {
    if (!FewShortNeighboursInReading(r, attacker, k, top, 3)) return false;
    int o1 = 0;
    int o2 = 0;
    int found = 0;
    {
      TrialStone block(r, pz, probeMark);
      found = FindTwoLiberties(r, p2, o1, o2);
    }
    if (!found) return false;
    const int c = ReadingLibertiesIfPlayed(r, attacker, defender, o1);
    const int d = ReadingLibertiesIfPlayed(r, attacker, defender, o2);
    if (c <= 1 && d <= 1) return false;
    const bool playO1 = c > 2 || (c == 2 && r.edgeDistance[o1] == 1);
    const bool playO2 = d > 2 || (d == 2 && r.edgeDistance[o2] == 1);
    return (playO1 && ReadTwoMoveCapture(r, defender, attacker, top, pz, o2, o1)) ||
           (playO2 && ReadTwoMoveCapture(r, defender, attacker, top, pz, o1, o2));
  }
  return false;
}

bool TargetHasCounterAtari(const GameRecord& r, int attacker, int chain, int listTop) {
  auto attackerWithTwo = [&](int q) { return r.boardColour[q] == attacker && r.readingLiberties[q] == 2; };
  for (int i = listTop; i >= 1; --i) {
    const int s = r.moveList[i];
    if (s <= 0 || r.readingChainId[s] != chain) continue;  // a pass has no neighbours
    for (int d : neighbourOffsets) {
      if (r.readingLiberties[s + d] == 1) return true;
    }
    if (attackerWithTwo(s + 21) &&
        ((IsEmpty(r, s + 22) && attackerWithTwo(s + 1)) || (IsEmpty(r, s + 20) && attackerWithTwo(s - 1)))) {
      return true;
    }
    if (attackerWithTwo(s - 21) &&
        ((IsEmpty(r, s - 20) && attackerWithTwo(s + 1)) || (IsEmpty(r, s - 22) && attackerWithTwo(s - 1)))) {
      return true;
    }
  }
  return false;
}

int FindDiagonalLinkPoint(const GameRecord& r, int p, int q) {
  int along = 0;   // the ±1 neighbour of p next to q
  int across = 0;  // the ±21 neighbour
  switch (p - q) {
    case -22: along = p + 1; across = p + 21; break;
    case -20: along = p - 1; across = p + 21; break;
    case 20: along = p + 1; across = p - 21; break;
    case 22: along = p - 1; across = p - 21; break;
    default: return 0;
  }
  if (IsEmpty(r, along)) return along;
  if (IsEmpty(r, across)) return across;
  return 0;
}

bool HasLoneNeighbour(const GameRecord& r, int colour, int p) {
  for (int d : neighbourOffsets) {
    const int s = p + d;
    if (r.boardColour[s] != colour) continue;
    if (r.boardColour[s - AcrossStep(d)] != colour && r.boardColour[s + AcrossStep(d)] != colour &&
        r.boardColour[s + d] != colour) {
      return true;
    }
  }
  return false;
}

bool ReadingChainTouchesChain(const GameRecord& r, int a, int b, int listTop) {
  for (int i = listTop; i >= 1; --i) {
    const int s = r.moveList[i];
    if (s > 0 && r.readingChainId[s] == a && TouchesReadingChain(r, s, b)) return true;
  }
  return false;
}

}  // namespace go
