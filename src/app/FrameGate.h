#pragma once
#include <cstdint>
#include <optional>

#include "graphics/BackBuffer.h"
#include "platform/Display.h"

class CGameBase;

// Decides whether a scene's next frame must be drawn and presented. It runs
// the scene's Draw with a signature instead of drawing and compares the
// result with the frame on screen, so a still screen costs one cheap pass of
// Draw and nothing else. A new scene, or a display that lost its picture,
// is always drawn.
class FrameGate {
 public:
  FrameGate(BackBuffer& backBuffer, Display& display)
      : backBuffer_(backBuffer), display_(display) {}

  // Whether the scene would now show something else than the frame on
  // screen; remembers what it would show.
  bool Changed(CGameBase& scene);
  // The next frame is drawn whatever it shows.
  void Forget() { onScreen_.reset(); }

 private:
  BackBuffer& backBuffer_;
  Display& display_;
  std::optional<uint64_t> onScreen_;  // the signature of the frame presented last
};
