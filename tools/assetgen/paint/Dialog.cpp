/*
 * Draws the building blocks of windows with cairo: a window body over a blurred drop shadow, a
 * light panel sunk into it, and a dark slot. Each function traces a rounded-rectangle path and
 * fills or strokes it. It traces the shape again for each later layer and draws the outline last,
 * so the outline lies over everything. Panel and Slot share InnerShadow for the shade at their
 * top, and each adds a light lip just below its bottom edge.
 */
#include "Dialog.h"

#include <cmath>

#include "Filters.h"

using namespace style;

namespace {

// The shade along the top inside edge of something sunk into a surface.
void InnerShadow(cairo_t* cr, double x, double y, double width, double height, double radius,
                 double depth, double strength) {
  // Saving before the clip lets cairo_restore drop the clip again, so drawing after this call is
  // not confined to the shape.
  cairo_save(cr);
  RoundedRectPath(cr, x, y, width, height, radius);
  cairo_clip(cr);
  // The gradient is at full strength at y and fades to transparent at y + depth, so only a band
  // depth units tall is shaded: 7 for Panel, 6 for Slot.
  cairo_pattern_t* shade = cairo_pattern_create_linear(0, y, 0, y + depth);
  cairo_pattern_add_color_stop_rgba(shade, 0, palette::kInk.r, palette::kInk.g, palette::kInk.b,
                                    strength);
  cairo_pattern_add_color_stop_rgba(shade, 1, palette::kInk.r, palette::kInk.g, palette::kInk.b, 0);
  cairo_set_source(cr, shade);
  cairo_paint(cr);
  cairo_pattern_destroy(shade);
  cairo_restore(cr);
}

}  // namespace

namespace Dialog {

void Window(cairo_t* cr, double x, double y, double width, double height, double radius,
            Colour colour) {
  constexpr double kDrop = 4;  // how far the shadow falls below the body
  constexpr int kSoftness = 2;
  // The canvas must reach the body's far corner plus room for the blur to spread and the shadow to
  // drop. For x 10 and width 200 the width is ceil(210 + 8 + 4) = 222.
  const int canvasWidth = static_cast<int>(std::ceil(x + width + 4 * kSoftness + kDrop));
  const int canvasHeight = static_cast<int>(std::ceil(y + height + 4 * kSoftness + kDrop));
  Filters::PaintFiltered(
      cr, canvasWidth, canvasHeight,
      [&](cairo_t* own) {
        // The shadow is inset by 1 on each side and moved down by kDrop, so after blurring it
        // shows mainly below the body, which is painted over it next.
        RoundedRectPath(own, x + 1, y + kDrop, width - 2, height, radius);
        SetColour(own, WithAlpha(palette::kInk, 0.5));
        cairo_fill(own);
      },
      [](cairo_surface_t* canvas) { Filters::Blur(canvas, kSoftness); });

  RoundedRectPath(cr, x, y, width, height, radius);
  cairo_pattern_t* body = cairo_pattern_create_linear(0, y, 0, y + height);
  const Colour top = Lighter(colour, 0.12);
  const Colour bottom = Darker(colour, 0.12);
  cairo_pattern_add_color_stop_rgb(body, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(body, 0.4, colour.r, colour.g, colour.b);
  cairo_pattern_add_color_stop_rgb(body, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, body);
  cairo_fill(cr);
  cairo_pattern_destroy(body);

  constexpr double kRim = 5;
  // The rim is inset by kRim on every side and its radius shrinks by the same amount, so its
  // corners stay concentric with the body's.
  RoundedRectPath(cr, x + kRim, y + kRim, width - 2 * kRim, height - 2 * kRim, radius - kRim);
  SetColour(cr, WithAlpha(palette::kWhite, 0.22));
  SetLineWidthPixels(cr, 2);
  cairo_stroke(cr);

  RoundedRectPath(cr, x, y, width, height, radius);
  Outline(cr);
}

void Panel(cairo_t* cr, double x, double y, double width, double height, double radius,
           Colour colour) {
  RoundedRectPath(cr, x, y, width, height, radius);
  FillShaded(cr, colour);
  cairo_new_path(cr);
  InnerShadow(cr, x, y, width, height, radius, 7, 0.22);
  // A light lip along the bottom edge, where the surface meets the panel.
  cairo_move_to(cr, x + radius, y + height + 1.5);
  cairo_line_to(cr, x + width - radius, y + height + 1.5);
  SetColour(cr, WithAlpha(palette::kWhite, 0.3));
  SetLineWidthPixels(cr, 1.5);
  cairo_stroke(cr);
  RoundedRectPath(cr, x, y, width, height, radius);
  Outline(cr, 2);
}

void Slot(cairo_t* cr, double x, double y, double width, double height) {
  const double radius = 6;
  RoundedRectPath(cr, x, y, width, height, radius);
  SetColour(cr, WithAlpha(palette::kInk, 0.5));
  cairo_fill(cr);
  InnerShadow(cr, x, y, width, height, radius, 6, 0.5);
  // Like Panel's lip, this line runs only between the corner arcs, from x + radius to x + width -
  // radius, 1.5 below the bottom edge.
  cairo_move_to(cr, x + radius, y + height + 1.5);
  cairo_line_to(cr, x + width - radius, y + height + 1.5);
  SetColour(cr, WithAlpha(palette::kWhite, 0.35));
  SetLineWidthPixels(cr, 1.5);
  cairo_stroke(cr);
  RoundedRectPath(cr, x, y, width, height, radius);
  Outline(cr, 2);
}

}  // namespace Dialog
