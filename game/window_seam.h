// What the rules and the engine ask of the game window: drawing on the board,
// the texts of the panels and labels, sounds, waits, messages and the game's end.
#pragma once

#include <string_view>

namespace go {

// The window's text controls that the rules and the engine write to.
enum class TextSlot {
  Label11,  // message lines, top to bottom
  Label13,
  Label19,
  Label20,
  Label7,   // move count
  Label9,   // komi line
  Label23,  // estimate line
  Memo2,    // black clock
  Memo3,    // black prisoners (white stones taken by black)
  Memo5,    // white clock
  Memo6,    // white prisoners (black stones taken by white)
};

// Implemented by the main window; tests fake it. Coordinates are board-picture
// pixels, points are grid indices.
class WindowSeam {
 public:
  virtual ~WindowSeam() = default;
  virtual void ErasePoint(int x, int y) = 0;
  virtual void DrawStone(int x, int y, bool black) = 0;
  virtual void DrawBlackDot(int x, int y) = 0;
  virtual void DrawWhiteDot(int x, int y) = 0;
  virtual void RedrawMoveNumberAt(int p) = 0;
  virtual void ShowText(TextSlot slot, std::string_view text) = 0;
  // Starts a sound by file name without waiting for it; a new sound stops the one before.
  virtual void PlaySound(std::string_view fileName) = 0;
  // Blocks for ms milliseconds; a sound started before keeps playing.
  virtual void Wait(int ms) = 0;
  virtual unsigned TickCount() = 0;
  // Lets pending window messages through while the computer thinks.
  virtual void ProcessMessages() = 0;
  // The game is over after two passes (or the computer found no move after the human's pass).
  virtual void EndGame() = 0;
};

// A window that shows nothing: the engine's own tests and tools run against it.
class SilentWindow : public WindowSeam {
 public:
  void ErasePoint(int, int) override {}
  void DrawStone(int, int, bool) override {}
  void DrawBlackDot(int, int) override {}
  void DrawWhiteDot(int, int) override {}
  void RedrawMoveNumberAt(int) override {}
  void ShowText(TextSlot, std::string_view) override {}
  void PlaySound(std::string_view) override {}
  void Wait(int) override {}
  unsigned TickCount() override { return 0; }
  void ProcessMessages() override {}
  void EndGame() override {}
};

}  // namespace go
