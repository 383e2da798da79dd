# midway0: middle-game shapes the search node proposes, anchored on any stone
# of the anchor's colour whose row lies within the anchor's band. See README.md.

# Hane at the head of two: both sides have two stones side by side; the hane
# in front of the opponent's two takes the lead.
midway0 anchored move: anchor G4, columns C-G
    E F G H
  6 ? . . ?
  5 ? 1 . ?
  4 ? O X ?
  3 ? O X ?
