// The few services of the desktop that the game uses: sounds by file name,
// blocking waits, the tick count, the busy cursor, messages and modal dialogs.
#pragma once

#include <QString>
#include <functional>
#include <string_view>

class QDialog;

namespace go::platform {

// Starts the sound in the file (relative to the working folder) and returns at
// once; a new sound stops the one before. A missing file or a machine without
// audio is silence.
void PlaySound(std::string_view fileName);

// Blocks the window for ms milliseconds; a sound already started plays on.
void Wait(int ms);

// Milliseconds from an arbitrary start, wrapping like a 32-bit counter.
unsigned TickCount();

// Opens fileName with the desktop's default application. The file is taken
// from folder when it is there, else from the working folder (the program
// folder and the data folder differ when the game runs from its build).
void OpenDocument(const QString& folder, const QString& fileName);

// The hourglass cursor while the computer thinks, and the test for it.
void SetBusyCursor(bool busy);
bool IsBusyCursor();

// Lets pending window messages through.
void ProcessMessages();

// Shows the dialog modally and answers its modal result.
int ShowModal(QDialog& dialog);

// Replacements for tests: an empty function means the real service.
struct Hooks {
  std::function<void(std::string_view)> playSound;
  std::function<void(int)> wait;
  std::function<unsigned()> tickCount;
  std::function<void(const QString& folder, const QString& fileName)> openDocument;
  std::function<int(QDialog&)> showModal;
  std::function<void()> processMessages;
};
Hooks& CurrentHooks();

// Stops the sound player; called once before the application ends.
void ShutDownSound();

}  // namespace go::platform
