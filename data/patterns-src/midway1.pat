# midway1: middle-game shapes by the edge, the first table the think tries when
# its search found nothing; the anchor stands on its own line. See README.md.

# Answer a peep from the second line: connect the one-point jump on the third.
midway1 anchored move: anchor H2, columns B-H
    G H J
  4 ? ? ?
  3 X 1 X
  2 ? O ?
