#pragma once
#include <cairo.h>

#include <cstdint>
#include <functional>
#include <span>
#include <string>

// The house style every picture is painted in: one warm palette, dark rounded
// outlines of the same width at any scale, soft top-lit gradients, glossy
// highlights, big friendly eyes and bold outlined lettering. Scenes build
// their pictures from these so all of them look like one product.
namespace style {

struct Colour {
  double r = 0, g = 0, b = 0, a = 1;
};

constexpr Colour Rgb(uint32_t hex, double alpha = 1.0) {
  return {((hex >> 16) & 0xFF) / 255.0, ((hex >> 8) & 0xFF) / 255.0, (hex & 0xFF) / 255.0, alpha};
}
Colour Mix(Colour from, Colour to, double amount);
Colour Lighter(Colour colour, double amount);
Colour Darker(Colour colour, double amount);
Colour WithAlpha(Colour colour, double alpha);

namespace palette {
inline constexpr Colour kInk = Rgb(0x3B2A25);  // outlines and dark text: a warm near-black
inline constexpr Colour kWhite = Rgb(0xFFFFFF);
inline constexpr Colour kCream = Rgb(0xFFF5DE);
inline constexpr Colour kCoral = Rgb(0xF25C4A);
inline constexpr Colour kOrange = Rgb(0xFF9B2F);
inline constexpr Colour kSunflower = Rgb(0xFFD340);
inline constexpr Colour kLeaf = Rgb(0x72C24B);
inline constexpr Colour kGrass = Rgb(0x56AE3E);
inline constexpr Colour kSky = Rgb(0x62BCEF);
inline constexpr Colour kTeal = Rgb(0x26B5A8);
inline constexpr Colour kBlue = Rgb(0x3D8FE0);
inline constexpr Colour kViolet = Rgb(0x9265D6);
inline constexpr Colour kPink = Rgb(0xF78DB4);
inline constexpr Colour kWood = Rgb(0xC4824A);
inline constexpr Colour kFur = Rgb(0xF8F1E7);
inline constexpr Colour kSilver = Rgb(0xC9D3DC);
}  // namespace palette

// Outline width in device pixels, whatever the current scale.
inline constexpr double kOutline = 2.5;
// Fonts come through fontconfig; without Liberation Sans Cairo falls back to DejaVu Sans.
inline constexpr const char* kFontFamily = "Liberation Sans";

void SetColour(cairo_t* cr, Colour colour);

// --- paths (added to the current path) --------------------------------------
void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
void RoundedRectPath(cairo_t* cr, double x, double y, double width, double height, double radius);
// A regular octagon (on a square box) filling the box: the shape of a stop sign.
void OctagonPath(cairo_t* cr, double x, double y, double width, double height);

// --- painting the current path ----------------------------------------------
// A length of `pixels` device pixels in user units under the current transformation.
double PixelsToUser(cairo_t* cr, double pixels);
// Sets a line width of `pixels` device pixels under the current transformation.
void SetLineWidthPixels(cairo_t* cr, double pixels);
// Strokes with the ink in round joins; consumes the path.
void Outline(cairo_t* cr, double pixels = kOutline);
// Fills with colour lit from above (lighter top, slightly darker bottom); keeps the path.
void FillShaded(cairo_t* cr, Colour colour);
// The usual shape: shaded fill, then the outline; consumes the path.
void FillOutlined(cairo_t* cr, Colour colour, double pixels = kOutline);
// Strokes the current path as a band `width` user units wide in colour, with
// round ends and the outline along both sides: legs, rays, stems, rims. Consumes the path.
void StrokeOutlined(cairo_t* cr, double width, Colour colour, double pixels = kOutline);
// For a shape built of overlapping pieces (a cloud of circles): one outline
// round the whole, none where the pieces overlap; consumes the path.
void FillMergedOutlined(cairo_t* cr, Colour colour, double pixels = kOutline);

// --- light and shade --------------------------------------------------------
// A soft white highlight, strongest in the middle.
void Gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double strength = 0.7);
// A round glow of colour fading to nothing at radius: lit things, the sun.
void Glow(cairo_t* cr, double cx, double cy, double radius, Colour colour);
// A four-pointed twinkle around (cx, cy), radius to its tips.
void Sparkle(cairo_t* cr, double cx, double cy, double radius, Colour colour);
// The soft shadow a thing casts on the ground below it.
void GroundShadow(cairo_t* cr, double cx, double cy, double rx, double ry);

// --- controls -----------------------------------------------------------------
// A raised, glossy button filling the box: a face lit from above standing on a
// darker base, so it looks like it can be pressed. The icon paints on the face
// with the origin at the face's centre and 100 units across its shorter side.
// A radius of half the width makes a round button.
void RaisedButton(cairo_t* cr, double x, double y, double width, double height, double radius,
                  Colour colour, const std::function<void(cairo_t*)>& icon = {});
// Adds the outline of a button's shape filling the box to the current path.
// inset says how far the box lies inside the shape's full size, so rounded
// corners can shrink with it and the shine on the face stays parallel to its edge.
using ShapePath =
    std::function<void(cairo_t*, double x, double y, double width, double height, double inset)>;
// A raised button as above in any shape: a stop sign, a shield.
void RaisedShape(cairo_t* cr, double x, double y, double width, double height, Colour colour,
                 const ShapePath& shape, const std::function<void(cairo_t*)>& icon = {});

// --- faces ------------------------------------------------------------------
// A big friendly eye; look (-1..1 each) moves the pupil towards where it looks.
void Eye(cairo_t* cr, double cx, double cy, double rx, double ry, double lookX, double lookY);
void Blush(cairo_t* cr, double cx, double cy, double rx, double ry);

// --- lettering --------------------------------------------------------------
void SelectBoldFont(cairo_t* cr, double size);
// The family fontconfig actually gives for the bold font, which Cairo uses in
// its place without a word when kFontFamily is missing.
std::string ResolvedFontFamily();
// Width of a line of text in the bold font (UTF-8).
double TextWidth(cairo_t* cr, const std::string& text, double size);
// A line of text centred on centreX with its baseline at y, filled and ringed with the ink.
void OutlinedText(cairo_t* cr, const std::string& text, double centreX, double y, double size,
                  Colour fill, double outlinePixels = kOutline);
// Big playful lettering: each letter in the next colour, tilted and bobbing,
// outlined, glossed and set on a white sticker edge with a soft shadow.
void Headline(cairo_t* cr, const std::string& text, double centreX, double baselineY, double size,
              std::span<const Colour> letterColours);
// A banner with folded ends, centred on (centreX, centreY); its tails reach
// out up to one height beyond each end of the band and hang a third below it.
void Ribbon(cairo_t* cr, double centreX, double centreY, double width, double height,
            Colour colour);

}  // namespace style
