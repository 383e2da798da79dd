// Every number that means something on the board, grouped by the map that
// carries it; a value with two meanings has one name for each, side by side.
#pragma once

namespace go {

// ---- boardColour ----
constexpr int empty = 0;
constexpr int black = 1;
constexpr int white = 5;
constexpr int probeMark = 2;    // a temporary block a query puts on an empty point; every test sees it occupied
constexpr int offBoard = -50;   // every cell outside the 9x9 board, in boardColour and chainId

// The opponent of colour c.
constexpr int Opponent(int c) { return c ^ 4; }

// ---- chainId: marks on empty points (a stone carries its chain number 1..181) ----
constexpr int tacticsMark = 430;         // written by the chain-tactics pass (snapback point)
constexpr int koMark = 600;              // a single stone was just taken in a ko here
constexpr int selfAtariMark = 1497;      // a move here by the side to move ends in atari
constexpr int bannedMark = 1498;         // refused by the search's root check
constexpr int searchSuicideMark = 1500;  // an own eye of the side to move
constexpr int suicideMark = 1501;        // a move here by the side to move would be suicide

// ---- groupLabel on stones: group labels ----
// A label is a unit number (a multiple of 10) plus the status digit; 500 is
// added for every direction in which the unit is closed.
constexpr int unitNumberStep = 10;        // the unit numbers count up by it, newest stones first
constexpr int closedSideStep = 500;       // one closed direction more or less (the key-point pass moves units by it)
constexpr int closedOnceLabel = 500;      // 500..999: a unit closed in one direction
constexpr int closedTwiceLabel = 1000;    // above: closed in two directions at least
constexpr int closedThriceLabel = 1500;   // above: closed in three directions at least
constexpr int atariOrClosedLabel = 2000;  // above: a chain in atari labelled alone, or a unit closed on four sides
constexpr int atariChainLabelBase = 2000; // 2000 + 10k + digit: the chain in atari of unit k, labelled alone
constexpr int givenUpLabel = 1;           // stones given up inside a seki pair (mark givenUpMark)
constexpr int settledCornerLabel = 1;     // two corner chains settled by the corner-shape finder (settledCornerMark)
constexpr int revivedSmallChainLabel = 1; // a small dead chain given back its life
constexpr int sekiPairLabel = 5;          // both groups of a seki pair
constexpr int snapbackSavedLabel = 6;     // a chain saved by a snapback
constexpr int killingShapeJoinStep = 5;   // added to an inner killing-shape chain and its enclosing group when joined
constexpr int labelledUnitFrom = 11;      // from here up: a unit label (the territory atari test's bound)
constexpr int capturableAtariLabel = -1;  // a chain in atari that can be captured but is still worth a move
constexpr int caughtTwoLibertyLabel = -2; // a two-liberty chain that can be caught
constexpr int proposedChainLabel = -2;    // a chain a node's cut or squeeze proposed for; its stones propose no more
constexpr int liveAtariLabelFrom = -9;    // from here up: a stone in atari the refinement's diagonal test fears
constexpr int deadLabelBelow = -10;       // below: dead; -1 down to -10: capturable
constexpr int deadAtariLabel = -11;       // a chain in atari judged dead
constexpr int deadTwoLibertyLabel = -12;  // a two-liberty chain judged dead
constexpr int deadRaceLabelBelow = -12;   // below: dead, and taken into the refinement's snapback and race tests
constexpr int catchableNeighbourFrom = -14;  // -14 to -1: the caught labels the neighbour-chain tests look for
// The three-liberty attack's eye test:
constexpr int eyeTestStandingBelow = -15;  // below: a caught label the test counts as a standing wall, like a positive one
constexpr int settledLabelBelow = -15;     // below, like above 0: labelled settled, a stone not marked capturable

// The status digit of a group label: its last decimal digit, 0 to 8 on a
// stone of a group that is not given up (above 5 the group lives). Every
// reader takes the digit through here: for a negative label it is the
// truncating remainder, negative too (-12 gives -2, -1 gives -1).
constexpr int statusDigit(int label) { return label % 10; }

// ---- groupLabel on empty points: region codes (0: not classified) ----
constexpr int regionFloodMark = 2900;         // visited by the territory flood in progress
constexpr int neutralRegion = 3000;
constexpr int bordersWhite = 3100;            // a point on the white side
constexpr int bordersBlack = 3200;            // a point on the black side
constexpr int offBoardLabel = 3300;
constexpr int nobodysAreaBelow = 3400;        // below: neutral, on a side or off the board (the last resort's bound)
constexpr int secondLineEyeBelow = 3700;      // below: a point open enough for the second-line eye two points along
constexpr int openEyeSpaceBelow = 3800;       // below: a point the stone eye patterns still count as open
constexpr int creditedBoundaryPoint = 3800;   // an eye credited on a side point; later the side code of its stone
constexpr int creditedNeutralPoint = 3803;    // an eye credited on another point; becomes neutral
constexpr int regionUnderEvaluation = 3900;   // from here up: an enclosed region or territory
constexpr int whiteTerritory = 4000;
constexpr int cancelledTerritory = 4500;      // territory given up beside two groups given back their life
constexpr int settledCornerPoint = 4500;      // settled by the corner-shape finder, and its first empty neighbour
constexpr int blackTerritory = 5000;
constexpr int joinClearsBelow = 5100;         // below: a code the killing-shape join clears beside a joined group
constexpr int sharedLibertyLabel = 9000;      // a liberty shared by an inner killing-shape chain and its enclosure

// The territory code of colour and the code of a point on its side.
constexpr int TerritoryCode(int colour) { return colour == black ? blackTerritory : whiteTerritory; }
constexpr int SideCode(int colour) { return colour == black ? bordersBlack : bordersWhite; }

// ---- regionCode: owner colour x 1000 + size of an evaluated enclosed region ----
constexpr int RegionCode(int owner, int size) { return owner * 1000 + size; }
constexpr int RegionSize(int code) { return code % 1000; }

// ---- vitalPoints: shape and key-point marks (a later writer overwrites an earlier one) ----
constexpr int blackCutMark = 1;               // where the opponent can cut into a black stone's shape
constexpr int whiteCutMark = 2;               // the same for a white stone
constexpr int blackShapeMark = 1;             // the diagonal two-liberty shape of the engine's side when it plays black
constexpr int whiteShapeMark = 2;             // the same when it plays white
constexpr int cutMarkBoth = 3;                // a cut point marked twice
constexpr int edgeIntrusionMark = 4;          // where the opponent can reduce a weak edge group's eye space
constexpr int blackExtensionMark = 8;         // an open extension point of a black unit
constexpr int whiteExtensionMark = 9;         // the same for a white unit
constexpr int sharedExtensionMark = 10;       // an extension point of two units (marked twice)
constexpr int secondLineExtensionMark = 10;   // the second-line extension of a weak unit
constexpr int falseEyeMark = 11;              // the opponent's stone here makes a boundary eye false
constexpr int eyeDecidingMark = 12;           // the capture, connection or ko point that decides an eye
constexpr int eyeShapeVitalMark = 13;         // the vital point of a matched eye shape
constexpr int escapePointMark = 13;           // the escape point of a chain in atari
constexpr int sharedDiagonalMark = 14;        // the neutral diagonal of a one-point eye whose chain has two liberties
constexpr int cutMarkJumpEnds = 15;           // a one-point jump whose two ends can both be taken
constexpr int bentWallMark = 16;              // a two-point region closed by a bent wall short of liberties
constexpr int pressedCentreMark = 17;         // the centre of a pressed three-point region
constexpr int eyeReductionMark = 17;          // where the opponent can reduce an eye beside an evaluated region
constexpr int blackRegionVitalMark = 19;      // a vital point inside an eye region of a black owner
constexpr int whiteRegionVitalMark = 20;      // the same for a white owner
constexpr int blackEyeMark = 22;              // where a black eye is made or broken
constexpr int whiteEyeMark = 24;              // the same for a white eye
constexpr int koEyeMark = 25;                 // an eye after a ko-like capture beside it
constexpr int innerLibertyMark = 26;          // the inner liberty of a two-liberty chain, its closure point
constexpr int reachLibertiesMark = 31;        // lets a weak chain reach the liberties of an enclosing chain
constexpr int otherSideShapeMark = 45;        // the diagonal two-liberty shape of the side the engine does not play
constexpr int sekiPairMark = 50;              // on the stones of both groups of a seki pair
constexpr int sharedLibertyVisitMark = 50;    // on the stones the shared-liberty test has examined
constexpr int settledCornerMark = 50;         // on two corner chains settled by the corner-shape finder
constexpr int examinedChainMark = 50;         // on the stones of an enclosed chain the killing-shape test has examined
constexpr int settledGroupMark = 50;          // any of the four above: a point beside it starts no extension
constexpr int givenUpMark = 60;               // on stones given up inside a seki pair
constexpr int keyPointBase = 70;              // 70 + colour: the key point of a weak black (71) or white (75) unit
constexpr int keyPointBoth = 77;              // the key point of weak units of both colours
constexpr int keyPointMarksEnd = 80;          // keyPointBase up to below here: a key-point mark, to the ko step
constexpr int killMarkBase = 100;             // colour + 100: beside a line of three weak stones; a shape's kill point
constexpr int sharedEyeDiagonalBase = 300;    // owner + 300: a diagonal shared by two one-point eyes
constexpr int markedBoundaryEyeMark = 350;    // the key point of a boundary eye on a point already marked
constexpr int threePointCentreBase = 400;     // owner + 400: a region centre beside an own two-liberty chain
constexpr int escapeTestMark = 500;           // stands for mark 13 (escape or eye vital point) while its test runs
constexpr int fourPointRegionBase = 800;      // owner + 800: a four-point region point beside an own two-liberty chain

// The eye mark of the colour whose stones make the eye.
constexpr int EyeMarkOf(int colour) { return colour == black ? blackEyeMark : whiteEyeMark; }

// The cut mark of a stone of colour, and the engine's shape mark when it plays colour.
constexpr int CutMarkOf(int colour) { return colour == black ? blackCutMark : whiteCutMark; }
constexpr int ShapeMarkOf(int colour) { return colour == black ? blackShapeMark : whiteShapeMark; }

// The extension mark of a unit of colour.
constexpr int ExtensionMarkOf(int colour) { return colour == black ? blackExtensionMark : whiteExtensionMark; }

// ---- the eye credits of captures and of boundary points ----
constexpr int raceWonLabel = 5;           // groupLabel: the whole group of a chain that wins a capturing race by liberties
constexpr int noUnitLabelMost = 9;        // groupLabel: labels up to here carry no unit number (seki, given up, saved)
constexpr int onNoSideBelow = 3100;       // region code: below, neutral or not classified, a point on no side

// A boundary point the extra-eye pass has credited (3800..3899), as the
// capture credits that run before the codes are resolved see it.
constexpr bool IsCreditedBoundaryCode(int code) { return code / 100 == creditedBoundaryPoint / 100; }

// The vital-point mark inside an eye region of an owner of colour.
constexpr int RegionVitalMarkOf(int colour) { return colour == black ? blackRegionVitalMark : whiteRegionVitalMark; }

// ---- gameMode ----
constexpr int noGame = 0;
constexpr int againstComputer = 1;  // a game against the computer, and the marking phase of any game
constexpr int twoHumans = 3;        // a game between two humans (2 never occurs)

// ---- endPhase ----
constexpr int gamePlaying = 0;      // playing, or no game
constexpr int gameOver = 1;         // the game is over; the marking phase has not begun
constexpr int markingDeadStones = 2;
constexpr int gameCounted = 3;

}  // namespace go
