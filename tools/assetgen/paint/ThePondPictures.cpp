// The pond game: the water seen from the side with reeds at the banks, lily
// pads on the surface and sand below; ten friendly fish in four frames each
// (facing right, turning to the left, facing left, turning to the right), in
// an easy set of bright, different fish and a harder set of look-alikes,
// each plain and lit; bubbles; a shell that opens a little with each right
// trial; and a dancing crab or starfish as the surprise.
//
// A fish's picture is its click box (the table below) with 5 pixels either
// side, so the fish turned round still fills the same box.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "Catalogue.h"
#include "Icons.h"
#include "Scenery.h"
#include "Style.h"

using namespace style;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kScreenWidth = 800, kScreenHeight = 600;
// The y of the sand line. The water gradient and the light shafts end here, the lily stems reach
// down to it, and the bottom's edge wobbles a few pixels about it.
constexpr double kSand = 545;
constexpr int kFish = 10, kFishFrames = 4;

// The width and height give the size of the whole picture. The click box runs across from kBoxX to
// width - kBoxX, and down from boxY for boxHeight pixels. For fish 0 the picture is 215 x 160, and
// the fish is drawn in x 5..210 and y 20..145.
struct FishBox {
  int width, height;  // the picture
  double boxY, boxHeight;
};
constexpr double kBoxX = 5;
// Indexed by fish number, from the largest fish to the smallest.
constexpr FishBox kFishBoxes[kFish] = {
    {215, 160, 20, 125}, {195, 140, 21, 110}, {175, 130, 15, 105}, {160, 115, 15, 90},
    {140, 105, 15, 80},  {128, 95, 10, 75},   {115, 85, 10, 67},   {105, 78, 10, 60},
    {95, 70, 10, 53},    {87, 62, 10, 47}};

// Body, fins and pattern colours of each fish; the pattern: 0 plain, 1
// stripes, 2 spots, 3 a band of scales.
struct Look {
  Colour body, fins, marks;
  int pattern;
};
// Indexed by fish number. The body, fins and pattern differ from entry to entry, so the easy fish
// are told apart by colour.
const Look kEasy[kFish] = {{Rgb(0xFF8A3D), Rgb(0xF25C4A), palette::kWhite, 1},
                           {Rgb(0xFFD340), Rgb(0xFF9B2F), Rgb(0x3D8FE0), 2},
                           {Rgb(0x9265D6), Rgb(0xF78DB4), palette::kWhite, 3},
                           {Rgb(0x26B5A8), Rgb(0xFFD340), Rgb(0x1B7F76), 1},
                           {Rgb(0xF78DB4), Rgb(0x9265D6), palette::kWhite, 2},
                           {Rgb(0x72C24B), Rgb(0xFFD340), Rgb(0x3E8F2E), 3},
                           {Rgb(0x3D8FE0), Rgb(0x62BCEF), Rgb(0xFFD340), 2},
                           {Rgb(0xF25C4A), Rgb(0xFFD340), palette::kWhite, 0},
                           {Rgb(0x62BCEF), Rgb(0xFF8A3D), palette::kWhite, 1},
                           {Rgb(0xFFB0C8), Rgb(0x26B5A8), Rgb(0xF25C4A), 2}};

// The harder fish are all of one silvery family and differ in small things.
Look HardLook(int fish) {
  // The amount (fish % 3) / 2 is 0, 0.5 or 1, so there are three shades between the two
  // blue-greys. Fish 4 gets 0.5, the mid shade.
  const Colour silver = Mix(Rgb(0x9DB3C8), Rgb(0x7E9BB5), (fish % 3) / 2.0);
  // The pattern cycles 0..3 with fish % 4. Since (fish % 3, fish % 4) only repeats every 12, no
  // two of the ten hard fish share both shade and pattern. Fish 5, for example, gets the darkest
  // shade with stripes.
  return {silver, Darker(silver, 0.15), Darker(silver, 0.3), fish % 4};
}

// The fish facing right in its box (x, y, w, h).
void FishShape(cairo_t* cr, double x, double y, double w, double h, const Look& look, bool lit) {
  // The body ellipse centred at 62% of w with rx of 38% spans 24%..100% of the box. The tail
  // reaches from x to tailEnd + 6% (36%), so its root lies under the body that is painted over it.
  const double tailEnd = x + w * 0.3;
  const double cx = x + w * 0.62, cy = y + h * 0.5;
  const double rx = w * 0.38, ry = h * 0.42;
  const Colour body = lit ? Lighter(look.body, 0.25) : look.body;
  // Dorsal fin, tail, then the body over them.
  cairo_move_to(cr, cx - rx * 0.5, cy - ry * 0.8);
  cairo_curve_to(cr, cx - rx * 0.3, cy - ry * 1.45, cx + rx * 0.2, cy - ry * 1.35, cx + rx * 0.35,
                 cy - ry * 0.85);
  cairo_close_path(cr);
  FillOutlined(cr, look.fins);
  cairo_move_to(cr, tailEnd + w * 0.06, cy);
  // Three curves make a forked tail. Its two tips reach x at 0.42 h above and below the middle,
  // and the inner curve dips back to 8% of w to make the notch.
  cairo_curve_to(cr, x + w * 0.12, cy - h * 0.12, x + w * 0.02, cy - h * 0.45, x, cy - h * 0.42);
  cairo_curve_to(cr, x + w * 0.08, cy - h * 0.1, x + w * 0.08, cy + h * 0.1, x, cy + h * 0.42);
  cairo_curve_to(cr, x + w * 0.02, cy + h * 0.45, x + w * 0.12, cy + h * 0.12, tailEnd + w * 0.06,
                 cy);
  cairo_close_path(cr);
  FillOutlined(cr, look.fins);
  EllipsePath(cr, cx, cy, rx, ry);
  // The clip is set to the body ellipse, so the stripes, spots, scales and belly below cannot
  // spill past the body's edge. clip_preserve keeps the path for FillShaded, and new_path then
  // clears it before the marks.
  cairo_save(cr);
  cairo_clip_preserve(cr);
  FillShaded(cr, body);
  cairo_new_path(cr);
  SetColour(cr, WithAlpha(look.marks, 0.85));
  if (look.pattern == 1) {
    for (const double at : {-0.35, 0.15}) {
      // The two stripes are 0.18 rx wide and centred at -0.35 rx and +0.15 rx. Each is a full 2 ry
      // tall and left for the clip to trim to the body.
      cairo_rectangle(cr, cx + rx * at - rx * 0.09, cy - ry, rx * 0.18, 2 * ry);
    }
    cairo_fill(cr);
  } else if (look.pattern == 2) {
    // Six spots in three columns and two rows, with odd i pushed 0.1 ry lower to stagger them. For
    // example, i = 4 is column 1, row 1, and 0.1 ry down.
    for (int i = 0; i < 6; ++i) {
      EllipsePath(cr, cx - rx * 0.55 + (i % 3) * rx * 0.4,
                  cy - ry * 0.35 + (i / 3) * ry * 0.55 + (i % 2) * ry * 0.1, rx * 0.08, rx * 0.08);
    }
    cairo_fill(cr);
  } else if (look.pattern == 3) {
    for (int i = 0; i < 4; ++i) {
      // Each arc starts its own sub-path, so no line joins the end of one scale to the start of
      // the next.
      cairo_new_sub_path(cr);
      // A half circle from -90° through 0° to +90° bulges towards the head, like a row of scales.
      cairo_arc(cr, cx - rx * 0.5 + i * rx * 0.25, cy, ry * 0.22, -kPi / 2, kPi / 2);
    }
    SetLineWidthPixels(cr, 2);
    cairo_stroke(cr);
  }
  // A pale belly.
  EllipsePath(cr, cx + rx * 0.1, cy + ry * 0.75, rx * 0.75, ry * 0.4);
  SetColour(cr, WithAlpha(palette::kCream, 0.45));
  cairo_fill(cr);
  // Restoring drops the clip before the body is outlined. Under the clip, half of the outline's
  // width would be cut away.
  cairo_restore(cr);
  EllipsePath(cr, cx, cy, rx, ry);
  Outline(cr);
  // Side fin, big eye, smile.
  cairo_move_to(cr, cx - rx * 0.05, cy + ry * 0.15);
  cairo_curve_to(cr, cx - rx * 0.4, cy + ry * 0.3, cx - rx * 0.4, cy + ry * 0.7, cx - rx * 0.1,
                 cy + ry * 0.55);
  cairo_close_path(cr);
  // The side fin is drawn after the outline, so it sits on top of the body.
  FillOutlined(cr, look.fins, 2);
  // The floor is 5. For the smallest fish in the table (box height 47), ry is about 19.7 and the
  // eye about 6.3, so the floor only matters for smaller boxes.
  const double eye = std::max(5.0, ry * 0.32);
  // A look of 0.5 in x turns the pupil towards the head. The mirroring in FishPicture turns it
  // along with the fish.
  Eye(cr, cx + rx * 0.5, cy - ry * 0.2, eye * 0.85, eye, 0.5, 0);
  cairo_new_sub_path(cr);
  // A lit fish opens its mouth into a dark red shape; a plain fish gets a thin smiling arc.
  if (lit) {
    cairo_move_to(cr, cx + rx * 0.62, cy + ry * 0.22);
    cairo_curve_to(cr, cx + rx * 0.7, cy + ry * 0.55, cx + rx * 0.92, cy + ry * 0.45,
                   cx + rx * 0.94, cy + ry * 0.2);
    cairo_close_path(cr);
    FillOutlined(cr, Rgb(0xC2413A), 2);
  } else {
    // Angles 0.3π..0.9π trace the lower part of a circle, which reads as a smile.
    cairo_arc(cr, cx + rx * 0.8, cy + ry * 0.18, ry * 0.2, kPi * 0.3, kPi * 0.9);
    Outline(cr, 2);
  }
  Blush(cr, cx + rx * 0.45, cy + ry * 0.35, eye * 0.5, eye * 0.3);
  Gloss(cr, cx + rx * 0.1, cy - ry * 0.55, rx * 0.35, ry * 0.12, 0.55);
}

void FishPicture(cairo_t* cr, int fish, int frame, bool lit, bool hard) {
  const FishBox& box = kFishBoxes[fish];
  const Look look = hard ? HardLook(fish) : kEasy[fish];
  // The body's width is the picture less kBoxX on both sides; for fish 0, w is 205 and h is 125.
  const double w = box.width - 2 * kBoxX, h = box.boxHeight;
  if (lit) {
    Glow(cr, box.width / 2.0, box.boxY + h / 2, box.width * 0.55, WithAlpha(Rgb(0xFFF3A0), 0.95));
    Scenery::Sunburst(cr, box.width / 2.0, box.boxY + h / 2, box.width * 0.5, 12,
                      WithAlpha(Rgb(0xFFF8D0), 0.5));
  }
  cairo_save(cr);
  // Facing left is the mirror image; a turn is the fish seen narrowing round.
  const bool left = frame == 1 || frame == 2;
  const double squeeze = frame == 1 || frame == 3 ? 0.55 : 1.0;
  // The fish is scaled about the picture's vertical centre line, so it mirrors and narrows in
  // place. For fish 0 in frame 1, x maps to 107.5 - 0.55 (x - 107.5), so the box 5..210 lands on
  // about 51..164.
  cairo_translate(cr, box.width / 2.0, 0);
  cairo_scale(cr, (left ? -1 : 1) * squeeze, 1);
  cairo_translate(cr, -box.width / 2.0, 0);
  FishShape(cr, kBoxX, box.boxY, w, h, look, lit);
  // The transform is restored before the sparkles, so they stay at the same places on every frame.
  cairo_restore(cr);
  if (lit) {
    Sparkle(cr, box.width * 0.12, box.boxY + 6, std::max(5.0, h * 0.1), palette::kWhite);
    Sparkle(cr, box.width * 0.88, box.boxY + h - 4, std::max(4.0, h * 0.08), palette::kWhite);
  }
}

// --- the pond ------------------------------------------------------------------------

void Reed(cairo_t* cr, double x, double height, double lean, Colour green) {
  // A blade rooted at the bottom of the screen, 9 pixels wide at its base and tapering to a tip at
  // height above, shifted sideways by lean.
  cairo_move_to(cr, x - 4, kScreenHeight);
  cairo_curve_to(cr, x - 3, kScreenHeight - height * 0.5, x + lean - 2,
                 kScreenHeight - height * 0.8, x + lean, kScreenHeight - height);
  cairo_curve_to(cr, x + lean + 2, kScreenHeight - height * 0.8, x + 4,
                 kScreenHeight - height * 0.5, x + 5, kScreenHeight);
  cairo_close_path(cr);
  FillOutlined(cr, green, 2);
}

void Cattail(cairo_t* cr, double x, double height, double lean) {
  Reed(cr, x, height, lean, Rgb(0x5E9E3E));
  // The brown head starts 4 pixels above the reed's tip, so it caps the tip. It is 12 x 40 with
  // fully round ends.
  RoundedRectPath(cr, x + lean - 6, kScreenHeight - height - 4, 12, 40, 6);
  FillOutlined(cr, Rgb(0x8A5634), 2);
}

void LilyPad(cairo_t* cr, double cx, double width, bool flower) {
  cairo_save(cr);
  // The pad is centred at y 14, just below the 12 pixel band of surface shimmer.
  cairo_translate(cr, cx, 14);
  // The y scale flattens the circle into a pad seen edge-on. The arc from 0.3 to 2π - 0.05
  // radians, closed through the centre, leaves the pad's notch.
  cairo_scale(cr, 1, 0.28);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, width / 2, 0.3, 2 * kPi - 0.05);
  cairo_line_to(cr, 0, 0);
  cairo_close_path(cr);
  // Restoring before the fill keeps the flattened shape, because Cairo holds the path in device
  // space, while the outline's width is not squashed.
  cairo_restore(cr);
  FillOutlined(cr, Rgb(0x58B04A));
  if (flower) {
    for (int i = 0; i < 5; ++i) {
      // Five petals fan 0.45 radians apart, centred on straight up, at -0.9..+0.9 radians.
      const double a = -kPi / 2 + (i - 2) * 0.45;
      EllipsePath(cr, cx + 4 + std::cos(a) * 10, 4 + std::sin(a) * 8, 6, 9);
      FillOutlined(cr, palette::kPink, 1.5);
    }
    EllipsePath(cr, cx + 4, 6, 5, 4);
    FillOutlined(cr, palette::kSunflower, 1.5);
  }
  // Its stem down into the water.
  cairo_move_to(cr, cx, 18);
  // The stem is stroked at 45% alpha, so it fades into the water down to the sand.
  cairo_curve_to(cr, cx + 10, 200, cx - 14, 400, cx + 6, kSand);
  SetColour(cr, WithAlpha(Rgb(0x3F8A4A), 0.45));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

void Background(cairo_t* cr) {
  // The gradient runs only from the surface to kSand. Cairo's default padding repeats the last
  // colour below, where the sand covers it.
  cairo_pattern_t* water = cairo_pattern_create_linear(0, 0, 0, kSand);
  cairo_pattern_add_color_stop_rgb(water, 0, 0.55, 0.86, 0.9);
  cairo_pattern_add_color_stop_rgb(water, 1, 0.16, 0.5, 0.66);
  cairo_set_source(cr, water);
  cairo_paint(cr);
  cairo_pattern_destroy(water);
  // Sunlight falling through the surface.
  for (int i = 0; i < 6; ++i) {
    const double x = 80 + i * 130;
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x + 50, 0);
    cairo_line_to(cr, x + 150, kSand);
    cairo_line_to(cr, x + 60, kSand);
    cairo_close_path(cr);
  }
  SetColour(cr, WithAlpha(palette::kWhite, 0.08));
  cairo_fill(cr);
  // The surface shimmering at the top.
  cairo_rectangle(cr, 0, 0, kScreenWidth, 12);
  SetColour(cr, WithAlpha(palette::kWhite, 0.35));
  cairo_fill(cr);
  // Twenty scallops of 42 pixels span 840 pixels, running past the 800 pixel width.
  for (int i = 0; i < 20; ++i) {
    cairo_move_to(cr, i * 42, 12);
    cairo_curve_to(cr, i * 42 + 10, 18, i * 42 + 30, 18, i * 42 + 42, 12);
  }
  SetColour(cr, WithAlpha(palette::kWhite, 0.5));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // The pads are drawn after the shimmer, so they float over it.
  LilyPad(cr, 200, 120, true);
  LilyPad(cr, 470, 90, false);
  LilyPad(cr, 640, 130, true);
  // Sand and pebbles on the bottom, water plants.
  const Scenery::Point bottom[] = {
      {-10, kSand + 6}, {300, kSand - 6}, {560, kSand + 4}, {810, kSand - 4}};
  Scenery::Hill(cr, bottom, kScreenHeight + 10, Rgb(0xE9CF8E));
  const Colour pebbles[] = {Rgb(0xB9A48A), Rgb(0x9DB0A0), Rgb(0xCFA98A)};
  for (int i = 0; i < 14; ++i) {
    // The sine and cosine jitter is fixed by i, so every run paints the same pebbles. The x values
    // step 57 apart, give or take 15.
    const double x = 30 + i * 57 + std::sin(i * 3.1) * 15;
    EllipsePath(cr, x, 575 + std::cos(i * 2.3) * 12, 9 + (i % 3) * 3, 6 + (i % 2) * 2);
    FillOutlined(cr, pebbles[i % 3], 2);
  }
  for (const double x : {120.0, 520.0, 700.0}) {
    for (int blade = -2; blade <= 2; ++blade) {
      // Each clump has five blades 8 pixels apart, fanned by lean blade × 10. Heights follow 70 +
      // ((blade + 2) % 3) × 25, so blades -2..2 reach 70, 95, 120, 70 and 95.
      Reed(cr, x + blade * 8, 70 + (blade + 2) % 3 * 25, blade * 10, Rgb(0x3FA35E));
    }
  }
  // The banks: reeds and cattails down both sides.
  for (int i = 0; i < 7; ++i) {
    // The left bank runs from x 10 to 76 with the lean going from 12 down to -6, and the right
    // bank mirrors it from x 790. Heights cycle through 380, 470 and 560.
    Reed(cr, 10 + i * 11, 380 + (i % 3) * 90, 12 - i * 3, i % 2 ? Rgb(0x4E9A3A) : Rgb(0x67B848));
    Reed(cr, 790 - i * 11, 380 + ((i + 1) % 3) * 90, -12 + i * 3,
         i % 2 ? Rgb(0x4E9A3A) : Rgb(0x67B848));
  }
  Cattail(cr, 40, 520, 8);
  Cattail(cr, 766, 480, -10);
  // A few bubbles drifting here and there.
  for (int i = 0; i < 10; ++i) {
    // fmod scatters the heights: for i = 3, 411 mod 400 gives 11, so y is 91.
    const double x = 110 + i * 67, y = 80 + std::fmod(i * 137.0, 400);
    EllipsePath(cr, x, y, 3 + i % 3, 3 + i % 3);
    SetColour(cr, WithAlpha(palette::kWhite, 0.35));
    cairo_fill(cr);
  }
}

// --- bubbles, shell, surprises ---------------------------------------------------------

constexpr int kBubbleFrames = 4, kBubbleWidth = 40, kBubbleHeight = 80;

void Bubbles(cairo_t* cr, int frame) {
  for (int i = 0; i < 4; ++i) {
    // Each frame lifts every bubble 11 pixels, wrapping after 80. For i = 1 in frame 2, rise is
    // 44, y is 28, and r is 4 + 1 + 1.1 = 6.1; bubbles grow as they rise.
    const double rise = std::fmod((i * 22 + frame * 11), 80.0);
    const double y = kBubbleHeight - 8 - rise;
    const double x = kBubbleWidth / 2.0 + std::sin(i * 1.7 + frame) * 7;
    const double r = 4 + i % 3 + rise / 40;
    EllipsePath(cr, x, y, r, r);
    SetColour(cr, WithAlpha(Rgb(0xD8F4FF), 0.55));
    cairo_fill_preserve(cr);
    SetColour(cr, WithAlpha(palette::kWhite, 0.9));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    Gloss(cr, x - r * 0.35, y - r * 0.35, r * 0.3, r * 0.25, 0.9);
  }
}

constexpr int kShellFrames = 8, kShellWidth = 110, kShellHeight = 75;

// A clam on the sand that opens a little more with each right trial; at last a pearl shines.
void Shell(cairo_t* cr, int frame) {
  const double cx = kShellWidth / 2.0, hinge = kShellHeight - 14.0;
  // open runs from 0 to 1 over the eight frames; frame 4 gives 4/7, about 0.57.
  const double open = frame / double(kShellFrames - 1);
  const Colour shell = Rgb(0xF7B7A3);
  GroundShadow(cr, cx, hinge + 6, 44, 5);
  // Each half is drawn from the hinge at cx + 40, reaching 82 pixels left. A positive tilt turns
  // clockwise on screen, which lifts the top half's free end. At the full 0.55 radians it rises
  // about 43 pixels.
  const auto half = [&](double tilt, bool top) {
    cairo_save(cr);
    cairo_translate(cr, cx + 40, hinge);
    cairo_rotate(cr, tilt);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    if (top) {
      cairo_curve_to(cr, -10, -34, -76, -34, -82, 0);
    } else {
      cairo_curve_to(cr, -10, 16, -76, 16, -82, 0);
    }
    cairo_close_path(cr);
    FillOutlined(cr, top ? shell : Darker(shell, 0.1));
    // Four ridges fan out from just inside the hinge towards the rim of each half.
    for (int i = 1; i < 5; ++i) {
      cairo_move_to(cr, -4, 0);
      cairo_line_to(cr, -82 + i * 14, top ? -20 : 8);
    }
    SetColour(cr, WithAlpha(Darker(shell, 0.35), 0.6));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_restore(cr);
  };
  // The halves are drawn bottom first, then the pearl, then the top half, so the lid overlaps the
  // pearl's upper edge as it lifts.
  half(0, false);
  // The pearl shows only in frames 4..7, where open is above 0.5 (frame 3 gives 3/7). Its radius
  // grows to 11 on the last frame.
  if (open > 0.5) {
    const double size = 6 + 5 * open;
    EllipsePath(cr, cx - 8, hinge - 6, size, size);
    FillOutlined(cr, palette::kCream, 2);
    Gloss(cr, cx - 11, hinge - 10, size * 0.4, size * 0.3, 0.9);
    if (frame == kShellFrames - 1) {
      Glow(cr, cx - 8, hinge - 6, 30, WithAlpha(palette::kWhite, 0.6));
      Sparkle(cr, cx + 8, hinge - 30, 9, palette::kWhite);
    }
  }
  half(open * 0.55, true);
  // The eyes ride up to 10 pixels higher as the lid opens.
  Eye(cr, cx - 18, hinge - 4 - open * 10, 4, 5, 0, 0);
  Eye(cr, cx - 4, hinge - 4 - open * 10, 4, 5, 0, 0);
}

constexpr int kCrabFrames = 8, kCrabWidth = 220, kCrabHeight = 170;

// A crab dances side to side waving its claws.
void Crab(cairo_t* cr, int frame) {
  // One full sway every eight frames: 16 pixels right at frame 2 and 16 left at frame 6.
  const double sway = std::sin(frame * kPi / 4) * 16;
  // The absolute sine bobs the body up to 8 pixels twice per cycle, at the far ends of the sway.
  const double cx = kCrabWidth / 2.0 + sway, cy = 110 - std::abs(std::sin(frame * kPi / 4)) * 8;
  const Colour red = Rgb(0xF0563E);
  // The sunburst shows on frames 2 and 6, at the far ends of the sway.
  if (frame % 4 == 2) Scenery::Sunburst(cr, cx, cy, 100, 14, WithAlpha(palette::kSunflower, 0.5));
  GroundShadow(cr, cx, kCrabHeight - 8, 60, 6);
  for (const double side : {-1.0, 1.0}) {
    for (int leg = 0; leg < 3; ++leg) {
      cairo_move_to(cr, cx + side * 30, cy + 10 + leg * 7);
      cairo_line_to(cr, cx + side * (56 + leg * 6), cy + 24 + leg * 6);
      cairo_line_to(cr, cx + side * (62 + leg * 8), kCrabHeight - 10);
      StrokeOutlined(cr, 5, red, 2);
    }
    // Arms up, claws snapping open and shut.
    const double wave = std::sin(frame * kPi / 2 + (side > 0 ? 0 : 1.5)) * 14;
    const double clawX = cx + side * 74, clawY = cy - 58 + wave;
    cairo_move_to(cr, cx + side * 34, cy - 6);
    cairo_line_to(cr, clawX, clawY + 18);
    StrokeOutlined(cr, 7, red, 2);
    const double snap = frame % 2 == 0 ? 0.5 : 0.2;
    cairo_new_path(cr);
    // Leaving snap radians out on either side of straight up makes a wedge-shaped gap: 1 radian
    // wide on even frames and 0.4 on odd ones.
    cairo_arc(cr, clawX, clawY, 18, -kPi / 2 + snap, 3 * kPi / 2 - snap);
    cairo_line_to(cr, clawX, clawY);
    cairo_close_path(cr);
    FillOutlined(cr, Lighter(red, 0.1));
  }
  EllipsePath(cr, cx, cy, 50, 34);
  FillOutlined(cr, red);
  Gloss(cr, cx - 14, cy - 18, 18, 7, 0.5);
  for (const double side : {-1.0, 1.0}) {
    cairo_move_to(cr, cx + side * 14, cy - 28);
    cairo_line_to(cr, cx + side * 16, cy - 44);
    StrokeOutlined(cr, 4, red, 2);
    // sway / 16 runs from -1 to 1, so the eyes look the way the crab is moving.
    Eye(cr, cx + side * 16, cy - 50, 8, 10, sway / 16, 0);
  }
  cairo_move_to(cr, cx - 14, cy + 6);
  cairo_curve_to(cr, cx - 8, cy + 20, cx + 8, cy + 20, cx + 14, cy + 6);
  cairo_close_path(cr);
  FillOutlined(cr, Rgb(0xC2413A), 2);
  Blush(cr, cx - 28, cy + 6, 7, 4);
  Blush(cr, cx + 28, cy + 6, 7, 4);
}

constexpr int kStarFrames = 8, kStarWidth = 200, kStarHeight = 190;

// A starfish hops and spins, beaming.
void Starfish(cairo_t* cr, int frame) {
  // The hop peaks at 30 on frames 2 and 6 and reaches about 21 on odd frames. So the hop > 25 test
  // below shows the sunburst only at the top of a hop.
  const double hop = std::abs(std::sin(frame * kPi / 4)) * 30;
  const double cx = kStarWidth / 2.0, cy = 110 - hop;
  // The shadow narrows from 50 to 35 as the starfish rises.
  GroundShadow(cr, cx, kStarHeight - 8, 50 - hop / 2, 6);
  if (hop > 25) Scenery::Sunburst(cr, cx, cy, 95, 14, WithAlpha(palette::kSunflower, 0.5));
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, std::sin(frame * kPi / 4) * 0.35);
  Icons::Star(cr, 0, 0, 66, Rgb(0xFF9B2F));
  // Three dots along each of the five arms, all collected into one path and filled together below.
  for (int i = 0; i < 5; ++i) {
    const double a = -kPi / 2 + i * 2 * kPi / 5;
    for (const double d : {22.0, 36.0, 48.0}) {
      EllipsePath(cr, std::cos(a) * d, std::sin(a) * d, 3, 3);
    }
  }
  SetColour(cr, WithAlpha(palette::kCream, 0.8));
  cairo_fill(cr);
  Eye(cr, -11, -6, 7, 9, 0, 0.2);
  Eye(cr, 11, -6, 7, 9, 0, 0.2);
  cairo_move_to(cr, -10, 8);
  cairo_curve_to(cr, -6, 20, 6, 20, 10, 8);
  cairo_close_path(cr);
  FillOutlined(cr, Rgb(0xC2413A), 2);
  cairo_restore(cr);
  // The sparkles twinkle on odd frames only.
  if (frame % 2 == 1) {
    Sparkle(cr, 30, 40, 9, palette::kWhite);
    Sparkle(cr, 172, 70, 8, palette::kSunflower);
  }
}

}  // namespace

void AddThePondPictures(PictureList& pictures) {
  pictures.Add("gfx/thepond/background.png", kScreenWidth, kScreenHeight, Background);
  // Four sets in all: easy and hard, each plain and lit, each in its own folder.
  for (const bool hard : {false, true}) {
    for (const bool lit : {false, true}) {
      const std::string folder = std::string("gfx/thepond/fish/") + (hard ? "hard/" : "easy/") +
                                 (lit ? "lit/" : "normal/");
      for (int fish = 0; fish < kFish; ++fish) {
        for (int frame = 0; frame < kFishFrames; ++frame) {
          // The program loads "fish" + its number + "*.png": fish 1's frames are fish10..fish13.
          pictures.Add(folder + "fish" + std::to_string(fish) + std::to_string(frame) + ".png",
                       kFishBoxes[fish].width, kFishBoxes[fish].height,
                       [=](cairo_t* cr) { FishPicture(cr, fish, frame, lit, hard); });
        }
      }
    }
  }
  for (int frame = 0; frame < kBubbleFrames; ++frame) {
    pictures.Add(NumberedPicture("gfx/thepond/bubbles/bubble", frame), kBubbleWidth, kBubbleHeight,
                 [frame](cairo_t* cr) { Bubbles(cr, frame); });
  }
  for (int frame = 0; frame < kShellFrames; ++frame) {
    pictures.Add(NumberedPicture("gfx/thepond/shell", frame), kShellWidth, kShellHeight,
                 [frame](cairo_t* cr) { Shell(cr, frame); });
  }
  for (int frame = 0; frame < kCrabFrames; ++frame) {
    pictures.Add(NumberedPicture("gfx/thepond/rewards/crab", frame), kCrabWidth, kCrabHeight,
                 [frame](cairo_t* cr) { Crab(cr, frame); });
  }
  for (int frame = 0; frame < kStarFrames; ++frame) {
    pictures.Add(NumberedPicture("gfx/thepond/rewards/star", frame), kStarWidth, kStarHeight,
                 [frame](cairo_t* cr) { Starfish(cr, frame); });
  }
}
