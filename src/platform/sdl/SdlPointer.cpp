#include "platform/sdl/SdlPointer.h"

#include "platform/sdl/SdlDisplay.h"

SdlPointer::SdlPointer(SdlDisplay& display) : display_(display) {
  cursors_[static_cast<int>(CursorShape::Arrow)] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  cursors_[static_cast<int>(CursorShape::Hand)] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  cursors_[static_cast<int>(CursorShape::Wait)] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT);
}

SdlPointer::~SdlPointer() {
  for (SDL_Cursor* cursor : cursors_) {
    if (cursor) SDL_FreeCursor(cursor);
  }
}

void SdlPointer::Position(int& x, int& y) {
  // The global position is current even right after a warp, when SDL's own
  // mouse state still waits for the motion event.
  int screenX = 0, screenY = 0, windowX = 0, windowY = 0;
  SDL_GetGlobalMouseState(&screenX, &screenY);
  SDL_GetWindowPosition(display_.Window(), &windowX, &windowY);
  display_.WindowToArea(screenX - windowX, screenY - windowY, x, y);
}

void SdlPointer::WarpTo(int x, int y) {
  int windowX = 0, windowY = 0;
  display_.AreaToWindow(x, y, windowX, windowY);
  SDL_WarpMouseInWindow(display_.Window(), windowX, windowY);
}

void SdlPointer::SetCursor(CursorShape shape) {
  // Scenes set the cursor every frame; only a change reaches the window system.
  if (shown_ == shape) return;
  SDL_Cursor* cursor = cursors_[static_cast<int>(shape)];
  if (!cursor) return;
  SDL_SetCursor(cursor);
  shown_ = shape;
}
