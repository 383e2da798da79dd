# mekata12: enclosed regions along the edges, anchored on a stone of the
# owner's group on its own line. See README.md.

# Two by three on the side: alive.
mekata12 anchored eye shape: anchor G3, columns C-G, value 5
    E F G H J
  4 ? ? ? ? ?
  3 X X X X X
  2 X . . . X
  1 X . . . X

# Square four on the edge: one eye however the owner plays.
mekata12 anchored eye shape: anchor G3, columns D-G, value 2
    E F G H
  3 X X X X
  2 X . . X
  1 X . . X

# Pyramid four on the edge: the middle of the three on the first line decides.
mekata12 anchored eye shape: anchor G3, columns C-G, value 3
    E F G H J
  3 ? X X X ?
  2 X X . X X
  1 X . * . X

# Straight four on the first line: the two middle points are miai, two eyes
# unless the owner neglects an attacker's move inside.
mekata12 anchored eye shape: anchor G2, columns D-G, value 4
    D E F G H J
  2 X X X X X X
  1 X . . . . X

# Bulky five on the edge: the point of the square beside the tail decides.
mekata12 anchored eye shape: anchor G3, columns C-G, value 3
    E F G H J
  3 X X X ? ?
  2 X . . X X
  1 X . * . X

# The cross on the second line: its centre decides.
mekata12 anchored eye shape: anchor G4, columns C-G, value 3
    E F G H J
  4 ? X X X ?
  3 X X . X X
  2 X . * . X
  1 X X . X X

# Bent four on the edge, three on the first line and one up from its end:
# the two middle points of the line are miai, two eyes unless the owner
# neglects an attacker's move inside.
mekata12 anchored eye shape: anchor G3, columns C-G, value 4
    E F G H J
  3 ? X X ? ?
  2 X . X X X
  1 X . . . X

# The rabbity six on the edge: its centre, on the second line, decides. The
# owner there leaves three eyes; the attacker there leaves a shape the owner
# cannot divide.
mekata12 anchored eye shape: anchor G4, columns C-G, value 3
    E F G H J
  4 ? X X X ?
  3 X X . X X
  2 X . * . X
  1 X . . X ?

# Straight five on the first line: two eyes.
mekata12 anchored eye shape: anchor G2, columns F-G, value 5
    B C D E F G H J
  2 X X X X X X X X
  1 X . . . . . X ?

# Bent five on the edge, four on the first line and one up from an end: two
# eyes. The owner's stones on the diagonals of the point up keep it real.
mekata12 anchored eye shape: anchor G2, columns D-G, value 5
    D E F G H J
  3 X X X ? ? ?
  2 X . X X X X
  1 X . . . . X

# Pyramid four standing on the first line, three on the second: the middle of
# the three decides.
mekata12 anchored eye shape: anchor G3, columns C-G, value 3
    E F G H J
  3 X X X X X
  2 X . * . X
  1 ? X . X ?

# Bulky five on the edge with its tail up from the square: the point of the
# square below the tail decides. The owner's stones on the tail's diagonals
# keep the tail a real eye.
mekata12 anchored eye shape: anchor G3, columns C-G, value 3
    E F G H
  4 X X X ?
  3 X . X ?
  2 X * . X
  1 X . . X

# Bent four standing up from the edge, three up from the first line and one
# beside its foot: the two middle points are miai, two eyes unless the owner
# neglects an attacker's move inside.
mekata12 anchored eye shape: anchor F3, columns B-F, value 4
    E F G H
  4 ? X X X
  3 ? X . X
  2 X X . X
  1 X . . X

# Straight four standing up from the edge: the two middle points are miai,
# two eyes unless the owner neglects an attacker's move inside.
mekata12 anchored eye shape: anchor F3, columns B-F, value 4
    F G H
  5 X X X
  4 X . X
  3 X . X
  2 X . X
  1 X . X
