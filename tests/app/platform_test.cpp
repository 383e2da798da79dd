// Tests of the platform layer: the busy cursor, the replaceable services and
// sounds that never fail or block, with or without a file and audio.
#include <gtest/gtest.h>

#include <QDialog>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include "app/platform.h"
#include "gui_test_support.h"

namespace go {
namespace {

TEST(Platform, TheBusyCursorIsTheHourglassUntilItIsSetBack) {
  EXPECT_FALSE(platform::IsBusyCursor());
  platform::SetBusyCursor(true);
  EXPECT_TRUE(platform::IsBusyCursor());
  platform::SetBusyCursor(true);
  platform::SetBusyCursor(false);
  EXPECT_FALSE(platform::IsBusyCursor()) << "setting it twice needs one reset, like the screen cursor";
  platform::SetBusyCursor(false);
  EXPECT_FALSE(platform::IsBusyCursor());
}

TEST(Platform, RecordersStandInForTheServicesAndGoAwayAfterwards) {
  {
    testing::PlatformRecorder recorder;
    platform::PlaySound("pin.wav");
    platform::Wait(200);
    platform::PlaySound("pin.wav");
    platform::OpenDocument(QStringLiteral("/game/"), QStringLiteral("Readme.txt"));
    QDialog dialog;
    recorder.answerModal = [](QDialog&) { return 1; };
    EXPECT_EQ(platform::ShowModal(dialog), 1);
    EXPECT_EQ(recorder.events,
              (std::vector<std::string>{"sound pin.wav", "wait 200", "sound pin.wav", "modal"}));
    EXPECT_EQ(recorder.documents, std::vector<QString>{QStringLiteral("/game/|Readme.txt")});
    EXPECT_EQ(platform::TickCount(), 1200u) << "the recorded waits advance the tick";
    // A message pump is counted, and a posted message stays in the queue.
    bool delivered = false;
    QObject receiver;  // takes the message with it when the test ends
    QTimer::singleShot(0, &receiver, [&] { delivered = true; });
    platform::ProcessMessages();
    platform::ProcessMessages();
    EXPECT_EQ(recorder.messagePumps, 2);
    EXPECT_FALSE(delivered);
  }
  EXPECT_FALSE(platform::CurrentHooks().playSound);
  EXPECT_FALSE(platform::CurrentHooks().wait);
  EXPECT_FALSE(platform::CurrentHooks().showModal);
  EXPECT_FALSE(platform::CurrentHooks().processMessages);
}

TEST(Platform, AModalDialogReturnsItsResultWhenAnswered) {
  QDialog dialog;
  QTimer::singleShot(0, &dialog, [&] { dialog.done(7); });
  EXPECT_EQ(platform::ShowModal(dialog), 7);
}

// A short silent PCM file of the kind the game plays.
void WriteSilence(const QString& path) {
  const int samples = 800;
  QByteArray wav;
  auto put32 = [&](quint32 v) { for (int i = 0; i < 4; ++i) wav.append(static_cast<char>(v >> (8 * i))); };
  auto put16 = [&](quint16 v) { for (int i = 0; i < 2; ++i) wav.append(static_cast<char>(v >> (8 * i))); };
  wav.append("RIFF");
  put32(36 + samples * 2);
  wav.append("WAVEfmt ");
  put32(16);
  put16(1);
  put16(1);
  put32(8000);
  put32(16000);
  put16(2);
  put16(16);
  wav.append("data");
  put32(samples * 2);
  wav.append(QByteArray(samples * 2, '\0'));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(wav);
}

TEST(Platform, SoundsReturnAtOnceWithAFileAMissingFileOrNoAudio) {
  QTemporaryDir folder;
  WriteSilence(folder.filePath(QStringLiteral("stone.wav")));
  testing::WorkingFolder here(folder.path());
  // The real player: each call only hands the file to the sound thread.
  platform::PlaySound("stone.wav");
  platform::PlaySound("missing.wav");
  platform::PlaySound("stone.wav");
  platform::ProcessMessages();
  SUCCEED();
}

}  // namespace
}  // namespace go
