# mekata2: enclosed regions in the corners, at fixed points of the board,
# with their eye value and vital point. See README.md.

# Rectangular six in the corner, its wall with two liberties outside: alive.
mekata2 absolute eye shape: value 5
    A B C D
  4 _ _ ? ?
  3 X X X X
  2 . . . X
  1 . . . X

# Square four in the corner: one eye however the owner plays.
mekata2 absolute eye shape: value 2
    A B C
  3 X X X
  2 . . X
  1 . . X

# Pyramid four in the corner: the point in the middle of the three decides.
mekata2 absolute eye shape: value 3
    A B C D
  3 ? X ? ?
  2 X . X X
  1 . * . X

# Straight four along the edge from the corner: the two middle points are
# miai, two eyes unless the owner neglects an attacker's move inside.
mekata2 absolute eye shape: value 4
    A B C D E
  2 X X X X X
  1 . . . . X

# Bulky five in the corner: the point of the square beside the tail decides.
mekata2 absolute eye shape: value 3
    A B C D
  3 X X X ?
  2 . . X X
  1 . * . X

# Bent four around the corner point, three along one edge and one up the other:
# the point beside the corner on the long side decides. Taken by the owner it
# leaves a two-point eye and a one-point eye; taken by the attacker, the corner
# stone the owner would answer with is caught in a ko shape, and the owner
# lives only by filling the far end while the wall still has a liberty
# outside; without one it is a ko. The region counts as decided by the point.
mekata2 absolute eye shape: value 3
    A B C D
  3 X X ? ?
  2 . X X X
  1 . * . X

# Straight four along the edge beside the corner, the corner point held by
# the owner: the two middle points are miai, two eyes unless the owner
# neglects an attacker's move inside.
mekata2 absolute eye shape: value 4
    A B C D E F
  2 X X X X X X
  1 X . . . . X

# Bent four beside the corner, three on the first line and one up from the
# far end: the two middle points are miai, two eyes unless the owner neglects
# an attacker's move inside.
mekata2 absolute eye shape: value 4
    A B C D E
  3 ? ? ? X ?
  2 X X X . X
  1 X . . . X

# Straight five along the edge from the corner: two eyes unless the owner
# neglects an attacker's move inside.
mekata2 absolute eye shape: value 4
    A B C D E F
  2 X X X X X X
  1 . . . . . X

# Square four on the edge beside the corner: one eye however the owner plays.
mekata2 absolute eye shape: value 2
    A B C D
  3 ? X X ?
  2 X . . X
  1 X . . X

# Pyramid four on the edge beside the corner: the middle of the three on the
# first line decides.
mekata2 absolute eye shape: value 3
    A B C D E
  3 ? ? X ? ?
  2 X X . X X
  1 X . * . X

# Bulky five on the edge beside the corner: the point of the square beside
# the tail decides.
mekata2 absolute eye shape: value 3
    A B C D E
  3 X X X ? ?
  2 X . . X X
  1 X . * . X

# Two by three on the edge beside the corner, the corner point held by the
# owner: two eyes.
mekata2 absolute eye shape: value 5
    A B C D E
  3 X X X X ?
  2 X . . . X
  1 X . . . X

# The cross on the second line beside the corner: its centre decides.
mekata2 absolute eye shape: value 3
    A B C D E
  4 ? X X X ?
  3 X X . X X
  2 X . * . X
  1 X X . X X

# Bent four in the corner, three along the edge from the corner point and one
# up from the far end: the two middle points are miai, two eyes unless the
# owner neglects an attacker's move inside.
mekata2 absolute eye shape: value 4
    A B C D
  3 ? X X X
  2 X X . X
  1 . . . X
