# yonsumi1: corner sequences at fixed points of the board, proposed by the
# search node. See README.md.

# The invasion at the 3-3 point under our 4-4 stone: block.
yonsumi1 absolute sequence
    A B C D E
  5 ? . . . ?
  4 . . . X .
  3 . . O 1 .
  2 . . . . .
  1 ? . . . ?

# The invasion at the 3-3 point under our 4-4 stone, continued: after our block
# the opponent hanes along the side; hane back in front of it.
yonsumi1 absolute sequence
    A B C D E
  6 ? ? ? ? ?
  5 ? ? 3 . ?
  4 . . 2 X .
  3 . . O 1 .
  2 . . . . .
  1 ? . . . ?

# The attachment under our 3-4 stone at the 3-3 point: hane on the wide side.
yonsumi1 absolute sequence
    A B C D E
  5 ? ? . ? ?
  4 . . X . ?
  3 . . O 1 .
  2 . . . . .
  1 ? . . . ?

# The shoulder hit on our 3-3 stone: push along the third line, out of the
# corner's cramped space.
yonsumi1 absolute sequence
    A B C D E
  5 ? ? . . ?
  4 . . . O .
  3 . . X 1 .
  2 . . . . .
  1 ? . . . ?

# The shoulder hit on our 3-3 stone, continued: after our push the opponent
# extends along the fourth line; push again.
yonsumi1 absolute sequence
    A B C D E F
  5 ? ? . . . ?
  4 . . . O 2 .
  3 . . X 1 3 .
  2 . . . . . .
  1 ? . . . . ?
