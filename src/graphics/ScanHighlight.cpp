/*
 * Draws the scanning highlight: a rounded band around a sprite, or around its hit box, set a fixed
 * distance outward and kept on the screen. The band is a wider dark stroke under a narrower
 * coloured one along the same path. With a DrawSignature attached, only the band's rectangle and
 * colour go into the signature.
 */
#include "graphics/ScanHighlight.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "graphics/DrawSignature.h"
#include "graphics/Sprite.h"
#include "platform/Area.h"

namespace ScanHighlight {

namespace {

void RoundedRectangle(cairo_t* cr, double left, double top, double width, double height,
                      double radius) {
  constexpr double kPi = std::numbers::pi;
  // Capping the radius at half of each side makes the four arcs meet instead of overlapping; a box
  // 20 wide gets corners of 10.
  radius = std::min({radius, width / 2, height / 2});
  cairo_new_path(cr);
  cairo_arc(cr, left + width - radius, top + radius, radius, -kPi / 2, 0);
  cairo_arc(cr, left + width - radius, top + height - radius, radius, 0, kPi / 2);
  cairo_arc(cr, left + radius, top + height - radius, radius, kPi / 2, kPi);
  cairo_arc(cr, left + radius, top + radius, radius, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

}  // namespace

void Draw(cairo_t* cr, const Sprite& target) {
  if (!cr || !target.visible) return;
  double left = target.x, top = target.y, width = target.width, height = target.height;
  if (target.useHitBox) {
    // The hit box offsets are relative to the sprite's position, while its size replaces the
    // sprite's.
    left += target.hitX, top += target.hitY, width = target.hitWidth, height = target.hitHeight;
  }
  if (width <= 0 || height <= 0) return;
  // The middle of the band lies this far outside the target.
  const double out = kGap + kEdge + kWidth / 2;
  // Kept whole on the screen for targets at its edges.
  const double margin = kEdge + kWidth / 2;
  // Right and bottom are taken from the unmoved left and top before those are overwritten.
  // Rounding puts the band on whole pixels, and the clamps keep the band's middle at least margin
  // inside each screen edge, so its outer half stays visible.
  const double right = std::min(std::round(left + width + out), Area::kWidth - margin);
  const double bottom = std::min(std::round(top + height + out), Area::kHeight - margin);
  left = std::max(std::round(left - out), margin), top = std::max(std::round(top - out), margin);
  width = right - left, height = bottom - top;
  // While measuring, the clamped rectangle and the colour stand for the whole drawing, so the
  // signature changes whenever the band would look different.
  if (DrawSignature* signature = DrawSignature::Of(cr)) {
    for (const double value : {left, top, width, height}) signature->Add(value);
    signature->Add(kBand);
    return;
  }
  cairo_save(cr);
  RoundedRectangle(cr, left, top, width, height, 14);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_source_rgba(cr, 0.1, 0.08, 0.06, 0.95);
  // Being wider by an edge on each side, the dark stroke still shows as a rim inside and outside
  // the band once the coloured stroke covers its middle.
  cairo_set_line_width(cr, kWidth + 2 * kEdge);
  cairo_stroke_preserve(cr);
  cairo_set_source_rgb(cr, ((kBand >> 16) & 0xFF) / 255.0, ((kBand >> 8) & 0xFF) / 255.0,
                       (kBand & 0xFF) / 255.0);
  cairo_set_line_width(cr, kWidth);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace ScanHighlight
