# yose2: small endgame moves by the edge, the last table the think tries;
# the anchor stands on its own line. See README.md.

# Hane and connect: our hane on the first line is in atari from the opponent's
# block; connect it.
yose2 anchored move: anchor G2, columns B-G
    E F G H J
  3 ? ? X ? ?
  2 ? ? X O O
  1 ? ? 1 X O
