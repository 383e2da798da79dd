// The program's start-up: the application's name and Qt's own texts in
// Japanese, and the data folder that becomes the working folder.
#pragma once

#include <QString>
#include <QStringList>

class QApplication;

namespace go {

// The application's name and desktop file name "rakumori" (the windows keep
// their captions), the dialogs' Gothic face and Qt's Japanese translation.
void SetUpApplication(QApplication& application);

// Installs Qt's own Japanese texts (context menus, standard buttons) from
// Qt's translations folder; false when they are not there.
bool InstallQtJapanese(QApplication& application);

// Where the game's data may lie, in the order tried: the working folder, the
// folder named by RAKUMORI_DATA_DIR (when set), the program's folder, and the
// installed share folder relative to the program.
QStringList DataFolderCandidates(const QString& workingFolder, const QString& fromEnvironment,
                                 const QString& programFolder);
// The same for this run of the program.
QStringList DataFolderCandidates();

// The first folder that holds the board picture and the stone sheet; empty
// when none does.
QString FolderHoldingPictures(const QStringList& folders);

// Makes the first candidate that holds the pictures the working folder, from
// which the game reads every picture, sound and pattern file; false (the
// folder unchanged) when none does.
bool EnterDataFolder(const QStringList& candidates);

// The message of a start without pictures, naming the folders tried.
QString MissingPicturesMessage(const QStringList& tried);

}  // namespace go
