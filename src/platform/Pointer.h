#pragma once

enum class CursorShape { Arrow, Hand, Wait };

// The mouse pointer: where it is, moving it, and its shape. Positions are
// pixels of the 800 x 600 drawing area, wherever that area sits on screen.
class Pointer {
 public:
  virtual ~Pointer() = default;
  virtual void Position(int& x, int& y) = 0;
  virtual void WarpTo(int x, int y) = 0;
  virtual void SetCursor(CursorShape shape) = 0;
};
