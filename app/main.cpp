// The program's entry: the application, the data folder as the working
// folder, then the main window, the settings dialog and the message dialog,
// and the message loop until the window closes.
#include <QApplication>
#include <QMessageBox>
#include <exception>

#include "app/form1.h"
#include "app/form2.h"
#include "app/form5.h"
#include "app/platform.h"
#include "app/start_up.h"

namespace {

// The application's standard display of an exception that reaches the loop.
class Application : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
      QMessageBox::critical(nullptr, QStringLiteral(" ラクモリ"), QString::fromUtf8(e.what()));
    }
    return false;
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  Application application(argc, argv);
  go::SetUpApplication(application);
  // Without its pictures the game would show a blank window: it says where it
  // looked and stops.
  const QStringList candidates = go::DataFolderCandidates();
  if (!go::EnterDataFolder(candidates)) {
    QMessageBox::critical(nullptr, QStringLiteral(" ラクモリ"), go::MissingPicturesMessage(candidates));
    return 1;
  }
  int result = 0;
  try {
    go::TForm1 form1;
    go::TForm2 form2;
    go::TForm5 form5;
    form1.show();
    result = application.exec();
  } catch (const std::exception& e) {
    QMessageBox::critical(nullptr, QStringLiteral(" ラクモリ"), QString::fromUtf8(e.what()));
    result = 1;
  }
  go::platform::ShutDownSound();
  return result;
}
