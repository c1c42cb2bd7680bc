/*
 * Drawing helpers in cairo for the asset generator's house style: colour blending, path builders,
 * shaded fills with ink outlines, soft shadows and glows, raised buttons, cartoon eyes, and
 * outlined or sticker-style headline text. The usual flow is that a helper builds a path, then a
 * fill helper paints it with `cairo_fill_preserve` so that `Outline` can stroke the same path
 * afterwards; that is why the call order matters. Widths given in pixels go through
 * `PixelsToUser`, so an outline keeps its on-screen thickness under any scale. Text goes through
 * cairo's toy font API with `kFontFamily`, and fontconfig can report which family that request
 * actually resolves to.
 */
#include "Style.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <numbers>
#include <vector>

namespace style {

namespace {

constexpr double kPi = std::numbers::pi;

// The letters of a UTF-8 string, one code point each.
std::vector<std::string> Letters(const std::string& text) {
  std::vector<std::string> letters;
  // The lead byte alone sets each letter's length: "é" (0xC3 0xA9) is one two-byte letter. A stray
  // continuation byte (0x80–0xBF) falls to the last branch and becomes a one-byte letter, and
  // `substr` clips a sequence cut short at the end of the text.
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    letters.push_back(text.substr(i, length));
    i += length;
  }
  return letters;
}

// Headline letters tilt and bob in this repeating rhythm (degrees; fractions
// of the font size) so a word looks hand-set rather than typed.
constexpr double kTilts[] = {-7, 5, -3, 6, -5, 3, -6, 4};
// Both tables hold eight entries and are indexed modulo their size, so the rhythm repeats every
// eight letters.
constexpr double kBobs[] = {0.0, -0.04, 0.03, -0.02, 0.04, -0.03, 0.02, -0.04};
// Extra room between headline letters, as a fraction of the font size.
constexpr double kLetterGap = 0.04;

// `advances` include the letter gap. `width` is their sum minus one trailing gap, and `capHeight`
// is how far a capital H rises above the baseline.
struct HeadlineLayout {
  std::vector<std::string> letters;
  std::vector<double> advances;
  double width = 0;
  double capHeight = 0;
};

// Selects the bold font as a side effect, and `Headline` relies on that font still being set when
// it builds its text paths.
HeadlineLayout LayOutHeadline(cairo_t* cr, const std::string& text, double size) {
  HeadlineLayout layout;
  SelectBoldFont(cr, size);
  layout.letters = Letters(text);
  for (const std::string& letter : layout.letters) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr, letter.c_str(), &extents);
    layout.advances.push_back(extents.x_advance + size * kLetterGap);
    layout.width += layout.advances.back();
  }
  // Drops the gap after the last letter so the word centres on its ink. At size 100 with advances
  // 60, 55 and 50, the stored advances are 64, 59 and 54, and the width is 177 − 4 = 173. The
  // guard keeps an empty word at width 0.
  if (!layout.advances.empty()) layout.width -= size * kLetterGap;
  cairo_text_extents_t capital;
  cairo_text_extents(cr, "H", &capital);
  // `y_bearing` is negative for ink above the baseline, so negating it gives a positive height.
  layout.capHeight = -capital.y_bearing;
  return layout;
}

}  // namespace

// Interpolates each channel linearly, alpha included: amount 0 gives `from` and 1 gives `to`.
// Amounts outside that range are not clamped. For example, r 0.2 → 1 at amount 0.25 gives 0.4.
Colour Mix(Colour from, Colour to, double amount) {
  const auto blend = [amount](double a, double b) { return a + (b - a) * amount; };
  return {blend(from.r, to.r), blend(from.g, to.g), blend(from.b, to.b), blend(from.a, to.a)};
}

// White takes the colour's own alpha, so only r, g and b move toward white.
Colour Lighter(Colour colour, double amount) {
  return Mix(colour, WithAlpha(palette::kWhite, colour.a), amount);
}

Colour Darker(Colour colour, double amount) {
  return Mix(colour, WithAlpha(palette::kInk, colour.a), amount);
}

Colour WithAlpha(Colour colour, double alpha) {
  colour.a = alpha;
  return colour;
}

void SetColour(cairo_t* cr, Colour colour) {
  cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
}

// The scale lives inside save/restore, so it shapes only the path, which cairo keeps in device
// space; a stroke made later is not stretched. `new_sub_path` prevents a line joining the circle
// to an earlier current point.
void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_close_path(cr);
  cairo_restore(cr);
}

// The radius is clamped to half the shorter side so opposite corner arcs never overlap; at that
// limit the short ends become semicircles. The arcs run clockwise from the top-right corner.
void RoundedRectPath(cairo_t* cr, double x, double y, double width, double height, double radius) {
  radius = std::min({radius, width / 2, height / 2});
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + width - radius, y + radius, radius, -kPi / 2, 0);
  cairo_arc(cr, x + width - radius, y + height - radius, radius, 0, kPi / 2);
  cairo_arc(cr, x + radius, y + height - radius, radius, kPi / 2, kPi);
  cairo_arc(cr, x + radius, y + radius, radius, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

void OctagonPath(cairo_t* cr, double x, double y, double width, double height) {
  // Corners cut so that all eight sides are equally long on a square.
  const double c = std::min(width, height) / (2 + std::numbers::sqrt2);
  cairo_new_sub_path(cr);
  cairo_move_to(cr, x + c, y);
  cairo_line_to(cr, x + width - c, y);
  cairo_line_to(cr, x + width, y + c);
  cairo_line_to(cr, x + width, y + height - c);
  cairo_line_to(cr, x + width - c, y + height);
  cairo_line_to(cr, x + c, y + height);
  cairo_line_to(cr, x, y + height - c);
  cairo_line_to(cr, x, y + c);
  cairo_close_path(cr);
}

// Converts a horizontal device vector to user space and takes its length, so a rotation does not
// shrink it. Under a scale of 2, 3 pixels become 1.5 user units. Only the x direction is measured
// under an uneven scale.
double PixelsToUser(cairo_t* cr, double pixels) {
  double dx = pixels, dy = 0;
  cairo_device_to_user_distance(cr, &dx, &dy);
  return std::hypot(dx, dy);
}

void SetLineWidthPixels(cairo_t* cr, double pixels) {
  cairo_set_line_width(cr, PixelsToUser(cr, pixels));
}

// Consumes the current path, so callers that still need the shape must fill it with a preserve
// call first.
void Outline(cairo_t* cr, double pixels) {
  SetColour(cr, palette::kInk);
  SetLineWidthPixels(cr, pixels);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// The gradient spans the path's own fill extents: lighter at the top, the plain colour at 55%
// down, darker at the bottom. The path is preserved for a following `Outline`.
void FillShaded(cairo_t* cr, Colour colour) {
  double left, top, right, bottom;
  cairo_fill_extents(cr, &left, &top, &right, &bottom);
  cairo_pattern_t* shade = cairo_pattern_create_linear(0, top, 0, bottom);
  const Colour light = Lighter(colour, 0.3);
  const Colour dark = Darker(colour, 0.12);
  cairo_pattern_add_color_stop_rgba(shade, 0, light.r, light.g, light.b, light.a);
  cairo_pattern_add_color_stop_rgba(shade, 0.55, colour.r, colour.g, colour.b, colour.a);
  cairo_pattern_add_color_stop_rgba(shade, 1, dark.r, dark.g, dark.b, dark.a);
  cairo_set_source(cr, shade);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(shade);
}

void FillOutlined(cairo_t* cr, Colour colour, double pixels) {
  FillShaded(cr, colour);
  Outline(cr, pixels);
}

// `width` is in user units and the border is in pixels. The wider ink stroke goes down first, and
// the coloured stroke on top leaves `pixels` of ink showing on each side. The path is consumed.
void StrokeOutlined(cairo_t* cr, double width, Colour colour, double pixels) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetColour(cr, palette::kInk);
  cairo_set_line_width(cr, width + 2 * PixelsToUser(cr, pixels));
  cairo_stroke_preserve(cr);
  SetColour(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

namespace {
// A dark stroke twice as wide as the rim, centred on the path's edge; the fill
// that follows covers its inner half, leaving a rim of the given width.
void StrokeRim(cairo_t* cr, double pixels) {
  SetColour(cr, palette::kInk);
  SetLineWidthPixels(cr, 2 * pixels);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
}
}  // namespace

// Stroking the rim before filling lets the fill hide the ink where sub-paths overlap, so
// overlapping pieces read as one shape with a single outline. `new_path` discards the path that
// the fill preserved.
void FillMergedOutlined(cairo_t* cr, Colour colour, double pixels) {
  StrokeRim(cr, pixels);
  FillShaded(cr, colour);
  cairo_new_path(cr);
}

// Draws a white radial highlight in a unit circle scaled to rx × ry. Its alpha is `strength` at
// the centre, 0.8·strength at 60% out, and clear at the rim.
void Gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double strength) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* light = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(light, 0, 1, 1, 1, strength);
  cairo_pattern_add_color_stop_rgba(light, 0.6, 1, 1, 1, strength * 0.8);
  cairo_pattern_add_color_stop_rgba(light, 1, 1, 1, 1, 0);
  cairo_set_source(cr, light);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(light);
  cairo_restore(cr);
}

// Alpha falls from `colour.a` at the centre to 45% of it at 0.45 radius, and to zero at the edge.
void Glow(cairo_t* cr, double cx, double cy, double radius, Colour colour) {
  cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
  cairo_pattern_add_color_stop_rgba(glow, 0, colour.r, colour.g, colour.b, colour.a);
  cairo_pattern_add_color_stop_rgba(glow, 0.45, colour.r, colour.g, colour.b, colour.a * 0.45);
  cairo_pattern_add_color_stop_rgba(glow, 1, colour.r, colour.g, colour.b, 0);
  cairo_set_source(cr, glow);
  cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
}

// Builds a four-pointed star whose curves are pulled toward a waist of 28% of the radius near the
// centre. It is filled, then outlined at 1.5 pixels.
void Sparkle(cairo_t* cr, double cx, double cy, double radius, Colour colour) {
  const double waist = radius * 0.28;
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy - radius);
  cairo_curve_to(cr, cx + waist * 0.3, cy - waist, cx + waist, cy - waist * 0.3, cx + radius, cy);
  cairo_curve_to(cr, cx + waist, cy + waist * 0.3, cx + waist * 0.3, cy + waist, cx, cy + radius);
  cairo_curve_to(cr, cx - waist * 0.3, cy + waist, cx - waist, cy + waist * 0.3, cx - radius, cy);
  cairo_curve_to(cr, cx - waist, cy - waist * 0.3, cx - waist * 0.3, cy - waist, cx, cy - radius);
  cairo_close_path(cr);
  SetColour(cr, colour);
  cairo_fill_preserve(cr);
  Outline(cr, 1.5);
}

namespace {
// An ellipse of colour fading outwards; stops are (offset, alpha) from the centre.
void SoftEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, Colour colour,
                 std::initializer_list<std::pair<double, double>> stops) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* shade = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  for (const auto& [offset, alpha] : stops) {
    cairo_pattern_add_color_stop_rgba(shade, offset, colour.r, colour.g, colour.b, alpha);
  }
  cairo_set_source(cr, shade);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(shade);
  cairo_restore(cr);
}
}  // namespace

// Ink at 0.3 alpha in the middle, 0.18 at 70% out, fading to clear at the rim.
void GroundShadow(cairo_t* cr, double cx, double cy, double rx, double ry) {
  SoftEllipse(cr, cx, cy, rx, ry, palette::kInk, {{0, 0.3}, {0.7, 0.18}, {1, 0}});
}

void RaisedButton(cairo_t* cr, double x, double y, double width, double height, double radius,
                  Colour colour, const std::function<void(cairo_t*)>& icon) {
  RaisedShape(
      cr, x, y, width, height, colour,
      [radius](cairo_t* c, double bx, double by, double bw, double bh, double inset) {
        // The inset is subtracted so the inner shine keeps corners concentric with the face; it is
        // clamped at 0 for insets larger than the radius.
        RoundedRectPath(c, bx, by, bw, bh, std::max(0.0, radius - inset));
      },
      icon);
}

void RaisedShape(cairo_t* cr, double x, double y, double width, double height, Colour colour,
                 const ShapePath& shape, const std::function<void(cairo_t*)>& icon) {
  // The outline stays inside the box, so a button can fill its picture.
  const double edge = PixelsToUser(cr, kOutline) / 2;
  x += edge;
  y += edge;
  width -= 2 * edge;
  height -= 2 * edge;
  // Example: a height of 40 at scale 1 gives depth max(4, 3) = 4 and a face 36 tall.
  const double depth = std::max(height * 0.1, PixelsToUser(cr, 3));
  const double faceHeight = height - depth;

  // The full-height shape, filled darker, forms the body. The face, drawn `depth` shorter on top
  // of it, leaves that strip showing along the bottom as the button's side.
  shape(cr, x, y, width, height, 0);
  SetColour(cr, Darker(colour, 0.4));
  cairo_fill_preserve(cr);
  Outline(cr);

  shape(cr, x, y, width, faceHeight, 0);
  FillShaded(cr, colour);
  cairo_save(cr);
  // The clip keeps the shine inside the face. Because it consumes the path, the face is rebuilt
  // below for its outline.
  cairo_clip(cr);
  // A shine across the upper half of the face.
  const double inset = std::min(width, faceHeight) * 0.09;
  const double shineHeight = faceHeight * 0.46;
  cairo_pattern_t* shine = cairo_pattern_create_linear(0, y + inset * 0.6, 0, y + shineHeight);
  cairo_pattern_add_color_stop_rgba(shine, 0, 1, 1, 1, 0.6);
  cairo_pattern_add_color_stop_rgba(shine, 1, 1, 1, 1, 0.08);
  shape(cr, x + inset, y + inset * 0.6, width - 2 * inset, shineHeight, inset);
  cairo_set_source(cr, shine);
  cairo_fill(cr);
  cairo_pattern_destroy(shine);
  cairo_restore(cr);
  shape(cr, x, y, width, faceHeight, 0);
  Outline(cr);

  if (icon) {
    cairo_save(cr);
    // The icon draws in a 100-unit box centred on the face: coordinates −50..50 span the face's
    // shorter side.
    cairo_translate(cr, x + width / 2, y + faceHeight / 2);
    const double scale = std::min(width, faceHeight) / 100;
    cairo_scale(cr, scale, scale);
    icon(cr);
    cairo_restore(cr);
  }
}

void Eye(cairo_t* cr, double cx, double cy, double rx, double ry, double lookX, double lookY) {
  EllipsePath(cr, cx, cy, rx, ry);
  SetColour(cr, palette::kWhite);
  cairo_fill_preserve(cr);
  Outline(cr);

  // A look value of ±1 moves the pupil 28% of rx sideways or 25% of ry vertically. With rx 10 and
  // lookX 1, px = cx + 2.8.
  const double px = cx + lookX * rx * 0.28;
  const double py = cy + lookY * ry * 0.25;
  const double prx = rx * 0.66;
  const double pry = ry * 0.68;
  EllipsePath(cr, px, py, prx, pry);
  // The iris shades from ink at the top to a warm ink–wood mix at the bottom.
  cairo_pattern_t* iris = cairo_pattern_create_linear(0, py - pry, 0, py + pry);
  const Colour deep = palette::kInk;
  const Colour warm = Mix(palette::kInk, palette::kWood, 0.55);
  cairo_pattern_add_color_stop_rgb(iris, 0, deep.r, deep.g, deep.b);
  cairo_pattern_add_color_stop_rgb(iris, 1, warm.r, warm.g, warm.b);
  cairo_set_source(cr, iris);
  cairo_fill(cr);
  cairo_pattern_destroy(iris);

  // Two catch-lights make the eye look alive.
  SetColour(cr, palette::kWhite);
  // A larger catch-light sits upper left and a small one lower right; each is consumed by its own
  // fill.
  EllipsePath(cr, px - prx * 0.32, py - pry * 0.36, prx * 0.36, pry * 0.34);
  cairo_fill(cr);
  EllipsePath(cr, px + prx * 0.38, py + pry * 0.42, prx * 0.15, pry * 0.14);
  cairo_fill(cr);
}

void Blush(cairo_t* cr, double cx, double cy, double rx, double ry) {
  SoftEllipse(cr, cx, cy, rx, ry, palette::kPink, {{0, 0.75}, {1, 0}});
}

void SelectBoldFont(cairo_t* cr, double size) {
  cairo_select_font_face(cr, kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
}

// Asks fontconfig which family a bold request for `kFontFamily` matches after config and default
// substitution. The result is an empty string when nothing matches. The name belongs to `match`,
// so it is copied before `match` is destroyed.
std::string ResolvedFontFamily() {
  std::string family;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(kFontFamily));
  FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_BOLD);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
    FcChar8* name = nullptr;
    if (FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch) {
      family = reinterpret_cast<const char*>(name);
    }
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return family;
}

// Returns the advance, not the ink width, and leaves the bold font selected at `size`.
double TextWidth(cairo_t* cr, const std::string& text, double size) {
  SelectBoldFont(cr, size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  return extents.x_advance;
}

void OutlinedText(cairo_t* cr, const std::string& text, double centreX, double y, double size,
                  Colour fill, double outlinePixels) {
  const double width = TextWidth(cr, text, size);
  cairo_new_path(cr);
  // Centred by advance, with `y` as the baseline. The rim is stroked before the fill so the fill
  // covers the stroke's inner half.
  cairo_move_to(cr, centreX - width / 2, y);
  cairo_text_path(cr, text.c_str());
  StrokeRim(cr, outlinePixels);
  SetColour(cr, fill);
  cairo_fill(cr);
}

void Headline(cairo_t* cr, const std::string& text, double centreX, double baselineY, double size,
              std::span<const Colour> letterColours) {
  // Paints in three passes: a translucent shadow 5% of size lower, then a white sticker edge
  // ringed in ink, then each letter with its own ink rim, shaded fill and gloss. Widths here scale
  // with `size` rather than with pixels.
  const HeadlineLayout layout = LayOutHeadline(cr, text, size);
  const size_t count = layout.letters.size();
  if (count == 0) return;

  // Each letter turns about its own middle.
  const auto letterPath = [&](size_t index, double dx, double dy) {
    double x = centreX - layout.width / 2;
    for (size_t i = 0; i < index; ++i) x += layout.advances[i];
    // The advance minus the gap is the letter's own width, so the rotation turns about the
    // letter's middle. `middleY` is half the cap height above the baseline, shifted by that
    // letter's bob.
    const double advance = layout.advances[index] - size * kLetterGap;
    const double middleY =
        baselineY - layout.capHeight / 2 + kBobs[index % std::size(kBobs)] * size;
    cairo_save(cr);
    cairo_translate(cr, x + advance / 2 + dx, middleY + dy);
    cairo_rotate(cr, kTilts[index % std::size(kTilts)] * kPi / 180);
    // Stepping back half the width and down half the cap height puts the unrotated baseline back
    // where the layout placed it.
    cairo_move_to(cr, -advance / 2, layout.capHeight / 2);
    cairo_text_path(cr, layout.letters[index].c_str());
    cairo_restore(cr);
  };
  const auto wordPath = [&](double dx, double dy) {
    cairo_new_path(cr);
    for (size_t i = 0; i < count; ++i) letterPath(i, dx, dy);
  };

  // At size 100, sticker = 13 and rim = 3.5. The 20-wide ink stroke reaches 10 from the outline
  // and the white one 6.5, leaving 3.5 of ink beyond the white.
  const double sticker = size * 0.13;  // the white edge around the word
  const double rim = size * 0.035;     // the ink line around that edge
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);

  wordPath(0, size * 0.05);
  SetColour(cr, WithAlpha(palette::kInk, 0.35));
  cairo_set_line_width(cr, sticker + 2 * rim);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);

  wordPath(0, 0);
  SetColour(cr, palette::kInk);
  cairo_set_line_width(cr, sticker + 2 * rim);
  cairo_stroke_preserve(cr);
  SetColour(cr, palette::kWhite);
  cairo_set_line_width(cr, sticker);
  cairo_stroke(cr);

  for (size_t i = 0; i < count; ++i) {
    // Colours cycle through the span; an empty span makes every letter coral.
    const Colour colour =
        letterColours.empty() ? palette::kCoral : letterColours[i % letterColours.size()];
    cairo_new_path(cr);
    letterPath(i, 0, 0);
    SetColour(cr, palette::kInk);
    cairo_set_line_width(cr, 2 * rim);
    cairo_stroke_preserve(cr);
    FillShaded(cr, colour);
    // A glossy upper half, kept inside the letter.
    double left, top, right, bottom;
    cairo_fill_extents(cr, &left, &top, &right, &bottom);
    cairo_save(cr);
    cairo_clip(cr);
    // The gloss fades from 0.55 white at the letter's top to clear at its middle, and
    // `cairo_paint` is limited by the clip to the letter.
    cairo_pattern_t* gloss = cairo_pattern_create_linear(0, top, 0, (top + bottom) / 2);
    cairo_pattern_add_color_stop_rgba(gloss, 0, 1, 1, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(gloss, 1, 1, 1, 1, 0.0);
    cairo_set_source(cr, gloss);
    cairo_paint(cr);
    cairo_pattern_destroy(gloss);
    cairo_restore(cr);
  }
  cairo_restore(cr);
}

void Ribbon(cairo_t* cr, double centreX, double centreY, double width, double height,
            Colour colour) {
  const double left = centreX - width / 2;
  const double right = centreX + width / 2;
  const double top = centreY - height / 2;
  const double bottom = centreY + height / 2;
  // At height 40: drop 12, tail 38, tuck 18, notch 14.
  const double drop = height * 0.3;    // how far the tails hang below the band
  const double tail = height * 0.95;   // how far they reach out
  const double tuck = height * 0.45;   // how far they go in behind the band
  const double notch = height * 0.35;  // depth of the cut in each tail's end

  const Colour back = Darker(colour, 0.22);
  // Tails are drawn first so the band covers their tucked ends; `side` mirrors the same path for
  // the left (−1) and right (+1) tails.
  for (const double side : {-1.0, 1.0}) {
    const double edge = side < 0 ? left : right;
    cairo_new_path(cr);
    cairo_move_to(cr, edge - side * tuck, top + drop);
    cairo_line_to(cr, edge + side * tail, top + drop);
    cairo_line_to(cr, edge + side * (tail - notch), top + drop + height / 2);
    cairo_line_to(cr, edge + side * tail, bottom + drop);
    cairo_line_to(cr, edge - side * tuck, bottom + drop);
    cairo_close_path(cr);
    FillOutlined(cr, back);
    // The fold where the band turns under.
    cairo_move_to(cr, edge, bottom);
    cairo_line_to(cr, edge - side * tuck, bottom + drop);
    cairo_line_to(cr, edge - side * tuck, bottom);
    cairo_close_path(cr);
    SetColour(cr, Darker(colour, 0.5));
    cairo_fill_preserve(cr);
    Outline(cr);
  }
  // The band gets corners at 18% of its height and a gloss across its upper part.
  RoundedRectPath(cr, left, top, width, height, height * 0.18);
  FillOutlined(cr, colour);
  Gloss(cr, centreX, top + height * 0.26, width * 0.46, height * 0.14, 0.35);
}

}  // namespace style
