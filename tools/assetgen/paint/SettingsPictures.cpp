// The settings screen: a calm workshop-blue backdrop with a shelf for the
// two rows of buttons, sixteen square buttons in one family (a coloured
// rounded key with a white symbol; colour says the group: sound is orange,
// switches teal, aids for the eyes blue, rewards pink, places to go violet),
// the "off" mark laid over a button whose aid is switched off, the badge of
// a game out of the plan, and the about
// picture with the program's name. The stop button is the games' own.
//
// Buttons sit at x = 10 + 80 n, rows at y = 10 and y = 90, so the shelf
// behind them spans the top 160 pixels; the hover caption appears at y = 170.
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "Catalogue.h"
#include "Icons.h"
#include "Rabbit.h"
#include "Scenery.h"
#include "Style.h"

using namespace style;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;
constexpr int kButtonSize = 64;

const Colour kSoundColour = palette::kOrange;
const Colour kSwitchColour = palette::kTeal;
const Colour kAidColour = palette::kBlue;
const Colour kRewardColour = palette::kPink;
const Colour kPlaceColour = palette::kViolet;
const Colour kResetColour = palette::kCoral;

void Key(cairo_t* cr, Colour colour, const std::function<void(cairo_t*)>& icon) {
  RaisedButton(cr, 0, 0, kButtonSize, kButtonSize, 14, colour, [&](cairo_t* c) {
    cairo_scale(c, 0.8, 0.8);
    icon(c);
  });
}

// --- the symbols, each in the 100-unit box of a button face --------------------------------

void BarChart(cairo_t* cr) {
  const double bars[][2] = {{-30, 22}, {-8, 44}, {14, 32}};
  const Colour colours[] = {palette::kSunflower, palette::kLeaf, palette::kCoral};
  for (int i = 0; i < 3; ++i) {
    RoundedRectPath(cr, bars[i][0], 30 - bars[i][1] * 1.3, 18, bars[i][1] * 1.3, 3);
    FillOutlined(cr, colours[i], 2);
  }
  cairo_move_to(cr, -38, -36);
  cairo_line_to(cr, -38, 32);
  cairo_line_to(cr, 40, 32);
  StrokeOutlined(cr, 6, palette::kWhite, 2);
}

void MusicNotes(cairo_t* cr) {
  // Two beamed quavers.
  cairo_move_to(cr, -14, 22);
  cairo_line_to(cr, -14, -26);
  cairo_move_to(cr, 24, 14);
  cairo_line_to(cr, 24, -34);
  StrokeOutlined(cr, 6, palette::kWhite, 2);
  cairo_move_to(cr, -17, -30);
  cairo_line_to(cr, 27, -38);
  cairo_line_to(cr, 27, -24);
  cairo_line_to(cr, -17, -16);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kWhite, 2);
  for (const auto& [x, y] : {std::pair{-24.0, 24.0}, {14.0, 16.0}}) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, -0.35);
    EllipsePath(cr, 0, 0, 13, 9.5);
    cairo_restore(cr);
    FillOutlined(cr, palette::kWhite, 2);
  }
}

void Speaker(cairo_t* cr) {
  cairo_move_to(cr, -40, -12);
  cairo_line_to(cr, -24, -12);
  cairo_line_to(cr, -4, -30);
  cairo_line_to(cr, -4, 30);
  cairo_line_to(cr, -24, 12);
  cairo_line_to(cr, -40, 12);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kWhite, 2);
  for (const double r : {16.0, 30.0}) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, r, -0.8, 0.8);
    StrokeOutlined(cr, 6, palette::kWhite, 2);
  }
}

// A big round push switch of the kind a trainee presses with the hand.
void PushSwitch(cairo_t* cr, double cx, double cy, double r, Colour cap) {
  EllipsePath(cr, cx, cy + r * 0.25, r, r * 0.72);
  FillOutlined(cr, Rgb(0x4A4F5A), 2);
  EllipsePath(cr, cx, cy, r * 0.78, r * 0.56);
  FillOutlined(cr, cap, 2);
  Gloss(cr, cx - r * 0.2, cy - r * 0.2, r * 0.3, r * 0.14, 0.8);
}

void TwoSwitches(cairo_t* cr) {
  PushSwitch(cr, -22, 4, 22, palette::kSunflower);
  PushSwitch(cr, 22, 4, 22, palette::kCoral);
  // Step and choose: an arrow on one, a dot on the other.
  cairo_move_to(cr, -30, -30);
  cairo_line_to(cr, -14, -30);
  StrokeOutlined(cr, 5, palette::kWhite, 1.5);
  cairo_move_to(cr, -18, -36);
  cairo_line_to(cr, -10, -30);
  cairo_line_to(cr, -18, -24);
  StrokeOutlined(cr, 5, palette::kWhite, 1.5);
  EllipsePath(cr, 22, -30, 6, 6);
  FillOutlined(cr, palette::kWhite, 1.5);
}

void OneSwitch(cairo_t* cr) {
  PushSwitch(cr, 0, 12, 30, palette::kSunflower);
  // Round arrows: the pointer goes round by itself.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, -10, 30, kPi * 1.1, kPi * 1.9);
  StrokeOutlined(cr, 6, palette::kWhite, 1.5);
  const double tipX = std::cos(kPi * 1.9) * 30, tipY = -10 + std::sin(kPi * 1.9) * 30;
  cairo_move_to(cr, tipX - 10, tipY - 6);
  cairo_line_to(cr, tipX + 2, tipY + 1);
  cairo_line_to(cr, tipX - 6, tipY + 12);
  StrokeOutlined(cr, 6, palette::kWhite, 1.5);
}

// A stopwatch with an empty face: the program writes the seconds on it.
void Stopwatch(cairo_t* cr) {
  RoundedRectPath(cr, -8, -48, 16, 10, 3);
  FillOutlined(cr, palette::kWhite, 2);
  cairo_save(cr);
  cairo_translate(cr, 30, -30);
  cairo_rotate(cr, kPi / 4);
  RoundedRectPath(cr, -5, -6, 10, 10, 2);
  cairo_restore(cr);
  FillOutlined(cr, palette::kWhite, 2);
  EllipsePath(cr, 0, 4, 40, 40);
  FillOutlined(cr, palette::kWhite, 2);
  EllipsePath(cr, 0, 4, 32, 32);
  SetColour(cr, palette::kCream);
  cairo_fill(cr);
  for (int i = 0; i < 12; ++i) {
    const double a = i * kPi / 6;
    cairo_move_to(cr, std::cos(a) * 28, 4 + std::sin(a) * 28);
    cairo_line_to(cr, std::cos(a) * 32, 4 + std::sin(a) * 32);
  }
  SetColour(cr, WithAlpha(palette::kInk, 0.5));
  SetLineWidthPixels(cr, 1.2);
  cairo_stroke(cr);
}

void FramedPointer(cairo_t* cr) {
  RoundedRectPath(cr, -38, -38, 76, 76, 10);
  cairo_set_dash(cr, nullptr, 0, 0);
  StrokeOutlined(cr, 7, palette::kSunflower, 2);
  // A pointer arrow in the middle of the frame.
  cairo_move_to(cr, -12, -22);
  cairo_line_to(cr, -12, 20);
  cairo_line_to(cr, -2, 10);
  cairo_line_to(cr, 6, 26);
  cairo_line_to(cr, 13, 22);
  cairo_line_to(cr, 5, 7);
  cairo_line_to(cr, 18, 6);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kWhite, 2);
}

void Reset(cairo_t* cr) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 2, 30, -kPi * 0.35, kPi * 1.35);
  StrokeOutlined(cr, 10, palette::kWhite, 2);
  // The arrow head at the open end, turning back.
  const double a = -kPi * 0.35;
  const double x = std::cos(a) * 30, y = 2 + std::sin(a) * 30;
  cairo_move_to(cr, x - 4, y - 22);
  cairo_line_to(cr, x + 18, y + 2);
  cairo_line_to(cr, x - 12, y + 10);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kWhite, 2);
}

void Info(cairo_t* cr) {
  EllipsePath(cr, 0, -28, 9, 9);
  FillOutlined(cr, palette::kWhite, 2);
  cairo_move_to(cr, -12, -10);
  cairo_line_to(cr, 4, -10);
  cairo_line_to(cr, 4, 30);
  cairo_line_to(cr, 12, 30);
  cairo_line_to(cr, 12, 40);
  cairo_line_to(cr, -14, 40);
  cairo_line_to(cr, -14, 30);
  cairo_line_to(cr, -6, 30);
  cairo_line_to(cr, -6, 0);
  cairo_line_to(cr, -12, 0);
  cairo_close_path(cr);
  FillOutlined(cr, palette::kWhite, 2);
}

void RewardStar(cairo_t* cr) {
  Icons::Star(cr, 0, 2, 42, palette::kSunflower);
  Sparkle(cr, 34, -30, 8, palette::kWhite);
}

// The right answer shown after a mistake: a ring round a tick.
void ShowRight(cairo_t* cr) {
  EllipsePath(cr, 0, 0, 38, 38);
  cairo_set_dash(cr, nullptr, 0, 0);
  StrokeOutlined(cr, 7, palette::kSunflower, 2);
  cairo_save(cr);
  cairo_scale(cr, 0.75, 0.75);
  Icons::Check(cr);
  cairo_restore(cr);
}

void SmallStop(cairo_t* cr) {
  OctagonPath(cr, -34, -34, 68, 68);
  FillOutlined(cr, palette::kCoral, 2);
  OctagonPath(cr, -27, -27, 54, 54);
  SetColour(cr, palette::kWhite);
  SetLineWidthPixels(cr, 2);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_scale(cr, 0.55, 0.55);
  cairo_translate(cr, 1, 2);
  Icons::OpenHand(cr);
  cairo_restore(cr);
}

// Picture help: a small framed picture with an eye on it.
void PictureHelp(cairo_t* cr) {
  RoundedRectPath(cr, -40, -30, 80, 60, 8);
  FillOutlined(cr, palette::kWhite, 2);
  cairo_move_to(cr, -28, 0);
  cairo_curve_to(cr, -14, -20, 14, -20, 28, 0);
  cairo_curve_to(cr, 14, 20, -14, 20, -28, 0);
  cairo_close_path(cr);
  FillOutlined(cr, Lighter(palette::kSky, 0.5), 2);
  EllipsePath(cr, 0, 0, 10, 10);
  FillOutlined(cr, palette::kInk, 1);
  EllipsePath(cr, -3, -3, 3, 3);
  SetColour(cr, palette::kWhite);
  cairo_fill(cr);
}

void RabbitHead(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, 0, 20);
  cairo_scale(cr, 0.5, 0.5);
  Rabbit::DrawHead(cr);
  cairo_restore(cr);
}

void Certificate(cairo_t* cr) {
  cairo_save(cr);
  cairo_rotate(cr, -0.12);
  RoundedRectPath(cr, -36, -32, 72, 58, 5);
  FillOutlined(cr, palette::kCream, 2);
  for (const double y : {-18.0, -8.0, 2.0}) {
    cairo_move_to(cr, -24, y);
    cairo_line_to(cr, 22, y);
  }
  SetColour(cr, WithAlpha(palette::kInk, 0.45));
  SetLineWidthPixels(cr, 1.5);
  cairo_stroke(cr);
  cairo_restore(cr);
  // The seal with its ribbons.
  for (const double side : {-1.0, 1.0}) {
    cairo_move_to(cr, 18 + side * 4, 20);
    cairo_line_to(cr, 18 + side * 10, 42);
    cairo_line_to(cr, 18 + side * 2, 38);
    cairo_close_path(cr);
    FillOutlined(cr, palette::kCoral, 1.5);
  }
  EllipsePath(cr, 18, 18, 13, 13);
  FillOutlined(cr, palette::kSunflower, 2);
  Icons::Star(cr, 18, 18, 7, Lighter(palette::kSunflower, 0.4));
}

// Choosing games: a 3 x 3 grid of little cards, one of them greyed out.
void GameGrid(cairo_t* cr) {
  const Colour colours[] = {palette::kCoral,  palette::kSunflower, palette::kLeaf,
                            palette::kSky,    palette::kPink,      palette::kTeal,
                            palette::kOrange, palette::kSilver,    palette::kViolet};
  for (int i = 0; i < 9; ++i) {
    const double x = -40 + (i % 3) * 28, y = -40 + (i / 3) * 28;
    RoundedRectPath(cr, x, y, 24, 24, 5);
    FillOutlined(cr, colours[i], 1.8);
  }
  cairo_save(cr);
  cairo_translate(cr, 2, 30);
  cairo_scale(cr, 0.42, 0.42);
  Icons::Check(cr);
  cairo_restore(cr);
}

// --- the "off" mark and the screens -------------------------------------------------------

// Laid over a whole button: a grey veil and a bold red bar across it.
void OffMark(cairo_t* cr) {
  RoundedRectPath(cr, 1, 1, kButtonSize - 2, kButtonSize - 2, 14);
  SetColour(cr, WithAlpha(Rgb(0x5A5F6E), 0.45));
  cairo_fill(cr);
  cairo_move_to(cr, 12, 52);
  cairo_line_to(cr, 52, 12);
  StrokeOutlined(cr, 8, palette::kCoral, 2);
}

// The game selection lays this over the "done" tick of a card out of the
// plan: a red badge with a white cross, a little larger than the tick's.
void OutOfPlan(cairo_t* cr) {
  constexpr double kCentre = 20, kR = 17;
  EllipsePath(cr, kCentre, kCentre + 2, kR, kR);
  SetColour(cr, WithAlpha(palette::kInk, 0.3));
  cairo_fill(cr);
  EllipsePath(cr, kCentre, kCentre, kR, kR);
  FillOutlined(cr, palette::kCoral);
  Gloss(cr, kCentre - 4, kCentre - 8, 7, 3.5, 0.6);
  cairo_save(cr);
  cairo_translate(cr, kCentre, kCentre);
  cairo_scale(cr, 0.3, 0.3);
  Icons::Cross(cr);
  cairo_restore(cr);
}

// Sky, clouds and hills with trees and flowers: the ground of both screens.
void Landscape(cairo_t* cr) {
  Scenery::Sky(cr, kScreenWidth, kScreenHeight, Rgb(0x7FC8F2), Rgb(0xD8F0FB));
  Scenery::Cloud(cr, 150, 250, 120);
  Scenery::Cloud(cr, 640, 230, 150);
  Scenery::Cloud(cr, 420, 300, 90);
  const Scenery::Point back[] = {{-20, 470}, {180, 420}, {420, 455}, {640, 410}, {820, 450}};
  Scenery::Hill(cr, back, kScreenHeight + 10, Rgb(0x8FCF6A));
  const Scenery::Point front[] = {{-20, 540}, {240, 500}, {520, 530}, {820, 495}};
  Scenery::Hill(cr, front, kScreenHeight + 10, palette::kGrass);
  Scenery::Tree(cr, 90, 520, 120);
  Scenery::Tree(cr, 720, 505, 100);
  for (const auto& [x, y, colour] : {std::tuple{300.0, 560.0, palette::kPink},
                                     {340.0, 572.0, palette::kSunflower},
                                     {560.0, 566.0, palette::kCoral},
                                     {600.0, 552.0, palette::kWhite}}) {
    Scenery::Flower(cr, x, y, 12, colour);
  }
}

void Background(cairo_t* cr) {
  Landscape(cr);
  // The rabbit holds a big cog: this is where things are set.
  cairo_save(cr);
  cairo_translate(cr, 470, 472);
  cairo_scale(cr, 1.2, 1.2);
  RaisedButton(cr, -36, -36, 72, 72, 36, palette::kViolet, [](cairo_t* c) {
    cairo_scale(c, 0.8, 0.8);
    Icons::Gear(c);
  });
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, 380, 585);
  cairo_scale(cr, 0.75, 0.75);
  Rabbit::Draw(cr, {.armRaise = 0.6, .mouthOpen = 0.6});
  cairo_restore(cr);
  // The shelf the buttons stand on, with room for the caption below it.
  RoundedRectPath(cr, -10, -20, kScreenWidth + 20, 182, 18);
  cairo_pattern_t* shelf = cairo_pattern_create_linear(0, 0, 0, 162);
  cairo_pattern_add_color_stop_rgb(shelf, 0, 0.33, 0.42, 0.72);
  cairo_pattern_add_color_stop_rgb(shelf, 1, 0.25, 0.33, 0.6);
  cairo_set_source(cr, shelf);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(shelf);
  Outline(cr, 3);
  cairo_move_to(cr, 6, 82);
  cairo_line_to(cr, kScreenWidth - 6, 82);
  SetColour(cr, WithAlpha(palette::kWhite, 0.25));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void Credits(cairo_t* cr) {
  Landscape(cr);
  RoundedRectPath(cr, 110, 120, 580, 300, 26);
  FillOutlined(cr, palette::kCream, 3);
  const Colour letters[] = {palette::kCoral, palette::kOrange, palette::kSunflower, palette::kLeaf,
                            palette::kSky,   palette::kViolet, palette::kPink};
  Headline(cr, "Velmora", 400, 260, 104, letters);
  for (int i = 0; i < 5; ++i) {
    Icons::Star(cr, 280 + i * 60, 340, 20,
                i % 2 == 0 ? palette::kSunflower : Lighter(palette::kOrange, 0.2));
  }
  // The rabbit waves from beside the card.
  cairo_save(cr);
  cairo_translate(cr, 640, 590);
  cairo_scale(cr, 0.62, 0.62);
  Rabbit::Draw(cr, {.armRaise = 1.0});
  cairo_restore(cr);
}

}  // namespace

void AddSettingsPictures(PictureList& pictures) {
  struct Button {
    const char* name;
    Colour colour;
    void (*icon)(cairo_t*);
  };
  const Button buttons[] = {
      {"stat", kPlaceColour, BarChart},
      {"music", kSoundColour, MusicNotes},
      {"sound", kSoundColour, Speaker},
      {"twocontacts", kSwitchColour, TwoSwitches},
      {"onecontact", kSwitchColour, OneSwitch},
      {"scantime", kSwitchColour, Stopwatch},
      {"extraframe", kAidColour, FramedPointer},
      {"reset", kResetColour, Reset},
      {"about", kPlaceColour, Info},
      {"reward", kRewardColour, RewardStar},
      {"showcorrect", kAidColour, ShowRight},
      {"usestop", kAidColour, SmallStop},
      {"visual", kAidColour, PictureHelp},
      {"userabbit", kAidColour, RabbitHead},
      {"diploma", kPlaceColour, Certificate},
      {"selgame", kPlaceColour, GameGrid},
  };
  for (const Button& button : buttons) {
    pictures.Add(std::string("gfx/buttons/") + button.name + ".png", kButtonSize, kButtonSize,
                 [button](cairo_t* cr) { Key(cr, button.colour, button.icon); });
  }
  pictures.Add("gfx/settings/offbtn.png", kButtonSize, kButtonSize, OffMark);
  pictures.Add("gfx/settings/outofplan.png", 40, 40, OutOfPlan);
  pictures.Add("gfx/settings/general.png", kScreenWidth, kScreenHeight, Background);
  pictures.Add("gfx/settings/credits.png", kScreenWidth, kScreenHeight, Credits);
}
