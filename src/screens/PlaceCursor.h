#pragma once

// Where a keyboard or switch user is about to put a sticker on the diploma.
// Each step moves one sticker width to the right along a row, then to the
// start of the next row one sticker height lower, and from below the last
// row back to the top-left corner, so every spot of the diploma can be
// reached with one key. Positions are the sticker's centre, in screen pixels.
class PlaceCursor {
 public:
  // The next step starts at the top-left corner of the area.
  void Reset() { placed_ = false; }
  // Moves one step for a sticker of the given size over the area
  // (left, top, width, height).
  void Step(float stickerWidth, float stickerHeight, float left, float top, float areaWidth,
            float areaHeight);
  float X() const { return x_; }
  float Y() const { return y_; }

 private:
  bool placed_ = false;
  float x_ = 0, y_ = 0;
};
