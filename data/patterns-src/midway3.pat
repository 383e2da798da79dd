# midway3: middle-game shapes the think plays when its search found nothing,
# anchored within the anchor's band of rows. See README.md.

# Connect the cutting point: the opponent holds one side of our diagonal, so
# the other side is a cut; mend it.
midway3 anchored move: anchor J4, columns B-J
    G H J
  5 ? X O
  4 ? 1 X

# Mend the cut of a one-point jump that the opponent's stones press from both
# sides.
midway3 anchored move: anchor F4, columns B-F
    E F G H
  5 ? O O ?
  4 X X 1 X
  3 ? ? O ?

# Connect a stone in atari to its friend: the opponent surrounds our stone on
# three sides; joining it to our stone beside the liberty leaves four.
midway3 anchored move: anchor F4, columns B-F
    F G H J
  6 ? ? . ?
  5 ? O X .
  4 O X 1 .
  3 ? O . ?

# Extend from atari: our lone stone has one liberty left and the opponent's
# three stones stand on its other sides; the extension gives it three
# liberties, out of reach of a ladder.
midway3 anchored move: anchor H4, columns C-H
    F G H
  6 ? . ?
  5 . 1 .
  4 O X O
  3 ? O ?

# Answer a peep: the opponent pokes at the gap of our one-point jump; connect.
midway3 anchored move: anchor G3, columns C-G
    F G H
  4 X 1 X
  3 ? O ?

# The bamboo joint: the opponent wedges into one of its gaps; take the other,
# and the four stones stay joined.
midway3 anchored move: anchor J4, columns C-J
    G H J
  5 X 1 X
  4 X O X

# The peep at the cutting point of a diagonal: the opponent stands beside both
# our stones, so the other side of the diagonal is the cut; connect solidly.
midway3 anchored move: anchor G4, columns B-G
    G H
  5 O X
  4 X 1

# The opponent answers our hane with a hane of their own: our hane stone is in
# atari, its last liberty the cutting point by our stone; connect there.
midway3 anchored move: anchor G4, columns C-G
    E F G H
  6 ? . ? ?
  5 . X O ?
  4 . 1 X O
  3 ? . O ?

# Take the stone thrown into the tiger's mouth: it has one liberty left, and
# the capture comes out with liberties of its own on both sides.
midway3 anchored move: anchor G4, columns C-G
    F G H
  5 ? X ?
  4 X O X
  3 . 1 .

# Hane at the head of two: both sides have two stones side by side; the hane
# in front of the opponent's two takes the lead. A liberty beside our two must
# stay open, or the opponent takes our stones in front of the hane.
midway3 anchored move: anchor G4, columns C-G
    E F G H
  6 ? . . ?
  5 ? 1 . ?
  4 ? O X .
  3 ? O X ?

# Extend two stones from atari: the opponent's stones stand on every side of
# our two but one; the extension gives them three liberties.
midway3 anchored move: anchor G4, columns C-G
    F G H
  7 ? . ?
  6 . 1 .
  5 O X O
  4 O X O
  3 ? O ?
