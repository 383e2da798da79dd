# midway2: middle-game shapes the search node proposes, anchored on a stone of
# a labelled group or the last move, within the anchor's band of rows. See README.md.

# Answer a peep: the opponent pokes at the gap of a one-point jump; connect.
midway2 anchored move: anchor H3, columns B-H
    G H J
  4 X 1 X
  3 ? O ?
