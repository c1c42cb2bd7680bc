// The circle game: a farmyard meadow with a round green stage in its middle,
// eight lamps round the stage (plain and lit), the ten animals that appear
// in the middle (and ten instruments for seniors), the decorations beside
// the stage, and the surprises at the end of a run (a bird, a cat, a snake).
//
// Where things stand: the stage is drawn centred on (400, 300) with the
// lamps' ring at radius 150; an animal is drawn centred there too and stays
// inside the ring of lamps; the decoration stands at (640, 170).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <string>
#include <utility>

#include "Catalogue.h"
#include "Filters.h"
#include "Icons.h"
#include "Scenery.h"
#include "Style.h"

using namespace style;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;
// Stage paints around its centre 210: the hedge bumps reach 196 + 12 = 208 from it, just inside
// the 210 edge.
constexpr int kStageSize = 420;
// Lamp works around centre 40, and a lit lamp's rays reach radius 40, the full half-width.
constexpr int kLampSize = 80;
constexpr int kFigureSize = 160;  // an animal or an instrument
constexpr int kExtraWidth = 130, kExtraHeight = 170;
// Surprise maps frames 0 to 5 to t = 0, 0.2 … 1 by dividing by kSurpriseFrames − 1, so the count
// must be at least 2.
constexpr int kSurpriseFrames = 6;
constexpr int kSurpriseSize = 200;

// --- the meadow ----------------------------------------------------------------------

void Barn(cairo_t* cr, double x, double y) {
  // The barn is a five-sided wall-and-gable shape 120 wide, with its peak at (x + 60, y), eaves at
  // y + 40 and floor at y + 120. The trim, the door and the round gable window are laid over it in
  // that order.
  const Colour red = Rgb(0xD9483B);
  cairo_move_to(cr, x, y + 40);
  cairo_line_to(cr, x + 60, y);
  cairo_line_to(cr, x + 120, y + 40);
  cairo_line_to(cr, x + 120, y + 120);
  cairo_line_to(cr, x, y + 120);
  cairo_close_path(cr);
  FillOutlined(cr, red);
  // The roof's white trim and the big door with its cross.
  cairo_move_to(cr, x - 6, y + 44);
  cairo_line_to(cr, x + 60, y - 2);
  cairo_line_to(cr, x + 126, y + 44);
  // The trim line sits 6 out and 2 up from the roof edge. Drawn after the fill, it covers the
  // roof's outline.
  StrokeOutlined(cr, 8, palette::kCream, 2);
  cairo_rectangle(cr, x + 35, y + 62, 50, 58);
  FillOutlined(cr, Darker(red, 0.2), 2);
  cairo_move_to(cr, x + 35, y + 62);
  cairo_line_to(cr, x + 85, y + 120);
  cairo_move_to(cr, x + 85, y + 62);
  cairo_line_to(cr, x + 35, y + 120);
  // The door's rectangle is added again to the two diagonals, so the frame and the cross are
  // stroked as one cream path over the darker door fill.
  cairo_rectangle(cr, x + 35, y + 62, 50, 58);
  StrokeOutlined(cr, 5, palette::kCream, 1.5);
  cairo_arc(cr, x + 60, y + 34, 10, 0, 2 * kPi);
  FillOutlined(cr, palette::kCream, 2);
}

void Fence(cairo_t* cr, double fromX, double toX, double y) {
  // Posts stand every 28 units from fromX while x ≤ toX. For 20 to 200 that gives seven posts, at
  // 20, 48 … 188.
  for (double x = fromX; x <= toX; x += 28) {
    RoundedRectPath(cr, x, y - 34, 10, 40, 3);
    FillOutlined(cr, palette::kCream, 2);
  }
  // Rails are painted after the posts so they cross in front. Each starts 6 before fromX and is
  // toX − fromX + 22 long, ending at toX + 16, so it covers the last post even when that post
  // falls short of toX.
  for (const double rail : {y - 24.0, y - 10.0}) {
    RoundedRectPath(cr, fromX - 6, rail, toX - fromX + 22, 7, 3);
    FillOutlined(cr, palette::kCream, 2);
  }
}

void Background(cairo_t* cr) {
  // Layers go back to front: sky, sun and clouds, the far hill, then the barn and trees, then the
  // near hill painted after them, the fences and the flowers.
  Scenery::Sky(cr, kScreenWidth, 330, Rgb(0x62BCEF), Rgb(0xD8F1FC));
  Scenery::Sun(cr, 700, 70, 38);
  Scenery::Cloud(cr, 250, 60, 110);
  Scenery::Cloud(cr, 520, 40, 80);
  const Scenery::Point far[] = {{-20, 250}, {200, 205}, {420, 240}, {640, 200}, {820, 235}};
  Scenery::Hill(cr, far, kScreenHeight, Mix(palette::kLeaf, palette::kSky, 0.3));
  Barn(cr, 70, 130);
  Scenery::Tree(cr, 230, 255, 90);
  Scenery::Tree(cr, 600, 250, 80);
  const Scenery::Point near[] = {{-20, 285}, {260, 262}, {540, 280}, {820, 262}};
  Scenery::Hill(cr, near, kScreenHeight, palette::kLeaf);
  Fence(cr, 20, 200, 300);
  Fence(cr, 600, 780, 300);
  // Flowers and grass scattered over the meadow, clear of the stage.
  const double flowers[][2] = {{60, 360},  {120, 470}, {700, 380}, {760, 460},
                               {170, 540}, {640, 530}, {90, 420},  {730, 560}};
  const Colour colours[] = {palette::kPink, palette::kSunflower, palette::kCoral, palette::kWhite};
  // With the stage at (400, 300) covering x 190 to 610, each of the eight points lies to its left
  // or right. Colours cycle through the four with i % 4, and each tuft sits 16 right of and 4
  // below its flower.
  for (int i = 0; i < 8; ++i) {
    Scenery::Flower(cr, flowers[i][0], flowers[i][1], 14, colours[i % 4]);
    Scenery::GrassTuft(cr, flowers[i][0] + 16, flowers[i][1] + 4, 14, palette::kGrass);
  }
}

// The round stage the lamps stand on: a mown lawn with a sandy path round
// it, where the lamps sit, inside a low hedge.
void Stage(cairo_t* cr) {
  // Built in rings from the outside in, each painted over the last: shadow, grass disc (r 200),
  // hedge bumps, lighter lawn (r 186), the sandy path (r 122 to 178) and the striped centre lawn
  // (r 122).
  const double c = kStageSize / 2.0;
  GroundShadow(cr, c, c + 12, 200, 190);
  cairo_arc(cr, c, c, 200, 0, 2 * kPi);
  FillOutlined(cr, palette::kGrass);
  // The hedge's bumps.
  for (int i = 0; i < 36; ++i) {
    // There are 36 bumps of radius 12 on a circle of 196, one every 10 degrees. They are added to
    // one path so they are filled together as a single scalloped shape.
    const double a = i * 2 * kPi / 36;
    cairo_arc(cr, c + std::cos(a) * 196, c + std::sin(a) * 196, 12, 0, 2 * kPi);
  }
  FillMergedOutlined(cr, Darker(palette::kGrass, 0.1));
  cairo_arc(cr, c, c, 186, 0, 2 * kPi);
  FillOutlined(cr, Lighter(palette::kLeaf, 0.1));
  // The path the lamps stand on.
  cairo_arc(cr, c, c, 178, 0, 2 * kPi);
  // The inner circle is traced with cairo_arc_negative, opposite to the outer one, so under
  // cairo's default winding rule it cuts a hole and only the ring from 122 to 178 is filled. Its
  // middle, (122 + 178) / 2 = 150, is the lamps' radius.
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, c, c, 122, 2 * kPi, 0);
  FillOutlined(cr, Rgb(0xF2D59B));
  // The 48 pebbles alternate between radius 140 and 162, both inside the sandy ring. The 0.05
  // radian offset moves them off the axes.
  for (int i = 0; i < 48; ++i) {
    const double a = i * 2 * kPi / 48 + 0.05;
    const double r = i % 2 ? 140 : 162;
    EllipsePath(cr, c + std::cos(a) * r, c + std::sin(a) * r, 3, 2);
    SetColour(cr, Rgb(0xD8B574));
    cairo_fill(cr);
  }
  // The lawn in the middle, where the animal appears, with mowing stripes.
  cairo_save(cr);
  cairo_arc(cr, c, c, 122, 0, 2 * kPi);
  cairo_clip(cr);
  // The 13 stripes, each 20 wide and centred on c + i·20 for i = −6 to 6, span c − 130 to c + 130
  // and so cover the clipped circle of radius 122. For negative odd i, i % 2 is −1, which still
  // counts as true, so the colours alternate on both sides.
  for (int i = -6; i <= 6; ++i) {
    cairo_rectangle(cr, c + i * 20 - 10, c - 130, 20, 260);
    SetColour(cr, i % 2 ? Lighter(palette::kLeaf, 0.15) : palette::kLeaf);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // The clip is gone after restore. The lawn's rim is outlined again because the stripes were
  // painted over the path's inner edge.
  cairo_arc(cr, c, c, 122, 0, 2 * kPi);
  Outline(cr);
  Gloss(cr, c - 50, c - 70, 50, 20, 0.25);
}

// A lamp: a round glass bulb in a brass socket; lit, it glows yellow with
// rays round it.
void Lamp(cairo_t* cr, bool lit) {
  // Rays and glow come first so the brass socket covers their centre and only their outer parts
  // show.
  const double c = kLampSize / 2.0;
  if (lit) {
    Scenery::Sunburst(cr, c, c, 40, 12, WithAlpha(palette::kSunflower, 0.7));
    Glow(cr, c, c, 38, WithAlpha(Rgb(0xFFF3B0), 0.95));
  }
  cairo_arc(cr, c, c, 28, 0, 2 * kPi);
  FillOutlined(cr, Rgb(0xD9A441));
  // Twelve rivets sit one every 30 degrees (π/6) at radius 24, between the bulb's edge at 20 and
  // the socket's at 28.
  for (int i = 0; i < 12; ++i) {
    const double a = i * kPi / 6;
    cairo_arc(cr, c + std::cos(a) * 24, c + std::sin(a) * 24, 1.8, 0, 2 * kPi);
    SetColour(cr, Darker(Rgb(0xD9A441), 0.3));
    cairo_fill(cr);
  }
  cairo_arc(cr, c, c, 20, 0, 2 * kPi);
  // Besides the rays and glows, lit changes only the bulb colour and the strength of the gloss.
  FillOutlined(cr, lit ? Rgb(0xFFE45C) : Rgb(0xB9C6D6));
  if (lit) Glow(cr, c, c, 16, WithAlpha(palette::kWhite, 0.9));
  Gloss(cr, c - 7, c - 8, 7, 4.5, lit ? 0.9 : 0.75);
}

// --- the animals ---------------------------------------------------------------------

// Each animal is a friendly head filling about 130 of the 160 pixels.
using Figure = std::function<void(cairo_t*)>;

// Nostrils are placed from the snout's own radii: at ±0.38·rx, each 0.13·rx by 0.22·ry. For the
// cow's rx of 36, that puts them about 13.7 either side of centre.
void Snout(cairo_t* cr, double cx, double cy, double rx, double ry, Colour colour) {
  EllipsePath(cr, cx, cy, rx, ry);
  FillOutlined(cr, colour);
  for (const double side : {-1.0, 1.0}) {
    EllipsePath(cr, cx + side * rx * 0.38, cy, rx * 0.13, ry * 0.22);
    SetColour(cr, Darker(colour, 0.45));
    cairo_fill(cr);
  }
}

void Smile(cairo_t* cr, double cx, double cy, double width) {
  // new_sub_path keeps cairo_arc from joining a line from the current point. In cairo's y-down
  // space, angles 0.2π to 0.8π run under the centre, so the arc curves like a smile. The centre
  // sits 0.3·width above cy, so the lowest point is cy + 0.2·width: for width 16 at cy 112, the
  // centre is at 107.2 and the lowest point at 115.2.
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy - width * 0.3, width * 0.5, kPi * 0.2, kPi * 0.8);
  Outline(cr, 2);
}

void Eyes(cairo_t* cr, double cx, double cy, double gap, double size) {
  // Each eye is 0.85 times as wide as it is tall and sits gap to either side of cx.
  Eye(cr, cx - gap, cy, size * 0.85, size, 0, 0.15);
  Eye(cr, cx + gap, cy, size * 0.85, size, 0, 0.15);
}

void Dog(cairo_t* cr) {
  const Colour fur = Rgb(0xC98B52), ear = Rgb(0x7A4B2A);
  // Ears go first so the head covers their inner edges. The eye patch is filled after the head,
  // without an outline.
  for (const double side : {-1.0, 1.0}) {
    EllipsePath(cr, 80 + side * 52, 78, 18, 40);
    FillOutlined(cr, ear);
  }
  EllipsePath(cr, 80, 80, 52, 50);
  FillOutlined(cr, fur);
  EllipsePath(cr, 98, 68, 16, 14);  // a patch round one eye
  SetColour(cr, WithAlpha(ear, 0.6));
  cairo_fill(cr);
  Eyes(cr, 80, 70, 18, 10);
  EllipsePath(cr, 80, 104, 26, 19);
  FillOutlined(cr, palette::kCream);
  EllipsePath(cr, 80, 95, 10, 7);
  FillOutlined(cr, palette::kInk, 1.5);
  Smile(cr, 80, 112, 16);
  // The tongue spans y 114 to 128, so it starts just above the smile's lowest point, 115.2, and
  // hangs from it.
  EllipsePath(cr, 80, 121, 6, 7);  // the tongue
  FillOutlined(cr, palette::kPink, 1.5);
}

void Cat(cairo_t* cr) {
  const Colour fur = Rgb(0x9AA3AE);
  // Each ear is an outer triangle in fur and an inner triangle in pink left without an outline.
  // The head, painted next, covers the ear bases.
  for (const double side : {-1.0, 1.0}) {
    cairo_move_to(cr, 80 + side * 20, 46);
    cairo_line_to(cr, 80 + side * 50, 18);
    cairo_line_to(cr, 80 + side * 52, 66);
    cairo_close_path(cr);
    FillOutlined(cr, fur);
    cairo_move_to(cr, 80 + side * 28, 48);
    cairo_line_to(cr, 80 + side * 46, 30);
    cairo_line_to(cr, 80 + side * 46, 58);
    cairo_close_path(cr);
    SetColour(cr, palette::kPink);
    cairo_fill(cr);
  }
  EllipsePath(cr, 80, 86, 54, 46);
  FillOutlined(cr, fur);
  for (const double side : {-1.0, 1.0}) {  // stripes on the forehead
    cairo_move_to(cr, 80 + side * 8, 44);
    cairo_line_to(cr, 80 + side * 10, 58);
  }
  Outline(cr, 2);
  Eye(cr, 60, 80, 10, 13, 0, 0.2);
  Eye(cr, 100, 80, 10, 13, 0, 0.2);
  cairo_move_to(cr, 74, 98);
  cairo_line_to(cr, 86, 98);
  cairo_line_to(cr, 80, 105);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kPink, 1.5);
  // Each half of the mouth is its own sub-path, so the two arcs are not joined by a line.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 73, 106, 7, 0, kPi * 0.9);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 87, 106, 7, kPi * 0.1, kPi);
  Outline(cr, 2);
  for (const double side : {-1.0, 1.0}) {  // whiskers
    // Two whiskers a side start at y 97 and 105 and end at 88 and 104, so they fan apart as they
    // go outward.
    for (const double dy : {-5.0, 3.0}) {
      cairo_move_to(cr, 80 + side * 26, 102 + dy);
      cairo_line_to(cr, 80 + side * 62, 98 + dy * 2);
    }
  }
  Outline(cr, 1.5);
  Blush(cr, 52, 100, 8, 5);
  Blush(cr, 108, 100, 8, 5);
}

void Cow(cairo_t* cr) {
  // Horns are stroked first and the ears after them, both before the head so it covers their
  // roots.
  for (const double side : {-1.0, 1.0}) {
    cairo_move_to(cr, 80 + side * 30, 42);
    cairo_curve_to(cr, 80 + side * 40, 22, 80 + side * 52, 18, 80 + side * 56, 26);
    StrokeOutlined(cr, 9, palette::kCream, 2);
    EllipsePath(cr, 80 + side * 58, 58, 20, 10);
    FillOutlined(cr, palette::kWhite);
  }
  EllipsePath(cr, 80, 74, 44, 48);
  FillOutlined(cr, palette::kWhite);
  cairo_save(cr);
  // Clipping to the head ellipse keeps the two ink patches from spilling past its edge. Restore
  // then lifts the clip.
  EllipsePath(cr, 80, 74, 44, 48);
  cairo_clip(cr);
  EllipsePath(cr, 54, 52, 20, 17);
  EllipsePath(cr, 108, 84, 14, 18);
  SetColour(cr, palette::kInk);
  cairo_fill(cr);
  cairo_restore(cr);
  Eyes(cr, 80, 66, 18, 9);
  // The snout, centred at y 110, hangs over the head's lower edge at y 122.
  Snout(cr, 80, 110, 36, 22, Rgb(0xF7A8B8));
  Smile(cr, 80, 124, 14);
}

void Rooster(cairo_t* cr) {
  const Colour comb = palette::kCoral;
  for (int i = 0; i < 3; ++i) {
    // The three comb lobes are 14 apart, with the middle one raised 6. They share one path so they
    // are filled as one shape.
    cairo_arc(cr, 66 + i * 14, 30 - (i == 1 ? 6 : 0), 11, 0, 2 * kPi);
  }
  FillMergedOutlined(cr, comb);
  // A tail of feathers behind the head.
  const Colour tail[] = {palette::kTeal, palette::kGrass, palette::kBlue};
  // Three feathers fan up from a shared root at (100, 100), each ending higher than the last.
  // Painting them before the head hides the root.
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, 100, 100);
    cairo_curve_to(cr, 130, 80 - i * 14, 150, 70 - i * 16, 146, 46 - i * 10);
    StrokeOutlined(cr, 10, tail[i], 2);
  }
  EllipsePath(cr, 78, 86, 44, 52);
  FillOutlined(cr, Rgb(0xF4E3C4));
  EllipsePath(cr, 78, 122, 40, 20);
  // A translucent orange wash, without outline, tints the lower part of the head.
  SetColour(cr, WithAlpha(palette::kOrange, 0.6));
  cairo_fill(cr);
  Eyes(cr, 78, 72, 17, 9);
  cairo_move_to(cr, 66, 90);
  cairo_line_to(cr, 90, 90);
  cairo_line_to(cr, 78, 110);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kSunflower, 2);
  EllipsePath(cr, 78, 118, 7, 10);  // the wattle
  FillOutlined(cr, comb, 2);
}

void Duck(cairo_t* cr) {
  const Colour yellow = palette::kSunflower;
  EllipsePath(cr, 80, 78, 50, 50);
  FillOutlined(cr, yellow);
  cairo_move_to(cr, 72, 30);  // a tuft on top
  cairo_curve_to(cr, 70, 18, 84, 14, 84, 26);
  StrokeOutlined(cr, 6, yellow, 2);
  Eyes(cr, 80, 68, 19, 10);
  EllipsePath(cr, 80, 104, 36, 13);
  FillOutlined(cr, palette::kOrange);
  // A line across the bill's middle marks the mouth.
  cairo_move_to(cr, 48, 104);
  cairo_line_to(cr, 112, 104);
  Outline(cr, 1.5);
  Blush(cr, 50, 88, 8, 5);
  Blush(cr, 110, 88, 8, 5);
}

void Sheep(cairo_t* cr) {
  // Eleven circles of radius 20 placed round a 46 by 44 ellipse are filled together, giving the
  // fleece its bumpy outline.
  for (int i = 0; i < 11; ++i) {
    const double a = i * 2 * kPi / 11;
    cairo_arc(cr, 80 + std::cos(a) * 46, 78 + std::sin(a) * 44, 20, 0, 2 * kPi);
  }
  FillMergedOutlined(cr, palette::kWhite);
  for (const double side : {-1.0, 1.0}) {
    EllipsePath(cr, 80 + side * 40, 76, 16, 8);
    FillOutlined(cr, Rgb(0x4A3B36));
  }
  EllipsePath(cr, 80, 86, 28, 36);
  FillOutlined(cr, Rgb(0x4A3B36));
  // A wool fringe of four circles lies over the top of the dark face, every other one 3 units
  // lower.
  for (int i = 0; i < 4; ++i) cairo_arc(cr, 66 + i * 9, 50 + (i % 2) * 3, 9, 0, 2 * kPi);
  FillMergedOutlined(cr, palette::kWhite);
  Eye(cr, 70, 80, 7, 9, 0, 0.2);
  Eye(cr, 90, 80, 7, 9, 0, 0.2);
  EllipsePath(cr, 80, 104, 6, 4);
  SetColour(cr, palette::kPink);
  cairo_fill(cr);
  // The smile is stroked in cream with no outline so it shows on the dark face.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 80, 106, 7, kPi * 0.2, kPi * 0.8);
  SetColour(cr, palette::kCream);
  SetLineWidthPixels(cr, 2);
  cairo_stroke(cr);
}

void Pig(cairo_t* cr) {
  const Colour pink = Rgb(0xF7A8B8);
  for (const double side : {-1.0, 1.0}) {
    cairo_move_to(cr, 80 + side * 24, 40);
    cairo_line_to(cr, 80 + side * 50, 24);
    cairo_line_to(cr, 80 + side * 48, 58);
    cairo_close_path(cr);
    FillOutlined(cr, Darker(pink, 0.08));
  }
  EllipsePath(cr, 80, 82, 54, 48);
  FillOutlined(cr, pink);
  Eyes(cr, 80, 68, 22, 9);
  Snout(cr, 80, 98, 24, 16, Darker(pink, 0.12));
  Smile(cr, 80, 122, 14);
  Blush(cr, 46, 96, 9, 6);
  Blush(cr, 114, 96, 9, 6);
}

void Horse(cairo_t* cr) {
  const Colour coat = Rgb(0xA8683C), mane = Rgb(0x4A2E1E);
  for (const double side : {-1.0, 1.0}) {
    cairo_move_to(cr, 80 + side * 14, 34);
    cairo_line_to(cr, 80 + side * 30, 8);
    cairo_line_to(cr, 80 + side * 36, 36);
    cairo_close_path(cr);
    FillOutlined(cr, coat);
  }
  // The corner radius of 34 is half the 68 width, so the face's top and bottom are full
  // semicircles.
  RoundedRectPath(cr, 46, 28, 68, 118, 34);
  FillOutlined(cr, coat);
  for (int i = 0; i < 4; ++i) cairo_arc(cr, 68 + i * 8, 30 + (i % 2) * 4, 9, 0, 2 * kPi);
  FillMergedOutlined(cr, mane);
  cairo_move_to(cr, 80, 54);  // the white blaze down its face
  cairo_line_to(cr, 86, 90);
  cairo_line_to(cr, 74, 90);
  cairo_close_path(cr);
  SetColour(cr, palette::kCream);
  cairo_fill(cr);
  Eyes(cr, 80, 66, 24, 9);
  EllipsePath(cr, 80, 120, 32, 24);
  FillOutlined(cr, Lighter(coat, 0.3));
  for (const double side : {-1.0, 1.0}) {
    EllipsePath(cr, 80 + side * 12, 116, 4, 6);
    SetColour(cr, palette::kInk);
    cairo_fill(cr);
  }
  // The smile at y 136 sits inside the muzzle, which spans y 96 to 144.
  Smile(cr, 80, 136, 14);
}

void Owl(cairo_t* cr) {
  const Colour feathers = Rgb(0x9C6B43);
  for (const double side : {-1.0, 1.0}) {
    cairo_move_to(cr, 80 + side * 24, 34);
    cairo_line_to(cr, 80 + side * 46, 12);
    cairo_line_to(cr, 80 + side * 48, 46);
    cairo_close_path(cr);
    FillOutlined(cr, feathers);
  }
  EllipsePath(cr, 80, 84, 52, 58);
  FillOutlined(cr, feathers);
  EllipsePath(cr, 80, 112, 30, 26);
  FillOutlined(cr, Rgb(0xE9C99A), 2);
  for (const double side : {-1.0, 1.0}) {
    // Each eye sits on a cream disc of radius 22 drawn just before it.
    cairo_arc(cr, 80 + side * 22, 68, 22, 0, 2 * kPi);
    FillOutlined(cr, palette::kCream, 2);
    Eye(cr, 80 + side * 22, 68, 13, 14, 0, 0);
  }
  cairo_move_to(cr, 73, 86);
  cairo_line_to(cr, 87, 86);
  cairo_line_to(cr, 80, 100);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kOrange, 1.5);
  for (int i = 0; i < 3; ++i) {  // feathers on its chest
    // Each chest feather is the lower half of a small circle (0 to π). Each is a separate
    // sub-path, so one Outline strokes all three.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 68 + i * 12, 116, 5, 0, kPi);
  }
  Outline(cr, 1.5);
}

void Frog(cairo_t* cr) {
  const Colour green = Rgb(0x6CC24A);
  for (const double side : {-1.0, 1.0}) {
    // The two eye bumps and the body share one path, so they are filled as a single shape before
    // the eyes go on the bumps.
    cairo_arc(cr, 80 + side * 30, 52, 22, 0, 2 * kPi);
  }
  EllipsePath(cr, 80, 92, 62, 44);
  FillMergedOutlined(cr, green);
  for (const double side : {-1.0, 1.0}) Eye(cr, 80 + side * 30, 50, 13, 15, 0, 0.1);
  cairo_new_sub_path(cr);
  // The mouth arc, with centre y 76 and radius 44, runs under the eyes and reaches its lowest
  // point at y 120.
  cairo_arc(cr, 80, 76, 44, kPi * 0.2, kPi * 0.8);
  Outline(cr, 2.5);
  Blush(cr, 40, 98, 10, 6);
  Blush(cr, 120, 98, 10, 6);
  EllipsePath(cr, 80, 122, 30, 8);
  SetColour(cr, WithAlpha(palette::kWhite, 0.35));
  cairo_fill(cr);
}

// --- the instruments -----------------------------------------------------------------

const Colour kVarnish = Rgb(0xB5652B);
// The violin, cello and harp use kVarnish. kBrass colours the cymbal, bells, harp frame, trumpet
// and the bassoon's bands and crook.
const Colour kBrass = Rgb(0xE8B339);

// A violin or a cello: the body's waisted outline, f-holes, strings and scroll.
void Fiddle(cairo_t* cr, double scale, Colour wood) {
  // Everything here is drawn in local units around the body's middle: moved to (80, 88), tilted
  // −0.5 radians and scaled by 0.9 for the violin or 1.05 for the cello. The neck and scroll go
  // first so the body covers the neck's foot.
  cairo_save(cr);
  cairo_translate(cr, 80, 88);
  cairo_rotate(cr, -0.5);
  cairo_scale(cr, scale, scale);
  RoundedRectPath(cr, -5, -80, 10, 60, 4);  // the neck
  FillOutlined(cr, palette::kInk);
  cairo_arc(cr, 0, -84, 7, 0, 2 * kPi);  // the scroll
  FillOutlined(cr, wood, 2);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, -40);
  cairo_curve_to(cr, 30, -42, 34, -18, 22, -6);
  cairo_curve_to(cr, 16, 0, 16, 6, 24, 14);
  cairo_curve_to(cr, 40, 34, 24, 56, 0, 56);
  cairo_curve_to(cr, -24, 56, -40, 34, -24, 14);
  cairo_curve_to(cr, -16, 6, -16, 0, -22, -6);
  cairo_curve_to(cr, -34, -18, -30, -42, 0, -40);
  FillOutlined(cr, wood);
  // The two f-holes are open curves added to one path and stroked together.
  for (const double side : {-1.0, 1.0}) {
    cairo_move_to(cr, side * 12, -8);
    cairo_curve_to(cr, side * 8, 2, side * 16, 14, side * 12, 22);
  }
  Outline(cr, 2);
  RoundedRectPath(cr, -4, -30, 8, 52, 3);  // the fingerboard
  FillOutlined(cr, palette::kInk, 1.5);
  RoundedRectPath(cr, -10, 30, 20, 5, 2);  // the bridge
  FillOutlined(cr, palette::kCream, 1.5);
  // i takes only −1 and 1, giving two strings at x ±1.5. cairo_set_line_width is read in user
  // space, so the strings' width scales with the instrument.
  for (int i = -1; i <= 1; i += 2) {
    cairo_move_to(cr, i * 1.5, -76);
    cairo_line_to(cr, i * 1.5, 50);
  }
  SetColour(cr, palette::kSilver);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  Gloss(cr, -12, -24, 6, 10, 0.5);
  cairo_restore(cr);
}

void Violin(cairo_t* cr) {
  Fiddle(cr, 0.9, kVarnish);
  // The bow across it.
  cairo_move_to(cr, 18, 60);
  cairo_line_to(cr, 146, 112);
  StrokeOutlined(cr, 4, Rgb(0x7A4B2A), 1.5);
}

void Cello(cairo_t* cr) {
  Fiddle(cr, 1.05, Darker(kVarnish, 0.15));
  // The spike is drawn in untilted figure coordinates, from (130, 150) up to (116, 128).
  cairo_move_to(cr, 80 + 50, 150);  // the spike it stands on
  cairo_line_to(cr, 80 + 36, 128);
  StrokeOutlined(cr, 3, palette::kSilver, 1.5);
}

void Bassoon(cairo_t* cr) {
  // Two tubes side by side, tilted 0.35 radians about the figure's centre, carry three brass bands
  // across them, the crook and four keys.
  cairo_save(cr);
  cairo_translate(cr, 80, 80);
  cairo_rotate(cr, 0.35);
  RoundedRectPath(cr, -14, -70, 18, 140, 8);
  FillOutlined(cr, Rgb(0x8A4A26));
  RoundedRectPath(cr, 4, -40, 12, 100, 6);
  FillOutlined(cr, Rgb(0x9B5830));
  for (const double y : {-50.0, 0.0, 50.0}) {
    RoundedRectPath(cr, -16, y, 22, 6, 2);
    FillOutlined(cr, kBrass, 1.5);
  }
  cairo_move_to(cr, 10, -40);  // the crook to the reed
  cairo_curve_to(cr, 14, -60, 30, -62, 34, -72);
  StrokeOutlined(cr, 3, kBrass, 1.5);
  for (int i = 0; i < 4; ++i) {
    cairo_arc(cr, -5, -20 + i * 16, 3, 0, 2 * kPi);
    FillOutlined(cr, palette::kSilver, 1);
  }
  cairo_restore(cr);
}

void Drum(cairo_t* cr) {
  const Colour shell = palette::kCoral;
  // A rectangle and an ellipse of the same colour at its base give the shell a round bottom. The
  // top head is painted after the cords, so their upper ends disappear under it.
  cairo_rectangle(cr, 30, 60, 100, 64);
  FillOutlined(cr, shell);
  EllipsePath(cr, 80, 124, 50, 14);
  FillOutlined(cr, shell);
  for (int i = 0; i < 5; ++i) {  // the cords zig-zagging round it
    cairo_move_to(cr, 32 + i * 24, 64);
    cairo_line_to(cr, 44 + i * 24, 126);
  }
  SetColour(cr, palette::kCream);
  SetLineWidthPixels(cr, 2.5);
  cairo_stroke(cr);
  EllipsePath(cr, 80, 60, 50, 14);
  FillOutlined(cr, palette::kCream);
  for (const double side : {-1.0, 1.0}) {  // two sticks
    cairo_move_to(cr, 80 + side * 10, 52);
    cairo_line_to(cr, 80 + side * 52, 14);
    StrokeOutlined(cr, 5, palette::kWood, 1.5);
    cairo_arc(cr, 80 + side * 52, 14, 6, 0, 2 * kPi);
    FillOutlined(cr, palette::kWood, 1.5);
  }
}

void Cymbal(cairo_t* cr) {
  // The stand is stroked before the cymbal, so the cymbal, centred at y 70, hides the stand's top.
  cairo_move_to(cr, 80, 80);  // its stand
  cairo_line_to(cr, 80, 148);
  cairo_move_to(cr, 80, 140);
  cairo_line_to(cr, 58, 152);
  cairo_move_to(cr, 80, 140);
  cairo_line_to(cr, 102, 152);
  StrokeOutlined(cr, 4, palette::kSilver, 1.5);
  cairo_save(cr);
  cairo_translate(cr, 80, 70);
  cairo_rotate(cr, -0.15);
  EllipsePath(cr, 0, 0, 66, 20);
  FillOutlined(cr, kBrass);
  // The grooves sit at 30, 55 and 80 percent of the cymbal's radii.
  for (const double r : {0.3, 0.55, 0.8}) {
    EllipsePath(cr, 0, 0, 66 * r, 20 * r);
    SetColour(cr, WithAlpha(Darker(kBrass, 0.2), 0.6));
    SetLineWidthPixels(cr, 1.2);
    cairo_stroke(cr);
  }
  EllipsePath(cr, 0, -3, 12, 6);
  FillOutlined(cr, Lighter(kBrass, 0.2), 1.5);
  Gloss(cr, -24, -6, 16, 4, 0.8);
  cairo_restore(cr);
  // The sparkle is drawn after restore, in untilted figure coordinates.
  Sparkle(cr, 130, 40, 8, palette::kWhite);
}

void Marimba(cairo_t* cr) {
  const Colour bars[] = {palette::kCoral, palette::kOrange, palette::kSunflower, palette::kLeaf,
                         palette::kTeal,  palette::kBlue,   palette::kViolet};
  for (int i = 0; i < 7; ++i) {
    // Bars shrink by 8, from 96 to 48 tall. They step 18 right from x 18 with width 15, leaving
    // 3-unit gaps. Each is centred on y 80, and the last ends at x 141.
    const double height = 96 - i * 8;
    RoundedRectPath(cr, 18 + i * 18, 80 - height / 2, 15, height, 4);
    FillOutlined(cr, bars[i], 2);
  }
  // Each of the two support cords drops 20 over its length. They are stroked after the bars, so
  // they cross in front.
  for (const double y : {52.0, 108.0}) {
    cairo_move_to(cr, 14, y - 10);
    cairo_line_to(cr, 148, y + 10);
  }
  SetColour(cr, WithAlpha(palette::kInk, 0.6));
  SetLineWidthPixels(cr, 2);
  cairo_stroke(cr);
  cairo_move_to(cr, 96, 120);  // a mallet
  cairo_line_to(cr, 140, 150);
  StrokeOutlined(cr, 4, palette::kWood, 1.5);
  cairo_arc(cr, 94, 118, 8, 0, 2 * kPi);
  FillOutlined(cr, palette::kPink, 1.5);
}

void Bells(cairo_t* cr) {
  // Hand bells: three in a row, of three sizes.
  const double sizes[] = {30, 38, 26};
  const double xs[] = {38, 82, 124};
  for (int i = 0; i < 3; ++i) {
    // Each handle runs from y − 1.6·s down 0.7·s, ending at y − 0.9·s, where the bell's shoulder
    // begins. The bell then flares to ±0.9·s at y. For the middle bell, s = 38: the handle runs
    // from 35.2 to 61.8, and the mouth spans x 47.8 to 116.2.
    const double s = sizes[i], x = xs[i], y = 96;
    RoundedRectPath(cr, x - 4, y - s * 1.6, 8, s * 0.7, 3);
    FillOutlined(cr, palette::kWood, 1.5);
    cairo_move_to(cr, x - s * 0.5, y - s * 0.9);
    cairo_curve_to(cr, x - s * 0.5, y - s * 1.1, x + s * 0.5, y - s * 1.1, x + s * 0.5,
                   y - s * 0.9);
    cairo_line_to(cr, x + s * 0.9, y);
    cairo_line_to(cr, x - s * 0.9, y);
    cairo_close_path(cr);
    FillOutlined(cr, kBrass);
    // The clapper hangs below the mouth, centred 5 under it.
    cairo_arc(cr, x, y + 5, 6, 0, 2 * kPi);
    FillOutlined(cr, Darker(kBrass, 0.3), 1.5);
    Gloss(cr, x - s * 0.25, y - s * 0.55, s * 0.12, s * 0.25, 0.7);
  }
  Sparkle(cr, 140, 40, 8, palette::kSunflower);
  Sparkle(cr, 20, 46, 6, palette::kWhite);
}

void Harp(cairo_t* cr) {
  // The frame is one stroke up the pillar and along the curved neck. The sound box is a thicker
  // stroke from the neck's end back down.
  cairo_move_to(cr, 40, 146);  // the pillar, the neck and the sound box
  cairo_line_to(cr, 40, 30);
  cairo_curve_to(cr, 70, 10, 100, 50, 130, 40);
  StrokeOutlined(cr, 10, kBrass);
  cairo_move_to(cr, 130, 40);
  cairo_line_to(cr, 60, 146);
  StrokeOutlined(cr, 14, kVarnish);
  for (int i = 0; i < 7; ++i) {
    // Seven strings stand at x 50 to 116. Each top roughly follows the neck's curve. Each bottom
    // follows the sound box's slope, about 1.5 per unit from (60, 146), and is clamped to 146 for
    // strings left of x 60. The string at x 50 runs from about y 40.1 to 142; the one at x 116
    // runs from about 52 to 58.
    const double x = 50 + i * 11;
    const double top = 30 + (x - 40) * 0.15 + std::sin((x - 40) / 30.0) * 8;
    const double bottom = 146 - (x - 60) * 1.5;
    cairo_move_to(cr, x, top + 6);
    cairo_line_to(cr, x, std::min(bottom, 146.0) - 4);
  }
  SetColour(cr, palette::kCream);
  SetLineWidthPixels(cr, 1.5);
  cairo_stroke(cr);
}

void Trumpet(cairo_t* cr) {
  cairo_save(cr);
  // The parts go tube, loop, bell and rim, valves, then mouthpiece, all centred on the figure and
  // tilted −0.3 radians.
  cairo_translate(cr, 80, 80);
  cairo_rotate(cr, -0.3);
  RoundedRectPath(cr, -62, -5, 90, 10, 5);  // the tube
  FillOutlined(cr, kBrass, 2);
  RoundedRectPath(cr, -40, 8, 50, 16, 8);  // the loop below
  FillOutlined(cr, kBrass, 2);
  cairo_move_to(cr, 28, -6);  // the bell
  cairo_line_to(cr, 62, -26);
  cairo_line_to(cr, 62, 26);
  cairo_line_to(cr, 28, 6);
  cairo_close_path(cr);
  FillOutlined(cr, kBrass);
  EllipsePath(cr, 62, 0, 7, 26);
  FillOutlined(cr, Darker(kBrass, 0.25), 2);
  for (int i = 0; i < 3; ++i) {  // the valves
    RoundedRectPath(cr, -28 + i * 12, -18, 7, 16, 2);
    FillOutlined(cr, palette::kSilver, 1.5);
  }
  RoundedRectPath(cr, -70, -4, 10, 8, 3);  // the mouthpiece
  FillOutlined(cr, palette::kSilver, 1.5);
  Gloss(cr, 20, -3, 20, 2, 0.7);
  cairo_restore(cr);
}

void Flute(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, 80, 80);
  cairo_rotate(cr, -0.5);
  RoundedRectPath(cr, -74, -6, 148, 12, 6);
  FillOutlined(cr, palette::kSilver);
  // Seven key holes, 13 apart from x −30, sit along the tilted tube.
  for (int i = 0; i < 7; ++i) {
    cairo_arc(cr, -30 + i * 13, 0, 3.2, 0, 2 * kPi);
    FillOutlined(cr, Darker(palette::kSilver, 0.3), 1);
  }
  EllipsePath(cr, -58, 0, 5, 3);  // the mouth hole
  SetColour(cr, palette::kInk);
  cairo_fill(cr);
  Gloss(cr, 0, -3, 60, 1.5, 0.8);
  cairo_restore(cr);
  // A few notes floating out of it.
  for (const auto& [x, y] : {std::pair{120.0, 40.0}, std::pair{138.0, 62.0}}) {
    EllipsePath(cr, x, y, 6, 4.5);
    FillOutlined(cr, palette::kInk, 1);
    cairo_move_to(cr, x + 5, y);
    cairo_line_to(cr, x + 5, y - 18);
    Outline(cr, 1.5);
  }
}

// The figure in a soft round halo, so it stands out on the lawn.
void OnHalo(cairo_t* cr, const Figure& figure) {
  // The halo's radius of 80 reaches the edges of the 160-pixel figure. It goes first so the figure
  // covers it.
  Glow(cr, 80, 80, 80, WithAlpha(palette::kWhite, 0.8));
  figure(cr);
}

// --- beside the stage ----------------------------------------------------------------

void Sunflowers(cairo_t* cr) {
  for (int i = 0; i < 3; ++i) {
    // Three stems at x 30, 66 and 102, with tops alternating 40, 66, 40, rise from just above the
    // picture's foot at kExtraHeight − 4. The petals are twelve circles, one every 30 degrees at
    // radius 16, filled together before the brown centre covers their inner ends.
    const double x = 30 + i * 36, top = 40 + (i % 2) * 26;
    cairo_move_to(cr, x, kExtraHeight - 4);
    cairo_line_to(cr, x, top);
    StrokeOutlined(cr, 6, palette::kGrass, 1.5);
    EllipsePath(cr, x + 10, top + 50, 12, 6);
    FillOutlined(cr, palette::kLeaf, 1.5);
    for (int p = 0; p < 12; ++p) {
      const double a = p * kPi / 6;
      EllipsePath(cr, x + std::cos(a) * 16, top + std::sin(a) * 16, 8, 8);
    }
    FillMergedOutlined(cr, palette::kSunflower, 2);
    cairo_arc(cr, x, top, 10, 0, 2 * kPi);
    FillOutlined(cr, Rgb(0x7A4B2A), 2);
  }
}

void Haystack(cairo_t* cr) {
  GroundShadow(cr, 65, 160, 60, 8);
  cairo_move_to(cr, 8, 160);
  cairo_curve_to(cr, 10, 60, 120, 60, 122, 160);
  cairo_close_path(cr);
  FillOutlined(cr, Rgb(0xEBC25A));
  // The nine straws are tallest in the middle: for i = 4 the top is at y 100, and each step away
  // lowers it by 6, down to 124 at either end.
  for (int i = 0; i < 9; ++i) {
    cairo_move_to(cr, 20 + i * 11, 150);
    cairo_line_to(cr, 26 + i * 10, 100 + std::abs(4 - i) * 6);
  }
  SetColour(cr, WithAlpha(Rgb(0xB98F2E), 0.8));
  SetLineWidthPixels(cr, 1.5);
  cairo_stroke(cr);
  // A little bird sitting on top.
  EllipsePath(cr, 66, 72, 14, 11);
  FillOutlined(cr, palette::kSky, 2);
  Eye(cr, 70, 69, 3.5, 4, 0.3, 0);
  cairo_move_to(cr, 79, 70);
  cairo_line_to(cr, 88, 73);
  cairo_line_to(cr, 79, 76);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kOrange, 1.5);
}

void Birdhouse(cairo_t* cr) {
  // Parts go post, box, roof, dark entrance hole, then two eyes inside the hole. The grass and
  // flower at y 166 stand at the post's foot.
  RoundedRectPath(cr, 58, 80, 14, 86, 4);
  FillOutlined(cr, palette::kWood);
  RoundedRectPath(cr, 30, 36, 70, 56, 6);
  FillOutlined(cr, palette::kTeal);
  cairo_move_to(cr, 22, 42);
  cairo_line_to(cr, 65, 8);
  cairo_line_to(cr, 108, 42);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kCoral);
  cairo_arc(cr, 65, 62, 12, 0, 2 * kPi);
  FillOutlined(cr, palette::kInk, 2);
  Eye(cr, 61, 62, 3, 3.5, 0.2, 0);  // someone peeps out
  Eye(cr, 69, 62, 3, 3.5, 0.2, 0);
  Scenery::GrassTuft(cr, 54, 166, 18, palette::kGrass);
  Scenery::Flower(cr, 90, 166, 14, palette::kPink);
}

// --- the surprises -------------------------------------------------------------------

// bird: a bluebird flies in flapping and lands, singing.
// cat: a cat peeks up, climbs out and stretches with a big smile.
// snake: a snake uncoils and sways its head, tongue flicking.
void Surprise(cairo_t* cr, const std::string& kind, int frame) {
  // t runs from 0 to 1 across the frames (0, 0.2 … 1 for six). Any kind other than "bird" or "cat"
  // draws the snake.
  const double t = frame / static_cast<double>(kSurpriseFrames - 1);
  if (kind == "bird") {
    // The bird drops from (114, 40) to (90, 140). Wings are up on even frames and down on odd
    // ones; the frame < last test keeps them down on the final, landed frame for any frame count.
    // Its shadow widens from 5 to 45 as the bird nears the ground.
    const double x = 114 - t * 24, y = 40 + t * 100;
    const bool up = frame % 2 == 0 && frame < kSurpriseFrames - 1;
    GroundShadow(cr, 100, 188, 40 * t + 5, 5);
    // Drawn half as big again round its own middle.
    cairo_save(cr);
    // Translate, scale, then translate back scales by 1.5 about (x, y), so the shapes below stay
    // written in plain x, y terms. On the last frame, with y at 140, the body's bottom, 28 below
    // y, lands at 140 + 28 × 1.5 = 182, just above the shadow at 188.
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1.5, 1.5);
    cairo_translate(cr, -x, -y);
    for (const double side : {-1.0, 1.0}) {  // wings
      // Long feathered wings out to the side, raised or lowered.
      cairo_move_to(cr, x + side * 14, y + 2);
      cairo_curve_to(cr, x + side * 36, y + (up ? -26 : 6), x + side * 58, y + (up ? -22 : 22),
                     x + side * 56, y + (up ? -12 : 30));
      cairo_curve_to(cr, x + side * 46, y + (up ? 0 : 26), x + side * 30, y + 14, x + side * 14,
                     y + 14);
      cairo_close_path(cr);
      FillOutlined(cr, palette::kBlue);
      for (int feather = 1; feather <= 2; ++feather) {
        cairo_move_to(cr, x + side * (22 + feather * 10),
                      y + (up ? 4 - feather * 6 : 10 + feather * 3));
        cairo_line_to(cr, x + side * (28 + feather * 10),
                      y + (up ? -2 - feather * 6 : 16 + feather * 3));
      }
      Outline(cr, 1.5);
    }
    EllipsePath(cr, x, y + 6, 26, 22);
    FillOutlined(cr, palette::kSky);
    EllipsePath(cr, x, y + 14, 14, 10);
    FillOutlined(cr, palette::kCream, 2);
    Eye(cr, x - 8, y - 2, 5, 6, -0.3, 0);
    Eye(cr, x + 8, y - 2, 5, 6, -0.3, 0);
    cairo_move_to(cr, x - 5, y + 4);
    cairo_line_to(cr, x + 5, y + 4);
    cairo_line_to(cr, x, y + 12);
    cairo_close_path(cr);
    FillOutlined(cr, palette::kOrange, 1.5);
    // Song notes appear only on the last two frames.
    if (frame >= kSurpriseFrames - 2) {
      for (int i = 0; i < 2; ++i) {  // notes of its song
        EllipsePath(cr, x + 36 + i * 18, y - 20 - i * 14, 5, 4);
        FillOutlined(cr, palette::kInk, 1);
        cairo_move_to(cr, x + 41 + i * 18, y - 20 - i * 14);
        cairo_line_to(cr, x + 41 + i * 18, y - 36 - i * 14);
        Outline(cr, 1.5);
      }
    }
    cairo_restore(cr);
  } else if (kind == "cat") {
    // rise reaches 1 once t ≥ 0.625, so the cat is fully up from frame 4 on, and y falls from 200
    // to 90.
    const double rise = std::min(1.0, t * 1.6);
    const double y = 200 - rise * 110;
    cairo_save(cr);
    // The clip cuts the cat off below y 170, and translating by (20, y − 60) centres its 160-pixel
    // square in the 200-pixel frame. On frame 0 the ear tips, 18 into that square, start at y 158,
    // just above the basket rim at 160.
    cairo_rectangle(cr, 0, 0, kSurpriseSize, 170);
    cairo_clip(cr);
    cairo_translate(cr, 20, y - 60);
    Cat(cr);
    cairo_restore(cr);
    // The basket it climbs out of.
    RoundedRectPath(cr, 30, 160, 140, 36, 12);
    FillOutlined(cr, palette::kWood);
    // The basket's weave is six slanted strokes stroked together in one Outline.
    for (int i = 0; i < 6; ++i) {
      cairo_move_to(cr, 40 + i * 24, 164);
      cairo_line_to(cr, 48 + i * 24, 192);
    }
    Outline(cr, 1.5);
    // The sparkles mark only the final frame.
    if (frame == kSurpriseFrames - 1) {
      Sparkle(cr, 30, 60, 10, palette::kSunflower);
      Sparkle(cr, 176, 70, 8, palette::kWhite);
    }
  } else {
    // sway is scaled by t, so the head starts still and centred on frame 0 and swings up to 14
    // either way while it rises 40 by the last frame.
    const double sway = std::sin(frame * 1.3) * 14 * t;
    const Colour green = Rgb(0x7BC043);
    cairo_move_to(cr, 40, 178);
    cairo_curve_to(cr, 90, 196, 150, 182, 130, 160);
    cairo_curve_to(cr, 110, 140, 70, 150, 84 + sway * 0.4, 120 - 40 * t);
    // The neck's stroke ends 6 below the head's centre, so the head ellipse covers its end.
    cairo_line_to(cr, 100 + sway, 90 - 40 * t);
    StrokeOutlined(cr, 20, green);
    const double hx = 100 + sway, hy = 84 - 40 * t;
    EllipsePath(cr, hx, hy, 24, 18);
    FillOutlined(cr, green);
    Eye(cr, hx - 9, hy - 4, 6, 7, 0, 0);
    Eye(cr, hx + 9, hy - 4, 6, 7, 0, 0);
    if (frame % 2 == 1) {  // the tongue flicks
      cairo_move_to(cr, hx, hy + 14);
      cairo_line_to(cr, hx, hy + 28);
      cairo_line_to(cr, hx - 5, hy + 34);
      cairo_move_to(cr, hx, hy + 28);
      cairo_line_to(cr, hx + 5, hy + 34);
      SetColour(cr, palette::kCoral);
      SetLineWidthPixels(cr, 2.5);
      cairo_stroke(cr);
    }
    Blush(cr, hx - 16, hy + 6, 5, 3);
    Blush(cr, hx + 16, hy + 6, 5, 3);
  }
}

std::string Numbered(const std::string& stem, int frame) {
  // %02d pads the frame to two digits, so frame 3 of "bird" gives gfx/thecircle/rewards/bird03.png
  // and the names sort in frame order.
  char digits[16];
  std::snprintf(digits, sizeof digits, "%02d", frame);
  return stem + digits + ".png";
}

}  // namespace

// Each Add gets a path, a size and a painter. The painters here are plain functions, or lambdas
// that bind which variant to paint.
void AddCirclePictures(PictureList& pictures) {
  pictures.Add("gfx/thecircle/background.png", kScreenWidth, kScreenHeight, Background);
  pictures.Add("gfx/thecircle/circle.png", kStageSize, kStageSize, Stage);
  pictures.Add("gfx/thecircle/ledoff.png", kLampSize, kLampSize,
               [](cairo_t* cr) { Lamp(cr, false); });
  pictures.Add("gfx/thecircle/ledon.png", kLampSize, kLampSize,
               [](cairo_t* cr) { Lamp(cr, true); });
  // The game lists each folder in name order and plays the call of the same
  // number: these names match the calls in sfx/thecircle/.
  const std::pair<const char*, Figure> animals[] = {
      {"00dog", Dog},   {"01cat", Cat},     {"02cow", Cow}, {"03rooster", Rooster},
      {"04duck", Duck}, {"05sheep", Sheep}, {"06pig", Pig}, {"07horse", Horse},
      {"08owl", Owl},   {"09frog", Frog}};
  // figure is captured by value, so each painter keeps its own copy of the std::function after the
  // loop ends.
  for (const auto& [name, figure] : animals) {
    pictures.Add(std::string("gfx/thecircle/animals/") + name + ".png", kFigureSize, kFigureSize,
                 [figure](cairo_t* cr) { OnHalo(cr, figure); });
  }
  const std::pair<const char*, Figure> instruments[] = {
      {"00violin", Violin},   {"01cello", Cello},     {"02bassoon", Bassoon}, {"03drum", Drum},
      {"04cymbal", Cymbal},   {"05marimba", Marimba}, {"06bells", Bells},     {"07harp", Harp},
      {"08trumpet", Trumpet}, {"09flute", Flute}};
  // Instruments go under the senior folder at the same size and with the same halo as the animals.
  for (const auto& [name, figure] : instruments) {
    pictures.Add(std::string("gfx/senior/thecircle/instruments/") + name + ".png", kFigureSize,
                 kFigureSize, [figure](cairo_t* cr) { OnHalo(cr, figure); });
  }
  pictures.Add("gfx/thecircle/extra0.png", kExtraWidth, kExtraHeight, Sunflowers);
  pictures.Add("gfx/thecircle/extra1.png", kExtraWidth, kExtraHeight, Haystack);
  pictures.Add("gfx/thecircle/extra2.png", kExtraWidth, kExtraHeight, Birdhouse);
  // Three kinds of six frames each make 18 pictures. kind and frame are captured by value for each
  // picture, with kind as its own std::string.
  for (const char* kind : {"bird", "cat", "snake"}) {
    for (int frame = 0; frame < kSurpriseFrames; ++frame) {
      pictures.Add(Numbered(std::string("gfx/thecircle/rewards/") + kind, frame), kSurpriseSize,
                   kSurpriseSize,
                   [kind = std::string(kind), frame](cairo_t* cr) { Surprise(cr, kind, frame); });
    }
  }
}
