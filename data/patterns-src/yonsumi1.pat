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
