/*
 * Owns the off-screen ARGB32 surface of the Area's size and the Cairo context that draws into it.
 * The constructor creates both together and paints the surface black; the destructor releases
 * both.
 */
#include "graphics/BackBuffer.h"

#include "platform/Area.h"

BackBuffer::BackBuffer()
    : bitmap_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Area::kWidth, Area::kHeight)),
      graphics_(cairo_create(bitmap_)) {
  // The context keeps its own copy of the options, so the set made here is destroyed at once.
  cairo_font_options_t* options = CreateTextOptions();
  cairo_set_font_options(graphics_, options);
  cairo_font_options_destroy(options);
  // Starts opaque black rather than transparent, so nothing shows through before the first scene
  // draws.
  cairo_set_source_rgb(graphics_, 0, 0, 0);
  cairo_paint(graphics_);
}

cairo_font_options_t* BackBuffer::CreateTextOptions() {
  // Grey-scale antialiased text with hinted metrics: crisp captions on any screen.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
  return options;
}

BackBuffer::~BackBuffer() {
  cairo_destroy(graphics_);
  cairo_surface_destroy(bitmap_);
}
