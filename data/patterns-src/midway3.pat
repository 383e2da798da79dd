# midway3: middle-game shapes the think plays when its search found nothing,
# anchored within the anchor's band of rows. See README.md.

# Connect the cutting point: the opponent holds one side of our diagonal, so
# the other side is a cut; mend it.
midway3 anchored move: anchor J4, columns B-J
    G H J
  5 ? X O
  4 ? 1 X
