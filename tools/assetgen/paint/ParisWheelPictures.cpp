// The Paris wheel game: a fairground on a summer evening with the city and
// its tower against the sunset, the Ferris wheel's turning rim (six and
// eight spokes), its wagons plain and lit, palms, a moon that fills night by
// night, and fireworks as the surprise at the end.
//
// Where things go: the wheel picture is drawn turned about its centre, which
// the program puts at (400, 260); the stand it turns on is part of the
// background. A wagon's centre is its pivot on the rim, 155 pixels from the
// hub; its body fills the box (40, 18, 75, 89) the program takes clicks in.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <tuple>
#include <utility>

#include "Catalogue.h"
#include "Filters.h"
#include "Icons.h"
#include "Scenery.h"
#include "Style.h"

using namespace style;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kScreenWidth = 800, kScreenHeight = 600;
// Stand draws its legs from this same point, so the top of the stand meets the point the wheel
// picture turns about.
constexpr double kHubX = 400, kHubY = 260;
// The city's buildings stand on this line and the sky gradient ends here; below it the gradient
// keeps its last colour, because cairo pads linear gradients by default.
constexpr double kHorizon = 430;
// Grass line shared by the hill, the path, the tents' bases and the stand's platform.
constexpr double kGround = 470;

// The picture's centre is 185, so the 170 rim leaves a 15 px margin for the rim's stroke and the
// glow of its bulbs.
constexpr int kWheelSize = 370;
// Pins sit between the inner ring (170 - 22 = 148) and the rim (170), inside the lattice band.
constexpr double kRimRadius = 170, kPinRadius = 155;

// The wagon's centre x, 155 / 2 = 77.5, is also the click box's centre, 40 + 75 / 2; the box spans
// x 40..115 and y 18..107.
constexpr int kWagonWidth = 155, kWagonHeight = 125;
constexpr double kBoxX = 40, kBoxY = 18, kBoxWidth = 75, kBoxHeight = 89;

constexpr int kMoonFrames = 8, kMoonSize = 110;
// The fireworks strip is as wide as the screen.
constexpr int kFireworkFrames = 12, kFireworksWidth = 800, kFireworksHeight = 330;

const Colour kSteel = Rgb(0xF4EEE2);
const Colour kNight = Rgb(0x2D2A6E);
const Colour kDusk = Rgb(0x8A5BAE);
const Colour kSunset = Rgb(0xFFAE7A);
const Colour kBulb = Rgb(0xFFE680);

// A small repeatable pseudo-random number 0..1 for the nth star or window.
double Scatter(int n, int salt) {
  // The sine is scaled far past 1 and only its fractional part is kept, so the result lies in [0,
  // 1) and the same (n, salt) always gives the same value; using floor instead of truncating keeps
  // negatives in range, e.g. v = -3.25 gives -3.25 - (-4) = 0.75.
  const double v = std::sin(n * 12.9898 + salt * 78.233) * 43758.5453;
  return v - std::floor(v);
}

// --- the background ----------------------------------------------------------------

void EiffelTower(cairo_t* cr, double x, double base, double height, Colour colour) {
  // The base is 0.42 of the height: a 240 tall tower is about 100.8 wide at its feet.
  const double w = height * 0.42;
  // One closed shape: the left leg curves up to just below the apex, meets the spike, the right
  // leg comes down, and the inner arch between the feet at ±0.28w is cut out of it.
  cairo_new_path(cr);
  cairo_move_to(cr, x - w / 2, base);
  cairo_curve_to(cr, x - w * 0.28, base - height * 0.3, x - w * 0.08, base - height * 0.62,
                 x - w * 0.04, base - height * 0.92);
  cairo_line_to(cr, x, base - height);
  cairo_line_to(cr, x + w * 0.04, base - height * 0.92);
  cairo_curve_to(cr, x + w * 0.08, base - height * 0.62, x + w * 0.28, base - height * 0.3,
                 x + w / 2, base);
  cairo_line_to(cr, x + w * 0.28, base);
  cairo_curve_to(cr, x + w * 0.16, base - height * 0.16, x - w * 0.16, base - height * 0.16,
                 x - w * 0.28, base);
  cairo_close_path(cr);
  FillOutlined(cr, colour, 2);
  // Its platforms, and the lights along it.
  for (const double level : {0.3, 0.58}) {
    // The lower platform is wider than the upper one; at height 240 the lower one is 2 * 0.3 *
    // 100.8 ≈ 60 px across, centred 72 px up.
    const double half = w * (level < 0.5 ? 0.3 : 0.13);
    RoundedRectPath(cr, x - half, base - height * level - 3, half * 2, 6, 2);
    FillOutlined(cr, Lighter(colour, 0.1), 1.5);
  }
  // Fourteen lights climb to 90% of the height on alternating sides, even i on the left; their
  // spread shrinks by (1 - t)^1.6 so they follow the legs as they narrow, starting 0.45w out at
  // the base.
  for (int i = 0; i < 14; ++i) {
    const double t = i / 14.0;
    const double side = i % 2 == 0 ? -1 : 1;
    const double y = base - height * t * 0.9;
    const double spread = w * 0.5 * std::pow(1 - t, 1.6) * 0.9;
    Glow(cr, x + side * spread, y, 5, WithAlpha(kBulb, 0.9));
  }
  Glow(cr, x, base - height, 10, WithAlpha(Rgb(0xFFF3B0), 1));
}

void City(cairo_t* cr) {
  const Colour far = Mix(kNight, kDusk, 0.45);
  for (int i = 0; i < 22; ++i) {
    // Buildings are spaced 38 px from x = -10 with up to 10 px jitter, so the last one, starting
    // near 788 and at least 30 wide, runs past the right edge.
    const double x = i * 38 - 10 + Scatter(i, 1) * 10;
    const double w = 30 + Scatter(i, 2) * 22;
    const double h = 24 + Scatter(i, 3) * 46;
    // The extra 40 px reaches below the horizon, where the hill drawn later covers it.
    cairo_rectangle(cr, x, kHorizon - h, w, h + 40);
    SetColour(cr, i % 2 == 0 ? far : Darker(far, 0.1));
    cairo_fill(cr);
    // Roofs: flat, pointed or a little dome, as in old Paris.
    if (i % 3 == 1) {
      cairo_move_to(cr, x - 2, kHorizon - h);
      cairo_line_to(cr, x + w / 2, kHorizon - h - 14);
      cairo_line_to(cr, x + w + 2, kHorizon - h);
      cairo_close_path(cr);
      cairo_fill(cr);
    }
    // Window slots lie on a 10 by 12 grid wherever one fits inside the wall; about 45% pass the
    // Scatter test, and all of them are collected into one path and filled once with bulb colour.
    for (int row = 0; row * 12 + 10 < h; ++row) {
      for (int col = 0; col * 10 + 8 < w; ++col) {
        if (Scatter(i * 31 + row * 7 + col, 4) < 0.55) continue;
        cairo_rectangle(cr, x + 5 + col * 10, kHorizon - h + 8 + row * 12, 4, 6);
      }
    }
    SetColour(cr, WithAlpha(kBulb, 0.8));
    cairo_fill(cr);
  }
  // Drawn after the buildings so the tower stands in front of them, its feet 6 px below the
  // horizon.
  EiffelTower(cr, 150, kHorizon + 6, 240, Darker(far, 0.15));
}

// A striped tent with a pennant and a glowing doorway.
void Tent(cairo_t* cr, double cx, double base, double width, Colour stripe) {
  // The peak is 0.95 of the width above the base: 142.5 px for the 150 wide tent.
  const double top = base - width * 0.95;
  cairo_new_path(cr);
  cairo_move_to(cr, cx - width / 2, base);
  cairo_line_to(cr, cx - width / 2, base - width * 0.45);
  cairo_curve_to(cr, cx - width * 0.3, base - width * 0.6, cx - width * 0.08, top + 20, cx, top);
  cairo_curve_to(cr, cx + width * 0.08, top + 20, cx + width * 0.3, base - width * 0.6,
                 cx + width / 2, base - width * 0.45);
  cairo_line_to(cr, cx + width / 2, base);
  cairo_close_path(cr);
  // The clip keeps the stripes inside the canvas; clip_preserve leaves the outline path for
  // FillShaded, and restore drops the clip again.
  cairo_save(cr);
  cairo_clip_preserve(cr);
  FillShaded(cr, kSteel);
  // Four triangles run from the peak to base spans of width/7 at i = -3, -1, 1, 3; the last one
  // reaches 4/7 of the width past centre, beyond the tent's half width, and is trimmed by the
  // clip.
  for (int i = -3; i <= 3; i += 2) {
    cairo_move_to(cr, cx, top);
    cairo_line_to(cr, cx + i * width / 7.0, base);
    cairo_line_to(cr, cx + (i + 1) * width / 7.0, base);
    cairo_close_path(cr);
  }
  SetColour(cr, stripe);
  cairo_fill(cr);
  cairo_restore(cr);
  Outline(cr);
  // The doorway, warm light inside.
  cairo_move_to(cr, cx - width * 0.14, base);
  cairo_curve_to(cr, cx - width * 0.12, base - width * 0.32, cx + width * 0.12, base - width * 0.32,
                 cx + width * 0.14, base);
  cairo_close_path(cr);
  FillOutlined(cr, Rgb(0xFFD27A), 2);
  // The pennant on its pole.
  cairo_move_to(cr, cx, top);
  cairo_line_to(cr, cx, top - 22);
  StrokeOutlined(cr, 3, kSteel, 1.5);
  cairo_move_to(cr, cx + 1, top - 22);
  cairo_line_to(cr, cx + 20, top - 16);
  cairo_line_to(cr, cx + 1, top - 10);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kSunflower, 1.5);
}

// A string of coloured bulbs hanging from (x0, y0) to (x1, y1).
void BulbString(cairo_t* cr, double x0, double y0, double x1, double y1, double sag) {
  // Both control points sit at the sag height a quarter span either side of the middle, so at t =
  // 0.5 the wire lies 0.75 * sag below the straight line between its ends: sag 60 gives a 45 px
  // dip.
  const double mx = (x0 + x1) / 2, my = (y0 + y1) / 2 + sag;
  cairo_move_to(cr, x0, y0);
  cairo_curve_to(cr, mx - (x1 - x0) / 4, my, mx + (x1 - x0) / 4, my, x1, y1);
  SetColour(cr, palette::kInk);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  const Colour colours[] = {palette::kSunflower, palette::kCoral, palette::kSky, palette::kLeaf,
                            palette::kPink};
  // Eleven bulbs at t = 1/12 .. 11/12, so none sits on an end of the wire; colours cycle through
  // five.
  for (int i = 1; i < 12; ++i) {
    const double t = i / 12.0;
    const double u = 1 - t;
    // The same cubic as the wire.
    const double x = u * u * u * x0 + 3 * u * u * t * (mx - (x1 - x0) / 4) +
                     3 * u * t * t * (mx + (x1 - x0) / 4) + t * t * t * x1;
    const double y = u * u * u * y0 + 3 * u * u * t * my + 3 * u * t * t * my + t * t * t * y1;
    const Colour c = colours[i % 5];
    Glow(cr, x, y + 4, 11, WithAlpha(c, 0.55));
    EllipsePath(cr, x, y + 4, 3.5, 4.5);
    FillOutlined(cr, Lighter(c, 0.3), 1.2);
  }
}

// The legs the wheel turns on, a platform and the ticket booth at its foot.
void Stand(cairo_t* cr) {
  // The main legs run from the hub to 18 px below the ground, 110 px out on each side, with a
  // thinner brace inside each one.
  for (const double side : {-1.0, 1.0}) {
    cairo_move_to(cr, kHubX, kHubY);
    cairo_line_to(cr, kHubX + side * 110, kGround + 18);
    StrokeOutlined(cr, 12, kSteel);
    cairo_move_to(cr, kHubX + side * 30, kHubY + 70);
    cairo_line_to(cr, kHubX + side * 90, kGround - 40);
    StrokeOutlined(cr, 5, Darker(kSteel, 0.1), 2);
  }
  // Crossbar 150 px below the hub, at y 410.
  cairo_move_to(cr, kHubX - 62, kHubY + 150);
  cairo_line_to(cr, kHubX + 62, kHubY + 150);
  StrokeOutlined(cr, 6, Darker(kSteel, 0.08), 2);
  RoundedRectPath(cr, kHubX - 150, kGround + 10, 300, 22, 6);
  FillOutlined(cr, Rgb(0x9C5B3B));
  Gloss(cr, kHubX, kGround + 15, 130, 3, 0.35);
}

void Background(cairo_t* cr) {
  // The pattern can be destroyed right after set_source because cairo keeps its own reference
  // while it is the source.
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, kHorizon);
  for (const auto& [at, colour] : {std::pair{0.0, kNight}, std::pair{0.55, kDusk},
                                   std::pair{0.85, Rgb(0xE58A9A)}, std::pair{1.0, kSunset}}) {
    cairo_pattern_add_color_stop_rgb(sky, at, colour.r, colour.g, colour.b);
  }
  cairo_set_source(cr, sky);
  cairo_paint(cr);
  cairo_pattern_destroy(sky);
  // Sixty stars in the top 250 px; every sixth is a sparkle three times its size, the rest dots of
  // varying brightness.
  for (int i = 0; i < 60; ++i) {
    const double x = Scatter(i, 5) * kScreenWidth;
    const double y = Scatter(i, 6) * 250;
    const double size = 1 + Scatter(i, 7) * 2;
    if (i % 6 == 0) {
      Sparkle(cr, x, y, size * 3, WithAlpha(palette::kWhite, 0.9));
    } else {
      EllipsePath(cr, x, y, size * 0.7, size * 0.7);
      SetColour(cr, WithAlpha(palette::kWhite, 0.5 + 0.4 * Scatter(i, 8)));
      cairo_fill(cr);
    }
  }
  City(cr);

  // The fairground: grass, a lit path, tents, strings of bulbs.
  const Scenery::Point ground[] = {{-10, kGround - 6}, {400, kGround - 14}, {810, kGround - 4}};
  Scenery::Hill(cr, ground, kScreenHeight + 10, Rgb(0x3E7D4A));
  // The path narrows from 140 px at the bottom edge (330..470) to 20 px at the ground line
  // (390..410).
  cairo_move_to(cr, 330, kScreenHeight);
  cairo_curve_to(cr, 360, 540, 380, 500, 390, kGround);
  cairo_line_to(cr, 410, kGround);
  cairo_curve_to(cr, 420, 500, 440, 540, 470, kScreenHeight);
  cairo_close_path(cr);
  FillOutlined(cr, Rgb(0xE8C79A), 2);
  Tent(cr, 700, kGround + 4, 150, palette::kCoral);
  Tent(cr, 560, kGround + 6, 90, palette::kBlue);
  Tent(cr, 250, kGround + 6, 100, palette::kViolet);
  BulbString(cr, 0, 60, 220, 40, 60);
  BulbString(cr, 580, 40, 800, 70, 60);
  // Nine tufts, one about every 92 px, jittered in x and scattered between y 560 and 590.
  for (int i = 0; i < 9; ++i) {
    Scenery::GrassTuft(cr, 30 + i * 92 + Scatter(i, 9) * 30, 560 + Scatter(i, 10) * 30, 16,
                       Rgb(0x4E9A56));
  }
  // The stand is drawn last, over the path, the tents and the grass.
  Stand(cr);
}

// --- the wheel, its wagons ------------------------------------------------------------

void Wheel(cairo_t* cr, int spokes) {
  // The centre is the picture's middle, 185, and everything is laid out around it.
  const double c = kWheelSize / 2.0;
  const Colour bulbs[] = {kBulb, palette::kPink, palette::kSky};
  // Spokes to the rim, and a brace between each pair.
  for (int i = 0; i < spokes; ++i) {
    // Spokes start pointing right and are 60° apart for six, 45° for eight.
    const double a = i * 2 * kPi / spokes;
    cairo_move_to(cr, c, c);
    cairo_line_to(cr, c + std::cos(a) * kRimRadius, c + std::sin(a) * kRimRadius);
    StrokeOutlined(cr, 6, kSteel, 2);
  }
  cairo_new_path(cr);
  // The loop runs to i == spokes, whose angle 2π lands on the first point again, closing the brace
  // ring at radius 95.
  for (int i = 0; i <= spokes; ++i) {
    const double a = i * 2 * kPi / spokes;
    const double x = c + std::cos(a) * 95, y = c + std::sin(a) * 95;
    if (i == 0) {
      cairo_move_to(cr, x, y);
    } else {
      cairo_line_to(cr, x, y);
    }
  }
  StrokeOutlined(cr, 4, Darker(kSteel, 0.08), 1.5);
  // The rim: two rings with lattice between.
  cairo_new_sub_path(cr);
  cairo_arc(cr, c, c, kRimRadius, 0, 2 * kPi);
  StrokeOutlined(cr, 9, kSteel);
  cairo_new_sub_path(cr);
  cairo_arc(cr, c, c, kRimRadius - 22, 0, 2 * kPi);
  StrokeOutlined(cr, 4, kSteel, 2);
  // Four diagonals per spoke, each running from the inner ring at one angle to the rim at the
  // next, 15° on for six spokes; all are stroked together once.
  for (int i = 0; i < spokes * 4; ++i) {
    const double a0 = i * 2 * kPi / (spokes * 4), a1 = (i + 1) * 2 * kPi / (spokes * 4);
    cairo_move_to(cr, c + std::cos(a0) * (kRimRadius - 22), c + std::sin(a0) * (kRimRadius - 22));
    cairo_line_to(cr, c + std::cos(a1) * kRimRadius, c + std::sin(a1) * kRimRadius);
  }
  SetColour(cr, WithAlpha(kSteel, 0.9));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Bulbs all round the rim.
  for (int i = 0; i < 48; ++i) {
    const double a = i * 2 * kPi / 48;
    const double x = c + std::cos(a) * kRimRadius, y = c + std::sin(a) * kRimRadius;
    Glow(cr, x, y, 8, WithAlpha(bulbs[i % 3], 0.7));
    EllipsePath(cr, x, y, 3, 3);
    FillOutlined(cr, Lighter(bulbs[i % 3], 0.4), 1);
  }
  // The pins the wagons hang from.
  for (int i = 0; i < spokes; ++i) {
    // Pins lie at the spokes' angles on kPinRadius, so a wagon placed 155 px from the hub lands on
    // one.
    const double a = i * 2 * kPi / spokes;
    EllipsePath(cr, c + std::cos(a) * kPinRadius, c + std::sin(a) * kPinRadius, 6, 6);
    FillOutlined(cr, palette::kSilver, 2);
  }
  // The hub, a star on it.
  EllipsePath(cr, c, c, 26, 26);
  FillOutlined(cr, palette::kCoral);
  Icons::Star(cr, c, c, 15, palette::kSunflower);
  Gloss(cr, c - 8, c - 12, 10, 5, 0.5);
}

void Wagon(cairo_t* cr, bool lit) {
  const double cx = kWagonWidth / 2.0;
  const double pivot = kWagonHeight / 2.0;
  // With these sizes the tub runs from y 56.5 down to 107, the bottom of the click box.
  const double tubTop = pivot - 6, tubBottom = kBoxY + kBoxHeight;
  const double left = kBoxX, right = kBoxX + kBoxWidth;
  const Colour body = lit ? Rgb(0xFFD447) : palette::kTeal;
  // The glow has radius 76 about (77.5, 70.5), reaching to within 1.5 px of the sides, and is
  // drawn first so it stays behind the wagon.
  if (lit) {
    Glow(cr, cx, pivot + 8, 76, WithAlpha(Rgb(0xFFF1A0), 0.95));
    Scenery::Sunburst(cr, cx, pivot + 8, 76, 14, WithAlpha(Rgb(0xFFF6C8), 0.6));
  }
  // The poles that hold the canopy.
  for (const double x : {left + 10, right - 10}) {
    cairo_move_to(cr, x, kBoxY + 16);
    cairo_line_to(cr, x, tubTop + 4);
    StrokeOutlined(cr, 4, kSteel, 1.5);
  }
  // A scalloped, striped canopy.
  cairo_new_path(cr);
  // The canopy's top arches from (36, 40) over to (119, 40); the loop then returns leftwards in
  // six scallops, each about 83 / 6 ≈ 13.8 px wide and bowing down towards y 48.
  cairo_move_to(cr, left - 4, kBoxY + 22);
  cairo_curve_to(cr, left, kBoxY + 2, right, kBoxY + 2, right + 4, kBoxY + 22);
  for (int i = 5; i >= 0; --i) {
    const double x0 = left - 4 + (right - left + 8) * (i + 1) / 6.0;
    const double x1 = left - 4 + (right - left + 8) * i / 6.0;
    cairo_curve_to(cr, x0, kBoxY + 30, x1, kBoxY + 30, x1, kBoxY + 22);
  }
  cairo_close_path(cr);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  FillShaded(cr, palette::kCream);
  // Stripes on scallops 0, 2 and 4: full-height rectangles that the clip trims to the canopy.
  for (int i = 0; i < 6; i += 2) {
    const double x = left - 4 + (right - left + 8) * i / 6.0;
    cairo_rectangle(cr, x, 0, (right - left + 8) / 6.0, kWagonHeight);
  }
  SetColour(cr, lit ? palette::kOrange : palette::kCoral);
  cairo_fill(cr);
  cairo_restore(cr);
  Outline(cr);
  // A flag on top.
  cairo_move_to(cr, cx, kBoxY + 6);
  cairo_line_to(cr, cx, 4);
  StrokeOutlined(cr, 2.5, kSteel, 1.2);
  cairo_move_to(cr, cx + 1, 4);
  cairo_line_to(cr, cx + 15, 8);
  cairo_line_to(cr, cx + 1, 12);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kSunflower, 1.2);
  // The tub the riders sit in, with a friendly face.
  cairo_new_path(cr);
  cairo_move_to(cr, left, tubTop);
  cairo_line_to(cr, right, tubTop);
  cairo_curve_to(cr, right, tubBottom - 10, right - 10, tubBottom, cx, tubBottom);
  cairo_curve_to(cr, left + 10, tubBottom, left, tubBottom - 10, left, tubTop);
  cairo_close_path(cr);
  FillOutlined(cr, body);
  // A band 6 px wider than the tub, centred on its top edge.
  RoundedRectPath(cr, left - 3, tubTop - 3, right - left + 6, 9, 4);
  FillOutlined(cr, lit ? palette::kCoral : palette::kSunflower, 2);
  const double faceY = tubTop + 24;
  // Angles 1.1π..1.9π lie above each centre in cairo's downward y, so the lit wagon's eyes are
  // closed arches.
  if (lit) {
    for (const double side : {-1.0, 1.0}) {
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx + side * 14, faceY + 2, 6, kPi * 1.1, kPi * 1.9);
    }
    Outline(cr, 2.5);
    cairo_move_to(cr, cx - 10, faceY + 9);
    cairo_curve_to(cr, cx - 7, faceY + 22, cx + 7, faceY + 22, cx + 10, faceY + 9);
    cairo_close_path(cr);
    FillOutlined(cr, Rgb(0xC2413A), 2);
  } else {
    Eye(cr, cx - 14, faceY, 6.5, 8, 0, 0.2);
    Eye(cr, cx + 14, faceY, 6.5, 8, 0, 0.2);
    cairo_new_sub_path(cr);
    // Angles 0.2π..0.8π lie below the centre, giving a smile.
    cairo_arc(cr, cx, faceY + 10, 7, kPi * 0.2, kPi * 0.8);
    Outline(cr, 2);
  }
  Blush(cr, cx - 25, faceY + 12, 5, 3);
  Blush(cr, cx + 25, faceY + 12, 5, 3);
  Gloss(cr, left + 12, tubTop + 18, 5, 10, 0.5);
  // The pivot on the rim's pin.
  EllipsePath(cr, cx, pivot - 6, 5, 5);
  FillOutlined(cr, palette::kSilver, 2);
  if (lit) {
    Sparkle(cr, left - 14, kBoxY + 8, 8, palette::kWhite);
    Sparkle(cr, right + 14, tubBottom - 8, 7, palette::kWhite);
  }
}

// --- palms, the moon, fireworks -----------------------------------------------------------

void Frond(cairo_t* cr, double x, double y, double angle, double length, Colour green) {
  // Each leaf is drawn along +x from the origin and turned by angle; with y pointing down,
  // negative angles turn it upwards. Restore undoes the transform for the caller.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 0);
  // The tip sits at (length, 0.12 length), a little below the axis, so the leaf droops; the midrib
  // stroke below starts 4 px out and stops short of it.
  cairo_curve_to(cr, length * 0.3, -length * 0.22, length * 0.75, -length * 0.18, length,
                 length * 0.12);
  cairo_curve_to(cr, length * 0.7, length * 0.02, length * 0.3, length * 0.12, 0, 0);
  cairo_close_path(cr);
  FillOutlined(cr, green, 2);
  cairo_move_to(cr, 4, 0);
  cairo_curve_to(cr, length * 0.4, -length * 0.1, length * 0.7, -length * 0.06, length * 0.95,
                 length * 0.1);
  SetColour(cr, WithAlpha(Darker(green, 0.4), 0.6));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// A palm tree in a picture width x height, trunk leaning by lean.
void Palm(cairo_t* cr, int width, int height, double lean) {
  // For 190 x 320 with lean -18 the base is at (95, 316) and the crown at (77, 89.6).
  const double baseX = width / 2.0, baseY = height - 4.0;
  const double topX = baseX + lean, topY = height * 0.28;
  const Colour bark = Rgb(0xA8744A), green = Rgb(0x5DBB63);
  GroundShadow(cr, baseX, baseY, width * 0.25, 5);
  // The trunk is 18 px wide at the base and 8 px at the crown.
  cairo_move_to(cr, baseX - 9, baseY);
  cairo_curve_to(cr, baseX - 6, baseY - height * 0.3, topX - lean * 0.2 - 5, topY + 40, topX - 4,
                 topY);
  cairo_line_to(cr, topX + 4, topY);
  cairo_curve_to(cr, topX - lean * 0.2 + 5, topY + 40, baseX + 6, baseY - height * 0.3, baseX + 9,
                 baseY);
  cairo_close_path(cr);
  FillOutlined(cr, bark);
  for (int i = 1; i < 10; ++i) {
    const double t = i / 10.0;
    // x uses t² while y is linear, so the rings follow a trunk that bends most near the crown; all
    // nine are stroked together.
    const double x = baseX + (topX - baseX) * t * t, y = baseY + (topY - baseY) * t;
    cairo_move_to(cr, x - 7, y);
    cairo_line_to(cr, x + 7, y - 3);
  }
  SetColour(cr, WithAlpha(Darker(bark, 0.4), 0.7));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  const double reach = width * 0.48;
  // Seven fronds fan upwards from up-left (-2.7) round to right (-0.25), and two droop, to the
  // right (0.3) and the left (2.85).
  for (const double a : {-2.7, -2.2, -1.7, -1.2, -0.7, -0.25, 0.3, 2.85}) {
    Frond(cr, topX, topY, a, reach, green);
  }
  // The middle coconut sits 5 px lower; all come after the fronds so they lie on top.
  for (const double dx : {-7.0, 6.0, 0.0}) {
    EllipsePath(cr, topX + dx, topY + 8 + (dx == 0 ? 5 : 0), 6, 6);
    FillOutlined(cr, Rgb(0x7A4E2D), 1.5);
  }
}

// A little palm in a flower box.
void PalmInABox(cairo_t* cr) {
  constexpr int kWidth = 150, kHeight = 120;
  const Colour green = Rgb(0x5DBB63);
  // All fronds point upwards from (75, 62); the box drawn next, spanning y 70..116, hides their
  // bases.
  for (const double a : {-2.8, -2.3, -1.9, -1.5, -1.1, -0.7, -0.3}) {
    Frond(cr, kWidth / 2.0, 62, a, 62, green);
  }
  RoundedRectPath(cr, 20, 70, kWidth - 40, kHeight - 74, 8);
  FillOutlined(cr, palette::kCoral);
  for (int i = 0; i < 3; ++i) Icons::Star(cr, 45 + i * 30, 92, 7, palette::kCream);
  Gloss(cr, 50, 76, 24, 3, 0.4);
}

// The moon at phase 0 (a sliver) to 1 (full, and smiling).
void Moon(cairo_t* cr, int frame) {
  const double c = kMoonSize / 2.0, r = 36;
  // Frame 0 gives phase 0.125, a sliver rather than a blank disc, and frame 7 gives 1.0, full.
  const double phase = (frame + 1.0) / kMoonFrames;
  // The glow widens from 36 + 18 * phase and brightens as the moon fills.
  Glow(cr, c, c, r + 18 * phase, WithAlpha(Rgb(0xFFF6D0), 0.35 + 0.4 * phase));
  // The faint full disc lets the dark part still show.
  EllipsePath(cr, c, c, r, r);
  SetColour(cr, WithAlpha(Rgb(0x9FA7D8), 0.35));
  cairo_fill(cr);
  // The lit part: the right half, and the terminator an ellipse across it.
  cairo_new_path(cr);
  // The lit shape runs down the right edge from top to bottom, then back up along a half ellipse
  // whose horizontal radius is across.
  cairo_arc(cr, c, c, r, -kPi / 2, kPi / 2);
  // across is 36 * 0.75 = 27 at phase 0.125, 36 at phase 1, and would be 0 at phase 0.5, so it is
  // held at 0.5 to keep the scaled matrix invertible.
  const double across = std::max(0.5, r * std::abs(1 - 2 * phase));
  // Path points are stored in device space, so restoring the matrix keeps the ellipse as it was
  // scaled.
  cairo_save(cr);
  cairo_translate(cr, c, c);
  cairo_scale(cr, across, r);
  // Below half, arc_negative passes angle 0, bending the terminator right and leaving a crescent;
  // otherwise the arc passes π, adding a left bulge, and at phase 1 it makes the full disc.
  if (phase < 0.5) {
    cairo_arc_negative(cr, 0, 0, 1, kPi / 2, -kPi / 2);
  } else {
    cairo_arc(cr, 0, 0, 1, kPi / 2, 3 * kPi / 2);
  }
  cairo_restore(cr);
  cairo_close_path(cr);
  FillShaded(cr, Rgb(0xFFF1B8));
  cairo_new_path(cr);
  EllipsePath(cr, c, c, r, r);
  Outline(cr, 2);
  // Only the full moon gets craters and a face.
  if (frame == kMoonFrames - 1) {
    for (const auto& [dx, dy, size] :
         {std::tuple{-14.0, -12.0, 6.0}, std::tuple{12.0, 14.0, 4.0}}) {
      EllipsePath(cr, c + dx, c + dy, size, size);
      SetColour(cr, WithAlpha(Rgb(0xE8C878), 0.6));
      cairo_fill(cr);
    }
    for (const double side : {-1.0, 1.0}) {
      cairo_new_sub_path(cr);
      cairo_arc(cr, c + side * 11, c - 2, 5, kPi * 0.15, kPi * 0.85);
    }
    Outline(cr, 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, c, c + 8, 8, kPi * 0.2, kPi * 0.8);
    Outline(cr, 2);
    Blush(cr, c - 20, c + 8, 5, 3);
    Blush(cr, c + 20, c + 8, 5, 3);
  }
  Gloss(cr, c + 12, c - 16, 8, 5, 0.4);
}

// Rockets burst one after another across the sky and fade.
void Fireworks(cairo_t* cr, int frame) {
  struct Burst {
    double x, y, radius;
    int start;
    Colour colour;
  };
  // The six bursts start at frames 0, 2, 4, 5, 6 and 7 of the twelve.
  const Burst bursts[] = {{180, 120, 90, 0, palette::kPink},   {560, 100, 110, 2, kBulb},
                          {380, 180, 80, 4, palette::kSky},    {680, 220, 70, 5, palette::kLeaf},
                          {100, 240, 70, 6, palette::kOrange}, {460, 80, 95, 7, palette::kCoral}};
  for (const Burst& b : bursts) {
    const int age = frame - b.start;
    if (age < 0) {
      continue;
    }
    // On its start frame a burst is only a rocket trail rising from the bottom of the strip to 30
    // px below its centre.
    if (age == 0) {
      // The rocket rising, a trail of sparks behind it.
      cairo_move_to(cr, b.x, kFireworksHeight);
      cairo_line_to(cr, b.x, b.y + 30);
      SetColour(cr, WithAlpha(b.colour, 0.6));
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
      Sparkle(cr, b.x, b.y + 30, 10, palette::kWhite);
      continue;
    }
    // A burst reaches full size at age 3, holds full strength up to age 3, then loses 0.25 a frame
    // and is skipped from age 7; on frame 11 the ages run 11, 9, 7, 6, 5, 4, so only the last
    // three still show, at 0.25, 0.5 and 0.75.
    const double grow = std::min(1.0, age / 3.0);
    const double fade = age <= 3 ? 1.0 : std::max(0.0, 1 - (age - 3) / 4.0);
    if (fade <= 0) continue;
    const double radius = b.radius * grow;
    Glow(cr, b.x, b.y, radius * 0.8, WithAlpha(b.colour, 0.35 * fade));
    for (int i = 0; i < 16; ++i) {
      // Adding the start frame, in radians, turns each burst's ray pattern differently.
      const double a = i * 2 * kPi / 16 + b.start;
      // After age 3 the tips fall 6 px a frame and the inner ends half as much, so the rays tilt
      // as they sink.
      const double droop = age > 3 ? (age - 3) * 6 : 0;
      const double x = b.x + std::cos(a) * radius, y = b.y + std::sin(a) * radius + droop;
      cairo_move_to(cr, b.x + std::cos(a) * radius * 0.45,
                    b.y + std::sin(a) * radius * 0.45 + droop / 2);
      cairo_line_to(cr, x, y);
      SetColour(cr, WithAlpha(b.colour, 0.8 * fade));
      cairo_set_line_width(cr, 3);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke(cr);
      Glow(cr, x, y, 7, WithAlpha(Lighter(b.colour, 0.5), fade));
    }
    // A white flash only at ages 2 and 3.
    if (age == 2 || age == 3) Sparkle(cr, b.x, b.y, 16, WithAlpha(palette::kWhite, fade));
  }
}

}  // namespace

// Each picture is registered with its path, its size and a drawing callback; those sizes must
// match the constants the drawing code uses, and the loop lambdas capture frame by value so each
// callback keeps its own frame.
void AddParisWheelPictures(PictureList& pictures) {
  pictures.Add("gfx/pariswheel/background.png", kScreenWidth, kScreenHeight, Background);
  pictures.Add("gfx/pariswheel/wheel6.png", kWheelSize, kWheelSize,
               [](cairo_t* cr) { Wheel(cr, 6); });
  pictures.Add("gfx/pariswheel/wheel8.png", kWheelSize, kWheelSize,
               [](cairo_t* cr) { Wheel(cr, 8); });
  pictures.Add("gfx/pariswheel/wagon0.png", kWagonWidth, kWagonHeight,
               [](cairo_t* cr) { Wagon(cr, false); });
  pictures.Add("gfx/pariswheel/wagon1.png", kWagonWidth, kWagonHeight,
               [](cairo_t* cr) { Wagon(cr, true); });
  // Palm is given the same width and height it is registered with, which it needs to place the
  // trunk and the crown.
  pictures.Add("gfx/pariswheel/palm0.png", 190, 320, [](cairo_t* cr) { Palm(cr, 190, 320, -18); });
  // Must match kWidth and kHeight inside PalmInABox.
  pictures.Add("gfx/pariswheel/palm1.png", 150, 120, PalmInABox);
  pictures.Add("gfx/pariswheel/palm2.png", 170, 230, [](cairo_t* cr) { Palm(cr, 170, 230, 14); });
  for (int frame = 0; frame < kMoonFrames; ++frame) {
    pictures.Add(NumberedPicture("gfx/pariswheel/moon", frame), kMoonSize, kMoonSize,
                 [frame](cairo_t* cr) { Moon(cr, frame); });
  }
  for (int frame = 0; frame < kFireworkFrames; ++frame) {
    pictures.Add(NumberedPicture("gfx/pariswheel/rewards/fireworks", frame), kFireworksWidth,
                 kFireworksHeight, [frame](cairo_t* cr) { Fireworks(cr, frame); });
  }
}
