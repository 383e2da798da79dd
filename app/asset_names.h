// The files the windows read at start-up, relative to the working folder.
// Pictures are read once; a missing one shows nothing.
#pragma once

namespace go::assets {

inline constexpr const char* boardPicture = "bmp/GoBan9.bmp";
inline constexpr const char* stoneSheet = "bmp/GoStone9.bmp";
inline constexpr const char* titlePicture = "bmp/fav1.bmp";
inline constexpr const char* settingsFrame = "bmp/waku.bmp";
inline constexpr const char* messagePicture = "bmp/mymese.bmp";
inline constexpr const char* okGlyph = "bmp/Ok.bmp";

// Glyphs of the main window's buttons and hidden glyph holders.
inline constexpr const char* newGameGlyph = "bmp/NewGame.bmp";    // SpeedButton22, 78 x 78
inline constexpr const char* backGlyph = "bmp/Back.bmp";          // SpeedButton14
inline constexpr const char* passGlyph = "bmp/Pass.bmp";          // SpeedButton15
inline constexpr const char* resignGlyph = "bmp/Resign.bmp";      // SpeedButton16
inline constexpr const char* hintGlyph = "bmp/Hint.bmp";          // SpeedButton1
inline constexpr const char* estimateGlyph = "bmp/Estimate.bmp";  // Image11, on SpeedButton17
inline constexpr const char* endGameGlyph = "bmp/EndGame.bmp";    // Image10, on SpeedButton18
inline constexpr const char* putBackGlyph = "bmp/PutBack.bmp";    // Image2: put back the last removed chain
inline constexpr const char* startMarkingGlyph = "bmp/StartMarking.bmp";  // Image17
inline constexpr const char* finishMarkingGlyph = "bmp/FinishMarking.bmp";  // Image16
inline constexpr const char* recountGlyph = "bmp/Recount.bmp";    // Image18
inline constexpr const char* moveNumberPicture = "bmp/MoveNumber.bmp";  // Image9

inline constexpr const char* readme = "Readme.txt";

}  // namespace go::assets
