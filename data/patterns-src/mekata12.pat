# mekata12: enclosed regions along the edges, anchored on a stone of the
# owner's group on its own line. See README.md.

# Two by three on the side: alive.
mekata12 anchored eye shape: anchor G3, columns C-G, value 5
    E F G H J
  4 ? ? ? ? ?
  3 X X X X X
  2 X . . . X
  1 X . . . X
