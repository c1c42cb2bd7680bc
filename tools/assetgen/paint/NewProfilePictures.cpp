// The window that makes a new profile: name and password at the top, then
// buttons to pick boy or girl, how many weeks the training lasts, the level
// to start at and how many rounds a game has. Each choice button comes in
// two states, not chosen (ending in 0) and chosen (ending in 1).
#include <functional>
#include <numbers>
#include <string>

#include "Catalogue.h"
#include "Children.h"
#include "Dialog.h"
#include "Filters.h"
#include "Icons.h"
#include "Style.h"

using namespace style;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kWidth = 400;
constexpr int kHeight = 300;
constexpr int kButtonSize = 55;

// --- the choice buttons -----------------------------------------------------------

// The button's face stays clear of the picture's edge to leave room for the
// glow of the chosen state; both states put the face in the same place.
void ChoiceButton(cairo_t* cr, bool chosen, Colour colour,
                  const std::function<void(cairo_t*)>& icon) {
  constexpr double kInset = 4;
  constexpr double kFace = kButtonSize - 2 * kInset;
  const auto button = [&](cairo_t* c) {
    RaisedButton(c, kInset, kInset, kFace, kFace, 12, colour, icon);
  };
  if (!chosen) {
    Filters::PaintFiltered(cr, kButtonSize, kButtonSize, button,
                           [](cairo_surface_t* canvas) { Filters::Fade(canvas, 0.7, 0.35); });
    return;
  }
  Filters::PaintFiltered(
      cr, kButtonSize, kButtonSize,
      [&](cairo_t* c) {
        RoundedRectPath(c, kInset - 1, kInset - 1, kFace + 2, kFace + 2, 13);
        SetColour(c, palette::kSunflower);
        SetLineWidthPixels(c, 5);
        cairo_stroke_preserve(c);
        cairo_fill(c);
      },
      [](cairo_surface_t* canvas) { Filters::Blur(canvas, 1); });
  button(cr);
  // A tick badge on the corner says this one is picked.
  constexpr double kBadgeX = kButtonSize - 9.5, kBadgeY = 9.5;
  EllipsePath(cr, kBadgeX, kBadgeY, 8.5, 8.5);
  FillOutlined(cr, palette::kLeaf, 2);
  cairo_move_to(cr, kBadgeX - 4, kBadgeY + 0.5);
  cairo_line_to(cr, kBadgeX - 1.2, kBadgeY + 3.3);
  cairo_line_to(cr, kBadgeX + 4, kBadgeY - 2.8);
  SetColour(cr, palette::kWhite);
  SetLineWidthPixels(cr, 2.6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// The child in a round frame on the button's face.
void Portrait(cairo_t* cr, Colour background, const std::function<void(cairo_t*)>& child) {
  EllipsePath(cr, 0, 0, 44, 44);
  cairo_pattern_t* light = cairo_pattern_create_radial(0, -10, 0, 0, 0, 50);
  const Colour centre = Lighter(background, 0.55);
  cairo_pattern_add_color_stop_rgb(light, 0, centre.r, centre.g, centre.b);
  cairo_pattern_add_color_stop_rgb(light, 1, background.r, background.g, background.b);
  cairo_set_source(cr, light);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(light);
  cairo_save(cr);
  cairo_clip(cr);
  Filters::PaintFiner(cr, -44, -44, 88, 88, 2, [&](cairo_t* fine) {
    cairo_translate(fine, 0, 2);
    cairo_scale(fine, 0.98, 0.98);
    child(fine);
  });
  cairo_restore(cr);
  EllipsePath(cr, 0, 0, 44, 44);
  Outline(cr);
}

// One, two or three stars: the harder the level, the more stars.
void Stars(cairo_t* cr, int level) {
  const Colour star = palette::kSunflower;
  switch (level) {
    case 1:
      Icons::Star(cr, 0, 3, 34, star);
      break;
    case 2:
      Icons::Star(cr, -22, 5, 25, star);
      Icons::Star(cr, 22, 5, 25, star);
      break;
    default:
      Icons::Star(cr, -30, 12, 20, star);
      Icons::Star(cr, 30, 12, 20, star);
      Icons::Star(cr, 0, -8, 24, star);
      break;
  }
}

// A number inside a looping arrow: so many rounds.
void Rounds(cairo_t* cr, int rounds) {
  constexpr double kRadius = 37;
  constexpr double kStart = -kPi / 2 + 0.55;
  constexpr double kEnd = 3 * kPi / 2 - 0.35;
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, kRadius, kStart, kEnd);
  StrokeOutlined(cr, 8, palette::kWhite, 2);
  // The arrow's head at the loop's end, pointing on round the circle.
  cairo_save(cr);
  cairo_rotate(cr, kEnd);
  cairo_translate(cr, kRadius, 0);
  cairo_new_path(cr);
  cairo_move_to(cr, -12, -2);
  cairo_line_to(cr, 12, -2);
  cairo_line_to(cr, 0, 14);
  cairo_close_path(cr);
  cairo_restore(cr);
  FillOutlined(cr, palette::kWhite, 2);
  const std::string digits = std::to_string(rounds);
  OutlinedText(cr, digits, 0, 15, rounds >= 10 ? 38 : 44, palette::kWhite);
}

// A calendar page with the number of weeks on it.
void Calendar(cairo_t* cr, int weeks) {
  RoundedRectPath(cr, -33, -30, 66, 70, 9);
  FillOutlined(cr, palette::kWhite);
  cairo_save(cr);
  RoundedRectPath(cr, -33, -30, 66, 70, 9);
  cairo_clip(cr);
  cairo_rectangle(cr, -40, -40, 80, 28);
  FillOutlined(cr, palette::kCoral);
  cairo_restore(cr);
  RoundedRectPath(cr, -33, -30, 66, 70, 9);
  Outline(cr);
  for (const double x : {-15.0, 15.0}) {
    RoundedRectPath(cr, x - 4, -40, 8, 18, 4);
    FillOutlined(cr, palette::kSilver, 2);
  }
  OutlinedText(cr, std::to_string(weeks), 0, 33, 42, palette::kBlue, 2);
}

void AddChoice(PictureList& pictures, const std::string& name, Colour colour,
               const std::function<void(cairo_t*)>& icon) {
  for (const bool chosen : {false, true}) {
    pictures.Add("gfx/newprofile/" + name + (chosen ? "1" : "0") + ".png", kButtonSize, kButtonSize,
                 [=](cairo_t* cr) { ChoiceButton(cr, chosen, colour, icon); });
  }
}

// --- the window -------------------------------------------------------------------

// The light panel behind a group of choices, reaching just round its buttons.
void Group(cairo_t* cr, double firstX, double y, int buttons, double pitch, Colour colour) {
  constexpr double kPad = 4;
  Dialog::Panel(cr, firstX - kPad, y - 3, (buttons - 1) * pitch + kButtonSize + 2 * kPad,
                kButtonSize + 6, 14, colour);
}

// A blank profile card with a pencil ready to fill it in: what this window makes.
void ProfileCard(cairo_t* cr, double cx, double cy) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, -0.08);
  GroundShadow(cr, 2, 30, 46, 5);
  RoundedRectPath(cr, -46, -27, 92, 54, 8);
  FillOutlined(cr, palette::kCream);
  // The portrait: someone not yet drawn.
  RoundedRectPath(cr, -38, -19, 32, 38, 6);
  FillShaded(cr, Children::kBoyBackground);
  cairo_save(cr);
  cairo_clip(cr);
  EllipsePath(cr, -22, 22, 14, 13);
  EllipsePath(cr, -22, -3, 8, 8);
  SetColour(cr, palette::kWhite);
  cairo_fill(cr);
  cairo_restore(cr);
  RoundedRectPath(cr, -38, -19, 32, 38, 6);
  Outline(cr, 2);
  // Lines waiting for a name.
  for (const double y : {-10.0, 0.0, 10.0}) {
    cairo_move_to(cr, 2, y);
    cairo_line_to(cr, y > 5 ? 22 : 36, y);
  }
  SetColour(cr, Mix(palette::kCream, palette::kWood, 0.45));
  SetLineWidthPixels(cr, 4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);

  // The pencil lies across the corner, its point on the last line.
  cairo_translate(cr, 26, 12);
  cairo_rotate(cr, -0.75);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, 11, -5);
  cairo_line_to(cr, 11, 5);
  cairo_close_path(cr);
  FillOutlined(cr, Lighter(palette::kWood, 0.4), 2);
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, 4, -1.8);
  cairo_line_to(cr, 4, 1.8);
  cairo_close_path(cr);
  SetColour(cr, palette::kInk);
  cairo_fill(cr);
  RoundedRectPath(cr, 11, -5, 34, 10, 1.5);
  FillOutlined(cr, palette::kSunflower, 2);
  RoundedRectPath(cr, 45, -5, 9, 10, 3);
  FillOutlined(cr, palette::kPink, 2);
  cairo_restore(cr);
}

void Background(cairo_t* cr) {
  Dialog::Window(cr, 3, 3, 394, 290, 22, Dialog::kWindowColour);
  // Slots for the name and the password the program writes in.
  Dialog::Slot(cr, 9, 43, 133, 33);
  Dialog::Slot(cr, 144, 43, 133, 33);

  Group(cr, 15, 100, 2, 65, Lighter(palette::kSky, 0.6));
  Group(cr, 210, 100, 3, 60, Lighter(palette::kTeal, 0.65));
  Group(cr, 15, 165, 3, 65, Lighter(palette::kViolet, 0.65));
  Group(cr, 15, 230, 3, 65, Lighter(palette::kOrange, 0.6));

  ProfileCard(cr, 300, 192);
  Sparkle(cr, 236, 176, 7, palette::kWhite);
  Sparkle(cr, 372, 170, 5, palette::kSunflower);
  Sparkle(cr, 226, 212, 4, palette::kSunflower);

  RaisedButton(cr, 270, 230, kButtonSize, kButtonSize, 14, palette::kCoral, Icons::Cross);
  RaisedButton(cr, 330, 230, kButtonSize, kButtonSize, 14, palette::kLeaf, Icons::Check);
}

}  // namespace

void AddNewProfilePictures(PictureList& pictures) {
  pictures.Add("gfx/newprofile/background.png", kWidth, kHeight, Background);
  AddChoice(pictures, "boybtn", palette::kBlue,
            [](cairo_t* cr) { Portrait(cr, Children::kBoyBackground, Children::Boy); });
  AddChoice(pictures, "girlbtn", palette::kPink,
            [](cairo_t* cr) { Portrait(cr, Children::kGirlBackground, Children::Girl); });
  for (const int weeks : {3, 4, 5}) {
    AddChoice(pictures, std::to_string(weeks) + "weeks", palette::kTeal,
              [weeks](cairo_t* cr) { Calendar(cr, weeks); });
  }
  for (const int level : {1, 2, 3}) {
    AddChoice(pictures, "lev" + std::to_string(level) + "btn", palette::kViolet,
              [level](cairo_t* cr) { Stars(cr, level); });
  }
  for (const int rounds : {8, 9, 10}) {
    AddChoice(pictures, std::to_string(rounds) + "rounds", palette::kOrange,
              [rounds](cairo_t* cr) { Rounds(cr, rounds); });
  }
}
