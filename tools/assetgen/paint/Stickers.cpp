/*
 * Draws cartoon sticker figures with cairo and turns each one into a sticker with a white rim and
 * a soft drop shadow. Each figure function in the anonymous namespace paints one character or
 * object onto a context. It builds the figure from small shared helpers (Face, Oval, the ears, the
 * hat and the crown) and the style primitives, and square figures keep to coordinates of about 0
 * to 100 while wide ones reach x of about 216. ForTheme returns, for a theme number, the named
 * figures with their sizes, and AsSticker renders one figure offscreen and then lays its shadow,
 * its rim and the figure itself onto the target context. Later shapes paint over earlier ones, so
 * the order of calls in each figure decides what sits in front.
 */
#include "Stickers.h"

#include <cmath>
#include <numbers>

#include "Filters.h"
#include "Icons.h"
#include "Style.h"

using namespace style;

namespace {

// Figure is any callable that paints onto a cairo context; ForTheme fills it with plain figure
// functions and with lambdas that fix the options of figures that take them.
constexpr double kPi = std::numbers::pi;
using Figure = std::function<void(cairo_t*)>;

// --- faces and heads ------------------------------------------------------------

// Two big eyes, a smile and rosy cheeks centred on (cx, cy); s scales them.
void Face(cairo_t* cr, double cx, double cy, double s, bool blush = true) {
  // The eyes sit 11*s either side of cx, so with s = 0.85 they are at cx ± 9.35, each 5.95 wide
  // and 7.225 tall.
  Eye(cr, cx - 11 * s, cy, 7 * s, 8.5 * s, 0.1, 0.2);
  Eye(cr, cx + 11 * s, cy, 7 * s, 8.5 * s, -0.1, 0.2);
  // A new sub-path keeps the arc from being joined by a straight line to wherever the eyes left
  // the current point. In cairo's y-down space the angles 0.2π to 0.8π sweep the lower part of the
  // circle, so the arc reads as a smile below the eyes.
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy + 8 * s, 7 * s, kPi * 0.2, kPi * 0.8);
  Outline(cr, 2);
  // The cheeks go 19*s out and 10*s down, outside and below the eyes; the bananas, flower, rocket,
  // robot, balloons and juggling figures pass false to leave them off.
  if (blush) {
    Blush(cr, cx - 19 * s, cy + 10 * s, 5 * s, 3 * s);
    Blush(cr, cx + 19 * s, cy + 10 * s, 5 * s, 3 * s);
  }
}

// Fills and outlines an ellipse in one call; pixels goes straight to FillOutlined, and figures
// pass 0, 1 to 2.5 or the kOutline default depending on how strong the edge should be.
void Oval(cairo_t* cr, double cx, double cy, double rx, double ry, Colour colour,
          double pixels = kOutline) {
  EllipsePath(cr, cx, cy, rx, ry);
  FillOutlined(cr, colour, pixels);
}

void RoundEars(cairo_t* cr, double cx, double cy, double apart, double r, Colour outer,
               Colour inner) {
  // Each ear is an outlined disc of radius r set apart either side of cx, with an inner disc of
  // 0.55 r in the inner colour that gets no outline. Callers draw the ears before the head so the
  // head hides their inner halves.
  for (const double side : {-1.0, 1.0}) {
    Oval(cr, cx + side * apart, cy, r, r, outer);
    EllipsePath(cr, cx + side * apart, cy, r * 0.55, r * 0.55);
    SetColour(cr, inner);
    cairo_fill(cr);
  }
}

void PointyEars(cairo_t* cr, double cx, double cy, double apart, double size, Colour outer,
                Colour inner) {
  // Each ear is a triangle whose base spans 1.2*size at cy + 0.4*size and whose tip sits size
  // above cy, pushed 0.2*size outward by side so the pair splays apart. The inner triangle uses
  // half those offsets and is filled without an outline.
  for (const double side : {-1.0, 1.0}) {
    const double x = cx + side * apart;
    cairo_move_to(cr, x - size * 0.6, cy + size * 0.4);
    cairo_line_to(cr, x + side * size * 0.2, cy - size);
    cairo_line_to(cr, x + size * 0.6, cy + size * 0.4);
    cairo_close_path(cr);
    FillOutlined(cr, outer);
    cairo_move_to(cr, x - size * 0.3, cy + size * 0.2);
    cairo_line_to(cr, x + side * size * 0.15, cy - size * 0.6);
    cairo_line_to(cr, x + size * 0.3, cy + size * 0.2);
    cairo_close_path(cr);
    SetColour(cr, inner);
    cairo_fill(cr);
  }
}

// A little party hat on top of a head at (cx, top).
void PartyHat(cairo_t* cr, double cx, double top, double size, Colour colour) {
  // The cone's base spans size along top, and its tip sits size higher, shifted 0.08*size to the
  // right so the hat leans.
  cairo_move_to(cr, cx - size * 0.5, top);
  cairo_line_to(cr, cx + size * 0.08, top - size);
  cairo_line_to(cr, cx + size * 0.5, top);
  cairo_close_path(cr);
  FillOutlined(cr, colour);
  // Each stripe crosses the cone at fraction t of its height. Its ends are interpolated between a
  // base corner and the tip, and one extra unit on each side carries it under the outline. With
  // size 26 and t 0.3 the stripe runs from cx − 9.48 to cx + 10.72 at top − 7.8.
  for (double t : {0.3, 0.62}) {
    cairo_move_to(cr, cx - size * 0.5 * (1 - t) + size * 0.08 * t - 1, top - size * t);
    cairo_line_to(cr, cx + size * 0.5 * (1 - t) + size * 0.08 * t + 1, top - size * t);
  }
  // Both stripes are stroked together after the cone's fill so they lie on top of it; the pom-pom
  // then covers the tip.
  SetColour(cr, palette::kWhite);
  SetLineWidthPixels(cr, 3);
  cairo_stroke(cr);
  Oval(cr, cx + size * 0.08, top - size, size * 0.14, size * 0.14, palette::kSunflower, 2);
}

void Crown(cairo_t* cr, double cx, double bottom, double width) {
  // The crown is 0.62 of its width tall, so a width of 30 gives h = 18.6. Its outline rises from
  // the base corners to side points at 0.55 h, dips to 0.2 h at the quarter marks and peaks at the
  // full height in the middle.
  const double h = width * 0.62;
  cairo_move_to(cr, cx - width / 2, bottom);
  cairo_line_to(cr, cx - width / 2, bottom - h * 0.55);
  cairo_line_to(cr, cx - width / 4, bottom - h * 0.2);
  cairo_line_to(cr, cx, bottom - h);
  cairo_line_to(cr, cx + width / 4, bottom - h * 0.2);
  cairo_line_to(cr, cx + width / 2, bottom - h * 0.55);
  cairo_line_to(cr, cx + width / 2, bottom);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kSunflower);
  // A coral jewel sits 0.35 h above the base, and a gloss highlight lies on the left part of the
  // band.
  Oval(cr, cx, bottom - h * 0.35, width * 0.09, width * 0.09, palette::kCoral, 1.5);
  Gloss(cr, cx - width * 0.2, bottom - h * 0.3, width * 0.12, h * 0.1, 0.6);
}

// --- the jungle -----------------------------------------------------------------

void Monkey(cairo_t* cr, bool hat) {
  const Colour fur = Rgb(0x9A6238), face = Rgb(0xF2CFA0);
  // The ears go first so the head oval covers their inner halves.
  RoundEars(cr, 50, 48, 34, 12, fur, face);
  Oval(cr, 50, 52, 34, 32, fur);
  // The path is cleared before the three face patches are gathered, so only the two eye ovals and
  // the muzzle oval are filled and outlined together as one merged shape.
  cairo_new_path(cr);
  EllipsePath(cr, 40, 46, 13, 14);
  EllipsePath(cr, 60, 46, 13, 14);
  EllipsePath(cr, 50, 63, 22, 15);
  FillMergedOutlined(cr, face, 2);
  Face(cr, 50, 47, 0.85);
  // The head's top edge is at 52 − 32 = 20, so a hat based at 22 sinks just into the fur.
  if (hat) PartyHat(cr, 50, 22, 26, palette::kLeaf);
}

void Lion(cairo_t* cr, bool hat) {
  const Colour mane = Rgb(0xD9772B), fur = Rgb(0xF6C04E);
  // Twelve discs of radius 14 sit every 30° on a circle of radius 28 around (50, 55) and are
  // filled as one merged mane. Clearing the path first keeps earlier drawing out of the merge.
  cairo_new_path(cr);
  for (int i = 0; i < 12; ++i) {
    const double a = i * kPi / 6;
    EllipsePath(cr, 50 + std::cos(a) * 28, 55 + std::sin(a) * 28, 14, 14);
  }
  FillMergedOutlined(cr, mane, 2.5);
  // The small ears sit on the mane at y 36, 20 either side, and the face oval drawn next hides
  // their lower parts.
  RoundEars(cr, 50, 36, 20, 7, fur, Rgb(0xE8A53A));
  Oval(cr, 50, 56, 27, 25, fur);
  // The cream muzzle goes on before the nose, and the Face call comes last so its mouth lies over
  // both.
  Oval(cr, 50, 66, 12, 8, palette::kCream, 2);
  Oval(cr, 50, 61, 5, 3.5, palette::kInk, 1.5);
  Face(cr, 50, 52, 0.75);
  // The face's top edge is at 56 − 25 = 31, so the hat base at 30 rests on it.
  if (hat) PartyHat(cr, 50, 30, 26, palette::kBlue);
}

void Tiger(cairo_t* cr) {
  const Colour fur = palette::kOrange;
  // The ears sit 24 either side at y 28 and are drawn before the head, which hides their bases.
  PointyEars(cr, 50, 28, 24, 14, fur, palette::kPink);
  Oval(cr, 50, 54, 36, 32, fur);
  // Two stripes per cheek run from the head's side edge at x 50 ± 36 inward to x 50 ± 24, sloping
  // slightly down. They share a single ink stroke with the forehead chevron added next.
  for (const double side : {-1.0, 1.0}) {
    for (int i = 0; i < 2; ++i) {
      cairo_move_to(cr, 50 + side * 36, 46 + i * 12);
      cairo_line_to(cr, 50 + side * 24, 50 + i * 12);
    }
  }
  cairo_move_to(cr, 44, 24);
  cairo_line_to(cr, 50, 34);
  cairo_line_to(cr, 56, 24);
  SetColour(cr, palette::kInk);
  SetLineWidthPixels(cr, 3.5);
  cairo_stroke(cr);
  // The muzzle and nose go on before the face so the mouth arc lies over them.
  Oval(cr, 50, 68, 14, 10, palette::kCream, 2);
  Oval(cr, 50, 62, 5, 3.5, palette::kPink, 1.5);
  Face(cr, 50, 50, 0.85);
}

void Parrot(cairo_t* cr) {
  const Colour red = palette::kCoral;
  // The three crest feathers all start at (50, 28) and end at x 46, 50 and 54. Each is an open
  // curve, and the single fill closes each one back to its start.
  for (int i = 0; i < 3; ++i) {  // the crest
    cairo_move_to(cr, 50, 28);
    cairo_curve_to(cr, 38 + i * 10, 6, 44 + i * 10, 4, 50 + (i - 1) * 4, 22);
  }
  FillOutlined(cr, palette::kSunflower, 2);
  // The tail goes in before the body so the body covers its top.
  cairo_move_to(cr, 30, 80);  // the tail
  cairo_line_to(cr, 44, 98);
  cairo_line_to(cr, 58, 80);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kBlue);
  Oval(cr, 50, 58, 28, 34, red);
  // The wings overlap the body's sides; the white face patch, the eyes and then the beak follow on
  // top.
  Oval(cr, 30, 64, 10, 20, palette::kBlue);  // wings
  Oval(cr, 70, 64, 10, 20, palette::kBlue);
  Oval(cr, 50, 44, 16, 12, palette::kWhite, 2);
  Eye(cr, 43, 42, 5.5, 7, 0, 0.2);
  Eye(cr, 57, 42, 5.5, 7, 0, 0.2);
  // The beak hangs from under the face patch: a curve out and back closed along y 52, filled after
  // the eyes so it covers the patch's lower edge.
  cairo_move_to(cr, 44, 52);
  cairo_curve_to(cr, 46, 70, 56, 66, 56, 52);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kSunflower, 2);
}

void Frog(cairo_t* cr, bool crown) {
  const Colour green = palette::kLeaf;
  // The eye bumps reach down to y 49 and the body's top is at 36, so drawing the body afterwards
  // hides their lower halves.
  Oval(cr, 33, 36, 13, 13, green);
  Oval(cr, 67, 36, 13, 13, green);
  Oval(cr, 50, 62, 38, 26, green);
  Oval(cr, 50, 70, 24, 14, Lighter(green, 0.45), 2);
  Eye(cr, 33, 35, 8, 9, 0, 0.2);
  Eye(cr, 67, 35, 8, 9, 0, 0.2);
  // A wide mouth arc of radius 16 sits between the eyes and the pale belly.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 50, 50, 16, kPi * 0.2, kPi * 0.8);
  Outline(cr, 2.5);
  Blush(cr, 24, 60, 6, 4);
  Blush(cr, 76, 60, 6, 4);
  // Only the frog prince sticker passes crown = true; the crown's base at y 28 sits between the
  // two eye bumps.
  if (crown) Crown(cr, 50, 28, 30);
}

void Elephant(cairo_t* cr, bool hat) {
  const Colour grey = Rgb(0xA7B4C6);
  // Each ear is an outlined grey oval 30 units out, with a 70% opaque pink inner oval shifted one
  // unit outward and down and filled without an outline.
  for (const double side : {-1.0, 1.0}) {
    Oval(cr, 50 + side * 30, 50, 20, 24, grey);
    EllipsePath(cr, 50 + side * 31, 51, 12, 16);
    SetColour(cr, WithAlpha(palette::kPink, 0.7));
    cairo_fill(cr);
  }
  Oval(cr, 50, 50, 26, 26, grey);
  // The trunk leaves from under the face at (50, 62) and curls down to the right, drawn as a thick
  // outlined stroke of width 12.
  cairo_move_to(cr, 50, 62);
  cairo_curve_to(cr, 50, 80, 58, 92, 70, 86);
  StrokeOutlined(cr, 12, grey);
  Face(cr, 50, 46, 0.75);
  if (hat) PartyHat(cr, 50, 26, 24, palette::kCoral);
}

void Toucan(cairo_t* cr) {
  // The black body goes first with a white chest over it; the beak and its coral tip are laid over
  // the head's right side.
  Oval(cr, 44, 60, 24, 30, palette::kInk);
  Oval(cr, 44, 62, 13, 18, palette::kWhite, 2);
  cairo_move_to(cr, 52, 40);
  cairo_curve_to(cr, 70, 30, 94, 36, 96, 48);
  cairo_curve_to(cr, 84, 56, 64, 56, 52, 52);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kOrange);
  // The tip shape starts partway along the beak's upper edge and ends on its point at (96, 48), so
  // it colours only the beak's end.
  cairo_move_to(cr, 84, 40);
  cairo_curve_to(cr, 90, 42, 95, 44, 96, 48);
  cairo_curve_to(cr, 93, 50, 89, 52, 86, 53);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kCoral, 2);
  Eye(cr, 46, 44, 7, 8, 0.3, 0.1);
}

void Butterfly(cairo_t* cr) {
  // Per side: a violet upper wing, a pink lower wing and a yellow spot. The body drawn after the
  // loop covers where the wings meet.
  for (const double side : {-1.0, 1.0}) {
    Oval(cr, 50 + side * 22, 38, 22, 20, palette::kViolet);
    Oval(cr, 50 + side * 18, 68, 15, 14, palette::kPink);
    Oval(cr, 50 + side * 24, 36, 8, 7, palette::kSunflower, 2);
  }
  Oval(cr, 50, 54, 8, 28, palette::kInk, 2);
  // Each antenna curves up and out from the top of the body and ends in a small ink dot at 50 ±
  // 16, 12.
  for (const double side : {-1.0, 1.0}) {
    cairo_move_to(cr, 50 + side * 2, 28);
    cairo_curve_to(cr, 50 + side * 6, 16, 50 + side * 12, 12, 50 + side * 16, 12);
    Outline(cr, 2.5);
    Oval(cr, 50 + side * 16, 12, 3.5, 3.5, palette::kInk, 1);
  }
  Eye(cr, 46, 38, 3.5, 4.5, 0, 0.2);
  Eye(cr, 54, 38, 3.5, 4.5, 0, 0.2);
}

void Bananas(cairo_t* cr) {
  // The three bananas share one shape, rotated by −0.38, 0 and 0.38 radians about the stem point
  // (50, 28). The save and restore around each one keep the rotations from adding up.
  for (int i = -1; i <= 1; ++i) {
    cairo_save(cr);
    cairo_translate(cr, 50, 28);
    cairo_rotate(cr, i * 0.38);
    cairo_move_to(cr, -4, 0);
    cairo_curve_to(cr, -30, 18, -22, 60, 10, 66);
    cairo_curve_to(cr, -8, 54, -10, 22, 6, 2);
    cairo_close_path(cr);
    FillOutlined(cr, palette::kSunflower);
    cairo_restore(cr);
  }
  // The brown stem is drawn after the fruit so it covers the point where the three meet.
  RoundedRectPath(cr, 44, 18, 12, 14, 4);
  FillOutlined(cr, Rgb(0x7A5230), 2);
  Face(cr, 46, 62, 0.55, false);
}

void Hibiscus(cairo_t* cr) {
  // Five petals start straight up at −π/2 and step 72°, centred 22 from the middle, and are merged
  // into one outlined flower; the path is cleared so nothing earlier joins them.
  cairo_new_path(cr);
  for (int i = 0; i < 5; ++i) {
    const double a = -kPi / 2 + i * 2 * kPi / 5;
    EllipsePath(cr, 50 + std::cos(a) * 22, 50 + std::sin(a) * 22, 19, 19);
  }
  FillMergedOutlined(cr, palette::kCoral);
  Oval(cr, 50, 50, 13, 13, palette::kSunflower, 2);
  Face(cr, 50, 48, 0.45, false);
}

void Snake(cairo_t* cr) {
  // The body is a two-part wave drawn as a thick outlined stroke of width 22.
  cairo_move_to(cr, 20, 70);
  cairo_curve_to(cr, 50, 30, 80, 100, 110, 62);
  cairo_curve_to(cr, 140, 24, 160, 96, 176, 58);
  StrokeOutlined(cr, 22, palette::kLeaf);
  // Three spots sit at x 48, 90 and 132, and the middle one is dropped 2 units. The exact
  // comparison works because t takes only these literal values.
  for (double t : {48.0, 90.0, 132.0})
    Oval(cr, t, 64 + (t == 90 ? 2 : 0), 5, 5, palette::kSunflower, 1.5);
  // The head goes at the right end of the body, over the stroke's end.
  Oval(cr, 186, 52, 24, 20, palette::kLeaf);
  Eye(cr, 180, 46, 7, 8, 0.3, 0.2);
  Eye(cr, 196, 46, 7, 8, 0.3, 0.2);
  // The forked tongue is two short segments that share one coral stroke.
  cairo_move_to(cr, 208, 60);
  cairo_line_to(cr, 216, 62);
  cairo_move_to(cr, 212, 61);
  cairo_line_to(cr, 217, 57);
  SetColour(cr, palette::kCoral);
  SetLineWidthPixels(cr, 2.5);
  cairo_stroke(cr);
  Blush(cr, 176, 60, 5, 3);
}

void Crocodile(cairo_t* cr) {
  const Colour green = palette::kGrass;
  // The tail goes first so the body rectangle drawn next covers its right end at x 60.
  cairo_move_to(cr, 8, 70);  // the tail
  cairo_curve_to(cr, 30, 60, 40, 52, 60, 58);
  cairo_line_to(cr, 60, 84);
  cairo_curve_to(cr, 40, 84, 24, 80, 8, 70);
  cairo_close_path(cr);
  FillOutlined(cr, green);
  RoundedRectPath(cr, 50, 48, 110, 40, 20);
  FillOutlined(cr, green);
  // Five darker scutes sit along the body's top edge at y 48, from x 66 to 138.
  for (int i = 0; i < 5; ++i) Oval(cr, 66 + i * 18, 48, 5, 4, Darker(green, 0.2), 1.5);
  for (const double x : {70.0, 134.0}) {  // legs
    RoundedRectPath(cr, x, 80, 14, 18, 6);
    FillOutlined(cr, green);
  }
  // The lighter snout overlaps the body's right end.
  RoundedRectPath(cr, 140, 52, 74, 26, 12);  // the snout
  FillOutlined(cr, Lighter(green, 0.15));
  // Five teeth hang from the snout's lower edge at y 78, 12 apart. They are gathered into one path
  // so that one fill and outline draws them all.
  for (int i = 0; i < 5; ++i) {
    cairo_move_to(cr, 150 + i * 12, 78);
    cairo_line_to(cr, 155 + i * 12, 85);
    cairo_line_to(cr, 160 + i * 12, 78);
    cairo_close_path(cr);
  }
  FillOutlined(cr, palette::kWhite, 1.5);
  // The eye gets a green bump above the snout first, so the eye sits raised above the head line.
  Oval(cr, 150, 44, 12, 12, green);
  Eye(cr, 150, 42, 7, 8, 0.3, 0.1);
  Blush(cr, 168, 66, 6, 3);
}

// --- the sea -------------------------------------------------------------------

void Fish(cairo_t* cr, Colour colour, Colour fins) {
  // The tail and the top fin are drawn before the body so the body covers their roots.
  cairo_move_to(cr, 24, 52);
  cairo_line_to(cr, 4, 34);
  cairo_line_to(cr, 6, 70);
  cairo_close_path(cr);
  FillOutlined(cr, fins);
  cairo_move_to(cr, 44, 30);
  cairo_curve_to(cr, 50, 14, 66, 16, 70, 28);
  cairo_close_path(cr);
  FillOutlined(cr, fins);
  Oval(cr, 52, 52, 36, 26, colour);
  // Two curved stripes cross the body at x 40 and 50 and are stroked together in 60% white.
  for (const double x : {40.0, 50.0}) {
    cairo_move_to(cr, x, 32);
    cairo_curve_to(cr, x + 6, 44, x + 6, 60, x, 72);
  }
  SetColour(cr, WithAlpha(palette::kWhite, 0.6));
  SetLineWidthPixels(cr, 4);
  cairo_stroke(cr);
  // The eye and a small smile arc sit near the front end of the body.
  Eye(cr, 70, 46, 8, 9, 0.3, 0);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 80, 58, 5, kPi * 0.3, kPi * 0.9);
  Outline(cr, 2);
}

void Octopus(cairo_t* cr) {
  const Colour pink = Rgb(0xE86FA0);
  // Five tentacles start at x 22 to 78 under the head and are drawn first so the head covers their
  // roots. Their tips swing −6 for even i and +6 for odd i, so they alternate.
  for (int i = 0; i < 5; ++i) {
    const double x = 22 + i * 14;
    cairo_move_to(cr, x, 60);
    cairo_curve_to(cr, x - 6, 76, x + 10, 84, x + (i % 2 ? 6 : -6), 94);
    StrokeOutlined(cr, 10, pink);
  }
  // The head is one curve closed along y 64, which hides the tentacle tops.
  cairo_move_to(cr, 16, 64);
  cairo_curve_to(cr, 10, 6, 90, 6, 84, 64);
  cairo_close_path(cr);
  FillOutlined(cr, pink);
  Oval(cr, 36, 28, 4, 4, Lighter(pink, 0.4), 1);
  Oval(cr, 64, 26, 5, 5, Lighter(pink, 0.4), 1);
  Face(cr, 50, 48, 0.9);
}

void Crab(cairo_t* cr) {
  const Colour red = palette::kCoral;
  // Per side: three legs fan outward from the body's edge in one stroke; then come the arm, the
  // claw at its end and a short line from the claw's centre that marks its pincer.
  for (const double side : {-1.0, 1.0}) {
    for (int i = 0; i < 3; ++i) {
      cairo_move_to(cr, 50 + side * 24, 66 + i * 6);
      cairo_line_to(cr, 50 + side * 40, 74 + i * 8);
    }
    StrokeOutlined(cr, 5, red, 2);
    cairo_move_to(cr, 50 + side * 28, 48);
    cairo_line_to(cr, 50 + side * 38, 30);
    StrokeOutlined(cr, 6, red, 2);
    Oval(cr, 50 + side * 38, 22, 11, 12, red);
    cairo_move_to(cr, 50 + side * 38, 22);
    cairo_line_to(cr, 50 + side * 44, 12);
    Outline(cr, 2.5);
  }
  // The body is drawn after the legs and arms so it covers their inner ends.
  Oval(cr, 50, 62, 32, 22, red);
  // The eyestalks rise from the body's top edge, and each eye sits on the end of its stalk.
  for (const double side : {-1.0, 1.0}) {
    cairo_move_to(cr, 50 + side * 10, 46);
    cairo_line_to(cr, 50 + side * 12, 34);
    Outline(cr, 2.5);
    Eye(cr, 50 + side * 12, 32, 6, 7, 0, 0.2);
  }
  cairo_new_sub_path(cr);
  cairo_arc(cr, 50, 62, 8, kPi * 0.2, kPi * 0.8);
  Outline(cr, 2);
  Blush(cr, 32, 66, 5, 3);
  Blush(cr, 68, 66, 5, 3);
}

void Turtle(cairo_t* cr) {
  const Colour skin = palette::kLeaf, shell = Rgb(0x2F9E6B);
  // The flippers and the head are drawn before the shell so the shell covers where they join.
  for (const double x : {26.0, 70.0}) Oval(cr, x, 74, 10, 8, skin);
  Oval(cr, 80, 46, 16, 15, skin);
  // The shell is a dome closed along y 72, and three lighter patches sit on it.
  cairo_move_to(cr, 12, 72);
  cairo_curve_to(cr, 12, 24, 76, 24, 76, 72);
  cairo_close_path(cr);
  FillOutlined(cr, shell);
  for (const double x : {30.0, 46.0, 60.0}) Oval(cr, x, 54, 6, 8, Lighter(shell, 0.35), 1.5);
  Eye(cr, 82, 42, 5.5, 6.5, 0.4, 0.1);
  Blush(cr, 88, 52, 4, 2.5);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 86, 50, 4, kPi * 0.1, kPi * 0.7);
  Outline(cr, 2);
}

void Starfish(cairo_t* cr) {
  // Ten corners alternate between radius 44 (the points) and radius 20 (the hollows) every 36°,
  // starting straight up. Clearing the path first means the first line_to has no current point, so
  // it acts as a move.
  cairo_new_path(cr);
  for (int i = 0; i < 10; ++i) {
    const double a = -kPi / 2 + i * kPi / 5;
    const double r = i % 2 == 0 ? 44 : 20;
    cairo_line_to(cr, 50 + std::cos(a) * r, 54 + std::sin(a) * r);
  }
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  FillOutlined(cr, palette::kOrange);
  // Five dots sit on the arms at radius 30, at the same angles as the five points.
  for (int i = 0; i < 5; ++i) {
    const double a = -kPi / 2 + i * 2 * kPi / 5;
    Oval(cr, 50 + std::cos(a) * 30, 54 + std::sin(a) * 30, 2.5, 2.5, palette::kSunflower, 1);
  }
  Face(cr, 50, 52, 0.6);
}

void Jellyfish(cairo_t* cr) {
  const Colour violet = Lighter(palette::kViolet, 0.2);
  // Four wavy tentacles at x 30 to 69 are outlined first so the bell covers their tops at y 54.
  for (int i = 0; i < 4; ++i) {
    const double x = 30 + i * 13;
    cairo_move_to(cr, x, 54);
    cairo_curve_to(cr, x - 8, 66, x + 8, 78, x, 94);
    Outline(cr, 3);
  }
  // The bell has a high domed top and a shallow curved underside, both ending at x 16 and 84.
  cairo_move_to(cr, 16, 56);
  cairo_curve_to(cr, 14, 8, 86, 8, 84, 56);
  cairo_curve_to(cr, 72, 62, 28, 62, 16, 56);
  cairo_close_path(cr);
  FillOutlined(cr, violet);
  Gloss(cr, 40, 26, 14, 6, 0.6);
  Face(cr, 50, 40, 0.8);
}

void PufferFish(cairo_t* cr) {
  const Colour yellow = palette::kSunflower;
  // Fourteen spikes are placed every π/7 radians. Each is a triangle with its base on radius 32,
  // 0.12 radians either side of its angle, and its tip on radius 44. They go down first so the
  // body of radius 34 covers their bases.
  for (int i = 0; i < 14; ++i) {
    const double a = i * kPi / 7;
    cairo_move_to(cr, 50 + std::cos(a - 0.12) * 32, 52 + std::sin(a - 0.12) * 32);
    cairo_line_to(cr, 50 + std::cos(a) * 44, 52 + std::sin(a) * 44);
    cairo_line_to(cr, 50 + std::cos(a + 0.12) * 32, 52 + std::sin(a + 0.12) * 32);
    cairo_close_path(cr);
    FillOutlined(cr, Darker(yellow, 0.15), 2);
  }
  Oval(cr, 50, 52, 34, 34, yellow);
  // The belly patch is filled with an outline width of 0.
  Oval(cr, 50, 64, 20, 14, palette::kCream, 0);
  Face(cr, 50, 48, 0.9);
  Oval(cr, 50, 63, 5, 4, palette::kCoral, 2);
}

void Shell(cairo_t* cr) {
  // The fan starts at the hinge point (50, 86) and runs through nine points from angle π to 2π,
  // the top half of an ellipse 42 wide and 44 tall around (50, 58). Closing the path returns it to
  // the hinge.
  cairo_move_to(cr, 50, 86);
  for (int i = 0; i <= 8; ++i) {
    const double a = kPi + i * kPi / 8;
    cairo_line_to(cr, 50 + std::cos(a) * 42, 58 + std::sin(a) * 44);
  }
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  FillOutlined(cr, palette::kPink);
  // The seven ridge lines use the same angles without the two ends and stop a little inside the
  // rim at 38 by 40. They are stroked together in faint ink.
  for (int i = 1; i < 8; ++i) {
    const double a = kPi + i * kPi / 8;
    cairo_move_to(cr, 50, 84);
    cairo_line_to(cr, 50 + std::cos(a) * 38, 58 + std::sin(a) * 40);
  }
  SetColour(cr, WithAlpha(palette::kInk, 0.45));
  SetLineWidthPixels(cr, 1.5);
  cairo_stroke(cr);
  // The darker hinge block goes over the lines' lower ends.
  RoundedRectPath(cr, 40, 82, 20, 10, 4);
  FillOutlined(cr, Darker(palette::kPink, 0.15), 2);
  Oval(cr, 28, 34, 7, 7, palette::kWhite, 1.5);  // a pearl
  Gloss(cr, 26, 32, 3, 2, 0.9);
}

void Penguin(cairo_t* cr) {
  Oval(cr, 50, 56, 30, 38, palette::kInk);
  Oval(cr, 50, 62, 20, 28, palette::kWhite, 2);
  Oval(cr, 24, 62, 7, 18, palette::kInk, 2);
  Oval(cr, 76, 62, 7, 18, palette::kInk, 2);
  Oval(cr, 40, 94, 9, 4, palette::kOrange, 2);
  Oval(cr, 60, 94, 9, 4, palette::kOrange, 2);
  Eye(cr, 42, 40, 6, 7, 0, 0.2);
  Eye(cr, 58, 40, 6, 7, 0, 0.2);
  cairo_move_to(cr, 44, 50);
  cairo_line_to(cr, 56, 50);
  cairo_line_to(cr, 50, 58);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kOrange, 2);
  Blush(cr, 36, 54, 4, 3);
  Blush(cr, 64, 54, 4, 3);
}

void Whale(cairo_t* cr) {
  const Colour blue = palette::kBlue;
  // Both spout curves start from (150, 30) and are stroked together in sky blue, 6 wide.
  cairo_move_to(cr, 150, 30);  // the spout
  cairo_curve_to(cr, 140, 12, 132, 10, 126, 16);
  cairo_move_to(cr, 150, 30);
  cairo_curve_to(cr, 156, 10, 166, 8, 172, 14);
  SetColour(cr, palette::kSky);
  SetLineWidthPixels(cr, 6);
  cairo_stroke(cr);
  // The tail goes before the body so the body covers its joint at x 40.
  cairo_move_to(cr, 40, 64);  // the tail
  cairo_line_to(cr, 6, 36);
  cairo_line_to(cr, 12, 66);
  cairo_line_to(cr, 4, 90);
  cairo_close_path(cr);
  FillOutlined(cr, blue);
  cairo_move_to(cr, 30, 70);
  cairo_curve_to(cr, 40, 24, 200, 14, 208, 70);
  cairo_curve_to(cr, 200, 100, 60, 104, 30, 70);
  cairo_close_path(cr);
  FillOutlined(cr, blue);
  // The cream belly follows the body's lower edge from x 70 to 204.
  cairo_move_to(cr, 70, 84);
  cairo_curve_to(cr, 120, 100, 180, 96, 204, 78);
  cairo_curve_to(cr, 170, 104, 100, 104, 70, 84);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kCream, 2);
  Eye(cr, 170, 56, 8, 9, 0.3, 0.2);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 184, 68, 8, kPi * 0.2, kPi * 0.8);
  Outline(cr, 2);
  Blush(cr, 160, 72, 7, 4);
  Gloss(cr, 110, 40, 30, 6, 0.4);
}

void Dolphin(cairo_t* cr) {
  const Colour grey = Rgb(0x7FA9D6);
  // The body ends in a beak that juts to (212, 52) before the underside curves back to the tail
  // end.
  cairo_move_to(cr, 22, 70);
  cairo_curve_to(cr, 60, 20, 140, 16, 178, 44);
  cairo_line_to(cr, 212, 52);
  cairo_line_to(cr, 180, 62);
  cairo_curve_to(cr, 150, 84, 80, 90, 22, 70);
  cairo_close_path(cr);
  FillOutlined(cr, grey);
  // The dorsal fin and the tail are separate triangles in the same grey, added after the body.
  cairo_move_to(cr, 100, 30);
  cairo_line_to(cr, 112, 8);
  cairo_line_to(cr, 124, 30);
  cairo_close_path(cr);
  FillOutlined(cr, grey);
  cairo_move_to(cr, 28, 68);
  cairo_line_to(cr, 6, 50);
  cairo_line_to(cr, 10, 72);
  cairo_line_to(cr, 4, 94);
  cairo_close_path(cr);
  FillOutlined(cr, grey);
  Eye(cr, 160, 46, 7, 8, 0.4, 0.1);
  Blush(cr, 166, 60, 6, 3);
}

// --- space ----------------------------------------------------------------------

void Rocket(cairo_t* cr, double cx, double cy, double s) {
  // Everything is drawn about the origin and then placed by the translate and the uniform scale s;
  // restoring at the end returns the caller's transform.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, s, s);
  // The flame and the fins are drawn before the body so the body covers their inner ends.
  cairo_move_to(cr, -10, 30);
  cairo_curve_to(cr, -6, 48, 6, 48, 10, 30);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kOrange, 2);
  for (const double side : {-1.0, 1.0}) {
    cairo_move_to(cr, side * 14, 10);
    cairo_line_to(cr, side * 28, 34);
    cairo_line_to(cr, side * 14, 30);
    cairo_close_path(cr);
    FillOutlined(cr, palette::kCoral);
  }
  // The body runs from the nose at (0, −44) down to a flat base at y 32.
  cairo_move_to(cr, 0, -44);
  cairo_curve_to(cr, 24, -24, 18, 20, 14, 32);
  cairo_line_to(cr, -14, 32);
  cairo_curve_to(cr, -18, 20, -24, -24, 0, -44);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kSilver);
  // A porthole of radius 11 at (0, −6) holds a small face scaled 0.42 without cheeks.
  Oval(cr, 0, -6, 11, 11, palette::kSky);
  Face(cr, 0, -7, 0.42, false);
  // The coral nose cone follows the body's top curve down to y −30 and is drawn last so it lies on
  // top.
  cairo_move_to(cr, -14, -30);
  cairo_curve_to(cr, -6, -38, 6, -38, 14, -30);
  cairo_curve_to(cr, 8, -40, 4, -44, 0, -44);
  cairo_curve_to(cr, -4, -44, -8, -40, -14, -30);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kCoral, 2);
  cairo_restore(cr);
}

void Alien(cairo_t* cr, Colour green) {
  // The antennae go first so the head covers their lower ends; each ends in a pink ball.
  for (const double side : {-1.0, 1.0}) {
    cairo_move_to(cr, 50 + side * 12, 30);
    cairo_line_to(cr, 50 + side * 22, 10);
    Outline(cr, 3);
    Oval(cr, 50 + side * 22, 10, 6, 6, palette::kPink, 2);
  }
  Oval(cr, 50, 56, 36, 34, green);
  // The single large eye sits centred above a mouth arc of radius 9.
  Eye(cr, 50, 48, 13, 15, 0, 0.2);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 50, 68, 9, kPi * 0.15, kPi * 0.85);
  Outline(cr, 2.5);
  Blush(cr, 28, 64, 6, 4);
  Blush(cr, 72, 64, 6, 4);
}

// A planet with a ring round it, tilted; the ring passes behind it above
// and in front of it below.
void RingedPlanet(cairo_t* cr, double cx, double cy, double radius, double ringRadius,
                  Colour colour, Colour ring) {
  // Each half-ring is an arc built under a rotation of −0.3 radians and a vertical squash to 0.28,
  // which makes the circle a tilted flat ellipse. The transform is restored before stroking: cairo
  // keeps the path as it was built, but the stroke width follows the transform in force at stroke
  // time, so the ring's band is not flattened as well.
  auto halfRing = [&](double from, double to) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -0.3);
    cairo_scale(cr, 1, 0.28);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, ringRadius, from, to);
    cairo_restore(cr);
    StrokeOutlined(cr, 7, ring, 2);
  };
  // The angles π to 2π give the upper half before the tilt. Drawn before the planet, that half
  // ends up behind it, and the lower half from 0 to π is drawn afterwards, across its front.
  halfRing(kPi, 2 * kPi);
  Oval(cr, cx, cy, radius, radius, colour);
  // Two darker craters are filled with an outline width of 0, one lower left and one upper right.
  Oval(cr, cx - radius * 0.35, cy + radius * 0.35, radius * 0.22, radius * 0.16,
       Darker(colour, 0.15), 0);
  Oval(cr, cx + radius * 0.4, cy - radius * 0.4, radius * 0.16, radius * 0.12, Darker(colour, 0.15),
       0);
  halfRing(0, kPi);
  // The face scales with the planet: radius 30 gives 0.65 and radius 38 gives about 0.83.
  Face(cr, cx, cy - radius * 0.1, radius / 46);
}

void Planet(cairo_t* cr) {
  RingedPlanet(cr, 50, 52, 30, 46, palette::kViolet, palette::kSunflower);
}

void SmilingStar(cairo_t* cr) {
  Icons::Star(cr, 50, 54, 44, palette::kSunflower);
  Face(cr, 50, 54, 0.7);
}

void Moon(cairo_t* cr) {
  // A crescent: the full moon with the part under a second circle cut away.
  auto cut = [cr] {
    // The cut path is the whole square plus the bite circle at (68, 40) with radius 34. Under the
    // even-odd rule the circle's inside counts as outside, so clipping to it keeps everything
    // except that circle.
    cairo_rectangle(cr, 0, 0, Stickers::kSize, Stickers::kSize);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 68, 40, 34, 0, 2 * kPi);
  };
  cairo_save(cr);
  cut();
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_clip(cr);
  // The full moon is filled under that clip, so only the crescent outside the bite is painted.
  Oval(cr, 44, 52, 40, 40, Rgb(0xFFE27A));
  cairo_restore(cr);
  cairo_save(cr);
  // To draw the crescent's inner edge, the clip becomes the full moon disc and the bite circle is
  // outlined, so only the arc of it inside the moon shows.
  EllipsePath(cr, 44, 52, 40, 40);
  cairo_clip(cr);
  EllipsePath(cr, 68, 40, 34, 34);
  Outline(cr);
  cairo_restore(cr);
  // The face sits in the thick left part of the crescent.
  Eye(cr, 24, 52, 5, 6.5, -0.3, 0.2);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 26, 66, 6, kPi * 0.3, kPi * 0.9);
  Outline(cr, 2);
  Blush(cr, 16, 62, 4, 3);
  Sparkle(cr, 84, 80, 8, palette::kSunflower);
}

void Ufo(cairo_t* cr) {
  // The glass dome goes first with its small green passenger inside; the saucer drawn next covers
  // the dome's lower part.
  Oval(cr, 50, 44, 20, 18, Rgb(0xBEE8FF));
  Oval(cr, 50, 48, 10, 10, Rgb(0x8BD44E), 2);
  Eye(cr, 46, 46, 3, 4, 0, 0.2);
  Eye(cr, 54, 46, 3, 4, 0, 0.2);
  Oval(cr, 50, 60, 44, 14, palette::kSilver);
  // Five lights are spaced 14 apart along the saucer's rim.
  for (int i = 0; i < 5; ++i) Oval(cr, 22 + i * 14, 62, 4, 4, palette::kSunflower, 1.5);
  Gloss(cr, 44, 36, 8, 4, 0.8);
  // The beam is a trapezoid filled in 50% sunflower without an outline.
  cairo_move_to(cr, 38, 74);
  cairo_line_to(cr, 26, 96);
  cairo_line_to(cr, 74, 96);
  cairo_line_to(cr, 62, 74);
  cairo_close_path(cr);
  SetColour(cr, WithAlpha(palette::kSunflower, 0.5));
  cairo_fill(cr);
}

void Astronaut(cairo_t* cr) {
  // The suit body and its chest panel go below the helmet, which overlaps the suit's top.
  RoundedRectPath(cr, 28, 58, 44, 36, 14);
  FillOutlined(cr, palette::kWhite);
  RoundedRectPath(cr, 42, 68, 16, 12, 3);
  FillOutlined(cr, palette::kCoral, 2);
  Oval(cr, 50, 40, 30, 28, palette::kWhite);
  // The skin-coloured face plate sits inside the white helmet, with the gloss added last on the
  // visor.
  Oval(cr, 50, 42, 22, 19, Rgb(0xF2CFA0));
  Face(cr, 50, 40, 0.7);
  Gloss(cr, 38, 28, 8, 4, 0.7);
}

void Robot(cairo_t* cr) {
  // The antenna stalk and its coral ball sit above the head, which covers the stalk's base.
  cairo_move_to(cr, 50, 20);
  cairo_line_to(cr, 50, 8);
  Outline(cr, 3);
  Oval(cr, 50, 8, 5, 5, palette::kCoral, 2);
  RoundedRectPath(cr, 22, 20, 56, 42, 10);
  FillOutlined(cr, palette::kSilver);
  RoundedRectPath(cr, 28, 62, 44, 30, 6);
  FillOutlined(cr, palette::kTeal);
  for (int i = 0; i < 3; ++i) Oval(cr, 38 + i * 12, 76, 3.5, 3.5, palette::kSunflower, 1.5);
  Face(cr, 50, 38, 0.8, false);
  // The side ears are drawn last, so they overlap the head's edges.
  Oval(cr, 16, 40, 5, 9, palette::kSilver, 2);
  Oval(cr, 84, 40, 5, 9, palette::kSilver, 2);
}

void Comet(cairo_t* cr) {
  // A tail of light streaming away behind a smiling star.
  const Colour tails[] = {palette::kSunflower, palette::kOrange, palette::kPink};
  // Three tail strands fan out with spreads of −12, 0 and +12. Each leaves from (54, 30), runs to
  // a tip at (6 + 4i, 92 − 6i) and comes back to (70, 46), the two ends lying 8 diagonally either
  // side of the star's centre (62, 38). They are drawn before the star, which covers where they
  // meet.
  for (int i = 0; i < 3; ++i) {
    const double spread = (i - 1) * 12.0;
    cairo_move_to(cr, 62 - 8, 38 - 8);
    cairo_curve_to(cr, 40, 40 + spread, 24, 60 + spread, 6 + i * 4, 92 - i * 6);
    cairo_curve_to(cr, 30, 70 + spread, 48, 56 + spread, 62 + 8, 38 + 8);
    cairo_close_path(cr);
    FillOutlined(cr, tails[i], 2);
  }
  Icons::Star(cr, 62, 38, 30, palette::kSunflower);
  Face(cr, 62, 38, 0.55);
}

void SpaceShip(cairo_t* cr) {
  // The rocket is turned a quarter turn about (110, 55) and scaled by 1.9: its nose at (0, −44)
  // lands at (193.6, 55), pointing right, and its flame points left toward the sparkles at x 18.
  cairo_save(cr);
  cairo_translate(cr, 110, 55);
  cairo_rotate(cr, kPi / 2);
  Rocket(cr, 0, 0, 1.9);
  cairo_restore(cr);
  for (const double y : {40.0, 55.0, 70.0}) Sparkle(cr, 18, y, 6, palette::kSunflower);
}

// A big ringed planet with two little moons going round it.
void PlanetWithMoons(cairo_t* cr) {
  // The ring radius is 92 around x 110, so before the tilt it would reach from x 18 to 202, across
  // most of the wide sticker.
  RingedPlanet(cr, 110, 56, 38, 92, palette::kCoral, palette::kTeal);
  Oval(cr, 22, 30, 10, 10, palette::kSilver, 2);
  Oval(cr, 196, 86, 8, 8, Rgb(0xFFE27A), 2);
  Sparkle(cr, 190, 20, 8, palette::kWhite);
}

// --- the castle ----------------------------------------------------------------

void Knight(cairo_t* cr) {
  // The plume goes first so the helmet covers its base.
  cairo_move_to(cr, 50, 14);  // the plume
  cairo_curve_to(cr, 70, 0, 84, 14, 76, 30);
  cairo_curve_to(cr, 70, 20, 60, 18, 50, 22);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kCoral, 2);
  cairo_move_to(cr, 18, 92);
  cairo_curve_to(cr, 14, 10, 86, 10, 82, 92);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kSilver);
  // The face opening is a rounded window in the helmet, filled with skin colour before the face is
  // drawn into it.
  RoundedRectPath(cr, 28, 44, 44, 22, 8);
  FillOutlined(cr, Rgb(0xF2CFA0));
  Face(cr, 50, 52, 0.7);
  // The nose guard runs from the helmet's top down to the window's upper edge at y 44.
  cairo_move_to(cr, 50, 22);
  cairo_line_to(cr, 50, 44);
  Outline(cr, 2.5);
  Gloss(cr, 34, 30, 8, 5, 0.7);
}

void Princess(cairo_t* cr) {
  const Colour hair = Rgb(0xE8A53A);
  // The hair outline sits behind the face; the fringe drawn after the face covers its top.
  cairo_move_to(cr, 18, 94);
  cairo_curve_to(cr, 8, 40, 20, 20, 50, 20);
  cairo_curve_to(cr, 80, 20, 92, 40, 82, 94);
  cairo_close_path(cr);
  FillOutlined(cr, hair);
  Oval(cr, 50, 54, 26, 28, Rgb(0xF7D4B0));
  cairo_move_to(cr, 24, 44);
  cairo_curve_to(cr, 34, 30, 60, 26, 76, 44);
  cairo_curve_to(cr, 70, 26, 30, 24, 24, 44);
  FillOutlined(cr, hair, 2);
  Face(cr, 50, 56, 0.8);
  Crown(cr, 50, 28, 32);
}

void CrownSticker(cairo_t* cr) {
  // At width 76 the crown is 47.12 tall, so with its base at 76 the peak reaches about y 29.
  Crown(cr, 50, 76, 76);
  for (const double x : {18.0, 84.0}) Sparkle(cr, x, 22, 8, palette::kSunflower);
}

void Shield(cairo_t* cr) {
  // The whole shield is filled blue first.
  cairo_move_to(cr, 16, 14);
  cairo_line_to(cr, 84, 14);
  cairo_curve_to(cr, 86, 60, 70, 80, 50, 94);
  cairo_curve_to(cr, 30, 80, 14, 60, 16, 14);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kBlue);
  // The left half is the path from the top middle straight down to the point and then back up the
  // left edge. It is filled without an outline, so the full shield outline is rebuilt afterwards
  // and stroked last to lie over both halves.
  cairo_move_to(cr, 50, 14);
  cairo_line_to(cr, 50, 94);
  cairo_curve_to(cr, 30, 80, 14, 60, 16, 14);
  cairo_close_path(cr);
  SetColour(cr, WithAlpha(palette::kSunflower, 0.9));
  cairo_fill(cr);
  Icons::Star(cr, 50, 48, 18, palette::kWhite);
  cairo_move_to(cr, 16, 14);
  cairo_line_to(cr, 84, 14);
  cairo_curve_to(cr, 86, 60, 70, 80, 50, 94);
  cairo_curve_to(cr, 30, 80, 14, 60, 16, 14);
  cairo_close_path(cr);
  Outline(cr, 3);
}

void Unicorn(cairo_t* cr) {
  const Colour white = palette::kFur;
  // The mane and the horn go first so the ears and the head cover their roots.
  cairo_move_to(cr, 44, 26);  // the mane
  cairo_curve_to(cr, 20, 20, 10, 50, 22, 80);
  cairo_curve_to(cr, 30, 60, 34, 50, 40, 44);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kViolet);
  cairo_move_to(cr, 58, 24);  // the horn
  cairo_line_to(cr, 66, 0);
  cairo_line_to(cr, 70, 26);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kSunflower, 2);
  PointyEars(cr, 50, 26, 6, 10, white, palette::kPink);
  Oval(cr, 54, 48, 26, 24, white);
  // The muzzle oval overlaps the head's lower right, and its two nostrils have an outline width of
  // 0.
  Oval(cr, 64, 70, 22, 17, white);
  Oval(cr, 58, 70, 3, 2.5, palette::kInk, 0);
  Oval(cr, 72, 70, 3, 2.5, palette::kInk, 0);
  Eye(cr, 46, 44, 6, 7.5, 0.2, 0.2);
  Eye(cr, 64, 44, 6, 7.5, 0.2, 0.2);
  // The pink forelock is an open curve, and the fill closes it back to its start across the brow.
  cairo_move_to(cr, 36, 36);
  cairo_curve_to(cr, 44, 22, 60, 20, 66, 30);
  FillOutlined(cr, palette::kPink, 2);
  Blush(cr, 42, 58, 5, 3);
}

void Tower(cairo_t* cr) {
  const Colour stone = Rgb(0xC9C1B6);
  // The tower body goes first; the four battlements at y 24 to 38 overlap its top edge at 34.
  RoundedRectPath(cr, 26, 34, 48, 62, 3);
  FillOutlined(cr, stone);
  for (int i = 0; i < 4; ++i) {
    RoundedRectPath(cr, 22 + i * 15, 24, 12, 14, 2);
    FillOutlined(cr, stone, 2);
  }
  // The flagpole rises from the battlements to y 4, and a coral pennant hangs off it to the right.
  cairo_move_to(cr, 50, 4);
  cairo_line_to(cr, 50, 24);
  Outline(cr, 2.5);
  cairo_move_to(cr, 50, 4);
  cairo_line_to(cr, 70, 9);
  cairo_line_to(cr, 50, 15);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kCoral, 2);
  // The door goes up at x 40, arches over the top half of a circle of radius 10 from π to 2π, then
  // comes down at x 60 and closes along the bottom.
  cairo_move_to(cr, 40, 96);
  cairo_line_to(cr, 40, 76);
  cairo_arc(cr, 50, 76, 10, kPi, 2 * kPi);
  cairo_line_to(cr, 60, 96);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kWood, 2);
  Face(cr, 50, 52, 0.6, true);
}

void WizardHat(cairo_t* cr) {
  // The brim goes first so the cone covers its back half.
  Oval(cr, 50, 82, 44, 12, palette::kViolet);
  cairo_move_to(cr, 22, 82);
  cairo_curve_to(cr, 34, 60, 40, 30, 56, 6);
  cairo_curve_to(cr, 62, 30, 70, 62, 78, 82);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kViolet);
  Icons::Star(cr, 48, 54, 9, palette::kSunflower);
  Icons::Star(cr, 62, 34, 6, palette::kSunflower);
  Sparkle(cr, 84, 24, 8, palette::kSunflower);
}

void Owl(cairo_t* cr) {
  const Colour brown = Rgb(0xA8744A);
  // The ear tufts sit 22 either side at y 22 and use a darker brown inside.
  PointyEars(cr, 50, 22, 22, 12, brown, Darker(brown, 0.2));
  Oval(cr, 50, 56, 34, 38, brown);
  Oval(cr, 50, 68, 20, 22, palette::kCream, 2);
  // The cream eye discs go under the eyes and overlap the body's top.
  Oval(cr, 36, 42, 13, 13, palette::kCream, 2);
  Oval(cr, 64, 42, 13, 13, palette::kCream, 2);
  Eye(cr, 36, 42, 8, 9, 0, 0.1);
  Eye(cr, 64, 42, 8, 9, 0, 0.1);
  cairo_move_to(cr, 45, 52);
  cairo_line_to(cr, 55, 52);
  cairo_line_to(cr, 50, 60);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kOrange, 2);
}

void Chest(cairo_t* cr) {
  // The domed lid and the box share the wood colour and meet at y 46.
  cairo_move_to(cr, 16, 46);
  cairo_curve_to(cr, 16, 20, 84, 20, 84, 46);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kWood);
  RoundedRectPath(cr, 16, 46, 68, 44, 4);
  FillOutlined(cr, palette::kWood);
  // Two gold bands run from the lid's top down the box and share one stroke 6 wide.
  for (const double x : {28.0, 72.0}) {
    cairo_move_to(cr, x, 28);
    cairo_line_to(cr, x, 90);
  }
  SetColour(cr, palette::kSunflower);
  SetLineWidthPixels(cr, 6);
  cairo_stroke(cr);
  RoundedRectPath(cr, 42, 42, 16, 18, 3);
  FillOutlined(cr, palette::kSunflower, 2);
  // Three gold coins peek over the lid at y 24, and the sparkle sits at the top right.
  for (const double x : {34.0, 50.0, 66.0}) Oval(cr, x, 24, 7, 5, palette::kSunflower, 2);
  Sparkle(cr, 86, 16, 8, palette::kWhite);
}

void Dragon(cairo_t* cr) {
  const Colour green = Rgb(0x4CB86B);
  // The tail is a thick outlined stroke ending in a coral tip triangle at its left end.
  cairo_move_to(cr, 60, 70);  // the tail
  cairo_curve_to(cr, 30, 96, 10, 80, 10, 60);
  StrokeOutlined(cr, 12, green);
  cairo_move_to(cr, 4, 52);
  cairo_line_to(cr, 14, 62);
  cairo_line_to(cr, 4, 66);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kCoral, 2);
  // The wing goes before the body so the body covers its base along y 50.
  cairo_move_to(cr, 80, 50);  // the wing
  cairo_line_to(cr, 100, 6);
  cairo_line_to(cr, 112, 30);
  cairo_line_to(cr, 128, 14);
  cairo_line_to(cr, 130, 50);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kViolet);
  // The body oval, then a pale belly oval and two legs placed under it.
  Oval(cr, 100, 70, 44, 26, green);
  Oval(cr, 100, 78, 28, 14, Rgb(0xF6D37A), 2);
  for (const double x : {78.0, 118.0}) {
    RoundedRectPath(cr, x, 86, 14, 18, 6);
    FillOutlined(cr, green, 2);
  }
  // The neck is a thick stroke from the body up to the head, which is drawn over its end.
  cairo_move_to(cr, 132, 62);  // the neck
  cairo_curve_to(cr, 150, 50, 154, 40, 160, 36);
  StrokeOutlined(cr, 20, green);
  Oval(cr, 174, 38, 28, 22, green);
  Oval(cr, 194, 46, 14, 11, Lighter(green, 0.15), 2);
  // Two yellow horns lean outward on the top of the head, either side of x 166.
  for (const double side : {-1.0, 1.0}) {
    cairo_move_to(cr, 166 + side * 8, 20);
    cairo_line_to(cr, 162 + side * 12, 6);
    cairo_line_to(cr, 172 + side * 6, 18);
    cairo_close_path(cr);
    FillOutlined(cr, palette::kSunflower, 2);
  }
  Eye(cr, 170, 34, 7, 8, 0.3, 0.2);
  Eye(cr, 186, 32, 6, 7, 0.3, 0.2);
  Oval(cr, 198, 44, 2, 2, palette::kInk, 0);
  Blush(cr, 182, 50, 6, 3);
}

void CastleWall(cairo_t* cr) {
  const Colour stone = Rgb(0xC9C1B6);
  // The long wall spans x 10 to 210 from y 50 down to the bottom.
  RoundedRectPath(cr, 10, 50, 200, 52, 3);
  FillOutlined(cr, stone);
  // Nine battlements sit every 23 from x 10, so the last one ends at 194 + 14 = 208, just inside
  // the wall's right end at 210.
  for (int i = 0; i < 9; ++i) {
    RoundedRectPath(cr, 10 + i * 23, 40, 14, 14, 2);
    FillOutlined(cr, stone, 2);
  }
  // The two towers at x 30 and 190 are drawn after the battlements and cover the outer ones. Each
  // gets a blue pointed roof that peaks at y 0.
  for (const double x : {30.0, 190.0}) {
    RoundedRectPath(cr, x - 18, 20, 36, 82, 3);
    FillOutlined(cr, Lighter(stone, 0.1));
    cairo_move_to(cr, x - 22, 22);
    cairo_line_to(cr, x, 0);
    cairo_line_to(cr, x + 22, 22);
    cairo_close_path(cr);
    FillOutlined(cr, palette::kBlue);
  }
  // The gate goes up at x 96, arches over a half circle of radius 14 and comes down at x 124.
  cairo_move_to(cr, 96, 102);
  cairo_line_to(cr, 96, 76);
  cairo_arc(cr, 110, 76, 14, kPi, 2 * kPi);
  cairo_line_to(cr, 124, 102);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kWood, 2);
  // Two lit windows sit at x 66 and 154, between the towers and the gate.
  for (const double x : {66.0, 154.0}) {
    RoundedRectPath(cr, x - 6, 62, 12, 16, 6);
    FillOutlined(cr, Rgb(0xFFE27A), 2);
  }
}

// --- the circus ------------------------------------------------------------------

void Clown(cairo_t* cr) {
  // Four tufts of hair, two per side, are merged into one orange shape, and the face drawn next
  // covers their inner parts; the path is cleared first so nothing earlier joins them.
  cairo_new_path(cr);
  for (const double side : {-1.0, 1.0}) {
    EllipsePath(cr, 50 + side * 32, 46, 14, 14);
    EllipsePath(cr, 50 + side * 30, 62, 12, 12);
  }
  FillMergedOutlined(cr, palette::kOrange);
  Oval(cr, 50, 54, 28, 30, palette::kFur);
  Face(cr, 50, 48, 0.8);
  // The red nose goes on after the face, and a gloss highlight sits on it.
  Oval(cr, 50, 58, 8, 8, palette::kCoral, 2);
  Gloss(cr, 48, 55, 3, 2, 0.9);
  PartyHat(cr, 50, 28, 26, palette::kViolet);
}

void Seal(cairo_t* cr) {
  const Colour grey = Rgb(0x6F8499);
  // The ball balanced above the seal is drawn first; its gloss marks the upper left.
  Oval(cr, 50, 16, 14, 14, palette::kCoral);
  Gloss(cr, 46, 12, 5, 3, 0.8);
  // The body rises from the flippers to a rounded head at y 38, below the ball.
  cairo_move_to(cr, 30, 96);
  cairo_curve_to(cr, 20, 70, 30, 40, 50, 38);
  cairo_curve_to(cr, 70, 40, 80, 70, 70, 96);
  cairo_close_path(cr);
  FillOutlined(cr, grey);
  Oval(cr, 26, 84, 10, 6, grey, 2);
  Oval(cr, 74, 84, 10, 6, grey, 2);
  // The lighter snout and its nose sit under the eyes.
  Oval(cr, 50, 58, 10, 7, Lighter(grey, 0.4), 2);
  Oval(cr, 50, 55, 4, 3, palette::kInk, 0);
  Eye(cr, 41, 46, 5, 6.5, 0, -0.2);
  Eye(cr, 59, 46, 5, 6.5, 0, -0.2);
}

void Balloons(cairo_t* cr) {
  const Colour colours[] = {palette::kCoral, palette::kBlue, palette::kSunflower};
  const double xs[] = {30, 70, 50}, ys[] = {32, 30, 22};
  for (int i = 0; i < 3; ++i) {
    // Each string starts at its balloon's bottom, 20 below the centre, and all three meet at (50,
    // 96). They are stroked together before the balloons so the balloons cover their tops.
    cairo_move_to(cr, xs[i], ys[i] + 20);
    cairo_curve_to(cr, xs[i] + 4, 70, 46, 80, 50, 96);
  }
  Outline(cr, 1.5);
  for (int i = 0; i < 3; ++i) {
    Oval(cr, xs[i], ys[i], 17, 20, colours[i]);
    Gloss(cr, xs[i] - 6, ys[i] - 8, 4, 6, 0.8);
  }
  // The face goes on the top balloon at (50, 22), the third in the arrays, which is drawn last and
  // so lies over the other two.
  Face(cr, 50, 22, 0.5, false);
}

void Tent(cairo_t* cr) {
  cairo_move_to(cr, 10, 92);
  cairo_curve_to(cr, 20, 50, 40, 30, 50, 18);
  cairo_curve_to(cr, 60, 30, 80, 50, 90, 92);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kWhite);
  // Three coral strips run from the peak to the hem and are filled together without an outline.
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, 50, 18);
    cairo_curve_to(cr, 36 + i * 10, 40, 22 + i * 20, 70, 18 + i * 26, 92);
    cairo_line_to(cr, 28 + i * 26, 92);
    cairo_curve_to(cr, 30 + i * 20, 70, 42 + i * 10, 40, 50, 18);
  }
  SetColour(cr, palette::kCoral);
  cairo_fill(cr);
  // The tent outline is rebuilt and stroked after the strips so it shows over their edges.
  cairo_move_to(cr, 10, 92);
  cairo_curve_to(cr, 20, 50, 40, 30, 50, 18);
  cairo_curve_to(cr, 60, 30, 80, 50, 90, 92);
  cairo_close_path(cr);
  Outline(cr, 2.5);
  // The flagpole and pennant sit on the peak at y 18.
  cairo_move_to(cr, 50, 18);
  cairo_line_to(cr, 50, 4);
  Outline(cr, 2);
  cairo_move_to(cr, 50, 4);
  cairo_line_to(cr, 66, 8);
  cairo_line_to(cr, 50, 13);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kSunflower, 2);
  // The dark doorway is an arch closed along the hem.
  cairo_move_to(cr, 40, 92);
  cairo_curve_to(cr, 42, 72, 58, 72, 60, 92);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kInk, 2);
}

void Popcorn(cairo_t* cr) {
  cairo_new_path(cr);
  // Ten kernels, six in a staggered row and four above, are merged into one cream shape; the cup
  // drawn next covers their lower halves.
  for (int i = 0; i < 6; ++i) EllipsePath(cr, 26 + i * 10, 34 + (i % 2) * 6, 11, 11);
  for (int i = 0; i < 4; ++i) EllipsePath(cr, 34 + i * 11, 24, 10, 10);
  FillMergedOutlined(cr, palette::kCream, 2);
  cairo_move_to(cr, 20, 40);
  cairo_line_to(cr, 80, 40);
  cairo_line_to(cr, 72, 96);
  cairo_line_to(cr, 28, 96);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kWhite);
  // Three coral stripes run down the cup from its rim at y 40 to the bottom at 96.
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, 28 + i * 18, 40);
    cairo_line_to(cr, 36 + i * 14, 40);
    cairo_line_to(cr, 36 + i * 12, 96);
    cairo_line_to(cr, 32 + i * 12 - (i == 0 ? 0 : 0), 96);
    cairo_close_path(cr);
  }
  SetColour(cr, palette::kCoral);
  cairo_fill(cr);
  // The cup outline is rebuilt and stroked after the stripes so it lies over their ends.
  cairo_move_to(cr, 20, 40);
  cairo_line_to(cr, 80, 40);
  cairo_line_to(cr, 72, 96);
  cairo_line_to(cr, 28, 96);
  cairo_close_path(cr);
  Outline(cr, 2.5);
  Face(cr, 50, 66, 0.7, true);
}

void JugglingBalls(cairo_t* cr) {
  cairo_new_sub_path(cr);
  // The dotted arc sweeps over the top from 1.05π to 1.95π, the path the balls fly along.
  cairo_arc(cr, 50, 60, 34, kPi * 1.05, kPi * 1.95);
  SetColour(cr, WithAlpha(palette::kInk, 0.35));
  SetLineWidthPixels(cr, 2);
  const double dots[] = {4, 5};
  cairo_set_dash(cr, dots, 2, 0);
  cairo_stroke(cr);
  // The dash is part of the context's state; clearing it right after the stroke keeps the outlines
  // drawn after it solid.
  cairo_set_dash(cr, nullptr, 0, 0);
  const Colour colours[] = {palette::kBlue, palette::kCoral, palette::kLeaf};
  const double xs[] = {20, 50, 80}, ys[] = {54, 24, 54};
  for (int i = 0; i < 3; ++i) {
    Oval(cr, xs[i], ys[i], 14, 14, colours[i]);
    Gloss(cr, xs[i] - 4, ys[i] - 5, 4, 3, 0.8);
  }
  // The juggler's round head sits below the middle ball, with a small face without cheeks.
  Oval(cr, 50, 80, 14, 14, palette::kSunflower);
  Face(cr, 50, 79, 0.4, false);
}

void Drum(cairo_t* cr) {
  // The bottom rim goes first; the body covers its upper half.
  Oval(cr, 50, 76, 38, 12, palette::kCoral);
  RoundedRectPath(cr, 12, 36, 76, 40, 4);
  FillOutlined(cr, palette::kCoral);
  // Five zigzag cords run from the top rim down to the bottom rim. The last would end at 22 + 72 =
  // 94, past the drum's right side at 88, so it is pulled back 8 to end at 86.
  for (int i = 0; i < 5; ++i) {
    cairo_move_to(cr, 14 + i * 18, 40);
    cairo_line_to(cr, 22 + i * 18 - (i == 4 ? 8 : 0), 74);
  }
  SetColour(cr, palette::kSunflower);
  SetLineWidthPixels(cr, 3);
  cairo_stroke(cr);
  // The cream top head is drawn after the cords so it covers their upper ends.
  Oval(cr, 50, 36, 38, 12, palette::kCream);
  // Each stick runs from near the centre of the drum head out to a white ball tip at 50 ± 34, 6.
  for (const double side : {-1.0, 1.0}) {
    cairo_move_to(cr, 50 + side * 8, 32);
    cairo_line_to(cr, 50 + side * 34, 6);
    StrokeOutlined(cr, 5, palette::kWood, 2);
    Oval(cr, 50 + side * 34, 6, 5, 5, palette::kWhite, 2);
  }
}

void Ticket(cairo_t* cr) {
  // The ticket is drawn about its centre and tilted −0.25 radians; the restore at the end undoes
  // the tilt.
  cairo_save(cr);
  cairo_translate(cr, 50, 50);
  cairo_rotate(cr, -0.25);
  RoundedRectPath(cr, -42, -24, 84, 48, 6);
  FillOutlined(cr, palette::kSunflower);
  // A dashed perforation line crosses the ticket at x 20 and splits off the stub.
  cairo_move_to(cr, 20, -24);
  cairo_line_to(cr, 20, 24);
  const double dashes[] = {4, 4};
  cairo_set_dash(cr, dashes, 2, 0);
  Outline(cr, 2);
  // Clearing the dash right away keeps the star outlines solid.
  cairo_set_dash(cr, nullptr, 0, 0);
  Icons::Star(cr, -10, 0, 14, palette::kCoral);
  Icons::Star(cr, 31, 0, 7, palette::kCoral);
  cairo_restore(cr);
}

void Train(cairo_t* cr) {
  const Colour wagons[] = {palette::kCoral, palette::kBlue, palette::kLeaf};
  // Three wagons stand 62 apart at x 8, 70 and 132, each with a roof, two wheels and three bars
  // 13.5 apart that are stroked together.
  for (int i = 0; i < 3; ++i) {
    const double x = 8 + i * 62;
    RoundedRectPath(cr, x, 40, 54, 44, 6);
    FillOutlined(cr, wagons[i]);
    cairo_move_to(cr, x - 2, 40);
    cairo_line_to(cr, x + 27, 22);
    cairo_line_to(cr, x + 56, 40);
    cairo_close_path(cr);
    FillOutlined(cr, palette::kSunflower, 2);
    for (const double wx : {x + 12, x + 42}) Oval(cr, wx, 90, 9, 9, palette::kInk, 2);
    for (int bar = 1; bar < 4; ++bar) {
      cairo_move_to(cr, x + bar * 13.5, 44);
      cairo_line_to(cr, x + bar * 13.5, 80);
    }
    Outline(cr, 2);
  }
  // Who rides along: a lion, a bear and a monkey peeking through the bars.
  const Colour faces[] = {Rgb(0xF6C04E), Rgb(0xA8744A), Rgb(0xF2CFA0)};
  // The riders' heads are centred at x + 27 in each wagon and drawn after the wagons, over their
  // bars.
  for (int i = 0; i < 3; ++i) {
    Oval(cr, 35 + i * 62, 62, 13, 12, faces[i], 2);
    Face(cr, 35 + i * 62, 60, 0.45, false);
  }
  // The engine.
  RoundedRectPath(cr, 192, 48, 24, 36, 5);
  // The engine is a violet cab at x 192, right of the last wagon, with a chimney and one wheel.
  FillOutlined(cr, palette::kViolet);
  RoundedRectPath(cr, 196, 30, 12, 20, 3);
  FillOutlined(cr, palette::kInk, 2);
  Oval(cr, 204, 90, 9, 9, palette::kInk, 2);
}

}  // namespace

namespace Stickers {

// Renders figure into an offscreen ARGB surface of width by height, then builds the sticker on cr
// in three layers: a blurred translucent shadow, a white rim and the figure itself. The surface is
// destroyed at the end, after its last use as a mask and a source.
void AsSticker(cairo_t* cr, int width, int height, const Figure& figure) {
  constexpr double kEdge = 4;
  cairo_surface_t* shape = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* paint = cairo_create(shape);
  // The figure is drawn a little smaller so the edge and the shadow fit.
  cairo_translate(paint, width / 2.0, height / 2.0);
  // The figure shrinks by one factor about the centre, leaving 4 × kEdge = 16 units across, 8 on
  // each side, for the rim and the shadow offset. The smaller of the two ratios wins so the figure
  // keeps its proportions; a width of 100 gives 0.84.
  const double scale = std::min((width - 4 * kEdge) / width, (height - 4 * kEdge) / height);
  cairo_scale(paint, scale, scale);
  cairo_translate(paint, -width / 2.0, -height / 2.0);
  figure(paint);
  cairo_destroy(paint);
  // Flushing finishes the drawing on shape before it is read as a mask and a source below.
  cairo_surface_flush(shape);

  // The shadow is a dark warm brown at 35% alpha, masked by the figure's alpha and offset 1.5
  // right and 3 down, and then blurred with Filters::Blur at 3.
  Filters::PaintFiltered(
      cr, width, height,
      [shape](cairo_t* c) {
        cairo_set_source_rgba(c, 0.23, 0.16, 0.14, 0.35);
        cairo_mask_surface(c, shape, 1.5, 3);
      },
      [](cairo_surface_t* image) { Filters::Blur(image, 3); });
  // For the rim, the white source is masked by the figure's shape at 16 offsets, every 22.5° on a
  // circle of radius kEdge. Their union spreads the silhouette by about 4 units in every
  // direction.
  cairo_set_source_rgb(cr, 1, 1, 1);
  for (int i = 0; i < 16; ++i) {
    const double a = i * kPi / 8;
    cairo_mask_surface(cr, shape, std::cos(a) * kEdge, std::sin(a) * kEdge);
  }
  // The figure itself is painted last, at its own position, over the rim and the shadow.
  cairo_set_source_surface(cr, shape, 0, 0);
  cairo_paint(cr);
  cairo_surface_destroy(shape);
}

// Returns the twelve stickers for a theme: 0 is the jungle, 1 the sea, 2 space and 3 the castle,
// and any other value, negative ones included, gives the circus. In each list the fourth and tenth
// entries are wide and the rest are square.
std::vector<Sticker> ForTheme(int theme) {
  // The two helpers pair a name and a drawing with the square size kSize or the wide size
  // kWideWidth by kWideHeight.
  auto square = [](std::string name, Figure draw) {
    return Sticker{std::move(name), kSize, kSize, std::move(draw)};
  };
  auto wide = [](std::string name, Figure draw) {
    return Sticker{std::move(name), kWideWidth, kWideHeight, std::move(draw)};
  };
  switch (theme) {
    case 0:
      return {square("monkey", [](cairo_t* cr) { Monkey(cr, false); }),
              square("lion", [](cairo_t* cr) { Lion(cr, false); }),
              square("parrot", Parrot),
              wide("snake", Snake),
              square("tiger", Tiger),
              square("frog", [](cairo_t* cr) { Frog(cr, false); }),
              square("elephant", [](cairo_t* cr) { Elephant(cr, false); }),
              square("toucan", Toucan),
              square("butterfly", Butterfly),
              wide("crocodile", Crocodile),
              square("bananas", Bananas),
              square("flower", Hibiscus)};
    case 1:
      return {square("fish", [](cairo_t* cr) { Fish(cr, palette::kOrange, palette::kCoral); }),
              square("octopus", Octopus),
              square("crab", Crab),
              wide("whale", Whale),
              square("turtle", Turtle),
              square("starfish", Starfish),
              square("jellyfish", Jellyfish),
              square("pufferfish", PufferFish),
              square("bluefish", [](cairo_t* cr) { Fish(cr, palette::kSky, palette::kBlue); }),
              wide("dolphin", Dolphin),
              square("shell", Shell),
              square("penguin", Penguin)};
    case 2:
      return {square("rocket", [](cairo_t* cr) { Rocket(cr, 50, 52, 1.0); }),
              square("alien", [](cairo_t* cr) { Alien(cr, Rgb(0x8BD44E)); }),
              square("planet", Planet),
              wide("spaceship", SpaceShip),
              square("star", SmilingStar),
              square("moon", Moon),
              square("ufo", Ufo),
              square("astronaut", Astronaut),
              square("robot", Robot),
              wide("ringplanet", PlanetWithMoons),
              square("comet", Comet),
              square("pinkalien", [](cairo_t* cr) { Alien(cr, palette::kPink); })};
    case 3:
      return {square("knight", Knight),
              square("princess", Princess),
              square("crown", CrownSticker),
              wide("dragon", Dragon),
              square("shield", Shield),
              square("unicorn", Unicorn),
              square("tower", Tower),
              square("wizardhat", WizardHat),
              square("owl", Owl),
              wide("castle", CastleWall),
              square("chest", Chest),
              square("frogprince", [](cairo_t* cr) { Frog(cr, true); })};
    default:
      return {square("clown", Clown),
              square("seal", Seal),
              square("circuslion", [](cairo_t* cr) { Lion(cr, true); }),
              wide("train", Train),
              square("balloons", Balloons),
              square("tent", Tent),
              square("circuselephant", [](cairo_t* cr) { Elephant(cr, true); }),
              square("popcorn", Popcorn),
              square("juggling", JugglingBalls),
              square("drum", Drum),
              square("ticket", Ticket),
              square("circusmonkey", [](cairo_t* cr) { Monkey(cr, true); })};
  }
}

}  // namespace Stickers
