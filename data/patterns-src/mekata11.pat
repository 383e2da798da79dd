# mekata11: eye shapes along the edges around a chain of the owner, anchored on
# one of its stones on its own line. See README.md.

# Straight three on the first line: the middle point decides.
mekata11 anchored eye shape: anchor G2, columns C-G, value 3
    E F G H J
  3 ? ? ? ? ?
  2 X X X X X
  1 X . * . X
