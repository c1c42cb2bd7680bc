/*
 * Routes window messages to the current scene. Keys and text pass straight through, while mouse
 * messages are checked against the 800 x 600 area and the settling time.
 */
#include "app/MainWindow.h"

#include "app/GameBase.h"
#include "platform/Area.h"

namespace {
bool InsideArea(const InputEvent& e) {
  return e.x >= 0 && e.y >= 0 && e.x < Area::kWidth && e.y < Area::kHeight;
}
}  // namespace

void MainWindow::SceneShown() {
  shownAtMs_ = clock_.Milliseconds();
  settling_ = true;
  pressDelivered_ = false;
}

void MainWindow::Dispatch(const InputEvent& event) {
  if (!scene_) return;
  using Type = InputEvent::Type;
  switch (event.type) {
    case Type::KeyDown:
      scene_->KeyDown(event.key, 0);
      break;
    case Type::KeyUp:
      scene_->KeyUp(event.key, 0);
      break;
    case Type::Text:
      scene_->TextInput(event.text);
      break;
    case Type::MouseDown:
      // If a scene is shown at 1000, a press at 1200 is dropped. The first press after the settle
      // time ends settling, so later presses skip the clock check.
      if (settling_ && !IsAfter(clock_.Milliseconds(), shownAtMs_ + kSettleMs)) break;
      settling_ = false;
      // Settling ends even when this press falls outside the area.
      if (!InsideArea(event)) break;
      pressDelivered_ = true;
      scene_->MouseDown(0, event.x, event.y);
      break;
    case Type::MouseUp:
      // A release reaches the scene only after a press it received, so the release of a press made
      // on the previous scene is dropped.
      if (!pressDelivered_) break;
      pressDelivered_ = false;
      if (InsideArea(event)) scene_->MouseUp(0, event.x, event.y);
      break;
    case Type::MouseMove:
      if (InsideArea(event)) scene_->MouseMove(0, event.x, event.y);
      break;
    default:
      break;
  }
}

void MainWindow::SendMouseDown(int x, int y) {
  // This skips both the settle check and the area check.
  if (scene_) scene_->MouseDown(0, x, y);
}
