// The capture and ladder probes of the move generators and rule books: a few
// trial stones above the real moves, a capturability query or a ladder read, all taken back.

#include "engine/core/capture_probes.h"

#include <optional>
#include <string>

#include "engine/core/capture_queries.h"
#include "engine/core/ladder.h"
#include "engine/core/reading_board.h"
#include "game/board_predicates.h"
#include "game/board_primitives.h"
#include "game/chain_walks.h"
#include "game/codes.h"
#include "game/trial_stone.h"

namespace go {

namespace {

// Two neighbours of a point on perpendicular sides and the diagonal point they share.
struct Corner {
  int first, second, diagonal;
};
// The corners around a point in the order the probes try them: +21 with ±1, then −21 with ±1.
constexpr Corner cornersByColumn[4] = {{21, 1, 22}, {21, -1, 20}, {-21, 1, -20}, {-21, -1, -22}};
// The corners turning round a point: +21/+1, +1/−21, −21/−1, −1/+21.
constexpr Corner cornersByTurn[4] = {{21, 1, 22}, {1, -21, -20}, {-21, -1, -22}, {-1, 21, 20}};

// The neighbours of s that hold colour with `liberties` liberties, each chain
// once: a neighbour is taken only when no earlier neighbour is in its chain.
std::array<bool, 4> FlagNeighbours(const GameRecord& r, int s, int colour, int liberties, bool skipMarked) {
  std::array<bool, 4> flagged{};
  for (int i = 0; i < 4; ++i) {
    const int n = s + neighbourOffsets[i];
    if (r.boardColour[n] != colour || r.chainLiberties[n] != liberties) continue;
    if (skipMarked && r.regionMarks[n] != 0) continue;
    bool newChain = true;
    for (int j = 0; j < i; ++j) {
      if (ChainOf(r, s + neighbourOffsets[j]) == ChainOf(r, n)) newChain = false;
    }
    flagged[i] = newChain;
  }
  return flagged;
}

int IndexOf(int offset) {
  for (int i = 0; i < 4; ++i) {
    if (neighbourOffsets[i] == offset) return i;
  }
  return 0;
}

}  // namespace

bool AtariEscapeFails(GameRecord& r, int a, int b, int chain, int p) {
  if (r.captureOption[chain] != 0) return false;
  return !IsCapturableIfPlayed(r, b, a, r.moveCount, p);
}

bool ExtensionEscapes(GameRecord& r, int a, int b, int p, int q) {
  if (!IsEmpty(r, q) || !IsEmpty(r, p)) return false;
  const int c = LibertiesAfterMoveWithCaptures(r, a, b, p);
  if (c > 2) return true;
  if (c <= 1) return false;
  return WithReadingStones(r, r.moveCount, {{b, q}, {a, p}}, 1, [&](int top) {
    return IsChainCapturable(r, a, b, top, p) ? 0 : 1;
  });
}

bool IsChainCapturableAfterMove(GameRecord& r, int a, int b, int listTop, int p, int chainPoint) {
  if (!IsEmpty(r, p)) return ShowCheckError(r, "point11");
  int empties = 0;
  bool ownInChain = true;
  for (int d : neighbourOffsets) {
    const int n = p + d;
    if (IsEmpty(r, n)) ++empties;
    if (r.boardColour[n] == a && ChainOf(r, n) != ChainOf(r, chainPoint)) ownInChain = false;
  }
  // b's stone there would only fill a liberty from inside the chain's own shape.
  if (empties < 2 && ownInChain) return false;
  return WithReadingStones(r, listTop, {{b, p}}, 0,
                           [&](int top) { return IsChainCapturable(r, a, b, top, chainPoint); });
}

bool NetAfterRemoval(GameRecord& r, int a, int b, int chainPoint2, int chainPoint1, int qa, int qb, int removed) {
  if (r.boardColour[removed] != b || !IsEmpty(r, qb) || !IsEmpty(r, qa)) {
    return ShowCheckError(r, "point121");
  }
  TrialStone lifted(r, removed, empty);
  return WithReadingStones(r, r.moveCount, {{b, qb}, {a, qa}}, 0, [&](int top) {
    return IsChainCapturable(r, a, b, top, chainPoint1) || IsChainCapturable(r, a, b, top, chainPoint2);
  });
}

int SingleStoneNet(GameRecord& r, int a, int b, int L, int s) {
  if (r.chainSize[ChainOf(r, s)] > 1 || r.groupLabel[s] > atariOrClosedLabel) return 0;
  for (int d : neighbourOffsets) {
    if (r.boardColour[s + d] == a && r.chainLiberties[s + d] == 1) return 0;
    if (r.boardColour[L + d] == b && r.chainLiberties[L + d] == 2) return 0;
  }
  for (const Corner& c : cornersByColumn) {
    const int u = s + c.first;
    const int w = s + c.second;
    const int d = s + c.diagonal;
    if (r.chainLiberties[u] != 2 || r.chainLiberties[w] != 2 || r.chainId[d] != 0) continue;
    return ChainOf(r, u) != ChainOf(r, w) && NetAfterRemoval(r, a, b, w, u, L, d, s) ? d : 0;
  }
  return 0;
}

bool CanCaptureAfterTwoStones(GameRecord& r, int a, int b, int p, int q1, int q2) {
  if (!IsEmpty(r, q1) || !IsEmpty(r, q2) || !IsEmpty(r, p)) return false;
  return WithReadingStones(r, r.moveCount, {{a, q2}, {a, q1}}, 0,
                           [&](int top) { return IsCapturableIfPlayed(r, b, a, top, p); });
}

bool IsLadderAfterAtari(GameRecord& r, int a, int b, int chain, int q, int p) {
  if (!IsEmpty(r, p) || !IsEmpty(r, q)) return true;
  const int o = OtherLiberty(r, chain, p);
  if (!IsEmpty(r, o) || LibertiesAfterMove(r, a, o) <= 2) return true;
  return WithReadingStones(r, r.moveCount, {{a, o}, {b, p}}, 0,
                           [&](int top) { return IsCapturableIfPlayed(r, a, b, top, q); });
}

bool IsThreeLibertyChainCapturable(GameRecord& r, int a, int b, int qb, int qa, int chainPoint) {
  int l[3] = {0, 0, 0};
  if (!FindThreeLiberties(r, chainPoint, l[0], l[1], l[2])) return false;
  for (int c : l) {
    if (c == qa || c == qb) continue;
    return !IsCapturableAfterExchange(r, a, b, r.moveCount, c, qb, qa);
  }
  return false;
}

bool IsSafeAfterExchange(GameRecord& r, int a, int b, int p, int qb, int qa) {
  if (!IsEmpty(r, qa) || !IsEmpty(r, p)) return false;
  auto safe = [&](int top) { return IsCapturableIfPlayed(r, a, b, top, p) ? 0 : 1; };
  if (IsEmpty(r, qb)) return WithReadingStones(r, r.moveCount, {{a, qa}, {b, qb}}, 1, safe);
  return WithReadingStones(r, r.moveCount, {{a, qa}}, 1, safe);
}

int TryMoveThenCapture(GameRecord& r, int a, int b, int q1, int q2, int p) {
  if (!IsEmpty(r, p) || !IsEmpty(r, q1) || !IsEmpty(r, q2)) return 0;
  const bool ownEye = r.chainId[p] == searchSuicideMark;
  if (ownEye) {
    int diagonals = 0;
    for (int d : diagonalOffsets) {
      if (r.boardColour[p + d] == a) ++diagonals;
    }
    if (diagonals < 2 && !(diagonals == 1 && r.edgeDistance[p] == 1)) return 0;
  }
  const int c = WithReadingStones(r, r.moveCount, {{b, p}}, 0, [&](int top) {
    int o = 0;
    {
      TrialStone block1(r, q1, probeMark);
      TrialStone block2(r, q2, probeMark);
      FindOnlyLiberty(r, p, o);
    }
    if (!IsEmpty(r, o)) return false;
    return IsCapturableIfPlayed(r, a, b, top, o);
  });
  return c == 1 && ownEye ? -1 : c;
}

int TryMoveThenCaptureIfNeeded(GameRecord& r, int a, int b, int classY, int classX, int y, int x, int p) {
  if (!IsEmpty(r, p) || !IsEmpty(r, x) || !IsEmpty(r, y)) return 0;
  auto capturedAfterMove = [&](int point) {
    return WithReadingStones(r, r.moveCount, {{b, p}}, 0,
                             [&](int top) { return IsCapturableIfPlayed(r, a, b, top, point); });
  };
  if (classX > 3) return 0;
  if (classX == 3 && !capturedAfterMove(x)) return 0;
  if (classY < 3) return 1;
  if (classY > 3) return 0;
  return capturedAfterMove(y);
}

bool DoubleAtariAfterMove(GameRecord& r, int a, int b, int m, int s) {
  if (r.chainSize[ChainOf(r, s)] == 1) {
    bool diagonalOfB = false;
    for (int d : diagonalOffsets) {
      if (r.boardColour[s + d] == b) diagonalOfB = true;
    }
    if (diagonalOfB) {
      for (int d : neighbourOffsets) {
        const int n = s + d;
        if (r.boardColour[n] == a && IsWeakInClass(r.groupLabel[n], atariOrClosedLabel)) return false;
      }
    }
  }
  const std::array<bool, 4> flagged = FlagNeighbours(r, s, a, 2, false);
  for (const Corner& c : cornersByColumn) {
    if (flagged[IndexOf(c.first)] && flagged[IndexOf(c.second)] && HasNoChainNumber(r, s + c.diagonal)) return true;
  }
  if (!IsEmpty(r, m)) return false;
  return WithReadingStones(r, r.moveCount, {{b, m}}, 0, [&](int top) {
    for (int i = 0; i < 4; ++i) {
      if (flagged[i] && IsChainCapturable(r, a, b, top, s + neighbourOffsets[i])) return true;
    }
    return false;
  });
}

bool IsCapturingMove(GameRecord& r, int a, int b, int p) {
  if (!IsEmpty(r, p)) return false;
  for (int d : neighbourOffsets) {
    const int n = p + d;
    if (r.boardColour[n] == b && r.regionMarks[n] == 0 && r.chainLiberties[n] == 2) return true;
  }
  const std::array<bool, 4> flagged = FlagNeighbours(r, p, b, 3, true);
  if (flagged == std::array<bool, 4>{}) return false;
  for (const Corner& c : cornersByTurn) {
    const int d = p + c.diagonal;
    if (flagged[IndexOf(c.first)] && flagged[IndexOf(c.second)] && IsEmpty(r, d) && LibertiesAfterMove(r, a, d) >= 2) {
      return true;
    }
  }
  return WithReadingStones(r, r.moveCount, {{a, p}}, 0, [&](int top) {
    for (int i = 0; i < 4; ++i) {
      if (flagged[i] && IsChainCapturable(r, b, a, top, p + neighbourOffsets[i])) return true;
    }
    return false;
  });
}

bool LadderHasNoEscape(GameRecord& r, int a, int b, int chain) {
  auto escapeAt = [&](int s) {
    // A double atari on two chasing chains.
    for (const Corner& c : cornersByColumn) {
      const int u = s + c.first;
      const int w = s + c.second;
      const int d = s + c.diagonal;
      if (r.boardColour[u] != b || r.boardColour[w] != b || ChainOf(r, u) == ChainOf(r, w)) continue;
      const int lu = r.chainLiberties[u];
      const int lw = r.chainLiberties[w];
      if (!((lu == 2 && lw < 4) || (lw == 2 && lu < 4))) continue;
      if (IsEmpty(r, d) && LibertiesAfterMoveWithCaptures(r, a, b, d) > 1) return true;
    }
    // A weak chasing chain one point away.
    for (int k : neighbourOffsets) {
      const int beyond = s + 2 * k;
      if (IsEmpty(r, s + k) && r.boardColour[beyond] == b && r.chainLiberties[beyond] > 1 &&
          r.weaknessLevel[ChainOf(r, beyond)] != 0) {
        return true;
      }
    }
    return LadderEscapeEdgeShape(r, b, a, s);
  };
  bool escapes = false;
  WalkChainStones(r, chain, [&](int s) { return escapes = escapeAt(s); });
  if (escapes) return false;
  // A near chasing chain with two liberties that is itself laddered.
  bool counterLadder = false;
  WalkChains(r, [&](int, int rep) {
    return counterLadder = r.boardColour[rep] == b && r.chainLiberties[rep] == 2 && IsChainNearChain(r, chain, rep) &&
           LadderCapturesTwoLibertyChain(r, b, a, rep);
  });
  return counterLadder ? 0 : 1;
}

bool LadderEscapeEdgeShape(GameRecord& r, int a, int b, int p) {
  // The second lines, each with its step towards the edge and its two steps along it.
  struct Orientation { bool onLine; int edge; int along; };
  const Orientation orientations[4] = {
      {r.pointX[p] == r.lineCoord[1], -21, 1},
      {r.pointX[p] == r.lineCoord[8], 21, 1},
      {r.pointY[p] == r.lineCoord[1], -1, 21},
      {r.pointY[p] == r.lineCoord[8], 1, 21},
  };
  for (const Orientation& o : orientations) {
    if (!o.onLine) continue;
    const int e = o.edge;
    for (int s : {o.along, -o.along}) {
      if (!IsEmpty(r, p + e) || !IsEmpty(r, p + s) || !IsEmpty(r, p + e + 2 * s)) continue;
      if (r.boardColour[p + e + s] != b || r.boardColour[p - e + s] != b || r.boardColour[p + 2 * s] != b) {
        continue;
      }
      const int blocker = p + e - s;
      if (r.boardColour[blocker] != a || r.chainLiberties[blocker] >= 5 ||
          statusDigit(r.chainGroupLabel[ChainOf(r, blocker)]) >= 3) {
        continue;
      }
      if (LibertiesAfterMove(r, a, p + e + 2 * s) < 2) return true;
    }
  }
  return false;
}

int FindLadderableGroupChain(GameRecord& r, int v, int a, int qv, int qa, int label) {
  if (!IsEmpty(r, qa) || !IsEmpty(r, qv)) return 0;
  int answer = 0;
  WalkChains(r, [&](int chain, int rep) {
    if (r.chainLiberties[rep] != 2 || r.groupLabel[rep] != label) return false;
    if (chain == r.ladderSkipChain || r.chainExcludeFlag[chain] != 0) return false;
    const int f = r.firstLiberty[chain];
    const int g = r.secondLiberty[chain];
    if (f == qa || f == qv || g == qa || g == qv) return false;
    const int x = LibertiesAfterMove(r, a, f);
    const int y = LibertiesAfterMove(r, a, g);
    if (x <= 1 && y <= 1) return false;
    answer = WithReadingStones(r, r.moveCount, {{a, qa}, {v, qv}}, 0, [&](int top) {
      AimLadder(r, v, a, rep);
      if (x > 1 && ReadLadder(r, g, f, top)) return f;
      if (y > 1 && ReadLadder(r, f, g, top)) return g;
      return 0;
    });
    return answer != 0;
  });
  return answer;
}

int LadderableGroupChainValue(GameRecord& r, int a, int b, int L, int s) {
  if (!IsEmpty(r, L)) return 0;
  // The diagonals of s beside L, in this order; the last that qualifies is taken.
  struct Diagonal { int offset, beside1, beside2; };
  const Diagonal diagonals[4] = {{-22, -21, -1}, {-20, -21, 1}, {20, 21, -1}, {22, 21, 1}};
  int chosen = 0;
  for (const Diagonal& d : diagonals) {
    const int q = s + d.offset;
    if ((L == s + d.beside1 || L == s + d.beside2) && r.boardColour[q] == b && r.chainLiberties[q] == 2) {
      chosen = q;
    }
  }
  if (chosen == 0) return 0;
  const int groupLabel = r.groupLabel[chosen];
  const int own = ChainOf(r, chosen);
  int value = 0;
  WalkChains(r, [&](int chain, int rep) {
    if (r.chainLiberties[rep] != 2 || r.groupLabel[rep] != groupLabel || chain == own) return false;
    const int f = r.firstLiberty[chain];
    const int g = r.secondLiberty[chain];
    const bool x = LibertiesAfterMove(r, a, f) > 1;
    const bool y = LibertiesAfterMove(r, a, g) > 1;
    if (!x && !y) return false;
    const bool laddered = WithReadingStones(r, r.moveCount, {{b, L}}, 0, [&](int top) {
      AimLadder(r, b, a, rep);
      return (x && ReadLadder(r, g, f, top)) || (y && ReadLadder(r, f, g, top));
    });
    if (laddered) value = r.chainSize[chain] + r.chainBonus[chain];
    return laddered;
  });
  return value;
}

bool CounterCaptureWorth(GameRecord& r, int chain, int x1, int x2) {
  bool worth = false;
  WalkChainStones(r, chain, [&](int s) {
    for (int d : neighbourOffsets) {
      const int n = s + d;
      if (r.chainLiberties[n] != 1) continue;
      const int c = ChainOf(r, n);
      const int liberty = r.atariLiberty[c];
      if (liberty == x1 || liberty == x2) continue;
      const int size = r.chainSize[c];
      if (size > 2 || ((size == 1 || size == 2) && CaptureGivesRoom(r, n, liberty, size == 2 ? 1 : 0))) {
        return worth = true;
      }
    }
    return false;
  });
  return worth;
}

bool CaptureGivesRoom(GameRecord& r, int s, int L, int twoStones) {
  if (!IsEmpty(r, L)) return false;
  const int c = r.boardColour[s];
  const int o = Opponent(c);
  std::optional<TrialStone> second;
  if (twoStones) {
    const int t = FirstNeighbourOfColour(r, c, s);
    if (t == 0) return false;
    second.emplace(r, t, o);
  }
  // The capturer is measured as if it also filled the captured points.
  TrialStone captured(r, s, empty);
  TrialStone capturer(r, L, o);
  return LibertiesAfterMove(r, o, s) > 4;
}

int ShowCheckError(const GameRecord& r, std::string_view text) {
  if (r.showDiagnostics) r.window->ShowText(TextSlot::Label20, std::string(text) + "  確認エラー");
  return 0;
}

}  // namespace go
