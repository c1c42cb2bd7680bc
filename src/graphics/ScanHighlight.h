#pragma once
#include <cairo.h>

#include <cstdint>

class Sprite;

// The ring a switch or keyboard user follows with the eyes: a thick rounded
// frame, bright yellow between two dark edges, so it stands out on light and
// dark pictures alike. It surrounds the clickable part of a target (its hit
// box when it has one). Like sprites it adds itself to a frame's signature
// instead of drawing while one is attached.
namespace ScanHighlight {

constexpr double kGap = 6;    // between the target and the ring
constexpr double kWidth = 6;  // the yellow band
constexpr double kEdge = 2;   // each dark edge
constexpr uint32_t kBand = 0xFFFFE600;

void Draw(cairo_t* cr, const Sprite& target);

}  // namespace ScanHighlight
