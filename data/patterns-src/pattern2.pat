# pattern2: corner and side sequences bounded by a rectangle that holds no
# other stone, proposed by the search node. See README.md.

# The shoulder hit on our 3-3 stone: push along the third line.
pattern2 bounded absolute sequence
    A B C D E
  5 . . . . .
  4 . . . O .
  3 . . X 1 .
  2 . . . . .
  1 . . . . .
