# mekata2: enclosed regions in the corners, at fixed points of the board,
# with their eye value and vital point. See README.md.

# Rectangular six in the corner, its wall with two liberties outside: alive.
mekata2 absolute eye shape: value 5
    A B C D
  4 _ _ ? ?
  3 X X X X
  2 . . . X
  1 . . . X
