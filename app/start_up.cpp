// The program's start-up: the application's name, Qt's Japanese texts and the
// search for the data folder.
#include "app/start_up.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "app/asset_names.h"
#include "app/controls.h"

namespace go {

void SetUpApplication(QApplication& application) {
  QApplication::setApplicationName(QStringLiteral("rakumori"));
  QGuiApplication::setDesktopFileName(QStringLiteral("rakumori"));
  application.setFont(GothicFont(13));
  InstallQtJapanese(application);
}

bool InstallQtJapanese(QApplication& application) {
  auto* translator = new QTranslator(&application);
  if (!translator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                        QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

QStringList DataFolderCandidates(const QString& workingFolder, const QString& fromEnvironment,
                                 const QString& programFolder) {
  QStringList folders{QDir::cleanPath(workingFolder)};
  if (!fromEnvironment.isEmpty()) folders << QDir::cleanPath(fromEnvironment);
  folders << QDir::cleanPath(programFolder)
          << QDir::cleanPath(programFolder + QStringLiteral("/") +
                             QStringLiteral(RAKUMORI_SHARE_FROM_PROGRAM));
  return folders;
}

QStringList DataFolderCandidates() {
  return DataFolderCandidates(QDir::currentPath(), qEnvironmentVariable("RAKUMORI_DATA_DIR"),
                              QCoreApplication::applicationDirPath());
}

QString FolderHoldingPictures(const QStringList& folders) {
  for (const QString& folder : folders) {
    const QDir dir(folder);
    if (QFileInfo::exists(dir.filePath(QString::fromUtf8(assets::boardPicture))) &&
        QFileInfo::exists(dir.filePath(QString::fromUtf8(assets::stoneSheet)))) {
      return folder;
    }
  }
  return {};
}

bool EnterDataFolder(const QStringList& candidates) {
  const QString folder = FolderHoldingPictures(candidates);
  return !folder.isEmpty() && QDir::setCurrent(folder);
}

QString MissingPicturesMessage(const QStringList& tried) {
  return QStringLiteral(
             "ゲームの絵 (%1) が見つかりません。\n探したフォルダ:\n  %2\n\n"
             "データのフォルダは環境変数 RAKUMORI_DATA_DIR で指定できます。")
      .arg(QString::fromUtf8(assets::boardPicture), tried.join(QStringLiteral("\n  ")));
}

}  // namespace go
