// The record and the controls of the main window made public for tests, over
// either the window foundation alone or the whole game window.
#pragma once

#include "app/form1_base.h"

namespace go::testing {

// Window is Form1Base or a class built on it; its record and every control a
// test presses or reads become public.
template <class Window>
class OpenedControls : public Window {
 public:
  using Window::record;

  using Window::GroupBox2;
  using Window::Image1;
  using Window::Image3;
  using Window::Image6;
  using Window::Image9;
  using Window::KF0;
  using Window::KFB;
  using Window::KFZ;
  using Window::KT0;
  using Window::KTA;
  using Window::KTB;
  using Window::KTH;
  using Window::KTK;
  using Window::KTP;
  using Window::KTR;
  using Window::KTT;
  using Window::KTZ;
  using Window::Label10;
  using Window::Label11;
  using Window::Label13;
  using Window::Label19;
  using Window::Label20;
  using Window::Label23;
  using Window::Label7;
  using Window::Label8;
  using Window::Label9;
  using Window::MainMenu1;
  using Window::Memo1;
  using Window::Memo2;
  using Window::Memo3;
  using Window::Memo4;
  using Window::Memo5;
  using Window::Memo6;
  using Window::PaintBox1;
  using Window::Panel1;
  using Window::Panel2;
  using Window::Panel3;
  using Window::SpeedButton1;
  using Window::SpeedButton12;
  using Window::SpeedButton13;
  using Window::SpeedButton14;
  using Window::SpeedButton15;
  using Window::SpeedButton16;
  using Window::SpeedButton17;
  using Window::SpeedButton18;
  using Window::SpeedButton22;
  using Window::SpeedButton28;
  using Window::SpeedButton29;
  using Window::SpeedButton30;
  using Window::Timer1;
};

}  // namespace go::testing
