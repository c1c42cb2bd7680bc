#pragma once
#include "platform/InputEvent.h"
#include "platform/Pointer.h"

class CGameBase;

// The main window's message procedure: hands mouse and key messages to the
// current scene, and lets keyboard aids click and move the pointer as if the
// user had done it.
class MainWindow {
 public:
  static constexpr int kWidth = 800;
  static constexpr int kHeight = 600;

  explicit MainWindow(Pointer& pointer) : pointer_(pointer) {}

  void SetScene(CGameBase* scene) { scene_ = scene; }
  // Delivers one input message. Mouse messages outside the 800 x 600 area
  // (on the black backdrop) are swallowed.
  void Dispatch(const InputEvent& event);
  // A left-button press at (x, y), handled before this returns.
  void SendMouseDown(int x, int y);
  void MovePointerTo(int x, int y) { pointer_.WarpTo(x, y); }
  Pointer& GetPointer() { return pointer_; }

 private:
  Pointer& pointer_;
  CGameBase* scene_ = nullptr;
};
