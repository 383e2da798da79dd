// The controls of a window found by their object names, the way Qt's own
// tools find them, for tests of the main window or its foundation.
#pragma once

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <stdexcept>
#include <string>

#include "app/board_view.h"
#include "app/controls.h"

namespace go::testing {

// The child of window named name, of type Control; a missing one fails the
// test that asks for it.
template <class Control>
Control* Find(const QObject& window, const char* name) {
  auto* control = window.findChild<Control*>(QString::fromLatin1(name));
  if (control == nullptr) throw std::runtime_error(std::string("the window has no control ") + name);
  return control;
}

// Window is Form1Base or a class built on it; its record becomes public and
// its controls are found by their form names.
template <class Window>
class ControlsByName : public Window {
 public:
  using Window::record;

  QLabel* Label(const char* name) const { return Find<QLabel>(*this, name); }
  QLabel* Picture(const char* name) const { return Find<QLabel>(*this, name); }
  SpeedButton* Button(const char* name) const { return Find<SpeedButton>(*this, name); }
  MemoBox* Memo(const char* name) const { return Find<MemoBox>(*this, name); }
  QWidget* Widget(const char* name) const { return Find<QWidget>(*this, name); }
  QAction* Item(const char* name) const { return Find<QAction>(*this, name); }
  QMenu* Menu(const char* name) const { return Find<QMenu>(*this, name); }
  PaintBox* Board() const { return Find<PaintBox>(*this, "PaintBox1"); }
  QTimer* Timer() const { return Find<QTimer>(*this, "Timer1"); }
  // The client area below the menu bar, which holds every control but the menus.
  QWidget* Client() const { return Board()->parentWidget(); }
};

}  // namespace go::testing
