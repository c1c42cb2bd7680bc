/*
 * Moves the sticker-centre cursor one width right, to the next row once its centre passes the
 * right edge less a quarter width, and back to the top-left below the area.
 */
#include "screens/PlaceCursor.h"

void PlaceCursor::Step(float w, float h, float left, float top, float areaWidth, float areaHeight) {
  const float startX = left + w / 2, startY = top + h / 2;
  if (!placed_) {
    x_ = startX, y_ = startY;
    placed_ = true;
  } else {
    x_ += w;
  }
  if (x_ + w / 4 > left + areaWidth) {
    x_ = startX;
    y_ += h;
  }
  if (y_ + h / 2 > top + areaHeight) x_ = startX, y_ = startY;
}
