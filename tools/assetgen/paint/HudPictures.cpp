// What every training game draws around its play field: the start, stop and
// help buttons, the frame, the coin tube and its coins, the money sack, the
// round lamps, the direction sign, the talking rabbit, the markers that point
// at things and the small screen that shows a visual cue.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "Catalogue.h"
#include "Dialog.h"
#include "Filters.h"
#include "Icons.h"
#include "Rabbit.h"
#include "Style.h"

using namespace style;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;
constexpr int kButtonSize = 64;
constexpr int kStartWidth = 120;
constexpr int kStartHeight = 64;

const Colour kGold = Rgb(0xFFC83A);
const Colour kSack = Rgb(0xD9A566);

// Frame file names sort in frame order: "rabbit00.png" .. "rabbit07.png".
std::string Numbered(const std::string& stem, int frame) {
  char number[8];
  std::snprintf(number, sizeof number, "%02d", frame);
  return stem + number + ".png";
}

// How far along a loop of frames a frame is, as an angle.
double Phase(int frame, int frames) {
  return 2 * kPi * frame / frames;
}

// --- buttons ---------------------------------------------------------------------

void StopButton(cairo_t* cr) {
  const ShapePath octagon = [](cairo_t* c, double x, double y, double w, double h, double) {
    OctagonPath(c, x, y, w, h);
  };
  RaisedShape(cr, 0, 0, kButtonSize, kButtonSize, palette::kCoral, octagon, [](cairo_t* c) {
    // The white band just inside the edge that every stop sign has.
    OctagonPath(c, -42, -42, 84, 84);
    SetColour(c, palette::kWhite);
    SetLineWidthPixels(c, 2.5);
    cairo_stroke(c);
    cairo_scale(c, 0.82, 0.82);
    cairo_translate(c, 1, 2);
    Icons::OpenHand(c);
  });
}

void RoundButton(cairo_t* cr, Colour colour, const std::function<void(cairo_t*)>& icon) {
  RaisedButton(cr, 0, 0, kButtonSize, kButtonSize, kButtonSize / 2.0, colour, [&](cairo_t* c) {
    cairo_scale(c, 0.78, 0.78);
    icon(c);
  });
}

// The start button; lit is the pulse frame, brighter and glowing, of the same size.
void StartButton(cairo_t* cr, bool lit) {
  constexpr double kMargin = 5;
  if (lit) {
    // A halo of light round the button, brightest next to it.
    for (int i = 0; i < 5; ++i) {
      RoundedRectPath(cr, i, i, kStartWidth - 2 * i, kStartHeight - 2 * i, 27 - i);
      SetColour(cr, WithAlpha(Rgb(0xFFE65C), 0.22 + 0.1 * i));
      cairo_fill(cr);
    }
  }
  const Colour green = lit ? Lighter(palette::kLeaf, 0.22) : palette::kGrass;
  RaisedButton(cr, kMargin, kMargin, kStartWidth - 2 * kMargin, kStartHeight - 2 * kMargin, 22,
               green, [](cairo_t* c) {
                 cairo_scale(c, 0.85, 0.85);
                 Icons::Play(c);
               });
  if (lit) {
    Sparkle(cr, 20, 16, 7, palette::kWhite);
    Sparkle(cr, 100, 44, 5, palette::kWhite);
  }
}

// --- the frame -------------------------------------------------------------------

// The opening of the frame; the play field shows through it.
constexpr double kFrameLeft = 14, kFrameTop = 12, kFrameRight = 786, kFrameBottom = 584;
constexpr double kFrameRadius = 26;

void OpeningPath(cairo_t* cr, double grow) {
  RoundedRectPath(cr, kFrameLeft - grow, kFrameTop - grow, kFrameRight - kFrameLeft + 2 * grow,
                  kFrameBottom - kFrameTop + 2 * grow, kFrameRadius + grow);
}

// Brass studs hold the frame together at its corners.
void Stud(cairo_t* cr, double cx, double cy) {
  EllipsePath(cr, cx, cy, 3.6, 3.6);
  FillOutlined(cr, kGold, 1.5);
  Gloss(cr, cx - 1, cy - 1.3, 1.6, 1.1, 0.9);
}

void Borders(cairo_t* cr) {
  const Colour wood = palette::kWood;
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, kScreenWidth, kScreenHeight);
  OpeningPath(cr, 0);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  SetColour(cr, wood);
  cairo_fill_preserve(cr);

  // Grain runs along each side of the frame.
  cairo_clip(cr);
  for (int i = 0; i < 3; ++i) {
    const double offset = 3 + i * 3.2;
    const double wave = 1.2 + i * 0.4;
    cairo_move_to(cr, 0, offset);
    for (double x = 0; x <= kScreenWidth; x += 20) {
      cairo_line_to(cr, x, offset + std::sin(x / (37 + 9 * i)) * wave);
    }
    cairo_move_to(cr, 0, kScreenHeight - offset - 1);
    for (double x = 0; x <= kScreenWidth; x += 20) {
      cairo_line_to(cr, x, kScreenHeight - offset - 1 + std::sin(x / (41 + 7 * i)) * wave);
    }
    for (const double side : {offset, kScreenWidth - offset}) {
      cairo_move_to(cr, side, 0);
      for (double y = 0; y <= kScreenHeight; y += 20) {
        cairo_line_to(cr, side + std::sin(y / (33 + 8 * i) + side) * wave, y);
      }
    }
  }
  SetColour(cr, WithAlpha(Darker(wood, 0.45), 0.4));
  SetLineWidthPixels(cr, 1);
  cairo_stroke(cr);

  // A rounded moulding: a ridge of light running round the middle of the band.
  for (int grow = 3; grow <= 16; ++grow) {
    OpeningPath(cr, grow);
    const double ridge = std::sin(kPi * (grow - 3) / 13.0);
    SetColour(cr, WithAlpha(palette::kWhite, 0.2 * ridge * ridge));
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
  }

  // Lit from above: light on the top of the frame, shade along its bottom.
  cairo_pattern_t* light = cairo_pattern_create_linear(0, 0, 0, kScreenHeight);
  cairo_pattern_add_color_stop_rgba(light, 0, 1, 1, 1, 0.28);
  cairo_pattern_add_color_stop_rgba(light, 0.5, 1, 1, 1, 0);
  cairo_pattern_add_color_stop_rgba(light, 1, palette::kInk.r, palette::kInk.g, palette::kInk.b,
                                    0.22);
  cairo_set_source(cr, light);
  cairo_paint(cr);
  cairo_pattern_destroy(light);
  cairo_restore(cr);

  // The screen's edge, a shade darker.
  cairo_rectangle(cr, 1, 1, kScreenWidth - 2, kScreenHeight - 2);
  SetColour(cr, WithAlpha(Darker(wood, 0.5), 0.8));
  SetLineWidthPixels(cr, 2);
  cairo_stroke(cr);

  // A soft shadow the frame casts on the play field, only a few pixels deep.
  cairo_save(cr);
  OpeningPath(cr, 0);
  cairo_clip(cr);
  for (int i = 0; i < 6; ++i) {
    OpeningPath(cr, -i - 0.5);
    SetColour(cr, WithAlpha(palette::kInk, 0.14 * (1 - i / 6.0)));
    SetLineWidthPixels(cr, 1);
    cairo_stroke(cr);
  }
  cairo_restore(cr);

  // A candy-coloured bead round the opening, with a line of light along it.
  OpeningPath(cr, 3);
  StrokeOutlined(cr, 4, palette::kSunflower, 1.5);
  OpeningPath(cr, 3.8);
  SetColour(cr, WithAlpha(palette::kWhite, 0.6));
  SetLineWidthPixels(cr, 1.2);
  cairo_stroke(cr);

  for (const double x : {6.0, kScreenWidth - 6.0}) {
    for (const double y : {5.5, kScreenHeight - 8.0}) Stud(cr, x, y);
  }
}

// --- coins and the coin tube -----------------------------------------------------

constexpr int kCoinWidth = 48;
constexpr int kCoinHeight = 32;
// Coins stack a third of a coin apart; each shows that much of its edge.
constexpr double kCoinEdge = kCoinHeight / 3;
constexpr int kBarWidth = 50;
constexpr int kBarHeight = 204;
// The glass front is drawn this far below the tube's top.
constexpr int kBarFrontY = 34;
constexpr int kBarFrontWidth = 22;
constexpr int kBarFrontHeight = kBarHeight - kBarFrontY - 8;

// The golden face of a coin, an ellipse seen at any tilt, with a raised rim and a star.
void CoinFace(cairo_t* cr, double cx, double cy, double rx, double ry) {
  EllipsePath(cr, cx, cy, rx, ry);
  FillOutlined(cr, kGold, 2);
  EllipsePath(cr, cx, cy, rx * 0.74, ry * 0.74);
  SetColour(cr, Darker(kGold, 0.14));
  SetLineWidthPixels(cr, 1.5);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx / 10, ry / 10);
  cairo_new_path(cr);
  for (int i = 0; i < 10; ++i) {
    const double angle = i * kPi / 5 - kPi / 2;
    const double r = i % 2 == 0 ? 5.2 : 2.4;
    cairo_line_to(cr, std::cos(angle) * r, std::sin(angle) * r);
  }
  cairo_close_path(cr);
  cairo_restore(cr);
  SetColour(cr, Lighter(kGold, 0.45));
  cairo_fill(cr);
  Gloss(cr, cx - rx * 0.35, cy - ry * 0.4, rx * 0.32, ry * 0.22, 0.85);
}

// A coin lying flat, seen from a little above: its face and, below it, a
// milled edge `thickness` deep.
void LyingCoin(cairo_t* cr, double cx, double cy, double rx, double ry, double thickness) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx - rx, cy);
  cairo_line_to(cr, cx - rx, cy + thickness);
  cairo_save(cr);
  cairo_translate(cr, cx, cy + thickness);
  cairo_scale(cr, rx, ry);
  cairo_arc_negative(cr, 0, 0, 1, kPi, 0);
  cairo_restore(cr);
  cairo_line_to(cr, cx + rx, cy);
  cairo_close_path(cr);
  FillOutlined(cr, Darker(kGold, 0.3), 2);
  // Milling on the edge.
  for (int i = 1; i < 12; ++i) {
    const double angle = kPi - i * kPi / 12;
    const double x = cx + std::cos(angle) * rx;
    const double y = cy + std::sin(angle) * ry;
    cairo_move_to(cr, x, y + 1.5);
    cairo_line_to(cr, x, y + thickness - 0.5);
  }
  SetColour(cr, WithAlpha(palette::kInk, 0.3));
  SetLineWidthPixels(cr, 1);
  cairo_stroke(cr);
  CoinFace(cr, cx, cy, rx, ry);
}

void Coin(cairo_t* cr) {
  const double rx = 19, ry = 8.5;
  LyingCoin(cr, kCoinWidth / 2.0, 2 + ry, rx, ry, kCoinEdge);
}

// The tube the coins stack in: a glass column with a lid; the coins, drawn
// over it, seem to stand inside.
constexpr double kTubeLeft = 3, kTubeRight = kBarWidth - 3, kTubeTop = 14;

void TubeGlassPath(cairo_t* cr) {
  RoundedRectPath(cr, kTubeLeft, kTubeTop, kTubeRight - kTubeLeft, kBarHeight - 1.5 - kTubeTop, 11);
}

void CoinBar(cairo_t* cr) {
  // Back of the tube: pale glass with a shine at its left.
  TubeGlassPath(cr);
  cairo_pattern_t* glass = cairo_pattern_create_linear(kTubeLeft, 0, kTubeRight, 0);
  cairo_pattern_add_color_stop_rgba(glass, 0, 0.78, 0.92, 1, 0.85);
  cairo_pattern_add_color_stop_rgba(glass, 0.35, 0.9, 0.97, 1, 0.6);
  cairo_pattern_add_color_stop_rgba(glass, 1, 0.62, 0.8, 0.93, 0.85);
  cairo_set_source(cr, glass);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(glass);
  Outline(cr, 2);
  RoundedRectPath(cr, kTubeLeft + 5, kTubeTop + 10, 5, kBarHeight - kTubeTop - 30, 2.5);
  SetColour(cr, WithAlpha(palette::kWhite, 0.75));
  cairo_fill(cr);
  // Marks at the height of every second coin.
  for (int i = 1; i <= 10; i += 2) {
    const double y = kBarHeight - 2 - kCoinEdge * i;
    cairo_move_to(cr, kTubeRight - 9, y);
    cairo_line_to(cr, kTubeRight - 3, y);
  }
  SetColour(cr, WithAlpha(palette::kBlue, 0.45));
  SetLineWidthPixels(cr, 1.5);
  cairo_stroke(cr);

  // The lid, with a slot for coins and a star on top.
  RoundedRectPath(cr, 0.5, 6, kBarWidth - 1, 13, 6);
  FillOutlined(cr, palette::kCoral, 2);
  Gloss(cr, 16, 9.5, 11, 2.2, 0.6);
  RoundedRectPath(cr, kBarWidth / 2.0 - 9, 10, 18, 4, 2);
  SetColour(cr, Darker(palette::kCoral, 0.6));
  cairo_fill(cr);
  Icons::Star(cr, kBarWidth / 2.0, 5, 5, kGold);
}

// Drawn over the coins: the shine on the tube's front glass.
void CoinBarFront(cairo_t* cr) {
  const double height = kBarFrontHeight;
  cairo_pattern_t* shine = cairo_pattern_create_linear(0, 0, 0, height);
  cairo_pattern_add_color_stop_rgba(shine, 0, 1, 1, 1, 0);
  cairo_pattern_add_color_stop_rgba(shine, 0.15, 1, 1, 1, 0.7);
  cairo_pattern_add_color_stop_rgba(shine, 0.85, 1, 1, 1, 0.55);
  cairo_pattern_add_color_stop_rgba(shine, 1, 1, 1, 1, 0);
  RoundedRectPath(cr, 9, 0, 4.5, height, 2.2);
  cairo_set_source(cr, shine);
  cairo_fill(cr);
  RoundedRectPath(cr, 15.5, 6, 1.8, height - 12, 0.9);
  cairo_set_source(cr, shine);
  cairo_fill(cr);
  cairo_pattern_destroy(shine);
  EllipsePath(cr, 11.2, height * 0.2, 3.6, 3.6);
  SetColour(cr, WithAlpha(palette::kWhite, 0.85));
  cairo_fill(cr);
}

// --- the money sack --------------------------------------------------------------

constexpr int kBagWidth = 110;
constexpr int kBagHeight = 190;
constexpr int kBagOpenFrames = 4;
constexpr int kBagMoneyFrames = 12;
// The program writes the coin total centred here.
constexpr double kLabelX = 45, kLabelY = 154;
constexpr double kSackX = 52;   // the sack's middle
constexpr double kMouthY = 64;  // the middle of its open mouth

// The sack round the coins, squashed by squash (0 rests, more flattens it on the ground).
struct SackPose {
  double squash = 0;
  int glint = 0;  // which coin in the mouth catches the light
};

void SackBody(cairo_t* cr, const SackPose& pose) {
  const double bottom = kBagHeight - 4;
  const double widen = 1 + pose.squash * 0.5;
  const double top = 88 + pose.squash * 40;
  GroundShadow(cr, kSackX, bottom, 50 * widen, 6);
  // Belly and neck in one shape.
  cairo_new_path(cr);
  cairo_move_to(cr, kSackX - 19, top);
  cairo_curve_to(cr, kSackX - 52 * widen, top + 14, kSackX - 54 * widen, bottom - 6,
                 kSackX - 30 * widen, bottom);
  cairo_curve_to(cr, kSackX - 10, bottom + 2, kSackX + 10, bottom + 2, kSackX + 30 * widen, bottom);
  cairo_curve_to(cr, kSackX + 54 * widen, bottom - 6, kSackX + 52 * widen, top + 14, kSackX + 19,
                 top);
  cairo_close_path(cr);
  FillOutlined(cr, kSack);
  // Folds of cloth.
  cairo_move_to(cr, kSackX + 24, top + 18);
  cairo_curve_to(cr, kSackX + 32, top + 40, kSackX + 32, top + 62, kSackX + 26, bottom - 14);
  cairo_move_to(cr, kSackX - 30, top + 20);
  cairo_curve_to(cr, kSackX - 36, top + 34, kSackX - 38, top + 44, kSackX - 36, top + 52);
  SetColour(cr, WithAlpha(Darker(kSack, 0.4), 0.6));
  SetLineWidthPixels(cr, 1.6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  Gloss(cr, kSackX - 20, top + 28, 13, 9, 0.35);

  // The label the program writes the coin total on, stitched to the sack.
  constexpr double kLabelWidth = 56, kLabelHeight = 26;
  RoundedRectPath(cr, kLabelX - kLabelWidth / 2, kLabelY - kLabelHeight / 2, kLabelWidth,
                  kLabelHeight, 7);
  SetColour(cr, palette::kCream);
  cairo_fill_preserve(cr);
  Outline(cr, 2);
  RoundedRectPath(cr, kLabelX - kLabelWidth / 2 + 3, kLabelY - kLabelHeight / 2 + 3,
                  kLabelWidth - 6, kLabelHeight - 6, 5);
  const double stitches[] = {2.5, 2.5};
  cairo_set_dash(cr, stitches, 2, 0);
  SetColour(cr, WithAlpha(Darker(kSack, 0.35), 0.8));
  SetLineWidthPixels(cr, 1.2);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
}

// The open mouth of the sack: its far side and the coins heaped inside.
void MouthBack(cairo_t* cr, const SackPose& pose) {
  const double y = kMouthY + pose.squash * 40;
  EllipsePath(cr, kSackX, y, 36, 12);
  FillOutlined(cr, Darker(kSack, 0.25));
  EllipsePath(cr, kSackX, y + 2, 30, 8.5);
  SetColour(cr, Darker(kSack, 0.6));
  cairo_fill(cr);
  // The heap of coins, each a little ellipse.
  const double heap[][2] = {{-20, 4}, {-7, 4},  {7, 5},   {20, 3}, {-13, -1},
                            {1, -1},  {14, -2}, {-6, -5}, {7, -6}};
  for (const auto& coin : heap) CoinFace(cr, kSackX + coin[0], y + coin[1], 8, 3.8);
  const auto& shining = heap[pose.glint % std::size(heap)];
  Sparkle(cr, kSackX + shining[0] + 3, y + shining[1], 4.5, palette::kWhite);
}

// The front lip of the mouth and the cord tied round the neck.
void MouthFront(cairo_t* cr, const SackPose& pose) {
  const double y = kMouthY + pose.squash * 40;
  const double neck = 90 + pose.squash * 40;
  // Cloth falling from the lip to the neck, in front of the heap.
  cairo_new_path(cr);
  cairo_move_to(cr, kSackX - 36, y);
  cairo_curve_to(cr, kSackX - 30, y + 20, kSackX - 24, neck - 6, kSackX - 20, neck);
  cairo_line_to(cr, kSackX + 20, neck);
  cairo_curve_to(cr, kSackX + 24, neck - 6, kSackX + 30, y + 20, kSackX + 36, y);
  cairo_curve_to(cr, kSackX + 24, y + 13, kSackX - 24, y + 13, kSackX - 36, y);
  cairo_close_path(cr);
  FillOutlined(cr, Lighter(kSack, 0.1));
  cairo_move_to(cr, kSackX - 10, y + 13);
  cairo_line_to(cr, kSackX - 8, neck - 3);
  cairo_move_to(cr, kSackX + 12, y + 12);
  cairo_line_to(cr, kSackX + 9, neck - 3);
  SetColour(cr, WithAlpha(Darker(kSack, 0.4), 0.6));
  SetLineWidthPixels(cr, 1.5);
  cairo_stroke(cr);
  // The cord and its bow.
  cairo_move_to(cr, kSackX - 22, neck);
  cairo_curve_to(cr, kSackX - 8, neck + 4, kSackX + 8, neck + 4, kSackX + 22, neck);
  StrokeOutlined(cr, 4.5, palette::kCoral, 1.5);
  for (const double side : {-1.0, 1.0}) {
    cairo_move_to(cr, kSackX + 8, neck + 3);
    cairo_curve_to(cr, kSackX + 8 + side * 14, neck - 8, kSackX + 8 + side * 16, neck + 10,
                   kSackX + 8, neck + 3);
  }
  StrokeOutlined(cr, 3, palette::kCoral, 1.5);
  cairo_move_to(cr, kSackX + 8, neck + 3);
  cairo_line_to(cr, kSackX + 4, neck + 17);
  cairo_move_to(cr, kSackX + 8, neck + 3);
  cairo_line_to(cr, kSackX + 14, neck + 16);
  StrokeOutlined(cr, 3, palette::kCoral, 1.5);
}

void Sack(cairo_t* cr, const SackPose& pose) {
  SackBody(cr, pose);
  MouthBack(cr, pose);
  MouthFront(cr, pose);
}

// The open sack waiting, a glint moving over its coins.
void BagOpen(cairo_t* cr, int frame) {
  Sack(cr, {.squash = 0, .glint = frame * 2 + 1});
  const double twinkle = 0.5 + 0.5 * std::sin(Phase(frame, kBagOpenFrames));
  Sparkle(cr, kSackX + 40, kMouthY - 18, 3 + 3 * twinkle, palette::kSunflower);
  Sparkle(cr, kSackX - 38, kMouthY - 12, 6 - 3 * twinkle, palette::kWhite);
}

// A coin spinning as it falls; turn 0 shows its face, 1 its edge.
void FallingCoin(cairo_t* cr, double cx, double cy, double turn) {
  const double r = 13;
  const double squeeze = std::max(0.18, std::abs(std::cos(turn * kPi / 2)));
  RoundedRectPath(cr, cx - r * squeeze - 2.5, cy - r, 2 * r * squeeze + 5, 2 * r, r * squeeze + 2);
  FillOutlined(cr, Darker(kGold, 0.3), 2);
  CoinFace(cr, cx - 1.5, cy, r * squeeze, r);
}

// One coin dropping into the sack: it falls and spins, disappears into the
// mouth, the sack bounces and sparkles fly up.
void BagMoney(cairo_t* cr, int frame) {
  // Where the coin is in each frame; frames after the 6th have it inside.
  constexpr double kCoinY[] = {14, 24, 36, 50, 64, 76};
  constexpr double kSquash[] = {0, 0, 0, 0, 0, 0.02, 0.06, 0.04, 0.01, -0.01, 0, 0};
  const SackPose pose{.squash = kSquash[frame], .glint = frame};
  SackBody(cr, pose);
  MouthBack(cr, pose);
  if (frame < 6) {
    // In its last frame above, the coin is half into the mouth, behind the lip.
    FallingCoin(cr, kSackX, kCoinY[frame] + pose.squash * 40, frame * 0.5);
  }
  MouthFront(cr, pose);
  if (frame >= 6 && frame < 11) {
    // Sparkles burst out of the mouth and fade as they rise.
    const double t = (frame - 5) / 5.0;
    const double y = kMouthY - 8 - 34 * t;
    const double size = 7 * (1 - t) + 2;
    Sparkle(cr, kSackX - 22 - 8 * t, y + 6, size, palette::kSunflower);
    Sparkle(cr, kSackX + 2, y - 6, size + 1, palette::kWhite);
    Sparkle(cr, kSackX + 24 + 8 * t, y + 4, size, palette::kSunflower);
  }
}

// --- lamps and the direction sign ---------------------------------------------------

constexpr int kLedWidth = 16;
constexpr int kLedHeight = 15;
constexpr int kSignWidth = 60;
constexpr int kSignHeight = 15;

enum class Lamp { Coming, Current, Done };

void RoundLed(cairo_t* cr, Lamp state) {
  const double cx = kLedWidth / 2.0, cy = kLedHeight / 2.0, r = 6.2;
  if (state == Lamp::Current) Glow(cr, cx, cy, 8.5, WithAlpha(Rgb(0xFFF27A), 1));
  const Colour colour = state == Lamp::Coming    ? Rgb(0x9AA5AE)
                        : state == Lamp::Current ? Rgb(0xFFE033)
                                                 : palette::kLeaf;
  EllipsePath(cr, cx, cy, r, r);
  FillOutlined(cr, colour, 1.5);
  Gloss(cr, cx - 1.6, cy - 2.4, 2.8, 1.7, state == Lamp::Coming ? 0.55 : 0.9);
  if (state == Lamp::Current) Glow(cr, cx, cy + 0.5, 3.5, WithAlpha(palette::kWhite, 0.95));
  if (state == Lamp::Done) {
    cairo_move_to(cr, cx - 3, cy + 0.2);
    cairo_line_to(cr, cx - 0.8, cy + 2.6);
    cairo_line_to(cr, cx + 3.2, cy - 2.2);
    SetColour(cr, palette::kWhite);
    cairo_set_line_width(cr, 1.8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  }
}

// An arrow-shaped sign with chevrons running the way the sequence goes.
void DirectionSign(cairo_t* cr, bool forward, Colour colour) {
  cairo_save(cr);
  if (!forward) {
    cairo_translate(cr, kSignWidth, 0);
    cairo_scale(cr, -1, 1);
  }
  const double top = 1, bottom = kSignHeight - 1, middle = kSignHeight / 2.0;
  const double tip = kSignWidth - 1.5, shoulder = kSignWidth - 10;
  cairo_new_path(cr);
  cairo_move_to(cr, shoulder, top);
  cairo_line_to(cr, tip, middle);
  cairo_line_to(cr, shoulder, bottom);
  cairo_arc(cr, 7.5, middle, middle - 1, kPi / 2, 3 * kPi / 2);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  FillOutlined(cr, colour, 1.5);
  for (int i = 0; i < 3; ++i) {
    const double x = 15 + i * 11;
    cairo_move_to(cr, x, middle - 3.6);
    cairo_line_to(cr, x + 4, middle);
    cairo_line_to(cr, x, middle + 3.6);
  }
  SetColour(cr, palette::kWhite);
  cairo_set_line_width(cr, 2.2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// --- the talking rabbit ------------------------------------------------------------

constexpr int kRabbitWidth = 130;
constexpr int kRabbitHeight = 160;
constexpr int kRabbitFrames = 8;

// Frame 0 rests; the others talk, the mouth opening and closing out of step
// with the ears and with the paw that goes along with the words.
void TalkingRabbit(cairo_t* cr, int frame) {
  constexpr double kMouth[] = {1.0, 0.35, 0.9, 0.1, 0.75, 0.45, 1.0, 0.2};
  constexpr double kArm[] = {0.0, 0.25, 0.42, 0.48, 0.36, 0.22, 0.32, 0.14};
  RabbitPose pose{.armRaise = kArm[frame], .mouthOpen = kMouth[frame]};
  if (frame > 0) pose.earSwing = 0.16 * std::sin(Phase(frame - 1, kRabbitFrames - 1));
  cairo_translate(cr, 56, kRabbitHeight - 4);
  const double scale = (kRabbitHeight - 6) / Rabbit::kHeight;
  cairo_scale(cr, scale, scale);
  Rabbit::Draw(cr, pose);
}

// --- markers ----------------------------------------------------------------------

constexpr int kShowCorrectWidth = 130;
constexpr int kShowCorrectHeight = 140;
constexpr int kShowCorrectFrames = 4;
constexpr int kMarkerSize = 70;

// A glowing ring round the right answer that swells and shrinks, with
// twinkles going round it; the item inside stays in view.
void ShowCorrect(cairo_t* cr, int frame) {
  const double cx = kShowCorrectWidth / 2.0, cy = kShowCorrectHeight / 2.0;
  const double pulse = 0.5 - 0.5 * std::cos(Phase(frame, kShowCorrectFrames));
  const double rx = 52 + 4 * pulse, ry = 58 + 4 * pulse;
  const auto ring = [&](double grow) { EllipsePath(cr, cx, cy, rx + grow, ry + grow); };
  // A soft halo on both sides of the ring.
  for (int i = 5; i >= 1; --i) {
    ring(0);
    SetColour(cr, WithAlpha(palette::kSunflower, (0.12 + 0.1 * pulse) * (6 - i) / 5));
    cairo_set_line_width(cr, 7 + i * 2.2);
    cairo_stroke(cr);
  }
  ring(0);
  StrokeOutlined(cr, 6.5, Lighter(palette::kSunflower, 0.15 + 0.25 * pulse), 2);
  ring(-1.2);
  SetColour(cr, WithAlpha(palette::kWhite, 0.7));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  for (int i = 0; i < 4; ++i) {
    const double angle = -kPi / 4 + i * kPi / 2 + frame * kPi / 8;
    const double size = i % 2 == 0 ? 7 + 2 * pulse : 5 + 2 * (1 - pulse);
    Sparkle(cr, cx + std::cos(angle) * rx, cy + std::sin(angle) * ry, size, palette::kWhite);
  }
}

// A bright square ring round the pointer, seen on dark and light play fields alike.
void ExtraMarker(cairo_t* cr) {
  constexpr double kInset = 6, kRadius = 14;
  const double size = kMarkerSize - 2 * kInset;
  RoundedRectPath(cr, kInset, kInset, size, size, kRadius);
  StrokeOutlined(cr, 6, palette::kSunflower, 2);
  RoundedRectPath(cr, kInset - 1.3, kInset - 1.3, size + 2.6, size + 2.6, kRadius + 1.3);
  SetColour(cr, WithAlpha(palette::kWhite, 0.75));
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
  for (const double x : {kInset, kMarkerSize - kInset}) {
    for (const double y : {kInset, kMarkerSize - kInset}) {
      EllipsePath(cr, x + (x < kMarkerSize / 2.0 ? 3 : -3), y + (y < kMarkerSize / 2.0 ? 3 : -3),
                  3.2, 3.2);
      FillOutlined(cr, palette::kCoral, 1.5);
    }
  }
}

// --- the visual cue ------------------------------------------------------------------

constexpr int kCueFrameWidth = 150;
constexpr int kCueFrameHeight = 80;
constexpr int kCueWidth = 110;
constexpr int kCueHeight = 60;

// A little screen: a thin top, a deeper chin with two knobs, and a light
// window where the program shows its cue pictures (centred, 6 pixels down).
void CueFrame(cairo_t* cr) {
  const double middle = kCueFrameWidth / 2.0;
  Dialog::Window(cr, middle - 71, 1.5, 142, 73, 14, palette::kTeal);
  Dialog::Panel(cr, middle - 62, 4.5, 124, 62.5, 9, palette::kCream);
  for (int i = 0; i < 2; ++i) {
    EllipsePath(cr, middle - 7 + 14 * i, 71, 3, 3);
    FillOutlined(cr, i == 0 ? palette::kCoral : palette::kSunflower, 1.5);
  }
}

// The lighter frame: only a soft cream card, for trainees who are helped by less.
void CueFrameLight(cairo_t* cr) {
  RoundedRectPath(cr, 4, 2, kCueFrameWidth - 8, kCueFrameHeight - 6, 12);
  SetColour(cr, WithAlpha(palette::kCream, 0.92));
  cairo_fill_preserve(cr);
  SetColour(cr, WithAlpha(palette::kWood, 0.55));
  SetLineWidthPixels(cr, 1.5);
  cairo_stroke(cr);
}

// Three numbered balls and a big arrow: in the same order (forward) or back
// from the last (backward). The arrow looks where it goes.
void OrderCue(cairo_t* cr, bool forward) {
  const Colour balls[] = {palette::kCoral, palette::kBlue, palette::kViolet};
  for (int i = 0; i < 3; ++i) {
    const double x = 25 + 30 * i;
    EllipsePath(cr, x, 15, 12, 12);
    FillOutlined(cr, balls[i], 2);
    Gloss(cr, x - 3.5, 9, 5, 2.8, 0.7);
    OutlinedText(cr, std::to_string(i + 1), x, 21.5, 17, palette::kWhite, 1.5);
  }
  cairo_save(cr);
  if (!forward) {
    cairo_translate(cr, kCueWidth, 0);
    cairo_scale(cr, -1, 1);
  }
  const Colour colour = forward ? palette::kLeaf : palette::kOrange;
  cairo_new_path(cr);
  cairo_move_to(cr, 14, 36);
  cairo_line_to(cr, 78, 36);
  cairo_line_to(cr, 78, 31);
  cairo_line_to(cr, 104, 45);
  cairo_line_to(cr, 78, 59);
  cairo_line_to(cr, 78, 54);
  cairo_line_to(cr, 14, 54);
  cairo_arc_negative(cr, 14, 45, 9, kPi / 2, -kPi / 2);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  FillOutlined(cr, colour, 2);
  cairo_restore(cr);
  // The eyes are painted unmirrored so their shine stays top-left.
  const double eyeX = forward ? 60 : kCueWidth - 60;
  const double look = forward ? 1 : -1;
  Eye(cr, eyeX - 6.5, 45, 5, 6, look, 0);
  Eye(cr, eyeX + 6.5, 45, 5, 6, look, 0);
}

// A hand tapping: it is the trainee's turn now.
void YourTurn(cairo_t* cr) {
  const double tipX = 26, tipY = 30;
  for (const double r : {7.0, 12.5, 18.0}) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, tipX, tipY, r, kPi * 0.6, kPi * 1.4);
  }
  SetColour(cr, WithAlpha(palette::kOrange, 0.9));
  SetLineWidthPixels(cr, 2.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  Filters::PaintFiner(cr, 0, 0, kCueWidth, kCueHeight, 2, [&](cairo_t* fine) {
    // The hand comes in from the right, its finger reaching a little down.
    cairo_translate(fine, tipX, tipY);
    cairo_rotate(fine, -kPi / 2 - 0.2);
    cairo_scale(fine, 0.66, 0.66);
    cairo_translate(fine, 0, 46);
    Icons::PointingHand(fine);
  });
  Sparkle(cr, 10, 12, 5, palette::kSunflower);
  Sparkle(cr, 12, 50, 3.5, palette::kSunflower);
}

// A spoken number, shown big: each number in a colour of its own.
void NumberCue(cairo_t* cr, int number) {
  const Colour colours[] = {
      palette::kSilver, palette::kCoral, palette::kOrange, palette::kSunflower, palette::kLeaf,
      palette::kTeal,   palette::kBlue,  palette::kViolet, palette::kPink,      palette::kGrass};
  OutlinedText(cr, std::to_string(number), kCueWidth / 2.0, kCueHeight - 9, 50,
               colours[number % 10], 2.5);
  Sparkle(cr, 22, 16, 5, palette::kSunflower);
  Sparkle(cr, kCueWidth - 20, kCueHeight - 18, 4, palette::kSunflower);
}

}  // namespace

void AddHudPictures(PictureList& pictures) {
  pictures.Add("gfx/buttons/stop.png", kButtonSize, kButtonSize, StopButton);
  pictures.Add("gfx/buttons/options.png", kButtonSize, kButtonSize,
               [](cairo_t* cr) { RoundButton(cr, palette::kViolet, Icons::Gear); });
  for (int lit = 0; lit < 2; ++lit) {
    pictures.Add("gfx/buttons/startbutton" + std::to_string(lit) + ".png", kStartWidth,
                 kStartHeight, [lit](cairo_t* cr) { StartButton(cr, lit == 1); });
  }
  pictures.Add("gfx/interface/help.png", kButtonSize, kButtonSize,
               [](cairo_t* cr) { RoundButton(cr, palette::kBlue, Icons::Question); });

  pictures.Add("gfx/interface/borders.png", kScreenWidth, kScreenHeight, Borders);
  pictures.Add("gfx/interface/coinbar.png", kBarWidth, kBarHeight, CoinBar);
  pictures.Add("gfx/interface/coin.png", kCoinWidth, kCoinHeight, Coin);
  pictures.Add("gfx/interface/coinbarno.png", kBarFrontWidth, kBarFrontHeight, CoinBarFront);
  for (int frame = 0; frame < kBagOpenFrames; ++frame) {
    pictures.Add(Numbered("gfx/interface/bag/bagopen", frame), kBagWidth, kBagHeight,
                 [frame](cairo_t* cr) { BagOpen(cr, frame); });
  }
  for (int frame = 0; frame < kBagMoneyFrames; ++frame) {
    pictures.Add(Numbered("gfx/interface/bag/bagmoney", frame), kBagWidth, kBagHeight,
                 [frame](cairo_t* cr) { BagMoney(cr, frame); });
  }

  const Lamp lamps[] = {Lamp::Coming, Lamp::Current, Lamp::Done};
  for (int frame = 0; frame < 3; ++frame) {
    pictures.Add(Numbered("gfx/interface/roundled", frame), kLedWidth, kLedHeight,
                 [state = lamps[frame]](cairo_t* cr) { RoundLed(cr, state); });
  }
  pictures.Add("gfx/interface/fwdir.png", kSignWidth, kSignHeight,
               [](cairo_t* cr) { DirectionSign(cr, true, palette::kGrass); });
  pictures.Add("gfx/interface/bwdir.png", kSignWidth, kSignHeight,
               [](cairo_t* cr) { DirectionSign(cr, false, palette::kOrange); });

  for (int frame = 0; frame < kRabbitFrames; ++frame) {
    pictures.Add(Numbered("gfx/interface/rabbit/rabbit", frame), kRabbitWidth, kRabbitHeight,
                 [frame](cairo_t* cr) { TalkingRabbit(cr, frame); });
  }
  for (int frame = 0; frame < kShowCorrectFrames; ++frame) {
    pictures.Add(Numbered("gfx/interface/showcorrect", frame), kShowCorrectWidth,
                 kShowCorrectHeight, [frame](cairo_t* cr) { ShowCorrect(cr, frame); });
  }
  pictures.Add("gfx/interface/extramarker.png", kMarkerSize, kMarkerSize, ExtraMarker);

  pictures.Add("gfx/visual/visualframe.png", kCueFrameWidth, kCueFrameHeight, CueFrame);
  pictures.Add("gfx/visual/visualframeb.png", kCueFrameWidth, kCueFrameHeight, CueFrameLight);
  pictures.Add("gfx/visual/fw.png", kCueWidth, kCueHeight, [](cairo_t* cr) { OrderCue(cr, true); });
  pictures.Add("gfx/visual/bw.png", kCueWidth, kCueHeight,
               [](cairo_t* cr) { OrderCue(cr, false); });
  // No words: both languages get the same picture.
  for (const char* language : {"english", "swedish"}) {
    pictures.Add(std::string("gfx/visual/") + language + "/yourturn.png", kCueWidth, kCueHeight,
                 YourTurn);
    // The spoken numbers: picture n shows the number n.
    for (int number = 0; number <= 9; ++number) {
      pictures.Add(
          std::string("gfx/visual/") + language + "/numbers/n" + std::to_string(number) + ".png",
          kCueWidth, kCueHeight, [number](cairo_t* cr) { NumberCue(cr, number); });
    }
  }
}
