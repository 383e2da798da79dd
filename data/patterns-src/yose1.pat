# yose1: endgame moves by the edge, anchored on a stone on its own line: hane
# and connect, blocks, descents. See README.md.

# Block the first-line hane: the opponent's hane under our second-line stone
# threatens to crawl further; block it.
yose1 anchored move: anchor G2, columns B-G
    E F G H J
  3 ? X X ? ?
  2 ? . X O ?
  1 ? . 1 O ?
