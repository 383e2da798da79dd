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

# Extend from atari: our lone stone has one liberty left and the opponent's
# three stones stand on its other sides; the extension gives it three
# liberties, out of reach of a ladder.
midway0 anchored move: anchor G4, columns C-G
    F G H
  6 ? . ?
  5 . 1 .
  4 O X O
  3 ? O ?

# Take the stone thrown into the tiger's mouth: it has one liberty left, and
# the capture comes out with liberties of its own on both sides.
midway0 anchored move: anchor G4, columns C-G
    F G H
  5 ? X ?
  4 X O X
  3 . 1 .
  2 ? ? ?

# Answer a peep: the opponent pokes at the gap of our one-point jump; connect.
midway0 anchored move: anchor G3, columns C-G
    F G H
  4 X 1 X
  3 ? O ?
