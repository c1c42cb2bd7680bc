// The login screen: a calm landscape behind the window with the list of
// profiles and its buttons, the marker of the chosen profile, the profile
// pictures a trainee starts with, and the window that asks for a password.
#include <functional>
#include <numbers>

#include "Catalogue.h"
#include "Children.h"
#include "Dialog.h"
#include "Filters.h"
#include "Icons.h"
#include "Rabbit.h"
#include "Scenery.h"
#include "Style.h"

using namespace style;
using Scenery::Point;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;
constexpr int kButtonSize = 55;
constexpr int kProfileSize = 50;

// --- the backdrop ----------------------------------------------------------------

void Landscape(cairo_t* cr) {
  Scenery::Sky(cr, kScreenWidth, 430, Rgb(0x62B8EC), Rgb(0xDDF3FB));
  Scenery::Sunburst(cr, 400, 170, 600, 24, WithAlpha(palette::kWhite, 0.18));
  Scenery::Sun(cr, 84, 82, 40);
  Scenery::Cloud(cr, 700, 90, 110);
  Scenery::Cloud(cr, 110, 250, 90);
  Scenery::Cloud(cr, 420, 60, 100);
  Scenery::Cloud(cr, 720, 290, 80);

  const Point farRidge[] = {{-20, 360}, {140, 326}, {320, 350}, {500, 326}, {660, 306}, {820, 330}};
  Scenery::Hill(cr, farRidge, 620, Mix(palette::kLeaf, palette::kSky, 0.35));
  Scenery::Tree(cr, 662, 312, 56);
  Scenery::Tree(cr, 700, 318, 42);
  const Point middleRidge[] = {{-20, 424}, {150, 398}, {340, 420}, {540, 396}, {820, 410}};
  Scenery::Hill(cr, middleRidge, 620, palette::kLeaf);
  Scenery::Tree(cr, 60, 420, 70);
  const Point frontRidge[] = {{-20, 486}, {200, 468}, {420, 488}, {620, 470}, {820, 490}};
  Scenery::Hill(cr, frontRidge, 620, palette::kGrass);

  // Blurring turns small things into smudges, so the flowers are big ones.
  struct Bloom {
    double x, y, size;
    Colour colour;
  };
  const Bloom blooms[] = {{30, 545, 20, palette::kPink},       {175, 565, 18, palette::kSunflower},
                          {640, 540, 20, palette::kViolet},    {705, 580, 18, palette::kWhite},
                          {770, 530, 19, palette::kSunflower}, {255, 590, 17, palette::kPink},
                          {560, 592, 17, palette::kWhite},     {425, 575, 16, palette::kSunflower}};
  for (const Bloom& bloom : blooms) Scenery::Flower(cr, bloom.x, bloom.y, bloom.size, bloom.colour);
}

// The landscape of the opening screen, softened and paled so the windows in
// front of it stand out; the rabbit waits at the side, clear of every window.
void Backdrop(cairo_t* cr) {
  Filters::PaintFiltered(cr, kScreenWidth, kScreenHeight, Landscape,
                         [](cairo_surface_t* canvas) { Filters::Blur(canvas, 2); });
  SetColour(cr, WithAlpha(palette::kWhite, 0.3));
  cairo_paint(cr);
  cairo_save(cr);
  cairo_translate(cr, 102, 580);
  cairo_scale(cr, 0.62, 0.62);
  Rabbit::Draw(cr, {.armRaise = 0.85});
  cairo_restore(cr);
}

// A round button filling the picture; the icon shrinks to stay clear of the curved edge.
void RoundButton(cairo_t* cr, Colour colour, const std::function<void(cairo_t*)>& icon) {
  RaisedButton(cr, 0, 0, kButtonSize, kButtonSize, kButtonSize / 2.0, colour, [&](cairo_t* c) {
    cairo_scale(c, 0.8, 0.8);
    icon(c);
  });
}

// --- the login window ------------------------------------------------------------

constexpr int kLoginWidth = 390;
constexpr int kLoginHeight = 430;
// The program writes one profile a row, 60 pixels apart, on the paper.
constexpr double kFirstRowY = 35;
constexpr double kRowPitch = 60;
constexpr int kRows = 5;

void NumberTest(cairo_t* cr) {
  const Colour digits[] = {palette::kCoral, palette::kBlue, palette::kLeaf};
  Headline(cr, "123", 0, 18, 54, digits);
}

void LoginWindow(cairo_t* cr) {
  Dialog::Window(cr, 3, 3, 382, 418, 22, Dialog::kWindowColour);

  // Paper for the list of profiles, ruled between the rows.
  Dialog::Panel(cr, 15, 20, 285, 325, 14, palette::kCream);
  for (int i = 1; i < kRows; ++i) {
    const double y = kFirstRowY + kRowPitch * i - 5;
    cairo_move_to(cr, 30, y);
    cairo_line_to(cr, 285, y);
  }
  const double dashes[] = {6, 5};
  cairo_set_dash(cr, dashes, 2, 0);
  SetColour(cr, WithAlpha(palette::kWood, 0.35));
  SetLineWidthPixels(cr, 1.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);

  struct Action {
    Colour colour;
    std::function<void(cairo_t*)> icon;
  };
  const Action actions[] = {{palette::kLeaf, Icons::Enter},
                            {palette::kTeal, Icons::AddPerson},
                            {palette::kCoral, Icons::Bin},
                            {palette::kViolet, Icons::Camera},
                            {palette::kOrange, NumberTest}};
  for (int i = 0; i < 5; ++i) {
    RaisedButton(cr, 309, 20 + 69 * i, kButtonSize, kButtonSize, 14, actions[i].colour,
                 actions[i].icon);
  }
  // Paging through a list longer than the paper.
  RaisedButton(cr, 110, 355, 31, 31, 9, palette::kSky, [](cairo_t* c) { Icons::Arrow(c, 0); });
  RaisedButton(cr, 162, 355, 31, 31, 9, palette::kSky, [](cairo_t* c) { Icons::Arrow(c, kPi); });
}

// The band behind the chosen profile: it has to show on the paper without
// dimming the black name and the picture the program draws over it.
void Selected(cairo_t* cr) {
  constexpr double kWidth = 280, kHeight = 54;
  RoundedRectPath(cr, 1.5, 1.5, kWidth - 3, kHeight - 3, 14);
  cairo_pattern_t* band = cairo_pattern_create_linear(0, 0, 0, kHeight);
  const Colour top = Lighter(palette::kSunflower, 0.35);
  const Colour bottom = palette::kSunflower;
  cairo_pattern_add_color_stop_rgba(band, 0, top.r, top.g, top.b, 0.8);
  cairo_pattern_add_color_stop_rgba(band, 1, bottom.r, bottom.g, bottom.b, 0.8);
  cairo_set_source(cr, band);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(band);
  SetColour(cr, WithAlpha(Darker(palette::kOrange, 0.1), 0.85));
  SetLineWidthPixels(cr, 2);
  cairo_stroke(cr);
}

// --- profile pictures -------------------------------------------------------------

// Opaque: a trainee's own picture replaces it in the same place.
void ProfilePicture(cairo_t* cr, Colour background, double scale, double centreY,
                    const std::function<void(cairo_t*)>& figure) {
  const double middle = kProfileSize / 2.0;
  cairo_pattern_t* light =
      cairo_pattern_create_radial(middle, middle * 0.8, 0, middle, middle, kProfileSize * 0.75);
  const Colour centre = Lighter(background, 0.55);
  cairo_pattern_add_color_stop_rgb(light, 0, centre.r, centre.g, centre.b);
  cairo_pattern_add_color_stop_rgb(light, 1, background.r, background.g, background.b);
  cairo_set_source(cr, light);
  cairo_paint(cr);
  cairo_pattern_destroy(light);
  Filters::PaintFiner(cr, 0, 0, kProfileSize, kProfileSize, 2, [&](cairo_t* fine) {
    cairo_translate(fine, middle, centreY);
    cairo_scale(fine, scale, scale);
    figure(fine);
  });
}

// --- the password window ----------------------------------------------------------

constexpr int kPasswordWidth = 410;
constexpr int kPasswordHeight = 150;

void PasswordWindow(cairo_t* cr) {
  Dialog::Window(cr, 3, 3, 402, 138, 22, Dialog::kWindowColour);
  // The padlock on a light disc at the left: this is about a secret word.
  EllipsePath(cr, 35, 73, 24, 24);
  FillOutlined(cr, Lighter(palette::kSky, 0.2));
  Gloss(cr, 28, 59, 11, 4.5, 0.55);
  cairo_save(cr);
  cairo_translate(cr, 35, 75);
  cairo_scale(cr, 0.42, 0.42);
  Icons::Padlock(cr);
  cairo_restore(cr);
  Dialog::Slot(cr, 66, 56, 133, 33);
  RaisedButton(cr, 260, 45, kButtonSize, kButtonSize, 14, palette::kCoral, Icons::Cross);
  RaisedButton(cr, 325, 45, kButtonSize, kButtonSize, 14, palette::kLeaf, Icons::Check);
}

}  // namespace

void AddLoginPictures(PictureList& pictures) {
  pictures.Add("gfx/login/backdrop.png", kScreenWidth, kScreenHeight, Backdrop);
  pictures.Add("gfx/login/window.png", kLoginWidth, kLoginHeight, LoginWindow);
  pictures.Add("gfx/login/selected.png", 280, 54, Selected);
  pictures.Add("gfx/login/end.png", kButtonSize, kButtonSize,
               [](cairo_t* cr) { RoundButton(cr, palette::kCoral, Icons::Power); });
  pictures.Add("gfx/login/saveas.png", kButtonSize, kButtonSize,
               [](cairo_t* cr) { RoundButton(cr, palette::kTeal, Icons::Export); });
  pictures.Add("gfx/login/boy.png", kProfileSize, kProfileSize, [](cairo_t* cr) {
    ProfilePicture(cr, Children::kBoyBackground, 0.56, 25, Children::Boy);
  });
  pictures.Add("gfx/login/girl.png", kProfileSize, kProfileSize, [](cairo_t* cr) {
    ProfilePicture(cr, Children::kGirlBackground, 0.56, 25, Children::Girl);
  });
  pictures.Add("gfx/login/default.png", kProfileSize, kProfileSize, [](cairo_t* cr) {
    ProfilePicture(cr, Lighter(palette::kLeaf, 0.35), 0.34, 32, Rabbit::DrawHead);
  });
  pictures.Add("gfx/login/password.png", kPasswordWidth, kPasswordHeight, PasswordWindow);
}
