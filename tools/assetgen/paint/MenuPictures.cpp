// The daily menu: one card for each of the nine games, each in three states
// (due, done or not in the plan, due and under the pointer), and the bag of
// coins with its rosette that appears when the day's training is done. The
// program paints the menu's plain blue behind them.
//
// The cards sit in a 3 x 3 grid from (70, 60) with 55 pixels between the
// columns and none between the rows, so each card keeps its own margin inside
// its picture; the bag sits in the bottom-right corner and keeps its top-left
// corner empty where the last card reaches over it.
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string>
#include <tuple>

#include "Catalogue.h"
#include "Filters.h"
#include "Icons.h"
#include "Scenery.h"
#include "Shop.h"
#include "Style.h"

using namespace style;

namespace {

constexpr double kPi = std::numbers::pi;

constexpr int kCardWidth = 170;
constexpr int kCardHeight = 150;
constexpr int kBagSize = 140;

// The card's face and the scene window set into it.
constexpr double kFaceX = 8, kFaceY = 7, kFaceWidth = kCardWidth - 16, kFaceHeight = 128;
constexpr double kDepth = 6;  // the raised edge under the face
// The scene window sits 8 units inside the face on every side: 138 by 112 at (16, 15), the area
// every scene function draws into.
constexpr double kSceneX = kFaceX + 8, kSceneY = kFaceY + 8;
constexpr double kSceneWidth = kFaceWidth - 16, kSceneHeight = kFaceHeight - 16;

// The three states become the a, b and c pictures of each game in AddMenuPictures.
enum class CardState { kDue, kDone, kPointed };

// --- small things the scenes share ------------------------------------------------------

void Fill(cairo_t* cr, Colour top, Colour bottom, double height) {
  // Paints the whole clip area with a vertical gradient from top at y 0 to bottom at y height.
  // Below height, Cairo's default pad extend for linear gradients repeats the bottom colour, so
  // the zoo's sky gradient over kH * 0.7 leaves the lowest part in its palest tone.
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, height);
  cairo_pattern_add_color_stop_rgb(fill, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(fill, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, fill);
  cairo_paint(cr);
  cairo_pattern_destroy(fill);
}

void NightStars(cairo_t* cr, std::initializer_list<Scenery::Point> points) {
  int i = 0;
  for (const Scenery::Point& point : points) {
    // Points at even positions (0, 2, 4, …) get a pale yellow sparkle of size 4.5, the others a
    // white dot of radius 1.3. The ferris wheel's seven points give four sparkles and three dots.
    if (i++ % 2 == 0) {
      Sparkle(cr, point.x, point.y, 4.5, Lighter(palette::kSunflower, 0.5));
    } else {
      EllipsePath(cr, point.x, point.y, 1.3, 1.3);
      SetColour(cr, WithAlpha(palette::kWhite, 0.85));
      cairo_fill(cr);
    }
  }
}

// The fish uses a 40-unit model scaled by length / 40: body ellipse from x -17 to 13, tail out to
// 22, eye near the left end. Length 38 gives a scale of 0.95.
void SmallFish(cairo_t* cr, double cx, double cy, double length, bool facingLeft, Colour colour) {
  const double u = length / 40;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // A negative x scale mirrors the model, so with facingLeft false the head and eye end up on the
  // right.
  cairo_scale(cr, facingLeft ? u : -u, u);
  cairo_move_to(cr, 10, 0);
  cairo_line_to(cr, 22, -9);
  cairo_curve_to(cr, 19, -3, 19, 3, 22, 9);
  // The tail is filled before the body, so the body covers the tail's root between x 10 and 13.
  cairo_close_path(cr);
  FillOutlined(cr, Darker(colour, 0.12), 2);
  EllipsePath(cr, -2, 0, 15, 10);
  FillOutlined(cr, colour, 2);
  Gloss(cr, -4, -5, 7, 2.5, 0.6);
  Eye(cr, -9, -2, 3.4, 3.8, -0.4, 0);
  cairo_restore(cr);
}

void Saucer(cairo_t* cr, double cx, double cy, double width, double tilt, Colour pilot) {
  // The model is 100 units wide, since the hull ellipse has x radius 50. It is scaled by width /
  // 100 and tilted by tilt radians about (cx, cy); width 62 gives 0.62.
  const double u = width / 100;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, tilt);
  cairo_scale(cr, u, u);
  // A beam of light under it.
  cairo_move_to(cr, -16, 8);
  cairo_line_to(cr, 16, 8);
  cairo_line_to(cr, 34, 60);
  cairo_line_to(cr, -34, 60);
  cairo_close_path(cr);
  // The beam's alpha falls from 0.55 at y 8 to 0 at y 60, so it fades downwards. It is drawn
  // first, so the hull covers its narrow top.
  cairo_pattern_t* beam = cairo_pattern_create_linear(0, 8, 0, 60);
  cairo_pattern_add_color_stop_rgba(beam, 0, 1, 0.95, 0.6, 0.55);
  cairo_pattern_add_color_stop_rgba(beam, 1, 1, 0.95, 0.6, 0);
  cairo_set_source(cr, beam);
  cairo_fill(cr);
  cairo_pattern_destroy(beam);
  // The dome is filled pale and translucent before the pilot. The same half-disc is rebuilt after
  // the pilot and only outlined, so the pilot sits inside the glass with the rim drawn over it.
  cairo_new_path(cr);
  cairo_arc(cr, 0, -4, 26, kPi, 2 * kPi);
  cairo_close_path(cr);
  SetColour(cr, WithAlpha(Lighter(palette::kSky, 0.55), 0.95));
  cairo_fill(cr);
  EllipsePath(cr, 0, -16, 12, 11);
  FillOutlined(cr, pilot);
  Eye(cr, -4.5, -18, 4, 5, 0, 0.2);
  Eye(cr, 4.5, -18, 4, 5, 0, 0.2);
  cairo_new_path(cr);
  cairo_arc(cr, 0, -4, 26, kPi, 2 * kPi);
  cairo_close_path(cr);
  Outline(cr);
  Gloss(cr, -12, -20, 6, 3.5, 0.8);
  // The hull, 28 tall around y 0, is drawn after the dome and pilot and covers the dome's flat
  // base at y -4.
  EllipsePath(cr, 0, 0, 50, 14);
  FillOutlined(cr, palette::kSilver);
  const Colour lights[] = {palette::kCoral, palette::kSunflower, palette::kTeal,
                           palette::kSunflower, palette::kCoral};
  for (int i = 0; i < 5; ++i) {
    // Five lights 18 apart run from x -36 to 36. Their y drops 1.8 per step out from the middle
    // (6, 4.2, 2.4), so they follow the hull's curve.
    const double x = (i - 2) * 18;
    const double y = 6 - std::abs(i - 2) * 1.8;
    EllipsePath(cr, x, y, 4, 3.5);
    FillOutlined(cr, lights[i], 1.5);
  }
  cairo_restore(cr);
}

// A round animal head with its feet tucked under it; ears say which animal it is.
enum class Ears { kRound, kPointed, kLong, kNone };
// Drawn back to front: feet at cy + 0.95 r, then ears, then the head ellipse (r by 0.92 r) over
// the bases of both, then the face. Ears::kNone skips the ears.
void Critter(cairo_t* cr, double cx, double cy, double r, Colour fur, Ears ears) {
  for (const double side : {-1.0, 1.0}) {
    EllipsePath(cr, cx + side * r * 0.45, cy + r * 0.95, r * 0.32, r * 0.2);
    FillOutlined(cr, Darker(fur, 0.1), 1.5);
  }
  for (const double side : {-1.0, 1.0}) {
    switch (ears) {
      case Ears::kRound:
        EllipsePath(cr, cx + side * r * 0.72, cy - r * 0.72, r * 0.34, r * 0.34);
        FillOutlined(cr, fur, 1.5);
        break;
      case Ears::kPointed:
        cairo_move_to(cr, cx + side * r * 0.25, cy - r * 0.85);
        cairo_line_to(cr, cx + side * r * 0.85, cy - r * 1.3);
        cairo_line_to(cr, cx + side * r * 0.9, cy - r * 0.45);
        cairo_close_path(cr);
        FillOutlined(cr, fur, 1.5);
        break;
      case Ears::kLong:
        EllipsePath(cr, cx + side * r * 0.35, cy - r * 1.25, r * 0.22, r * 0.6);
        FillOutlined(cr, fur, 1.5);
        break;
      case Ears::kNone:
        break;
    }
  }
  EllipsePath(cr, cx, cy, r, r * 0.92);
  FillOutlined(cr, fur, 2);
  Eye(cr, cx - r * 0.34, cy - r * 0.1, r * 0.2, r * 0.24, 0, 0.2);
  Eye(cr, cx + r * 0.34, cy - r * 0.1, r * 0.2, r * 0.24, 0, 0.2);
  // new_sub_path keeps the mouth from joining the previous point. The arc from 0.2π to 0.8π passes
  // π/2, straight down in y-down space, so it bows below the eyes as a smile; it is only outlined.
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy + r * 0.22, r * 0.22, kPi * 0.2, kPi * 0.8);
  Outline(cr, 1.5);
  Blush(cr, cx - r * 0.6, cy + r * 0.3, r * 0.16, r * 0.1);
  Blush(cr, cx + r * 0.6, cy + r * 0.3, r * 0.16, r * 0.1);
}

// --- the nine scenes, each filling the card's window (kSceneWidth x kSceneHeight) --------

constexpr double kW = kSceneWidth, kH = kSceneHeight;

void CansScene(cairo_t* cr) {
  Fill(cr, Rgb(0xFCE9CB), Rgb(0xF3CD9E), kH);
  // Stripes 11 wide every 24 units from x 6 give six of them (6, 30, … 126). They share one path
  // and are filled once at 25% white.
  for (double x = 6; x < kW; x += 24) cairo_rectangle(cr, x, 0, 11, kH);
  SetColour(cr, WithAlpha(palette::kWhite, 0.25));
  cairo_fill(cr);
  constexpr double kBoard = 84;
  Shop::Board(cr, -5, kW + 5, kBoard, 8, 8);
  const double width = 36;
  // The middle can lights up, as in the game.
  Glow(cr, kW / 2, kBoard - 22, 44, WithAlpha(Rgb(0xFFE45C), 0.95));
  // The side cans stand 42 either side of the middle at kBoard + 6. The middle can is drawn last,
  // after the glow centred 22 above the board.
  Shop::Can(cr, 0, kW / 2 - 42, kBoard + 6, width, false);
  Shop::Can(cr, 1, kW / 2 + 42, kBoard + 6, width, false);
  Shop::Can(cr, 2, kW / 2, kBoard + 6, width, true);
  Sparkle(cr, kW / 2 + 24, 20, 7, palette::kWhite);
  Sparkle(cr, kW / 2 - 26, 28, 5, palette::kSunflower);
}

void TreasureScene(cairo_t* cr) {
  Fill(cr, Rgb(0x6CC6F0), Rgb(0xD9F2FB), kH * 0.62);
  cairo_rectangle(cr, 0, kH * 0.5, kW, kH);
  Fill(cr, Rgb(0x2F9BD8), Rgb(0x5CC1E8), kH);
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, kW, kH * 0.5);
  cairo_clip(cr);
  Fill(cr, Rgb(0x6CC6F0), Rgb(0xD9F2FB), kH * 0.5);
  cairo_restore(cr);
  Scenery::Cloud(cr, 30, 18, 36);
  // The sandy island.
  const Scenery::Point beach[] = {{-10, 92}, {40, 76}, {100, 74}, {kW + 10, 88}};
  Scenery::Hill(cr, beach, kH + 10, Rgb(0xF6D88E));
  // A palm leaning over it.
  cairo_move_to(cr, 118, 80);
  cairo_curve_to(cr, 116, 60, 110, 40, 100, 26);
  StrokeOutlined(cr, 6, palette::kWood, 1.5);
  // Each frond is a leaf 26 long built at the crown and rotated. The angles fan out from up-left
  // (-2.6 rad) over the top to just below the right (0.3 rad).
  for (const double angle : {-2.6, -1.9, -1.2, -0.4, 0.3}) {
    cairo_save(cr);
    cairo_translate(cr, 100, 26);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, 8, -6, 18, -5, 26, 2);
    cairo_curve_to(cr, 18, 2, 8, 3, 0, 0);
    FillOutlined(cr, palette::kGrass, 1.5);
    cairo_restore(cr);
  }
  // The chest, open and full of gold.
  const double cx = 56, bottom = 94;
  Glow(cr, cx, bottom - 34, 40, WithAlpha(palette::kSunflower, 0.9));
  // The lid's back goes first, then the coins, then the box front. The box hides the coins' lower
  // halves, and the lid shows behind them.
  cairo_move_to(cr, cx - 30, bottom - 30);
  cairo_line_to(cr, cx - 26, bottom - 58);
  cairo_line_to(cr, cx + 26, bottom - 58);
  cairo_line_to(cr, cx + 30, bottom - 30);
  cairo_close_path(cr);
  FillOutlined(cr, Darker(palette::kWood, 0.2), 2);
  for (int i = 0; i < 7; ++i) {
    // Coins are 7 apart from cx - 21. Odd ones sit 4 higher, and the middle three (i 2 to 4) sit 4
    // more, so the heap peaks in the middle: i 0 at y 62, i 3 at y 54.
    const double x = cx - 21 + i * 7, y = bottom - 32 - (i % 2) * 4 - (i > 1 && i < 5 ? 4 : 0);
    EllipsePath(cr, x, y, 5.5, 4.5);
    FillOutlined(cr, palette::kSunflower, 1.2);
  }
  RoundedRectPath(cr, cx - 30, bottom - 30, 60, 30, 4);
  FillOutlined(cr, palette::kWood, 2);
  // The two bands, 4 wide at cx - 20 and cx + 16, both span 16 to 20 units from the centre, one on
  // each side.
  for (const double x : {cx - 20, cx + 16}) {
    cairo_rectangle(cr, x, bottom - 30, 4, 30);
    FillOutlined(cr, palette::kSunflower, 1.2);
  }
  RoundedRectPath(cr, cx - 5, bottom - 24, 10, 11, 2);
  FillOutlined(cr, palette::kSunflower, 1.5);
  Sparkle(cr, cx + 20, bottom - 58, 6, palette::kWhite);
  Sparkle(cr, cx - 22, bottom - 52, 4.5, palette::kWhite);
  EllipsePath(cr, cx + 38, bottom + 2, 6, 4);
  FillOutlined(cr, palette::kSunflower, 1.5);
}

void FerrisWheelScene(cairo_t* cr) {
  Fill(cr, Rgb(0x1E2A66), Rgb(0x4B3F8F), kH);
  NightStars(cr, {{12, 14}, {30, 40}, {124, 12}, {110, 44}, {20, 70}, {132, 70}, {56, 8}});
  // A crescent moon.
  EllipsePath(cr, 122, 24, 11, 11);
  FillOutlined(cr, Rgb(0xFFF1B0), 1.5);
  // A dark disc shifted 6 right and 4 up covers all of the moon but its lower-left rim, leaving
  // the crescent.
  EllipsePath(cr, 128, 20, 9, 9);
  SetColour(cr, Rgb(0x2A3274));
  cairo_fill(cr);
  const double cx = 68, cy = 52, r = 38;
  Glow(cr, cx, cy, r * 1.5, WithAlpha(Rgb(0xFF9BD0), 0.35));
  // The legs run from the hub to the ground 26 either side. They are stroked before the wheel, so
  // the spokes and rim lie over their tops.
  for (const double side : {-1.0, 1.0}) {
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + side * 26, kH - 8);
  }
  StrokeOutlined(cr, 4, palette::kSilver, 1.5);
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
  }
  SetColour(cr, WithAlpha(palette::kSilver, 0.8));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  StrokeOutlined(cr, 4, palette::kCoral, 1.5);
  for (int i = 0; i < 16; ++i) {
    // Offsets keep things apart. Spokes sit at multiples of π/4, wagons π/8 past each spoke, and
    // lamps at odd multiples of π/16, each between a spoke and a wagon.
    const double a = i * kPi / 8 + kPi / 16;
    Glow(cr, cx + std::cos(a) * r, cy + std::sin(a) * r, 5, WithAlpha(palette::kSunflower, 0.9));
    EllipsePath(cr, cx + std::cos(a) * r, cy + std::sin(a) * r, 1.8, 1.8);
    SetColour(cr, Rgb(0xFFF6C9));
    cairo_fill(cr);
  }
  const Colour wagons[] = {palette::kSunflower, palette::kTeal, palette::kPink,   palette::kSky,
                           palette::kOrange,    palette::kLeaf, palette::kViolet, palette::kCoral};
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4 + kPi / 8;
    const double x = cx + std::cos(a) * r, y = cy + std::sin(a) * r;
    // Each wagon hangs below its rim point, from 2 to 9 units under it.
    cairo_move_to(cr, x - 6, y + 2);
    cairo_line_to(cr, x + 6, y + 2);
    cairo_line_to(cr, x + 5, y + 9);
    cairo_line_to(cr, x - 5, y + 9);
    cairo_close_path(cr);
    FillOutlined(cr, wagons[i], 1.5);
  }
  EllipsePath(cr, cx, cy, 5, 5);
  FillOutlined(cr, palette::kSunflower, 1.5);
  // The ground is drawn last and hides the legs' feet at kH - 8.
  const Scenery::Point ground[] = {{-10, kH - 8}, {70, kH - 12}, {kW + 10, kH - 6}};
  Scenery::Hill(cr, ground, kH + 10, Rgb(0x2E5E4A));
}

void CircleScene(cairo_t* cr) {
  Fill(cr, Rgb(0x9BD96A), Rgb(0x5FB445), kH);
  const double cx = kW / 2, cy = kH / 2 + 6;
  // One ellipse path (radii 52 and 34) is stroked twice: first a 12-wide sand track, then a thin
  // dark line along its middle.
  EllipsePath(cr, cx, cy, 52, 34);
  SetColour(cr, WithAlpha(Rgb(0xF3DDA6), 0.95));
  cairo_set_line_width(cr, 12);
  cairo_stroke_preserve(cr);
  SetColour(cr, WithAlpha(Darker(palette::kGrass, 0.25), 0.6));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  Scenery::Flower(cr, cx, cy + 8, 12, palette::kPink);
  Scenery::Flower(cr, cx - 10, cy + 12, 9, palette::kSunflower);
  // Animals standing round the circle; the back ones first.
  struct Spot {
    double angle;
    Colour fur;
    Ears ears;
  };
  const Spot spots[] = {{-2.2, palette::kWhite, Ears::kLong},
                        {-0.95, palette::kOrange, Ears::kPointed},
                        {-kPi / 2 - 0.0, palette::kSunflower, Ears::kNone},
                        {2.55, palette::kPink, Ears::kPointed},
                        {0.6, palette::kLeaf, Ears::kNone},
                        {kPi / 2, Rgb(0xC98A52), Ears::kRound}};
  for (const Spot& spot : spots) {
    // Animals stand on the track's own ellipse. Angle π/2 gives (cx, cy + 34), the front middle;
    // negative angles fall on the upper, far side.
    const double x = cx + std::cos(spot.angle) * 52;
    const double y = cy + std::sin(spot.angle) * 34;
    GroundShadow(cr, x, y + 2, 11, 3);
    // The head centre sits 11 above the spot. With r 11, the feet (0.95 r below centre) land just
    // above the ground shadow at y + 2.
    Critter(cr, x, y - 11, 11, spot.fur, spot.ears);
  }
}

void PondScene(cairo_t* cr) {
  Fill(cr, Rgb(0x8ED36A), Rgb(0x64B84C), kH);
  // The pond has x radius 65 and y radius 50 around a centre 4 below the middle, so it spans y 10
  // to 110. The water gradient below runs from y 8 to 112, darker at the far edge.
  EllipsePath(cr, kW / 2, kH / 2 + 4, kW / 2 - 4, kH / 2 - 6);
  cairo_pattern_t* water = cairo_pattern_create_linear(0, 8, 0, kH);
  cairo_pattern_add_color_stop_rgb(water, 0, 0.22, 0.55, 0.86);
  cairo_pattern_add_color_stop_rgb(water, 1, 0.5, 0.8, 0.95);
  cairo_set_source(cr, water);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(water);
  Outline(cr);
  // Ripples are flattened ellipses, 1.5 r wide and 0.55 r tall, only stroked.
  for (const auto& [x, y, r] : {std::tuple{30.0, 30.0, 9.0}, {110.0, 82.0, 7.0}}) {
    EllipsePath(cr, x, y, r * 1.5, r * 0.55);
    SetColour(cr, WithAlpha(palette::kWhite, 0.5));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  // A lily pad with a flower.
  cairo_move_to(cr, 112, 28);
  // After a move_to at the centre, the arc from 0.62π round to 2.38π leaves a disc with a 0.24π
  // wedge cut out, centred on straight down.
  cairo_arc(cr, 112, 28, 13, kPi * 0.62, kPi * 2.38);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kLeaf, 1.5);
  Scenery::Flower(cr, 112, 32, 9, palette::kPink);
  // Facing left at length 38, the first fish's mouth sits near x 32; the bubbles drawn below rise
  // up-left from x 26 ahead of it.
  SmallFish(cr, 48, 56, 38, true, palette::kOrange);
  SmallFish(cr, 94, 66, 30, false, palette::kCoral);
  SmallFish(cr, 60, 86, 26, false, palette::kSunflower);
  for (const auto& [x, y, r] : {std::tuple{26.0, 48.0, 2.6}, {22.0, 40.0, 1.8}}) {
    EllipsePath(cr, x, y, r, r);
    SetColour(cr, WithAlpha(palette::kWhite, 0.8));
    cairo_fill_preserve(cr);
    Outline(cr, 1);
  }
}

void GhostHouseScene(cairo_t* cr) {
  Fill(cr, Rgb(0x3B2A6E), Rgb(0x8A5BB0), kH);
  NightStars(cr, {{14, 12}, {40, 30}, {132, 50}, {96, 10}, {8, 44}});
  Glow(cr, 118, 22, 28, WithAlpha(Rgb(0xFFF1B0), 0.4));
  EllipsePath(cr, 118, 22, 14, 14);
  FillOutlined(cr, Rgb(0xFFF1B0), 1.5);
  // The hill is drawn before the house, so the house stands in front of it.
  const Scenery::Point hill[] = {{-10, 96}, {60, 90}, {kW + 10, 98}};
  Scenery::Hill(cr, hill, kH + 10, Rgb(0x3E5B45));
  // A crooked house with warm lit windows.
  const Colour wall = Rgb(0x6C5A8E);
  // The walls lean slightly: the left side moves from x 26 to 28, the right from 88 to 86, and the
  // top slopes from y 50 to 46.
  cairo_move_to(cr, 26, 96);
  cairo_line_to(cr, 28, 50);
  cairo_line_to(cr, 86, 46);
  cairo_line_to(cr, 88, 96);
  cairo_close_path(cr);
  FillOutlined(cr, wall, 2);
  cairo_move_to(cr, 20, 52);
  cairo_line_to(cr, 54, 18);
  cairo_line_to(cr, 94, 48);
  cairo_close_path(cr);
  FillOutlined(cr, Rgb(0x3C2F5A), 2);
  // The chimney comes after the roof, so it sits over the roof line.
  RoundedRectPath(cr, 66, 20, 8, 16, 1);
  FillOutlined(cr, Rgb(0x3C2F5A), 1.5);
  // Each window gets a glow, then its pane, then a bar down its middle.
  for (const auto& [x, y] : {std::pair{38.0, 58.0}, {64.0, 56.0}}) {
    Glow(cr, x + 6, y + 7, 14, WithAlpha(palette::kSunflower, 0.55));
    RoundedRectPath(cr, x, y, 12, 14, 3);
    FillOutlined(cr, Rgb(0xFFD75A), 1.5);
    cairo_move_to(cr, x + 6, y);
    cairo_line_to(cr, x + 6, y + 14);
    Outline(cr, 1.2);
  }
  RoundedRectPath(cr, 48, 76, 14, 20, 6);
  FillOutlined(cr, Rgb(0x8A5A36), 1.5);
  // The friendly ghost floating out beside it.
  const double gx = 112, gy = 66;
  Glow(cr, gx, gy + 2, 26, WithAlpha(palette::kWhite, 0.4));
  // The ghost's outline goes up the left side, over a half circle of radius 15, and down the right
  // side. Three curves then run back along the hem, each 10 wide and dipping to gy + 22: 127 to
  // 117, 117 to 107, 107 to 97, which is gx - 15, where it started.
  cairo_move_to(cr, gx - 15, gy + 16);
  cairo_line_to(cr, gx - 15, gy);
  cairo_arc(cr, gx, gy, 15, kPi, 2 * kPi);
  cairo_line_to(cr, gx + 15, gy + 16);
  for (int i = 0; i < 3; ++i) {
    const double x = gx + 15 - i * 10;
    cairo_curve_to(cr, x - 2, gy + 22, x - 8, gy + 22, x - 10, gy + 16);
  }
  cairo_close_path(cr);
  FillOutlined(cr, palette::kWhite, 2);
  Eye(cr, gx - 5, gy - 2, 3.4, 4.2, -0.3, 0);
  Eye(cr, gx + 5, gy - 2, 3.4, 4.2, -0.3, 0);
  EllipsePath(cr, gx, gy + 6, 3, 2.5);
  SetColour(cr, palette::kInk);
  cairo_fill(cr);
  Blush(cr, gx - 9, gy + 4, 2.6, 1.6);
  Blush(cr, gx + 9, gy + 4, 2.6, 1.6);
}

void SpaceScene(cairo_t* cr) {
  Fill(cr, Rgb(0x131B4A), Rgb(0x3A2A78), kH);
  NightStars(cr, {{10, 10}, {30, 60}, {64, 14}, {124, 30}, {100, 96}, {16, 96}, {134, 78}});
  // A ringed planet.
  const double px = 34, py = 34;
  EllipsePath(cr, px, py, 20, 20);
  FillOutlined(cr, palette::kOrange, 2);
  // The two bands, 4 high at y -8 and +4 from the centre, are clipped to the planet's disc so they
  // stop at its edge.
  cairo_save(cr);
  EllipsePath(cr, px, py, 20, 20);
  cairo_clip(cr);
  for (const double y : {-8.0, 4.0}) cairo_rectangle(cr, px - 22, py + y, 44, 4);
  SetColour(cr, WithAlpha(palette::kCoral, 0.6));
  cairo_fill(cr);
  cairo_restore(cr);
  // The ring is tilted -0.35 rad about the planet's centre and stroked as a whole ellipse, drawn
  // over the planet.
  cairo_save(cr);
  cairo_translate(cr, px, py);
  cairo_rotate(cr, -0.35);
  EllipsePath(cr, 0, 0, 32, 7);
  SetColour(cr, palette::kInk);
  // A 5.5-wide ink stroke under a 3-wide gold one leaves a dark border of 1.25 on each side.
  cairo_set_line_width(cr, 5.5);
  cairo_stroke_preserve(cr);
  SetColour(cr, palette::kSunflower);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_restore(cr);
  Gloss(cr, px - 7, py - 9, 6, 3.5, 0.6);
  // Widths 62 and 44 scale the saucer model to 0.62 and 0.44, tilted opposite ways.
  Saucer(cr, 96, 40, 62, 0.12, palette::kLeaf);
  Saucer(cr, 56, 86, 44, -0.18, palette::kPink);
}

void PaintScene(cairo_t* cr) {
  // The painter's room of the game: a warm wall with flags, a wooden floor,
  // and on the easel a little boat painted on the sea.
  Fill(cr, Rgb(0xFDEBD0), Rgb(0xF5D3A7), kH);
  const Colour flags[] = {palette::kCoral, palette::kSunflower, palette::kBlue, palette::kLeaf,
                          palette::kOrange, palette::kViolet, palette::kPink};
  for (int i = 0; i < 7; ++i) {
    // Flags are 19.5 apart from x 4, each 16 wide. sag = 3 sin((i + 0.5)π/7) is about 0.67 at
    // either end and 3 at i = 3, so the line hangs lowest in the middle. The last flag ends at
    // 137, inside the 138-wide window.
    const double x = 4 + i * 19.5, sag = 3 * std::sin((i + 0.5) * kPi / 7);
    cairo_move_to(cr, x, 2 + sag);
    cairo_line_to(cr, x + 16, 2 + sag);
    cairo_line_to(cr, x + 8, 15 + sag);
    cairo_close_path(cr);
    FillOutlined(cr, flags[i], 1.5);
  }
  // The floor reaches 2 past both edges, so its side outlines fall outside the window.
  cairo_rectangle(cr, -2, 86, kW + 4, 40);
  FillOutlined(cr, palette::kWood, 2);
  // The easel's legs, then the canvas on it.
  for (const auto& [top, foot] : {std::pair{60.0, 36.0}, std::pair{78.0, 102.0}}) {
    // The easel legs splay from tops at x 60 and 78 to feet at 36 and 102. They are drawn before
    // the canvas, which covers their tops.
    cairo_move_to(cr, top, 16);
    cairo_line_to(cr, foot, 92);
    StrokeOutlined(cr, 4, Darker(palette::kWood, 0.1), 1.5);
  }
  const double cx = 28, cy = 20, cw = 84, ch = 50;
  cairo_rectangle(cr, cx, cy, cw, ch);
  FillOutlined(cr, Rgb(0x9ED8F5), 2);
  // The painting is clipped to the canvas. The sea band from cy + 36 is 20 high and would
  // otherwise run 6 below the canvas.
  cairo_save(cr);
  cairo_rectangle(cr, cx, cy, cw, ch);
  cairo_clip(cr);
  cairo_rectangle(cr, cx, cy + 36, cw, 20);
  FillOutlined(cr, palette::kBlue, 1.5);
  EllipsePath(cr, cx + 14, cy + 12, 6, 6);
  FillOutlined(cr, palette::kSunflower, 1.5);
  cairo_move_to(cr, cx + 30, cy + 34);
  cairo_line_to(cr, cx + 62, cy + 34);
  cairo_line_to(cr, cx + 56, cy + 42);
  cairo_line_to(cr, cx + 36, cy + 42);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kCoral, 1.5);
  cairo_move_to(cr, cx + 46, cy + 34);
  cairo_line_to(cr, cx + 46, cy + 6);
  cairo_line_to(cr, cx + 62, cy + 33);
  cairo_line_to(cr, cx + 46, cy + 33);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kWhite, 1.5);
  cairo_move_to(cr, cx + 44, cy + 10);
  cairo_line_to(cr, cx + 34, cy + 32);
  cairo_line_to(cr, cx + 44, cy + 32);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kSunflower, 1.5);
  cairo_restore(cr);
  // The canvas outline is stroked again after restore, with the clip gone, giving a full-width
  // frame over the painting's clipped edges.
  cairo_rectangle(cr, cx, cy, cw, ch);
  Outline(cr, 2);
  RoundedRectPath(cr, cx - 4, cy + ch - 1, cw + 8, 5, 2);
  FillOutlined(cr, palette::kWood, 1.5);
  // Three pots of paint, the middle one dripping over its edge.
  struct Pot {
    double x;
    Colour paint;
  };
  for (const Pot pot :
       {Pot{32, palette::kBlue}, Pot{74, palette::kCoral}, Pot{114, palette::kLeaf}}) {
    // Each pot has a silver body from top 80 down to a rounded base near 109, a paint band, the
    // paint surface ellipse on top, and a highlight.
    const double top = 80, bottom = 109, rx = 16;
    cairo_move_to(cr, pot.x - rx, top);
    cairo_line_to(cr, pot.x - rx + 2, bottom - 3);
    cairo_curve_to(cr, pot.x - rx + 4, bottom + 2, pot.x + rx - 4, bottom + 2, pot.x + rx - 2,
                   bottom - 3);
    cairo_line_to(cr, pot.x + rx, top);
    cairo_close_path(cr);
    FillOutlined(cr, palette::kSilver, 2);
    // The paint band's lower edge dips into a tongue reaching top + 16 just right of pot.x.
    cairo_move_to(cr, pot.x - rx + 1, top + 2);
    cairo_line_to(cr, pot.x + rx - 1, top + 2);
    cairo_line_to(cr, pot.x + rx - 1, top + 8);
    cairo_curve_to(cr, pot.x + 6, top + 8, pot.x + 5, top + 16, pot.x + 1, top + 16);
    cairo_curve_to(cr, pot.x - 3, top + 16, pot.x - 3, top + 8, pot.x - rx + 1, top + 9);
    cairo_close_path(cr);
    FillOutlined(cr, pot.paint, 1.5);
    EllipsePath(cr, pot.x, top, rx, 5);
    FillOutlined(cr, pot.paint, 2);
    Gloss(cr, pot.x - 6, top - 1, 6, 1.8, 0.6);
  }
  // A brush leaning on the middle pot.
  cairo_move_to(cr, 84, 80);
  cairo_line_to(cr, 102, 56);
  StrokeOutlined(cr, 4, palette::kWood, 1.5);
  // The bristles continue the handle's line from (102, 56) as a shorter, thicker violet stroke.
  cairo_move_to(cr, 102, 56);
  cairo_line_to(cr, 108, 47);
  StrokeOutlined(cr, 6, palette::kViolet, 1.5);
}

void ZooScene(cairo_t* cr) {
  Fill(cr, Rgb(0x7CCBF2), Rgb(0xD6F1FB), kH * 0.7);
  Scenery::Cloud(cr, 108, 18, 34);
  const Scenery::Point grass[] = {{-10, 82}, {70, 78}, {kW + 10, 84}};
  Scenery::Hill(cr, grass, kH + 10, palette::kLeaf);
  // A giraffe stretching up at the back.
  const Colour hide = Rgb(0xF5BE4A);
  // The neck is a single 12-wide stroke from the ground at (34, 92) up to (40, 32). The head drawn
  // later covers its top.
  cairo_move_to(cr, 34, 92);
  cairo_line_to(cr, 40, 32);
  StrokeOutlined(cr, 12, hide, 2);
  // The three spots are collected in one path and filled once after the loop.
  for (const auto& [x, y] : {std::pair{38.0, 46.0}, {36.0, 62.0}, {35.5, 78.0}}) {
    EllipsePath(cr, x, y, 3, 3.5);
  }
  SetColour(cr, Rgb(0xB86D2C));
  cairo_fill(cr);
  for (const double side : {-1.0, 1.0}) {
    cairo_move_to(cr, 40 + side * 4, 22);
    cairo_line_to(cr, 40 + side * 6, 13);
    StrokeOutlined(cr, 2, Darker(hide, 0.2), 1.2);
    EllipsePath(cr, 40 + side * 6, 12, 2.5, 2.5);
    FillOutlined(cr, Rgb(0xB86D2C), 1.2);
  }
  EllipsePath(cr, 42, 28, 12, 9);
  FillOutlined(cr, hide, 2);
  EllipsePath(cr, 49, 31, 6, 5);
  FillOutlined(cr, Lighter(hide, 0.35), 1.5);
  Eye(cr, 39, 25, 2.6, 3.2, 0.3, 0);
  // An elephant beside it.
  const Colour grey = Rgb(0xA6B4C6);
  EllipsePath(cr, 104, 78, 26, 19);
  FillOutlined(cr, grey, 2);
  // The ear is drawn before the head, so the head overlaps it.
  EllipsePath(cr, 86, 62, 11, 14);
  FillOutlined(cr, Darker(grey, 0.1), 2);
  EllipsePath(cr, 100, 62, 15, 14);
  FillOutlined(cr, grey, 2);
  cairo_move_to(cr, 92, 68);
  cairo_curve_to(cr, 86, 76, 88, 86, 94, 88);
  StrokeOutlined(cr, 6, grey, 2);
  Eye(cr, 96, 58, 2.6, 3.2, -0.3, 0);
  Blush(cr, 104, 66, 3, 2);
  // The zoo's fence along the front.
  for (double x = 6; x < kW; x += 16) {
    // Pickets stand every 16 from x 6, nine in all, the last crossing the right edge. Each has a
    // pointed top at y 86 and runs 4 past the bottom, so no bottom outline shows.
    cairo_move_to(cr, x, kH + 4);
    cairo_line_to(cr, x, 90);
    cairo_line_to(cr, x + 4, 86);
    cairo_line_to(cr, x + 8, 90);
    cairo_line_to(cr, x + 8, kH + 4);
    cairo_close_path(cr);
    FillOutlined(cr, palette::kCream, 1.5);
  }
  // The rail reaches past both edges, so only its top and bottom lines show.
  cairo_rectangle(cr, -5, 96, kW + 10, 5);
  FillOutlined(cr, palette::kCream, 1.5);
}

using Scene = void (*)(cairo_t*);
// Game n draws kScenes[n - 1], so this order decides which scene each gameNN picture shows: game01
// the cans, game09 the zoo.
constexpr Scene kScenes[] = {CansScene,   TreasureScene, FerrisWheelScene,
                             CircleScene, PondScene,     GhostHouseScene,
                             SpaceScene,  PaintScene,    ZooScene};

// --- the card ----------------------------------------------------------------------------

void CardFace(cairo_t* cr, Scene scene, double lift, Colour frame) {
  // lift raises the face and scene window, while the dark edge stays at kFaceY + kDepth. The edge
  // therefore shows kDepth + lift: 6 for a due card (lift 0), 9 when pointed (3), 3 when done
  // (-3).
  const double y = kFaceY - lift;
  // The raised edge shows below the face; a lifted card shows more of it.
  RoundedRectPath(cr, kFaceX, kFaceY + kDepth, kFaceWidth, kFaceHeight, 20);
  // The edge is the frame colour darkened by 30%, drawn before the face.
  SetColour(cr, Darker(frame, 0.3));
  cairo_fill_preserve(cr);
  Outline(cr);
  RoundedRectPath(cr, kFaceX, y, kFaceWidth, kFaceHeight, 20);
  FillShaded(cr, frame);
  Outline(cr);

  cairo_save(cr);
  // The scene is clipped to the window's rounded shape.
  RoundedRectPath(cr, kSceneX, kSceneY - lift, kSceneWidth, kSceneHeight, 14);
  cairo_clip(cr);
  // Finer, so the small figures keep light outlines and clear eyes.
  Filters::PaintFiner(cr, kSceneX, kSceneY - lift, kSceneWidth, kSceneHeight, 2,
                      [&](cairo_t* fine) {
                        // Scene functions draw from (0, 0) to (kW, kH); this shift puts that
                        // origin at the window's corner in card coordinates.
                        cairo_translate(fine, kSceneX, kSceneY - lift);
                        scene(fine);
                      });
  cairo_restore(cr);
  // The window outline is stroked after restore, so the clip no longer cuts away its outer half.
  RoundedRectPath(cr, kSceneX, kSceneY - lift, kSceneWidth, kSceneHeight, 14);
  Outline(cr, 2);
  // A shine across the top of the card.
  cairo_save(cr);
  // The shine is clipped to the face, so it cannot spill past the face's rounded edge.
  RoundedRectPath(cr, kFaceX, y, kFaceWidth, kFaceHeight, 20);
  cairo_clip(cr);
  Gloss(cr, kCardWidth / 2.0 - 20, kSceneY - lift + 10, kSceneWidth * 0.42, 9, 0.25);
  cairo_restore(cr);
}

// The soft shadow the card casts on the menu below it.
void CardShadow(cairo_t* cr, double drop, double strength) {
  // The shadow shape is drawn on its own canvas and blurred before it lands on the card. It is 4
  // narrower than the face, sits drop below the raised edge's position, and uses strength as its
  // alpha.
  Filters::PaintFiltered(
      cr, kCardWidth, kCardHeight,
      [&](cairo_t* c) {
        RoundedRectPath(c, kFaceX + 2, kFaceY + kDepth + drop, kFaceWidth - 4, kFaceHeight, 20);
        SetColour(c, WithAlpha(Rgb(0x0E1E48), strength));
        cairo_fill(c);
      },
      [](cairo_surface_t* canvas) { Filters::Blur(canvas, 2); });
}

void DoneBadge(cairo_t* cr) {
  // The badge centre is 12 in from the face's top-right corner, at (150, 19) with radius 15. It
  // overhangs the face's right edge (162) by 3 and stays inside the 170-wide picture.
  constexpr double kX = kFaceX + kFaceWidth - 12, kY = kFaceY + 12, kR = 15;
  // Its shadow is the same disc 2 lower, at 30% ink.
  EllipsePath(cr, kX, kY + 2, kR, kR);
  SetColour(cr, WithAlpha(palette::kInk, 0.3));
  cairo_fill(cr);
  EllipsePath(cr, kX, kY, kR, kR);
  FillOutlined(cr, palette::kLeaf);
  Gloss(cr, kX - 4, kY - 7, 7, 3.5, 0.6);
  cairo_save(cr);
  cairo_translate(cr, kX, kY + 1);
  // Scaling the icon's 100-unit box to 30 fits it inside the badge's 30-unit disc.
  cairo_scale(cr, 0.3, 0.3);
  Icons::Check(cr);
  cairo_restore(cr);
}

void GameCard(cairo_t* cr, int game, CardState state) {
  // game must be 1 to 9; AddMenuPictures passes only those.
  const Scene scene = kScenes[game - 1];
  switch (state) {
    case CardState::kDue:
      // A due card casts a shadow dropped 2 at 45% and rests at lift 0.
      CardShadow(cr, 2, 0.45);
      CardFace(cr, scene, 0, palette::kCream);
      break;
    case CardState::kDone:
      // Pressed flat and faded, so the games still to play stand out; the tick says why.
      Filters::PaintFiltered(
          cr, kCardWidth, kCardHeight,
          [&](cairo_t* c) { CardFace(c, scene, -kDepth / 2, palette::kCream); },
          [](cairo_surface_t* canvas) { Filters::Fade(canvas, 0.8, 0.25); });
      // The badge is drawn outside the faded canvas, so it keeps full colour on a faded card. Done
      // cards get no CardShadow.
      DoneBadge(cr);
      break;
    case CardState::kPointed:
      // Lifted towards the pointer, framed in gold and glowing: a wide soft haze and a
      // bright rim. The rim stays inside the margin the stop button leaves the first card.
      for (const auto& [width, alpha, blur] : {std::tuple{18.0, 0.6, 3}, {8.0, 1.0, 1}}) {
        // Each pass draws a gold rounded rectangle, stroked and filled, on its own canvas and
        // blurs it. The first pass is 18 wide at 60% with blur 3 for the haze, the second 8 wide
        // and opaque with blur 1 for the rim.
        Filters::PaintFiltered(
            cr, kCardWidth, kCardHeight,
            [&](cairo_t* c) {
              // The rectangle covers the face lifted by 3 (from kFaceY - 3) down to the bottom of
              // the raised edge. Half the stroke width, 9 and then 4, spreads outside it.
              RoundedRectPath(c, kFaceX, kFaceY - 3, kFaceWidth, kFaceHeight + kDepth + 3, 20);
              SetColour(c, WithAlpha(Rgb(0xFFE45C), alpha));
              cairo_set_line_width(c, width);
              cairo_stroke_preserve(c);
              cairo_fill(c);
            },
            [&](cairo_surface_t* canvas) { Filters::Blur(canvas, blur); });
      }
      // The pointed card is lifted 3 and framed in gold, over the glow.
      CardFace(cr, scene, 3, Rgb(0xFFD84A));
      Sparkle(cr, kFaceX + kFaceWidth - 4, kFaceY + 2, 9, palette::kWhite);
      Sparkle(cr, kFaceX + 10, kFaceY + kFaceHeight - 2, 8, palette::kWhite);
      break;
  }
}

// --- the bag -----------------------------------------------------------------------------

// A sack of coins tied with a red ribbon, a rosette on its front. In the
// second frame it has hopped: squashed a little, coins jumping from its mouth.
void Bag(cairo_t* cr, int frame) {
  const bool hop = frame == 1;
  const double cx = 78;
  const double floor = kBagSize - 10;
  // The shadow narrows from 50 to 44 while the bag is in the air.
  GroundShadow(cr, cx, floor, hop ? 44 : 50, 7);
  cairo_save(cr);
  // The transform scales about the bag's bottom centre (cx, floor) to 95% width and 104% height.
  // The extra -4 lifts it: a point on the floor ends 4 × 1.04 ≈ 4.2 above it. For frame 0 the
  // three steps cancel to the identity.
  cairo_translate(cr, cx, floor);
  cairo_scale(cr, hop ? 0.95 : 1.0, hop ? 1.04 : 1.0);
  cairo_translate(cr, -cx, -floor - (hop ? 4 : 0));
  const Colour burlap = Rgb(0xD9A866);
  // Coins heaped in the open mouth.
  for (const auto& [x, y] :
       {std::pair{-14.0, 40.0}, {0.0, 36.0}, {14.0, 40.0}, {-6.0, 44.0}, {8.0, 45.0}}) {
    // Coins come before the body, so the body (from y 52) covers their lower parts.
    EllipsePath(cr, cx + x, y, 10, 7);
    FillOutlined(cr, palette::kSunflower, 2);
  }
  // The body.
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 20, 52);
  cairo_curve_to(cr, cx - 52, 62, cx - 62, floor - 20, cx - 44, floor - 2);
  cairo_curve_to(cr, cx - 20, floor + 6, cx + 20, floor + 6, cx + 44, floor - 2);
  cairo_curve_to(cr, cx + 62, floor - 20, cx + 52, 62, cx + 20, 52);
  cairo_close_path(cr);
  FillOutlined(cr, burlap);
  Gloss(cr, cx - 24, 82, 9, 18, 0.35);
  // The frill above the tie.
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 22, 54);
  cairo_line_to(cr, cx - 30, 44);
  cairo_line_to(cr, cx - 18, 47);
  cairo_line_to(cr, cx - 8, 41);
  cairo_line_to(cr, cx + 4, 46);
  cairo_line_to(cr, cx + 16, 41);
  cairo_line_to(cr, cx + 30, 44);
  cairo_line_to(cr, cx + 22, 54);
  cairo_close_path(cr);
  FillOutlined(cr, Lighter(burlap, 0.1), 2);
  // The ribbon round its neck with a bow.
  RoundedRectPath(cr, cx - 24, 50, 48, 9, 4);
  // The ribbon goes over the join of frill and body; the two bow loops and the knot follow on top.
  FillOutlined(cr, palette::kCoral, 2);
  for (const double side : {-1.0, 1.0}) {
    cairo_move_to(cr, cx, 55);
    cairo_curve_to(cr, cx + side * 10, 44, cx + side * 20, 46, cx + side * 18, 56);
    cairo_curve_to(cr, cx + side * 16, 62, cx + side * 8, 60, cx, 55);
    FillOutlined(cr, palette::kCoral, 2);
  }
  EllipsePath(cr, cx, 55, 4, 4);
  FillOutlined(cr, Darker(palette::kCoral, 0.15), 1.5);
  // The rosette: a gold medal in a pleated ring, ribbons hanging below it.
  const double rosetteX = cx + 4, rosetteY = 92;
  // The ribbon tails come first, so the pleated ring covers their tops. The left tail is blue, the
  // right sky.
  for (const double side : {-1.0, 1.0}) {
    cairo_move_to(cr, rosetteX + side * 4, rosetteY);
    cairo_line_to(cr, rosetteX + side * 14, rosetteY + 32);
    cairo_line_to(cr, rosetteX + side * 8, rosetteY + 28);
    cairo_line_to(cr, rosetteX + side * 4, rosetteY + 34);
    cairo_line_to(cr, rosetteX - side * 2, rosetteY + 4);
    cairo_close_path(cr);
    FillOutlined(cr, side < 0 ? palette::kBlue : palette::kSky, 2);
  }
  cairo_new_path(cr);
  for (int i = 0; i < 24; ++i) {
    const double a = i * kPi / 12;
    // The ring has 24 points 15° apart, alternating radius 22 and 18.5. The first line_to on the
    // fresh path starts it.
    const double r = i % 2 == 0 ? 22 : 18.5;
    cairo_line_to(cr, rosetteX + std::cos(a) * r, rosetteY + std::sin(a) * r);
  }
  cairo_close_path(cr);
  FillOutlined(cr, palette::kBlue, 2);
  EllipsePath(cr, rosetteX, rosetteY, 14, 14);
  FillOutlined(cr, palette::kSunflower, 2);
  Icons::Star(cr, rosetteX, rosetteY + 1, 8.5, Lighter(palette::kSunflower, 0.4));
  // Restore ends the hop transform, so the flying coins and twinkles below are placed unscaled in
  // picture coordinates.
  cairo_restore(cr);

  // Twinkles and jumping coins, kept clear of the bag's top-left corner.
  if (hop) {
    // Two coins fly above the mouth, tilted opposite ways.
    for (const auto& [x, y, a] : {std::tuple{cx - 2, 18.0, -0.4}, {cx + 26, 24.0, 0.5}}) {
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_rotate(cr, a);
      EllipsePath(cr, 0, 0, 8, 6);
      FillOutlined(cr, palette::kSunflower, 2);
      cairo_restore(cr);
    }
    Sparkle(cr, cx + 52, 40, 9, palette::kWhite);
    Sparkle(cr, cx - 44, 66, 7, palette::kSunflower);
  } else {
    Sparkle(cr, cx + 46, 58, 7, palette::kSunflower);
    Sparkle(cr, cx + 28, 16, 8, palette::kWhite);
    Sparkle(cr, cx - 50, 100, 6, palette::kWhite);
  }
}

}  // namespace

void AddMenuPictures(PictureList& pictures) {
  // The program asks for "game0" + the game's number + a (due), b (done) or c (due, pointed at).
  for (int game = 1; game <= 9; ++game) {
    // The names run game01 to game09, since the loop stops at 9.
    const std::string stem = "gfx/menu/game0" + std::to_string(game);
    // Each lambda keeps its own copy of game, so the card number is fixed for each picture
    // whenever its lambda runs.
    pictures.Add(stem + "a.png", kCardWidth, kCardHeight,
                 [game](cairo_t* cr) { GameCard(cr, game, CardState::kDue); });
    pictures.Add(stem + "b.png", kCardWidth, kCardHeight,
                 [game](cairo_t* cr) { GameCard(cr, game, CardState::kDone); });
    pictures.Add(stem + "c.png", kCardWidth, kCardHeight,
                 [game](cairo_t* cr) { GameCard(cr, game, CardState::kPointed); });
  }
  // bag0 is the resting bag and bag1 the hop.
  for (int frame = 0; frame < 2; ++frame) {
    pictures.Add("gfx/diploma/bag" + std::to_string(frame) + ".png", kBagSize, kBagSize,
                 [frame](cairo_t* cr) { Bag(cr, frame); });
  }
}
