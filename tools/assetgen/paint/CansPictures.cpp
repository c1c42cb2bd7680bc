// The cans game: a friendly corner shop with tin cans on wooden shelves, each
// can plain and lit, the things standing at the ends of the shelves, and the
// surprises at the end of a run (a cactus that bursts into flower, a burst of
// stars).
//
// Where things stand: a shelf picture is drawn at the shelf's y, a can at
// y - 90 and a thing at the end of a shelf at y - 118. The front edge of the
// board's top is kBoardFront below the shelf's y, and every can and thing is
// painted with the front of its base just behind that edge, so they stand on
// the board whichever shelf they are on.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <numbers>
#include <string>

#include "Catalogue.h"
#include "Filters.h"
#include "Icons.h"
#include "Scenery.h"
#include "Shop.h"
#include "Style.h"

using namespace style;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;

// The shelf board: its top surface from kBoardBack to kBoardFront, then its front edge.
constexpr int kShelfHeight = 64;
constexpr double kBoardBack = 16;
constexpr double kBoardFront = 38;
constexpr double kBoardThickness = 14;

// A can is drawn kCanAbove above the shelf's y; its body fills the box the
// program takes clicks in, with the front of its base just behind the board's edge.
constexpr int kCanWidth = 115;
constexpr int kCanHeight = 130;
constexpr double kCanAbove = 90;
constexpr double kCanBoxX = 18, kCanBoxY = 7, kCanBoxWidth = 85, kCanBoxHeight = 120;
constexpr double kCanBase = kCanAbove + kBoardFront - 1;
static_assert(kCanBase == kCanBoxY + kCanBoxHeight, "the can's base and its click box disagree");

// The things at the ends of the shelves are drawn kPropAbove above the shelf's y.
constexpr int kPropWidth = 100;
constexpr double kPropAbove = 118;
constexpr double kPropBase = kPropAbove + kBoardFront - 1;
constexpr int kPropHeight = static_cast<int>(kPropBase) + 1;
constexpr double kPropMiddle = kPropWidth / 2.0;
// The centre of a thing's footprint, a third of the way back on the board.
constexpr double kPropFoot = kPropBase - (kBoardFront - kBoardBack) / 3;

constexpr int kCactusFrames = 8;
constexpr int kStarFrames = 10;
constexpr int kCactusWidth = 190, kCactusHeight = 250;
constexpr int kStarsWidth = 200, kStarsHeight = 250;

// --- the shop ------------------------------------------------------------------------

constexpr double kCounterTop = 468;

// Striped cloth along the top of the wall, scalloped at its lower edge.
void Valance(cairo_t* cr) {
  constexpr double kStripe = 40, kDrop = 34, kScallop = kStripe / 2;
  cairo_save(cr);
  // Its soft shadow on the wall.
  Filters::PaintFiltered(
      cr, kScreenWidth, 80,
      [&](cairo_t* c) {
        for (double x = 0; x < kScreenWidth; x += kStripe) {
          cairo_new_sub_path(c);
          cairo_arc(c, x + kScallop, kDrop + 5, kScallop, 0, kPi);
        }
        cairo_rectangle(c, 0, 0, kScreenWidth, kDrop + 5);
        SetColour(c, WithAlpha(palette::kInk, 0.3));
        cairo_fill(c);
      },
      [](cairo_surface_t* canvas) { Filters::Blur(canvas, 3); });
  for (int i = 0; i * kStripe < kScreenWidth; ++i) {
    const double x = i * kStripe;
    cairo_new_path(cr);
    cairo_move_to(cr, x, -5);
    cairo_line_to(cr, x, kDrop);
    cairo_arc_negative(cr, x + kScallop, kDrop, kScallop, kPi, 0);
    cairo_line_to(cr, x + kStripe, -5);
    cairo_close_path(cr);
    FillOutlined(cr, i % 2 == 0 ? palette::kCoral : palette::kCream);
  }
  // The rail it hangs from.
  RoundedRectPath(cr, -10, -6, kScreenWidth + 20, 18, 6);
  FillOutlined(cr, Darker(palette::kWood, 0.15));
  Gloss(cr, kScreenWidth / 2.0, 4, kScreenWidth * 0.45, 3, 0.4);
  cairo_restore(cr);
}

// The view out of the shop window: sky, a cloud, and the houses and trees across the street.
void WindowView(cairo_t* cr, double left, double top, double width, double height) {
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, top, 0, top + height);
  const Colour high = Rgb(0x7CC8F2), low = Rgb(0xE3F5FC);
  cairo_pattern_add_color_stop_rgb(sky, 0, high.r, high.g, high.b);
  cairo_pattern_add_color_stop_rgb(sky, 1, low.r, low.g, low.b);
  cairo_set_source(cr, sky);
  cairo_paint(cr);
  cairo_pattern_destroy(sky);
  Scenery::Cloud(cr, left + width * 0.3, top + height * 0.28, 54);
  Scenery::Cloud(cr, left + width * 0.8, top + height * 0.42, 36);
  const double street = top + height * 0.8;
  struct House {
    double x, width, height;
    Colour wall, roof;
  };
  for (const House& house : {House{0.06, 0.24, 0.3, palette::kCream, palette::kCoral},
                             House{0.62, 0.26, 0.36, Rgb(0xFFE3A3), palette::kBlue}}) {
    const double x = left + width * house.x, w = width * house.width;
    const double h = height * house.height;
    cairo_rectangle(cr, x, street - h, w, h + 10);
    FillOutlined(cr, house.wall, 2);
    cairo_new_path(cr);
    cairo_move_to(cr, x - 4, street - h + 1);
    cairo_line_to(cr, x + w / 2, street - h - w * 0.42);
    cairo_line_to(cr, x + w + 4, street - h + 1);
    cairo_close_path(cr);
    FillOutlined(cr, house.roof, 2);
    RoundedRectPath(cr, x + w * 0.3, street - h * 0.62, w * 0.4, h * 0.34, 2);
    FillOutlined(cr, Lighter(palette::kSky, 0.3), 1.5);
  }
  const Scenery::Point ground[] = {
      {left - 10, street + 2}, {left + width * 0.5, street - 3}, {left + width + 10, street + 3}};
  Scenery::Hill(cr, ground, top + height + 10, Mix(palette::kLeaf, palette::kSky, 0.2));
  Scenery::Tree(cr, left + width * 0.45, street + 2, 40);
  Scenery::Tree(cr, left + width * 0.96, street + 3, 34);
}

// An arched window with the street outside, curtains tied back at its sides.
void ShopWindow(cairo_t* cr) {
  constexpr double kLeft = 300, kRight = 500, kTop = 76, kBottom = 196;
  constexpr double kFrame = 9;
  const double archRadius = (kRight - kLeft) / 2;
  const auto opening = [&](double inset) {
    cairo_new_path(cr);
    cairo_move_to(cr, kLeft + inset, kBottom);
    cairo_line_to(cr, kLeft + inset, kTop + archRadius * 0.55);
    cairo_save(cr);
    cairo_translate(cr, (kLeft + kRight) / 2, kTop + archRadius * 0.55);
    cairo_scale(cr, 1, 0.55);
    cairo_arc(cr, 0, 0, archRadius - inset, kPi, 2 * kPi);
    cairo_restore(cr);
    cairo_line_to(cr, kRight - inset, kBottom);
    cairo_close_path(cr);
  };
  opening(0);
  FillOutlined(cr, palette::kCream);
  opening(kFrame);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  WindowView(cr, kLeft + kFrame, kTop + kFrame * 0.6, kRight - kLeft - 2 * kFrame,
             kBottom - kTop - kFrame * 0.6);
  // Bars between the panes, and the glass catching the light.
  cairo_move_to(cr, (kLeft + kRight) / 2, kTop);
  cairo_line_to(cr, (kLeft + kRight) / 2, kBottom);
  cairo_move_to(cr, kLeft, kTop + archRadius * 0.55 + 4);
  cairo_line_to(cr, kRight, kTop + archRadius * 0.55 + 4);
  StrokeOutlined(cr, 6, palette::kCream, 2);
  for (const double offset : {0.0, 18.0}) {
    cairo_move_to(cr, kLeft + 22 + offset, kBottom - 10);
    cairo_line_to(cr, kLeft + 62 + offset, kTop + 30);
  }
  SetColour(cr, WithAlpha(palette::kWhite, 0.3));
  cairo_set_line_width(cr, 7);
  cairo_stroke(cr);
  cairo_restore(cr);
  opening(kFrame);
  Outline(cr, 2);
  // The sill.
  RoundedRectPath(cr, kLeft - 14, kBottom - 4, kRight - kLeft + 28, 12, 4);
  FillOutlined(cr, palette::kCream);

  // Curtains gathered at each side by a tie.
  const Colour cloth = Rgb(0x5DB9A6);
  constexpr double kPole = 66;
  for (const double side : {-1.0, 1.0}) {
    const double edge = side < 0 ? kLeft - 18 : kRight + 18;
    const double inner = edge - side * 42;
    const double tie = kTop + 74;
    cairo_new_path(cr);
    cairo_move_to(cr, edge + side * 6, kPole);
    cairo_line_to(cr, inner, kPole);
    cairo_curve_to(cr, inner + side * 2, kPole + 36, edge - side * 6, tie - 20, edge - side * 4,
                   tie);
    cairo_curve_to(cr, edge - side * 10, tie + 30, edge - side * 16, kBottom - 12, edge - side * 22,
                   kBottom + 18);
    cairo_line_to(cr, edge + side * 8, kBottom + 18);
    cairo_curve_to(cr, edge + side * 6, tie + 30, edge + side * 2, tie + 10, edge + side * 4, tie);
    cairo_close_path(cr);
    FillOutlined(cr, cloth);
    for (int fold = 1; fold < 3; ++fold) {
      const double x = edge - side * fold * 12;
      cairo_move_to(cr, x, kPole + 4);
      cairo_curve_to(cr, x, kPole + 30, x + side * 6, tie - 20, edge - side * 2, tie - 4);
    }
    SetColour(cr, WithAlpha(Darker(cloth, 0.4), 0.5));
    SetLineWidthPixels(cr, 1.5);
    cairo_stroke(cr);
    RoundedRectPath(cr, edge - 9, tie - 6, 18, 12, 4);
    FillOutlined(cr, palette::kSunflower, 2);
  }
  RoundedRectPath(cr, kLeft - 40, kPole - 5, kRight - kLeft + 80, 9, 4.5);
  FillOutlined(cr, Darker(palette::kWood, 0.1), 2);
  for (const double x : {kLeft - 42.0, kRight + 42.0}) {
    EllipsePath(cr, x, kPole - 0.5, 7, 7);
    FillOutlined(cr, palette::kSunflower, 2);
  }
}

// A lamp hanging from the rail, glowing warmly.
void HangingLamp(cairo_t* cr, double x, double bottom) {
  Glow(cr, x, bottom + 6, 70, WithAlpha(Rgb(0xFFF1B8), 0.6));
  cairo_move_to(cr, x, 10);
  cairo_line_to(cr, x, bottom - 20);
  Outline(cr, 2);
  cairo_new_path(cr);
  cairo_move_to(cr, x - 24, bottom);
  cairo_curve_to(cr, x - 22, bottom - 18, x - 10, bottom - 22, x, bottom - 22);
  cairo_curve_to(cr, x + 10, bottom - 22, x + 22, bottom - 18, x + 24, bottom);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kTeal);
  EllipsePath(cr, x, bottom + 2, 8, 5.5);
  FillOutlined(cr, Rgb(0xFFF6C9), 2);
  Gloss(cr, x - 8, bottom - 13, 6, 3.5, 0.6);
}

void Counter(cairo_t* cr) {
  const Colour paint = Rgb(0x4FAE9C);
  // The front in painted boards with a row of panels.
  cairo_rectangle(cr, -5, kCounterTop + 16, kScreenWidth + 10, kScreenHeight);
  FillOutlined(cr, paint);
  for (int i = 0; i < 4; ++i) {
    const double x = 22 + i * 196;
    RoundedRectPath(cr, x, kCounterTop + 34, 168, 68, 12);
    FillShaded(cr, Lighter(paint, 0.22));
    SetColour(cr, WithAlpha(Darker(paint, 0.4), 0.9));
    SetLineWidthPixels(cr, 2);
    cairo_stroke(cr);
    // A painted flower in the middle of each panel.
    const double cx = x + 84, cy = kCounterTop + 68;
    for (int petal = 0; petal < 6; ++petal) {
      const double angle = petal * kPi / 3;
      EllipsePath(cr, cx + std::cos(angle) * 9, cy + std::sin(angle) * 9, 6, 6);
    }
    SetColour(cr, WithAlpha(palette::kCream, 0.55));
    cairo_fill(cr);
    EllipsePath(cr, cx, cy, 5, 5);
    SetColour(cr, WithAlpha(palette::kSunflower, 0.8));
    cairo_fill(cr);
  }
  // A calm band along the bottom, under the lamps that count the rounds.
  cairo_rectangle(cr, -5, kCounterTop + 114, kScreenWidth + 10, 40);
  FillOutlined(cr, Darker(paint, 0.18));

  // The top: a thick wooden slab with a shadow under its lip.
  cairo_rectangle(cr, -5, kCounterTop + 16, kScreenWidth + 10, 8);
  SetColour(cr, WithAlpha(palette::kInk, 0.25));
  cairo_fill(cr);
  cairo_rectangle(cr, -5, kCounterTop, kScreenWidth + 10, 17);
  FillOutlined(cr, Lighter(palette::kWood, 0.1));
  cairo_move_to(cr, -5, kCounterTop + 4);
  cairo_line_to(cr, kScreenWidth + 5, kCounterTop + 4);
  SetColour(cr, WithAlpha(palette::kWhite, 0.45));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}

void Background(cairo_t* cr) {
  // Warm wallpaper in soft stripes.
  cairo_pattern_t* wall = cairo_pattern_create_linear(0, 0, 0, kCounterTop);
  const Colour high = Rgb(0xFCE9CB), low = Rgb(0xF5D3A7);
  cairo_pattern_add_color_stop_rgb(wall, 0, high.r, high.g, high.b);
  cairo_pattern_add_color_stop_rgb(wall, 1, low.r, low.g, low.b);
  cairo_set_source(cr, wall);
  cairo_paint(cr);
  cairo_pattern_destroy(wall);
  for (double x = 10; x < kScreenWidth; x += 50) cairo_rectangle(cr, x, 0, 22, kCounterTop);
  SetColour(cr, WithAlpha(palette::kWhite, 0.22));
  cairo_fill(cr);
  for (double x = 21; x < kScreenWidth; x += 50) {
    for (double y = 60; y < kCounterTop; y += 40)
      EllipsePath(cr, x, y + std::fmod(x, 100) / 5, 2, 2);
  }
  SetColour(cr, WithAlpha(palette::kOrange, 0.18));
  cairo_fill(cr);
  // Warm light from the window and lamps, dimmer towards the corners.
  cairo_pattern_t* vignette = cairo_pattern_create_radial(400, 230, 120, 400, 260, 560);
  cairo_pattern_add_color_stop_rgba(vignette, 0, 1, 1, 1, 0.12);
  cairo_pattern_add_color_stop_rgba(vignette, 1, 0.55, 0.3, 0.15, 0.18);
  cairo_set_source(cr, vignette);
  cairo_paint(cr);
  cairo_pattern_destroy(vignette);

  ShopWindow(cr);
  Valance(cr);
  HangingLamp(cr, 150, 78);
  HangingLamp(cr, 650, 78);
  Counter(cr);
}

void Shelf(cairo_t* cr) {
  // The board's shadow on the wall, then the brackets holding it, then the board.
  Filters::PaintFiltered(
      cr, kScreenWidth, kShelfHeight,
      [](cairo_t* c) {
        cairo_rectangle(c, -10, kBoardFront + kBoardThickness - 4, kScreenWidth + 20, 8);
        SetColour(c, WithAlpha(palette::kInk, 0.35));
        cairo_fill(c);
      },
      [](cairo_surface_t* canvas) { Filters::Blur(canvas, 2); });
  for (const double x : {118.0, 415.0, 700.0}) {
    cairo_new_path(cr);
    cairo_move_to(cr, x - 7, kBoardFront);
    cairo_line_to(cr, x - 7, kShelfHeight - 9);
    cairo_arc_negative(cr, x, kShelfHeight - 9, 7, kPi, 0);
    cairo_line_to(cr, x + 7, kBoardFront);
    cairo_close_path(cr);
    FillOutlined(cr, Darker(palette::kWood, 0.2), 2);
  }
  Shop::Board(cr, -10, kScreenWidth + 10, kBoardBack, kBoardFront - kBoardBack, kBoardThickness);
}

// --- the cans --------------------------------------------------------------------------

// Multiplies what is drawn so far in the current group by a ramp from nothing
// at `from` to full at `to`, along x or along y.
void FadeAlong(cairo_t* cr, bool alongX, double from, double to) {
  cairo_pattern_t* ramp = alongX ? cairo_pattern_create_linear(from, 0, to, 0)
                                 : cairo_pattern_create_linear(0, from, 0, to);
  cairo_pattern_add_color_stop_rgba(ramp, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(ramp, 1, 0, 0, 0, 1);
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
  cairo_set_source(cr, ramp);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_pattern_destroy(ramp);
}

void CanPicture(cairo_t* cr, int kind, bool lit) {
  constexpr double kMiddle = kCanBoxX + kCanBoxWidth / 2;
  if (lit) {
    // Light spilling out all round the can: a wide yellow haze, a white core at
    // its edge. It fades out before the picture's edges so no straight edge shows.
    cairo_push_group(cr);
    const struct {
      double width;
      Colour colour;
      int blur;
    } layers[] = {{30, Rgb(0xFFC800), 3}, {16, Rgb(0xFFDF4F), 1}, {8, Rgb(0xFFFBE0), 1}};
    for (const auto& layer : layers) {
      Filters::PaintFiltered(
          cr, kCanWidth, kCanHeight,
          [&](cairo_t* c) {
            Shop::CanPath(c, kMiddle, kCanBase, kCanBoxWidth);
            SetColour(c, layer.colour);
            cairo_set_line_width(c, layer.width);
            cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke_preserve(c);
            cairo_fill(c);
          },
          [&](cairo_surface_t* canvas) { Filters::Blur(canvas, layer.blur); });
    }
    FadeAlong(cr, true, 0, 8);
    FadeAlong(cr, true, kCanWidth, kCanWidth - 6);
    FadeAlong(cr, false, 0, 5);
    FadeAlong(cr, false, kCanHeight, kCanHeight - 3);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
  }
  Shop::Can(cr, kind, kMiddle, kCanBase, kCanBoxWidth, lit);
}

// --- the things at the ends of the shelves -------------------------------------------

void Shadow(cairo_t* cr, double rx) {
  GroundShadow(cr, kPropMiddle + 3, kPropFoot + 1, rx, 7);
}

void SweetJar(cairo_t* cr) {
  Shadow(cr, 38);
  const auto jar = [&] { RoundedRectPath(cr, 16, 62, 68, kPropBase - 62, 18); };
  jar();
  SetColour(cr, WithAlpha(Lighter(palette::kSky, 0.7), 0.7));
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  const Colour sweets[] = {palette::kCoral, palette::kSunflower, palette::kLeaf,  palette::kPink,
                           palette::kBlue,  palette::kOrange,    palette::kViolet};
  int n = 0;
  for (int row = 0; row < 5; ++row) {
    for (int column = 0; column < 5; ++column) {
      const double x = 20 + column * 15 + (row % 2) * 7;
      const double y = kPropBase - 10 - row * 13;
      EllipsePath(cr, x, y, 8, 8);
      FillOutlined(cr, sweets[n++ % std::size(sweets)], 1.5);
      Gloss(cr, x - 2.5, y - 3, 3, 2, 0.8);
    }
  }
  // A swirl lollipop leaning inside.
  cairo_move_to(cr, 62, 120);
  cairo_line_to(cr, 70, 64);
  StrokeOutlined(cr, 3, palette::kWhite, 1.5);
  cairo_restore(cr);
  jar();
  Outline(cr);
  EllipsePath(cr, 70, 54, 15, 15);
  FillOutlined(cr, palette::kPink, 2);
  cairo_new_path(cr);
  for (double a = 0; a < 4 * kPi; a += 0.2) {
    const double r = a * 1.1;
    cairo_line_to(cr, 70 + std::cos(a) * r, 54 + std::sin(a) * r);
  }
  SetColour(cr, palette::kWhite);
  SetLineWidthPixels(cr, 2.5);
  cairo_stroke(cr);
  Gloss(cr, 29, 104, 5, 30, 0.7);
  // The lid.
  RoundedRectPath(cr, 20, 50, 44, 16, 6);
  FillOutlined(cr, palette::kCoral);
  RoundedRectPath(cr, 33, 40, 18, 12, 5);
  FillOutlined(cr, Darker(palette::kCoral, 0.1), 2);
}

void PottedPlant(cairo_t* cr) {
  Shadow(cr, 30);
  // Leaves fanning up out of the pot: angle from straight up, length, width.
  const double leaves[][3] = {{-1.15, 42, 13}, {1.1, 44, 13},   {-0.6, 58, 15},
                              {0.55, 60, 15},  {-0.15, 70, 16}, {0.2, 52, 14}};
  for (int i = 0; i < 6; ++i) {
    cairo_save(cr);
    cairo_translate(cr, kPropMiddle, 100);
    cairo_rotate(cr, leaves[i][0]);
    const double length = leaves[i][1], width = leaves[i][2];
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, -width, -length * 0.3, -width, -length * 0.8, 0, -length);
    cairo_curve_to(cr, width, -length * 0.8, width, -length * 0.3, 0, 0);
    cairo_close_path(cr);
    FillOutlined(cr, i % 2 == 0 ? palette::kGrass : palette::kLeaf, 2);
    cairo_move_to(cr, 0, -4);
    cairo_line_to(cr, 0, -length * 0.8);
    SetColour(cr, WithAlpha(Darker(palette::kGrass, 0.4), 0.6));
    SetLineWidthPixels(cr, 1.2);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  // A flower among the leaves.
  Scenery::Flower(cr, 62, 40, 18, palette::kPink);
  const Colour clay = Rgb(0xD9703F);
  cairo_new_path(cr);
  cairo_move_to(cr, 24, 104);
  cairo_line_to(cr, 76, 104);
  cairo_line_to(cr, 69, kPropBase - 2);
  cairo_curve_to(cr, 60, kPropBase + 1, 40, kPropBase + 1, 31, kPropBase - 2);
  cairo_close_path(cr);
  FillOutlined(cr, clay);
  RoundedRectPath(cr, 19, 94, 62, 16, 5);
  FillOutlined(cr, Lighter(clay, 0.12));
  Gloss(cr, 36, 125, 4, 12, 0.4);
  // A smile on the pot.
  cairo_new_sub_path(cr);
  cairo_arc(cr, kPropMiddle, 122, 7, kPi * 0.15, kPi * 0.85);
  Outline(cr, 2);
  for (const double x : {42.0, 58.0}) EllipsePath(cr, x, 120, 2.2, 2.6);
  SetColour(cr, palette::kInk);
  cairo_fill(cr);
}

void Teddy(cairo_t* cr) {
  Shadow(cr, 40);
  const Colour fur = Rgb(0xC98A52);
  const Colour pale = Rgb(0xF3D5A8);
  // Arms behind the body, body, legs in front.
  for (const double side : {-1.0, 1.0}) {
    EllipsePath(cr, kPropMiddle + side * 30, 108, 11, 20);
    FillOutlined(cr, fur);
  }
  EllipsePath(cr, kPropMiddle, 112, 29, 33);
  FillOutlined(cr, fur);
  EllipsePath(cr, kPropMiddle, 118, 17, 20);
  FillShaded(cr, pale);
  cairo_new_path(cr);
  for (const double side : {-1.0, 1.0}) {
    EllipsePath(cr, kPropMiddle + side * 22, kPropBase - 11, 15, 11);
    FillOutlined(cr, fur);
    EllipsePath(cr, kPropMiddle + side * 22, kPropBase - 11, 8, 6.5);
    FillOutlined(cr, pale, 1.5);
  }
  // The head with round ears.
  for (const double side : {-1.0, 1.0}) {
    EllipsePath(cr, kPropMiddle + side * 23, 36, 11, 11);
    FillOutlined(cr, fur);
    EllipsePath(cr, kPropMiddle + side * 23, 37, 5.5, 5.5);
    SetColour(cr, pale);
    cairo_fill(cr);
  }
  EllipsePath(cr, kPropMiddle, 58, 29, 26);
  FillOutlined(cr, fur);
  EllipsePath(cr, kPropMiddle, 68, 12, 9);
  FillOutlined(cr, pale, 2);
  EllipsePath(cr, kPropMiddle, 63.5, 5, 3.5);
  SetColour(cr, palette::kInk);
  cairo_fill(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, kPropMiddle, 68, 5, kPi * 0.2, kPi * 0.8);
  Outline(cr, 2);
  Eye(cr, kPropMiddle - 11, 52, 5, 6, 0.1, 0.2);
  Eye(cr, kPropMiddle + 11, 52, 5, 6, 0.1, 0.2);
  Blush(cr, kPropMiddle - 20, 64, 5, 3);
  Blush(cr, kPropMiddle + 20, 64, 5, 3);
  Gloss(cr, kPropMiddle - 10, 42, 9, 4, 0.4);
  // A bow at the neck.
  for (const double side : {-1.0, 1.0}) {
    cairo_move_to(cr, kPropMiddle, 85);
    cairo_line_to(cr, kPropMiddle + side * 14, 78);
    cairo_line_to(cr, kPropMiddle + side * 14, 92);
    cairo_close_path(cr);
    FillOutlined(cr, palette::kBlue, 2);
  }
  EllipsePath(cr, kPropMiddle, 85, 4.5, 4.5);
  FillOutlined(cr, Lighter(palette::kBlue, 0.2), 2);
}

struct Fruit {
  double x, y, r;
  Colour colour;
};

// Round glossy fruit with a stalk, in the order given (later ones in front).
void PaintFruits(cairo_t* cr, std::initializer_list<Fruit> fruits) {
  for (const Fruit& fruit : fruits) {
    EllipsePath(cr, fruit.x, fruit.y, fruit.r, fruit.r * 0.94);
    FillOutlined(cr, fruit.colour);
    Gloss(cr, fruit.x - 4, fruit.y - 5, 4, 2.5, 0.8);
    cairo_move_to(cr, fruit.x, fruit.y - fruit.r + 1);
    cairo_line_to(cr, fruit.x + 2, fruit.y - fruit.r - 4);
    Outline(cr, 2);
  }
}

void Scale(cairo_t* cr) {
  Shadow(cr, 40);
  // Fruit heaped in the pan.
  PaintFruits(cr, {{36, 76, 13, palette::kCoral},
                   {64, 76, 13, palette::kOrange},
                   {50, 62, 12, palette::kLeaf}});
  cairo_move_to(cr, 10, 84);
  cairo_curve_to(cr, 14, 100, 86, 100, 90, 84);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kSilver);
  // The body with its dial.
  RoundedRectPath(cr, 44, 94, 12, 12, 2);
  FillOutlined(cr, Darker(palette::kSilver, 0.2), 2);
  cairo_new_path(cr);
  cairo_move_to(cr, 24, 104);
  cairo_line_to(cr, 76, 104);
  cairo_line_to(cr, 86, kPropBase - 4);
  cairo_line_to(cr, 14, kPropBase - 4);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kCoral);
  for (const double x : {22.0, 78.0}) {
    RoundedRectPath(cr, x - 7, kPropBase - 7, 14, 7, 3);
    FillOutlined(cr, palette::kInk, 1);
  }
  EllipsePath(cr, kPropMiddle, 128, 17, 17);
  FillOutlined(cr, palette::kWhite, 2);
  for (int i = 0; i < 9; ++i) {
    const double angle = kPi * (1.1 + i * 0.1);
    cairo_move_to(cr, kPropMiddle + std::cos(angle) * 11, 128 + std::sin(angle) * 11);
    cairo_line_to(cr, kPropMiddle + std::cos(angle) * 14, 128 + std::sin(angle) * 14);
  }
  SetColour(cr, palette::kInk);
  SetLineWidthPixels(cr, 1.3);
  cairo_stroke(cr);
  cairo_move_to(cr, kPropMiddle, 128);
  cairo_line_to(cr, kPropMiddle + 8, 119);
  SetColour(cr, palette::kCoral);
  SetLineWidthPixels(cr, 2.2);
  cairo_stroke(cr);
  EllipsePath(cr, kPropMiddle, 128, 2.5, 2.5);
  SetColour(cr, palette::kInk);
  cairo_fill(cr);
  Gloss(cr, 44, 120, 8, 4, 0.6);
}

void BreadBasket(cairo_t* cr) {
  Shadow(cr, 42);
  const Colour crust = Rgb(0xE2A558);
  // Two long loaves standing up at the back, a round one in front.
  for (const auto& [x, angle] : {std::pair{38.0, -0.28}, {62.0, 0.22}}) {
    cairo_save(cr);
    cairo_translate(cr, x, 82);
    cairo_rotate(cr, angle);
    EllipsePath(cr, 0, 0, 11, 56);
    FillOutlined(cr, crust);
    for (int i = -2; i <= 2; ++i) {
      cairo_move_to(cr, -5, i * 17 + 4);
      cairo_line_to(cr, 5, i * 17 - 4);
    }
    SetColour(cr, Lighter(crust, 0.5));
    SetLineWidthPixels(cr, 2.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    Gloss(cr, -4, -20, 3, 14, 0.45);
    cairo_restore(cr);
  }
  EllipsePath(cr, 52, 106, 28, 17);
  FillOutlined(cr, Darker(crust, 0.08));
  cairo_move_to(cr, 38, 100);
  cairo_curve_to(cr, 46, 96, 58, 96, 66, 100);
  SetColour(cr, Lighter(crust, 0.5));
  SetLineWidthPixels(cr, 2.5);
  cairo_stroke(cr);
  Gloss(cr, 44, 96, 9, 4, 0.5);
  // The basket: woven rows under a rolled rim.
  cairo_new_path(cr);
  cairo_move_to(cr, 12, 112);
  cairo_line_to(cr, 88, 112);
  cairo_line_to(cr, 80, kPropBase - 2);
  cairo_curve_to(cr, 64, kPropBase + 1, 36, kPropBase + 1, 20, kPropBase - 2);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kWood);
  cairo_save(cr);
  cairo_move_to(cr, 12, 112);
  cairo_line_to(cr, 88, 112);
  cairo_line_to(cr, 80, kPropBase - 2);
  cairo_line_to(cr, 20, kPropBase - 2);
  cairo_close_path(cr);
  cairo_clip(cr);
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 8; ++column) {
      const double x = 10 + column * 11 + (row % 2) * 5.5;
      const double y = 124 + row * 9;
      EllipsePath(cr, x, y, 5.5, 3.6);
    }
  }
  SetColour(cr, WithAlpha(Darker(palette::kWood, 0.45), 0.5));
  SetLineWidthPixels(cr, 1.3);
  cairo_stroke(cr);
  cairo_restore(cr);
  RoundedRectPath(cr, 8, 108, 84, 12, 6);
  FillOutlined(cr, Lighter(palette::kWood, 0.15));
  // A checked cloth hanging over the front.
  cairo_new_path(cr);
  cairo_move_to(cr, 54, 112);
  cairo_line_to(cr, 80, 112);
  cairo_line_to(cr, 74, 140);
  cairo_line_to(cr, 62, 132);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kWhite, 2);
  for (const double x : {62.0, 70.0}) {
    cairo_move_to(cr, x, 112);
    cairo_line_to(cr, x - 2, 134);
  }
  SetColour(cr, WithAlpha(palette::kCoral, 0.8));
  SetLineWidthPixels(cr, 3);
  cairo_stroke(cr);
}

void CashRegister(cairo_t* cr) {
  Shadow(cr, 44);
  const Colour body = palette::kTeal;
  // The display on its stalk.
  RoundedRectPath(cr, 46, 58, 8, 20, 2);
  FillOutlined(cr, Darker(body, 0.2), 2);
  RoundedRectPath(cr, 24, 30, 52, 32, 8);
  FillOutlined(cr, body);
  RoundedRectPath(cr, 31, 37, 38, 18, 4);
  FillShaded(cr, Rgb(0x2E4A3C));
  Outline(cr, 1.5);
  for (int i = 0; i < 3; ++i) {
    Icons::Star(cr, 40 + i * 10, 46, 3.6, palette::kSunflower);
  }
  // The sloping keyboard, the body and the drawer.
  cairo_new_path(cr);
  cairo_move_to(cr, 20, 76);
  cairo_line_to(cr, 80, 76);
  cairo_line_to(cr, 92, 118);
  cairo_line_to(cr, 8, 118);
  cairo_close_path(cr);
  FillOutlined(cr, body);
  const Colour keys[] = {palette::kCream, palette::kCream, palette::kSunflower};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 5; ++column) {
      const double spread = 1 + row * 0.12;
      const double x = kPropMiddle + (column - 2) * 12 * spread;
      const double y = 86 + row * 11;
      EllipsePath(cr, x, y, 4.2 * spread, 3.4);
      FillOutlined(cr, column == 4 ? palette::kCoral : keys[row], 1.3);
    }
  }
  RoundedRectPath(cr, 6, 116, 88, kPropBase - 116, 6);
  FillOutlined(cr, Darker(body, 0.1));
  RoundedRectPath(cr, 14, 126, 72, 20, 4);
  FillOutlined(cr, Lighter(body, 0.2), 2);
  RoundedRectPath(cr, 40, 133, 20, 6, 3);
  FillOutlined(cr, palette::kSunflower, 1.5);
  Gloss(cr, 34, 84, 12, 4, 0.4);
  // The crank at its side.
  cairo_move_to(cr, 92, 104);
  cairo_line_to(cr, 97, 92);
  StrokeOutlined(cr, 3, palette::kSilver, 1.5);
  EllipsePath(cr, 97, 90, 3, 3);
  FillOutlined(cr, palette::kCoral, 1.5);
}

void FruitCrate(cairo_t* cr) {
  Shadow(cr, 44);
  // A bunch of bananas at the back, apples and a pear heaped in front.
  cairo_save(cr);
  cairo_translate(cr, 50, 80);
  for (const double angle : {-0.5, -0.15, 0.2}) {
    cairo_save(cr);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 8);
    cairo_curve_to(cr, -14, -8, -10, -34, 4, -46);
    cairo_curve_to(cr, -2, -30, 0, -10, 10, 6);
    cairo_close_path(cr);
    FillOutlined(cr, palette::kSunflower, 2);
    cairo_restore(cr);
  }
  cairo_restore(cr);
  PaintFruits(cr, {{26, 100, 13, palette::kLeaf},
                   {74, 98, 13, palette::kCoral},
                   {50, 104, 14, Rgb(0xE0453A)},
                   {36, 92, 12, palette::kCoral},
                   {64, 90, 12, palette::kLeaf}});
  // The crate, its slats and the ends of its frame.
  RoundedRectPath(cr, 8, 108, 84, kPropBase - 108, 4);
  FillOutlined(cr, Lighter(palette::kWood, 0.12));
  for (const double y : {122.0, 136.0}) {
    cairo_move_to(cr, 10, y);
    cairo_line_to(cr, 90, y);
  }
  SetColour(cr, WithAlpha(Darker(palette::kWood, 0.45), 0.9));
  SetLineWidthPixels(cr, 2);
  cairo_stroke(cr);
  for (const double x : {8.0, 80.0}) {
    RoundedRectPath(cr, x, 106, 12, kPropBase - 106, 3);
    FillOutlined(cr, Darker(palette::kWood, 0.1), 2);
  }
  Gloss(cr, 50, 112, 30, 2.5, 0.4);
}

void MilkAndCheese(cairo_t* cr) {
  Shadow(cr, 42);
  // Two bottles of milk with blue caps.
  const auto bottle = [&](double x, double top, double width) {
    const double neck = width * 0.46;
    cairo_new_path(cr);
    cairo_move_to(cr, x - neck / 2, top);
    cairo_line_to(cr, x + neck / 2, top);
    cairo_curve_to(cr, x + neck / 2, top + 22, x + width / 2, top + 22, x + width / 2, top + 36);
    cairo_line_to(cr, x + width / 2, kPropBase - 8);
    cairo_curve_to(cr, x + width / 2, kPropBase, x - width / 2, kPropBase, x - width / 2,
                   kPropBase - 8);
    cairo_line_to(cr, x - width / 2, top + 36);
    cairo_curve_to(cr, x - width / 2, top + 22, x - neck / 2, top + 22, x - neck / 2, top);
    cairo_close_path(cr);
    FillOutlined(cr, palette::kWhite);
    RoundedRectPath(cr, x - width / 2, top + 52, width, 22, 2);
    FillShaded(cr, palette::kSky);
    cairo_new_path(cr);
    EllipsePath(cr, x, top + 63, width * 0.22, width * 0.22);
    SetColour(cr, palette::kWhite);
    cairo_fill(cr);
    cairo_move_to(cr, x - width / 2, top + 52);
    cairo_line_to(cr, x + width / 2, top + 52);
    cairo_move_to(cr, x - width / 2, top + 74);
    cairo_line_to(cr, x + width / 2, top + 74);
    Outline(cr, 1.5);
    RoundedRectPath(cr, x - neck / 2 - 2, top - 8, neck + 4, 11, 3);
    FillOutlined(cr, palette::kBlue, 2);
    Gloss(cr, x - width * 0.26, top + 90, 3, 14, 0.8);
  };
  bottle(34, 28, 34);
  bottle(66, 46, 30);
  // A wedge of cheese in front.
  cairo_new_path(cr);
  cairo_move_to(cr, 40, kPropBase - 2);
  cairo_line_to(cr, 40, 128);
  cairo_line_to(cr, 86, 120);
  cairo_line_to(cr, 86, kPropBase - 6);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kSunflower, 2);
  cairo_new_path(cr);
  cairo_move_to(cr, 40, 128);
  cairo_line_to(cr, 58, 114);
  cairo_line_to(cr, 86, 120);
  cairo_close_path(cr);
  FillOutlined(cr, Lighter(palette::kSunflower, 0.4), 2);
  for (const auto& [x, y, r] :
       {std::tuple{52.0, 140.0, 4.0}, {70.0, 134.0, 3.0}, {76.0, 144.0, 2.5}}) {
    EllipsePath(cr, x, y, r, r * 0.9);
  }
  SetColour(cr, Darker(palette::kSunflower, 0.2));
  cairo_fill(cr);
}

using Painter = void (*)(cairo_t*);
const Painter kLeftProps[] = {SweetJar, PottedPlant, Teddy, Scale};
const Painter kRightProps[] = {BreadBasket, CashRegister, FruitCrate, MilkAndCheese};

// --- the surprises ---------------------------------------------------------------------

// The sun-bright burst behind a reward at its happiest moment.
void Burst(cairo_t* cr, double cx, double cy, double radius, double strength) {
  Scenery::Sunburst(cr, cx, cy, radius, 18, WithAlpha(palette::kSunflower, 0.8 * strength));
  Glow(cr, cx, cy, radius * 0.7, WithAlpha(Rgb(0xFFF3B0), 0.9 * strength));
}

// A smiling face; mood 0 is asleep, 1 awake, 2 beaming with its mouth open.
void Face(cairo_t* cr, double cx, double cy, double size, int mood) {
  if (mood == 0) {
    for (const double side : {-1.0, 1.0}) {
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx + side * size * 0.35, cy, size * 0.13, kPi * 0.15, kPi * 0.85);
    }
    Outline(cr, 2);
  } else if (mood == 1) {
    Eye(cr, cx - size * 0.35, cy - size * 0.02, size * 0.16, size * 0.19, 0, 0.1);
    Eye(cr, cx + size * 0.35, cy - size * 0.02, size * 0.16, size * 0.19, 0, 0.1);
  } else {
    for (const double side : {-1.0, 1.0}) {
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx + side * size * 0.35, cy + size * 0.04, size * 0.15, kPi * 1.1, kPi * 1.9);
    }
    Outline(cr, 2.5);
  }
  if (mood == 2) {
    cairo_move_to(cr, cx - size * 0.26, cy + size * 0.22);
    cairo_curve_to(cr, cx - size * 0.2, cy + size * 0.62, cx + size * 0.2, cy + size * 0.62,
                   cx + size * 0.26, cy + size * 0.22);
    cairo_close_path(cr);
    FillOutlined(cr, Rgb(0xC2413A), 2);
  } else {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy + size * 0.16, size * 0.18, kPi * 0.2, kPi * 0.8);
    Outline(cr, 2);
  }
  Blush(cr, cx - size * 0.55, cy + size * 0.22, size * 0.14, size * 0.09);
  Blush(cr, cx + size * 0.55, cy + size * 0.22, size * 0.14, size * 0.09);
}

// The cactus at each frame: its height above the soil, how far its arms have
// grown (0..1), its flower (0 none, then bud, opening, open) and its mood.
struct CactusStage {
  double height, arms;
  int flower, mood;
};
constexpr CactusStage kCactusStages[kCactusFrames] = {
    {20, 0, 0, 0},     {42, 0, 0, 0},  {68, 0, 0, 1},  {92, 0.35, 0, 1},
    {110, 0.75, 0, 1}, {120, 1, 1, 1}, {124, 1, 2, 1}, {126, 1, 3, 2}};

void CactusArm(cairo_t* cr, double side, double baseY, double grown, Colour green) {
  if (grown <= 0) return;
  const double x = kCactusWidth / 2.0 + side * 24;
  const double reach = 24 * grown;
  const double rise = 38 * grown;
  cairo_move_to(cr, x - side * 6, baseY);
  cairo_line_to(cr, x + side * reach, baseY);
  cairo_line_to(cr, x + side * reach, baseY - rise);
  StrokeOutlined(cr, 18, green);
  cairo_move_to(cr, x + side * reach - 3, baseY - rise + 2);
  cairo_line_to(cr, x + side * reach - 3, baseY - rise - 3);
  SetColour(cr, WithAlpha(palette::kWhite, 0.35));
  cairo_set_line_width(cr, 4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void Blossom(cairo_t* cr, double cx, double cy, int stage) {
  if (stage == 1) {
    EllipsePath(cr, cx, cy - 5, 8, 11);
    FillOutlined(cr, palette::kPink, 2);
    Gloss(cr, cx - 2.5, cy - 9, 2.5, 3.5, 0.7);
    return;
  }
  const int petals = stage == 2 ? 5 : 8;
  const double length = stage == 2 ? 15 : 26;
  for (int i = 0; i < petals; ++i) {
    const double angle = stage == 2 ? -kPi / 2 + (i - 2) * 0.45 : i * 2 * kPi / petals;
    cairo_save(cr);
    cairo_translate(cr, cx, cy - 4);
    cairo_rotate(cr, angle + kPi / 2);
    EllipsePath(cr, 0, -length * 0.55, length * 0.34, length * 0.58);
    FillOutlined(cr, i % 2 == 0 ? palette::kPink : Lighter(palette::kPink, 0.3), 2);
    cairo_restore(cr);
  }
  EllipsePath(cr, cx, cy - 4, stage == 2 ? 5 : 9, stage == 2 ? 5 : 9);
  FillOutlined(cr, palette::kSunflower, 2);
}

// A cactus in a pot grows frame by frame, wakes up, and bursts into flower.
void Cactus(cairo_t* cr, int frame) {
  const CactusStage& stage = kCactusStages[frame];
  const double middle = kCactusWidth / 2.0;
  constexpr double kRimTop = 170, kRimHeight = 22, kPotBottom = kCactusHeight - 8;
  const double soil = kRimTop + 6;
  const double top = soil - stage.height;
  const Colour green = Rgb(0x4DAE55);
  const Colour clay = Rgb(0xD9703F);

  if (stage.flower == 3) Burst(cr, middle, 100, 92, 1);
  GroundShadow(cr, middle, kPotBottom, 62, 8);

  // The pot, its rim and the soil showing inside it.
  cairo_new_path(cr);
  cairo_move_to(cr, middle - 54, kRimTop + 10);
  cairo_line_to(cr, middle + 54, kRimTop + 10);
  cairo_line_to(cr, middle + 40, kPotBottom - 2);
  cairo_curve_to(cr, middle + 20, kPotBottom + 2, middle - 20, kPotBottom + 2, middle - 40,
                 kPotBottom - 2);
  cairo_close_path(cr);
  FillOutlined(cr, clay);
  for (int i = 0; i < 3; ++i) {
    Icons::Star(cr, middle - 24 + i * 24, 220, 7, i == 1 ? palette::kSunflower : palette::kCream);
  }
  RoundedRectPath(cr, middle - 62, kRimTop, 124, kRimHeight, 8);
  FillOutlined(cr, Lighter(clay, 0.12));
  EllipsePath(cr, middle, kRimTop + 5, 54, 6);
  FillOutlined(cr, Rgb(0x6B4429), 2);

  // The cactus grows up out of the soil.
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, kCactusWidth, soil);
  EllipsePath(cr, middle, kRimTop + 5, 52, 5);
  cairo_clip(cr);
  CactusArm(cr, -1, soil - stage.height * 0.42, stage.arms, green);
  CactusArm(cr, 1, soil - stage.height * 0.58, stage.arms, green);
  const double halfWidth = std::min(31.0, 14 + stage.height * 0.22);
  const auto body = [&] {
    RoundedRectPath(cr, middle - halfWidth, top, 2 * halfWidth, stage.height + 30, halfWidth);
  };
  body();
  FillOutlined(cr, green);
  // Ribs and little spines.
  cairo_save(cr);
  body();
  cairo_clip(cr);
  for (const double rib : {-0.5, 0.5}) {
    cairo_move_to(cr, middle + rib * halfWidth, top + halfWidth * 0.7);
    cairo_line_to(cr, middle + rib * halfWidth, soil + 10);
  }
  SetColour(cr, WithAlpha(Darker(green, 0.4), 0.4));
  SetLineWidthPixels(cr, 2);
  cairo_stroke(cr);
  cairo_restore(cr);
  for (int i = 0; i * 20 + 16 < stage.height; ++i) {
    for (const double side : {-1.0, 1.0}) {
      const double x = middle + side * (halfWidth - 2);
      const double y = top + 16 + i * 20 + (side > 0 ? 9 : 0);
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x + side * 7, y - 3);
    }
  }
  SetColour(cr, palette::kInk);
  SetLineWidthPixels(cr, 1.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  Gloss(cr, middle - halfWidth * 0.5, top + std::min(stage.height * 0.35, 40.0), halfWidth * 0.2,
        std::min(stage.height * 0.28, 26.0), 0.45);
  cairo_restore(cr);
  const double faceSize = std::min(halfWidth * 1.25, 36.0);
  const double faceY = stage.height < 50 ? top + stage.height * 0.45 : top + 42;
  Face(cr, middle, faceY, faceSize, stage.mood);
  if (stage.flower > 0) Blossom(cr, middle, top + 2, stage.flower);

  if (stage.flower == 3) {
    Sparkle(cr, middle - 64, 60, 12, palette::kWhite);
    Sparkle(cr, middle + 66, 44, 10, palette::kSunflower);
    Sparkle(cr, middle + 60, 118, 8, palette::kWhite);
    Sparkle(cr, middle - 62, 130, 7, palette::kSunflower);
  } else if (frame >= 3) {
    Sparkle(cr, middle + (frame % 2 == 0 ? 62 : -62), 108 - frame * 6, 7, palette::kWhite);
  }
}

// A burst of stars: a big smiling star swells out of a spark, throws little
// stars out round it and then twinkles with them.
void Stars(cairo_t* cr, int frame) {
  const double cx = kStarsWidth / 2.0, cy = 130;
  constexpr double kBigRadius[kStarFrames] = {20, 48, 70, 62, 66, 62, 66, 62, 66, 62};
  constexpr double kSpread[kStarFrames] = {0, 44, 70, 80, 82, 82, 82, 82, 82, 82};
  const Colour colours[] = {palette::kPink,   palette::kSky,   palette::kLeaf, palette::kOrange,
                            palette::kViolet, palette::kCoral, palette::kTeal, palette::kSunflower};

  Burst(cr, cx, cy, std::min(36 + kSpread[frame], cx), frame == 0 ? 0.7 : 1);
  if (kSpread[frame] > 0) {
    for (int i = 0; i < 8; ++i) {
      const double angle = i * kPi / 4 - kPi / 2 + kPi / 8;
      // Past the burst each little star pulses in its own beat.
      const double beat = frame >= 3 ? std::sin((frame + i * 1.7) * 1.9) : 0;
      const double radius = (frame == 1 ? 9 : 14) + 3.5 * beat;
      const double distance = kSpread[frame] * (i % 2 == 0 ? 1 : 0.86);
      const double x = cx + std::cos(angle) * distance;
      const double y = cy + std::sin(angle) * distance * 1.12;
      if (frame >= 3 && beat > 0.4) Glow(cr, x, y, radius * 2.2, WithAlpha(palette::kWhite, 0.7));
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_rotate(cr, (frame + i) * 0.25);
      Icons::Star(cr, 0, 0, radius, colours[i]);
      cairo_restore(cr);
    }
  }
  // The big star tilts a little from side to side as it twinkles.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, frame >= 3 ? (frame % 2 == 0 ? 0.06 : -0.06) : 0);
  Icons::Star(cr, 0, 0, kBigRadius[frame], palette::kSunflower);
  if (kBigRadius[frame] > 40) Face(cr, 0, 4, kBigRadius[frame] * 0.5, frame >= 3 ? 2 : 1);
  cairo_restore(cr);
  // Twinkles come and go in between.
  const double twinkles[][2] = {{-74, -96}, {78, -70}, {-86, 40}, {70, 96}, {-20, 104}, {20, -108}};
  for (int i = 0; i < 6; ++i) {
    if (frame < 2 || (frame + i) % 3 == 0) continue;
    Sparkle(cr, cx + twinkles[i][0], cy + twinkles[i][1], (frame + i) % 3 == 1 ? 9 : 6,
            i % 2 == 0 ? palette::kWhite : palette::kSunflower);
  }
}

// Frames are numbered with two digits, so the program's sorted file list keeps them in order.
std::string Numbered(const std::string& stem, int frame) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%02d", frame);
  return stem + digits + ".png";
}

}  // namespace

void AddCansPictures(PictureList& pictures) {
  pictures.Add("gfx/cans/background.png", kScreenWidth, kScreenHeight, Background);
  pictures.Add("gfx/cans/shelf.png", kScreenWidth, kShelfHeight, Shelf);
  for (int kind = 0; kind < Shop::kCanKinds; ++kind) {
    // The program asks for "can0" + the can's number + "a" (plain) or "b" (lit).
    const std::string name = "gfx/cans/cans/can0" + std::to_string(kind);
    pictures.Add(name + "a.png", kCanWidth, kCanHeight,
                 [kind](cairo_t* cr) { CanPicture(cr, kind, false); });
    pictures.Add(name + "b.png", kCanWidth, kCanHeight,
                 [kind](cairo_t* cr) { CanPicture(cr, kind, true); });
  }
  for (int frame = 0; frame < 4; ++frame) {
    pictures.Add(Numbered("gfx/cans/leftprop", frame), kPropWidth, kPropHeight, kLeftProps[frame]);
    pictures.Add(Numbered("gfx/cans/rightprop", frame), kPropWidth, kPropHeight,
                 kRightProps[frame]);
  }
  for (int frame = 0; frame < kCactusFrames; ++frame) {
    pictures.Add(Numbered("gfx/cans/rewards/cactus", frame), kCactusWidth, kCactusHeight,
                 [frame](cairo_t* cr) { Cactus(cr, frame); });
  }
  for (int frame = 0; frame < kStarFrames; ++frame) {
    pictures.Add(Numbered("gfx/cans/rewards/stars", frame), kStarsWidth, kStarsHeight,
                 [frame](cairo_t* cr) { Stars(cr, frame); });
  }
}
