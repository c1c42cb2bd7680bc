#pragma once
#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

// The stickers a trainee buys for the diplomas: for each of the five themes
// (jungle, sea, space, castle, circus) a dozen or more friendly figures in
// the house style, each with the white die-cut edge and soft shadow of a
// real sticker. Most are square; a few wide ones (a snake, a whale, a
// rocket, a dragon, a circus train) are listed smaller in the diploma's
// column and placed at full size.
namespace Stickers {

inline constexpr int kThemes = 5;
inline constexpr int kSize = 100;  // a square sticker's side
inline constexpr int kWideWidth = 220, kWideHeight = 110;

struct Sticker {
  std::string name;  // a word for the file name: "monkey"
  int width = kSize, height = kSize;
  std::function<void(cairo_t*)> draw;  // the figure, in a width x height box
};

// The stickers of theme 0..4, in the order the diploma lists them.
std::vector<Sticker> ForTheme(int theme);

// Paints figure (drawn in a width x height box) as a sticker: a white edge
// round its shape and a soft shadow under it.
void AsSticker(cairo_t* cr, int width, int height, const std::function<void(cairo_t*)>& figure);

}  // namespace Stickers
