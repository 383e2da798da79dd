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

# Hane at the head of three: the same, one stone longer on both sides. The
# three stand around the middle row, so that either end is a head.
midway0 anchored move: anchor G5, columns C-G
    E F G
  8 ? . ?
  7 . 1 .
  6 ? O X
  5 ? O X
  4 ? O X

# Hane at the head of two when our two stand one step ahead of the
# opponent's: play in front of them before they extend.
midway0 anchored move: anchor F4, columns B-F
    E F G
  7 ? . ?
  6 . 1 X
  5 ? O X
  4 ? O ?
