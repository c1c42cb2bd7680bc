#pragma once
#include <cstdint>

#include "platform/Clock.h"
#include "platform/InputEvent.h"
#include "platform/Pointer.h"

class CGameBase;

// The main window's message procedure: hands mouse and key messages to the
// current scene, and lets keyboard aids click and move the pointer as if the
// user had done it. A freshly shown scene does not take a click that was
// meant for the screen before it: the release of a press it never saw, and
// any press within kSettleMs of its showing (the second click of a double
// click on the button that led here), are swallowed.
class MainWindow {
 public:
  // The usual double-click time of desktops; no one sees a new screen and
  // aims a deliberate click at it sooner.
  static constexpr uint32_t kSettleMs = 500;

  MainWindow(Pointer& pointer, Clock& clock) : pointer_(pointer), clock_(clock) {}

  void SetScene(CGameBase* scene) { scene_ = scene; }
  // The current scene has just been shown: clicks settle from now.
  void SceneShown();
  // Delivers one input message. Mouse messages outside the 800 x 600 area
  // (on the black backdrop) are swallowed.
  void Dispatch(const InputEvent& event);
  // A left-button press at (x, y), handled before this returns.
  void SendMouseDown(int x, int y);
  void MovePointerTo(int x, int y) { pointer_.WarpTo(x, y); }
  Pointer& GetPointer() { return pointer_; }

 private:
  Pointer& pointer_;
  Clock& clock_;
  CGameBase* scene_ = nullptr;
  uint32_t shownAtMs_ = 0;
  bool settling_ = false;
  bool pressDelivered_ = false;
};
