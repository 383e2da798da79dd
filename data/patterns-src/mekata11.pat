# mekata11: eye shapes along the edges around a chain of the owner, anchored on
# one of its stones on its own line. See README.md.

# Straight three on the first line: the middle point decides.
mekata11 anchored eye shape: anchor G2, columns C-G, value 3
    E F G H J
  3 ? ? ? ? ?
  2 X X X X X
  1 X . * . X

# Two points on the first line: one eye.
mekata11 anchored eye shape: anchor G2, columns C-G, value 2
    F G H J
  2 X X X X
  1 X . . X

# Bent three on the edge, bending up from the first line: the bend decides.
# The owner's stone on the diagonal of the end on the first line keeps that
# eye real.
mekata11 anchored eye shape: anchor G2, columns C-G, value 3
    E F G H
  3 ? X X ?
  2 X . X X
  1 X * . X

# Straight three on the first line with a dead stone in its middle: one eye
# whoever plays first.
mekata11 anchored eye shape: anchor G2, columns C-G, value 2
    E F G H J
  2 X X X X X
  1 X . o . X

# Straight four on the first line: the two middle points are miai, two eyes
# unless the owner neglects an attacker's move inside.
mekata11 anchored eye shape: anchor G2, columns D-G, value 4
    D E F G H J
  2 X X X X X X
  1 X . . . . X

# Straight three on the first line with a dead stone at one end: the middle
# point decides. The owner there captures and keeps two one-point eyes; the
# attacker there leaves two stones whose capture gives a single eye.
mekata11 anchored eye shape: anchor G2, columns C-G, value 3
    E F G H J
  2 X X X X X
  1 X o * . X

# Pyramid four on the edge: the middle of the three on the first line decides.
mekata11 anchored eye shape: anchor G3, columns C-G, value 3
    E F G H J
  3 ? X X X ?
  2 X X . X X
  1 X . * . X

# Bulky five on the edge: the point of the square beside the tail decides.
mekata11 anchored eye shape: anchor G3, columns C-G, value 3
    E F G H J
  3 X X X ? ?
  2 X . . X X
  1 X . * . X

# Two by three on the side: two eyes.
mekata11 anchored eye shape: anchor G3, columns C-G, value 5
    E F G H J
  3 X X X X X
  2 X . . . X
  1 X . . . X

# Bent four on the edge, three on the first line and one up from its end:
# the two middle points of the line are miai, two eyes unless the owner
# neglects an attacker's move inside.
mekata11 anchored eye shape: anchor G3, columns C-G, value 4
    E F G H J
  3 ? X X ? ?
  2 X . X X X
  1 X . . . X

# One point on the first line with both its diagonals held: one eye.
mekata11 anchored eye shape: anchor G2, columns C-G, value 2
    F G H J
  2 X X X ?
  1 X . X ?

# Bent three on the edge, bending on the second line: the bend decides. The
# owner's stones on the diagonals keep both eyes real.
mekata11 anchored eye shape: anchor G3, columns C-G, value 3
    E F G H J
  3 ? X X X ?
  2 X * . X ?
  1 X . X X ?

# Pyramid four on the edge with a dead stone at one end of the three on the
# first line: the middle point decides. The owner there captures the stone
# and keeps three one-point eyes; the attacker there leaves the owner one eye.
mekata11 anchored eye shape: anchor G3, columns C-G, value 3
    E F G H J
  3 ? X X X ?
  2 X X . X X
  1 X o * . X

# Pyramid four on the edge with a dead stone at its top: the middle point of
# the three on the first line decides, as above.
mekata11 anchored eye shape: anchor G3, columns C-G, value 3
    E F G H J
  3 ? X X X ?
  2 X X o X X
  1 X . * . X

# Square four on the edge: one eye however the owner plays.
mekata11 anchored eye shape: anchor G3, columns D-G, value 2
    E F G H
  3 X X X X
  2 X . . X
  1 X . . X

# The cross on the second line: its centre decides.
mekata11 anchored eye shape: anchor G4, columns C-G, value 3
    E F G H J
  4 ? X X X ?
  3 X X . X X
  2 X . * . X
  1 X X . X X

# The rabbity six on the edge: its centre, on the second line, decides. The
# owner there leaves three eyes; the attacker there leaves a shape the owner
# cannot divide.
mekata11 anchored eye shape: anchor G4, columns C-G, value 3
    E F G H J
  4 ? X X X ?
  3 X X . X X
  2 X . * . X
  1 X . . X ?

# Straight five on the first line: two eyes.
mekata11 anchored eye shape: anchor G2, columns F-G, value 5
    B C D E F G H J
  2 X X X X X X X X
  1 X . . . . . X ?
