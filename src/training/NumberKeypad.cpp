/*
 * Holds nine button sprites and an opened flag for each. Load and PlaceInRows set them up once,
 * Show resets them for each trial, and At and ForKey answer only for buttons that are shown and
 * not yet opened. Open hides a button and marks it opened until the next Show.
 */
#include "training/NumberKeypad.h"

void NumberKeypad::Load(const std::wstring& prefix, cairo_t* back, float hitX, float hitY,
                        float hitWidth, float hitHeight) {
  for (int number = 1; number <= kButtons; ++number) {
    Sprite& button = *Button(number);
    const std::wstring name = prefix + std::to_wstring(number);
    button.SetSurface(back);
    // Frame 0 is the resting picture and frame 1 the pressed one; Press and Open restart from
    // frame 0.
    button.LoadPicture(name + L"a.png", back, Sprite::Drawing::Cached, 0);
    button.LoadPicture(name + L"b.png", back, Sprite::Drawing::Cached, kPressedMs);
    if (hitWidth > 0 && hitHeight > 0) button.SetHitBox(hitX, hitY, hitWidth, hitHeight);
    button.SetOutlineWidth(1);
    button.visible = false;
  }
}

void NumberKeypad::PlaceInRows(float x, float y, float gap, float rowStep) {
  float at = x;
  for (int number = 1; number <= kButtons; ++number) {
    Sprite& button = *Button(number);
    button.SetPosition(at, y);
    at += button.width + gap;
    // After every third button the next row starts again at x, giving rows 1-3, 4-6 and 7-9; with
    // width 100 and gap 10, button 2 stands at x+110.
    if (number % 3 == 0) {
      at = x;
      y += rowStep;
    }
  }
}

void NumberKeypad::Show(int count) {
  for (int number = 1; number <= kButtons; ++number) {
    Sprite& button = *Button(number);
    button.StopAnimation();
    button.SetFrameIndex(0);
    // A count of 9 or more shows every button, and 0 or less shows none.
    button.visible = number <= count;
  }
  opened_.fill(false);
}

bool NumberKeypad::Takes(int number) const {
  const Sprite* button = Button(number);
  // Button is null outside 1..9, so a number such as 0 from the key '0' is refused before opened_
  // is indexed.
  return button && button->visible && !opened_[static_cast<size_t>(number - 1)];
}

Sprite* NumberKeypad::Button(int number) {
  return number >= 1 && number <= kButtons ? &buttons_[static_cast<size_t>(number - 1)] : nullptr;
}

const Sprite* NumberKeypad::Button(int number) const {
  return number >= 1 && number <= kButtons ? &buttons_[static_cast<size_t>(number - 1)] : nullptr;
}

int NumberKeypad::At(float x, float y) const {
  for (int number = 1; number <= kButtons; ++number) {
    if (Takes(number) && Button(number)->HitTest(x, y)) return number;
  }
  return -1;
}

int NumberKeypad::ForKey(int key) const {
  // A non-digit key gives a number outside 1..9, which Takes refuses.
  const int number = key - '0';
  return Takes(number) ? number : -1;
}

void NumberKeypad::Press(int number) {
  if (Sprite* button = Button(number)) {
    button->SetFrameIndex(0);
    button->StartAnimation({.rewindAtEnd = true});
  }
}

void NumberKeypad::Open(int number) {
  if (Sprite* button = Button(number)) {
    button->SetFrameIndex(0);
    button->StartAnimation({.hideAtEnd = true, .rewindAtEnd = true});
    // The flag is set at once, so the button takes no input even while its pressed picture still
    // shows.
    opened_[static_cast<size_t>(number - 1)] = true;
  }
}

void NumberKeypad::Update(uint32_t nowMs) {
  for (Sprite& button : buttons_) button.Update(nowMs);
}

void NumberKeypad::Draw() const {
  for (const Sprite& button : buttons_) button.Draw();
}
