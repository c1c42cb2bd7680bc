// The ghost house: a crooked old house under a big moon, its eighteen
// windows dark and then lit, the walk up to it through the garden gate, the
// numbered buttons in its windows, the friendly horrors that look out of the
// windows (spooky, never frightening: round shapes, big eyes, smiles), and
// the surprises at the end of a run (a pumpkin, a spider, a waving ghost).
//
// Where things stand: each horror picture is a window kWindow pixels square
// with its top-left corner at the horror's place; a button is centred on it.
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "Catalogue.h"
#include "Filters.h"
#include "Scenery.h"
#include "Style.h"

using namespace style;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;
// Each window, horror picture and button square is this many pixels on a side.
constexpr int kWindow = 80;
constexpr int kHorrors = 18;
constexpr int kButtonSize = 80;
constexpr int kEntranceFrames = 12;
constexpr int kPumpkinFrames = 8, kSpiderFrames = 10, kWaveFrames = 8;
constexpr int kSurpriseWidth = 200, kSurpriseHeight = 250;

// Top-left corners of the windows in screen pixels, one per horror; kCast in Horror follows the
// same index.
constexpr double kPlaces[kHorrors][2] = {{630, 40},  {550, 20},  {100, 415}, {520, 410}, {350, 400},
                                         {480, 170}, {490, 320}, {180, 60},  {100, 140}, {340, 30},
                                         {100, 260}, {230, 385}, {80, 50},   {210, 200}, {460, 20},
                                         {650, 290}, {560, 190}, {430, 230}};

constexpr Colour kNight = Rgb(0x1C1B4A);
constexpr Colour kDusk = Rgb(0x4B3C8C);
constexpr Colour kWall = Rgb(0x6B5A9E);
constexpr Colour kRoof = Rgb(0x3A2F66);
constexpr Colour kDarkGlass = Rgb(0x232457);
constexpr Colour kLamp = Rgb(0xFFD867);
constexpr Colour kMoon = Rgb(0xFFF3C4);
constexpr Colour kPumpkin = Rgb(0xFF8C2A);
// The y coordinate where walls and door stand on the ground and the garden begins.
constexpr double kGround = 500;

// --- the house -----------------------------------------------------------------

void NightSky(cairo_t* cr) {
  Scenery::Sky(cr, kScreenWidth, kGround, kNight, kDusk);
  for (int i = 0; i < 70; ++i) {
    // The multipliers scatter the 70 stars over the top 420 pixels; for example, star 8 lands at x
    // = fmod(909.6, 800) = 109.6 and y = fmod(456.8, 420) = 36.8.
    const double x = std::fmod(i * 113.7, kScreenWidth), y = std::fmod(i * 57.1, 420);
    // All stars join one path, filled once.
    EllipsePath(cr, x, y, 1.3, 1.3);
  }
  SetColour(cr, WithAlpha(palette::kWhite, 0.8));
  cairo_fill(cr);
}

void Moon(cairo_t* cr, double cx, double cy, double r) {
  Glow(cr, cx, cy, r * 2.4, WithAlpha(kMoon, 0.45));
  EllipsePath(cr, cx, cy, r, r);
  FillOutlined(cr, kMoon);
  // Three craters are gathered into one path and shaded together with a darker moon colour.
  for (const auto& [dx, dy, cr2] :
       {std::tuple{-10.0, -8.0, 7.0}, std::tuple{12.0, 10.0, 5.0}, std::tuple{-4.0, 15.0, 4.0}}) {
    EllipsePath(cr, cx + dx, cy + dy, cr2, cr2);
  }
  SetColour(cr, WithAlpha(Darker(kMoon, 0.15), 0.7));
  cairo_fill(cr);
}

// A gable: a pointed roof over a wing from left to right, its eaves at y.
void Gable(cairo_t* cr, double left, double right, double y, double peak) {
  const double middle = (left + right) / 2;
  // The eaves overhang the wing by 14 pixels each side, one side 4 pixels lower. A negative peak
  // puts the tip above the picture's top edge unless the house is scaled down, as in Entrance.
  cairo_move_to(cr, left - 14, y + 8);
  cairo_line_to(cr, middle + 6, peak);
  cairo_line_to(cr, right + 14, y + 12);
  cairo_close_path(cr);
  FillOutlined(cr, kRoof);
  // Shingles.
  for (int row = 1; row < 4; ++row) {
    // Rows at t = 1/4, 1/2 and 3/4 are interpolated along both sloping edges, from the eaves
    // towards the peak.
    const double t = row / 4.0;
    cairo_move_to(cr, left - 14 + (middle + 6 - left + 14) * t, y + 8 + (peak - y - 8) * t);
    cairo_line_to(cr, right + 14 + (middle + 6 - right - 14) * t, y + 12 + (peak - y - 12) * t);
  }
  SetColour(cr, WithAlpha(palette::kInk, 0.35));
  SetLineWidthPixels(cr, 1.5);
  cairo_stroke(cr);
}

void Wing(cairo_t* cr, double left, double top, double right, double lean, bool lit) {
  cairo_move_to(cr, left, kGround);
  // The top corners are shifted sideways by lean, so the whole wall tilts.
  cairo_line_to(cr, left + lean, top);
  cairo_line_to(cr, right + lean, top);
  cairo_line_to(cr, right, kGround);
  cairo_close_path(cr);
  FillOutlined(cr, lit ? Lighter(kWall, 0.12) : Darker(kWall, 0.3));
  // Boards.
  for (double x = left + 18; x < right - 6; x += 22) {
    cairo_move_to(cr, x, kGround - 2);
    cairo_line_to(cr, x + lean, top + 4);
  }
  SetColour(cr, WithAlpha(palette::kInk, 0.18));
  SetLineWidthPixels(cr, 1.5);
  cairo_stroke(cr);
}

// A window at place k: a wooden frame, glass dark or lit, a cross of bars.
void Window(cairo_t* cr, double x, double y, bool lit) {
  // The glow is painted first so the frame sits over it.
  if (lit) Glow(cr, x + kWindow / 2.0, y + kWindow / 2.0, kWindow * 0.9, WithAlpha(kLamp, 0.55));
  RoundedRectPath(cr, x + 3, y + 3, kWindow - 6, kWindow - 6, 10);
  FillOutlined(cr, Rgb(0x5A3E2B));
  RoundedRectPath(cr, x + 10, y + 10, kWindow - 20, kWindow - 20, 6);
  if (lit) {
    // The gradient is centred 40 pixels in, which is the middle of the kWindow square.
    cairo_pattern_t* light = cairo_pattern_create_radial(x + 40, y + 40, 4, x + 40, y + 40, 40);
    cairo_pattern_add_color_stop_rgb(light, 0, 1, 0.97, 0.75);
    cairo_pattern_add_color_stop_rgb(light, 1, kLamp.r, kLamp.g * 0.85, kLamp.b * 0.6);
    cairo_set_source(cr, light);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(light);
    Outline(cr, 2);
  } else {
    FillOutlined(cr, kDarkGlass, 2);
    // A glint of the moon on the glass.
    cairo_move_to(cr, x + 18, y + 34);
    cairo_line_to(cr, x + 34, y + 18);
    SetColour(cr, WithAlpha(palette::kWhite, 0.25));
    SetLineWidthPixels(cr, 3);
    cairo_stroke(cr);
  }
  // The cross of bars goes on last, over the glass.
  cairo_move_to(cr, x + kWindow / 2.0, y + 10);
  cairo_line_to(cr, x + kWindow / 2.0, y + kWindow - 10);
  cairo_move_to(cr, x + 10, y + kWindow / 2.0);
  cairo_line_to(cr, x + kWindow - 10, y + kWindow / 2.0);
  StrokeOutlined(cr, 4, Rgb(0x5A3E2B), 1.5);
}

void Door(cairo_t* cr, double x, double y, double width, bool lit) {
  cairo_move_to(cr, x, kGround);
  cairo_line_to(cr, x, y + width / 2);
  // Angles π to 2π run over the top with y pointing down, giving a round arch of diameter width.
  cairo_arc(cr, x + width / 2, y + width / 2, width / 2, kPi, 2 * kPi);
  cairo_line_to(cr, x + width, kGround);
  cairo_close_path(cr);
  FillOutlined(cr, lit ? Rgb(0x8A5A36) : Rgb(0x5A3E2B));
  for (double px = x + 14; px < x + width - 6; px += 14) {
    cairo_move_to(cr, px, kGround - 4);
    cairo_line_to(cr, px, y + 12);
  }
  SetColour(cr, WithAlpha(palette::kInk, 0.35));
  SetLineWidthPixels(cr, 1.5);
  cairo_stroke(cr);
  // The knob sits near the right edge, 60 pixels below the arch's top.
  EllipsePath(cr, x + width - 12, y + 60, 4, 4);
  FillOutlined(cr, palette::kSunflower, 1.5);
}

void JackOLantern(cairo_t* cr, double cx, double cy, double r, bool lit) {
  // Three overlapping ellipses, merged into one outline, make the ribbed body.
  for (int i = -1; i <= 1; ++i) EllipsePath(cr, cx + i * r * 0.45, cy, r * 0.6, r * 0.85);
  FillMergedOutlined(cr, kPumpkin);
  cairo_move_to(cr, cx, cy - r * 0.8);
  cairo_line_to(cr, cx + 4, cy - r * 1.15);
  StrokeOutlined(cr, 5, palette::kGrass, 1.5);
  // Unlit eyes and grin show as darker pumpkin; lit ones glow sunflower.
  const Colour inside = lit ? palette::kSunflower : Darker(kPumpkin, 0.55);
  for (int side : {-1, 1}) {
    cairo_move_to(cr, cx + side * r * 0.45, cy - r * 0.35);
    cairo_line_to(cr, cx + side * r * 0.2, cy - r * 0.05);
    cairo_line_to(cr, cx + side * r * 0.62, cy - r * 0.05);
    cairo_close_path(cr);
  }
  SetColour(cr, inside);
  cairo_fill(cr);
  cairo_move_to(cr, cx - r * 0.5, cy + r * 0.2);
  // Two curves between the same endpoints, the upper one shallower, enclose the crescent grin.
  cairo_curve_to(cr, cx - r * 0.2, cy + r * 0.6, cx + r * 0.2, cy + r * 0.6, cx + r * 0.5,
                 cy + r * 0.2);
  cairo_curve_to(cr, cx + r * 0.2, cy + r * 0.4, cx - r * 0.2, cy + r * 0.4, cx - r * 0.5,
                 cy + r * 0.2);
  SetColour(cr, inside);
  cairo_fill(cr);
}

void Garden(cairo_t* cr, bool lit) {
  cairo_rectangle(cr, 0, kGround, kScreenWidth, kScreenHeight - kGround);
  cairo_pattern_t* grass = cairo_pattern_create_linear(0, kGround, 0, kScreenHeight);
  const Colour top = lit ? Rgb(0x3E7A4A) : Rgb(0x2E5A44), bottom = Rgb(0x1F3D33);
  cairo_pattern_add_color_stop_rgb(grass, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(grass, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, grass);
  cairo_fill(cr);
  cairo_pattern_destroy(grass);
  cairo_move_to(cr, 0, kGround);
  cairo_line_to(cr, kScreenWidth, kGround);
  Outline(cr, 2);
  // The path up to the door.
  cairo_move_to(cr, 445, kGround);
  cairo_line_to(cr, 505, kGround);
  cairo_line_to(cr, 560, kScreenHeight);
  cairo_line_to(cr, 390, kScreenHeight);
  cairo_close_path(cr);
  FillOutlined(cr, Rgb(0x8C7A6A), 2);
  for (int i = 0; i < 5; ++i) {
    // Stepping stones alternate sides and grow larger as they come nearer the bottom.
    EllipsePath(cr, 475 + (i % 2 ? 18 : -18) * (1 + i * 0.2), 515 + i * 18, 14 + i * 3, 5 + i);
  }
  SetColour(cr, WithAlpha(Rgb(0xB8A794), 0.9));
  cairo_fill(cr);
  // fmod(x, 3) jitters tuft heights; at x = 70 it is 1, giving y 510.
  for (double x = 70; x < 760; x += 47)
    Scenery::GrassTuft(cr, x, 506 + std::fmod(x, 3) * 4, 10, Rgb(0x3F8A4E));
  JackOLantern(cr, 600, 530, 22, lit);
  JackOLantern(cr, 350, 540, 16, lit);
}

// The house in its garden; withSky paints the night sky behind it and, for
// the dark house, the night over everything.
void House(cairo_t* cr, bool lit, bool withSky = true) {
  if (withSky) NightSky(cr);
  Moon(cr, 268, 24, 28);
  // Two little bats out for the night.
  for (const auto& [x, y] : {std::pair{150.0, 18.0}, std::pair{770.0, 150.0}}) {
    cairo_move_to(cr, x - 16, y - 4);
    cairo_curve_to(cr, x - 10, y - 10, x - 4, y - 6, x, y);
    cairo_curve_to(cr, x + 4, y - 6, x + 10, y - 10, x + 16, y - 4);
    cairo_curve_to(cr, x + 8, y - 2, x + 4, y + 2, x, y + 4);
    cairo_curve_to(cr, x - 4, y + 2, x - 8, y - 2, x - 16, y - 4);
    SetColour(cr, Rgb(0x141233));
    cairo_fill(cr);
  }
  // Gables are painted before the wings so the walls cover the bottoms of the roofs.
  Gable(cr, 60, 212, 40, -30);
  Gable(cr, 320, 452, 22, -40);
  Gable(cr, 530, 740, 30, -35);
  Wing(cr, 70, 40, 212, -6, lit);
  Wing(cr, 200, 55, 340, 4, lit);
  Wing(cr, 320, 22, 460, 0, lit);
  Wing(cr, 450, 15, 550, -4, lit);
  Wing(cr, 530, 30, 742, 6, lit);
  // A crooked little tower roof.
  Gable(cr, 448, 552, 14, -20);
  Door(cr, 440, 405, 70, lit);
  for (const auto& place : kPlaces) Window(cr, place[0], place[1], lit);
  // The garden goes last, over the foot of every wall.
  Garden(cr, lit);
  // Without the sky, Entrance lays its own night over the whole frame after scaling, so this
  // overlay is skipped there.
  if (!lit && withSky) {
    cairo_rectangle(cr, 0, 0, kScreenWidth, kScreenHeight);
    SetColour(cr, WithAlpha(kNight, 0.35));
    cairo_fill(cr);
  }
}

// The walk up to the house: the garden gate opens and the house comes nearer;
// the last frame is the dark house as the game shows it.
void Entrance(cairo_t* cr, int frame) {
  // t runs 0..1 over the frames. The zoom grows with t squared, starting slowly: frame 6 gives t ≈
  // 0.545 and zoom ≈ 0.719.
  const double t = frame / static_cast<double>(kEntranceFrames - 1);
  const double zoom = 0.6 + 0.4 * t * t;
  NightSky(cr);
  // The garden reaches out on both sides of the house, however far it is.
  cairo_rectangle(cr, 0, kGround, kScreenWidth, kScreenHeight - kGround);
  SetColour(cr, Rgb(0x2A5040));
  cairo_fill(cr);
  cairo_save(cr);
  // Scaling about (475, kGround) keeps the door's foot and the ground line fixed while the house
  // grows.
  cairo_translate(cr, 475, kGround);
  cairo_scale(cr, zoom, zoom);
  cairo_translate(cr, -475, -kGround);
  House(cr, false, false);
  cairo_restore(cr);
  cairo_rectangle(cr, 0, 0, kScreenWidth, kScreenHeight);
  SetColour(cr, WithAlpha(kNight, 0.35));
  cairo_fill(cr);
  if (frame >= kEntranceFrames - 1) return;
  // The gate: two wings of iron bars swinging open towards the trainee.
  const double open = std::min(1.0, frame / 6.0);
  for (int side : {-1, 1}) {
    // Hinges stand at x 140 and 660, and each wing extends towards the middle.
    const double hinge = 400 + side * 260;
    const double width = 255 * (1 - open * 0.85);
    const double outer = hinge - side * width;
    cairo_move_to(cr, hinge, 160);
    // The top rail drops from 160 at the hinge to 200 at the outer edge. The bars' tops follow
    // that slope.
    cairo_line_to(cr, outer, 200);
    cairo_move_to(cr, hinge, 560);
    cairo_line_to(cr, outer, 560);
    for (int bar = 0; bar <= 6; ++bar) {
      const double x = hinge - side * width * bar / 6.0;
      cairo_move_to(cr, x, 560);
      cairo_line_to(cr, x, 160 + 40.0 * bar / 6.0);
    }
    StrokeOutlined(cr, 7, Rgb(0x2B2540), 2);
    for (int bar = 0; bar <= 6; ++bar) {
      const double x = hinge - side * width * bar / 6.0;
      // Round finials crown each bar, filled as one path per wing.
      EllipsePath(cr, x, 152 + 40.0 * bar / 6.0, 6, 9);
    }
    SetColour(cr, Rgb(0x2B2540));
    cairo_fill(cr);
  }
  // Stone posts with round caps.
  for (int side : {-1, 1}) {
    // The posts are painted after the gate, over the hinges.
    const double x = 400 + side * 260;
    RoundedRectPath(cr, x - 18, 130, 36, 480, 4);
    FillOutlined(cr, Rgb(0x8A7FA0));
    for (double y = 170; y < 600; y += 42) {
      cairo_move_to(cr, x - 16, y);
      cairo_line_to(cr, x + 16, y);
    }
    SetColour(cr, WithAlpha(palette::kInk, 0.3));
    SetLineWidthPixels(cr, 1.5);
    cairo_stroke(cr);
    RoundedRectPath(cr, x - 24, 118, 48, 16, 4);
    FillOutlined(cr, Rgb(0x9D93B3), 2);
    EllipsePath(cr, x, 104, 15, 15);
    FillOutlined(cr, Rgb(0x9D93B3), 2);
  }
}

// --- the buttons in the windows -----------------------------------------------

// A round brass plate with its number, hung in the window; pressed, it glows.
void WindowButton(cairo_t* cr, int number, bool pressed) {
  const double cx = kButtonSize / 2.0, cy = kButtonSize / 2.0;
  const double r = 26;
  if (pressed) Glow(cr, cx, cy, r + 12, WithAlpha(palette::kWhite, 0.9));
  // The shadow is 3 pixels below, or 1 when pressed, and the plate rises 1 when unpressed.
  // Pressing therefore looks like the plate sinking.
  EllipsePath(cr, cx, cy + (pressed ? 1 : 3), r, r);
  SetColour(cr, WithAlpha(palette::kInk, 0.5));
  cairo_fill(cr);
  EllipsePath(cr, cx, cy - (pressed ? 0 : 1), r, r);
  FillOutlined(cr, pressed ? Rgb(0xB79CFF) : palette::kViolet);
  // The inner ring is a light bevel line.
  EllipsePath(cr, cx, cy - 1, r - 5, r - 5);
  SetColour(cr, WithAlpha(palette::kWhite, 0.35));
  SetLineWidthPixels(cr, 2);
  cairo_stroke(cr);
  OutlinedText(cr, std::to_string(number), cx, cy + 10, 30, pressed ? kLamp : palette::kWhite, 2.2);
  Gloss(cr, cx - 9, cy - 14, 9, 5, 0.55);
}

// --- the horrors ---------------------------------------------------------------

enum class Creature { Ghost, Cat, Owl, Bat, Spider, Pumpkin, Monster, Mummy, Blob };

void Mouth(cairo_t* cr, double cx, double cy, double width, bool fangs) {
  // With y pointing down, angles 0.2π..0.8π sweep through the bottom of a circle centred above cy,
  // giving a smile.
  cairo_arc(cr, cx, cy - width * 0.3, width * 0.6, 0.2 * kPi, 0.8 * kPi);
  SetColour(cr, palette::kInk);
  SetLineWidthPixels(cr, 2);
  cairo_stroke(cr);
  if (!fangs) return;
  for (int side : {-1, 1}) {
    // Each fang is a small white triangle hanging from the smile.
    cairo_move_to(cr, cx + side * width * 0.15, cy + width * 0.2);
    cairo_line_to(cr, cx + side * width * 0.25, cy + width * 0.45);
    cairo_line_to(cr, cx + side * width * 0.35, cy + width * 0.17);
    cairo_close_path(cr);
    FillOutlined(cr, palette::kWhite, 1);
  }
}

void Face(cairo_t* cr, double cx, double cy, double size, bool fangs) {
  // Every offset and size scales with size, so one face serves every creature.
  Eye(cr, cx - size * 0.3, cy - size * 0.1, size * 0.22, size * 0.26, 0.2, 0.1);
  Eye(cr, cx + size * 0.3, cy - size * 0.1, size * 0.22, size * 0.26, 0.2, 0.1);
  Mouth(cr, cx, cy + size * 0.32, size * 0.35, fangs);
  Blush(cr, cx - size * 0.52, cy + size * 0.2, size * 0.1, size * 0.06);
  Blush(cr, cx + size * 0.52, cy + size * 0.2, size * 0.1, size * 0.06);
}

void CreatureIn(cairo_t* cr, Creature kind, Colour colour) {
  // Creatures are centred in the window, 4 pixels below its middle.
  const double cx = kWindow / 2.0, cy = kWindow / 2.0 + 4;
  switch (kind) {
    case Creature::Ghost:
      cairo_move_to(cr, cx - 24, cy + 30);
      cairo_line_to(cr, cx - 24, cy - 4);
      cairo_arc(cr, cx, cy - 4, 24, kPi, 2 * kPi);
      cairo_line_to(cr, cx + 24, cy + 30);
      // Four scallops, each 12 pixels wide, run right to left along the hem, from cx+24 to cx-24.
      for (int i = 0; i < 4; ++i) {
        cairo_curve_to(cr, cx + 24 - i * 12 - 4, cy + 22, cx + 24 - i * 12 - 8, cy + 22,
                       cx + 24 - (i + 1) * 12, cy + 30);
      }
      cairo_close_path(cr);
      FillOutlined(cr, colour);
      Face(cr, cx, cy - 6, 30, false);
      // A small dark oval is the ghost's open mouth, below Face's smile.
      EllipsePath(cr, cx, cy + 10, 5, 6);
      SetColour(cr, palette::kInk);
      cairo_fill(cr);
      return;
    case Creature::Cat:
    case Creature::Bat:
      // Cat and Bat share the ears and round body. Bat ears reach 24 pixels out instead of 20, and
      // only the Bat gets wings and fangs.
      for (int side : {-1, 1}) {
        cairo_move_to(cr, cx + side * 8, cy - 14);
        cairo_line_to(cr, cx + side * (kind == Creature::Cat ? 20 : 24), cy - 36);
        cairo_line_to(cr, cx + side * 24, cy - 6);
        cairo_close_path(cr);
        FillOutlined(cr, colour, 2);
      }
      if (kind == Creature::Bat) {
        for (int side : {-1, 1}) {
          cairo_move_to(cr, cx + side * 18, cy);
          cairo_curve_to(cr, cx + side * 30, cy - 20, cx + side * 38, cy - 10, cx + side * 40,
                         cy + 4);
          cairo_curve_to(cr, cx + side * 34, cy + 2, cx + side * 30, cy + 10, cx + side * 26,
                         cy + 16);
          cairo_close_path(cr);
          FillOutlined(cr, Darker(colour, 0.15), 2);
        }
      }
      EllipsePath(cr, cx, cy + 2, 24, 22);
      FillOutlined(cr, colour);
      Face(cr, cx, cy, 30, kind == Creature::Bat);
      if (kind == Creature::Cat) {
        for (int side : {-1, 1}) {
          // Three whiskers per side fan out from the same root, 5 pixels apart at their tips.
          for (int w = -1; w <= 1; ++w) {
            cairo_move_to(cr, cx + side * 10, cy + 10);
            cairo_line_to(cr, cx + side * 28, cy + 8 + w * 5);
          }
        }
        SetColour(cr, WithAlpha(palette::kWhite, 0.8));
        SetLineWidthPixels(cr, 1.2);
        cairo_stroke(cr);
      }
      return;
    case Creature::Owl:
      EllipsePath(cr, cx, cy + 4, 24, 28);
      FillOutlined(cr, colour);
      EllipsePath(cr, cx, cy + 14, 14, 14);
      SetColour(cr, Lighter(colour, 0.35));
      cairo_fill(cr);
      Eye(cr, cx - 10, cy - 6, 10, 10, 0, 0);
      Eye(cr, cx + 10, cy - 6, 10, 10, 0, 0);
      cairo_move_to(cr, cx - 4, cy + 2);
      cairo_line_to(cr, cx + 4, cy + 2);
      cairo_line_to(cr, cx, cy + 9);
      cairo_close_path(cr);
      FillOutlined(cr, palette::kOrange, 1.5);
      return;
    case Creature::Spider:
      // The thread starts at y 8, just under the window frame's top edge, and ends above the body.
      cairo_move_to(cr, cx, 8);
      cairo_line_to(cr, cx, cy - 12);
      SetColour(cr, WithAlpha(palette::kWhite, 0.8));
      SetLineWidthPixels(cr, 1.5);
      cairo_stroke(cr);
      for (int side : {-1, 1}) {
        // Four legs per side, each bent at a knee, spread downwards a little further at each step.
        for (int leg = 0; leg < 4; ++leg) {
          cairo_move_to(cr, cx + side * 10, cy + leg * 4 - 2);
          cairo_line_to(cr, cx + side * (22 + leg), cy - 8 + leg * 6);
          cairo_line_to(cr, cx + side * (28 + leg), cy + 6 + leg * 7);
        }
      }
      StrokeOutlined(cr, 3, colour, 1.2);
      EllipsePath(cr, cx, cy + 4, 17, 16);
      FillOutlined(cr, colour);
      Face(cr, cx, cy + 4, 22, false);
      return;
    case Creature::Pumpkin:
      JackOLantern(cr, cx, cy + 2, 26, true);
      return;
    case Creature::Monster:
      EllipsePath(cr, cx, cy + 8, 26, 24);
      FillOutlined(cr, colour);
      for (int side : {-1, 1}) {
        cairo_move_to(cr, cx + side * 12, cy - 10);
        cairo_line_to(cr, cx + side * 18, cy - 30);
        cairo_line_to(cr, cx + side * 22, cy - 6);
        cairo_close_path(cr);
        FillOutlined(cr, palette::kCream, 2);
      }
      // The monster has a single central eye.
      Eye(cr, cx, cy, 11, 12, 0.2, 0.1);
      Mouth(cr, cx, cy + 20, 12, true);
      return;
    case Creature::Mummy:
      EllipsePath(cr, cx, cy + 4, 24, 27);
      FillOutlined(cr, colour);
      // The five bandages slant slightly, since the right end moves 11 pixels per band and the
      // left 10.
      for (int band = 0; band < 5; ++band) {
        cairo_move_to(cr, cx - 24, cy - 16 + band * 10);
        cairo_line_to(cr, cx + 24, cy - 20 + band * 11);
      }
      SetColour(cr, WithAlpha(Darker(colour, 0.3), 0.8));
      SetLineWidthPixels(cr, 1.5);
      cairo_stroke(cr);
      Face(cr, cx, cy + 2, 28, false);
      return;
    case Creature::Blob:
      cairo_move_to(cr, cx - 28, cy + 30);
      cairo_curve_to(cr, cx - 30, cy - 10, cx - 14, cy - 28, cx, cy - 26);
      cairo_curve_to(cr, cx + 16, cy - 28, cx + 30, cy - 10, cx + 28, cy + 30);
      cairo_close_path(cr);
      FillOutlined(cr, colour);
      Gloss(cr, cx - 10, cy - 14, 8, 5, 0.6);
      Face(cr, cx, cy, 30, false);
      return;
  }
}

// k must be 0..kHorrors-1 to index kCast; the picture is a lit window with its creature behind the
// glass.
void Horror(cairo_t* cr, int k) {
  static const struct {
    Creature kind;
    Colour colour;
  } kCast[kHorrors] = {
      {Creature::Ghost, palette::kWhite},  {Creature::Cat, Rgb(0x3A3550)},
      {Creature::Owl, palette::kWood},     {Creature::Bat, palette::kViolet},
      {Creature::Spider, Rgb(0x4A3F6A)},   {Creature::Pumpkin, kPumpkin},
      {Creature::Monster, palette::kLeaf}, {Creature::Mummy, palette::kCream},
      {Creature::Blob, palette::kTeal},    {Creature::Ghost, Rgb(0xD8F3FF)},
      {Creature::Cat, palette::kOrange},   {Creature::Owl, Rgb(0x8F8AA8)},
      {Creature::Bat, Rgb(0x5A4A7A)},      {Creature::Spider, palette::kCoral},
      {Creature::Pumpkin, kPumpkin},       {Creature::Monster, palette::kPink},
      {Creature::Mummy, Rgb(0xEDE3C8)},    {Creature::Blob, palette::kLeaf},
  };
  Window(cr, 0, 0, true);
  cairo_save(cr);
  // The clip is the glass, so the creature cannot cover the wooden frame. Restoring removes the
  // clip before the bars are painted.
  RoundedRectPath(cr, 10, 10, kWindow - 20, kWindow - 20, 6);
  cairo_clip(cr);
  CreatureIn(cr, kCast[k].kind, kCast[k].colour);
  cairo_restore(cr);
  // The bars in front, so the creature is inside.
  cairo_move_to(cr, kWindow / 2.0, 10);
  cairo_line_to(cr, kWindow / 2.0, 22);
  StrokeOutlined(cr, 4, Rgb(0x5A3E2B), 1.5);
}

// --- the surprises -------------------------------------------------------------

// A jack-o'-lantern bounces in, grins wide (frame 5) and lights up.
void PumpkinSurprise(cairo_t* cr, int frame) {
  // |sin(frame·π/2.5)| makes the bounce: frame 0 is 0, frame 1 ≈ 38 pixels up, frame 5 back on the
  // ground.
  const double bounce = std::abs(std::sin(frame * kPi / 2.5)) * 40;
  const double cx = kSurpriseWidth / 2.0, cy = kSurpriseHeight - 70 - bounce;
  // The shadow shrinks as the pumpkin rises: 55 pixels wide on the ground, about 42 at the top of
  // a bounce.
  GroundShadow(cr, cx, kSurpriseHeight - 20, 55 - bounce / 3, 10);
  JackOLantern(cr, cx, cy, 52, frame >= 3);
  if (frame >= 5) {
    Sparkle(cr, cx - 60, cy - 50, 10, palette::kSunflower);
    Sparkle(cr, cx + 60, cy - 40, 8, palette::kWhite);
  }
}

// A little spider lets itself down on its thread, waves (frame 8) and climbs back.
void SpiderSurprise(cairo_t* cr, int frame) {
  // Fraction of the full drop for each frame; frame must be below kSpiderFrames. The last value
  // lifts the spider part way back.
  static const double kDrop[kSpiderFrames] = {0.1, 0.3, 0.5, 0.7, 0.85, 1.0, 1.0, 1.0, 1.0, 0.6};
  // The body centre goes from 30 + 16 = 46 at frame 0 down to 190 at full drop.
  const double cx = kSurpriseWidth / 2.0, cy = 30 + 160 * kDrop[frame];
  cairo_move_to(cr, cx, 0);
  cairo_line_to(cr, cx, cy - 20);
  SetColour(cr, WithAlpha(palette::kWhite, 0.9));
  SetLineWidthPixels(cr, 2);
  cairo_stroke(cr);
  const Colour body = Rgb(0x4A3F6A);
  for (int side : {-1, 1}) {
    for (int leg = 0; leg < 4; ++leg) {
      // At frame 8, the front leg on each side lifts 18 pixels to wave.
      const double wave = (frame == 8 && leg == 0) ? -18 : 0;
      cairo_move_to(cr, cx + side * 16, cy + leg * 6 - 4);
      cairo_line_to(cr, cx + side * (38 + leg * 2), cy - 14 + leg * 8 + wave);
      cairo_line_to(cr, cx + side * (46 + leg * 2), cy + 8 + leg * 10 + wave);
    }
  }
  StrokeOutlined(cr, 4, body, 1.5);
  EllipsePath(cr, cx, cy + 4, 28, 26);
  FillOutlined(cr, body);
  Gloss(cr, cx - 9, cy - 10, 9, 5, 0.5);
  Eye(cr, cx - 10, cy, 9, 10, 0, 0.2);
  Eye(cr, cx + 10, cy, 9, 10, 0, 0.2);
  cairo_arc(cr, cx, cy + 10, 8, 0.15 * kPi, 0.85 * kPi);
  SetColour(cr, palette::kInk);
  SetLineWidthPixels(cr, 2);
  cairo_stroke(cr);
  Blush(cr, cx - 18, cy + 12, 4, 2.5);
  Blush(cr, cx + 18, cy + 12, 4, 2.5);
}

// A friendly ghost floats up and waves goodbye.
void WaveSurprise(cairo_t* cr, int frame) {
  const double cx = kSurpriseWidth / 2.0;
  // The ghost rises 14 pixels a frame with an 8-pixel bob: frame 1 is at 250 - 60 - 14 + 8 = 184.
  const double cy = kSurpriseHeight - 60 - frame * 14 + 8 * std::sin(frame * kPi / 2);
  // The arm swings ±0.6 radians about a resting tilt of -0.8, painted before the body so the body
  // covers its root.
  const double arm = std::sin(frame * kPi / 2) * 0.6;
  cairo_save(cr);
  cairo_translate(cr, cx + 34, cy - 6);
  cairo_rotate(cr, -0.8 + arm);
  EllipsePath(cr, 0, -16, 9, 18);
  FillOutlined(cr, palette::kWhite, 2);
  cairo_restore(cr);
  cairo_move_to(cr, cx - 40, cy + 50);
  cairo_line_to(cr, cx - 40, cy - 10);
  cairo_arc(cr, cx, cy - 10, 40, kPi, 2 * kPi);
  cairo_line_to(cr, cx + 40, cy + 50);
  for (int i = 0; i < 4; ++i) {
    const double x0 = cx + 40 - i * 20;
    // The scallop depth alternates 4 pixels with frame parity, so the hem flutters.
    cairo_curve_to(cr, x0 - 6, cy + 38 + (frame % 2) * 4, x0 - 14, cy + 38, x0 - 20, cy + 50);
  }
  cairo_close_path(cr);
  FillOutlined(cr, palette::kWhite);
  Gloss(cr, cx - 14, cy - 30, 14, 8, 0.6);
  Eye(cr, cx - 13, cy - 12, 9, 11, 0.2, 0);
  Eye(cr, cx + 13, cy - 12, 9, 11, 0.2, 0);
  // Closing the arc makes a D-shaped open mouth, filled coral.
  cairo_arc(cr, cx, cy + 4, 10, 0.1 * kPi, 0.9 * kPi);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kCoral, 2);
  Blush(cr, cx - 24, cy + 4, 6, 3.5);
  Blush(cr, cx + 24, cy + 4, 6, 3.5);
}

std::string Numbered(const std::string& stem, int frame) {
  char digits[16];
  // %02d pads to two digits, so frame 3 becomes "…03.png".
  std::snprintf(digits, sizeof digits, "%02d", frame);
  return stem + digits + ".png";
}

}  // namespace

void AddGhostHousePictures(PictureList& pictures) {
  // background0 is the dark house and background1 the lit one.
  pictures.Add("gfx/ghosthouse/background0.png", kScreenWidth, kScreenHeight,
               [](cairo_t* cr) { House(cr, false); });
  pictures.Add("gfx/ghosthouse/background1.png", kScreenWidth, kScreenHeight,
               [](cairo_t* cr) { House(cr, true); });
  for (int frame = 0; frame < kEntranceFrames; ++frame) {
    // Each lambda captures its own frame or number by value, so every picture keeps the index it
    // was registered with.
    pictures.Add(Numbered("gfx/ghosthouse/enter/enter", frame), kScreenWidth, kScreenHeight,
                 [frame](cairo_t* cr) { Entrance(cr, frame); });
  }
  for (int k = 0; k < kHorrors; ++k) {
    pictures.Add(Numbered("gfx/ghosthouse/horrors/horror", k), kWindow, kWindow,
                 [k](cairo_t* cr) { Horror(cr, k); });
  }
  // Buttons 1..9 come in two pictures each: a unpressed, b pressed.
  for (int number = 1; number <= 9; ++number) {
    const std::string name = "gfx/treasure/buttons/button" + std::to_string(number);
    pictures.Add(name + "a.png", kButtonSize, kButtonSize,
                 [number](cairo_t* cr) { WindowButton(cr, number, false); });
    pictures.Add(name + "b.png", kButtonSize, kButtonSize,
                 [number](cairo_t* cr) { WindowButton(cr, number, true); });
  }
  for (int frame = 0; frame < kPumpkinFrames; ++frame) {
    pictures.Add(Numbered("gfx/ghosthouse/rewards/pumpkin", frame), kSurpriseWidth, kSurpriseHeight,
                 [frame](cairo_t* cr) { PumpkinSurprise(cr, frame); });
  }
  for (int frame = 0; frame < kSpiderFrames; ++frame) {
    pictures.Add(Numbered("gfx/ghosthouse/rewards/spider", frame), kSurpriseWidth, kSurpriseHeight,
                 [frame](cairo_t* cr) { SpiderSurprise(cr, frame); });
  }
  for (int frame = 0; frame < kWaveFrames; ++frame) {
    pictures.Add(Numbered("gfx/ghosthouse/rewards/wave", frame), kSurpriseWidth, kSurpriseHeight,
                 [frame](cairo_t* cr) { WaveSurprise(cr, frame); });
  }
}
