# mekata1: eye shapes in the corners around a chain of the owner, at fixed
# points of the board, with their eye value and vital point. See README.md.

# Bent three in the corner: the corner point decides.
mekata1 absolute eye shape: anchor B3, value 3
    A B C D
  3 X X ? ?
  2 . X X ?
  1 * . X ?
