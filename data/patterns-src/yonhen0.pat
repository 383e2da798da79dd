# yonhen0: sequences on the sides, proposed by the search node; the anchor
# stands on its own line, any stone of its colour. See README.md.

# The opponent crawls along the second line under our solid third-line wall:
# block in front of the crawl, right under the wall.
yonhen0 anchored move: anchor E3, columns C-E
    B C D E F
  4 ? ? ? ? ?
  3 ? X X X ?
  2 ? O O 1 .
  1 ? ? ? . ?

# The opponent crawls along the third line under our fourth-line wall: block
# in front of the crawl, right under the wall.
yonhen0 anchored move: anchor F4, columns D-F
    C D E F G
  5 ? ? ? ? ?
  4 ? X X X ?
  3 ? O O 1 .
  2 ? ? ? . ?

# The opponent crawls along the first line under our second-line wall: block
# in front of the crawl.
yonhen0 anchored move: anchor F2, columns C-F
    C D E F G
  3 ? ? ? ? ?
  2 ? X X X ?
  1 ? O O 1 .

# The opponent's lone stone creeps along the second line under our third-line
# wall: block in front of it, right under the wall.
yonhen0 anchored move: anchor E3, columns C-E
    C D E F
  4 ? ? ? ?
  3 X X X ?
  2 ? O 1 .
  1 ? ? . ?

# The opponent's lone stone creeps along the third line under our fourth-line
# wall: block in front of it, right under the wall.
yonhen0 anchored move: anchor F4, columns D-F
    D E F G
  5 ? ? ? ?
  4 X X X ?
  3 ? O 1 .
  2 ? ? . ?

# The opponent's lone stone creeps along the first line under our second-line
# wall: block in front of it.
yonhen0 anchored move: anchor F2, columns C-F
    D E F G
  3 ? ? ? ?
  2 X X X ?
  1 ? O 1 .

# The opponent crawls along the second line under our third-line wall with a
# stone of ours waiting further along the line: block, closing the gap.
yonhen0 anchored move: anchor F2, columns D-F
    B C D E F
  4 ? ? ? ? ?
  3 ? X X ? ?
  2 ? O O 1 X
  1 ? ? ? . ?
