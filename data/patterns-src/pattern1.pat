# pattern1: whole-board opening sequences the think plays at once, without a
# search. See README.md.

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
