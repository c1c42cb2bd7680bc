#pragma once
#include <cairo.h>

// The corner shop of the cans game: its tins and its wooden shelf boards, in
// the house style. The game's pictures and the menu's card for the game both
// paint them, so the shop looks the same wherever it appears.
namespace Shop {

// Kinds of can, each with its own label colour and a picture of what is
// inside: tomato, fish, peas, peaches, soup, beans, corn, cocoa.
inline constexpr int kCanKinds = 8;
// A can's height over its width.
inline constexpr double kCanAspect = 118.0 / 85.0;
// How far the base of a can, seen a little from above, rises behind its front edge.
inline constexpr double kCanBaseDepth = 14.0 / 85.0;

// A tin can `width` wide standing with the front of its base at (centreX,
// baseY), with its soft shadow on what it stands on. A lit can is the same can
// shining: paler, golden tin, a bright label and twinkles on its edges.
void Can(cairo_t* cr, int kind, double centreX, double baseY, double width, bool lit);
// The outline of the can above (its lid and body) as the current path, for
// glows and hit tests that follow its shape.
void CanPath(cairo_t* cr, double centreX, double baseY, double width);

// A wooden board seen a little from above, running from left to right: its
// top surface from y down to y + depth, its front edge thickness below that.
void Board(cairo_t* cr, double left, double right, double y, double depth, double thickness);

}  // namespace Shop
