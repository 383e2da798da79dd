# midway4: middle-game shapes the think tries late in its cascade, anchored
# within the anchor's band of rows. See README.md.

# The bamboo joint: the opponent wedges into one gap, take the other.
midway4 anchored move: anchor J4, columns C-J
    G H J
  5 X 1 X
  4 X O X
