# midway4: middle-game shapes the think tries late in its cascade, anchored
# within the anchor's band of rows. See README.md.

# The bamboo joint: the opponent wedges into one gap, take the other.
midway4 anchored move: anchor J4, columns C-J
    G H J
  5 X 1 X
  4 X O X

# The tiger's mouth: the opponent stands at one cutting point of our
# diagonal; the hanging connection guards the other, and a stone thrown into
# the mouth is in atari. The point under our lower stone must be empty, or the
# stone thrown in could capture it instead.
midway4 anchored move: anchor G4, columns C-G
    F G H J
  5 ? O X ?
  4 ? X . 1
  3 ? . . ?

# Make the bamboo joint: our two stones side by side and a one-point jump
# from one of them; the second stone of the jump makes the joint uncuttable.
midway4 anchored move: anchor G3, columns B-G
    F G H
  5 ? X 1
  4 O . ?
  3 ? X X

# Answer a peep at the tiger's mouth: with the opponent's stone just outside
# the mouth, a stone played into it would not be in atari; close the mouth.
midway4 anchored move: anchor G3, columns C-G
    F G H
  5 ? X ?
  4 X 1 X
  3 ? O ?

# Take the stone thrown into the tiger's mouth: it has one liberty left, and
# the capture comes out with liberties of its own on both sides.
midway4 anchored move: anchor G4, columns C-G
    F G H
  5 ? X ?
  4 X O X
  3 . 1 .

# The opponent answers our hane with a hane of their own: our hane stone is in
# atari, its last liberty the cutting point by our stone; connect there.
midway4 anchored move: anchor G4, columns C-G
    E F G H
  6 ? . ? ?
  5 . X O ?
  4 . 1 X O
  3 ? . O ?

# Extend from atari: our lone stone has one liberty left and the opponent's
# three stones stand on its other sides; the extension gives it three
# liberties, out of reach of a ladder.
midway4 anchored move: anchor H4, columns C-H
    F G H
  6 ? . ?
  5 . 1 .
  4 O X O
  3 ? O ?

# Answer a peep: the opponent pokes at the gap of our one-point jump; connect.
midway4 anchored move: anchor G3, columns C-G
    F G H
  4 X 1 X
  3 ? O ?

# Mend the cut of a one-point jump that the opponent's stones press from both
# sides.
midway4 anchored move: anchor F4, columns B-F
    E F G H
  5 ? O O ?
  4 X X 1 X
  3 ? ? O ?

# Extend two stones from atari: the opponent's stones stand on every side of
# our two but one; the extension gives them three liberties.
midway4 anchored move: anchor G4, columns C-G
    F G H
  7 ? . ?
  6 . 1 .
  5 O X O
  4 O X O
  3 ? O ?
