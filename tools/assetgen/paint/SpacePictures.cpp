// The space game: a starry night sky with planets, a moon and a nebula; ten
// flying saucers from five sides, each plain and lit; and the surprises at
// the end of a run (a saucer that lands and waves, one that loops upside
// down, one that shoots off upwards).
//
// Where things stand: every saucer picture is drawn at its place's top-left
// corner and keeps its body inside the box the program takes clicks in; the
// glow of a lit saucer and its trails may reach beyond that box.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <random>
#include <string>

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
constexpr int kSurpriseFrames = 8;
constexpr int kSurpriseSize = 200;

// --- the sky -------------------------------------------------------------------------

const Colour kSkyTop = Rgb(0x1B1446);
const Colour kSkyBottom = Rgb(0x3A2A78);

// A soft patch of coloured mist.
void Nebula(cairo_t* cr, double cx, double cy, double radius, Colour colour) {
  Filters::PaintFiltered(
      cr, kScreenWidth, kScreenHeight,
      [&](cairo_t* c) {
        for (int i = 0; i < 5; ++i) {
          const double a = i * 1.3;
          EllipsePath(c, cx + std::cos(a) * radius * 0.45, cy + std::sin(a) * radius * 0.3,
                      radius * (0.55 + 0.1 * (i % 3)), radius * 0.4);
          SetColour(c, WithAlpha(colour, 0.22));
          cairo_fill(c);
        }
      },
      [](cairo_surface_t* canvas) { Filters::Blur(canvas, 18); });
}

// Small stars all over, some twinkling bigger; the same sky every time.
void Stars(cairo_t* cr) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> across(0, kScreenWidth), down(0, kScreenHeight);
  std::uniform_real_distribution<double> size(0.6, 1.8), bright(0.45, 1.0);
  for (int i = 0; i < 260; ++i) {
    const double x = across(random), y = down(random), r = size(random);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    SetColour(cr, WithAlpha(i % 7 == 0 ? Rgb(0xFFE9A8) : palette::kWhite, bright(random)));
    cairo_fill(cr);
  }
  const double twinkles[][3] = {{120, 70, 9},  {700, 150, 7}, {330, 40, 6},  {600, 60, 8},
                                {90, 330, 7},  {740, 420, 9}, {470, 560, 6}, {230, 520, 7},
                                {520, 270, 5}, {40, 150, 6},  {660, 520, 5}};
  for (const auto& t : twinkles) {
    Glow(cr, t[0], t[1], t[2] * 2.2, WithAlpha(Rgb(0xBFD8FF), 0.5));
    Sparkle(cr, t[0], t[1], t[2], palette::kWhite);
  }
}

// A planet with bands, lit from the top left, and optionally a tilted ring
// whose back half passes behind it.
void Planet(cairo_t* cr, double cx, double cy, double radius, Colour colour, bool ring) {
  const auto ringHalf = [&](bool back) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -0.35);
    cairo_rectangle(cr, -radius * 3, back ? -radius * 3 : 0, radius * 6, radius * 3);
    cairo_clip(cr);
    cairo_new_path(cr);
    for (const double scale : {1.9, 1.35}) {
      cairo_save(cr);
      cairo_scale(cr, 1, 0.28);
      cairo_new_sub_path(cr);
      cairo_arc(cr, 0, 0, radius * scale, 0, 2 * kPi);
      cairo_restore(cr);
    }
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    SetColour(cr, Rgb(0xF6D58E));
    cairo_fill_preserve(cr);
    Outline(cr, 2);
    cairo_restore(cr);
  };
  Glow(cr, cx, cy, radius * 1.5, WithAlpha(Lighter(colour, 0.3), 0.35));
  if (ring) ringHalf(true);
  cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
  FillShaded(cr, colour);
  cairo_save(cr);
  cairo_clip(cr);
  for (int i = -2; i <= 2; ++i) {
    EllipsePath(cr, cx, cy + i * radius * 0.38, radius * 1.2, radius * 0.09);
    SetColour(cr, WithAlpha(i % 2 ? Darker(colour, 0.25) : Lighter(colour, 0.25), 0.7));
    cairo_fill(cr);
  }
  // The side away from the light.
  cairo_rectangle(cr, cx - radius, cy - radius, 2 * radius, 2 * radius);
  cairo_arc(cr, cx - radius * 0.3, cy - radius * 0.3, radius * 1.1, 0, 2 * kPi);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  SetColour(cr, WithAlpha(kSkyTop, 0.3));
  cairo_fill(cr);
  cairo_restore(cr);
  Gloss(cr, cx - radius * 0.4, cy - radius * 0.45, radius * 0.35, radius * 0.2, 0.55);
  cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
  Outline(cr);
  if (ring) ringHalf(false);
}

// The moon with its craters, smiling in its sleep.
void Moon(cairo_t* cr, double cx, double cy, double radius) {
  Glow(cr, cx, cy, radius * 1.7, WithAlpha(Rgb(0xFFF4C8), 0.45));
  cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
  FillOutlined(cr, Rgb(0xF4E9C6));
  const double craters[][3] = {
      {-0.45, -0.35, 0.16}, {0.4, -0.5, 0.1}, {0.5, 0.35, 0.18}, {-0.2, 0.55, 0.1}};
  for (const auto& c : craters) {
    EllipsePath(cr, cx + c[0] * radius, cy + c[1] * radius, c[2] * radius, c[2] * radius * 0.8);
    FillOutlined(cr, Rgb(0xDCCB9C), 1.5);
  }
  for (const double side : {-1.0, 1.0}) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + side * radius * 0.28, cy - radius * 0.02, radius * 0.12, kPi * 0.15,
              kPi * 0.85);
  }
  Outline(cr, 2);
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy + radius * 0.2, radius * 0.2, kPi * 0.2, kPi * 0.8);
  Outline(cr, 2);
  Blush(cr, cx - radius * 0.5, cy + radius * 0.2, radius * 0.13, radius * 0.08);
  Blush(cr, cx + radius * 0.5, cy + radius * 0.2, radius * 0.13, radius * 0.08);
  Gloss(cr, cx - radius * 0.35, cy - radius * 0.55, radius * 0.3, radius * 0.14, 0.6);
}

// A comet streaking across with its glowing tail.
void Comet(cairo_t* cr, double x, double y) {
  cairo_pattern_t* tail = cairo_pattern_create_linear(x, y, x - 150, y - 60);
  cairo_pattern_add_color_stop_rgba(tail, 0, 1, 0.95, 0.75, 0.85);
  cairo_pattern_add_color_stop_rgba(tail, 1, 1, 0.95, 0.75, 0);
  cairo_move_to(cr, x, y - 7);
  cairo_line_to(cr, x - 150, y - 60);
  cairo_line_to(cr, x + 3, y + 7);
  cairo_close_path(cr);
  cairo_set_source(cr, tail);
  cairo_fill(cr);
  cairo_pattern_destroy(tail);
  Glow(cr, x, y, 20, WithAlpha(Rgb(0xFFF3B0), 0.9));
  Icons::Star(cr, x, y, 9, palette::kSunflower);
}

void Background(cairo_t* cr) {
  Scenery::Sky(cr, kScreenWidth, kScreenHeight, kSkyTop, kSkyBottom);
  Nebula(cr, 560, 250, 200, palette::kPink);
  Nebula(cr, 210, 430, 180, palette::kTeal);
  Nebula(cr, 380, 120, 150, palette::kViolet);
  Stars(cr);
  Planet(cr, 700, 80, 46, palette::kOrange, true);
  Planet(cr, 140, 445, 20, palette::kCoral, false);
  Planet(cr, 735, 330, 18, palette::kTeal, false);
  Moon(cr, 150, 88, 44);
  Comet(cr, 560, 25);
}

// --- saucers -------------------------------------------------------------------------

struct Hull {
  Colour body, dome;
};
const Hull kLeftHull{Rgb(0x59C3A0), Rgb(0xBFEFFF)};
const Hull kRightHull{Rgb(0xF2A33A), Rgb(0xBFEFFF)};
const Hull kBottomHull{Rgb(0xE86A8A), Rgb(0xBFEFFF)};
const Hull kUpHull{Rgb(0x8E7BE0), Rgb(0xBFEFFF)};
const Hull kDownHull{Rgb(0x4FA6E8), Rgb(0xBFEFFF)};

const Colour kLightOff = Rgb(0x8A93A6);
const Colour kLightOn = Rgb(0xFFE45C);

// A little alien with big eyes behind the dome's glass, its head centred on (cx, cy).
void Alien(cairo_t* cr, double cx, double cy, double size) {
  const Colour skin = Rgb(0x8EDB5A);
  for (const double side : {-1.0, 1.0}) {
    cairo_move_to(cr, cx + side * size * 0.25, cy - size * 0.35);
    cairo_line_to(cr, cx + side * size * 0.45, cy - size * 0.75);
    StrokeOutlined(cr, size * 0.08, skin, 1.5);
    cairo_arc(cr, cx + side * size * 0.45, cy - size * 0.78, size * 0.1, 0, 2 * kPi);
    FillOutlined(cr, palette::kPink, 1.5);
  }
  EllipsePath(cr, cx, cy, size * 0.5, size * 0.44);
  FillOutlined(cr, skin, 2);
  Eye(cr, cx - size * 0.19, cy - size * 0.04, size * 0.15, size * 0.19, 0.2, 0.1);
  Eye(cr, cx + size * 0.19, cy - size * 0.04, size * 0.15, size * 0.19, 0.2, 0.1);
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy + size * 0.16, size * 0.12, kPi * 0.15, kPi * 0.85);
  Outline(cr, 1.5);
}

// The light round a lit saucer: an oval glow rx by ry about the origin,
// fading to nothing at its edge.
void LitGlow(cairo_t* cr, double rx, double ry) {
  cairo_save(cr);
  cairo_scale(cr, 1, ry / rx);
  Glow(cr, 0, 0, rx, WithAlpha(Rgb(0xFFF2A0), 0.9));
  Glow(cr, 0, 0, rx * 0.7, WithAlpha(palette::kWhite, 0.55));
  cairo_restore(cr);
}

// A saucer side on, centred on the origin, `width` across: glass dome with
// its pilot, the disc with its rim of lights, and the glowing belly. Lit, its
// lights shine and a glow surrounds it, glowFit times its full size.
void Saucer(cairo_t* cr, double width, const Hull& hull, bool lit, double glowFit = 1) {
  const double rx = width / 2, ry = width * 0.17;
  if (lit) LitGlow(cr, rx * 1.2 * glowFit, ry * 3.2 * glowFit);
  // The belly light underneath.
  EllipsePath(cr, 0, ry * 0.9, rx * 0.42, ry * 0.55);
  FillOutlined(cr, lit ? kLightOn : Darker(hull.body, 0.25));
  // The dome with the pilot inside.
  const double domeR = rx * 0.52, domeY = -ry * 0.45;
  const auto dome = [&] {
    cairo_new_path(cr);
    cairo_arc(cr, 0, domeY, domeR, kPi, 2 * kPi);
    cairo_close_path(cr);
  };
  dome();
  SetColour(cr, WithAlpha(hull.dome, 0.9));
  cairo_fill(cr);
  cairo_save(cr);
  dome();
  cairo_clip(cr);
  Alien(cr, 0, domeY - domeR * 0.4, domeR * 0.95);
  cairo_restore(cr);
  dome();
  SetColour(cr, WithAlpha(palette::kWhite, 0.25));
  cairo_fill_preserve(cr);
  Outline(cr);
  Gloss(cr, -domeR * 0.5, domeY - domeR * 0.62, domeR * 0.2, domeR * 0.13, 0.8);
  // The disc, its rim band and the lights along the front.
  EllipsePath(cr, 0, 0, rx, ry);
  FillOutlined(cr, lit ? Lighter(hull.body, 0.25) : hull.body);
  EllipsePath(cr, 0, -ry * 0.25, rx * 0.8, ry * 0.45);
  SetColour(cr, WithAlpha(palette::kWhite, 0.28));
  cairo_fill(cr);
  cairo_save(cr);
  EllipsePath(cr, 0, 0, rx, ry);
  cairo_clip(cr);
  cairo_rectangle(cr, -rx, ry * 0.2, width, ry);
  SetColour(cr, WithAlpha(Darker(hull.body, 0.3), 0.45));
  cairo_fill(cr);
  cairo_restore(cr);
  for (int i = -2; i <= 2; ++i) {
    const double lx = i * rx * 0.36;
    const double ly = ry * 0.55 * std::sqrt(1 - (lx / rx) * (lx / rx));
    if (lit) Glow(cr, lx, ly, ry * 0.7, WithAlpha(kLightOn, 0.9));
    cairo_arc(cr, lx, ly, ry * 0.22, 0, 2 * kPi);
    FillOutlined(cr, lit ? kLightOn : kLightOff, 1.5);
  }
  Gloss(cr, -rx * 0.45, -ry * 0.3, rx * 0.25, ry * 0.18, 0.6);
}

// A saucer seen from below: the round belly with its ring of lights and the hatch.
void SaucerFromBelow(cairo_t* cr, double width, const Hull& hull, bool lit, double glowFit) {
  const double rx = width / 2, ry = width * 0.4;
  if (lit) LitGlow(cr, rx * 1.2 * glowFit, ry * 1.2 * glowFit);
  EllipsePath(cr, 0, 0, rx, ry);
  FillOutlined(cr, lit ? Lighter(hull.body, 0.25) : hull.body);
  EllipsePath(cr, 0, 0, rx * 0.72, ry * 0.72);
  FillOutlined(cr, Darker(hull.body, 0.15), 2);
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4;
    const double lx = std::cos(a) * rx * 0.86, ly = std::sin(a) * ry * 0.86;
    if (lit) Glow(cr, lx, ly, rx * 0.16, WithAlpha(kLightOn, 0.9));
    cairo_arc(cr, lx, ly, rx * 0.07, 0, 2 * kPi);
    FillOutlined(cr, lit ? kLightOn : kLightOff, 1.5);
  }
  // The hatch in the middle, with its beam of light when lit.
  EllipsePath(cr, 0, 0, rx * 0.34, ry * 0.34);
  FillOutlined(cr, lit ? kLightOn : Rgb(0x6B7389), 2);
  for (int i = 0; i < 4; ++i) {
    const double a = i * kPi / 2 + kPi / 4;
    cairo_move_to(cr, std::cos(a) * rx * 0.12, std::sin(a) * ry * 0.12);
    cairo_line_to(cr, std::cos(a) * rx * 0.32, std::sin(a) * ry * 0.32);
  }
  Outline(cr, 1.5);
  Gloss(cr, -rx * 0.35, -ry * 0.55, rx * 0.3, ry * 0.12, 0.6);
}

// Whoosh lines behind a saucer on the move: from (x, y) back along angle.
void Trail(cairo_t* cr, double x, double y, double angle, double length) {
  for (int i = -1; i <= 1; ++i) {
    const double ox = -std::sin(angle) * i * 12, oy = std::cos(angle) * i * 12;
    const double l = length * (i == 0 ? 1 : 0.7);
    cairo_move_to(cr, x + ox, y + oy);
    cairo_line_to(cr, x + ox - std::cos(angle) * l, y + oy - std::sin(angle) * l);
  }
  SetColour(cr, WithAlpha(palette::kWhite, 0.55));
  cairo_set_line_width(cr, 4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// One view: the picture's size, where the body's middle is, how it is tilted
// and how wide the saucer is drawn.
struct View {
  const char* name;
  int width, height;
  double cx, cy, tilt, size;
  const Hull* hull;
  bool fromBelow;
  double trailAngle;  // where the saucer comes from; no trail when 0
};

// Each body fits its click box: left (12, 26) 75 x 120, bottom (18, 1) 97 x 93,
// right (41, 7) 75 x 120, up (7, 11) 124 x 75, down (25, 42) 120 x 75.
const View kViews[] = {
    {"ufoleft", 100, 150, 49.5, 86, -1.15, 118, &kLeftHull, false, 0},
    {"ufobottom", 135, 100, 66.5, 47.5, 0, 94, &kBottomHull, true, 0},
    {"uforight", 130, 135, 78.5, 67, 1.15, 118, &kRightHull, false, 0},
    {"ufoup", 140, 100, 69, 50, -0.3, 118, &kUpHull, false, 0},
    {"ufodown", 150, 125, 85, 82, 0.3, 118, &kDownHull, false, 0},
};

void SaucerView(cairo_t* cr, const View& view, bool lit) {
  // The glow shrinks until its tilted oval fits the picture, so it fades out
  // before any edge instead of ending in a straight line.
  const double rx = view.size * 0.6, ry = view.size * (view.fromBelow ? 0.48 : 0.54);
  const double c = std::cos(view.tilt), s = std::sin(view.tilt);
  const double halfWidth = std::hypot(rx * c, ry * s), halfHeight = std::hypot(rx * s, ry * c);
  const double roomX = std::min(view.cx, view.width - view.cx);
  const double roomY = std::min(view.cy, view.height - view.cy);
  const double glowFit = std::min({1.0, roomX / halfWidth, roomY / halfHeight});
  cairo_save(cr);
  cairo_translate(cr, view.cx, view.cy);
  cairo_rotate(cr, view.tilt);
  if (view.fromBelow) {
    SaucerFromBelow(cr, view.size, *view.hull, lit, glowFit);
  } else {
    Saucer(cr, view.size, *view.hull, lit, glowFit);
  }
  cairo_restore(cr);
}

// --- the surprises -------------------------------------------------------------------

// normal: a saucer glides in, settles on a little rock and its pilot waves.
// upsidedown: a saucer tumbles round a loop and rights itself, sparkling.
// goingup: a saucer shakes, fires its jets and shoots up out of the picture.
void Surprise(cairo_t* cr, const std::string& kind, int frame) {
  const double t = frame / static_cast<double>(kSurpriseFrames - 1);
  const double middle = kSurpriseSize / 2.0;
  if (kind == "normal") {
    // The rock it lands on.
    EllipsePath(cr, middle, 176, 70, 18);
    FillOutlined(cr, Rgb(0xB49AD8));
    for (const double x : {-30.0, 10.0, 38.0}) {
      EllipsePath(cr, middle + x, 176 + (x > 0 ? -3 : 2), 8, 3.5);
      FillOutlined(cr, Rgb(0x9A80C4), 1.5);
    }
    const double landed = std::min(1.0, t * 1.6);
    const double x = middle + (1 - landed) * 90, y = 60 + landed * 82;
    if (landed < 1) Trail(cr, x + 30, y - 10, -0.4, 50);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, (1 - landed) * -0.3);
    Saucer(cr, 120, kUpHull, frame % 2 == 1);
    cairo_restore(cr);
    if (landed >= 1) {
      // The pilot has climbed out beside the saucer and waves.
      const double wave = frame % 2 == 0 ? -0.6 : 0.2;
      const double ax = middle + 66, ay = 132;
      cairo_save(cr);
      cairo_translate(cr, ax + 12, ay + 2);
      cairo_rotate(cr, wave);
      cairo_move_to(cr, 0, 0);
      cairo_line_to(cr, 10, -20);
      StrokeOutlined(cr, 6, Rgb(0x8EDB5A), 1.5);
      cairo_restore(cr);
      EllipsePath(cr, ax, ay + 22, 12, 16);
      FillOutlined(cr, Rgb(0x8EDB5A), 2);
      Alien(cr, ax, ay, 30);
      Sparkle(cr, middle - 62, 70, 10, palette::kSunflower);
      Sparkle(cr, middle + 70, 50, 8, palette::kWhite);
    }
  } else if (kind == "upsidedown") {
    const double angle = t * 2 * kPi;
    const double x = middle + std::sin(angle) * 36, y = 110 - std::sin(angle / 2) * 40;
    if (frame > 0 && frame < kSurpriseFrames - 1) Trail(cr, x, y, angle + kPi, 60);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    Saucer(cr, 120, kBottomHull, true);
    cairo_restore(cr);
    for (int i = 0; i < 4; ++i) {
      if ((frame + i) % 2 == 0) continue;
      Sparkle(cr, 30 + i * 45, 30 + (i % 2) * 140, 8,
              i % 2 ? palette::kWhite : palette::kSunflower);
    }
  } else {
    const double rise = t < 0.4 ? 0 : (t - 0.4) / 0.6;
    const double shake = t < 0.4 ? (frame % 2 ? 4 : -4) : 0;
    const double y = 130 - rise * rise * 200;
    // Jets underneath, growing as it goes.
    const double flame = 14 + rise * 40 + (frame % 2) * 6;
    for (const double side : {-22.0, 22.0}) {
      cairo_move_to(cr, middle + side - 9, y + 16);
      cairo_line_to(cr, middle + side, y + 16 + flame);
      cairo_line_to(cr, middle + side + 9, y + 16);
      cairo_close_path(cr);
      FillOutlined(cr, palette::kOrange, 1.5);
      cairo_move_to(cr, middle + side - 4, y + 16);
      cairo_line_to(cr, middle + side, y + 16 + flame * 0.6);
      cairo_line_to(cr, middle + side + 4, y + 16);
      cairo_close_path(cr);
      SetColour(cr, palette::kSunflower);
      cairo_fill(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, middle + shake, y);
    Saucer(cr, 120, kRightHull, true);
    cairo_restore(cr);
    if (rise > 0) {
      for (int i = 0; i < 3; ++i) {
        Scenery::Cloud(cr, middle - 50 + i * 50, 185 - (i % 2) * 8, 40 + rise * 20);
      }
    }
  }
}

// Frames are numbered with two digits, so the program's sorted file list keeps them in order.
std::string Numbered(const std::string& stem, int frame) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%02d", frame);
  return stem + digits + ".png";
}

}  // namespace

void AddSpacePictures(PictureList& pictures) {
  pictures.Add("gfx/space/background.png", kScreenWidth, kScreenHeight, Background);
  for (const View& view : kViews) {
    // Frame 0 the saucer, frame 1 lit.
    for (int frame = 0; frame < 2; ++frame) {
      pictures.Add(Numbered(std::string("gfx/space/") + view.name, frame), view.width, view.height,
                   [&view, frame](cairo_t* cr) { SaucerView(cr, view, frame == 1); });
    }
  }
  for (const char* kind : {"normal", "upsidedown", "goingup"}) {
    for (int frame = 0; frame < kSurpriseFrames; ++frame) {
      pictures.Add(Numbered(std::string("gfx/space/rewards/") + kind, frame), kSurpriseSize,
                   kSurpriseSize,
                   [kind = std::string(kind), frame](cairo_t* cr) { Surprise(cr, kind, frame); });
    }
  }
}
