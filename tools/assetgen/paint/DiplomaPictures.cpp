// The diplomas: five themed backgrounds (one for each block of five training
// days), their stickers, the blank sheet the diploma printer shows for
// diplomas not yet reached, the coin that shows a sticker's price, and the
// print and save buttons.
#include <cmath>
#include <cstdio>
#include <numbers>

#include "Catalogue.h"
#include "Icons.h"
#include "Scenery.h"
#include "Stickers.h"
#include "Style.h"

using namespace style;

namespace {

constexpr double kPi = std::numbers::pi;
// A diploma is an upright sheet of paper's shape.
constexpr int kSheetWidth = 424, kSheetHeight = 600;
// The coin picture is square, kCoinSize on each side.
constexpr int kCoinSize = 44;
// The banner the program writes the trainee's name on, and the plaque for the days.
constexpr double kBannerY = 53, kBannerWidth = 280, kBannerHeight = 46;
constexpr double kPlaqueY = 101, kPlaqueWidth = 130, kPlaqueHeight = 28;

// The same scattering on every build.
class Scatter {
 public:
  // A fixed seed gives the same sequence of numbers on every run.
  explicit Scatter(unsigned seed) : state_(seed) {}
  double Next(double low, double high) {
    // This is a linear congruential step. Unsigned arithmetic wraps modulo 2^32, so the overflow
    // is well defined.
    state_ = state_ * 1103515245u + 12345u;
    // The 16 bits above the lowest 8 are divided by 65535, so both ends are reachable: all zero
    // bits give low and all one bits give high.
    return low + (high - low) * ((state_ >> 8) & 0xFFFF) / 65535.0;
  }

 private:
  unsigned state_;
};

// The vertical gradient spans the full sheet width between rows top and bottom.
void Gradient(cairo_t* cr, double top, double bottom, Colour from, Colour to) {
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, top, 0, bottom);
  cairo_pattern_add_color_stop_rgb(fill, 0, from.r, from.g, from.b);
  cairo_pattern_add_color_stop_rgb(fill, 1, to.r, to.g, to.b);
  cairo_set_source(cr, fill);
  cairo_rectangle(cr, 0, top, kSheetWidth, bottom - top);
  cairo_fill(cr);
  cairo_pattern_destroy(fill);
}

// The frame round the sheet, the banner for the name, the plaque for the
// days and a rosette: what makes each picture a diploma.
void DiplomaDress(cairo_t* cr, Colour frame, Colour banner) {
  // The frame is inset 9 from the sheet edge. The corner dots below are centred on the corners of
  // this inset rectangle.
  RoundedRectPath(cr, 9, 9, kSheetWidth - 18, kSheetHeight - 18, 18);
  StrokeOutlined(cr, 12, frame, 2.5);
  for (const double x : {9.0, kSheetWidth - 9.0}) {
    for (const double y : {9.0, kSheetHeight - 9.0}) {
      EllipsePath(cr, x, y, 11, 11);
      FillOutlined(cr, palette::kSunflower, 2);
    }
  }
  Ribbon(cr, kSheetWidth / 2.0, kBannerY, kBannerWidth, kBannerHeight, banner);
  // The plaque is centred on the sheet and on kPlaqueY: its left edge is (424 - 130) / 2 = 147 and
  // its top is 101 - 14 = 87.
  RoundedRectPath(cr, (kSheetWidth - kPlaqueWidth) / 2, kPlaqueY - kPlaqueHeight / 2, kPlaqueWidth,
                  kPlaqueHeight, 10);
  FillOutlined(cr, palette::kCream, 2);
  // The rosette in the bottom corner: a gold medal on two ribbons.
  const double rx = kSheetWidth - 62, ry = kSheetHeight - 70;
  // The two ribbon tails mirror each other through side. They are drawn before the medal so the
  // medal covers where they meet.
  for (const double side : {-1.0, 1.0}) {
    cairo_move_to(cr, rx + side * 4, ry);
    cairo_line_to(cr, rx + side * 18, ry + 44);
    cairo_line_to(cr, rx + side * 9, ry + 38);
    cairo_line_to(cr, rx + side * 2, ry + 46);
    cairo_line_to(cr, rx - side * 4, ry + 4);
    cairo_close_path(cr);
    FillOutlined(cr, side < 0 ? palette::kCoral : Darker(palette::kCoral, 0.15), 2);
  }
  // With no current point, the first cairo_line_to in the loop acts as a move_to, so the star
  // starts cleanly.
  cairo_new_path(cr);
  // There are 28 points spaced pi/14 apart, a full turn, with the radius alternating 28 and 24.
  // This gives a medal edge with 14 points.
  for (int i = 0; i < 28; ++i) {
    const double a = i * kPi / 14;
    const double r = i % 2 == 0 ? 28 : 24;
    cairo_line_to(cr, rx + std::cos(a) * r, ry + std::sin(a) * r);
  }
  cairo_close_path(cr);
  FillOutlined(cr, palette::kSunflower, 2);
  EllipsePath(cr, rx, ry, 18, 18);
  FillOutlined(cr, Lighter(palette::kSunflower, 0.3), 2);
  Icons::Star(cr, rx, ry + 1, 11, palette::kOrange);
}

// --- the five scenes ---------------------------------------------------------------

void Leaf(cairo_t* cr, double x, double y, double length, double angle, Colour colour) {
  // Translating and rotating lets the leaf be drawn along the x axis from its stem at the origin,
  // pointing at angle radians. The restore undoes both.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_move_to(cr, 0, 0);
  // The upper and lower edges are mirrored curves that meet at the stem and at the tip, at length.
  cairo_curve_to(cr, length * 0.3, -length * 0.28, length * 0.75, -length * 0.2, length, 0);
  cairo_curve_to(cr, length * 0.75, length * 0.2, length * 0.3, length * 0.28, 0, 0);
  cairo_close_path(cr);
  FillOutlined(cr, colour, 2);
  // The midrib stops short of both ends so it stays inside the outline.
  cairo_move_to(cr, length * 0.08, 0);
  cairo_line_to(cr, length * 0.85, 0);
  SetColour(cr, WithAlpha(Darker(colour, 0.4), 0.7));
  SetLineWidthPixels(cr, 1.5);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void Jungle(cairo_t* cr) {
  Gradient(cr, 0, kSheetHeight, Rgb(0xD9F2B4), Rgb(0x9ED67A));
  Scenery::Sun(cr, 340, 170, 26);
  const Scenery::Point far[] = {{0, 470}, {120, 440}, {260, 462}, {424, 430}};
  // The far hill is drawn first so the nearer, darker hill overlaps it.
  Scenery::Hill(cr, far, kSheetHeight, Rgb(0x7CC65A));
  const Scenery::Point near[] = {{0, 520}, {150, 500}, {300, 530}, {424, 505}};
  Scenery::Hill(cr, near, kSheetHeight, palette::kGrass);
  // Vines hanging from the top, with leaves.
  for (const double x : {40.0, 384.0}) {
    cairo_move_to(cr, x, 10);
    cairo_curve_to(cr, x + 20, 120, x - 20, 220, x + 6, 300);
    StrokeOutlined(cr, 5, Rgb(0x5E9E3A), 2);
    for (int i = 0; i < 5; ++i) {
      // Leaves alternate sides down the vine. Odd ones sit 4 right at angle 0.5, even ones 2 left
      // at angle 2.6, at y 60, 110 and so on up to 260.
      Leaf(cr, x + (i % 2 ? 4 : -2), 60 + i * 50, 26, i % 2 ? 0.5 : 2.6, palette::kLeaf);
    }
  }
  // Big leaves along the bottom corners.
  for (int i = 0; i < 5; ++i) {
    // Each corner gets five leaves, shrinking from 120 to 72 and fanning 0.25 radians apart. The
    // largest is drawn first so smaller ones lie on top, and the right corner mirrors the left by
    // adding pi.
    Leaf(cr, 14, 590, 120 - i * 12, -0.4 - i * 0.25, i % 2 ? palette::kGrass : palette::kLeaf);
    Leaf(cr, 410, 590, 120 - i * 12, kPi + 0.4 + i * 0.25,
         i % 2 ? palette::kLeaf : palette::kGrass);
  }
  for (const double x : {120.0, 200.0, 290.0}) {
    // Only the flower at x 120 is coral; the others are pink.
    Scenery::Flower(cr, x, 560, 16, x < 150 ? palette::kCoral : palette::kPink);
  }
}

void Sea(cairo_t* cr) {
  Gradient(cr, 0, kSheetHeight, Rgb(0x8FE0F0), Rgb(0x2A78C8));
  // Light falling through the water.
  for (int i = 0; i < 5; ++i) {
    const double x = 40 + i * 90;
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x + 40, 0);
    cairo_line_to(cr, x - 40, 520);
    cairo_line_to(cr, x - 90, 520);
    cairo_close_path(cr);
  }
  SetColour(cr, WithAlpha(palette::kWhite, 0.12));
  cairo_fill(cr);
  Scatter bubbles(7);
  for (int i = 0; i < 18; ++i) {
    // Each declarator is initialised in order, so every bubble takes x, y, then r from the
    // sequence. Reordering them would move every bubble.
    const double x = bubbles.Next(30, 394), y = bubbles.Next(140, 480), r = bubbles.Next(3, 9);
    EllipsePath(cr, x, y, r, r);
    SetColour(cr, WithAlpha(palette::kWhite, 0.35));
    // The path is preserved so the same circle can be stroked as the bubble's brighter rim.
    cairo_fill_preserve(cr);
    SetColour(cr, WithAlpha(palette::kWhite, 0.8));
    SetLineWidthPixels(cr, 1.5);
    cairo_stroke(cr);
  }
  const Scenery::Point sand[] = {{0, 520}, {140, 505}, {280, 525}, {424, 508}};
  Scenery::Hill(cr, sand, kSheetHeight, Rgb(0xF2D99A));
  // Seaweed swaying up from the sand.
  for (const double x : {40.0, 70.0, 350.0, 384.0}) {
    cairo_move_to(cr, x, 560);
    // Strands on the right half end 20 lower, at 420 instead of 400.
    cairo_curve_to(cr, x - 20, 500, x + 20, 460, x - 6, 400 + (x > 200 ? 20 : 0));
    // The outer strands at 40 and 384 are grass coloured; the inner ones at 70 and 350 are teal.
    StrokeOutlined(cr, 9, x < 60 || x > 370 ? palette::kGrass : palette::kTeal, 2);
  }
  for (const double x : {150.0, 260.0}) {
    EllipsePath(cr, x, 548, 12, 8);
    FillOutlined(cr, palette::kPink, 2);
  }
}

void Space(cairo_t* cr) {
  Gradient(cr, 0, kSheetHeight, Rgb(0x1B1450), Rgb(0x4A2C8A));
  Glow(cr, 110, 300, 160, WithAlpha(palette::kPink, 0.22));
  Glow(cr, 330, 420, 140, WithAlpha(palette::kSky, 0.2));
  Scatter stars(11);
  for (int i = 0; i < 70; ++i) {
    // Each star draws four numbers from the sequence: x, y and r here, and its alpha below.
    const double x = stars.Next(20, 404), y = stars.Next(130, 580), r = stars.Next(0.8, 2.2);
    EllipsePath(cr, x, y, r, r);
    SetColour(cr, WithAlpha(palette::kWhite, stars.Next(0.5, 1)));
    cairo_fill(cr);
  }
  for (int i = 0; i < 7; ++i) {
    // The sparkles continue the same sequence, so changing the star count or its calls moves the
    // sparkles too.
    Sparkle(cr, stars.Next(30, 394), stars.Next(140, 560), stars.Next(5, 9), palette::kSunflower);
  }
  // A big planet rising in the bottom corner and a small moon.
  EllipsePath(cr, 60, 600, 120, 120);
  FillOutlined(cr, palette::kCoral);
  for (const auto& [x, y, r] : {std::tuple{30.0, 520.0, 14.0}, {100.0, 540.0, 9.0}}) {
    EllipsePath(cr, x, y, r, r * 0.7);
    SetColour(cr, WithAlpha(Darker(palette::kCoral, 0.3), 0.6));
    cairo_fill(cr);
  }
  EllipsePath(cr, 352, 170, 20, 20);
  FillOutlined(cr, palette::kSilver);
  // A small offset spot shades the moon's upper left.
  EllipsePath(cr, 346, 164, 5, 4);
  SetColour(cr, WithAlpha(palette::kInk, 0.2));
  cairo_fill(cr);
}

void Castle(cairo_t* cr) {
  // The sky gradient stops at 470, near where the hill drawn next begins.
  Gradient(cr, 0, 470, Rgb(0x9ED8F6), Rgb(0xE4F5FF));
  Scenery::Cloud(cr, 90, 170, 90);
  Scenery::Cloud(cr, 330, 220, 70);
  const Scenery::Point hill[] = {{0, 480}, {140, 450}, {300, 470}, {424, 450}};
  Scenery::Hill(cr, hill, kSheetHeight, palette::kLeaf);
  // The castle on the hill, small and far away, so the sheet stays free.
  const Colour stone = Rgb(0xD6CEC2);
  cairo_rectangle(cr, 150, 400, 124, 70);
  FillOutlined(cr, stone, 2);
  // Six merlons, 12 wide and 22 apart, run from 150 to 272 along the top of the wall.
  for (int i = 0; i < 6; ++i) {
    cairo_rectangle(cr, 150 + i * 22, 390, 12, 12);
    FillOutlined(cr, stone, 2);
  }
  // The towers are centred on the wall's two ends, each with a pointed roof, a pole and a flag.
  for (const double x : {150.0, 274.0}) {
    cairo_rectangle(cr, x - 16, 370, 32, 100);
    FillOutlined(cr, Lighter(stone, 0.1), 2);
    cairo_move_to(cr, x - 20, 372);
    cairo_line_to(cr, x, 336);
    cairo_line_to(cr, x + 20, 372);
    cairo_close_path(cr);
    FillOutlined(cr, palette::kBlue, 2);
    cairo_move_to(cr, x, 336);
    cairo_line_to(cr, x, 318);
    Outline(cr, 2);
    cairo_move_to(cr, x, 318);
    cairo_line_to(cr, x + 16, 323);
    cairo_line_to(cr, x, 328);
    cairo_close_path(cr);
    FillOutlined(cr, palette::kCoral, 1.5);
  }
  cairo_move_to(cr, 198, 470);
  cairo_line_to(cr, 198, 444);
  // In cairo's y-down space the arc from pi to 2 pi passes over the top, giving the door its
  // rounded head.
  cairo_arc(cr, 212, 444, 14, kPi, 2 * kPi);
  cairo_line_to(cr, 226, 470);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kWood, 2);
  // The front hill is drawn after the castle, so it covers the foot of the wall and towers.
  const Scenery::Point front[] = {{0, 530}, {160, 515}, {300, 540}, {424, 520}};
  Scenery::Hill(cr, front, kSheetHeight, palette::kGrass);
  for (const double x : {60.0, 120.0, 300.0}) Scenery::Flower(cr, x, 570, 14, palette::kPink);
  Scenery::Tree(cr, 50, 520, 90);
}

void Circus(cairo_t* cr) {
  // The inside of the big top: red and cream stripes fanning out from its peak.
  cairo_rectangle(cr, 0, 0, kSheetWidth, kSheetHeight);
  SetColour(cr, Rgb(0xFFF1D6));
  cairo_fill(cr);
  // i runs over even numbers only, giving six red stripes 85 wide at the bottom with cream gaps
  // between them. The last ones fall partly off the sheet and are filled in one call.
  for (int i = 0; i < 12; i += 2) {
    cairo_move_to(cr, kSheetWidth / 2.0, -40);
    cairo_line_to(cr, -300 + i * 85, kSheetHeight);
    cairo_line_to(cr, -300 + (i + 1) * 85, kSheetHeight);
    cairo_close_path(cr);
  }
  SetColour(cr, Rgb(0xF4A3A0));
  cairo_fill(cr);
  // Spotlights.
  for (const double x : {80.0, 344.0}) {
    cairo_move_to(cr, x, 130);
    cairo_line_to(cr, kSheetWidth / 2.0 - 90, 540);
    cairo_line_to(cr, kSheetWidth / 2.0 + 90, 540);
    cairo_close_path(cr);
    SetColour(cr, WithAlpha(Rgb(0xFFF6B0), 0.35));
    cairo_fill(cr);
  }
  // The ring.
  EllipsePath(cr, kSheetWidth / 2.0, 545, 190, 40);
  FillOutlined(cr, palette::kCoral);
  EllipsePath(cr, kSheetWidth / 2.0, 548, 170, 30);
  FillOutlined(cr, Rgb(0xF2D99A), 2);
  // Bunting under the banner.
  const Colour flags[] = {palette::kBlue, palette::kSunflower, palette::kLeaf, palette::kViolet};
  cairo_move_to(cr, 20, 132);
  cairo_curve_to(cr, 140, 160, 284, 160, 404, 132);
  Outline(cr, 2);
  for (int i = 0; i < 11; ++i) {
    // Flags sit 35 apart from 36 to 386. They drop by up to 16 along a sine so they follow the
    // sagging string; the middle one, i = 5, hangs at 138 + 16 = 154.
    const double x = 36 + i * 35, y = 138 + std::sin((i + 0.5) / 11.0 * kPi) * 16;
    cairo_move_to(cr, x - 11, y);
    cairo_line_to(cr, x + 11, y);
    cairo_line_to(cr, x, y + 22);
    cairo_close_path(cr);
    // The colours repeat every four flags.
    FillOutlined(cr, flags[i % 4], 2);
  }
  for (const double x : {120.0, 300.0}) Sparkle(cr, x, 210, 9, palette::kSunflower);
}

// --- the rest --------------------------------------------------------------------

void BlankSheet(cairo_t* cr) {
  Gradient(cr, 0, kSheetHeight, Rgb(0xFFFFFF), Rgb(0xF4F1EA));
  RoundedRectPath(cr, 14, 14, kSheetWidth - 28, kSheetHeight - 28, 14);
  SetColour(cr, Rgb(0xCFE0F5));
  SetLineWidthPixels(cr, 3);
  const double dashes[] = {10, 8};
  // The dash pattern is 10 on and 8 off. It is cleared right after the stroke so later strokes are
  // solid.
  cairo_set_dash(cr, dashes, 2, 0);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  // A faint star: the diploma still to come.
  Icons::Star(cr, kSheetWidth / 2.0, kSheetHeight / 2.0, 70, Rgb(0xF2EEE4));
  cairo_new_path(cr);
}

void PriceCoin(cairo_t* cr) {
  // The coin is centred at 22, with an outer radius of 20 and an inner face of radius 15, leaving
  // a 5-wide rim.
  const double c = kCoinSize / 2.0;
  EllipsePath(cr, c, c, c - 2, c - 2);
  FillOutlined(cr, Darker(palette::kSunflower, 0.1), 2);
  EllipsePath(cr, c, c, c - 7, c - 7);
  FillOutlined(cr, Lighter(palette::kSunflower, 0.45), 1.5);
  // The highlight sits up and left of centre.
  Gloss(cr, c - 6, c - 9, 7, 4, 0.7);
}

using Scene = void (*)(cairo_t*);
// Themes index kScenes, kFrames and the folder numbers alike, so the three must stay in the same
// order.
constexpr Scene kScenes[Stickers::kThemes] = {Jungle, Sea, Space, Castle, Circus};
const Colour kFrames[Stickers::kThemes] = {palette::kGrass, palette::kBlue, palette::kViolet,
                                           palette::kCoral, palette::kOrange};

}  // namespace

void AddDiplomaPictures(PictureList& pictures) {
  for (int theme = 0; theme < Stickers::kThemes; ++theme) {
    // For theme 2 the folder is "gfx/diploma/2/".
    const std::string folder = "gfx/diploma/" + std::to_string(theme) + "/";
    // The lambda captures theme by value, so each picture keeps its own index. The scene is
    // painted first and the diploma dress over it.
    pictures.Add(folder + "background.png", kSheetWidth, kSheetHeight, [theme](cairo_t* cr) {
      kScenes[theme](cr);
      DiplomaDress(cr, kFrames[theme], Rgb(0xFFE9A8));
    });
    // The program lists "item*.png" in name order: the number keeps the theme's order.
    int number = 0;
    for (Stickers::Sticker& sticker : Stickers::ForTheme(theme)) {
      char name[64];
      // %02d zero-pads the number so name order matches number order up to 99: item09 sorts before
      // item10. Sticker 2 named x gives item02x.png, and snprintf cuts names longer than 63
      // characters.
      std::snprintf(name, sizeof name, "item%02d%s.png", number++, sticker.name.c_str());
      // The sticker is captured by copy, so the picture's drawing uses its own width, height and
      // draw function.
      pictures.Add(folder + name, sticker.width, sticker.height, [sticker](cairo_t* cr) {
        Stickers::AsSticker(cr, sticker.width, sticker.height, sticker.draw);
      });
    }
  }
  // The blank sheet and the coin are shared by all themes, so they sit outside the per-theme
  // folders.
  pictures.Add("gfx/diploma/blank.png", kSheetWidth, kSheetHeight, BlankSheet);
  pictures.Add("gfx/diploma/coin.png", kCoinSize, kCoinSize, PriceCoin);
}
