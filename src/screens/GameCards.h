#pragma once
#include <cairo.h>

#include <array>
#include <cstdint>

#include "data/GameCount.h"

class Sprite;

// The nine game cards as the menu and the game selection show them: a 3 x 3
// grid from (70, 60), each card with three looks (0 ready to play, 1 done or
// out of the plan, 2 ready and under the pointer).
namespace GameCards {

constexpr int kGames = kGameCount;
constexpr uint32_t kBackground = 0xFF4069B0;

// Loads card g (1..9) into cards[g - 1] and lays the grid out.
void Load(std::array<Sprite, kGames>& cards, cairo_t* back);
// Clears the back buffer to the screens' blue.
void PaintBackground(cairo_t* back);

}  // namespace GameCards
