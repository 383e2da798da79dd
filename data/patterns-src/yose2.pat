# yose2: small endgame moves by the edge, the last table the think tries;
# the anchor stands on its own line. See README.md.

# Hane and connect: our hane on the first line is in atari from the opponent's
# block; connect it.
yose2 anchored move: anchor G2, columns B-G
    E F G H J
  3 ? ? X ? ?
  2 ? ? X O O
  1 ? ? 1 X O

# The descent: where the boundary runs down to the edge between our column and
# the opponent's, descend to the first line before the opponent's hane there.
yose2 anchored move: anchor G2, columns B-G
    F G H
  3 O X ?
  2 O X ?
  1 . 1 .

# Take the first-line hane stone the opponent left in atari: our block under
# our second-line stone took all its liberties but one.
yose2 anchored move: anchor F1, columns C-F
    E F G H
  3 ? X O ?
  2 ? X O ?
  1 X O 1 .

# Our second-line hane is in atari from the opponent's block and their stone
# under it: connect it to our third-line stone.
yose2 anchored move: anchor G1, columns C-G
    E F G H
  4 ? . ? ?
  3 . X O ?
  2 . 1 X O
  1 ? . O ?

# The descent to the second line: where the boundary runs down the third and
# fourth lines between our column and the opponent's, descend before the
# opponent's hane there.
yose2 anchored move: anchor G3, columns B-G
    F G H
  4 O X ?
  3 O X ?
  2 . 1 .

# Save a first-line stone: our stone under the opponent's second-line stone is
# in atari from their first-line block; connect it to our second-line stones.
yose2 anchored move: anchor G1, columns C-G
    E F G H
  3 ? ? ? ?
  2 X X O ?
  1 . 1 X O
