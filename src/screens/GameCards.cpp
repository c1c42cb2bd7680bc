/*
 * Loads the game cards with their three pictures each and lays them out row by row, and paints the
 * screens' blue background.
 */
#include "screens/GameCards.h"

#include "graphics/Sprite.h"

namespace GameCards {

namespace {
constexpr float kGridX = 70, kGridY = 60, kGridGap = 55;
}  // namespace

void Load(std::array<Sprite, kGames>& cards, cairo_t* back) {
  float x = kGridX, y = kGridY;
  for (int g = 1; g <= kGames; ++g) {
    Sprite& card = cards[g - 1];
    // The files are named with a single digit after the 0, for g from 1 to kGames.
    const std::wstring name = L"gfx\\menu\\game0" + std::to_wstring(g);
    card.SetSurface(back);
    for (const wchar_t* look : {L"a.png", L"b.png", L"c.png"}) {
      // The looks are loaded in the order a, b, c, which gives them the frame numbers 0, 1, 2.
      card.LoadPicture(name + look, back, Sprite::Drawing::Cached, 0);
    }
    card.SetPosition(x, y);
    x += card.width + kGridGap;
    // After every third card x goes back to the left and y moves down by a card's height, with no
    // gap between rows.
    if (g % 3 == 0) {
      x = kGridX;
      y += card.height;
    }
  }
}

void PaintBackground(cairo_t* back) {
  // The red, green and blue bytes are taken from the ARGB value; its alpha byte is not used.
  cairo_set_source_rgb(back, ((kBackground >> 16) & 0xFF) / 255.0,
                       ((kBackground >> 8) & 0xFF) / 255.0, (kBackground & 0xFF) / 255.0);
  cairo_paint(back);
}

}  // namespace GameCards
