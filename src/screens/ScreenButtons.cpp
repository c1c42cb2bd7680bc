/*
 * Helpers the profile screens share for centring a window, making picture-less button areas,
 * labelling them and hover-testing; each works on Sprites passed in and keeps no state of its own.
 */
#include "screens/ScreenButtons.h"

#include "graphics/Sprite.h"

namespace ScreenButtons {

void LoadCentred(Sprite& window, const std::wstring& path, cairo_t* back) {
  window.LoadPicture(path, back, Sprite::Drawing::Cached, 0);
  window.SetPosition(400 - window.width / 2, 300 - window.height / 2);
}

void MakeArea(Sprite& button, cairo_t* back, float x, float y, float size) {
  button.SetSurface(back);
  button.SetPosition(x, y);
  button.SetSize(size, size);
}

void LabelAbove(Sprite& button, const std::wstring& text) {
  button.SetLabel(text, kLabelPixels);
  button.SetTextPosition(button.CenterX() - button.captionWidth / 2,
                         button.y - button.captionHeight);
}

void DrawLabelIfHovered(const Sprite& button) {
  if (!button.hovered) return;
  button.DrawTextBackground();
  button.DrawText();
}

bool HoverAny(std::initializer_list<Sprite*> buttons, int x, int y) {
  bool any = false;
  for (Sprite* button : buttons) {
    // The test comes before `|| any` so every button's hover state is updated; with `any ||`
    // first, evaluation would stop after the first hit.
    any = button->HoverTest(static_cast<float>(x), static_cast<float>(y)) || any;
  }
  return any;
}

}  // namespace ScreenButtons
