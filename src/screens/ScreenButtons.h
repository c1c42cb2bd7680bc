#pragma once
#include <cairo.h>

#include <initializer_list>
#include <string>

class Sprite;

// What the profile screens do alike: a window centred over a calm backdrop,
// a word label (black on pale yellow) shown while the pointer is over a
// button, and a hover test over all buttons at once.
namespace ScreenButtons {

constexpr int kLabelPixels = 12;
constexpr const wchar_t* kBackdrop = L"gfx\\login\\backdrop.png";

// Loads a picture (cached) centred on the 800 x 600 screen.
void LoadCentred(Sprite& window, const std::wstring& path, cairo_t* back);

// A button of the given size at (x, y) on the back buffer, without a picture.
void MakeArea(Sprite& button, cairo_t* back, float x, float y, float size);
// The label, centred above the button.
void LabelAbove(Sprite& button, const std::wstring& text);
void DrawLabelIfHovered(const Sprite& button);
// Hover-tests every button; true when the pointer is over any of them.
bool HoverAny(std::initializer_list<Sprite*> buttons, int x, int y);

}  // namespace ScreenButtons
