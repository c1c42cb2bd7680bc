// The opening screen: a sunny landscape with the rabbit waving and a hint of
// each game, the title in each language, and the window icon.
#include <cmath>
#include <numbers>
#include <string>

#include "Catalogue.h"
#include "Rabbit.h"
#include "Scenery.h"
#include "Style.h"

using namespace style;
using Scenery::Point;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;
// The program writes a small black credit line into the bottom rows.
constexpr double kCreditBandTop = 582;
constexpr int kTitleWidth = 720;
constexpr int kTitleHeight = 220;
constexpr int kIconSize = 64;
constexpr int kDesktopIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
constexpr int kDetailedIcon = 48;  // the smallest size showing the whole face

// --- hints of the games ------------------------------------------------------

void FerrisWheel(cairo_t* cr, double cx, double cy, double radius, double groundY) {
  const Colour frame = palette::kCoral;
  // Two legs from the hub to the ground.
  for (const double side : {-1.0, 1.0}) {
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + side * radius * 0.72, groundY);
  }
  cairo_move_to(cr, cx - radius * 0.45, (cy + groundY) * 0.5 + radius * 0.25);
  cairo_line_to(cr, cx + radius * 0.45, (cy + groundY) * 0.5 + radius * 0.25);
  StrokeOutlined(cr, 7, Darker(frame, 0.15));

  constexpr int kWagons = 8;
  for (int i = 0; i < kWagons; ++i) {
    const double angle = i * 2 * kPi / kWagons;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + std::cos(angle) * radius, cy + std::sin(angle) * radius);
  }
  SetColour(cr, WithAlpha(palette::kInk, 0.75));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  for (const double r : {radius, radius * 0.72}) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    StrokeOutlined(cr, r == radius ? 6 : 3, frame);
  }
  // Bulbs round the rim.
  for (int i = 0; i < 24; ++i) {
    const double angle = i * 2 * kPi / 24 + kPi / 24;
    EllipsePath(cr, cx + std::cos(angle) * radius, cy + std::sin(angle) * radius, 2.6, 2.6);
  }
  SetColour(cr, palette::kSunflower);
  cairo_fill(cr);

  // The wagons hang level wherever they are on the wheel.
  const Colour wagonColours[] = {palette::kSunflower, palette::kTeal,   palette::kPink,
                                 palette::kBlue,      palette::kOrange, palette::kViolet,
                                 palette::kLeaf,      palette::kCoral};
  const double w = radius * 0.36;
  for (int i = 0; i < kWagons; ++i) {
    const double angle = i * 2 * kPi / kWagons + kPi / 8;
    const double px = cx + std::cos(angle) * radius;
    const double py = cy + std::sin(angle) * radius;
    cairo_move_to(cr, px, py);
    cairo_line_to(cr, px, py + w * 0.35);
    Outline(cr, 2);
    cairo_new_path(cr);
    cairo_move_to(cr, px - w / 2, py + w * 0.35);
    cairo_line_to(cr, px + w / 2, py + w * 0.35);
    cairo_line_to(cr, px + w / 2, py + w * 0.7);
    cairo_arc(cr, px, py + w * 0.7, w / 2, 0, kPi);
    cairo_close_path(cr);
    FillOutlined(cr, wagonColours[i]);
    // The roof.
    RoundedRectPath(cr, px - w * 0.62, py + w * 0.22, w * 1.24, w * 0.2, w * 0.1);
    FillOutlined(cr, Darker(wagonColours[i], 0.2), 2);
  }
  EllipsePath(cr, cx, cy, radius * 0.13, radius * 0.13);
  FillOutlined(cr, palette::kSunflower);
}

void Saucer(cairo_t* cr, double cx, double cy, double width) {
  const double u = width / 100;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, -0.14);
  // A glass dome with a small green pilot looking out.
  const auto dome = [&] {
    cairo_new_path(cr);
    cairo_arc(cr, 0, -4 * u, 28 * u, kPi, 2 * kPi);
    cairo_close_path(cr);
  };
  dome();
  SetColour(cr, WithAlpha(Lighter(palette::kSky, 0.55), 0.95));
  cairo_fill(cr);
  EllipsePath(cr, 0, -19 * u, 14 * u, 12 * u);
  FillOutlined(cr, palette::kLeaf, 2);
  Eye(cr, -5.5 * u, -21 * u, 5 * u, 6 * u, -0.3, 0);
  Eye(cr, 5.5 * u, -21 * u, 5 * u, 6 * u, -0.3, 0);
  dome();
  Outline(cr);
  Gloss(cr, -13 * u, -22 * u, 6 * u, 3.5 * u, 0.8);

  EllipsePath(cr, 0, 0, 50 * u, 14 * u);
  FillOutlined(cr, palette::kSilver);
  EllipsePath(cr, 0, -3 * u, 36 * u, 5 * u);
  SetColour(cr, WithAlpha(palette::kWhite, 0.55));
  cairo_fill(cr);
  const Colour lights[] = {palette::kCoral, palette::kSunflower, palette::kTeal,
                           palette::kSunflower, palette::kCoral};
  for (int i = 0; i < 5; ++i) {
    const double x = (i - 2) * 18 * u;
    const double y = 6 * u - std::abs(i - 2) * 1.8 * u;
    Glow(cr, x, y, 8 * u, WithAlpha(lights[i], 0.6));
    EllipsePath(cr, x, y, 3.6 * u, 3.2 * u);
    FillOutlined(cr, lights[i], 1.5);
  }
  cairo_restore(cr);
}

// A goldfish leaping, its nose at the top of its arc.
void LeapingFish(cairo_t* cr, double cx, double cy, double length, double angle) {
  const double u = length / 100;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  const Colour body = palette::kOrange;
  // Tail fan.
  cairo_move_to(cr, -32 * u, -6 * u);
  cairo_curve_to(cr, -44 * u, -14 * u, -54 * u, -26 * u, -62 * u, -26 * u);
  cairo_curve_to(cr, -54 * u, -10 * u, -54 * u, 10 * u, -62 * u, 26 * u);
  cairo_curve_to(cr, -54 * u, 26 * u, -44 * u, 14 * u, -32 * u, 6 * u);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kCoral);
  // Top fin.
  cairo_move_to(cr, -14 * u, -20 * u);
  cairo_curve_to(cr, -8 * u, -36 * u, 10 * u, -36 * u, 14 * u, -20 * u);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kCoral);
  EllipsePath(cr, 0, 0, 40 * u, 23 * u);
  FillOutlined(cr, body);
  // A pale belly stripe and a side fin.
  EllipsePath(cr, 4 * u, 10 * u, 26 * u, 8 * u);
  SetColour(cr, WithAlpha(palette::kCream, 0.8));
  cairo_fill(cr);
  cairo_move_to(cr, -4 * u, 4 * u);
  cairo_curve_to(cr, -14 * u, 10 * u, -16 * u, 18 * u, -10 * u, 20 * u);
  cairo_curve_to(cr, -6 * u, 14 * u, -2 * u, 10 * u, -4 * u, 4 * u);
  FillOutlined(cr, palette::kCoral, 2);
  Gloss(cr, 2 * u, -12 * u, 18 * u, 5 * u, 0.55);
  Eye(cr, 20 * u, -4 * u, 8 * u, 9 * u, 0.4, -0.2);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 30 * u, 7 * u, 5 * u, kPi * 0.1, kPi * 0.75);
  Outline(cr, 2);
  cairo_restore(cr);
}

void Droplet(cairo_t* cr, double x, double y, double size) {
  cairo_move_to(cr, x, y - size);
  cairo_curve_to(cr, x + size * 0.2, y - size * 0.4, x + size * 0.6, y, x, y + size * 0.6);
  cairo_curve_to(cr, x - size * 0.6, y, x - size * 0.2, y - size * 0.4, x, y - size);
  cairo_close_path(cr);
  FillOutlined(cr, Lighter(palette::kSky, 0.35), 1.5);
}

void Pond(cairo_t* cr, double cx, double cy, double rx, double ry) {
  EllipsePath(cr, cx, cy, rx + 8, ry + 5);
  SetColour(cr, Darker(palette::kGrass, 0.15));
  cairo_fill(cr);
  EllipsePath(cr, cx, cy, rx, ry);
  cairo_pattern_t* water = cairo_pattern_create_linear(0, cy - ry, 0, cy + ry);
  const Colour deep = Darker(palette::kBlue, 0.05);
  const Colour shallow = Lighter(palette::kSky, 0.25);
  cairo_pattern_add_color_stop_rgb(water, 0, deep.r, deep.g, deep.b);
  cairo_pattern_add_color_stop_rgb(water, 1, shallow.r, shallow.g, shallow.b);
  cairo_set_source(cr, water);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(water);
  Outline(cr);
  // Ripples.
  for (const auto& ripple : {Point{cx - rx * 0.45, cy + ry * 0.2}, Point{cx + rx * 0.5, cy}}) {
    EllipsePath(cr, ripple.x, ripple.y, rx * 0.16, ry * 0.16);
  }
  SetColour(cr, WithAlpha(palette::kWhite, 0.6));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void LilyPad(cairo_t* cr, double cx, double cy, double r) {
  cairo_move_to(cr, cx, cy);
  cairo_arc(cr, cx, cy, r, kPi * 0.55, kPi * 0.45 + 2 * kPi * 0.95);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, 1, 0.45);
  cairo_translate(cr, -cx, -cy);
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy);
  cairo_arc(cr, cx, cy, r, kPi * 0.58, kPi * 2.42);
  cairo_close_path(cr);
  cairo_restore(cr);
  FillOutlined(cr, palette::kLeaf, 2);
}

// A tin can standing with its bottom centred on (x, y); a lit can shines.
void Can(cairo_t* cr, double x, double y, double width, Colour label, bool lit) {
  const double height = width * 1.25;
  const double lid = width * 0.12;  // half the height of the lid's ellipse
  const double left = x - width / 2;
  const double top = y - height;
  // The side of a cylinder between two heights: straight edges, rounded front.
  const auto band = [&](double upper, double lower) {
    cairo_new_path(cr);
    cairo_move_to(cr, left, upper);
    cairo_save(cr);
    cairo_translate(cr, x, upper);
    cairo_scale(cr, width / 2, lid);
    cairo_arc_negative(cr, 0, 0, 1, kPi, 0);
    cairo_restore(cr);
    cairo_line_to(cr, left + width, lower);
    cairo_save(cr);
    cairo_translate(cr, x, lower);
    cairo_scale(cr, width / 2, lid);
    cairo_arc(cr, 0, 0, 1, 0, kPi);
    cairo_restore(cr);
    cairo_close_path(cr);
  };
  band(top, y - lid);
  FillOutlined(cr, palette::kSilver);
  // A lit can's label shines yellow whatever its colour.
  const Colour paper = lit ? Lighter(palette::kSunflower, 0.25) : label;
  band(top + height * 0.2, y - lid - height * 0.14);
  FillOutlined(cr, paper, 2);
  // A star on the label.
  const double starY = top + height * 0.55;
  cairo_new_path(cr);
  for (int i = 0; i < 10; ++i) {
    const double angle = i * kPi / 5 - kPi / 2;
    const double r = (i % 2 == 0 ? 0.2 : 0.09) * width;
    cairo_line_to(cr, x + std::cos(angle) * r, starY + std::sin(angle) * r);
  }
  cairo_close_path(cr);
  FillOutlined(cr, lit ? palette::kOrange : Lighter(label, 0.6), 1.5);
  EllipsePath(cr, x, top, width / 2, lid);
  FillOutlined(cr, Lighter(palette::kSilver, 0.35));
  EllipsePath(cr, x, top, width * 0.38, lid * 0.6);
  Outline(cr, 1.2);
  Gloss(cr, left + width * 0.24, y - height * 0.5, width * 0.07, height * 0.32, lit ? 0.95 : 0.6);
}

void CanCrate(cairo_t* cr, double cx, double groundY) {
  const double width = 132;
  const double height = 58;
  const double top = groundY - height;
  GroundShadow(cr, cx, groundY, width * 0.62, 10);
  // The middle can is lit, as in the shop game; its light fans out behind the crate.
  const double litY = top - 26;
  Scenery::Sunburst(cr, cx, litY, 96, 16, WithAlpha(palette::kSunflower, 0.9));
  Glow(cr, cx, litY, 72, WithAlpha(palette::kSunflower, 0.95));
  RoundedRectPath(cr, cx - width / 2, top, width, height, 6);
  FillOutlined(cr, palette::kWood);
  for (int i = 1; i < 3; ++i) {
    cairo_move_to(cr, cx - width / 2 + 6, top + i * height / 3);
    cairo_line_to(cr, cx + width / 2 - 6, top + i * height / 3);
  }
  SetColour(cr, WithAlpha(Darker(palette::kWood, 0.4), 0.8));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  for (const double nailX : {cx - width / 2 + 10, cx + width / 2 - 10}) {
    for (int i = 0; i < 3; ++i) EllipsePath(cr, nailX, top + (i + 0.5) * height / 3, 2, 2);
  }
  SetColour(cr, Darker(palette::kWood, 0.5));
  cairo_fill(cr);

  for (const double halo : {18.0, 10.0}) {
    RoundedRectPath(cr, cx - 24, top - 52, 48, 60, 14);
    SetColour(cr, WithAlpha(palette::kWhite, 0.45));
    cairo_set_line_width(cr, halo);
    cairo_stroke(cr);
  }
  Can(cr, cx - 42, top + 4, 38, palette::kBlue, false);
  Can(cr, cx + 42, top + 4, 38, palette::kLeaf, false);
  Can(cr, cx, top + 6, 40, palette::kCoral, true);
  Sparkle(cr, cx - 30, top - 62, 9, palette::kWhite);
  Sparkle(cr, cx + 28, top - 70, 7, palette::kSunflower);
  Sparkle(cr, cx + 4, top - 84, 5, palette::kWhite);
}

// --- the pictures ---------------------------------------------------------------

void Background(cairo_t* cr) {
  Scenery::Sky(cr, kScreenWidth, 420, Rgb(0x4FAEEA), Rgb(0xD8F1FB));
  Scenery::Sunburst(cr, 400, 150, 560, 24, WithAlpha(palette::kWhite, 0.22));
  Scenery::Sun(cr, 76, 74, 38);
  Scenery::Cloud(cr, 84, 268, 100);
  Scenery::Cloud(cr, 470, 292, 90);
  Scenery::Cloud(cr, 735, 252, 80);
  Saucer(cr, 730, 150, 100);

  const Point farRidge[] = {{-20, 350}, {120, 318}, {300, 345}, {470, 322}, {640, 300}, {820, 318}};
  Scenery::Hill(cr, farRidge, 620, Mix(palette::kLeaf, palette::kSky, 0.35));
  Scenery::Tree(cr, 322, 350, 52);
  Scenery::Tree(cr, 358, 352, 40);
  FerrisWheel(cr, 640, 318, 66, 400);
  const Point middleRidge[] = {{-20, 420}, {140, 396}, {330, 415},
                               {520, 392}, {700, 404}, {820, 394}};
  Scenery::Hill(cr, middleRidge, 620, palette::kLeaf);
  const Point frontRidge[] = {{-20, 470}, {170, 452}, {380, 476}, {600, 492}, {820, 470}};
  Scenery::Hill(cr, frontRidge, 620, palette::kGrass);

  Pond(cr, 600, 536, 132, 30);
  LilyPad(cr, 676, 540, 18);
  EllipsePath(cr, 676, 533, 6, 4);
  FillOutlined(cr, palette::kPink, 1.5);
  // The fish leaps from a splash ring on the water.
  EllipsePath(cr, 540, 528, 26, 6);
  SetColour(cr, WithAlpha(palette::kWhite, 0.8));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  LeapingFish(cr, 590, 480, 84, -0.35);
  Droplet(cr, 526, 508, 7);
  Droplet(cr, 548, 496, 5);
  Droplet(cr, 560, 514, 4);

  CanCrate(cr, 370, 552);

  struct Bloom {
    double x, y, size;
    Colour colour;
  };
  const Bloom blooms[] = {{40, 520, 14, palette::kPink},       {80, 560, 12, palette::kWhite},
                          {290, 500, 12, palette::kSunflower}, {462, 540, 13, palette::kPink},
                          {480, 574, 11, palette::kWhite},     {760, 520, 14, palette::kViolet},
                          {740, 566, 12, palette::kSunflower}, {30, 470, 10, palette::kWhite}};
  for (const Bloom& bloom : blooms) Scenery::Flower(cr, bloom.x, bloom.y, bloom.size, bloom.colour);
  const Point tufts[] = {{110, 500}, {268, 570}, {450, 500}, {700, 500}, {770, 572}, {24, 574}};
  for (const Point& tuft : tufts) {
    Scenery::GrassTuft(cr, tuft.x, tuft.y, 14, Darker(palette::kGrass, 0.05));
  }

  cairo_save(cr);
  cairo_translate(cr, 190, 566);
  cairo_scale(cr, 0.8, 0.8);
  Rabbit::Draw(cr, {.armRaise = 0.85});
  cairo_restore(cr);

  // A calm light band for the program's credit line.
  cairo_rectangle(cr, -10, kCreditBandTop, kScreenWidth + 20, kScreenHeight);
  SetColour(cr, palette::kCream);
  cairo_fill_preserve(cr);
  Outline(cr);
}

void Title(cairo_t* cr, const std::string& subtitle) {
  const Colour letters[] = {palette::kCoral, palette::kOrange, palette::kSunflower, palette::kLeaf,
                            palette::kSky,   palette::kViolet, palette::kPink};
  const double centreX = kTitleWidth / 2.0;
  Headline(cr, "Velmora", centreX, 114, 120, letters);

  // The ribbon grows with its text, and the text shrinks if a language
  // would otherwise push the ribbon past the picture's edges.
  const double ribbonHeight = 44;
  const double ribbonY = 160;
  const double padding = 22;  // between the text and each end of the band
  const double margin = 8;    // between a tail's tip and the picture's edge
  const double maxTextWidth = kTitleWidth - 2 * (margin + ribbonHeight + padding);
  double size = 25;
  while (size > 12 && TextWidth(cr, subtitle, size) > maxTextWidth) size -= 0.5;
  const double textWidth = TextWidth(cr, subtitle, size);
  Ribbon(cr, centreX, ribbonY, textWidth + 2 * padding, ribbonHeight, palette::kTeal);
  OutlinedText(cr, subtitle, centreX, ribbonY + size * 0.36, size, palette::kWhite, 2);
}

// The sunflower disc with the rabbit's head, in a square of kIconSize units.
void IconDesign(cairo_t* cr) {
  const double c = kIconSize / 2.0;
  EllipsePath(cr, c, c + 3, c - 3, c - 6);
  FillOutlined(cr, palette::kSunflower);
  Gloss(cr, c - 12, c - 14, 10, 5, 0.6);
  cairo_translate(cr, c, c + 14);
  cairo_scale(cr, 0.31, 0.31);
  Rabbit::DrawHead(cr);
}

// Below kDetailedIcon pixels the face's whiskers, blush and teeth would only
// blur: the same disc and rabbit in a few bold shapes, the head larger,
// outlines at most one pixel wide.
void SmallIconDesign(cairo_t* cr, int size) {
  const double u = size / 16.0;  // drawn on a 16-unit grid
  cairo_scale(cr, u, u);
  const double line = size <= 16 ? 0.7 : 1.0;
  // A clear rim of a pixel or so: the desktop puts icons side by side.
  EllipsePath(cr, 8, 8, 6.6, 6.6);
  FillOutlined(cr, palette::kSunflower, line);
  for (const double side : {-1.0, 1.0}) {
    EllipsePath(cr, 8 + side * 2.3, 5.0, 1.4, 3.3);
    FillOutlined(cr, palette::kFur, line);
    EllipsePath(cr, 8 + side * 2.3, 5.2, 0.55, 2.1);
    SetColour(cr, palette::kPink);
    cairo_fill(cr);
  }
  EllipsePath(cr, 8, 10, 4.8, 3.8);
  FillOutlined(cr, palette::kFur, line);
  for (const double side : {-1.0, 1.0}) {
    EllipsePath(cr, 8 + side * 1.9, 9.4, 0.85, 1.15);
    SetColour(cr, palette::kInk);
    cairo_fill(cr);
  }
  EllipsePath(cr, 8, 11.4, 0.9, 0.65);
  SetColour(cr, palette::kPink);
  cairo_fill(cr);
}

// The program's icon at size pixels, painted at twice the size and reduced so
// outlines and eyes stay fine; outlines grow with the icon.
void Icon(cairo_t* cr, int size) {
  constexpr int kDetail = 2;
  const int detailed = size * kDetail;
  cairo_surface_t* large = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, detailed, detailed);
  if (size >= kDetailedIcon) {
    const double pixel = static_cast<double>(detailed) / (kIconSize * kDetail);
    cairo_surface_set_device_scale(large, pixel, pixel);
  } else {
    cairo_surface_set_device_scale(large, kDetail, kDetail);
  }
  cairo_t* big = cairo_create(large);
  if (size >= kDetailedIcon) {
    cairo_scale(big, kDetail, kDetail);
    IconDesign(big);
  } else {
    SmallIconDesign(big, size);
  }
  cairo_destroy(big);
  cairo_surface_set_device_scale(large, 1, 1);

  cairo_save(cr);
  cairo_scale(cr, 1.0 / kDetail, 1.0 / kDetail);
  cairo_set_source_surface(cr, large, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(large);
}

}  // namespace

void AddSplashPictures(PictureList& pictures) {
  pictures.Add("gfx/splash/background.png", kScreenWidth, kScreenHeight, Background);
  pictures.Add("gfx/splash/title_english.png", kTitleWidth, kTitleHeight,
               [](cairo_t* cr) { Title(cr, "Memory training for curious minds"); });
  pictures.Add("gfx/splash/title_swedish.png", kTitleWidth, kTitleHeight,
               [](cairo_t* cr) { Title(cr, "Minnesträning för nyfikna sinnen"); });
  pictures.Add("gfx/icons/velmora.ico", kIconSize, kIconSize,
               [](cairo_t* cr) { Icon(cr, kIconSize); });
  // The desktop's icons; the install puts them into the hicolor theme.
  for (const int size : kDesktopIconSizes) {
    pictures.Add("gfx/icons/desktop/" + std::to_string(size) + ".png", size, size,
                 [size](cairo_t* cr) { Icon(cr, size); });
  }
}
