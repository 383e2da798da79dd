# midway0: middle-game shapes the search node proposes, anchored on any stone
# of the anchor's colour whose row lies within the anchor's band. See README.md.

# Hane at the head of two: both sides have two stones side by side; the hane
# in front of the opponent's two takes the lead. A liberty beside our two must
# stay open, or the opponent takes our stones in front of the hane.
midway0 anchored move: anchor G4, columns C-G
    E F G H
  6 ? . . ?
  5 ? 1 . ?
  4 ? O X .
  3 ? O X ?

# Hane at the head of three: the same, one stone longer on both sides. The
# three stand around the middle row, so that either end is a head; a liberty
# beside our three stays open.
midway0 anchored move: anchor G5, columns C-G
    E F G H
  8 ? . ? ?
  7 . 1 . ?
  6 ? O X ?
  5 ? O X .
  4 ? O X ?

# Hane at the head of two when our two stand one step ahead of the
# opponent's: play in front of them before they extend, while a liberty beside
# our two stays open.
midway0 anchored move: anchor F4, columns B-F
    E F G H
  7 ? . ? ?
  6 . 1 X ?
  5 ? O X .
  4 ? O ? ?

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

# The bamboo joint: the opponent wedges into one of its gaps; take the other,
# and the four stones stay joined.
midway0 anchored move: anchor J4, columns C-J
    G H J
  5 X 1 X
  4 X O X

# The peep at the cutting point of a diagonal: the opponent stands beside both
# our stones, so the other side of the diagonal is the cut; connect solidly.
midway0 anchored move: anchor G4, columns B-G
    G H
  5 O X
  4 X 1

# The opponent answers our hane with a hane of their own: our hane stone is in
# atari, its last liberty the cutting point by our stone; connect there.
midway0 anchored move: anchor G4, columns C-G
    E F G H
  6 ? . ? ?
  5 . X O ?
  4 . 1 X O
  3 ? . O ?

# The crosscut: extend from our stone that the opponent's two stand beside,
# away from the cut, before either side's stones are pressed.
midway0 anchored move: anchor G4, columns C-G
    F G H J
  6 ? . . ?
  5 X O . ?
  4 O X 1 .
  3 ? . . ?

# Extend two stones from atari: the opponent's stones stand on every side of
# our two but one; the extension gives them three liberties.
midway0 anchored move: anchor G4, columns C-G
    F G H
  7 ? . ?
  6 . 1 .
  5 O X O
  4 O X O
  3 ? O ?
