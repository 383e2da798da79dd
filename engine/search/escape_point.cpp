// The escape point chooser: its catalogue of shape rules around a chain in
// danger, tried in order, with the side step and the free-diagonal rule.
#include "engine/search/escape_point.h"

#include "engine/search/node_rules.h"
#include "game/board_primitives.h"

namespace go {
namespace {

// The view the rules read: b defends its chain c through the stone s.
struct Escape : NodeView {
  int s;
  int c;

  bool InChain(int p) const { return Chain(p) == c; }
};

// Rule 1: a stone of b beside s presses a short chain of a. P = s+k, beside
// s, must be free and not shut in beyond it; a neighbour n = s+j of s holds a
// with two liberties and the stone n+k beside P holds a too.
int PressShortNeighbour(const Escape& e) {
  for (int k : neighbourOffsets) {
    const int p = e.s + k;
    if (!e.Free(p)) continue;
    const int far = p + k;
    if (e.Empty(e.s + 2 * k) && e.Holds(far + AcrossStep(k), e.a) && e.Holds(far - AcrossStep(k), e.a)) continue;
    for (int j : AcrossSteps(k)) {
      const int n = e.s + j;
      if (e.Holds(n, e.a) && e.Libs(n) == 2 && e.Holds(n + k, e.a) && e.Libs(n - k) != 1) return p;
    }
  }
  return 0;
}

// Rule 2: the diagonal extension g = q+x+y from the liberty q, away from the
// stones of c behind q, when b's stone at q keeps more than two liberties;
// g never stands on the first two lines. The diagonals in the order q+20,
// q+22, q-22, q-20; each with its two mirror shapes across the diagonal.
int DiagonalExtension(const Escape& e, int q) {
  if (LibertiesAfterMove(e.r, e.b, q) <= 2) return 0;
  // The liberty q+y beside q empty, with the stones q-x and q-x+y of c behind.
  const auto behind = [&](int x, int y) { return e.Empty(q + y) && e.InChain(q - x) && e.InChain(q - x + y); };
  for (int d : {20, 22, -22, -20}) {
    const int g = q + d;
    const int x = XStepOf(d);
    const int y = YStepOf(d);
    if (!e.Free(g) || LinesToEdge(e.r, q, x) <= 3 || LinesToEdge(e.r, q, y) <= 3) continue;
    if (!behind(x, y) && !behind(y, x)) continue;
    if (LibertiesAfterMove(e.r, e.b, g) > 3) return g;
  }
  return 0;
}

// Rule 3: from a liberty q on the second line, the step inwards, when c has
// three liberties and the chain numbers of the two neighbours of q along the
// line add up to c (one of them in c and the other free, as a rule).
int SecondLineStep(const Escape& e, int q) {
  if (e.Libs(e.s) != 3) return 0;
  for (int t : {21, 1}) {
    const int across = AcrossStep(t);
    if (e.r.chainId[q + across] + e.r.chainId[q - across] != e.c) continue;
    for (int step : {t, -t}) {
      const int p = q + step;
      if (LinesToEdge(e.r, q, -step) == 2 && e.Free(p) && LibertiesAfterMove(e.r, e.b, p) > 2) return p;
    }
  }
  return 0;
}

// Rule 4: the hane at P = q+k, ahead of c's stone q-k, against a's stone
// q-k-j that b's stones q-j and q-k+j sandwich, with b's q+k-2j beyond. Not
// when c has two liberties, the stone q+2j is in c and a's stone has three
// liberties or more.
int HaneAgainstSandwich(const Escape& e, int q) {
  for (int k : neighbourOffsets) {
    const int p = q + k;
    if (!e.Free(p) || !e.InChain(q - k)) continue;
    for (int j : AcrossSteps(k)) {
      const int sandwiched = q - k - j;
      if (!e.Empty(q + j) || !e.Empty(q + k - j) || !e.Holds(sandwiched, e.a)) continue;
      if (!e.Holds(q - j, e.b) || !e.Holds(q - k + j, e.b) || !e.Holds(q + k - 2 * j, e.b)) continue;
      if (e.Libs(e.s) == 2 && e.InChain(q + 2 * j) && e.Libs(sandwiched) >= 3) continue;
      return p;
    }
  }
  return 0;
}

// Rule 5: the turn at P = q+k, ahead of b's stone q-k, towards b's stone
// q-k+j, with c's stone q-j on the other side; on the second line only
// towards a friend that is itself weak.
int TurnTowardsFriends(const Escape& e, int q) {
  for (int k : neighbourOffsets) {
    const int p = q + k;
    if (!e.Free(p) || !e.Holds(q - k, e.b)) continue;
    for (int j : AcrossSteps(k)) {
      const int f = q - k + j;
      if (!e.InChain(q - j) || !e.Empty(q + j) || e.Holds(q + k - j, e.b) || !e.Holds(f, e.b)) continue;
      if (e.r.edgeDistance[e.s] != 2 || e.r.weaknessLevel[e.Chain(f)] != 0) return p;
    }
  }
  return 0;
}

// Rule 6: the diagonal jump g = q+x+y from the liberty q beside c's stone,
// where a has no stone beside the jump and b has one, unless q carries the
// mover's shape mark; g never stands on the first line. The diagonals in
// their order; each with its two mirror shapes across the diagonal.
int DiagonalJump(const Escape& e, int q) {
  if (e.r.vitalPoints[q] == e.r.moverSideCode) return 0;
  // q+x empty with c's stone q+y beside it; on the points q-y and q+x-y
  // behind, no stone of a and at least one of b.
  const auto jump = [&](int x, int y) {
    const int u = q - y;
    const int v = q + x - y;
    return e.Empty(q + x) && e.InChain(q + y) && !e.Holds(u, e.a) && !e.Holds(v, e.a) &&
           (e.Holds(u, e.b) || e.Holds(v, e.b));
  };
  for (int d : diagonalOffsets) {
    const int g = q + d;
    const int x = XStepOf(d);
    const int y = YStepOf(d);
    if (!e.Free(g) || (!e.Empty(g + x) && !e.Empty(g + y))) continue;
    if (LinesToEdge(e.r, q, x) <= 2 || LinesToEdge(e.r, q, y) <= 2) continue;
    if (jump(x, y) || jump(y, x)) return g;
  }
  return 0;
}

// Rule 8: the diagonal s+k+j that threatens a's two-liberty chain n = s+k
// beside s, when b's stone s+2k beyond it is not short. The neighbours in the
// order s-1, s+1, s-21, s+21, the steps across the negative one first.
int ThreatToTwoLibertyNeighbour(const Escape& e) {
  for (int k : {-1, 1, -21, 21}) {
    const int n = e.s + k;
    if (!e.Holds(n, e.a) || e.Libs(n) != 2 || !IsNotCaughtLabel(e.Label(n))) continue;
    if (!e.Holds(e.s + 2 * k, e.b) || e.Libs(e.s + 2 * k) <= 1) continue;
    for (int j : {-AcrossStep(k), AcrossStep(k)}) {
      if (e.Free(n + j) && e.Empty(e.s + j)) return n + j;
    }
  }
  return 0;
}

}  // namespace

int ChooseEscapePoint(GameRecord& r, int a, int b, int s, int q) {
  const Escape e{{r, a, b}, s, ChainOf(r, s)};
  if (const int p = PressShortNeighbour(e)) return p;
  if (const int p = DiagonalExtension(e, q)) return p;
  if (const int p = SecondLineStep(e, q)) return p;
  if (const int p = HaneAgainstSandwich(e, q)) return p;
  if (const int p = TurnTowardsFriends(e, q)) return p;
  if (const int p = DiagonalJump(e, q)) return p;
  // Rule 7: a's stone at q would have two liberties against c's three.
  if (LibertiesAfterMove(r, a, q) == 2 && e.Libs(s) == 3) {
    if (const int p = SideStepPoint(r, a, b, e.c, q)) return p;
  }
  if (const int p = ThreatToTwoLibertyNeighbour(e)) return p;
  // Rule 9: a's stone at q would stand in atari.
  return LibertiesAfterMove(r, a, q) == 1 ? FreeDiagonalBesideSelfAtari(r, a, q) : 0;
}

bool ExtensionPressesEnemy(GameRecord& r, int a, int b, int q) {
  int ownNeighbours = 0;
  bool shortEnemy = false;
  for (int k : neighbourOffsets) {
    if (Holds(r, q + k, b)) ++ownNeighbours;
    if (Holds(r, q + k, a) && (r.chainLiberties[q + k] == 2 || r.chainLiberties[q + k] == 3)) shortEnemy = true;
  }
  return ownNeighbours == 1 && shortEnemy && LibertiesAfterMove(r, b, q) > 2;
}

int FreeDiagonalBesideSelfAtari(GameRecord& r, int a, int q) {
  for (int k : neighbourOffsets) {
    if (!IsEmpty(r, q + k) || LibertiesAfterMove(r, a, q + k) != 1) continue;
    // The two diagonals behind q, the one across the negative step first.
    const int u = q - k - AcrossStep(k);
    const int v = q - k + AcrossStep(k);
    if (!OneHoldsOtherEmpty(r, u, v, a)) continue;
    if (IsFree(r, u)) return u;
    if (IsFree(r, v)) return v;
  }
  return 0;
}

int SideStepPoint(GameRecord& r, int a, int b, int c, int q) {
  for (int k : neighbourOffsets) {
    const int p = q + k;
    const int across = AcrossStep(k);
    // No territory of either colour: below whiteTerritory, the lower code.
    if (!IsFree(r, p) || r.groupLabel[p] >= whiteTerritory) continue;
    if (ChainOf(r, p + across) == c || ChainOf(r, p - across) == c) continue;
    if (!Holds(r, p + across, a) && !Holds(r, p - across, a)) continue;
    if (r.chainId[q + across] == selfAtariMark || r.chainId[q - across] == selfAtariMark) continue;
    if (LibertiesAfterMove(r, b, p) > 2) return p;
  }
  return 0;
}

}  // namespace go
