#pragma once
#include <cairo.h>

#include <span>

#include "Style.h"

// Outdoor scenery shared by the backgrounds set outside: sky, sun, clouds,
// rolling hills, flowers and grass, all in the house style.
namespace Scenery {

struct Point {
  double x, y;
};

// A vertical sky gradient over the whole width, from top down to horizonY.
void Sky(cairo_t* cr, double width, double horizonY, style::Colour top, style::Colour bottom);
// Rays of light fanning out from a point and fading towards radius; the
// colour's alpha is their strength at the centre.
void Sunburst(cairo_t* cr, double cx, double cy, double radius, int rays, style::Colour colour);
// A smiling sun.
void Sun(cairo_t* cr, double cx, double cy, double radius);
// A fluffy cloud `width` wide centred on (cx, cy).
void Cloud(cairo_t* cr, double cx, double cy, double width);
// A hill whose top runs smoothly through ridge (left to right) and that
// fills everything below it down to bottomY.
void Hill(cairo_t* cr, std::span<const Point> ridge, double bottomY, style::Colour colour);
// A small five-petal flower on a stem whose foot is at (x, y).
void Flower(cairo_t* cr, double x, double y, double size, style::Colour petals);
// A tuft of grass blades growing up from (x, y).
void GrassTuft(cairo_t* cr, double x, double y, double size, style::Colour colour);
// A round leafy tree `height` tall standing on (x, y).
void Tree(cairo_t* cr, double x, double y, double height);

}  // namespace Scenery
