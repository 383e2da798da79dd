# midway1: middle-game shapes by the edge, the first table the think tries when
# its search found nothing; the anchor stands on its own line. See README.md.

# Answer a peep from the second line: connect the one-point jump on the third.
midway1 anchored move: anchor H2, columns B-H
    G H J
  4 ? ? ?
  3 X 1 X
  2 ? O ?

# Answer a peep from the third line at a one-point jump on the second line:
# connect, or the peeping stone cuts through to the edge.
midway1 anchored move: anchor H3, columns B-H
    G H J
  3 ? O ?
  2 X 1 X
  1 ? ? ?

# Connect the cutting point of a diagonal on the second and third lines: the
# opponent holds the third-line side, so fill the second-line side.
midway1 anchored move: anchor G2, columns B-G
    G H
  3 O X
  2 X 1

# Answer a peep from the first line at a one-point jump on the second:
# connect, or the peeping stone cuts through.
midway1 anchored move: anchor H1, columns B-H
    G H J
  3 ? ? ?
  2 X 1 X
  1 ? O ?

# Answer a peep from the fourth line at a one-point jump on the third:
# connect, or the peeping stone cuts the jump apart.
midway1 anchored move: anchor H4, columns B-H
    G H J
  4 ? O ?
  3 X 1 X
  2 ? ? ?

# Connect the cutting point of a diagonal on the second and third lines: the
# opponent holds the second-line side, so fill the third-line side before
# our second-line stone is cut off.
midway1 anchored move: anchor G2, columns B-G
    G H
  3 X 1
  2 O X

# Extend from atari on the third line: our lone stone has one liberty left,
# towards the centre; the extension gives it three liberties.
midway1 anchored move: anchor F3, columns C-F
    F G H
  5 ? . ?
  4 . 1 .
  3 O X O
  2 ? O ?

# Connect a third-line stone in atari to its friend: the opponent surrounds
# our stone on three sides; joining it to our stone beside the liberty leaves
# four.
midway1 anchored move: anchor F3, columns B-F
    F G H J
  5 ? ? . ?
  4 ? O X .
  3 O X 1 .
  2 ? O . ?

# Hane at the head of two: our two stones on the third line under the
# opponent's two on the fourth; the hane at the head of theirs keeps them low.
midway1 anchored move: anchor G3, columns C-G
    F G H J
  5 ? ? . ?
  4 O O 1 .
  3 X X . ?
  2 ? ? ? ?

# Hane at the head of two: our two stones on the fourth line over the
# opponent's two on the third; the hane in front of theirs blocks the crawl.
midway1 anchored move: anchor G4, columns C-G
    F G H J
  5 ? ? . ?
  4 X X . ?
  3 O O 1 .
  2 ? ? . ?

# Extend from atari along the second line: our lone stone has one liberty
# left, beside it on the line; the extension gives it three liberties.
midway1 anchored move: anchor G2, columns C-G
    F G H J
  3 ? O . ?
  2 O X 1 .
  1 ? O . ?

# Extend from atari along the third line: our lone stone has one liberty
# left, beside it on the line; the extension gives it three liberties.
midway1 anchored move: anchor G3, columns C-G
    F G H J
  4 ? O . ?
  3 O X 1 .
  2 ? O . ?

# The bamboo joint on the second and third lines: the opponent wedges into its
# second-line gap; take the third-line one, and the four stones stay joined.
midway1 anchored move: anchor H2, columns C-H
    F G H
  3 X 1 X
  2 X O X

# The bamboo joint on the second and third lines: the opponent wedges into its
# third-line gap; take the second-line one, and the four stones stay joined.
midway1 anchored move: anchor H3, columns C-H
    F G H
  3 X O X
  2 X 1 X
  1 ? ? ?

# Connect the cutting point of a diagonal on the third and fourth lines: the
# opponent holds the fourth-line side, so fill the third-line side.
midway1 anchored move: anchor G3, columns B-G
    G H
  4 O X
  3 X 1
