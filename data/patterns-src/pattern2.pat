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

# The attachment under our 3-4 stone at the 3-3 point: hane on the wide side.
pattern2 bounded absolute sequence
    A B C D E
  5 . . . . .
  4 . . X . .
  3 . . O 1 .
  2 . . . . .
  1 . . . . .

# The invasion at the 3-3 point under our 4-4 stone: block on one side, and
# after the opponent's hane on the other, hane back in front of it.
pattern2 bounded absolute sequence
    A B C D E F
  6 . . . . . .
  5 . . 3 . . .
  4 . . 2 X . .
  3 . . O 1 . .
  2 . . . . . .
  1 . . . . . .

# The shoulder hit on our 3-3 stone: push along the third line, and push
# again when the opponent extends along the fourth.
pattern2 bounded absolute sequence
    A B C D E F
  6 . . . . . .
  5 . . . . . .
  4 . . . O 2 .
  3 . . X 1 3 .
  2 . . . . . .
  1 . . . . . .
