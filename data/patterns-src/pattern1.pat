# pattern1: whole-board opening sequences the think plays at once, without a
# search. See README.md.

# The empty board: take the centre point, the strongest point on a small board.
pattern1 bounded absolute sequence
    A B C D E F G H J
  9 . . . . . . . . .
  8 . . . . . . . . .
  7 . . . . . . . . .
  6 . . . . . . . . .
  5 . . . . 1 . . . .
  4 . . . . . . . . .
  3 . . . . . . . . .
  2 . . . . . . . . .
  1 . . . . . . . . .

# The opponent opens on the centre point: take the 3-4 point.
pattern1 bounded absolute sequence
    A B C D E F G H J
  9 . . . . . . . . .
  8 . . . . . . . . .
  7 . . . . . . . . .
  6 . . . . . . . . .
  5 . . . . O . . . .
  4 . . 1 . . . . . .
  3 . . . . . . . . .
  2 . . . . . . . . .
  1 . . . . . . . . .

# The opponent opens on a 3-3 point: take the centre.
pattern1 bounded absolute sequence
    A B C D E F G H J
  9 . . . . . . . . .
  8 . . . . . . . . .
  7 . . . . . . . . .
  6 . . . . . . . . .
  5 . . . . 1 . . . .
  4 . . . . . . . . .
  3 . . O . . . . . .
  2 . . . . . . . . .
  1 . . . . . . . . .

# The opponent opens on a 3-4 point: take the centre.
pattern1 bounded absolute sequence
    A B C D E F G H J
  9 . . . . . . . . .
  8 . . . . . . . . .
  7 . . . . . . . . .
  6 . . . . . . . . .
  5 . . . . 1 . . . .
  4 . . O . . . . . .
  3 . . . . . . . . .
  2 . . . . . . . . .
  1 . . . . . . . . .

# The opponent opens on a 4-4 point, next to the centre: take the 4-4 point
# diagonally across.
pattern1 bounded absolute sequence
    A B C D E F G H J
  9 . . . . . . . . .
  8 . . . . . . . . .
  7 . . . . . . . . .
  6 . . . . . 1 . . .
  5 . . . . . . . . .
  4 . . . O . . . . .
  3 . . . . . . . . .
  2 . . . . . . . . .
  1 . . . . . . . . .

# The opponent opens on the third line in the middle of a side: take the
# centre above it.
pattern1 bounded absolute sequence
    A B C D E F G H J
  9 . . . . . . . . .
  8 . . . . . . . . .
  7 . . . . . . . . .
  6 . . . . . . . . .
  5 . . . . 1 . . . .
  4 . . . . . . . . .
  3 . . . . O . . . .
  2 . . . . . . . . .
  1 . . . . . . . . .

# We hold the centre and the opponent took a 3-4 point: take the 3-4 point of
# the next corner along the opponent's side, so that it cannot extend there.
pattern1 bounded absolute sequence
    A B C D E F G H J
  9 . . . . . . . . .
  8 . . . . . . . . .
  7 . . . . . . . . .
  6 . . . . . . . . .
  5 . . . . X . . . .
  4 . . O . . . 1 . .
  3 . . . . . . . . .
  2 . . . . . . . . .
  1 . . . . . . . . .

# We hold the centre and the opponent took a 3-3 point: take the 3-4 point of
# a neighbouring corner.
pattern1 bounded absolute sequence
    A B C D E F G H J
  9 . . . . . . . . .
  8 . . . . . . . . .
  7 . . . . . . . . .
  6 . . . . . . . . .
  5 . . . . X . . . .
  4 . . . . . . 1 . .
  3 . . O . . . . . .
  2 . . . . . . . . .
  1 . . . . . . . . .

# We answered the centre with a 3-4 point and the opponent took the
# facing corner: take the 3-3 point of the open corner on our side.
pattern1 bounded absolute sequence
    A B C D E F G H J
  9 . . . . . . . . .
  8 . . . . . . . . .
  7 . . . . . . . . .
  6 . . . . . . O . .
  5 . . . . O . . . .
  4 . . X . . . . . .
  3 . . . . . . 1 . .
  2 . . . . . . . . .
  1 . . . . . . . . .

# The opponent opens on the 2-2 point, too low to build anything: take the
# centre.
pattern1 bounded absolute sequence
    A B C D E F G H J
  9 . . . . . . . . .
  8 . . . . . . . . .
  7 . . . . . . . . .
  6 . . . . . . . . .
  5 . . . . 1 . . . .
  4 . . . . . . . . .
  3 . . . . . . . . .
  2 . O . . . . . . .
  1 . . . . . . . . .

# The opponent opens on the 2-3 point: take the centre.
pattern1 bounded absolute sequence
    A B C D E F G H J
  9 . . . . . . . . .
  8 . . . . . . . . .
  7 . . . . . . . . .
  6 . . . . . . . . .
  5 . . . . 1 . . . .
  4 . . . . . . . . .
  3 . . . . . . . . .
  2 . . O . . . . . .
  1 . . . . . . . . .

# The opponent opens on the 2-4 point: take the centre.
pattern1 bounded absolute sequence
    A B C D E F G H J
  9 . . . . . . . . .
  8 . . . . . . . . .
  7 . . . . . . . . .
  6 . . . . . . . . .
  5 . . . . 1 . . . .
  4 . . . . . . . . .
  3 . . . . . . . . .
  2 . . . O . . . . .
  1 . . . . . . . . .

# The opponent opens on the second line in the middle of a side: take the
# centre.
pattern1 bounded absolute sequence
    A B C D E F G H J
  9 . . . . . . . . .
  8 . . . . . . . . .
  7 . . . . . . . . .
  6 . . . . . . . . .
  5 . . . . 1 . . . .
  4 . . . . . . . . .
  3 . . . . . . . . .
  2 . . . . O . . . .
  1 . . . . . . . . .

# The opponent opens on the corner point, where a stone makes nothing:
# take the centre.
pattern1 bounded absolute sequence
    A B C D E F G H J
  9 . . . . . . . . .
  8 . . . . . . . . .
  7 . . . . . . . . .
  6 . . . . . . . . .
  5 . . . . 1 . . . .
  4 . . . . . . . . .
  3 . . . . . . . . .
  2 . . . . . . . . .
  1 O . . . . . . . .

# The opponent opens on the 1-2 point: take the centre.
pattern1 bounded absolute sequence
    A B C D E F G H J
  9 . . . . . . . . .
  8 . . . . . . . . .
  7 . . . . . . . . .
  6 . . . . . . . . .
  5 . . . . 1 . . . .
  4 . . . . . . . . .
  3 . . . . . . . . .
  2 . . . . . . . . .
  1 . O . . . . . . .

# The opponent opens on the 1-3 point: take the centre.
pattern1 bounded absolute sequence
    A B C D E F G H J
  9 . . . . . . . . .
  8 . . . . . . . . .
  7 . . . . . . . . .
  6 . . . . . . . . .
  5 . . . . 1 . . . .
  4 . . . . . . . . .
  3 . . . . . . . . .
  2 . . . . . . . . .
  1 . . O . . . . . .

# The opponent opens on the 1-4 point: take the centre.
pattern1 bounded absolute sequence
    A B C D E F G H J
  9 . . . . . . . . .
  8 . . . . . . . . .
  7 . . . . . . . . .
  6 . . . . . . . . .
  5 . . . . 1 . . . .
  4 . . . . . . . . .
  3 . . . . . . . . .
  2 . . . . . . . . .
  1 . . . O . . . . .

# The opponent opens on the first line in the middle of a side: take the
# centre.
pattern1 bounded absolute sequence
    A B C D E F G H J
  9 . . . . . . . . .
  8 . . . . . . . . .
  7 . . . . . . . . .
  6 . . . . . . . . .
  5 . . . . 1 . . . .
  4 . . . . . . . . .
  3 . . . . . . . . .
  2 . . . . . . . . .
  1 . . . . O . . . .
