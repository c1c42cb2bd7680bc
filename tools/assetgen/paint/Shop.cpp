/*
 * Paints the shop's tin cans and wooden shelf boards with the style helpers. Eight small label
 * pictures are drawn round the origin, and a table pairs each can kind with a label colour, a
 * stripe colour and one of those pictures. CanShape turns a front-base point and a width into the
 * ellipses of lid and base; Can uses it to paint shadow, body, ridges, label, picture and lid in
 * that order, with a warm glow and sparkles when lit. CanPath builds the same outline from the
 * same CanShape, so glows and hit tests match the painted tin. Board paints a graded, grained top
 * and then the front face below it.
 */
#include "Shop.h"

#include <cmath>
#include <numbers>

#include "Style.h"

using namespace style;

namespace {

constexpr double kPi = std::numbers::pi;

// --- what the labels show, drawn about 44 units across round the origin ----------

void Tomato(cairo_t* cr) {
  EllipsePath(cr, 0, 3, 19, 16);
  FillOutlined(cr, Rgb(0xE9412F), 2);
  Gloss(cr, -7, -4, 6, 3.5, 0.75);
  // cairo_line_to with no current point acts as a move_to, so clearing the path here makes the
  // first point of the loop start the calyx polygon.
  cairo_new_path(cr);
  // Ten points alternate between radius 10 and 3.5, starting straight up at -π/2, giving a
  // five-pointed calyx squashed to 0.6 of its height and centred at y = -12.
  for (int i = 0; i < 10; ++i) {
    const double angle = i * kPi / 5 - kPi / 2;
    const double r = i % 2 == 0 ? 10 : 3.5;
    cairo_line_to(cr, std::cos(angle) * r, -12 + std::sin(angle) * r * 0.6);
  }
  cairo_close_path(cr);
  FillOutlined(cr, palette::kLeaf, 1.5);
  cairo_move_to(cr, 0, -13);
  cairo_curve_to(cr, 0, -17, 2, -19, 4, -20);
  StrokeOutlined(cr, 2.5, Darker(palette::kLeaf, 0.2), 1.2);
}

void Fish(cairo_t* cr) {
  const Colour scales = Rgb(0x7FB6E6);
  cairo_move_to(cr, 9, 0);
  cairo_line_to(cr, 22, -10);
  cairo_curve_to(cr, 19, -3, 19, 3, 22, 10);
  cairo_close_path(cr);
  FillOutlined(cr, Darker(scales, 0.15), 2);
  cairo_move_to(cr, -8, -9);
  cairo_curve_to(cr, -4, -17, 6, -16, 8, -8);
  cairo_close_path(cr);
  FillOutlined(cr, Darker(scales, 0.15), 2);
  EllipsePath(cr, -3, 0, 16, 10.5);
  FillOutlined(cr, scales, 2);
  EllipsePath(cr, -3, 4.5, 11, 3.5);
  SetColour(cr, WithAlpha(palette::kWhite, 0.7));
  cairo_fill(cr);
  Eye(cr, -11, -2, 3.6, 4, -0.4, 0);
  cairo_new_sub_path(cr);
  cairo_arc(cr, -14, 4, 2.5, kPi * 0.1, kPi * 0.8);
  Outline(cr, 1.5);
  // Two bubbles rise from the fish's mouth, each filled and then outlined from the same preserved
  // path.
  for (const auto& [x, y, r] : {std::tuple{-19.0, -13.0, 2.6}, {-14.0, -19.0, 1.8}}) {
    EllipsePath(cr, x, y, r, r);
    SetColour(cr, WithAlpha(palette::kWhite, 0.8));
    cairo_fill_preserve(cr);
    Outline(cr, 1.2);
  }
}

void Peas(cairo_t* cr) {
  cairo_save(cr);
  // Only the pod and peas are tilted; the stem after the restore is drawn upright.
  cairo_rotate(cr, -0.35);
  // The open pod, then its peas in a row, then the near lip of the pod.
  cairo_move_to(cr, -23, 0);
  cairo_curve_to(cr, -14, -13, 14, -13, 23, 0);
  cairo_curve_to(cr, 14, 11, -14, 11, -23, 0);
  cairo_close_path(cr);
  FillOutlined(cr, Darker(palette::kLeaf, 0.18), 2);
  for (int i = 0; i < 4; ++i) {
    const double x = -12.5 + i * 8.3;
    EllipsePath(cr, x, -1, 5, 5);
    FillOutlined(cr, Lighter(palette::kLeaf, 0.25), 1.5);
    Gloss(cr, x - 1.5, -3, 1.8, 1.2, 0.8);
  }
  cairo_move_to(cr, -22, 1);
  cairo_curve_to(cr, -12, 9, 12, 9, 22, 1);
  cairo_curve_to(cr, 12, 13, -12, 13, -22, 1);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kGrass, 1.5);
  cairo_restore(cr);
  cairo_move_to(cr, 20, -9);
  cairo_curve_to(cr, 23, -14, 21, -18, 17, -19);
  StrokeOutlined(cr, 2, Darker(palette::kLeaf, 0.2), 1.2);
}

void Peach(cairo_t* cr) {
  cairo_move_to(cr, 0, -12);
  cairo_curve_to(cr, 14, -20, 22, -4, 17, 8);
  cairo_curve_to(cr, 12, 19, -12, 19, -17, 8);
  cairo_curve_to(cr, -22, -4, -14, -20, 0, -12);
  cairo_close_path(cr);
  FillOutlined(cr, Mix(palette::kOrange, palette::kPink, 0.35), 2);
  EllipsePath(cr, 7, 5, 7, 6);
  SetColour(cr, WithAlpha(palette::kCoral, 0.35));
  cairo_fill(cr);
  Gloss(cr, -8, -4, 5, 3.5, 0.7);
  // The crease down its front.
  cairo_move_to(cr, 0, -11);
  cairo_curve_to(cr, -5, -2, -4, 8, 1, 15);
  Outline(cr, 1.5);
  cairo_save(cr);
  cairo_translate(cr, 6, -16);
  cairo_rotate(cr, -0.5);
  EllipsePath(cr, 6, 0, 8, 4);
  FillOutlined(cr, palette::kLeaf, 1.5);
  cairo_restore(cr);
}

void Soup(cairo_t* cr) {
  // The three steam curves are collected into one path and stroked once with round caps.
  for (const double x : {-8.0, 0.0, 8.0}) {
    cairo_move_to(cr, x, -4);
    cairo_curve_to(cr, x - 4, -9, x + 4, -12, x, -18);
  }
  SetColour(cr, WithAlpha(palette::kInk, 0.45));
  SetLineWidthPixels(cr, 2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_move_to(cr, -21, 0);
  cairo_curve_to(cr, -20, 16, 20, 16, 21, 0);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kCream, 2);
  cairo_move_to(cr, -20, 5);
  cairo_curve_to(cr, -10, 8, 10, 8, 20, 5);
  SetColour(cr, palette::kBlue);
  SetLineWidthPixels(cr, 2.2);
  cairo_stroke(cr);
  EllipsePath(cr, 0, 0, 21, 4.5);
  FillOutlined(cr, palette::kOrange, 2);
  // The three leaf flecks go into one path so a single fill paints them all.
  for (const auto& [x, y] : {std::pair{-8.0, 0.0}, {5.0, -1.0}, {10.0, 1.0}}) {
    EllipsePath(cr, x, y, 2.2, 1.3);
  }
  SetColour(cr, palette::kLeaf);
  cairo_fill(cr);
}

void Beans(cairo_t* cr) {
  struct Bean {
    double x, y, angle;
  };
  // Each bean gets its own translate and rotate inside save and restore, so the kidney path is
  // written once in local units.
  for (const Bean bean : {Bean{-9, 5, 0.4}, Bean{9, 5, -0.3}, Bean{0, -6, 0.1}}) {
    cairo_save(cr);
    cairo_translate(cr, bean.x, bean.y);
    cairo_rotate(cr, bean.angle);
    // A kidney: an oval with a dent in its upper side.
    cairo_move_to(cr, -11, 0);
    cairo_curve_to(cr, -11, -9, -4, -8, 0, -4);
    cairo_curve_to(cr, 4, -8, 11, -9, 11, 0);
    cairo_curve_to(cr, 11, 9, -11, 9, -11, 0);
    cairo_close_path(cr);
    FillOutlined(cr, Rgb(0xB0452E), 2);
    Gloss(cr, -4, -1, 3, 1.6, 0.7);
    cairo_restore(cr);
  }
}

void Corn(cairo_t* cr) {
  cairo_save(cr);
  cairo_rotate(cr, 0.35);
  EllipsePath(cr, 0, -3, 9, 20);
  FillOutlined(cr, palette::kSunflower, 2);
  // This inner save lets the restore drop the clip while the outer tilt from the first save stays
  // in force.
  cairo_save(cr);
  EllipsePath(cr, 0, -3, 9, 20);
  cairo_clip(cr);
  // Nine rows of five kernels, rows stepping 4.2 from y = -19, are clipped to the cob ellipse so
  // edge kernels are cut off cleanly.
  for (int row = 0; row < 9; ++row) {
    for (int column = -2; column <= 2; ++column) {
      EllipsePath(cr, column * 3.8, -19 + row * 4.2, 1.5, 1.6);
    }
  }
  SetColour(cr, WithAlpha(palette::kOrange, 0.55));
  cairo_fill(cr);
  cairo_restore(cr);
  Gloss(cr, -3, -10, 2.5, 6, 0.6);
  // The husk opens round the bottom of the cob.
  for (const double side : {-1.0, 1.0}) {
    cairo_move_to(cr, 0, 20);
    cairo_curve_to(cr, side * 16, 14, side * 14, -2, side * 8, -8);
    cairo_curve_to(cr, side * 6, 2, side * 5, 10, 0, 20);
    cairo_close_path(cr);
    FillOutlined(cr, palette::kLeaf, 1.5);
  }
  cairo_restore(cr);
}

void Cocoa(cairo_t* cr) {
  for (const double x : {-5.0, 4.0}) {
    cairo_move_to(cr, x, -9);
    cairo_curve_to(cr, x - 4, -13, x + 4, -16, x, -21);
  }
  SetColour(cr, WithAlpha(palette::kInk, 0.45));
  SetLineWidthPixels(cr, 2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_new_sub_path(cr);
  // The mug's handle is stroked before the body so the body covers the handle's ends.
  cairo_arc(cr, 14, 3, 6.5, -kPi / 2, kPi / 2);
  StrokeOutlined(cr, 3.5, palette::kCoral, 1.5);
  RoundedRectPath(cr, -15, -7, 29, 25, 6);
  FillOutlined(cr, palette::kCoral, 2);
  EllipsePath(cr, -0.5, -6, 13.5, 3.5);
  FillOutlined(cr, Rgb(0x7A4526), 1.5);
  EllipsePath(cr, -4, -7, 4, 2.2);
  FillOutlined(cr, palette::kWhite, 1.2);
  EllipsePath(cr, -0.5, 6, 4.5, 4);
  SetColour(cr, WithAlpha(palette::kWhite, 0.9));
  cairo_fill(cr);
  Gloss(cr, -10, 2, 2, 6, 0.6);
}

struct CanLook {
  Colour label;
  Colour stripe;
  void (*motif)(cairo_t*);
};

// The array is sized by Shop::kCanKinds, and the order fixes the kind numbers: 0 is the tomato, 1
// the fish, through 7 for cocoa.
const CanLook kLooks[Shop::kCanKinds] = {
    {Rgb(0xE0453A), palette::kSunflower, Tomato},  {palette::kBlue, palette::kWhite, Fish},
    {palette::kLeaf, palette::kSunflower, Peas},   {palette::kOrange, palette::kCream, Peach},
    {palette::kViolet, palette::kSunflower, Soup}, {palette::kTeal, palette::kCream, Beans},
    {palette::kSunflower, palette::kLeaf, Corn},   {Rgb(0x8A5638), palette::kPink, Cocoa},
};

// --- the tin ---------------------------------------------------------------------------

struct CanShape {
  // rx is half the width; ry is half the base depth, so the lid and base ellipses are as flat as
  // kCanBaseDepth says.
  double centreX, width, rx, ry;
  double lidY;   // centre of the lid's ellipse
  double footY;  // centre of the base's ellipse

  // For w = 85 and baseY = 200: rx = 42.5, ry = 7, lidY = 200 - 118 + 7 = 89 and footY = 193, so
  // the lid's far edge sits at 82 and the base's front at 200.
  CanShape(double x, double baseY, double w)
      : centreX(x),
        width(w),
        rx(w / 2),
        ry(w * Shop::kCanBaseDepth / 2),
        lidY(baseY - w * Shop::kCanAspect + ry),
        footY(baseY - ry) {}
  double Left() const { return centreX - rx; }

  // The side of the can between two heights, each ending in the front edge of the ellipse there.
  void Band(cairo_t* cr, double upper, double lower) const {
    // Both front arcs bow downward from their centre lines, so the band's top edge follows the
    // near rim and its bottom edge the near curve below.
    cairo_move_to(cr, Left(), upper);
    ArcFront(cr, upper, false);
    cairo_line_to(cr, centreX + rx, lower);
    ArcFront(cr, lower, true);
    cairo_close_path(cr);
  }
  // The unit circle is scaled to rx by ry round (centreX, y); from angle π down to 0, or 0 up to
  // π, cairo passes through π/2, which is the lower, nearer half of the ellipse.
  void ArcFront(cairo_t* cr, double y, bool rightToLeft) const {
    cairo_save(cr);
    cairo_translate(cr, centreX, y);
    cairo_scale(cr, rx, ry);
    if (rightToLeft) {
      cairo_arc(cr, 0, 0, 1, 0, kPi);
    } else {
      cairo_arc_negative(cr, 0, 0, 1, kPi, 0);
    }
    cairo_restore(cr);
  }
};

// Light across a round side: dark at both edges, a bright streak left of the middle.
void CylinderLight(cairo_t* cr, double left, double width, double strength) {
  // Alphas peak dark at both ends and bright at 0.24 across the width; strength scales them all,
  // so a lit label with 0.6 gets a softer version.
  cairo_pattern_t* light = cairo_pattern_create_linear(left, 0, left + width, 0);
  const Colour ink = palette::kInk;
  cairo_pattern_add_color_stop_rgba(light, 0, ink.r, ink.g, ink.b, 0.3 * strength);
  cairo_pattern_add_color_stop_rgba(light, 0.12, 1, 1, 1, 0.05 * strength);
  cairo_pattern_add_color_stop_rgba(light, 0.24, 1, 1, 1, 0.45 * strength);
  cairo_pattern_add_color_stop_rgba(light, 0.4, 1, 1, 1, 0.05 * strength);
  cairo_pattern_add_color_stop_rgba(light, 0.78, ink.r, ink.g, ink.b, 0.08 * strength);
  cairo_pattern_add_color_stop_rgba(light, 1, ink.r, ink.g, ink.b, 0.38 * strength);
  cairo_set_source(cr, light);
  // cairo_paint covers the whole clip, so callers must clip to the shape first, as FillRound does.
  cairo_paint(cr);
  cairo_pattern_destroy(light);
}

// Fills the current path in colour, lit as a cylinder; consumes the path.
void FillRound(cairo_t* cr, const CanShape& can, Colour colour, double strength) {
  SetColour(cr, colour);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  CylinderLight(cr, can.Left(), can.width, strength);
  cairo_restore(cr);
  cairo_new_path(cr);
}

}  // namespace

namespace Shop {

void CanPath(cairo_t* cr, double centreX, double baseY, double width) {
  const CanShape can(centreX, baseY, width);
  cairo_new_path(cr);
  EllipsePath(cr, centreX, can.lidY, can.rx, can.ry);
  can.Band(cr, can.lidY, can.footY);
}

void Can(cairo_t* cr, int kind, double centreX, double baseY, double width, bool lit) {
  // Kinds wrap in both directions: kind 9 gives index 1, and kind -1 gives (-1 + 8) % 8 = 7.
  const CanLook& look = kLooks[((kind % kCanKinds) + kCanKinds) % kCanKinds];
  const CanShape can(centreX, baseY, width);
  // Every offset below is written for an 85-wide can and multiplied by u; a can 170 wide has u = 2
  // and doubles each inset.
  const double u = width / 85;
  const Colour tin = lit ? Rgb(0xFFE08A) : palette::kSilver;
  const Colour label = lit ? Lighter(look.label, 0.15) : look.label;

  GroundShadow(cr, centreX + 4 * u, can.footY + 1 * u, can.rx + 6 * u, can.ry + 3 * u);

  can.Band(cr, can.lidY, can.footY);
  FillRound(cr, can, tin, 1);
  // Ridges pressed into the tin above and below the label.
  for (const double y : {can.lidY + 6 * u, can.footY - 5 * u}) {
    cairo_new_path(cr);
    cairo_move_to(cr, can.Left(), y);
    can.ArcFront(cr, y, false);
    SetColour(cr, WithAlpha(Darker(tin, 0.45), 0.8));
    SetLineWidthPixels(cr, 1.5);
    cairo_stroke(cr);
  }

  // With the 85-wide example, lidY 89 and footY 193 give a label band from 100 down to 184.
  const double labelTop = can.lidY + 11 * u;
  const double labelBottom = can.footY - 9 * u;
  can.Band(cr, labelTop, labelBottom);
  FillRound(cr, can, label, lit ? 0.6 : 1);
  // Two stripes 3u tall sit 5u inside the label's top and 8u above its bottom.
  for (const double y : {labelTop + 5 * u, labelBottom - 8 * u}) {
    can.Band(cr, y, y + 3 * u);
    SetColour(cr, WithAlpha(look.stripe, 0.9));
    cairo_fill(cr);
  }
  // The label is outlined again after the stripes so its edge lies over them.
  can.Band(cr, labelTop, labelBottom);
  Outline(cr, 2);

  // The picture sits on a pale oval in the middle of the label.
  const double middleY = (labelTop + labelBottom) / 2 + 2 * u;
  // The pale oval is 29u by 27u, wider than the roughly 22u half-width of the pictures, so each
  // picture sits inside it.
  EllipsePath(cr, centreX, middleY, 29 * u, 27 * u);
  FillOutlined(cr, lit ? palette::kWhite : palette::kCream, 2);
  cairo_save(cr);
  cairo_translate(cr, centreX, middleY);
  // Scaling by u lets each picture, drawn in its 44-unit box, grow with the can.
  cairo_scale(cr, u, u);
  look.motif(cr);
  cairo_restore(cr);

  // The lid, its pressed rim and a little pull ring.
  EllipsePath(cr, centreX, can.lidY, can.rx, can.ry);
  FillShaded(cr, Lighter(tin, 0.35));
  cairo_new_path(cr);
  EllipsePath(cr, centreX, can.lidY + 0.6 * u, can.rx * 0.82, can.ry * 0.68);
  SetColour(cr, WithAlpha(Darker(tin, 0.35), 0.9));
  SetLineWidthPixels(cr, 1.5);
  cairo_stroke(cr);
  EllipsePath(cr, centreX + 10 * u, can.lidY, 8 * u, 2.6 * u);
  SetColour(cr, WithAlpha(Darker(tin, 0.45), 0.9));
  SetLineWidthPixels(cr, 1.5);
  cairo_stroke(cr);

  // The full outline is drawn after the lid so its contour lies over the lid and band edges.
  CanPath(cr, centreX, baseY, width);
  Outline(cr);
  Gloss(cr, centreX - 25 * u, (can.lidY + can.footY) / 2, 4.5 * u, 38 * u, lit ? 0.9 : 0.55);

  if (lit) {
    // Light from within: the whole can glows warm and bright.
    const double middleY = (can.lidY + can.footY) / 2;
    cairo_save(cr);
    CanPath(cr, centreX, baseY, width);
    cairo_clip(cr);
    cairo_pattern_t* light =
        cairo_pattern_create_radial(centreX, middleY, 0, centreX, middleY, width * 0.85);
    cairo_pattern_add_color_stop_rgba(light, 0, 1, 1, 0.85, 0.3);
    cairo_pattern_add_color_stop_rgba(light, 1, 1, 0.92, 0.45, 0.15);
    cairo_set_source(cr, light);
    cairo_paint(cr);
    cairo_pattern_destroy(light);
    cairo_restore(cr);
    // Each spot is an x offset, a y offset from the can's middle and a size, all in u; even spots
    // are white and odd ones sunflower.
    const double spots[][3] = {{33, -50, 14}, {-36, -18, 10}, {35, 34, 9}, {-30, 48, 7}};
    for (int i = 0; i < 4; ++i) {
      Sparkle(cr, centreX + spots[i][0] * u, middleY + spots[i][1] * u, spots[i][2] * u,
              i % 2 == 0 ? palette::kWhite : palette::kSunflower);
    }
  }
}

void Board(cairo_t* cr, double left, double right, double y, double depth, double thickness) {
  const double width = right - left;
  const double front = y + depth;
  // The top: darker at the back where the wall shades it.
  cairo_rectangle(cr, left, y, width, depth);
  // The gradient runs down the top from the back edge at y to the front edge at y + depth.
  cairo_pattern_t* top = cairo_pattern_create_linear(0, y, 0, front);
  const Colour back = Mix(palette::kWood, Rgb(0x8A5A36), 0.35);
  const Colour near = Lighter(palette::kWood, 0.28);
  cairo_pattern_add_color_stop_rgb(top, 0, back.r, back.g, back.b);
  cairo_pattern_add_color_stop_rgb(top, 0.5, near.r, near.g, near.b);
  cairo_pattern_add_color_stop_rgb(top, 1, Lighter(near, 0.15).r, Lighter(near, 0.15).g,
                                   Lighter(near, 0.15).b);
  cairo_set_source(cr, top);
  cairo_fill(cr);
  cairo_pattern_destroy(top);
  // Long grain on the top, in short strokes so it reads as wood, not stripes.
  const double grain[][3] = {{0.04, 0.3, 0.35},
                             {0.22, 0.55, 0.7},
                             {0.47, 0.25, 0.45},
                             {0.63, 0.6, 0.3},
                             {0.81, 0.35, 0.65}};
  // Each grain row gives the x fraction of its start, a length fraction (times 0.35 of the width)
  // and the depth fraction of its height; the first runs from 4% to 14.5% of the width at 35%
  // depth.
  for (const auto& line : grain) {
    const double x = left + line[0] * width;
    const double gy = y + depth * line[2];
    cairo_move_to(cr, x, gy);
    cairo_curve_to(cr, x + width * 0.05, gy - 1, x + width * 0.1, gy + 1,
                   x + width * line[1] * 0.35, gy);
  }
  SetColour(cr, WithAlpha(Darker(palette::kWood, 0.3), 0.35));
  SetLineWidthPixels(cr, 1.2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);

  cairo_rectangle(cr, left, front, width, thickness);
  FillShaded(cr, palette::kWood);
  cairo_new_path(cr);
  // A bright edge where the top turns down into the front.
  cairo_move_to(cr, left, front + PixelsToUser(cr, 2));
  cairo_line_to(cr, right, front + PixelsToUser(cr, 2));
  SetColour(cr, WithAlpha(Lighter(palette::kWood, 0.6), 0.9));
  SetLineWidthPixels(cr, 2);
  cairo_stroke(cr);
  // Four front grain strokes start at 10%, 34%, 58% and 82% of the width, alternating between 55%
  // and 70% of the thickness.
  for (int i = 0; i < 4; ++i) {
    const double x = left + width * (0.1 + i * 0.24);
    const double gy = front + thickness * (i % 2 == 0 ? 0.55 : 0.7);
    cairo_move_to(cr, x, gy);
    cairo_curve_to(cr, x + width * 0.04, gy - 1.5, x + width * 0.08, gy + 1.5, x + width * 0.13,
                   gy);
  }
  SetColour(cr, WithAlpha(Darker(palette::kWood, 0.35), 0.4));
  SetLineWidthPixels(cr, 1.2);
  cairo_stroke(cr);

  // A line marks where the top meets the front, then the whole board, top and front together, is
  // outlined once.
  cairo_move_to(cr, left, front);
  cairo_line_to(cr, right, front);
  Outline(cr, 1.5);
  cairo_rectangle(cr, left, y, width, depth + thickness);
  Outline(cr);
}

}  // namespace Shop
