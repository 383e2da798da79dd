// Tests of the program's start-up: the data folder found in its order and
// made the working folder, the message when none holds the pictures, and
// Qt's own texts in Japanese.
#include "app/start_up.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "gui_test_support.h"

namespace go {
namespace {

TEST(DataFolder, IsLookedForInTheWorkingFolderTheVariableBesideTheProgramThenTheShareFolder) {
  EXPECT_EQ(DataFolderCandidates(QStringLiteral("/home/ai/games"), QStringLiteral("/opt/rakumori/data/"),
                                 QStringLiteral("/usr/local/bin")),
            (QStringList{QStringLiteral("/home/ai/games"), QStringLiteral("/opt/rakumori/data"),
                         QStringLiteral("/usr/local/bin"), QStringLiteral("/usr/local/share/rakumori")}));
  EXPECT_EQ(DataFolderCandidates(QStringLiteral("/tmp"), QString(), QStringLiteral("/usr/bin")),
            (QStringList{QStringLiteral("/tmp"), QStringLiteral("/usr/bin"),
                         QStringLiteral("/usr/share/rakumori")}))
      << "without the variable";
}

// Folders a, b and c, the given ones holding the board picture and the stone sheet.
class Folders {
 public:
  explicit Folders(const std::vector<int>& withPictures) {
    for (int i = 0; i < 3; ++i) {
      const QString folder = root_.filePath(QString(QChar('a' + i)));
      QDir().mkpath(folder + QStringLiteral("/bmp"));
      folders_ << folder;
    }
    for (int i : withPictures) {
      for (const char* picture : {"bmp/GoBan9.bmp", "bmp/GoStone9.bmp"}) {
        QFile file(QDir(folders_[i]).filePath(QString::fromLatin1(picture)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
      }
    }
  }
  const QStringList& List() const { return folders_; }
  QString At(int i) const { return folders_[i]; }

 private:
  QTemporaryDir root_;
  QStringList folders_;
};

TEST(DataFolder, TheFirstFolderHoldingThePicturesIsTaken) {
  struct Case {
    const char* what;
    std::vector<int> withPictures;
    int found;  // -1: none
  };
  const Case cases[] = {
      {"only the last", {2}, 2},
      {"the first of two", {1, 2}, 1},
      {"all", {0, 1, 2}, 0},
      {"none", {}, -1},
  };
  for (const auto& c : cases) {
    Folders folders(c.withPictures);
    EXPECT_EQ(FolderHoldingPictures(folders.List()), c.found < 0 ? QString() : folders.At(c.found)) << c.what;
  }
}

TEST(DataFolder, AFolderWithOnlyTheBoardPictureDoesNotCount) {
  Folders folders({});
  QFile board(QDir(folders.At(0)).filePath(QStringLiteral("bmp/GoBan9.bmp")));
  ASSERT_TRUE(board.open(QIODevice::WriteOnly));
  EXPECT_TRUE(FolderHoldingPictures(folders.List()).isEmpty());
}

TEST(DataFolder, TheFolderFoundBecomesTheWorkingFolderAndNoneLeavesItAsItWas) {
  testing::WorkingFolder restore(QDir::currentPath());
  Folders found({1});
  ASSERT_TRUE(EnterDataFolder(found.List()));
  EXPECT_EQ(QDir::current().canonicalPath(), QDir(found.At(1)).canonicalPath());
  EXPECT_TRUE(QFile::exists(QStringLiteral("bmp/GoBan9.bmp"))) << "the game's paths are relative to it";

  Folders none({});
  const QString before = QDir::currentPath();
  EXPECT_FALSE(EnterDataFolder(none.List()));
  EXPECT_EQ(QDir::currentPath(), before);
}

TEST(DataFolder, TheMessageWithoutPicturesNamesEveryFolderTried) {
  const QStringList tried{QStringLiteral("/home/ai"), QStringLiteral("/usr/bin"),
                          QStringLiteral("/usr/share/rakumori")};
  const QString message = MissingPicturesMessage(tried);
  for (const QString& folder : tried) EXPECT_TRUE(message.contains(folder)) << folder.toStdString();
  EXPECT_TRUE(message.contains(QStringLiteral("bmp/GoBan9.bmp")));
  EXPECT_TRUE(message.contains(QStringLiteral("RAKUMORI_DATA_DIR")));
}

TEST(DesktopIcons, EverySizeIsDrawnSquareOnAClearGround) {
  for (const int size : {16, 32, 48, 64, 128, 256}) {
    const QImage icon(testing::DataFolder() + QStringLiteral("/desktop/icons/rakumori-%1.png").arg(size));
    ASSERT_EQ(icon.size(), QSize(size, size)) << size;
    EXPECT_TRUE(icon.hasAlphaChannel()) << size;
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << "the corner is clear at " << size;
    EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255) << "the board is solid at " << size;
  }
}

TEST(QtTexts, TheNameFieldsContextMenuIsInJapanese) {
  QLineEdit name;
  name.setText(QStringLiteral("太郎"));
  const std::unique_ptr<QMenu> menu(name.createStandardContextMenu());
  QStringList items;
  for (const QAction* item : menu->actions()) {
    // The text before the shortcut.
    if (!item->isSeparator()) items << item->text().section(QLatin1Char('\t'), 0, 0);
  }
  EXPECT_TRUE(items.contains(QStringLiteral("元に戻す(&U)")))
      << items.join(QStringLiteral(", ")).toStdString();
  EXPECT_TRUE(items.contains(QStringLiteral("すべてを選択")))
      << items.join(QStringLiteral(", ")).toStdString();
  EXPECT_FALSE(items.contains(QStringLiteral("Select All")));
}

}  // namespace
}  // namespace go
