/*
 * Paints the boy and the girl in coordinates centred on the head. Each picks a Looks and builds
 * the figure back to front through shared helpers: anything behind the head, then Shoulders and
 * Head, its own hair, and Face last so the eyes and mouth lie on top. Both wrap their work in
 * cairo_save and cairo_restore, so the caller's transform comes back unchanged.
 */
#include "Children.h"

#include "Style.h"

using namespace style;

namespace {

struct Looks {
  Colour skin;
  Colour hair;
  Colour clothes;
};

// The neck (y 18 to 42) goes first. The body ellipse, centre 76 and half-height 38, starts at y 38
// and covers the neck's foot, and the collar at y 39 sits over that seam.
void Shoulders(cairo_t* cr, const Looks& looks) {
  RoundedRectPath(cr, -9, 18, 18, 24, 6);
  FillOutlined(cr, Darker(looks.skin, 0.08));
  EllipsePath(cr, 0, 76, 46, 38);
  FillOutlined(cr, looks.clothes);
  // A round collar.
  EllipsePath(cr, 0, 39, 13, 6);
  FillOutlined(cr, palette::kWhite, 2);
}

// Ears centred at x ±30 go first, so the head circle of radius 31 hides their inner parts and
// about 7 units of each show beyond it.
void Head(cairo_t* cr, const Looks& looks) {
  for (const double side : {-1.0, 1.0}) {
    EllipsePath(cr, side * 30, 6, 8, 9.5);
    FillOutlined(cr, looks.skin);
  }
  EllipsePath(cr, 0, 2, 31, 31);
  FillOutlined(cr, looks.skin);
}

// Children get round dark eyes: on skin, the white of the house eye would
// ring the pupil like goggles at these sizes.
void ChildEye(cairo_t* cr, double cx, double cy) {
  // The gradient spans exactly the ellipse's height, cy − 8.5 to cy + 8.5, and is darkest at the
  // top.
  EllipsePath(cr, cx, cy, 6.5, 8.5);
  cairo_pattern_t* iris = cairo_pattern_create_linear(0, cy - 8.5, 0, cy + 8.5);
  const Colour deep = palette::kInk;
  const Colour warm = Mix(palette::kInk, palette::kWood, 0.6);
  cairo_pattern_add_color_stop_rgb(iris, 0, deep.r, deep.g, deep.b);
  cairo_pattern_add_color_stop_rgb(iris, 1, warm.r, warm.g, warm.b);
  cairo_set_source(cr, iris);
  cairo_fill(cr);
  SetColour(cr, palette::kWhite);
  EllipsePath(cr, cx - 2, cy - 3.2, 2.6, 2.9);
  cairo_fill(cr);
  EllipsePath(cr, cx + 2.4, cy + 3.2, 1.2, 1.2);
  cairo_fill(cr);
  cairo_pattern_destroy(iris);
}

void Face(cairo_t* cr) {
  Blush(cr, -20, 15, 7, 4.5);
  Blush(cr, 20, 15, 7, 4.5);
  ChildEye(cr, -11.5, 3);
  ChildEye(cr, 11.5, 3);
  // A wide open smile with the tongue showing.
  const auto mouth = [cr] {
    cairo_new_path(cr);
    cairo_move_to(cr, -10, 16);
    cairo_curve_to(cr, -8, 30, 8, 30, 10, 16);
    cairo_curve_to(cr, 4, 18.5, -4, 18.5, -10, 16);
    cairo_close_path(cr);
  };
  // fill_preserve keeps the path for cairo_clip. The clip limits the tongue ellipse (top at y
  // 24.5) to the mouth, whose lower lip dips to about y 26.5.
  mouth();
  SetColour(cr, Mix(palette::kCoral, palette::kInk, 0.5));
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  EllipsePath(cr, 1, 29, 6, 4.5);
  SetColour(cr, palette::kPink);
  cairo_fill(cr);
  cairo_restore(cr);
  // The clip consumed the path and cairo_restore does not bring paths back, so the mouth is
  // rebuilt for its outline.
  mouth();
  Outline(cr, 2);
}

}  // namespace

namespace Children {

void Boy(cairo_t* cr) {
  const Looks looks{Rgb(0xF1C29A), Rgb(0x7A4A2A), palette::kLeaf};
  cairo_save(cr);
  Shoulders(cr, looks);
  Head(cr, looks);
  // Short hair with a spiky fringe and a tuft standing up on top.
  cairo_new_path(cr);
  cairo_move_to(cr, 4, -28);
  cairo_curve_to(cr, 2, -38, 8, -44, 16, -44);
  cairo_curve_to(cr, 12, -40, 12, -36, 14, -30);
  cairo_close_path(cr);
  FillOutlined(cr, looks.hair);
  // The cap goes over the crown from (−32, 4) to (32, 4), then zig-zags back along the fringe
  // between y −4 and −16.
  cairo_new_path(cr);
  cairo_move_to(cr, -32, 4);
  cairo_curve_to(cr, -36, -22, -20, -34, 0, -34);
  cairo_curve_to(cr, 20, -34, 36, -22, 32, 4);
  cairo_line_to(cr, 28, -6);
  cairo_line_to(cr, 22, -13);
  cairo_line_to(cr, 14, -9);
  cairo_line_to(cr, 6, -16);
  cairo_line_to(cr, -3, -10);
  cairo_line_to(cr, -12, -16);
  cairo_line_to(cr, -19, -9);
  cairo_line_to(cr, -26, -13);
  cairo_line_to(cr, -29, -4);
  cairo_close_path(cr);
  FillOutlined(cr, looks.hair);
  Gloss(cr, -10, -26, 10, 3.5, 0.45);
  Face(cr);
  cairo_restore(cr);
}

void Girl(cairo_t* cr) {
  const Looks looks{Rgb(0xFFD9BF), Rgb(0xB8652E), palette::kViolet};
  const Colour ribbon = palette::kCoral;
  cairo_save(cr);
  // Pigtails behind the head, tied with ribbon.
  for (const double side : {-1.0, 1.0}) {
    cairo_save(cr);
    // Each pigtail is tilted by −side × 0.35 radians, which swings its lower end outward.
    cairo_translate(cr, side * 38, 14);
    cairo_rotate(cr, -side * 0.35);
    EllipsePath(cr, 0, 4, 11, 17);
    FillOutlined(cr, looks.hair);
    cairo_restore(cr);
  }
  Shoulders(cr, looks);
  Head(cr, looks);
  // Hair with a side-swept fringe.
  cairo_new_path(cr);
  cairo_move_to(cr, -32, 6);
  cairo_curve_to(cr, -37, -22, -20, -35, 0, -35);
  cairo_curve_to(cr, 20, -35, 37, -22, 32, 6);
  cairo_curve_to(cr, 28, -6, 20, -14, 8, -14);
  cairo_curve_to(cr, -6, -14, -14, -20, -18, -24);
  cairo_curve_to(cr, -22, -12, -28, -6, -32, 6);
  cairo_close_path(cr);
  FillOutlined(cr, looks.hair);
  Gloss(cr, 8, -26, 11, 3.5, 0.45);
  for (const double side : {-1.0, 1.0}) {
    EllipsePath(cr, side * 31, 1, 5, 5);
    FillOutlined(cr, ribbon, 2);
  }
  // A bow on top.
  cairo_save(cr);
  cairo_translate(cr, 17, -31);
  cairo_rotate(cr, 0.45);
  for (const double side : {-1.0, 1.0}) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, side * 8, -12, side * 18, -10, side * 16, 0);
    cairo_curve_to(cr, side * 18, 10, side * 8, 12, 0, 0);
    cairo_close_path(cr);
    FillOutlined(cr, ribbon, 2);
  }
  EllipsePath(cr, 0, 0, 4.5, 4.5);
  FillOutlined(cr, Darker(ribbon, 0.1), 2);
  cairo_restore(cr);
  Face(cr);
  // Lashes at the outer corners of the eyes.
  for (const double side : {-1.0, 1.0}) {
    // Each lash is its own segment, so one Outline strokes both.
    cairo_move_to(cr, side * 17, -3);
    cairo_line_to(cr, side * 21, -6);
  }
  Outline(cr, 2);
  cairo_restore(cr);
}

}  // namespace Children
