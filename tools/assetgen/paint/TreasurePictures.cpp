// The treasure game: a sunny beach with a treasure chest whose lid opens on a
// keypad of numbered gold coins, each coin resting and pressed, a calmer
// beach for senior trainees, and the surprises at the end of a run (a rabbit
// popping out of the sand, a little bat, a friendly snake).
//
// Where things stand: the chest picture is drawn at (200, 60); the coins at
// (345, 185) onwards, three to a row, 55 pixels apart, which is on the
// velvet of the open lid.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "Catalogue.h"
#include "Filters.h"
#include "Rabbit.h"
#include "Scenery.h"
#include "Style.h"

using namespace style;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;

constexpr Colour kSand = Rgb(0xF6DDA6);
constexpr Colour kSandShade = Rgb(0xE6BF7C);
constexpr Colour kSea = Rgb(0x2FA9D6);
constexpr Colour kDeepSea = Rgb(0x1E7FB8);
constexpr Colour kChestWood = Rgb(0x9A5A2E);
constexpr Colour kGold = Rgb(0xF7C531);
constexpr Colour kDeepGold = Rgb(0xD99A1B);
constexpr Colour kVelvet = Rgb(0xB8304A);

// The chest picture: its middle lines up with the middle of the coins.
constexpr int kChestWidth = 452, kChestHeight = 440;
// Half of kChestWidth (452 / 2 = 226), and also the middle of the body (66 + 386) / 2 and of the
// panel (108 + 344) / 2, so the lid, lock plate and light all centre on the same x.
constexpr double kChestMiddle = 226;
// The body box is 320 wide and 130 tall, ending 10 pixels above the bottom of the 440-high
// picture, which leaves room for the ground shadow drawn at kBodyBottom.
constexpr double kBodyLeft = 66, kBodyRight = 386, kBodyTop = 300, kBodyBottom = 430;
constexpr double kLidHeight = 70;
// The open lid's velvet reaches from kBodyTop up to kPanelTop, so a fully open lid shows 300 - 92
// = 208 pixels.
constexpr double kPanelLeft = 108, kPanelRight = 344, kPanelTop = 92;
// Frames 0 to 2 show the closed or lifting lid, and frame 3 onwards the open one; frames 4 and 5
// also twinkle.
constexpr int kChestFrames = 6;
constexpr int kOpenFrame = 3;  // the first frame the coins show on

constexpr int kCoinWidth = 54, kCoinHeight = 55;

// Frame counts for the three surprise animations; RabbitSurprise indexes its per-frame tables with
// frame, so kRabbitFrames must match their length of 10.
constexpr int kRabbitFrames = 10, kBatFrames = 8, kSnakeFrames = 8;
constexpr int kAnimalWidth = 200, kAnimalHeight = 250;

// --- the beach ---------------------------------------------------------------

constexpr double kHorizon = 230;
// Sand starts at kShore and water at kHorizon; Sea, Beach and Island all measure from these two
// lines.
constexpr double kShore = 322;

void Sea(cairo_t* cr) {
  // The gradient runs from the horizon down to 342, deep blue far off and lighter near the beach.
  cairo_pattern_t* water = cairo_pattern_create_linear(0, kHorizon, 0, kShore + 20);
  cairo_pattern_add_color_stop_rgb(water, 0, kDeepSea.r, kDeepSea.g, kDeepSea.b);
  cairo_pattern_add_color_stop_rgb(water, 1, kSea.r, kSea.g, kSea.b);
  cairo_set_source(cr, water);
  // The height is 322 - 230 + 30 = 122, so the water reaches y 352, below the lowest point of the
  // wavy shoreline (kShore + 11), and no sky shows through under the sand's edge.
  cairo_rectangle(cr, 0, kHorizon, kScreenWidth, kShore - kHorizon + 30);
  cairo_fill(cr);
  cairo_pattern_destroy(water);
  // Little white crests, more and closer together near the shore.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Row 0 sits at y 244 with crests of radius 8 spaced 90 apart; row 4 sits at y 316 with radius
  // 20, spaced 66 apart.
  for (int row = 0; row < 5; ++row) {
    const double y = kHorizon + 14 + row * 18;
    const double size = 8 + row * 3;
    // Odd rows start 40 pixels further right, so the crests of neighbouring rows are staggered.
    for (double x = 20 + (row % 2) * 40; x < kScreenWidth; x += 90 - row * 6) {
      // Starting a new sub-path keeps cairo from joining each arc to the end of the previous one
      // with a straight line.
      cairo_new_sub_path(cr);
      // The arc is centred one radius below y and spans 1.25π to 1.75π, the top quarter of the
      // circle, so each crest peaks exactly at y.
      cairo_arc(cr, x, y + size, size, kPi * 1.25, kPi * 1.75);
    }
    // Opacity rises from 0.55 on the far row to 0.87 on the nearest, and the width does the same,
    // so all crests of a row are stroked at once in one colour.
    SetColour(cr, WithAlpha(palette::kWhite, 0.55 + row * 0.08));
    SetLineWidthPixels(cr, 2 + row * 0.4);
    cairo_stroke(cr);
  }
}

// The sand runs up to a wavy line of foam.
void Beach(cairo_t* cr) {
  // Builds a closed region from the wavy line down to the bottom corners of the screen; lift
  // raises the whole line by that many pixels.
  auto shoreline = [&](double lift) {
    cairo_move_to(cr, 0, kShore - lift);
    for (double x = 0; x <= kScreenWidth; x += 10) {
      // The two sines add up to at most 11 pixels either way, so the line stays between kShore -
      // lift - 11 and kShore - lift + 11.
      cairo_line_to(cr, x, kShore - lift + 7 * std::sin(x / 55.0) + 4 * std::sin(x / 23.0));
    }
    cairo_line_to(cr, kScreenWidth, kScreenHeight);
    cairo_line_to(cr, 0, kScreenHeight);
    cairo_close_path(cr);
  };
  // The white fill lifted 6 pixels is mostly covered by the sand filled next at lift 0, leaving
  // only a 6-pixel band of foam along the edge.
  shoreline(6);
  SetColour(cr, WithAlpha(palette::kWhite, 0.85));
  cairo_fill(cr);
  shoreline(0);
  cairo_pattern_t* sand = cairo_pattern_create_linear(0, kShore, 0, kScreenHeight);
  cairo_pattern_add_color_stop_rgb(sand, 0, kSandShade.r, kSandShade.g, kSandShade.b);
  cairo_pattern_add_color_stop_rgb(sand, 0.25, kSand.r, kSand.g, kSand.b);
  cairo_pattern_add_color_stop_rgb(sand, 1, kSandShade.r, kSandShade.g, kSandShade.b);
  cairo_set_source(cr, sand);
  // fill_preserve keeps the sand path so Outline can stroke the same wavy edge.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(sand);
  Outline(cr, 2);
  // Grains and soft ripples in the sand.
  for (int i = 0; i < 160; ++i) {
    // Multiplying by 137.5 and wrapping at the width scatters the grains without randomness, so
    // every run gives the same picture; for example, i = 6 gives 825, which wraps to x 25.
    const double x = std::fmod(i * 137.5, kScreenWidth);
    // The grains stay between y 342 and 600, clear of the foam band.
    const double y = kShore + 20 + std::fmod(i * 61.3, kScreenHeight - kShore - 20);
    EllipsePath(cr, x, y, 1.6, 1.1);
  }
  // All 160 grain ellipses are filled together in one call.
  SetColour(cr, WithAlpha(Darker(kSandShade, 0.2), 0.6));
  cairo_fill(cr);
  for (int i = 0; i < 7; ++i) {
    // There are seven ripples from x 90 to 720, stepping through the rows y 380, 435 and 490.
    const double x = 90 + i * 105, y = 380 + (i % 3) * 55;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y + 40, 40, kPi * 1.3, kPi * 1.7);
  }
  SetColour(cr, WithAlpha(kSandShade, 0.9));
  SetLineWidthPixels(cr, 2.5);
  cairo_stroke(cr);
}

// Background draws the island before Sea, so the water rectangle starting at kHorizon covers its
// lower part.
void Island(cairo_t* cr, double cx) {
  EllipsePath(cr, cx, kHorizon + 4, 70, 16);
  cairo_rectangle(cr, cx - 80, kHorizon + 4, 160, 20);
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, kScreenWidth, kHorizon + 6);
  // The clip keeps only the part of the island ellipse above kHorizon + 6, giving it a flat
  // waterline.
  cairo_clip(cr);
  EllipsePath(cr, cx, kHorizon + 6, 70, 18);
  FillOutlined(cr, Mix(kSand, kSandShade, 0.4), 2);
  cairo_restore(cr);
  cairo_move_to(cr, cx - 5, kHorizon - 8);
  cairo_curve_to(cr, cx - 2, kHorizon - 30, cx + 6, kHorizon - 45, cx + 12, kHorizon - 55);
  StrokeOutlined(cr, 5, kChestWood, 1.5);
  for (int i = 0; i < 5; ++i) {
    // Five fronds from -0.9π to -0.1π in steps of 0.2π fan out over the upper half, since y grows
    // downward in cairo.
    const double a = -kPi * 0.9 + i * kPi * 0.2;
    cairo_save(cr);
    cairo_translate(cr, cx + 12, kHorizon - 55);
    cairo_rotate(cr, a);
    // The ellipse is centred 16 along the rotated x-axis, so each frond starts at the crown and
    // points outward.
    EllipsePath(cr, 16, 0, 17, 5);
    FillOutlined(cr, palette::kGrass, 1.5);
    cairo_restore(cr);
  }
}

// A palm tree leaning over the beach from the right.
void Palm(cairo_t* cr, double footX, double footY) {
  // topY is fixed at 150 whatever footY is, so the crown always sits at the same height, 70 pixels
  // left of the foot.
  const double topX = footX - 70, topY = 150;
  cairo_move_to(cr, footX, footY);
  cairo_curve_to(cr, footX - 10, footY - 140, topX + 30, topY + 120, topX, topY);
  StrokeOutlined(cr, 26, Rgb(0xB07A45));
  // Rings on the trunk.
  for (int i = 1; i < 9; ++i) {
    const double t = i / 9.0;
    // Evaluates the trunk's cubic Bézier from the curve_to above in Bernstein form, so the rings
    // lie on it; for footX 735, t = 0.5 gives 0.125·735 + 0.375·725 + 0.375·695 + 0.125·665 =
    // 707.5.
    const double x = (1 - t) * (1 - t) * (1 - t) * footX +
                     3 * (1 - t) * (1 - t) * t * (footX - 10) + 3 * (1 - t) * t * t * (topX + 30) +
                     t * t * t * topX;
    const double y = (1 - t) * (1 - t) * (1 - t) * footY +
                     3 * (1 - t) * (1 - t) * t * (footY - 140) +
                     3 * (1 - t) * t * t * (topY + 120) + t * t * t * topY;
    // Each ring is a slightly tilted stroke 22 wide across the 26-wide trunk.
    cairo_move_to(cr, x - 11, y + 2);
    cairo_line_to(cr, x + 11, y - 2);
  }
  SetColour(cr, WithAlpha(palette::kInk, 0.45));
  SetLineWidthPixels(cr, 2);
  cairo_stroke(cr);
  // Fronds: long leaves hanging out in every direction.
  const double angles[] = {-2.7, -2.1, -1.4, -0.7, -0.1, 0.5, 2.6};
  for (const double a : angles) {
    cairo_save(cr);
    cairo_translate(cr, topX, topY);
    cairo_rotate(cr, a);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, 40, -28, 95, -10, 125, 30);
    cairo_curve_to(cr, 85, 12, 40, 10, 0, 0);
    // Fronds with an angle below -1 radian take the grass colour and the rest take the leaf
    // colour, giving the crown two greens.
    FillOutlined(cr, a < -1 ? palette::kGrass : palette::kLeaf);
    cairo_move_to(cr, 4, 0);
    cairo_curve_to(cr, 45, -14, 90, -2, 120, 26);
    SetColour(cr, WithAlpha(Darker(palette::kGrass, 0.3), 0.8));
    SetLineWidthPixels(cr, 1.5);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  for (int i = 0; i < 3; ++i) {
    EllipsePath(cr, topX - 12 + i * 12, topY + 10 + (i % 2) * 6, 9, 9);
    FillOutlined(cr, Rgb(0x7A4A25), 2);
    // The gloss is offset up and left of each coconut's centre.
    Gloss(cr, topX - 15 + i * 12, topY + 6 + (i % 2) * 6, 3, 2, 0.5);
  }
}

void Starfish(cairo_t* cr, double cx, double cy, double radius, double turn, Colour colour) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, turn);
  cairo_new_path(cr);
  // Ten vertices alternate between the full radius (the arm tips) and 0.45 of it (the notches
  // between the arms).
  for (int i = 0; i < 10; ++i) {
    // Starting at -π/2 puts the first tip straight up; each step is π/5, so the tips are 72°
    // apart.
    const double a = -kPi / 2 + i * kPi / 5;
    const double r = i % 2 == 0 ? radius : radius * 0.45;
    cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
  }
  cairo_close_path(cr);
  // Set before FillOutlined so the outline rounds the sharp tips; the cairo_restore at the end
  // undoes it.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  FillOutlined(cr, colour, 2);
  for (int i = 0; i < 5; ++i) {
    // One dot sits halfway along each arm, on the same angles as the tips.
    const double a = -kPi / 2 + i * 2 * kPi / 5;
    EllipsePath(cr, radius * 0.5 * std::cos(a), radius * 0.5 * std::sin(a), 1.6, 1.6);
  }
  SetColour(cr, WithAlpha(palette::kWhite, 0.8));
  cairo_fill(cr);
  cairo_restore(cr);
}

void Shell(cairo_t* cr, double cx, double cy, double size, Colour colour) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // The shell starts at its bottom point, and two mirrored curves meet at the top, 0.8·size above
  // the centre.
  cairo_move_to(cr, 0, size * 0.5);
  cairo_curve_to(cr, -size * 1.1, size * 0.1, -size * 0.7, -size * 0.9, 0, -size * 0.8);
  cairo_curve_to(cr, size * 0.7, -size * 0.9, size * 1.1, size * 0.1, 0, size * 0.5);
  FillOutlined(cr, colour, 1.8);
  for (int i = -2; i <= 2; ++i) {
    cairo_move_to(cr, 0, size * 0.45);
    // Five ridges fan from near the hinge to the top edge, spread 0.28·size apart.
    cairo_line_to(cr, i * size * 0.28, -size * 0.7);
  }
  SetColour(cr, WithAlpha(Darker(colour, 0.35), 0.8));
  SetLineWidthPixels(cr, 1.2);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// A friendly red crab waving one claw.
void Crab(cairo_t* cr, double cx, double cy) {
  const Colour red = Rgb(0xF0584A);
  GroundShadow(cr, cx, cy + 22, 40, 7);
  // Three legs per side, each a two-segment stroke reaching out and down to y cy + 22.
  for (int side : {-1, 1}) {
    for (int leg = 0; leg < 3; ++leg) {
      cairo_move_to(cr, cx + side * 18, cy + 6 + leg * 4);
      cairo_line_to(cr, cx + side * (34 + leg * 4), cy + 12 + leg * 5);
      cairo_line_to(cr, cx + side * (38 + leg * 4), cy + 22);
    }
  }
  StrokeOutlined(cr, 4, red, 1.5);
  // Arms and claws: the left one raised to wave.
  cairo_move_to(cr, cx - 20, cy - 2);
  cairo_line_to(cr, cx - 38, cy - 22);
  cairo_move_to(cr, cx + 20, cy);
  cairo_line_to(cr, cx + 38, cy - 4);
  StrokeOutlined(cr, 5, red, 1.5);
  // Each tuple holds a claw's centre and tilt: the left claw is raised to (cx - 42, cy - 30), and
  // the right one sits lower.
  for (const auto& [x, y, turn] :
       {std::tuple{cx - 42.0, cy - 30.0, -0.6}, std::tuple{cx + 44.0, cy - 8.0, 0.4}}) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, turn);
    cairo_move_to(cr, 0, 8);
    // The arc leaves out the wedge from 1.85π round to 0.5π; closing back to the centre makes that
    // gap the open pincer.
    cairo_arc(cr, 0, 0, 10, kPi * 0.5, kPi * 1.85);
    cairo_line_to(cr, 0, 0);
    cairo_close_path(cr);
    FillOutlined(cr, red, 1.8);
    cairo_restore(cr);
  }
  // The body is drawn after the legs and arms so it covers their inner ends.
  EllipsePath(cr, cx, cy + 4, 26, 17);
  FillOutlined(cr, red);
  Gloss(cr, cx - 8, cy - 4, 10, 5, 0.5);
  // Eyes on stalks.
  for (int side : {-1, 1}) {
    cairo_move_to(cr, cx + side * 8, cy - 8);
    cairo_line_to(cr, cx + side * 10, cy - 20);
  }
  StrokeOutlined(cr, 3, red, 1.2);
  Eye(cr, cx - 10, cy - 24, 6, 7, 0.3, 0.2);
  Eye(cr, cx + 10, cy - 24, 6, 7, 0.3, 0.2);
  // In cairo's downward y, the arc from 0.2π to 0.8π is the lower part of the circle, which makes
  // a smile.
  cairo_arc(cr, cx, cy + 6, 8, 0.2 * kPi, 0.8 * kPi);
  SetColour(cr, palette::kInk);
  SetLineWidthPixels(cr, 2);
  cairo_stroke(cr);
  Blush(cr, cx - 16, cy + 6, 4, 2.5);
  Blush(cr, cx + 16, cy + 6, 4, 2.5);
}

// A bucket with a spade in it.
void Bucket(cairo_t* cr, double cx, double footY) {
  GroundShadow(cr, cx, footY, 34, 6);
  // The spade handle is drawn before the bucket, so the pail covers its lower end and it looks
  // stuck inside.
  cairo_move_to(cr, cx + 8, footY - 40);
  cairo_line_to(cr, cx + 30, footY - 92);
  StrokeOutlined(cr, 5, palette::kWood, 1.5);
  cairo_save(cr);
  cairo_translate(cr, cx + 33, footY - 100);
  cairo_rotate(cr, 0.4);
  RoundedRectPath(cr, -9, -14, 18, 24, 6);
  FillOutlined(cr, palette::kSunflower, 2);
  cairo_restore(cr);
  // The pail tapers from 52 wide at the rim to 40 at the foot.
  cairo_move_to(cr, cx - 26, footY - 50);
  cairo_line_to(cr, cx + 26, footY - 50);
  cairo_line_to(cr, cx + 20, footY);
  cairo_line_to(cr, cx - 20, footY);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kBlue);
  EllipsePath(cr, cx, footY - 50, 26, 6);
  FillOutlined(cr, Darker(palette::kBlue, 0.3), 2);
  cairo_move_to(cr, cx - 24, footY - 32);
  cairo_line_to(cr, cx + 24, footY - 32);
  StrokeOutlined(cr, 5, palette::kWhite, 1);
  // The arc from 1.05π to 1.95π is the handle, arching over the rim.
  cairo_arc(cr, cx, footY - 50, 28, kPi * 1.05, kPi * 1.95);
  SetColour(cr, palette::kInk);
  SetLineWidthPixels(cr, 2.5);
  cairo_stroke(cr);
}

// A sandcastle with a little flag.
void Sandcastle(cairo_t* cr, double cx, double footY) {
  const Colour sand = Mix(kSand, kSandShade, 0.6);
  GroundShadow(cr, cx, footY, 70, 8);
  cairo_rectangle(cr, cx - 60, footY - 40, 120, 40);
  FillOutlined(cr, sand);
  for (int i = 0; i < 2; ++i) {
    // The towers span cx - 58 to cx - 22 and cx + 22 to cx + 58, inside the 120-wide base from cx
    // - 60 to cx + 60.
    const double x = cx + (i ? 22 : -58);
    cairo_rectangle(cr, x, footY - 78, 36, 40);
    FillOutlined(cr, sand);
    // Three battlements at x, x + 13 and x + 26, each 10 wide, so the last ends flush with the
    // tower's edge at x + 36.
    for (int k = 0; k < 3; ++k) cairo_rectangle(cr, x + k * 13, footY - 88, 10, 11);
    FillOutlined(cr, sand, 2);
  }
  // The upper half circle closed along footY forms the arched door.
  cairo_arc(cr, cx, footY, 14, kPi, 2 * kPi);
  cairo_close_path(cr);
  FillOutlined(cr, Darker(kSandShade, 0.35), 2);
  // The flagpole stands at cx + 40, the middle of the right tower (22 + 36 / 2).
  cairo_move_to(cr, cx + 40, footY - 88);
  cairo_line_to(cr, cx + 40, footY - 122);
  SetColour(cr, palette::kInk);
  SetLineWidthPixels(cr, 2.5);
  cairo_stroke(cr);
  cairo_move_to(cr, cx + 41, footY - 122);
  cairo_line_to(cr, cx + 64, footY - 114);
  cairo_line_to(cr, cx + 41, footY - 106);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kCoral, 2);
}

// The drawing order sets what covers what: sky, sun and clouds, island, sea, sand, then the props
// in front; senior draws a plainer sun and only shells, a starfish and the palm.
void Background(cairo_t* cr, bool senior) {
  Scenery::Sky(cr, kScreenWidth, kHorizon, Rgb(0x5BB8F0), Rgb(0xCDEEFF));
  if (senior) {
    Scenery::Sunburst(cr, 560, 72, 260, 14, WithAlpha(palette::kWhite, 0.15));
    Glow(cr, 560, 72, 70, WithAlpha(palette::kSunflower, 0.7));
    EllipsePath(cr, 560, 72, 36, 36);
    FillOutlined(cr, palette::kSunflower);
  } else {
    Scenery::Sunburst(cr, 560, 72, 280, 16, WithAlpha(palette::kWhite, 0.25));
    Scenery::Sun(cr, 560, 72, 42);
  }
  Scenery::Cloud(cr, 170, 70, 150);
  Scenery::Cloud(cr, 390, 42, 110);
  // The island must come before Sea so that the water hides its base.
  Island(cr, 140);
  Sea(cr);
  Beach(cr);
  if (senior) {
    Shell(cr, 120, 470, 13, palette::kPink);
    Shell(cr, 660, 520, 12, palette::kCream);
    Starfish(cr, 600, 420, 14, 0.3, palette::kOrange);
    Palm(cr, 735, 470);
    // The senior beach stops here, with no sandcastle, bucket or crab.
    return;
  }
  Sandcastle(cr, 135, 470);
  Shell(cr, 262, 520, 13, palette::kPink);
  Shell(cr, 590, 545, 11, palette::kCream);
  Starfish(cr, 110, 540, 17, 0.3, palette::kOrange);
  Starfish(cr, 560, 535, 13, -0.4, palette::kCoral);
  Bucket(cr, 200, 545);
  Palm(cr, 735, 470);
  // The crab comes after the palm so it stands in front of the trunk.
  Crab(cr, 655, 425);
}

// --- the chest ---------------------------------------------------------------

void GoldBand(cairo_t* cr, double x, double y, double width, double height) {
  RoundedRectPath(cr, x, y, width, height, 3);
  FillOutlined(cr, kGold, 2);
  // Two rivets sit 6 pixels in from each end of the band.
  for (const double ry : {y + 6, y + height - 6}) {
    EllipsePath(cr, x + width / 2, ry, 2.6, 2.6);
    FillOutlined(cr, Lighter(kGold, 0.4), 1.2);
  }
}

void Planks(cairo_t* cr, double left, double top, double right, double bottom, int count) {
  // count strips need count - 1 dividing lines; for Body, count 3 gives a step of 130 / 3 ≈ 43.3
  // and lines at y ≈ 343.3 and 386.7, inset 4 pixels from each side.
  const double step = (bottom - top) / count;
  for (int i = 1; i < count; ++i) {
    cairo_move_to(cr, left + 4, top + i * step);
    cairo_line_to(cr, right - 4, top + i * step);
  }
  SetColour(cr, WithAlpha(palette::kInk, 0.45));
  SetLineWidthPixels(cr, 2);
  cairo_stroke(cr);
}

// The inside of the open lid: a wooden frame round red velvet, seen from the
// front; height is how much of it shows above the hinge.
void LidInside(cairo_t* cr, double height) {
  // For the full height of 208, top = 92 = kPanelTop; for frame 3's 199.68, top ≈ 100.3.
  const double top = kBodyTop - height;
  // The wooden frame reaches 14 pixels beyond each side of the panel and 4 above and below the
  // shown height.
  RoundedRectPath(cr, kPanelLeft - 14, top - 4, kPanelRight - kPanelLeft + 28, height + 8, 14);
  FillOutlined(cr, Darker(kChestWood, 0.15));
  RoundedRectPath(cr, kPanelLeft, top + 8, kPanelRight - kPanelLeft, height - 8, 8);
  // The velvet shades from lighter at the top to darker at the hinge.
  cairo_pattern_t* velvet = cairo_pattern_create_linear(0, top, 0, kBodyTop);
  cairo_pattern_add_color_stop_rgb(velvet, 0, Lighter(kVelvet, 0.15).r, Lighter(kVelvet, 0.15).g,
                                   Lighter(kVelvet, 0.15).b);
  cairo_pattern_add_color_stop_rgb(velvet, 1, Darker(kVelvet, 0.25).r, Darker(kVelvet, 0.25).g,
                                   Darker(kVelvet, 0.25).b);
  cairo_set_source(cr, velvet);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(velvet);
  Outline(cr, 2);
  // Studs are added only when more than 60 pixels of lid show; Chest passes 199.68 or 208.
  if (height > 60) {
    for (const double x : {kPanelLeft + 10, kPanelRight - 10}) {
      for (const double y : {top + 18, kBodyTop - 12}) {
        EllipsePath(cr, x, y, 4, 4);
        FillOutlined(cr, kGold, 1.5);
      }
    }
  }
}

// The lid seen from the front while shut or lifting: a dome on the box.
// rise lifts it off the box; squash flattens it as it turns up.
void LidOutside(cairo_t* cr, double rise, double squash) {
  const double bottom = kBodyTop - rise;
  // The height shrinks with squash: frame 1 gives 70 · 0.8 = 56, and frame 2 gives 70 · 0.6 = 42.
  const double height = kLidHeight * squash;
  const double left = kBodyLeft - 6, right = kBodyRight + 6;
  cairo_move_to(cr, left, bottom);
  cairo_line_to(cr, left, bottom - height * 0.45);
  // The sides rise straight to 0.45 of the height; with both control points at 1.15, the curve's
  // middle reaches 0.125·0.45·2 + 0.375·1.15·2 = 0.975 of the height, about 68 pixels when
  // unsquashed.
  cairo_curve_to(cr, left, bottom - height * 1.15, right, bottom - height * 1.15, right,
                 bottom - height * 0.45);
  cairo_line_to(cr, right, bottom);
  cairo_close_path(cr);
  FillOutlined(cr, kChestWood);
  // std::max keeps the gloss at least 3 pixels tall however flat the lid gets.
  Gloss(cr, kChestMiddle - 60, bottom - height * 0.75, 70, std::max(3.0, height * 0.12), 0.35);
  // Three bands sit at the left, middle and right; kChestMiddle - 12 centres the 24-wide middle
  // band.
  for (const double x : {left + 22, kChestMiddle - 12, right - 46}) {
    cairo_save(cr);
    cairo_rectangle(cr, left, bottom - height * 1.2, right - left, height * 1.2);
    cairo_clip(cr);
    GoldBand(cr, x, bottom - height * 1.1, 24, height * 1.1);
    cairo_restore(cr);
  }
  // The dome path is rebuilt without close_path, so Outline strokes the sides and top but not the
  // bottom edge where the lid meets the box.
  cairo_move_to(cr, left, bottom);
  cairo_line_to(cr, left, bottom - height * 0.45);
  cairo_curve_to(cr, left, bottom - height * 1.15, right, bottom - height * 1.15, right,
                 bottom - height * 0.45);
  cairo_line_to(cr, right, bottom);
  Outline(cr);
}

void Body(cairo_t* cr) {
  RoundedRectPath(cr, kBodyLeft, kBodyTop, kBodyRight - kBodyLeft, kBodyBottom - kBodyTop, 8);
  FillOutlined(cr, kChestWood);
  Planks(cr, kBodyLeft, kBodyTop, kBodyRight, kBodyBottom, 3);
  for (const double x : {kBodyLeft + 16, kBodyRight - 40}) {
    GoldBand(cr, x, kBodyTop, 24, kBodyBottom - kBodyTop);
  }
  // The lock plate with its keyhole.
  RoundedRectPath(cr, kChestMiddle - 24, kBodyTop - 4, 48, 56, 10);
  FillOutlined(cr, kGold);
  Gloss(cr, kChestMiddle - 8, kBodyTop + 8, 12, 6, 0.6);
  // The keyhole's round top and tapering slot are filled together in ink.
  EllipsePath(cr, kChestMiddle, kBodyTop + 22, 6, 6);
  cairo_move_to(cr, kChestMiddle - 4, kBodyTop + 24);
  cairo_line_to(cr, kChestMiddle + 4, kBodyTop + 24);
  cairo_line_to(cr, kChestMiddle + 6, kBodyTop + 40);
  cairo_line_to(cr, kChestMiddle - 6, kBodyTop + 40);
  cairo_close_path(cr);
  SetColour(cr, palette::kInk);
  cairo_fill(cr);
}

// Gold heaped in the open box, bulging over its front edge.
void GoldHeap(cairo_t* cr) {
  cairo_save(cr);
  // The clip cuts the coins off 2 pixels below the body top; Chest draws Body afterwards, which
  // covers the rest.
  cairo_rectangle(cr, 0, 0, kChestWidth, kBodyTop + 2);
  cairo_clip(cr);
  for (int i = 0; i < 14; ++i) {
    // Fourteen coins run from x 86 to 86 + 13 · 21.5 = 365.5, inside the body's 66 to 386.
    const double x = kBodyLeft + 20 + i * 21.5;
    // The sin² term rises and falls between 0 and 6, so the coin tops wander between y 296 and
    // about 290; i = 2 gives sin(1.6)² ≈ 1, so y ≈ 290.
    const double y = kBodyTop - 4 - 6 * std::sin(i * 0.8) * std::sin(i * 0.8);
    EllipsePath(cr, x, y, 13, 8);
    // Coins 0, 3, 6, 9 and 12 take the deeper gold.
    FillOutlined(cr, i % 3 ? kGold : kDeepGold, 1.5);
  }
  cairo_restore(cr);
}

void Chest(cairo_t* cr, int frame) {
  GroundShadow(cr, kChestMiddle, kBodyBottom, 190, 14);
  // open is 0, 1/3 and 2/3 for frames 0 to 2, and 1 from kOpenFrame on.
  const double open = frame >= kOpenFrame ? 1.0 : frame / static_cast<double>(kOpenFrame);
  if (frame >= kOpenFrame) {
    // Light pours out of the open chest.
    const double strength = 0.35 + 0.15 * (frame - kOpenFrame);
    Scenery::Sunburst(cr, kChestMiddle, kBodyTop - 20, 240, 12, WithAlpha(kGold, strength));
    // Frame 3 shows 96% of the lid (199.68 pixels) as it settles; later frames show all 208, up to
    // kPanelTop.
    LidInside(cr, (kBodyTop - kPanelTop) * (frame == kOpenFrame ? 0.96 : 1.0));
    GoldHeap(cr);
  } else if (frame > 0) {
    // Frame 0 has no glow; frame 1 glows with radius 53.3 at alpha 0.27, and frame 2 with radius
    // 106.7 at alpha 0.53.
    Glow(cr, kChestMiddle, kBodyTop, 160 * open, WithAlpha(kGold, 0.8 * open));
  }
  Body(cr);
  // The closed or lifting lid is drawn after Body so it sits over the box top; rise grows with the
  // square of open, about 4.4 at frame 1 and 17.8 at frame 2.
  if (frame < kOpenFrame) LidOutside(cr, 40 * open * open, 1 - 0.6 * open);
  if (frame > kOpenFrame) {
    const double twinkles[][2] = {{70, 250}, {380, 230}, {120, 110}, {330, 90}, {226, 60}};
    for (int i = 0; i < 5; ++i) {
      // Sparkles alternate: frame 4 draws i = 0, 2 and 4 (all sunflower, since even i picks that
      // colour), and frame 5 draws i = 1 and 3 (both white).
      if ((i + frame) % 2) continue;
      Sparkle(cr, twinkles[i][0], twinkles[i][1], 9, i % 2 ? palette::kWhite : palette::kSunflower);
    }
  }
}

// --- the coins -----------------------------------------------------------------

// A gold coin with its number struck in it; pressed, it sinks a little and shines.
void CoinButton(cairo_t* cr, int number, bool pressed) {
  // The centre is (27, 26.5) for a resting coin; pressed moves it 2 pixels down to 28.5.
  const double cx = kCoinWidth / 2.0, cy = kCoinHeight / 2.0 - 1 + (pressed ? 2 : 0);
  // A radius of 24 leaves 3 pixels each side of the 54-wide picture; the resting shadow reaches y
  // 53.5, inside the height of 55.
  const double r = 24;
  // The resting coin has a dark disc 3 pixels below it as its edge; pressed swaps this for a white
  // glow, so the coin looks sunk and lit.
  if (!pressed) {
    EllipsePath(cr, cx, cy + 3, r, r);
    SetColour(cr, Darker(kDeepGold, 0.35));
    cairo_fill(cr);
  } else {
    Glow(cr, cx, cy, r + 4, WithAlpha(palette::kWhite, 0.9));
  }
  EllipsePath(cr, cx, cy, r, r);
  FillOutlined(cr, pressed ? Lighter(kGold, 0.3) : kGold);
  EllipsePath(cr, cx, cy, r - 6, r - 6);
  SetColour(cr, WithAlpha(kDeepGold, 0.9));
  SetLineWidthPixels(cr, 2);
  cairo_stroke(cr);
  // A ring of little dots along the rim, as on an old coin.
  for (int i = 0; i < 16; ++i) {
    // Sixteen dots at π/8 steps, each 3.2 pixels inside the rim.
    const double a = i * kPi / 8;
    EllipsePath(cr, cx + (r - 3.2) * std::cos(a), cy + (r - 3.2) * std::sin(a), 1, 1);
  }
  SetColour(cr, WithAlpha(Darker(kDeepGold, 0.2), 0.8));
  cairo_fill(cr);
  const std::string digit = std::to_string(number);
  if (pressed) {
    OutlinedText(cr, digit, cx, cy + 10, 30, palette::kCoral, 2.5);
  } else {
    // Struck into the gold: a light edge below, the dark number above it.
    SelectBoldFont(cr, 28);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, digit.c_str(), &extents);
    // The digit is centred horizontally by half its advance; the vertical position is a fixed
    // baseline 10 below the centre.
    const double x = cx - extents.x_advance / 2;
    // The light copy, 1 pixel right and down, is drawn first and the dark one on top, so only a
    // light edge shows below the number.
    cairo_move_to(cr, x + 1, cy + 11);
    SetColour(cr, WithAlpha(Lighter(kGold, 0.6), 0.9));
    cairo_show_text(cr, digit.c_str());
    cairo_move_to(cr, x, cy + 10);
    SetColour(cr, Darker(kDeepGold, 0.45));
    cairo_show_text(cr, digit.c_str());
  }
  Gloss(cr, cx - 9, cy - 12, 9, 5, pressed ? 0.8 : 0.55);
  // The sparkle sits up and to the right of a pressed coin only.
  if (pressed) Sparkle(cr, cx + 16, cy - 16, 6, palette::kWhite);
}

// --- the surprises -------------------------------------------------------------

// The rabbit pops out of a hole in the sand, hops, waves (frame 7) and goes back down.
void RabbitSurprise(cairo_t* cr, int frame) {
  // footY is 250 - 18 = 232 and cx is 100.
  const double footY = kAnimalHeight - 18;
  const double cx = kAnimalWidth / 2.0;
  // The rabbit is hidden at frame 0, fully up from frames 3 to 7, and sinking at frames 8 and 9;
  // frame must be below kRabbitFrames to index this table and kHop.
  static const double kRise[kRabbitFrames] = {0.0, 0.35, 0.7, 1.0, 1.0, 1.0, 1.0, 1.0, 0.6, 0.2};
  // The rabbit hops 22 pixels at frame 4 and 18 at frame 6, landing between them.
  static const double kHop[kRabbitFrames] = {0, 0, 0, 0, 22, 0, 18, 0, 0, 0};
  // The dark hole is drawn before the rabbit so the rabbit appears in front of it.
  EllipsePath(cr, cx, footY, 70, 14);
  FillOutlined(cr, Darker(kSandShade, 0.3), 2);
  cairo_save(cr);
  // The hole hides whatever of the rabbit is still below the sand.
  cairo_rectangle(cr, 0, 0, kAnimalWidth, footY);
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, footY, 1, 0, kPi);
  EllipsePath(cr, cx, footY, 70, 14);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_clip(cr);
  const double scale = 0.68;
  // The translate happens before the scale, so sink is in picture pixels; frame 0 sinks the full
  // scaled height and frame 1 sinks 0.65 of it.
  const double sink = (1 - kRise[frame]) * Rabbit::kHeight * scale;
  // At frame 4, rise is 1 and hop is 22, so the origin lands at y 232 - 22 = 210.
  cairo_translate(cr, cx, footY + sink - kHop[frame]);
  cairo_scale(cr, scale, scale);
  RabbitPose pose;
  // Frame 6 half raises the arm and frame 7 waves it fully.
  pose.armRaise = frame == 7 ? 1.0 : frame == 6 ? 0.5 : 0.0;
  pose.mouthOpen = frame >= 4 && frame <= 7 ? 1.0 : 0.3;
  // The ears swing the other way on each frame.
  pose.earSwing = frame % 2 ? 0.12 : -0.12;
  Rabbit::Draw(cr, pose);
  // Restoring drops both the clip and the transform, so the lip below is drawn in plain picture
  // coordinates.
  cairo_restore(cr);
  EllipsePath(cr, cx, footY + 3, 70, 10);
  cairo_rectangle(cr, cx - 75, footY, 150, 20);
  cairo_new_path(cr);
  // The front lip of the hole, over the rabbit.
  cairo_arc(cr, cx, footY, 70, 0.05 * kPi, 0.95 * kPi);
  StrokeOutlined(cr, 8, kSand, 2);
}

// A little purple bat flapping across, big eyes and a smile.
void BatSurprise(cairo_t* cr, int frame) {
  const Colour fur = Rgb(0x7E5BC2);
  // The bat crosses from x 40 at frame 0 to 159 at frame 7.
  const double cx = 40 + frame * 17.0;
  // The bat bobs between y 92 and 128.
  const double cy = 110 + 18 * std::sin(frame * kPi / 3.5);
  // cos(frame·π/2) cycles 1, 0, -1, 0, so frames 0 and 4 have the wings up, frames 2 and 6 have
  // them down, and the odd frames have them level.
  const double flap = std::cos(frame * kPi / 2);  // 1 wings up, -1 down
  for (int side : {-1, 1}) {
    cairo_save(cr);
    cairo_translate(cr, cx + side * 14, cy);
    // The x-scale of -1 mirrors the one wing shape onto the left side, so both wings are built
    // from the same outward-pointing path.
    cairo_scale(cr, side, 1);
    cairo_move_to(cr, 0, -6);
    cairo_curve_to(cr, 25, -10 - 30 * flap, 55, -20 - 25 * flap, 70, -10 - 35 * flap);
    cairo_curve_to(cr, 60, 0 - 20 * flap, 55, 4 - 15 * flap, 48, 6 - 12 * flap);
    cairo_curve_to(cr, 40, 0, 30, 2, 24, 12);
    cairo_curve_to(cr, 16, 6, 8, 8, 0, 12);
    cairo_close_path(cr);
    FillOutlined(cr, Darker(fur, 0.15));
    cairo_restore(cr);
  }
  for (int side : {-1, 1}) {
    cairo_move_to(cr, cx + side * 10, cy - 20);
    cairo_line_to(cr, cx + side * 20, cy - 42);
    cairo_line_to(cr, cx + side * 24, cy - 16);
    cairo_close_path(cr);
    FillOutlined(cr, fur, 2);
  }
  // The body is drawn after the wings and ears so it covers their roots.
  EllipsePath(cr, cx, cy, 26, 24);
  FillOutlined(cr, fur);
  EllipsePath(cr, cx, cy + 8, 15, 12);
  SetColour(cr, Lighter(fur, 0.4));
  cairo_fill(cr);
  Eye(cr, cx - 9, cy - 6, 7, 8, 0.4, 0);
  Eye(cr, cx + 9, cy - 6, 7, 8, 0.4, 0);
  cairo_arc(cr, cx, cy + 4, 7, 0.15 * kPi, 0.85 * kPi);
  SetColour(cr, palette::kInk);
  SetLineWidthPixels(cr, 2);
  cairo_stroke(cr);
  // Two little fangs, friendly ones.
  for (int side : {-1, 1}) {
    cairo_move_to(cr, cx + side * 3, cy + 10);
    cairo_line_to(cr, cx + side * 5, cy + 15);
    cairo_line_to(cr, cx + side * 7, cy + 10);
    cairo_close_path(cr);
    FillOutlined(cr, palette::kWhite, 1);
  }
  Blush(cr, cx - 16, cy + 4, 4, 2.5);
  Blush(cr, cx + 16, cy + 4, 4, 2.5);
}

// A green snake rising from a coil in the sand, swaying its head and
// flicking its tongue.
void SnakeSurprise(cairo_t* cr, int frame) {
  const Colour green = palette::kLeaf;
  // footY is 250 - 24 = 226.
  const double cx = kAnimalWidth / 2.0, footY = kAnimalHeight - 24;
  GroundShadow(cr, cx, footY + 10, 70, 10);
  // rise is 0.25, 0.5 and 0.75 for frames 0 to 2, and 1 from frame 3 on.
  const double rise = std::min(1.0, (frame + 1) / 4.0);
  // The sway repeats every 5 frames; frame 1 gives sin(1.257) · 22 ≈ 20.9 to the right.
  const double sway = std::sin(frame * kPi / 2.5) * 22;
  // The coil.
  EllipsePath(cr, cx, footY, 60, 18);
  FillOutlined(cr, Darker(green, 0.1));
  EllipsePath(cr, cx, footY - 12, 44, 14);
  FillOutlined(cr, green);
  // The neck up to the head.
  const double headX = cx + sway, headY = footY - 40 - 110 * rise;
  cairo_move_to(cr, cx - 10, footY - 14);
  cairo_curve_to(cr, cx - 40, footY - 60 * rise, headX + 30, headY + 60, headX, headY + 12);
  StrokeOutlined(cr, 20, green);
  // Diamonds along the back.
  for (int i = 1; i < 5; ++i) {
    // The diamonds follow a straight line from the neck's base to below the head, not the curved
    // neck, at t = 0.2, 0.4, 0.6 and 0.8.
    const double t = i / 5.0;
    const double x = (1 - t) * (cx - 25) + t * headX;
    const double y = (1 - t) * (footY - 30) + t * (headY + 20);
    EllipsePath(cr, x, y, 4, 3);
  }
  SetColour(cr, palette::kSunflower);
  cairo_fill(cr);
  // The tongue shows on even frames and is drawn before the head, so the head covers its root.
  if (frame % 2 == 0) {
    cairo_move_to(cr, headX, headY + 18);
    cairo_line_to(cr, headX, headY + 34);
    cairo_line_to(cr, headX - 5, headY + 40);
    cairo_move_to(cr, headX, headY + 34);
    cairo_line_to(cr, headX + 5, headY + 40);
    SetColour(cr, palette::kCoral);
    SetLineWidthPixels(cr, 2.5);
    cairo_stroke(cr);
  }
  EllipsePath(cr, headX, headY, 26, 21);
  FillOutlined(cr, green);
  Gloss(cr, headX - 8, headY - 10, 10, 5, 0.5);
  // sway / 30 runs between about -0.73 and 0.73, so the eyes look the way the head leans.
  Eye(cr, headX - 10, headY - 4, 7, 8, sway / 30, 0.1);
  Eye(cr, headX + 10, headY - 4, 7, 8, sway / 30, 0.1);
  cairo_arc(cr, headX, headY + 6, 9, 0.15 * kPi, 0.85 * kPi);
  SetColour(cr, palette::kInk);
  SetLineWidthPixels(cr, 2);
  cairo_stroke(cr);
  Blush(cr, headX - 17, headY + 6, 4, 2.5);
  Blush(cr, headX + 17, headY + 6, 4, 2.5);
}

// Frames are numbered with two digits, so the program's sorted file list keeps them in order.
std::string Numbered(const std::string& stem, int frame) {
  char digits[16];
  // %02d pads frames below 10 to two digits, so frame 3 becomes 03.
  std::snprintf(digits, sizeof digits, "%02d", frame);
  // For example, Numbered("gfx/treasure/chest", 3) gives gfx/treasure/chest03.png.
  return stem + digits + ".png";
}

}  // namespace

// Registers 52 pictures: two backgrounds, 6 chest frames, 18 coins, and 10 rabbit, 8 bat and 8
// snake frames; each lambda captures frame or number by value, so every callback keeps its own
// value whenever it runs.
void AddTreasurePictures(PictureList& pictures) {
  pictures.Add("gfx/treasure/background.png", kScreenWidth, kScreenHeight,
               [](cairo_t* cr) { Background(cr, false); });
  pictures.Add("gfx/senior/treasure/background.png", kScreenWidth, kScreenHeight,
               [](cairo_t* cr) { Background(cr, true); });
  for (int frame = 0; frame < kChestFrames; ++frame) {
    pictures.Add(Numbered("gfx/treasure/chest", frame), kChestWidth, kChestHeight,
                 [frame](cairo_t* cr) { Chest(cr, frame); });
  }
  for (int number = 1; number <= 9; ++number) {
    // Coin names are not padded: each number n gets na.png for resting and nb.png for pressed.
    const std::string name = "gfx/buttons/coins/" + std::to_string(number);
    pictures.Add(name + "a.png", kCoinWidth, kCoinHeight,
                 [number](cairo_t* cr) { CoinButton(cr, number, false); });
    pictures.Add(name + "b.png", kCoinWidth, kCoinHeight,
                 [number](cairo_t* cr) { CoinButton(cr, number, true); });
  }
  for (int frame = 0; frame < kRabbitFrames; ++frame) {
    pictures.Add(Numbered("gfx/treasure/rewards/rabbit", frame), kAnimalWidth, kAnimalHeight,
                 [frame](cairo_t* cr) { RabbitSurprise(cr, frame); });
  }
  for (int frame = 0; frame < kBatFrames; ++frame) {
    pictures.Add(Numbered("gfx/treasure/rewards/bat", frame), kAnimalWidth, kAnimalHeight,
                 [frame](cairo_t* cr) { BatSurprise(cr, frame); });
  }
  for (int frame = 0; frame < kSnakeFrames; ++frame) {
    pictures.Add(Numbered("gfx/treasure/rewards/snake", frame), kAnimalWidth, kAnimalHeight,
                 [frame](cairo_t* cr) { SnakeSurprise(cr, frame); });
  }
}
