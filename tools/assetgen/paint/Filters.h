#pragma once
#include <cairo.h>

#include <functional>

// Effects Cairo lacks, done on the pixels of a canvas of its own: blurring,
// fading and painting at a finer resolution. All are safe to use from the
// generator's several painting threads at once.
namespace Filters {

// Blurs an ARGB32 image in place: three box passes of radius pixels each way,
// which comes close to a Gaussian. Edge pixels repeat beyond the border.
void Blur(cairo_surface_t* image, int radius);
// Takes the colour out of an ARGB32 image in place: grey (0..1) moves each
// pixel towards its own brightness, then pale (0..1) towards white.
void Fade(cairo_surface_t* image, double grey, double pale);

// Paints draw on a fresh transparent canvas width x height pixels, runs filter
// over it and paints the result at the origin of the current user space.
void PaintFiltered(cairo_t* cr, int width, int height, const std::function<void(cairo_t*)>& draw,
                   const std::function<void(cairo_surface_t*)>& filter);

// Paints draw inside the box at detail times the resolution and reduces it.
// Outlines are a fixed number of device pixels wide, so small figures (a
// face 40 pixels tall) come out with outlines 1/detail as heavy.
void PaintFiner(cairo_t* cr, double x, double y, double width, double height, int detail,
                const std::function<void(cairo_t*)>& draw);

}  // namespace Filters
