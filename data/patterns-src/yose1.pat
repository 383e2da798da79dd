# yose1: endgame moves by the edge, anchored on a stone on its own line: hane
# and connect, blocks, descents. See README.md.

# Block the first-line descent: the opponent's stone has come down to the
# first line beside our second-line stone and threatens a hane under it;
# block it.
yose1 anchored move: anchor G2, columns B-G
    E F G H J
  3 ? X X ? ?
  2 ? . X O ?
  1 ? . 1 O ?

# Hane and connect on the first line: the boundary runs between our column and
# the opponent's; the hane takes a point of theirs and the connection mends the
# atari the block gives.
yose1 anchored move: anchor F2, columns B-F
    E F G H
  3 ? X O ?
  2 ? X O ?
  1 ? 3 1 2

# Block the hane on the first line: the opponent's stone has already turned
# under our second-line stone; block beside it.
yose1 anchored move: anchor G2, columns C-G
    E F G H
  3 ? ? X ?
  2 ? X X O
  1 . 1 O ?

# The second-line hane: the boundary runs between our column and the
# opponent's on the third line; hane on the second line, solidly joined to our
# stone beside it.
yose1 anchored move: anchor F2, columns B-F
    E F G H
  3 ? X O ?
  2 ? X 1 .
  1 ? . . ?

# Block the opponent's second-line hane: the hane has come under our
# third-line stones; block beside it on the second line.
yose1 anchored move: anchor G2, columns C-G
    E F G H
  3 ? X X O
  2 . 1 O O
  1 ? . . ?

# Block the second-line descent: the opponent's stone has come down to the
# second line beside our third-line stone and threatens a hane under it;
# block it.
yose1 anchored move: anchor G3, columns B-G
    E F G H J
  4 ? X X ? ?
  3 ? . X O ?
  2 ? . 1 O ?
  1 ? ? . ? ?

# Hane and connect on the first line where the boundary runs along the second
# line: the hane takes a point of theirs, and after the block the connection
# mends the atari.
yose1 anchored move: anchor F2, columns C-F
    E F G H
  3 ? ? ? ?
  2 X X O O
  1 . 3 1 2
