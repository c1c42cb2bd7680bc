#pragma once
#include <cairo.h>

#include <array>
#include <cstdint>
#include <string>

#include "graphics/Sprite.h"

// Nine numbered buttons, 1 to 9, on which a trainee answers the numbers the
// program spoke; the digit keys 1 to 9 stand for them. Each button has a
// resting and a pressed picture. A keypad may show only its first buttons
// (1 to 6) while the spans are short.
class NumberKeypad {
 public:
  static constexpr int kButtons = 9;
  static constexpr unsigned kPressedMs = 800;

  // Button n's pictures are prefix + n + "a.png" (resting) and prefix + n +
  // "b.png" (pressed); each takes clicks in the box given, or on its whole
  // picture when the box is empty.
  void Load(const std::wstring& prefix, cairo_t* back, float hitX, float hitY, float hitWidth,
            float hitHeight);
  // Rows of three from (x, y): each button stands right of the one before by
  // that one's width and gap more; each row rowStep lower than the last.
  void PlaceInRows(float x, float y, float gap, float rowStep);
  // Shows buttons 1 to count, hides the others, and sets each on its resting picture.
  void Show(int count);

  // Button number (1..9); nullptr for any other number.
  Sprite* Button(int number);
  const Sprite* Button(int number) const;
  // The shown button at (x, y), or -1. A button that opened takes no clicks.
  int At(float x, float y) const;
  // The number a key stands for (the digits 1 to 9), or -1 when its button is
  // not shown or has opened.
  int ForKey(int key) const;

  // The button shows its pressed picture and comes back.
  void Press(int number);
  // The button shows its pressed picture and then goes away; from now on it takes no clicks.
  void Open(int number);
  void Update(uint32_t nowMs);
  void Draw() const;

 private:
  bool Takes(int number) const;

  std::array<Sprite, kButtons> buttons_;
  std::array<bool, kButtons> opened_{};
};
