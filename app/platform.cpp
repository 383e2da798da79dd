// The desktop services behind the game: a sound thread with one kept effect
// per file, blocking waits, ticks, the busy cursor and the modal show.
#include "app/platform.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>
#include <chrono>

namespace go::platform {

namespace {

// Plays the sounds on a thread of its own, so that a blocking wait of the
// window never starves the audio output: the waits pace the sounds.
class SoundPlayer : public QObject {
 public:
  void Play(const QString& path) {
    if (current_ != nullptr) current_->stop();
    QSoundEffect*& effect = effects_[path];
    if (effect == nullptr) {
      effect = new QSoundEffect(this);
      effect->setSource(QUrl::fromLocalFile(path));
    }
    current_ = effect;
    effect->play();
  }

 private:
  QHash<QString, QSoundEffect*> effects_;
  QSoundEffect* current_ = nullptr;
};

struct SoundThread {
  QThread thread;
  SoundPlayer* player = nullptr;
};

SoundThread* soundThread = nullptr;

SoundPlayer* Player() {
  if (soundThread == nullptr) {
    soundThread = new SoundThread;
    soundThread->player = new SoundPlayer;
    soundThread->player->moveToThread(&soundThread->thread);
    QObject::connect(&soundThread->thread, &QThread::finished, soundThread->player,
                     &QObject::deleteLater);
    soundThread->thread.start();
  }
  return soundThread->player;
}

bool busyCursor = false;

}  // namespace

Hooks& CurrentHooks() {
  static Hooks hooks;
  return hooks;
}

void PlaySound(std::string_view fileName) {
  if (CurrentHooks().playSound) {
    CurrentHooks().playSound(fileName);
    return;
  }
  const QString path =
      QFileInfo(QString::fromUtf8(fileName.data(), static_cast<qsizetype>(fileName.size())))
          .absoluteFilePath();
  SoundPlayer* player = Player();
  QMetaObject::invokeMethod(player, [player, path] { player->Play(path); }, Qt::QueuedConnection);
}

void ShutDownSound() {
  if (soundThread == nullptr) return;
  soundThread->thread.quit();
  soundThread->thread.wait();
  delete soundThread;
  soundThread = nullptr;
}

void Wait(int ms) {
  if (CurrentHooks().wait) {
    CurrentHooks().wait(ms);
    return;
  }
  if (ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
}

unsigned TickCount() {
  if (CurrentHooks().tickCount) return CurrentHooks().tickCount();
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<unsigned>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

void OpenDocument(const QString& folder, const QString& fileName) {
  if (CurrentHooks().openDocument) {
    CurrentHooks().openDocument(folder, fileName);
    return;
  }
  QString path = fileName;
  if (!folder.isEmpty() && QFileInfo::exists(QDir(folder).filePath(fileName))) {
    path = QDir(folder).filePath(fileName);
  }
  QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

void SetBusyCursor(bool busy) {
  if (busy == busyCursor) return;
  busyCursor = busy;
  if (busy) {
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  } else {
    QApplication::restoreOverrideCursor();
  }
}

bool IsBusyCursor() {
  const QCursor* cursor = QApplication::overrideCursor();
  return cursor != nullptr && cursor->shape() == Qt::WaitCursor;
}

void ProcessMessages() {
  if (CurrentHooks().processMessages) {
    CurrentHooks().processMessages();
    return;
  }
  QCoreApplication::processEvents();
}

int ShowModal(QDialog& dialog) {
  if (CurrentHooks().showModal) return CurrentHooks().showModal(dialog);
  return dialog.exec();
}

}  // namespace go::platform
