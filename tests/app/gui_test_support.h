// Helpers of the window tests: recorders in place of sounds, waits, ticks,
// opened documents and modal dialogs, and a working folder for the pictures.
#pragma once

#include <QDialog>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <vector>

#include "app/platform.h"

namespace go::testing {

// While it lives, sounds, waits, documents and message pumps are only written
// down, ticks come from `tick`, and a modal dialog is answered by
// `answerModal` (default: the dialog's Cancel, 2) without blocking. Restores
// the services on exit.
class PlatformRecorder {
 public:
  PlatformRecorder() : saved_(platform::CurrentHooks()) {
    platform::Hooks& hooks = platform::CurrentHooks();
    hooks.playSound = [this](std::string_view name) {
      sounds.emplace_back(name);
      events.push_back("sound " + std::string(name));
    };
    hooks.wait = [this](int ms) {
      waits.push_back(ms);
      tick += static_cast<unsigned>(ms);
      events.push_back("wait " + std::to_string(ms));
    };
    hooks.tickCount = [this] { return tick; };
    hooks.openDocument = [this](const QString& folder, const QString& fileName) {
      documents.push_back(folder + QStringLiteral("|") + fileName);
    };
    hooks.showModal = [this](QDialog& dialog) {
      modalDialogs.push_back(&dialog);
      events.push_back("modal");
      return answerModal ? answerModal(dialog) : 2;
    };
    hooks.processMessages = [this] { messagePumps += 1; };
  }
  ~PlatformRecorder() { platform::CurrentHooks() = saved_; }
  PlatformRecorder(const PlatformRecorder&) = delete;
  PlatformRecorder& operator=(const PlatformRecorder&) = delete;

  std::vector<std::string> sounds;
  std::vector<int> waits;
  std::vector<std::string> events;  // sounds, waits and modal shows in order
  std::vector<QString> documents;
  std::vector<QDialog*> modalDialogs;
  std::function<int(QDialog&)> answerModal;
  // The think lets window messages through now and then; not in events, since
  // how often depends on the search.
  int messagePumps = 0;
  unsigned tick = 1000;

 private:
  platform::Hooks saved_;
};

// Makes folder the working folder (the windows read their pictures from it)
// and goes back to the previous one on exit.
class WorkingFolder {
 public:
  explicit WorkingFolder(const QString& folder) : saved_(QDir::currentPath()) {
    QDir::setCurrent(folder);
  }
  ~WorkingFolder() { QDir::setCurrent(saved_); }
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;

 private:
  QString saved_;
};

// The game's data folder: the source tree's, or another one named by the
// environment variable RAKUMORI_DATA_DIR.
inline QString DataFolder() {
  return qEnvironmentVariable("RAKUMORI_DATA_DIR", QStringLiteral(RAKUMORI_DATA_DIR));
}

// The build folder of the window tests, for pictures a test writes.
inline QString BuildFolder() { return QStringLiteral(RAKUMORI_BUILD_DIR); }

// A working folder with plain pictures of known colours in place of the
// game's own: a board of one wood colour with black lines through the point
// centres, and a stone sheet whose discs (radius 19) are one colour each.
class PlainPictures {
 public:
  static constexpr QRgb wood = 0xFFC89650;
  static constexpr QRgb line = 0xFF000000;
  static constexpr QRgb blackStone = 0xFF202020;
  static constexpr QRgb whiteStone = 0xFFE8E8E8;

  PlainPictures() {
    QDir(folder_.path()).mkpath(QStringLiteral("bmp"));
    QImage board(375, 374, QImage::Format_RGB32);
    board.fill(wood);
    for (int i = 1; i <= 9; ++i) {
      for (int k = 26; k <= 354; ++k) {
        board.setPixel(41 * i - 15, k - 1, line);
        board.setPixel(k, 41 * i - 16, line);
      }
    }
    board.save(folder_.filePath(QStringLiteral("bmp/GoBan9.bmp")));
    QImage sheet(82, 82, QImage::Format_RGB32);
    for (int y = 0; y < 82; ++y) {
      for (int x = 0; x < 82; ++x) {
        const int cx = x % 41 - 20;
        const int cy = y % 41 - 20;
        const bool inDisc = cx * cx + cy * cy <= 19 * 19;
        const QRgb stone = y < 41 ? blackStone : whiteStone;
        const bool mask = x < 41;
        sheet.setPixel(x, y, inDisc ? stone : (mask ? 0xFFFFFFFF : 0xFF000000));
      }
    }
    sheet.save(folder_.filePath(QStringLiteral("bmp/GoStone9.bmp")));
  }
  QString Path() const { return folder_.path(); }

 private:
  QTemporaryDir folder_;
};

}  // namespace go::testing
