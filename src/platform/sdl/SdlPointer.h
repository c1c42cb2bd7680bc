#pragma once
#include <SDL.h>

#include <array>
#include <optional>

#include "platform/Pointer.h"

class SdlDisplay;

// The system mouse pointer in pixels of the drawing area, and the arrow, hand
// and wait cursors (created once; a cursor SDL cannot make is skipped).
class SdlPointer : public Pointer {
 public:
  explicit SdlPointer(SdlDisplay& display);
  ~SdlPointer() override;
  SdlPointer(const SdlPointer&) = delete;
  SdlPointer& operator=(const SdlPointer&) = delete;

  void Position(int& x, int& y) override;
  void WarpTo(int x, int y) override;
  void SetCursor(CursorShape shape) override;

 private:
  SdlDisplay& display_;
  std::array<SDL_Cursor*, 3> cursors_{};
  std::optional<CursorShape> shown_;
};
