/*
 * Draws the button symbols as Cairo paths in a box centred on the origin, with y growing
 * downwards, so negative y is up. Each function builds its outlines with plain Cairo calls and
 * hands them to the style helpers (FillOutlined, StrokeOutlined, Outline, Gloss) with a palette
 * colour, back to front, so later shapes cover earlier ones. ArrowPath is the one shape shared by
 * Arrow, Enter and Export: they rotate or shift the context before calling it. Cairo keeps a path
 * where it was laid down even after the matrix is restored. Callers place and scale an icon by
 * transforming the context before the call.
 */
#include "Icons.h"

#include <cmath>
#include <numbers>

using namespace style;

namespace {

constexpr double kPi = std::numbers::pi;

// The arrow's outline pointing up, its tip at (0, -tip).
void ArrowPath(cairo_t* cr, double tip, double headWidth, double stemWidth, double tail) {
  // The head's base sits just below the origin: tip 36 gives a neck at y 1.8. The head spans y
  // -tip to neck, and the stem runs from neck down to tail.
  const double neck = tip * 0.05;
  // Starting a new path drops anything still pending, so the outline always begins cleanly at the
  // tip.
  cairo_new_path(cr);
  cairo_move_to(cr, 0, -tip);
  cairo_line_to(cr, headWidth / 2, neck);
  cairo_line_to(cr, stemWidth / 2, neck);
  cairo_line_to(cr, stemWidth / 2, tail);
  cairo_line_to(cr, -stemWidth / 2, tail);
  cairo_line_to(cr, -stemWidth / 2, neck);
  cairo_line_to(cr, -headWidth / 2, neck);
  cairo_close_path(cr);
}

}  // namespace

namespace Icons {

void Check(cairo_t* cr) {
  cairo_move_to(cr, -28, 2);
  cairo_line_to(cr, -9, 21);
  cairo_line_to(cr, 28, -22);
  StrokeOutlined(cr, 15, palette::kWhite);
}

// The second move_to starts a separate subpath, so both 44-unit diagonals go to one stroke call
// with no line joining them.
void Cross(cairo_t* cr) {
  cairo_move_to(cr, -22, -22);
  cairo_line_to(cr, 22, 22);
  cairo_move_to(cr, 22, -22);
  cairo_line_to(cr, -22, 22);
  StrokeOutlined(cr, 15, palette::kWhite);
}

// ArrowPath(36, 68, 28, 34) spans y -36 to 34 and is 68 wide. Its farthest corner, the tail at
// (14, 34), lies about 37 from the origin, so the arrow stays inside the 100-unit box at any
// angle. In y-down space a positive rotation turns clockwise, so angle π points it down.
void Arrow(cairo_t* cr, double angle) {
  cairo_save(cr);
  cairo_rotate(cr, angle);
  ArrowPath(cr, 36, 68, 28, 34);
  FillOutlined(cr, palette::kWhite);
  cairo_restore(cr);
}

void Power(cairo_t* cr) {
  // new_sub_path stops cairo_arc from joining a line from an earlier point. The arc around (0, 4)
  // with radius 27 leaves out 1.24 radians centred on straight up (-π/2). The bar from y -32 to -4
  // rises through that gap as its own subpath, because of the move_to.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 4, 27, -kPi / 2 + 0.62, 3 * kPi / 2 - 0.62);
  cairo_move_to(cr, 0, -32);
  cairo_line_to(cr, 0, -4);
  StrokeOutlined(cr, 11, palette::kWhite);
}

void Enter(cairo_t* cr) {
  const Colour wood = palette::kWood;
  cairo_save(cr);
  cairo_translate(cr, -4, 0);
  // The doorway, dark inside, with a rounded top.
  const auto doorway = [&] {
    cairo_new_path(cr);
    cairo_move_to(cr, -4, 40);
    cairo_line_to(cr, -4, -22);
    // Going from π to 2π passes through 3π/2, which is straight up in y-down space. This gives a
    // rounded head 36 wide that meets the straight sides at x -4 and 32.
    cairo_arc(cr, 14, -22, 18, kPi, 2 * kPi);
    cairo_line_to(cr, 32, 40);
    cairo_close_path(cr);
  };
  doorway();
  SetColour(cr, Darker(palette::kBlue, 0.6));
  cairo_fill_preserve(cr);
  Outline(cr);
  // The door stands open towards us on its hinges at the right.
  cairo_move_to(cr, 32, -22);
  cairo_line_to(cr, 47, -34);
  cairo_line_to(cr, 47, 44);
  cairo_line_to(cr, 32, 40);
  cairo_close_path(cr);
  FillOutlined(cr, wood);
  EllipsePath(cr, 42, 6, 2.6, 3.2);
  SetColour(cr, palette::kSunflower);
  cairo_fill_preserve(cr);
  Outline(cr, 1.5);

  cairo_save(cr);
  // Turned π/2, the arrow points right. Its tip lands at x -4 + 22 = 18, inside the doorway, and
  // its tail at -46 (before the outer 4-unit shift). The matrix is restored before filling, and
  // the path stays where it was laid.
  cairo_translate(cr, -4, 4);
  cairo_rotate(cr, kPi / 2);
  ArrowPath(cr, 22, 48, 20, 42);
  cairo_restore(cr);
  FillOutlined(cr, palette::kWhite);
  cairo_restore(cr);
}

void AddPerson(cairo_t* cr) {
  cairo_new_path(cr);
  // The arc from π to 2π around (-10, 42), closed, gives an upper half-disc from y 10 to 42 for
  // the shoulders; the head circle sits above it.
  cairo_arc(cr, -10, 42, 32, kPi, 2 * kPi);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kWhite);
  EllipsePath(cr, -10, -16, 18, 18);
  FillOutlined(cr, palette::kWhite);

  EllipsePath(cr, 25, 20, 18, 18);
  FillOutlined(cr, palette::kLeaf);
  cairo_move_to(cr, 25, 11);
  cairo_line_to(cr, 25, 29);
  cairo_move_to(cr, 16, 20);
  cairo_line_to(cr, 34, 20);
  StrokeOutlined(cr, 6, palette::kWhite, 1.5);
}

void Bin(cairo_t* cr) {
  RoundedRectPath(cr, -10, -42, 20, 12, 4);
  FillOutlined(cr, palette::kWhite);
  cairo_new_path(cr);
  cairo_move_to(cr, -25, -20);
  cairo_line_to(cr, 25, -20);
  cairo_line_to(cr, 19, 40);
  cairo_line_to(cr, -19, 40);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kWhite);
  // The ribs end at 0.85 of their top x (10 becomes 8.5), so they lean inwards like the tapering
  // sides. Outline only strokes them.
  for (const double x : {-10.0, 0.0, 10.0}) {
    cairo_move_to(cr, x, -10);
    cairo_line_to(cr, x * 0.85, 30);
  }
  Outline(cr, 2);
  // The lid, from y -33 to -21, is drawn last. It covers the handle's lower 3 units and the body's
  // top edge at -20.
  RoundedRectPath(cr, -32, -33, 64, 12, 5);
  FillOutlined(cr, palette::kWhite);
}

void Camera(cairo_t* cr) {
  // The shutter button comes first, so the body (from y -24) hides its lower part.
  RoundedRectPath(cr, -30, -34, 24, 14, 4);
  FillOutlined(cr, palette::kCoral);
  RoundedRectPath(cr, -44, -24, 88, 58, 11);
  FillOutlined(cr, palette::kWhite);
  RoundedRectPath(cr, 24, -17, 12, 8, 2.5);
  FillOutlined(cr, palette::kSunflower, 1.5);

  EllipsePath(cr, 0, 6, 23, 23);
  FillOutlined(cr, palette::kSilver);
  EllipsePath(cr, 0, 6, 15, 15);
  // The gradient runs from a radius-2 circle at (-4, 2), up and left of the lens centre, out to
  // the lens edge of radius 15 around (0, 6). The light colour therefore sits at the upper left.
  cairo_pattern_t* glass = cairo_pattern_create_radial(-4, 2, 2, 0, 6, 15);
  const Colour deep = Darker(palette::kBlue, 0.55);
  const Colour shallow = palette::kSky;
  cairo_pattern_add_color_stop_rgb(glass, 0, shallow.r, shallow.g, shallow.b);
  cairo_pattern_add_color_stop_rgb(glass, 1, deep.r, deep.g, deep.b);
  cairo_set_source(cr, glass);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(glass);
  Outline(cr, 2);
  EllipsePath(cr, -5, 0, 5, 4);
  SetColour(cr, WithAlpha(palette::kWhite, 0.9));
  cairo_fill(cr);
}

void Export(cairo_t* cr) {
  const Colour folder = palette::kSunflower;
  cairo_new_path(cr);
  cairo_move_to(cr, -40, 40);
  cairo_line_to(cr, -40, -10);
  cairo_line_to(cr, -16, -10);
  cairo_line_to(cr, -9, -2);
  cairo_line_to(cr, 40, -2);
  cairo_line_to(cr, 40, 40);
  cairo_close_path(cr);
  FillOutlined(cr, Darker(folder, 0.2));

  // The arrow rises from inside the folder, so it goes between its two sides.
  cairo_save(cr);
  cairo_translate(cr, 4, -4);
  cairo_rotate(cr, kPi / 9);
  ArrowPath(cr, 36, 46, 20, 30);
  cairo_restore(cr);
  FillOutlined(cr, palette::kWhite);

  // The front panel, drawn after the arrow, covers the arrow's lower stem. Its top, 88 wide, juts
  // 4 past the back on each side.
  cairo_new_path(cr);
  cairo_move_to(cr, -44, 12);
  cairo_line_to(cr, 44, 12);
  cairo_line_to(cr, 40, 40);
  cairo_line_to(cr, -40, 40);
  cairo_close_path(cr);
  FillOutlined(cr, folder);
  Gloss(cr, -12, 19, 22, 3.5, 0.5);
}

// The shackle is stroked before the body, so the body (from y -4) covers its ends at y 2.
void Padlock(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, -19, 2);
  cairo_arc(cr, 0, -16, 19, kPi, 2 * kPi);
  cairo_line_to(cr, 19, 2);
  StrokeOutlined(cr, 10, palette::kSilver);

  RoundedRectPath(cr, -32, -4, 64, 48, 10);
  FillOutlined(cr, palette::kSunflower);
  Gloss(cr, -12, 4, 14, 4, 0.6);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 14, 7, 0, 2 * kPi);
  cairo_move_to(cr, -4, 16);
  cairo_line_to(cr, 4, 16);
  cairo_line_to(cr, 6, 32);
  cairo_line_to(cr, -6, 32);
  cairo_close_path(cr);
  SetColour(cr, Darker(palette::kWood, 0.6));
  // The keyhole's circle and trapezoid share one path. The winding rule fills their overlap, where
  // even-odd would cut it out as a hole.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_fill(cr);
}

void Play(cairo_t* cr) {
  // Rounded corners: the triangle's path is stroked wide in its own colour first.
  cairo_new_path(cr);
  cairo_move_to(cr, -20, -30);
  cairo_line_to(cr, 32, 0);
  cairo_line_to(cr, -20, 30);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetColour(cr, palette::kInk);
  // The ink stroke is 12 plus twice kOutline converted from pixels to user units. This leaves an
  // ink rim kOutline pixels wide showing beyond the white stroke on each side.
  cairo_set_line_width(cr, 12 + 2 * PixelsToUser(cr, kOutline));
  cairo_stroke_preserve(cr);
  SetColour(cr, palette::kWhite);
  cairo_set_line_width(cr, 12);
  // The white stroke is followed by a fill of the inside. With round joins, the corners come out
  // rounded and the triangle grows 6 units past its path on every side.
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
}

void OpenHand(cairo_t* cr) {
  // Fingers (x, top) side by side, a hair apart, so the shared outline shows
  // a line between each pair; the thumb reaches out at the left.
  struct Finger {
    double x, top;
  };
  const Finger fingers[] = {{-15.5, -40}, {-3.5, -45}, {8.5, -42}, {20, -32}};
  // Fingers, thumb and palm go into one path for a single FillMergedOutlined call. Each finger is
  // 11.2 wide with radius 5.6, half its width, so the tips are round; the gaps between fingers are
  // 0.8, 0.8 and 0.3.
  cairo_new_path(cr);
  for (const Finger& finger : fingers)
    RoundedRectPath(cr, finger.x - 5.6, finger.top, 11.2, 50, 5.6);
  cairo_save(cr);
  cairo_translate(cr, -22, 8);
  cairo_rotate(cr, -0.75);
  RoundedRectPath(cr, -6, -26, 12, 34, 6);
  cairo_restore(cr);
  RoundedRectPath(cr, -22, -8, 48, 48, 16);
  FillMergedOutlined(cr, palette::kWhite);
}

void Gear(cairo_t* cr) {
  constexpr int kTeeth = 8;
  constexpr double kOuter = 40, kInner = 30;
  cairo_new_path(cr);
  for (int i = 0; i < kTeeth; ++i) {
    const double middle = i * 2 * kPi / kTeeth;
    const double half = kPi / kTeeth;
    // Each tooth is a little narrower at its tip than at its root.
    cairo_arc(cr, 0, 0, kInner, middle - half, middle - half * 0.55);
    cairo_arc(cr, 0, 0, kOuter, middle - half * 0.38, middle + half * 0.38);
    cairo_arc(cr, 0, 0, kInner, middle + half * 0.55, middle + half);
  }
  cairo_close_path(cr);
  // The radius-12 hole is traced the opposite way round to the outline, so it stays empty under
  // both the winding and even-odd rules.
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, 0, 0, 12, 2 * kPi, 0);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  FillOutlined(cr, palette::kWhite);
}

void Question(cairo_t* cr) {
  cairo_new_path(cr);
  // The arc starts at 1.05π, just above the left, runs over the top to 2.25π (45° below the
  // right), then curves down to (0, 14). The dot at y 34 sits below the gap.
  cairo_arc(cr, 0, -16, 18, kPi * 1.05, kPi * 2.25);
  cairo_curve_to(cr, 14, 0, 0, 2, 0, 14);
  StrokeOutlined(cr, 13, palette::kWhite);
  EllipsePath(cr, 0, 34, 8.5, 8.5);
  FillOutlined(cr, palette::kWhite);
}

void PointingHand(cairo_t* cr) {
  const Colour skin = Rgb(0xFCD3AE);
  // The sleeve comes in from below.
  RoundedRectPath(cr, -20, 30, 42, 30, 6);
  FillOutlined(cr, palette::kBlue);
  // The fist with three curled fingers, the thumb folded over them.
  cairo_new_path(cr);
  RoundedRectPath(cr, -23, -12, 46, 46, 15);
  RoundedRectPath(cr, -7, -50, 15, 56, 7.5);
  FillMergedOutlined(cr, skin);
  cairo_new_path(cr);
  // Two short crease curves run from the fist's right edge at x 23 inwards to x 8, at y 0 and y
  // 10. They are stroked thin, in translucent ink, with round caps.
  for (const double y : {0.0, 10.0}) {
    cairo_move_to(cr, 23, y);
    cairo_curve_to(cr, 16, y - 1, 12, y + 1, 8, y + 3);
  }
  SetColour(cr, WithAlpha(palette::kInk, 0.55));
  SetLineWidthPixels(cr, 1.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, -6, 12);
  cairo_rotate(cr, -0.35);
  RoundedRectPath(cr, -16, -6, 30, 12, 6);
  cairo_restore(cr);
  FillOutlined(cr, skin, 2);
  // A fingernail catches the light.
  RoundedRectPath(cr, -3.5, -46, 8, 9, 3.5);
  SetColour(cr, WithAlpha(palette::kWhite, 0.6));
  cairo_fill(cr);
  // The cuff band, y 30 to 38, is drawn last, so it overlaps the fist's bottom edge at y 34.
  RoundedRectPath(cr, -20, 30, 42, 8, 4);
  FillOutlined(cr, Lighter(palette::kBlue, 0.25), 2);
}

void Star(cairo_t* cr, double cx, double cy, double radius, Colour colour) {
  cairo_new_path(cr);
  for (int i = 0; i < 10; ++i) {
    const double angle = i * kPi / 5 - kPi / 2;
    const double r = i % 2 == 0 ? radius : radius * 0.5;
    // There are ten vertices 36° apart starting straight up, alternating between radius and half
    // of it; radius 8.5 on the rosette gives an inner 4.25. The first line_to on the fresh path
    // acts as a move_to.
    cairo_line_to(cr, cx + std::cos(angle) * r, cy + std::sin(angle) * r);
  }
  cairo_close_path(cr);
  FillOutlined(cr, colour);
  Gloss(cr, cx - radius * 0.15, cy - radius * 0.25, radius * 0.3, radius * 0.16, 0.7);
}

}  // namespace Icons
