// The tactical generators for chains with three liberties: pressing an
// opponent chain, and guarding an own chain.
#include "engine/search/three_liberty_fights.h"

#include <array>

#include "engine/core/candidate_list.h"
#include "engine/core/capture_probes.h"
#include "engine/core/capture_queries.h"
#include "engine/core/ladder.h"
#include "engine/core/shape_probes.h"
#include "engine/search/escape_point.h"
#include "engine/search/chain_safety.h"
#include "engine/search/node_rules.h"
#include "game/board_primitives.h"
#include "game/chain_walks.h"
#include "game/trial_stone.h"

namespace go {
namespace {

// The three liberties of a chain as FindThreeLiberties reports them, and the
// order p1, p3, p2 in which the generators try them, each with the other two
// (M, N) as the reads pair them: (p2, p3) for p1, (p2, p1) for p3, (p3, p1) for p2.
struct Liberties {
  std::array<int, 3> p{};  // p1, p2, p3

  struct Target {
    int p;  // index of the liberty tried
    int m;  // index of M
    int n;  // index of N
  };
  static constexpr std::array<Target, 3> order{{{0, 1, 2}, {2, 1, 0}, {1, 2, 0}}};
};

// The frame of a line of three points around its middle m: the line runs
// along the canonical y, so (0, ±1) are the other two points and (±1, 0) the
// points beside m. A column needs no swap; a row is the column transposed.
// False when u, v, w are not three neighbouring points of one column or row.
bool LineFrame(int u, int v, int w, CopyAt& frame) {
  for (const auto& [m, one, other] : {std::array{u, v, w}, std::array{v, u, w}, std::array{w, u, v}}) {
    if (one + other != 2 * m) continue;
    const int step = one > other ? one - m : other - m;
    if (step == 1) frame = {m, {21, 1}};
    else if (step == 21) frame = {m, {1, 21}};
    else return false;
    return true;
  }
  return false;
}

// The frame with its canonical x mirrored: the other side of the line.
constexpr CopyAt OtherSide(const CopyAt& f) { return f.ColumnsMirrored(); }

// One side of the edge net against the first-line stone q, in a frame whose
// canonical (1, 0) points inwards and (0, ±1) along the edge: the net point
// (1, side) when a's stone (1, 3·side) closes that side, the point (2, side)
// beside b's stone is not a's and the far point (1, -3·side) is empty.
int EdgeNetSide(const NodeView& n, const CopyAt& f, int side) {
  const int closer = f.At(1, 3 * side);
  if (!n.Holds(closer, n.a) || !IsNotCaughtLabel(n.Label(closer))) return 0;
  if (n.Holds(f.At(2, side), n.a) || !n.Empty(f.At(1, -3 * side))) return 0;
  return f.At(1, side);
}

// The net shape against q seen through f: the line in front of q empty, the
// two points beside it free, b's standing stone two lines in.
int EdgeNetInFrame(const NodeView& n, const CopyAt& f) {
  if (!n.Empty(f.At(1, 0)) || !n.Empty(f.At(1, -2)) || !n.Empty(f.At(1, 2))) return 0;
  if (!n.Free(f.At(1, -1)) || !n.Free(f.At(1, 1))) return 0;
  if (!n.Holds(f.At(2, 0), n.b) || !IsNotCaughtLabel(n.Label(f.At(2, 0)))) return 0;
  if (const int p = EdgeNetSide(n, f, 1)) return p;
  return EdgeNetSide(n, f, -1);
}

// True when the three points on each side of q along the step are empty.
bool EdgeLineEmpty(const GameRecord& r, int q, int step) {
  for (int i = 1; i <= 3; ++i) {
    if (!IsEmpty(r, q + i * step) || !IsEmpty(r, q - i * step)) return false;
  }
  return true;
}

// Step 4: the empty point E = t+k that links the stone t of chain c to
// another chain of the same group: straight across E, or past a side point of
// E that is empty or holds b's lost two-liberty stone.
bool LinksToOwnGroup(const NodeView& n, int c, int label, int t, int k) {
  const auto otherChainOfGroup = [&](int p) { return n.Chain(p) != 0 && n.Chain(p) != c && n.Label(p) == label; };
  const int e = t + k;
  if (otherChainOfGroup(e + k)) return true;
  for (int j : {AcrossStep(k), -AcrossStep(k)}) {
    const int side = e + j;
    const bool open = n.Empty(side) || (n.Holds(side, n.b) && n.Libs(side) == 2 && IsCaughtLabel(n.Label(side)));
    if (open && otherChainOfGroup(side + k)) return true;
  }
  return false;
}

// True when some stone of chain c links through an empty point to another
// chain of its group where a's stone would have more than three liberties.
// Only the first linking direction of each stone is looked at.
bool CanLinkToOwnGroup(const NodeView& n, int c, int label) {
  bool links = false;
  WalkChainStones(n.r, c, [&](int t) {
    for (int k : neighbourOffsets) {
      if (!n.Empty(t + k) || !LinksToOwnGroup(n, c, label, t, k)) continue;
      links = LibertiesAfterMove(n.r, n.a, t + k) > 3;
      break;
    }
    return links;
  });
  return links;
}

// Step 6: the marked liberties, a self-atari point beside a free liberty not counted.
int CountMarkedLiberties(const GameRecord& r, const Liberties& l) {
  int count = 0;
  for (int i = 0; i < 3; ++i) {
    const int p = l.p[i];
    if (HasNoChainNumber(r, p)) continue;
    bool besideFree = false;
    for (int j = 0; j < 3; ++j) {
      if (j != i && IsFree(r, l.p[j]) && ArePointsAdjacent(p, l.p[j])) besideFree = true;
    }
    if (r.chainId[p] == selfAtariMark && besideFree) continue;
    ++count;
  }
  return count;
}

// WedgeShapeFollowUp's rules 1 and 2 on the side (1, 0) of the frame: b's
// stone beside the middle m, the two points beside it free with more than
// two liberties for a, and a's wedge at m leaving b's (0, 1) capturable.
int FollowUpBesideOwnStone(const NodeView& n, const CopyAt& f) {
  const int p = f.At(1, -1);
  const int q = f.At(1, 1);
  if (!n.Holds(f.At(1, 0), n.b) || !n.Free(p) || !n.Free(q)) return 0;
  if (LibertiesAfterMove(n.r, n.a, p) <= 2 || LibertiesAfterMove(n.r, n.a, q) <= 2) return 0;
  if (!IsCapturableAfterOneStone(n.r, n.b, n.a, f.At(0, 1), f.s)) return 0;
  return n.Holds(f.At(2, -1), n.b) ? q : p;
}

// WedgeShapeFollowUp's rules 3 and 4 on the free side (1, 0) of the frame:
// where (2, 0) is free and b holds one of the points beside (1, 0), the other
// one or the points beyond; where b holds (2, 0), a point beside (1, 0).
// Answers 0 for none (and the rule looks at no other side).
int FollowUpOnOpenSide(const NodeView& n, const CopyAt& f) {
  const int ahead = f.At(1, 0);
  const int beyond = f.At(2, 0);
  if (n.Free(beyond) && OneHoldsOtherEmpty(n.r, f.At(1, -1), f.At(1, 1), n.b)) {
    for (int side : {-1, 1}) {
      if (!n.Free(f.At(1, side))) continue;
      if (n.Empty(f.At(1, 2 * side))) return f.At(1, side);
      if (n.Empty(f.At(2, -side))) return beyond;
      return ahead;
    }
    return 0;
  }
  if (n.Holds(beyond, n.b) && n.Free(f.At(1, -1)) && n.Free(f.At(1, 1))) {
    for (int side : {-1, 1}) {
      if (n.Empty(f.At(1, 2 * side)) && !n.Holds(f.At(2, side), n.b)) return f.At(1, side);
    }
    return ahead;
  }
  return 0;
}

// The jump of the stone t of chain c to a friendly chain with more than two
// liberties: across t+k to t+2k, with the three points around t+k empty and
// the two neighbours of t across the jump not both stones of a.
bool JumpsToFriend(const NodeView& n, int c, int t) {
  for (int axis : {21, 1}) {
    const int across = AcrossStep(axis);
    if (n.Holds(t + across, n.a) && n.Holds(t - across, n.a)) continue;
    for (int k : {axis, -axis}) {
      const int gap = t + k;
      if (!n.Empty(gap) || !n.Empty(gap - across) || !n.Empty(gap + across)) continue;
      const int friendStone = t + 2 * k;
      if (n.Holds(friendStone, n.b) && n.Chain(friendStone) != c && n.Libs(friendStone) > 2) return true;
    }
  }
  return false;
}

// True when a's approach at the liberty P of the three-liberty chain fails:
// P is open on a second line, the reads do not catch b after a's stone at P,
// or a's stone at P is captured.
bool ApproachFails(const NodeView& n, const Liberties& l, const std::array<int, 3>& own, const Liberties::Target& t) {
  GameRecord& r = n.r;
  const int p = l.p[t.p];
  const int m = l.p[t.m];
  const int o = l.p[t.n];
  if (AnySecondLineThrough(r, p, [&](int along) { return n.Empty(p + along) && n.Empty(p - along); })) return true;
  if (TryMoveThenCaptureIfNeeded(r, n.b, n.a, own[t.m], own[t.n], m, o, p) == 0 &&
      (!ReadTwoMoveCapture(r, n.b, n.a, r.moveCount, m, o, p) || !ReadTwoMoveCapture(r, n.b, n.a, r.moveCount, o, m, p))) {
    return true;
  }
  return IsCapturableIfPlayed(r, n.a, n.b, r.moveCount, p);
}

}  // namespace

int EdgeNetPoint(GameRecord& r, int a, int b, int q) {
  const NodeView n{r, a, b};
  // The first line along y (rows 6 and 14) first, then along x; the inward
  // step faces away from the edge and the canonical (0, 1) runs along it in
  // the positive direction.
  if (EdgeLineEmpty(r, q, 21)) {
    if (r.pointY[q] == r.lineCoord[0]) {
      if (const int p = EdgeNetInFrame(n, {q, {1, 21}})) return p;
    }
    if (r.pointY[q] == r.lineCoord[9]) {
      if (const int p = EdgeNetInFrame(n, {q, {-1, 21}})) return p;
    }
  }
  if (EdgeLineEmpty(r, q, 1)) {
    if (r.pointX[q] == r.lineCoord[0]) return EdgeNetInFrame(n, {q, {21, 1}});
    if (r.pointX[q] == r.lineCoord[9]) return EdgeNetInFrame(n, {q, {-21, 1}});
  }
  return 0;
}

int WedgeShapeMove(GameRecord& r, int a, int b, int u, int v, int w) {
  CopyAt f{};
  if (!LineFrame(u, v, w, f)) return 0;
  const NodeView n{r, a, b};
  const int m = f.s;
  const auto standing = [&](int p) { return n.Holds(p, b) && n.Libs(p) > 1; };
  if (!standing(f.At(0, 2)) || !standing(f.At(0, -2))) return 0;
  // a's stone beside m on one side, with the two points beside it free and
  // more than two liberties for b on each.
  const auto openSide = [&](int side) {
    const int p = f.At(side, -1);
    const int q = f.At(side, 1);
    return n.Holds(f.At(side, 0), a) && n.Free(p) && n.Free(q) && LibertiesAfterMove(r, b, p) > 2 &&
           LibertiesAfterMove(r, b, q) > 2;
  };
  if (!openSide(1) && !openSide(-1)) return 0;
  return IsCapturableAfterOneStone(r, a, b, f.At(0, 1), m) ? m : 0;
}

bool DiagonalEyeTwoLiberty(const GameRecord& r, int a, int q, int c) {
  for (int k : neighbourOffsets) {
    if (!IsEmpty(r, q + k)) continue;
    const int wall = q + 2 * k;
    if (!Holds(r, wall, a) || (r.groupLabel[wall] <= 0 && r.groupLabel[wall] >= eyeTestStandingBelow)) continue;
    for (int j : {-AcrossStep(k), AcrossStep(k)}) {
      const int side = q + k + j;
      if (IsStone(r, side) && r.chainLiberties[side] == 2 && ChainOf(r, q + j) == c) return true;
    }
  }
  return false;
}

bool IsThreeLibertyAttackPoint(GameRecord& r, int b, int q) {
  if (LibertiesAfterMove(r, b, q) <= 2) return false;
  for (int k : neighbourOffsets) {
    if (IsEmpty(r, q + k) && LibertiesAfterMove(r, b, q + k) < 3) return true;
  }
  return false;
}

bool HasNeighbourUnderFourLiberties(const GameRecord& r, int colour, int q) {
  for (int k : neighbourOffsets) {
    if (Holds(r, q + k, colour) && r.chainLiberties[q + k] < 4) return true;
  }
  return false;
}

bool NextEmptyNeighbourIsShort(GameRecord& r, int a, int b, int p, int q, int from) {
  int next = 0;
  {
    const TrialStone blockP(r, p, probeMark);
    const TrialStone blockQ(r, q, probeMark);
    next = FirstEmptyNeighbour(r, from);
  }
  return next == 0 || LibertiesAfterMoveWithCaptures(r, b, a, next) <= 3;
}

bool LibertyJoinsOtherChain(const GameRecord& r, int q, int colour, int c) {
  bool joins = false;
  for (int k : neighbourOffsets) {
    if (Holds(r, q + k, colour) && ChainOf(r, q + k) != c) joins = true;
  }
  if (!joins) return false;
  int others = 0;
  for (int d : diagonalOffsets) {
    if (Holds(r, q + d, Opponent(colour))) ++others;
  }
  return others == 0 || (others == 1 && r.edgeDistance[q] != 1);
}

void PressThreeLibertyChain(GameRecord& r, int a, int b, int s) {
  const NodeView n{r, a, b};
  const int c = ChainOf(r, s);
  const int value = r.chainSize[c] + r.chainBonus[c];
  // 1. A lone stone caught in an edge net, at a constant value.
  if (r.chainSize[c] == 1) {
    if (const int k = EdgeNetPoint(r, a, b, s); k > 0) {
      AddCandidate(r, k, 3, attackThreeLibertyChain);
      return;
    }
  }
  // 2.
  if (CanLeaveChainAlone(r, b, s, 3)) return;
  Liberties l;
  if (!FindThreeLiberties(r, s, l.p[0], l.p[1], l.p[2])) return;
  const auto [p1, p2, p3] = l.p;
  // 3. The wedge.
  if (const int f = WedgeShapeMove(r, a, b, p2, p3, p1); f > 0) {
    AddCandidate(r, f, value, attackThreeLibertyChain);
    return;
  }
  // 4. The chain can join its group.
  if (CanLinkToOwnGroup(n, c, r.groupLabel[s])) return;
  // 5, 6. Marked liberties where the chain joins another, or two marked liberties.
  for (const auto& t : Liberties::order) {
    const int p = l.p[t.p];
    if (!HasNoChainNumber(r, p) && LibertyJoinsOtherChain(r, p, a, c)) return;
  }
  if (CountMarkedLiberties(r, l) >= 2) return;
  // 7. a's extension at each liberty.
  std::array<int, 3> ext{};
  for (int i = 0; i < 3; ++i) ext[i] = LibertiesAfterMoveWithCaptures(r, a, b, l.p[i]);
  // 8. Where the other two extensions stay short.
  for (const auto& t : Liberties::order) {
    if (ext[t.m] < 3 && ext[t.n] < 3 && IsThreeLibertyAttackPoint(r, b, l.p[t.p])) {
      AddCandidate(r, l.p[t.p], value, attackThreeLibertyChain);
      return;
    }
  }
  // 9. Nothing more to try unless one of these makes the chain short somewhere.
  bool pressing = ext[0] > 3 || ext[1] > 3 || ext[2] > 3;
  for (int i = 0; i < 3; ++i) {
    if (ext[i] == 3 && HasNeighbourUnderFourLiberties(r, b, l.p[i])) pressing = true;
  }
  for (const auto& t : Liberties::order) {
    pressing = pressing || NextEmptyNeighbourIsShort(r, a, b, l.p[t.m], l.p[t.n], l.p[t.p]);
  }
  if (!pressing) return;
  // 10. Eye points.
  for (const auto& t : Liberties::order) {
    const int p = l.p[t.p];
    if (ext[t.m] < 5 && ext[t.n] < 5 && IsFree(r, p) && DiagonalEyeTwoLiberty(r, a, p, c)) {
      AddCandidate(r, p, value, attackThreeLibertyChain);
      return;
    }
  }
  // 11. Read captures.
  for (const auto& t : Liberties::order) {
    const int p = l.p[t.p];
    const int m = l.p[t.m];
    const int o = l.p[t.n];
    if (!IsFree(r, p) || IsCapturableIfPlayed(r, b, a, r.moveCount, p)) continue;
    if (TryMoveThenCaptureIfNeeded(r, a, b, ext[t.m], ext[t.n], m, o, p) == 1 ||
        (ReadTwoMoveCapture(r, a, b, r.moveCount, m, o, p) && ReadTwoMoveCapture(r, a, b, r.moveCount, o, m, p))) {
      AddCandidate(r, p, value, attackThreeLibertyChain);
      return;
    }
  }
}

int WedgeShapeFollowUp(GameRecord& r, int a, int b, int u, int v, int w) {
  CopyAt f{};
  if (!LineFrame(u, v, w, f)) return 0;
  const NodeView n{r, a, b};
  const auto standing = [&](int p) { return n.Holds(p, a) && n.Libs(p) > 1; };
  if (!standing(f.At(0, 2)) || !standing(f.At(0, -2))) return 0;
  // Rules 1 and 2: b's stone beside the middle, on either side.
  for (const CopyAt& side : {f, OtherSide(f)}) {
    if (const int p = FollowUpBesideOwnStone(n, side)) return p;
  }
  // Rules 3 and 4: the first side with room, and only that side.
  for (const CopyAt& side : {f, OtherSide(f)}) {
    const int step = side.At(1, 0) - side.s;
    if (n.Free(side.At(1, 0)) && LinesToEdge(r, side.s, step) > 2) return FollowUpOnOpenSide(n, side);
  }
  return 0;
}

void GuardThreeLibertyChain(GameRecord& r, int a, int b, int s) {
  const NodeView n{r, a, b};
  const int c = ChainOf(r, s);
  const int label = r.groupLabel[s];
  const int value = r.chainSize[c] + r.chainBonus[c];
  // 1-4. Chains that need no defence here.
  if (IsNotCaughtLabel(label) && r.moveCount < 5 && r.chainSize[c] < 3 && r.edgeDistance[s] == 1) return;
  if (label > closedThriceLabel && r.chainStatusDigit[c] < 3) return;
  if (IsCaughtLabel(label) && HasNoCapturableNeighbourChain(r, a, s, 4)) return;
  if (CanLeaveChainAlone(r, a, s, 3)) return;
  Liberties l;
  if (!FindThreeLiberties(r, s, l.p[0], l.p[1], l.p[2])) return;
  const auto [p1, p2, p3] = l.p;
  // 5. The answer to a's wedge.
  if (const int f = WedgeShapeFollowUp(r, a, b, p2, p3, p1); f > 0) {
    AddCandidate(r, f, value, defendThreeLibertyChain);
    return;
  }
  // 6. A one-point jump to a friend, or a dead two-liberty chain beside the chain.
  bool connected = false;
  WalkChainStones(r, c, [&](int t) {
    for (int k : neighbourOffsets) {
      if (n.Label(t + k) == deadTwoLibertyLabel) connected = true;
    }
    connected = connected || JumpsToFriend(n, c, t);
    return connected;
  });
  if (connected) return;
  // 7. a's stone at each liberty; where it would be short, b may join another chain there.
  std::array<int, 3> theirs{};
  for (int i = 0; i < 3; ++i) theirs[i] = LibertiesAfterMove(r, a, l.p[i]);
  for (const auto& t : Liberties::order) {
    if (theirs[t.p] < 2 && LibertyJoinsOtherChain(r, l.p[t.p], b, c)) return;
  }
  // 8. Short liberties; a liberty where a's stone keeps one, beside one where
  // it keeps more, has that neighbour as its eye candidate.
  static constexpr std::array<std::array<int, 2>, 3> partnerOrder{{{2, 1}, {1, 2}, {0, 2}}};  // for p1, p2, p3
  std::array<int, 3> eye{};
  int shortLiberties = 0;
  for (int i = 0; i < 3; ++i) {
    if (theirs[i] >= 2) continue;
    int partner = -1;
    if (theirs[i] == 1) {
      for (int j : partnerOrder[i]) {
        if (theirs[j] >= 2 && ArePointsAdjacent(l.p[i], l.p[j])) {
          partner = j;
          break;
        }
      }
    }
    if (partner < 0) {
      ++shortLiberties;
      continue;
    }
    const int other1 = (i + 1) % 3;
    const int other2 = (i + 2) % 3;
    if (theirs[other1] < 2 || theirs[other2] < 2) eye[i] = l.p[partner];
  }
  if (shortLiberties >= 2) return;
  // 9, 10. b's extensions: two roomy ones make the chain safe; on the first
  // two lines at least one must be.
  std::array<int, 3> own{};
  int roomy = 0;
  for (int i = 0; i < 3; ++i) {
    own[i] = LibertiesAfterMove(r, b, l.p[i]);
    if (own[i] > 3) ++roomy;
  }
  if (roomy > 1) return;
  const bool low = r.edgeDistance[p1] < 3 && r.edgeDistance[p2] < 3 && r.edgeDistance[p3] < 3;
  if (low && roomy == 0) return;
  // 11. a cannot approach at any liberty.
  bool approachable = false;
  for (const auto& t : Liberties::order) {
    if (!ApproachFails(n, l, own, t)) approachable = true;
  }
  if (!approachable) return;
  // 12. The point: the roomy extension, improved by the escape point chooser;
  // an eye candidate of a real eye; a liberty whose remaining liberty a cannot hold.
  int f = 0;
  for (const auto& t : Liberties::order) {
    if (f == 0 && own[t.p] > 3) f = l.p[t.p];
  }
  if (f != 0) {
    if (const int better = ChooseEscapePoint(r, a, b, s, f)) f = better;
  }
  for (const auto& t : Liberties::order) {
    if (f == 0 && eye[t.p] != 0 && IsRealEye(r, b, l.p[t.p])) f = eye[t.p];
  }
  if (f == 0) {
    int ownEye = 0;
    for (const auto& t : Liberties::order) {
      if (own[t.p] != 3) continue;
      const int result = TryMoveThenCapture(r, a, b, l.p[t.m], l.p[t.n], l.p[t.p]);
      if (result > 0) {
        f = l.p[t.p];
        break;
      }
      if (result < 0 && ownEye == 0) ownEye = l.p[t.p];
    }
    if (f == 0) f = ownEye;
  }
  if (f == 0) return;
  AddCandidate(r, f, value, defendThreeLibertyChain);
}

}  // namespace go
