# midway2: middle-game shapes the search node proposes, anchored on a stone of
# a labelled group or the last move, within the anchor's band of rows. See README.md.

# Answer a peep: the opponent pokes at the gap of a one-point jump; connect.
midway2 anchored move: anchor H3, columns B-H
    G H J
  4 X 1 X
  3 ? O ?

# Answer a peep at the cutting point of a diagonal: the opponent stands beside
# both our stones, so the other side of the diagonal is the cut; connect there.
midway2 anchored move: anchor G4, columns B-G
    G H
  5 O X
  4 X 1

# Extend from atari: our lone stone has one liberty left; the extension gives
# it three liberties.
midway2 anchored move: anchor H4, columns C-H
    F G H
  6 ? . ?
  5 . 1 .
  4 O X O
  3 ? O ?
