// The zoo game: a sunny zoo with a home for each of its ten animals (a
// perch, a rock, a dune, a water hole, a climbing tree, a flower bed, a
// meadow, an owl's tree, a pond and a warm stone), the ten animals in the
// frames of their moving poses, and the two surprises that fly across the
// zoo at the end of a run (a bird, a bee).
//
// Where things stand: each animal's picture is placed by the game at its
// place in the zoo; the homes in the background sit under those places, and
// each animal fills the box the game takes its clicks in.
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "Catalogue.h"
#include "Scenery.h"
#include "Style.h"

using namespace style;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;

void Smile(cairo_t* cr, double cx, double cy, double width, double pixels = 2) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy - width * 0.3, width * 0.5, kPi * 0.2, kPi * 0.8);
  Outline(cr, pixels);
}

// An open mouth calling out: a dark oval with a pink tongue.
void OpenMouth(cairo_t* cr, double cx, double cy, double rx, double ry) {
  EllipsePath(cr, cx, cy, rx, ry);
  FillOutlined(cr, Rgb(0x7A2C2C), 2);
  EllipsePath(cr, cx, cy + ry * 0.45, rx * 0.6, ry * 0.4);
  SetColour(cr, palette::kPink);
  cairo_fill(cr);
}

// Short lines round a point that show a sound or a quick movement.
void Lines(cairo_t* cr, double cx, double cy, double from, double to, double angle0, double angle1,
           int count) {
  for (int i = 0; i < count; ++i) {
    const double a = angle0 + (angle1 - angle0) * i / std::max(1, count - 1);
    cairo_move_to(cr, cx + std::cos(a) * from, cy + std::sin(a) * from);
    cairo_line_to(cr, cx + std::cos(a) * to, cy + std::sin(a) * to);
  }
  Outline(cr, 2);
}

// --- the zoo ---------------------------------------------------------------------------

void Rock(cairo_t* cr, double cx, double cy, double rx, double ry, Colour colour) {
  cairo_move_to(cr, cx - rx, cy + ry * 0.5);
  cairo_curve_to(cr, cx - rx, cy - ry * 0.6, cx - rx * 0.4, cy - ry, cx, cy - ry);
  cairo_curve_to(cr, cx + rx * 0.5, cy - ry, cx + rx, cy - ry * 0.5, cx + rx, cy + ry * 0.5);
  cairo_close_path(cr);
  FillOutlined(cr, colour);
  Gloss(cr, cx - rx * 0.3, cy - ry * 0.55, rx * 0.35, ry * 0.18, 0.35);
}

void Palm(cairo_t* cr, double x, double y, double height) {
  cairo_move_to(cr, x, y);
  cairo_curve_to(cr, x + 6, y - height * 0.5, x - 4, y - height * 0.8, x + 4, y - height);
  StrokeOutlined(cr, 12, palette::kWood, 2);
  const double tx = x + 4, ty = y - height;
  for (int i = 0; i < 6; ++i) {
    const double a = -kPi + i * kPi / 5;
    cairo_move_to(cr, tx, ty);
    cairo_curve_to(cr, tx + std::cos(a) * 30, ty + std::sin(a) * 30 - 14, tx + std::cos(a) * 52,
                   ty + std::sin(a) * 30, tx + std::cos(a) * 60, ty + std::sin(a) * 20 + 18);
    cairo_curve_to(cr, tx + std::cos(a) * 40, ty + std::sin(a) * 20 + 4, tx + std::cos(a) * 20,
                   ty + 6, tx, ty);
    FillOutlined(cr, i % 2 ? palette::kGrass : palette::kLeaf, 2);
  }
}

void Fence(cairo_t* cr, double fromX, double toX, double y) {
  for (const double rail : {y - 22.0, y - 9.0}) {
    RoundedRectPath(cr, fromX - 4, rail, toX - fromX + 18, 6, 3);
    FillOutlined(cr, palette::kWood, 2);
  }
  for (double x = fromX; x <= toX; x += 26) {
    RoundedRectPath(cr, x, y - 32, 9, 36, 3);
    FillOutlined(cr, Lighter(palette::kWood, 0.15), 2);
  }
}

void Path(cairo_t* cr) {
  // A sandy path winding through the zoo from the gate at the bottom.
  cairo_move_to(cr, 180, 610);
  cairo_curve_to(cr, 220, 520, 300, 480, 380, 470);
  cairo_curve_to(cr, 470, 460, 520, 420, 470, 400);
  cairo_curve_to(cr, 420, 380, 300, 390, 250, 360);
  SetColour(cr, Rgb(0xF2D59B));
  SetLineWidthPixels(cr, 46);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke_preserve(cr);
  SetColour(cr, Rgb(0xE6C585));
  SetLineWidthPixels(cr, 30);
  cairo_stroke(cr);
}

void Background(cairo_t* cr) {
  Scenery::Sky(cr, kScreenWidth, 230, Rgb(0x62BCEF), Rgb(0xD8F1FC));
  Scenery::Sun(cr, 420, 62, 34);
  Scenery::Cloud(cr, 290, 50, 90);
  Scenery::Cloud(cr, 560, 34, 70);
  const Scenery::Point far[] = {{-20, 215}, {180, 170}, {400, 205}, {620, 165}, {820, 200}};
  Scenery::Hill(cr, far, kScreenHeight, Mix(palette::kLeaf, palette::kSky, 0.35));
  const Scenery::Point near[] = {{-20, 250}, {240, 225}, {520, 245}, {820, 220}};
  Scenery::Hill(cr, near, kScreenHeight, palette::kLeaf);

  // The camel's dune behind its fence.
  cairo_move_to(cr, 430, 290);
  cairo_curve_to(cr, 460, 230, 520, 222, 560, 236);
  cairo_curve_to(cr, 600, 250, 620, 270, 640, 290);
  cairo_close_path(cr);
  FillOutlined(cr, Rgb(0xF5CF7A));
  Palm(cr, 610, 280, 120);
  // The elephant's water hole on the hill at the top right.
  EllipsePath(cr, 690, 188, 88, 18);
  FillOutlined(cr, palette::kSky);
  Gloss(cr, 670, 184, 40, 5, 0.6);

  Path(cr);
  // The parrot's perch: a climbing pole with a crossbar, top left.
  cairo_move_to(cr, 110, 360);
  cairo_line_to(cr, 110, 220);
  StrokeOutlined(cr, 12, palette::kWood, 2);
  cairo_move_to(cr, 66, 222);
  cairo_line_to(cr, 200, 222);
  StrokeOutlined(cr, 10, Darker(palette::kWood, 0.1), 2);
  // The monkey's tree on the left.
  Scenery::Tree(cr, 40, 420, 230);
  cairo_move_to(cr, 44, 386);
  cairo_curve_to(cr, 100, 384, 150, 392, 200, 386);
  StrokeOutlined(cr, 11, palette::kWood, 2);
  // The lion's rock.
  Rock(cr, 360, 322, 120, 34, Rgb(0xC8B8A6));
  Fence(cr, 240, 440, 268);
  // The zebra's meadow behind its own fence.
  Fence(cr, 470, 620, 300);
  // The owl's tree on the right, with the branch it sits on.
  cairo_move_to(cr, 770, 440);
  cairo_curve_to(cr, 760, 380, 780, 320, 768, 240);
  StrokeOutlined(cr, 24, palette::kWood, 2);
  for (int i = 0; i < 5; ++i)
    cairo_arc(cr, 740 + i * 18 - (i % 2) * 10, 230 - (i % 2) * 20, 34, 0, 2 * kPi);
  FillMergedOutlined(cr, palette::kGrass);
  cairo_move_to(cr, 772, 302);
  cairo_curve_to(cr, 740, 306, 690, 300, 650, 304);
  StrokeOutlined(cr, 10, palette::kWood, 2);
  // The wasp's flower bed.
  EllipsePath(cr, 365, 458, 70, 16);
  FillOutlined(cr, Rgb(0x9A6A45));
  const Colour petals[] = {palette::kPink, palette::kSunflower, palette::kCoral, palette::kWhite,
                           palette::kViolet};
  for (int i = 0; i < 7; ++i) {
    Scenery::Flower(cr, 308 + i * 19, 456 + (i % 2) * 6, 16, petals[i % 5]);
  }
  // The frog's pond with lily pads.
  EllipsePath(cr, 520, 560, 150, 40);
  FillOutlined(cr, Rgb(0x4FA9DE));
  Gloss(cr, 470, 548, 60, 8, 0.5);
  for (const auto& [x, y] : {std::pair{505.0, 566.0}, {420.0, 560.0}, {620.0, 572.0}}) {
    cairo_move_to(cr, x, y);
    cairo_arc(cr, x, y, 24, 0.3, 2 * kPi - 0.1);
    cairo_close_path(cr);
    FillOutlined(cr, palette::kGrass, 2);
  }
  // The snake's warm stone.
  Rock(cr, 632, 494, 72, 22, Rgb(0xB9AFA2));
  // Grass and flowers about the zoo, clear of the animals.
  const double tufts[][2] = {{230, 560}, {300, 590}, {40, 470},  {612, 404},
                             {250, 430}, {560, 440}, {140, 480}, {596, 474}};
  for (int i = 0; i < 8; ++i) {
    Scenery::GrassTuft(cr, tufts[i][0], tufts[i][1], 14, palette::kGrass);
    Scenery::Flower(cr, tufts[i][0] + 14, tufts[i][1] - 2, 12, petals[(i + 2) % 5]);
  }
}

// --- the animals -----------------------------------------------------------------------

// Each animal is drawn at its pose p (0 resting, 1 fully moved) in a
// picture the size of its place's box and a little more.
struct Animal {
  const char* name;
  int width, height;
  std::vector<double> poses;  // one per frame
  std::function<void(cairo_t*, double)> draw;
};

void Parrot(cairo_t* cr, double p) {
  const Colour red = Rgb(0xE8453C), blue = palette::kBlue, yellow = palette::kSunflower;
  const double cx = 88, cy = 78;
  // The tail, then the wings: up and out as it flaps.
  cairo_move_to(cr, cx - 6, cy + 30);
  cairo_line_to(cr, cx - 12, cy + 50);
  cairo_line_to(cr, cx + 4, cy + 50);
  cairo_line_to(cr, cx + 10, cy + 30);
  cairo_close_path(cr);
  FillOutlined(cr, blue, 2);
  for (const double side : {-1.0, 1.0}) {
    const double lift = p * 40;
    cairo_move_to(cr, cx + side * 14, cy - 4);
    cairo_curve_to(cr, cx + side * 34, cy - 10 - lift, cx + side * 54, cy - lift * 0.9,
                   cx + side * 50, cy + 30 - lift * 1.2);
    cairo_curve_to(cr, cx + side * 36, cy + 34 - lift * 0.5, cx + side * 22, cy + 30,
                   cx + side * 14, cy + 22);
    cairo_close_path(cr);
    FillOutlined(cr, blue, 2);
    cairo_move_to(cr, cx + side * 28, cy + 4 - lift * 0.4);
    cairo_line_to(cr, cx + side * 44, cy + 18 - lift);
    SetColour(cr, yellow);
    SetLineWidthPixels(cr, 5);
    cairo_stroke(cr);
  }
  // Body and head.
  EllipsePath(cr, cx, cy + 10, 24, 32);
  FillOutlined(cr, red);
  EllipsePath(cr, cx, cy - 26, 24, 22);
  FillOutlined(cr, red);
  EllipsePath(cr, cx + 6, cy - 24, 12, 12);
  FillOutlined(cr, palette::kCream, 1.5);
  Eye(cr, cx + 6, cy - 25, 7, 8, 0.2, 0);
  Eye(cr, cx - 11, cy - 27, 5.5, 7, 0.2, 0);
  // The hooked beak, open as it squawks.
  const double open = p * 7;
  cairo_move_to(cr, cx + 14, cy - 18);
  cairo_curve_to(cr, cx + 30, cy - 22, cx + 34, cy - 8 - open * 0.3, cx + 26, cy - 4 - open * 0.3);
  cairo_curve_to(cr, cx + 24, cy - 10, cx + 20, cy - 12, cx + 14, cy - 10);
  cairo_close_path(cr);
  FillOutlined(cr, Rgb(0x4A4A52), 2);
  cairo_move_to(cr, cx + 14, cy - 9 + open * 0.5);
  cairo_curve_to(cr, cx + 22, cy - 8 + open, cx + 24, cy - 4 + open, cx + 18, cy + open);
  cairo_close_path(cr);
  FillOutlined(cr, Rgb(0x6A6A72), 1.5);
  // Feet holding the perch (the perch is the background's, at y 145).
  for (const double side : {-1.0, 1.0}) {
    EllipsePath(cr, cx + side * 9, cy + 42, 6, 4);
    FillOutlined(cr, Rgb(0x9A9AA2), 1.5);
  }
  if (p > 0.5) Lines(cr, cx + 30, cy - 16, 14, 22, -0.9, 0.2, 3);
}

// The lion lies on its rock; it lifts its head and roars.
void Lion(cairo_t* cr, double p) {
  const Colour fur = Rgb(0xF2B548), mane = Rgb(0xC8722F);
  // Body lying to the right, tail with its tuft.
  EllipsePath(cr, 130, 70, 54, 22);
  FillOutlined(cr, fur);
  cairo_move_to(cr, 182, 72);
  cairo_curve_to(cr, 204, 70, 204, 50, 196, 42);
  StrokeOutlined(cr, 5, fur, 2);
  EllipsePath(cr, 196, 40, 7, 8);
  FillOutlined(cr, mane, 2);
  for (const double x : {118.0, 150.0}) {
    EllipsePath(cr, x, 88, 14, 7);
    FillOutlined(cr, fur, 2);
  }
  const double hy = 52 - p * 5, hx = 92;
  // The mane as a ring of tufts, fuller when it roars.
  for (int i = 0; i < 12; ++i) {
    const double a = i * 2 * kPi / 12;
    cairo_arc(cr, hx + std::cos(a) * (28 + p * 2), hy + std::sin(a) * (25 + p * 2), 12, 0, 2 * kPi);
  }
  FillMergedOutlined(cr, mane);
  EllipsePath(cr, hx, hy, 30, 27);
  FillOutlined(cr, fur);
  for (const double side : {-1.0, 1.0}) {
    EllipsePath(cr, hx + side * 22, hy - 22, 7, 7);
    FillOutlined(cr, fur, 2);
  }
  Eye(cr, hx - 11, hy - 7, 6, 7.5, 0, p > 0.5 ? -0.4 : 0.1);
  Eye(cr, hx + 11, hy - 7, 6, 7.5, 0, p > 0.5 ? -0.4 : 0.1);
  EllipsePath(cr, hx, hy + 8, 14, 10);
  FillOutlined(cr, palette::kCream, 1.5);
  cairo_move_to(cr, hx - 5, hy + 3);
  cairo_line_to(cr, hx + 5, hy + 3);
  cairo_line_to(cr, hx, hy + 8);
  cairo_close_path(cr);
  FillOutlined(cr, Rgb(0x7A4B2A), 1.5);
  if (p > 0.5) {
    OpenMouth(cr, hx, hy + 16, 9, 8);
    Lines(cr, hx - 40, hy - 6, 10, 20, kPi * 0.85, kPi * 1.2, 3);
  } else {
    Smile(cr, hx, hy + 16, 12);
  }
  Blush(cr, hx - 20, hy + 6, 5, 3);
  Blush(cr, hx + 20, hy + 6, 5, 3);
}

// The camel stands on its dune, side on; it lifts its head and calls.
void Camel(cairo_t* cr, double p) {
  const Colour hide = Rgb(0xD9A760);
  for (const double x : {50.0, 60.0, 90.0, 100.0}) {
    RoundedRectPath(cr, x - 4, 78, 9, 40, 4);
    FillOutlined(cr, x == 60.0 || x == 100.0 ? hide : Darker(hide, 0.12), 2);
  }
  // Body with two humps, and a tuft of a tail.
  cairo_move_to(cr, 108, 70);
  cairo_curve_to(cr, 114, 76, 114, 90, 110, 96);
  StrokeOutlined(cr, 3, hide, 1.5);
  cairo_arc(cr, 64, 64, 15, kPi, 2 * kPi);
  cairo_arc(cr, 92, 64, 15, kPi, 2 * kPi);
  EllipsePath(cr, 78, 76, 34, 17);
  FillMergedOutlined(cr, hide);
  Gloss(cr, 70, 54, 10, 4, 0.4);
  // The long neck curving forward to the head, raised as it calls.
  const double hx = 26 + p * 2, hy = 40 - p * 14;
  cairo_move_to(cr, 52, 74);
  cairo_curve_to(cr, 38, 74, 34, 60, hx + 6, hy + 8);
  StrokeOutlined(cr, 14, hide, 2);
  EllipsePath(cr, hx + 12, hy - 12, 4, 6);
  FillOutlined(cr, hide, 2);
  EllipsePath(cr, hx, hy, 18, 13);
  FillOutlined(cr, hide);
  EllipsePath(cr, hx - 10, hy + 4, 9, 8);
  FillOutlined(cr, Lighter(hide, 0.3), 1.5);
  Eye(cr, hx + 4, hy - 4, 5, 6.5, -0.4, 0);
  if (p > 0.5) {
    OpenMouth(cr, hx - 12, hy + 8, 5, 4);
  } else {
    cairo_new_sub_path(cr);
    cairo_arc(cr, hx - 10, hy + 4, 6, kPi * 0.3, kPi * 0.8);
    Outline(cr, 1.5);
  }
  Blush(cr, hx + 6, hy + 5, 4, 2.5);
}

// The elephant stands by its water hole; it lifts its trunk and trumpets.
void Elephant(cairo_t* cr, double p) {
  const Colour grey = Rgb(0xA6B4C6);
  for (const double x : {60.0, 80.0, 112.0, 130.0}) {
    RoundedRectPath(cr, x - 8, 64, 16, 36, 6);
    FillOutlined(cr, grey, 2);
  }
  EllipsePath(cr, 100, 58, 46, 30);
  FillOutlined(cr, grey);
  cairo_move_to(cr, 144, 54);
  cairo_line_to(cr, 152, 70);
  StrokeOutlined(cr, 3, grey, 1.5);
  const double hx = 58, hy = 46;
  EllipsePath(cr, hx + 16, hy - 2, 18, 22);  // the ear
  FillOutlined(cr, Darker(grey, 0.08));
  EllipsePath(cr, hx + 14, hy - 2, 11, 14);
  SetColour(cr, WithAlpha(palette::kPink, 0.6));
  cairo_fill(cr);
  EllipsePath(cr, hx, hy, 24, 22);
  FillOutlined(cr, grey);
  // The trunk: hanging down at rest, curled up high as it trumpets.
  const double tipX = hx - 22 - p * 14, tipY = hy + 40 - p * 66;
  cairo_move_to(cr, hx - 12, hy + 8);
  cairo_curve_to(cr, hx - 26, hy + 20 - p * 10, tipX + 4, tipY + 16 + p * 22, tipX, tipY);
  StrokeOutlined(cr, 10, grey, 2);
  EllipsePath(cr, tipX, tipY, 6, 4);
  FillOutlined(cr, Darker(grey, 0.1), 1.5);
  Eye(cr, hx - 6, hy - 6, 5.5, 7, -0.2, 0);
  Blush(cr, hx + 4, hy + 8, 5, 3);
  if (p > 0.6) {
    Lines(cr, tipX, tipY, 6, 13, -kPi * 0.95, -kPi * 0.45, 3);
    OpenMouth(cr, hx - 2, hy + 14, 5, 4);
  } else {
    Smile(cr, hx - 2, hy + 14, 8, 1.5);
  }
}

// The monkey sits on its branch; it jumps up waving its arms.
void Monkey(cairo_t* cr, double p) {
  const Colour fur = Rgb(0x9C6B43), face = Rgb(0xF3D2A8);
  const double cy = 56 - p * 18, cx = 60;
  // Tail curling down behind the branch.
  cairo_move_to(cr, cx + 12, cy + 34);
  cairo_curve_to(cr, cx + 36, cy + 38, cx + 44, cy + 50, cx + 32, cy + 54);
  StrokeOutlined(cr, 5, fur, 2);
  for (const double side : {-1.0, 1.0}) {
    // Arms: down by its sides, up over its head as it jumps.
    const double ax = cx + side * (28 + p * 10), ay = cy + 30 - p * 54;
    cairo_move_to(cr, cx + side * 14, cy + 18);
    cairo_line_to(cr, ax, ay);
    StrokeOutlined(cr, 8, fur, 2);
    EllipsePath(cr, ax, ay, 6, 6);
    FillOutlined(cr, face, 1.5);
    // Legs.
    cairo_move_to(cr, cx + side * 10, cy + 38);
    cairo_line_to(cr, cx + side * 20, cy + 50);
    StrokeOutlined(cr, 8, fur, 2);
  }
  EllipsePath(cr, cx, cy + 26, 17, 18);
  FillOutlined(cr, fur);
  EllipsePath(cr, cx, cy + 30, 10, 11);
  FillOutlined(cr, face, 1.5);
  for (const double side : {-1.0, 1.0}) {
    EllipsePath(cr, cx + side * 22, cy - 6, 9, 9);
    FillOutlined(cr, fur, 2);
    EllipsePath(cr, cx + side * 22, cy - 6, 5, 5);
    SetColour(cr, face);
    cairo_fill(cr);
  }
  EllipsePath(cr, cx, cy - 6, 20, 19);
  FillOutlined(cr, fur);
  cairo_move_to(cr, cx, cy - 12);
  cairo_curve_to(cr, cx - 8, cy - 22, cx - 20, cy - 8, cx - 12, cy + 2);
  cairo_curve_to(cr, cx - 12, cy + 14, cx + 12, cy + 14, cx + 12, cy + 2);
  cairo_curve_to(cr, cx + 20, cy - 8, cx + 8, cy - 22, cx, cy - 12);
  FillOutlined(cr, face, 1.5);
  Eye(cr, cx - 6, cy - 6, 4.5, 6, 0, 0);
  Eye(cr, cx + 6, cy - 6, 4.5, 6, 0, 0);
  if (p > 0.5) {
    OpenMouth(cr, cx, cy + 7, 5, 4);
  } else {
    Smile(cr, cx, cy + 7, 8, 1.5);
  }
}

// The wasp hovers over its flowers; it buzzes up and about.
void Wasp(cairo_t* cr, double p) {
  const Colour yellow = palette::kSunflower, black = Rgb(0x3B2A25);
  const double cx = 58 + std::sin(p * kPi * 2) * 8, cy = 80 - p * 18;
  // Wings: a blur of strokes, up or down with the beat.
  const double beat = p > 0.25 && p < 0.75 ? -1 : 1;
  for (const double side : {-1.0, 1.0}) {
    EllipsePath(cr, cx + side * 16, cy - 18 + beat * 2, 14, 20 - beat * 3);
    SetColour(cr, WithAlpha(palette::kWhite, 0.8));
    cairo_fill_preserve(cr);
    Outline(cr, 1.5);
  }
  // Body in stripes, with a little sting.
  cairo_move_to(cr, cx + 34, cy + 6);
  cairo_line_to(cr, cx + 44, cy + 8);
  cairo_line_to(cr, cx + 34, cy + 12);
  cairo_close_path(cr);
  FillOutlined(cr, black, 1.5);
  EllipsePath(cr, cx + 14, cy + 8, 22, 15);
  FillOutlined(cr, yellow);
  cairo_save(cr);
  EllipsePath(cr, cx + 14, cy + 8, 22, 15);
  cairo_clip(cr);
  for (const double x : {6.0, 18.0, 30.0}) {
    cairo_rectangle(cr, cx + x, cy - 10, 6, 40);
  }
  SetColour(cr, black);
  cairo_fill(cr);
  cairo_restore(cr);
  EllipsePath(cr, cx + 14, cy + 8, 22, 15);
  Outline(cr, 2);
  // The head with feelers.
  for (const double side : {-1.0, 1.0}) {
    cairo_move_to(cr, cx - 16 + side * 5, cy - 8);
    cairo_line_to(cr, cx - 20 + side * 10, cy - 26);
    Outline(cr, 2);
    EllipsePath(cr, cx - 20 + side * 10, cy - 26, 3, 3);
    FillOutlined(cr, black, 1);
  }
  EllipsePath(cr, cx - 16, cy + 4, 16, 15);
  FillOutlined(cr, yellow);
  Eye(cr, cx - 22, cy + 1, 5, 6.5, -0.3, 0);
  Eye(cr, cx - 10, cy + 1, 5, 6.5, -0.3, 0);
  Smile(cr, cx - 16, cy + 12, 7, 1.5);
  if (p > 0.2) {
    Lines(cr, cx + 14, cy + 8, 30, 38, 0.3, 1.2, 3);
  }
}

// The zebra grazes in its meadow; it lifts its head, kicks and neighs.
void Zebra(cairo_t* cr, double p) {
  const Colour white = palette::kWhite, black = Rgb(0x3B2A25);
  const double kick = std::max(0.0, p * 2 - 1);  // the back leg kicks in the second half
  for (const auto& [x, dx] :
       {std::pair{62.0, 0.0}, {78.0, 0.0}, {112.0, 0.0}, {126.0, kick * 14}}) {
    cairo_move_to(cr, x, 70);
    cairo_line_to(cr, x + dx, 104 - kick * (dx > 0 ? 6 : 0));
    StrokeOutlined(cr, 9, white, 2);
  }
  EllipsePath(cr, 96, 64, 40, 22);
  FillOutlined(cr, white);
  cairo_save(cr);
  EllipsePath(cr, 96, 64, 40, 22);
  cairo_clip(cr);
  for (double x = 66; x < 136; x += 13) {
    cairo_move_to(cr, x, 40);
    cairo_curve_to(cr, x + 6, 56, x - 4, 70, x + 4, 90);
    SetColour(cr, black);
    SetLineWidthPixels(cr, 4.5);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  EllipsePath(cr, 96, 64, 40, 22);
  Outline(cr);
  cairo_move_to(cr, 134, 56);
  cairo_curve_to(cr, 146, 60, 148, 74, 144, 82);
  StrokeOutlined(cr, 3, white, 1.5);
  // Neck and head: down grazing at rest, up as it neighs.
  const double hx = 50 - p * 2, hy = 78 - p * 46;
  cairo_move_to(cr, 70, 56);
  cairo_line_to(cr, hx + 6, hy);
  StrokeOutlined(cr, 16, white, 2);
  cairo_move_to(cr, 72, 48);
  cairo_line_to(cr, hx + 10, hy - 10);
  SetColour(cr, black);
  SetLineWidthPixels(cr, 6);
  cairo_stroke(cr);
  for (const double side : {-1.0, 1.0}) {
    EllipsePath(cr, hx + 4 + side * 8, hy - 16, 4, 8);
    FillOutlined(cr, white, 2);
  }
  EllipsePath(cr, hx, hy, 15, 17);
  FillOutlined(cr, white);
  EllipsePath(cr, hx - 4, hy + 10, 11, 8);
  FillOutlined(cr, Rgb(0x9A93A0), 1.5);
  Eye(cr, hx - 2, hy - 4, 4.5, 6, -0.3, 0);
  Eye(cr, hx + 8, hy - 4, 4, 5.5, -0.3, 0);
  if (p > 0.5) Lines(cr, hx - 18, hy + 6, 6, 16, kPi * 0.8, kPi * 1.2, 3);
}

// The owl sits on its branch; it blinks, turns its head and spreads its wings.
void Owl(cairo_t* cr, double p) {
  const Colour feathers = Rgb(0x9C6B43);
  const double cx = 84, cy = 62;
  for (const double side : {-1.0, 1.0}) {
    const double spread = p * 18;
    EllipsePath(cr, cx + side * (24 + spread), cy + 14 - spread * 0.4, 12, 24);
    FillOutlined(cr, Darker(feathers, 0.1));
  }
  EllipsePath(cr, cx, cy + 10, 30, 36);
  FillOutlined(cr, feathers);
  EllipsePath(cr, cx, cy + 26, 18, 16);
  FillOutlined(cr, Rgb(0xE9C99A), 2);
  for (int i = 0; i < 3; ++i) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx - 8 + i * 8, cy + 28, 3.5, 0, kPi);
  }
  Outline(cr, 1.5);
  const double turn = std::sin(p * kPi) * 5;
  for (const double side : {-1.0, 1.0}) {
    cairo_move_to(cr, cx + turn + side * 14, cy - 22);
    cairo_line_to(cr, cx + turn + side * 26, cy - 38);
    cairo_line_to(cr, cx + turn + side * 28, cy - 16);
    cairo_close_path(cr);
    FillOutlined(cr, feathers, 2);
  }
  EllipsePath(cr, cx + turn, cy - 14, 28, 24);
  FillOutlined(cr, feathers);
  const bool blinking = p > 0.3 && p < 0.7;
  for (const double side : {-1.0, 1.0}) {
    cairo_arc(cr, cx + turn + side * 12, cy - 16, 12, 0, 2 * kPi);
    FillOutlined(cr, palette::kCream, 2);
    if (blinking) {
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx + turn + side * 12, cy - 18, 7, kPi * 0.15, kPi * 0.85);
      Outline(cr, 2);
    } else {
      Eye(cr, cx + turn + side * 12, cy - 16, 7.5, 8.5, turn / 5, 0);
    }
  }
  cairo_move_to(cr, cx + turn - 5, cy - 6);
  cairo_line_to(cr, cx + turn + 5, cy - 6);
  cairo_line_to(cr, cx + turn, cy + 3);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kOrange, 1.5);
  for (const double side : {-1.0, 1.0}) {
    EllipsePath(cr, cx + side * 10, cy + 46, 6, 3.5);
    FillOutlined(cr, palette::kOrange, 1.5);
  }
  if (p > 0.6) Lines(cr, cx + 38, cy - 24, 6, 14, -1.0, 0.0, 3);
}

// The frog sits on its lily pad; it puffs its throat and croaks.
void Frog(cairo_t* cr, double p) {
  const Colour green = Rgb(0x6CC24A);
  const double cx = 92, cy = 52 - p * 8;
  for (const double side : {-1.0, 1.0}) {
    EllipsePath(cr, cx + side * 40, cy + 24 + p * 8, 18, 9);
    FillOutlined(cr, Darker(green, 0.1), 2);
  }
  for (const double side : {-1.0, 1.0}) cairo_arc(cr, cx + side * 20, cy - 16, 14, 0, 2 * kPi);
  EllipsePath(cr, cx, cy + 6, 42, 28);
  FillMergedOutlined(cr, green);
  if (p > 0.2) {  // the throat sac
    EllipsePath(cr, cx, cy + 24, 16 * p + 4, 12 * p + 3);
    FillOutlined(cr, Rgb(0xF3E7B0), 2);
  }
  for (const double side : {-1.0, 1.0}) Eye(cr, cx + side * 20, cy - 17, 8.5, 9.5, 0, 0.1);
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy - 2, 28, kPi * 0.22, kPi * 0.78);
  Outline(cr, 2.5);
  Blush(cr, cx - 28, cy + 8, 7, 4);
  Blush(cr, cx + 28, cy + 8, 7, 4);
  if (p > 0.5) Lines(cr, cx + 50, cy - 4, 4, 14, -0.7, 0.5, 3);
}

// The snake lies coiled on its warm stone; it rises, sways and hisses. Its
// head rises high and its tail runs out to the right, so a help rabbit
// standing in front of the middle of its place leaves both in sight.
void Snake(cairo_t* cr, double p) {
  const Colour green = Rgb(0x7BC043), belly = Rgb(0xE6F0A8);
  cairo_move_to(cr, 96, 94);
  cairo_curve_to(cr, 140, 104, 170, 92, 196, 98);
  cairo_curve_to(cr, 208, 100, 214, 94, 222, 90);
  StrokeOutlined(cr, 9, green, 2);
  EllipsePath(cr, 62, 90, 40, 15);
  FillOutlined(cr, green);
  EllipsePath(cr, 62, 82, 28, 10);
  FillOutlined(cr, Lighter(green, 0.1));
  for (int i = 0; i < 4; ++i) {  // dots along its back
    EllipsePath(cr, 38 + i * 16, 92 - (i % 2) * 3, 4, 2.5);
  }
  SetColour(cr, Darker(green, 0.2));
  cairo_fill(cr);
  const double sway = std::sin(p * kPi * 2) * 9;
  const double hx = 112 + sway, hy = 26 - p * 8;
  cairo_move_to(cr, 66, 80);
  cairo_curve_to(cr, 70, 48, 100 + sway * 0.3, 64, hx - 6, hy + 10);
  StrokeOutlined(cr, 15, green, 2);
  EllipsePath(cr, hx, hy, 20, 15);
  FillOutlined(cr, green);
  EllipsePath(cr, hx, hy + 6, 12, 6);
  SetColour(cr, belly);
  cairo_fill(cr);
  Eye(cr, hx - 8, hy - 4, 5, 6, 0.2, 0);
  Eye(cr, hx + 8, hy - 4, 5, 6, 0.2, 0);
  Blush(cr, hx - 14, hy + 5, 4, 2.5);
  Blush(cr, hx + 14, hy + 5, 4, 2.5);
  if (p > 0.3) {  // the tongue flicks as it hisses
    cairo_move_to(cr, hx + 18, hy + 4);
    cairo_line_to(cr, hx + 30, hy + 4);
    cairo_line_to(cr, hx + 35, hy);
    cairo_move_to(cr, hx + 30, hy + 4);
    cairo_line_to(cr, hx + 35, hy + 8);
    SetColour(cr, palette::kCoral);
    SetLineWidthPixels(cr, 2.5);
    cairo_stroke(cr);
    Lines(cr, hx + 20, hy + 4, 20, 28, -0.5, 0.5, 3);
  }
}

// --- the surprises ---------------------------------------------------------------------

constexpr int kSurpriseFrames = 4;

// A bluebird flying to the right, flapping.
void Bird(cairo_t* cr, int frame) {
  const double x = 56, y = 42 + (frame % 2) * 4;
  const double up = frame % 2 == 0 ? 1 : -1;
  cairo_move_to(cr, x - 26, y + 4);
  cairo_line_to(cr, x - 44, y - 4);
  cairo_line_to(cr, x - 42, y + 14);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kBlue, 2);
  EllipsePath(cr, x, y + 4, 28, 18);
  FillOutlined(cr, palette::kSky);
  EllipsePath(cr, x + 4, y + 10, 14, 8);
  FillOutlined(cr, palette::kCream, 1.5);
  cairo_move_to(cr, x - 10, y);
  cairo_curve_to(cr, x - 4, y - 30 * up, x + 10, y - 34 * up, x + 14, y - 28 * up);
  cairo_curve_to(cr, x + 10, y - 14 * up, x + 6, y - 4 * up, x + 6, y);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kBlue, 2);
  Eye(cr, x + 16, y - 2, 5, 6, 0.4, 0);
  cairo_move_to(cr, x + 26, y + 2);
  cairo_line_to(cr, x + 38, y + 6);
  cairo_line_to(cr, x + 26, y + 10);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kOrange, 1.5);
}

// A bumblebee flying to the left, buzzing.
void Bee(cairo_t* cr, int frame) {
  const double x = 48, y = 44 + (frame % 2) * 3;
  for (const double side : {-1.0, 1.0}) {
    EllipsePath(cr, x + 8 + side * 8, y - 20 - (frame % 2) * 4, 10, 16);
    SetColour(cr, WithAlpha(palette::kWhite, 0.85));
    cairo_fill_preserve(cr);
    Outline(cr, 1.5);
  }
  EllipsePath(cr, x + 6, y, 28, 20);
  FillOutlined(cr, palette::kSunflower);
  cairo_save(cr);
  EllipsePath(cr, x + 6, y, 28, 20);
  cairo_clip(cr);
  for (const double dx : {0.0, 16.0}) cairo_rectangle(cr, x + dx, y - 24, 8, 48);
  SetColour(cr, palette::kInk);
  cairo_fill(cr);
  cairo_restore(cr);
  EllipsePath(cr, x + 6, y, 28, 20);
  Outline(cr);
  EllipsePath(cr, x - 22, y + 2, 14, 13);
  FillOutlined(cr, palette::kInk);
  Eye(cr, x - 26, y - 1, 5, 6, -0.4, 0);
  Eye(cr, x - 16, y - 1, 4.5, 5.5, -0.4, 0);
  Blush(cr, x - 22, y + 9, 3.5, 2);
}

}  // namespace

void AddZooPictures(PictureList& pictures) {
  pictures.Add("gfx/zoo/background.png", kScreenWidth, kScreenHeight, Background);
  // The frames of each animal's moving pose, from rest and back; the game
  // times them (a longer frame holds the strongest pose).
  const Animal animals[] = {
      {"parrot", 175, 135, {0, 1, 0.4, 0.9}, Parrot},
      {"lion", 215, 100, {0, 1}, Lion},
      {"camel", 120, 125, {0, 1}, Camel},
      {"elephant", 170, 110, {0, 0.5, 1, 0.6, 0.25}, Elephant},
      {"monkey", 120, 120, {0, 0.5, 1, 0.5, 1, 0.4}, Monkey},
      {"wasp", 120, 130, {0, 0.2, 0.4, 0.6, 0.8, 1}, Wasp},
      {"zebra", 170, 125, {0, 0.4, 0.8, 1, 0.7, 0.3}, Zebra},
      {"owl", 167, 115, {0, 0.5, 0.8, 1, 0.3}, Owl},
      {"frog", 185, 90, {0, 0.5, 1, 0.6, 1}, Frog},
      {"snake", 236, 115, {0, 0.35, 0.6, 0.85, 1, 0.5}, Snake},
  };
  for (const Animal& animal : animals) {
    for (size_t frame = 0; frame < animal.poses.size(); ++frame) {
      pictures.Add(
          NumberedPicture(std::string("gfx/zoo/animals/") + animal.name, static_cast<int>(frame)),
          animal.width, animal.height,
          [draw = animal.draw, pose = animal.poses[frame]](cairo_t* cr) { draw(cr, pose); });
    }
  }
  for (int frame = 0; frame < kSurpriseFrames; ++frame) {
    pictures.Add(NumberedPicture("gfx/zoo/rewards/bird", frame), 100, 80,
                 [frame](cairo_t* cr) { Bird(cr, frame); });
    pictures.Add(NumberedPicture("gfx/zoo/rewards/bee", frame), 90, 80,
                 [frame](cairo_t* cr) { Bee(cr, frame); });
  }
}
