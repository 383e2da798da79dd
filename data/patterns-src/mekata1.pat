# mekata1: eye shapes in the corners around a chain of the owner, at fixed
# points of the board, with their eye value and vital point. See README.md.

# Bent three in the corner: the corner point decides.
mekata1 absolute eye shape: anchor B3, value 3
    A B C D
  3 X X ? ?
  2 . X X ?
  1 * . X ?

# Straight three along the edge from the corner: the middle point decides.
mekata1 absolute eye shape: anchor B2, value 3
    A B C D
  2 X X X X
  1 . * . X

# Two points in the corner: one eye, which no move inside can take away.
mekata1 absolute eye shape: anchor B2, value 2
    A B C
  2 X X X
  1 . . X

# One point in the corner with its diagonal held: one eye.
mekata1 absolute eye shape: anchor B2, value 2
    A B
  2 X X
  1 . X

# Square four in the corner: one eye however the owner plays.
mekata1 absolute eye shape: anchor C3, value 2
    A B C
  3 X X X
  2 . . X
  1 . . X

# Bent three with a dead stone in the corner point: the owner captures it and
# keeps one eye; the attacker's second stone inside only gives up two.
mekata1 absolute eye shape: anchor B3, value 2
    A B C
  3 X X ?
  2 . X X
  1 o . X

# Bent three with a dead stone at its end: the corner point decides. The
# owner taking it there makes two eyes; the attacker's stone there is
# captured two at once and leaves one eye.
mekata1 absolute eye shape: anchor B3, value 3
    A B C
  3 X X ?
  2 o X X
  1 * . X

# Straight three along the edge with a dead stone in its middle: one eye
# whoever plays first.
mekata1 absolute eye shape: anchor B2, value 2
    A B C D
  2 X X X X
  1 . o . X

# Rectangular six in the corner: two eyes unless the owner neglects an
# attacker's move inside or lets the outside liberties go.
mekata1 absolute eye shape: anchor C3, value 4
    A B C D
  3 X X X X
  2 . . . X
  1 . . . X

# Straight four along the edge from the corner: the two middle points are
# miai, two eyes unless the owner neglects an attacker's move inside.
mekata1 absolute eye shape: anchor C2, value 4
    A B C D E
  2 X X X X X
  1 . . . . X

# Straight three along the edge beside the corner, the corner point held by
# the owner: the middle point decides.
mekata1 absolute eye shape: anchor B2, value 3
    A B C D E
  2 X X X X X
  1 X . * . X

# Bent three beside the corner, bending up from the first line: the bend
# decides. The owner's stones on the diagonals keep both eyes real.
mekata1 absolute eye shape: anchor B3, value 3
    A B C D
  3 ? X X ?
  2 X . X X
  1 X * . X

# Straight three along the edge with a dead stone in the corner point: the
# middle point decides. The owner there captures and keeps two one-point eyes;
# the attacker there leaves two stones whose capture gives a single eye.
mekata1 absolute eye shape: anchor B2, value 3
    A B C D
  2 X X X X
  1 o * . X

# Straight three along the edge with a dead stone at its far end: the middle
# point decides, as with the dead stone in the corner point.
mekata1 absolute eye shape: anchor B2, value 3
    A B C D
  2 X X X X
  1 . * o X

# Pyramid four in the corner: the middle of the three on the first line
# decides.
mekata1 absolute eye shape: anchor C2, value 3
    A B C D
  3 ? X ? ?
  2 X . X X
  1 . * . X

# Bulky five in the corner: the point of the square beside the tail decides.
mekata1 absolute eye shape: anchor C3, value 3
    A B C D
  3 X X X ?
  2 . . X X
  1 . * . X

# Bent four around the corner point, two along one edge and one up the other
# from the corner: the point beside the corner on the long side decides.
# Taken by the owner it leaves a two-point eye and a one-point eye whatever
# the outside liberties. Taken by the attacker, the owner's answer in the
# corner point is caught in a ko shape, and the owner lives only by filling
# the far end while the wall still has a liberty outside; without one it is a
# ko. The shape counts as decided by the point, so the owner takes it.
mekata1 absolute eye shape: anchor B3, value 3
    A B C D
  3 X X ? ?
  2 . X X X
  1 . * . X

# Two points on the edge beside the corner, the corner point held by the
# owner: one eye, which no move inside can take away.
mekata1 absolute eye shape: anchor B2, value 2
    A B C D
  2 X X X X
  1 X . . X

# One point on the edge beside the corner with both its diagonals held: one
# eye.
mekata1 absolute eye shape: anchor B2, value 2
    A B C
  2 X X X
  1 X . X

# Bent three beside the corner with a dead stone in its bend: the owner
# captures it and keeps one eye; a second stone of the attacker's inside is
# captured too and leaves the same.
mekata1 absolute eye shape: anchor B3, value 2
    A B C D
  3 ? X X ?
  2 X . X X
  1 X o . X

# Pyramid four in the corner with a dead stone in the corner point: the middle
# of the three on the first line decides. The owner there captures the stone
# and keeps three one-point eyes; the attacker there leaves the owner one eye.
mekata1 absolute eye shape: anchor C2, value 3
    A B C D
  3 ? X ? ?
  2 X . X X
  1 o * . X

# Pyramid four in the corner with a dead stone at the far end of the three on
# the first line: the middle point decides, as above.
mekata1 absolute eye shape: anchor C2, value 3
    A B C D
  3 ? X ? ?
  2 X . X X
  1 . * o X

# Pyramid four in the corner with a dead stone at its top: the middle point
# of the three on the first line decides, as above.
mekata1 absolute eye shape: anchor C2, value 3
    A B C D
  3 ? X ? ?
  2 X o X X
  1 . * . X

# Square four on the edge beside the corner: one eye however the owner plays.
mekata1 absolute eye shape: anchor B3, value 2
    A B C D
  3 ? X X ?
  2 X . . X
  1 X . . X

# Pyramid four on the edge beside the corner: the middle of the three on the
# first line decides.
mekata1 absolute eye shape: anchor C3, value 3
    A B C D E
  3 ? ? X ? ?
  2 X X . X X
  1 X . * . X

# Bulky five on the edge beside the corner: the point of the square beside
# the tail decides.
mekata1 absolute eye shape: anchor B3, value 3
    A B C D E
  3 X X X ? ?
  2 X . . X X
  1 X . * . X

# Two by three on the edge beside the corner, the corner point held by the
# owner: two eyes.
mekata1 absolute eye shape: anchor B3, value 5
    A B C D E
  3 X X X X ?
  2 X . . . X
  1 X . . . X
