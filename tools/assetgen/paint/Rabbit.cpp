#include "Rabbit.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

#include "Style.h"

using namespace style;

namespace {

constexpr double kPi = std::numbers::pi;
const Colour kInnerEar = palette::kPink;
const Colour kScarf = palette::kOrange;

struct Joint {
  double x, y;
};

// An arm or a leg through its joints.
void Limb(cairo_t* cr, std::initializer_list<Joint> joints, double width, Colour colour) {
  cairo_new_path(cr);
  for (const Joint& joint : joints) cairo_line_to(cr, joint.x, joint.y);
  StrokeOutlined(cr, width, colour);
}

// An arm from the shoulder over the elbow, ending in an open paw with its
// pink pad showing.
void Arm(cairo_t* cr, Joint shoulder, Joint elbow, Joint hand) {
  Limb(cr, {shoulder, elbow, hand}, 22, palette::kFur);
  for (const double fingerAngle : {-0.5, 0.0, 0.5}) {
    const double angle = std::atan2(hand.y - elbow.y, hand.x - elbow.x) + fingerAngle;
    EllipsePath(cr, hand.x + std::cos(angle) * 11, hand.y + std::sin(angle) * 11, 6, 6);
  }
  EllipsePath(cr, hand.x, hand.y, 14, 14);
  FillMergedOutlined(cr, palette::kFur);
  EllipsePath(cr, hand.x, hand.y + 1, 6, 5);
  SetColour(cr, WithAlpha(palette::kPink, 0.8));
  cairo_fill(cr);
}

void Ear(cairo_t* cr, double baseX, double angle) {
  cairo_save(cr);
  cairo_translate(cr, baseX, -34);
  cairo_rotate(cr, angle);
  EllipsePath(cr, 0, -52, 17, 56);
  FillOutlined(cr, palette::kFur);
  EllipsePath(cr, 0, -48, 8.5, 41);
  FillShaded(cr, kInnerEar);
  cairo_new_path(cr);
  cairo_restore(cr);
}

// A wide smile with two front teeth, or as it closes (open towards 0) a
// narrower, shallower mouth, down to a plain curved line.
void Mouth(cairo_t* cr, double open) {
  if (open < 0.08) {
    cairo_move_to(cr, -11, 21);
    cairo_curve_to(cr, -6, 27, 6, 27, 11, 21);
    Outline(cr);
    return;
  }
  const double half = 10 + 5 * open;
  const double depth = 19 + 21 * open;
  cairo_move_to(cr, -half, 19);
  cairo_curve_to(cr, -half * 4 / 5, depth, half * 4 / 5, depth, half, 19);
  cairo_curve_to(cr, half / 3, 19 + 4 * open, -half / 3, 19 + 4 * open, -half, 19);
  cairo_close_path(cr);
  SetColour(cr, Mix(palette::kCoral, palette::kInk, 0.45));
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  EllipsePath(cr, 0, 19 + 17 * open, 10, 8);
  SetColour(cr, palette::kPink);
  cairo_fill(cr);
  cairo_restore(cr);
  Outline(cr);
  if (open > 0.45) {
    RoundedRectPath(cr, -7, 20, 7, 8, 1.5);
    RoundedRectPath(cr, 0, 20, 7, 8, 1.5);
    SetColour(cr, palette::kWhite);
    cairo_fill_preserve(cr);
    Outline(cr, 1.5);
  }
}

void Face(cairo_t* cr, double mouthOpen) {
  // A light muzzle under the nose.
  EllipsePath(cr, -11, 14, 15, 12);
  EllipsePath(cr, 11, 14, 15, 12);
  SetColour(cr, palette::kWhite);
  cairo_fill(cr);

  Blush(cr, -35, 12, 11, 7);
  Blush(cr, 35, 12, 11, 7);
  Eye(cr, -19, -10, 12.5, 16, 0.25, -0.1);
  Eye(cr, 19, -10, 12.5, 16, 0.25, -0.1);

  Mouth(cr, mouthOpen);

  EllipsePath(cr, 0, 9, 7.5, 5.5);
  FillOutlined(cr, palette::kPink, 2);
  Gloss(cr, -2, 7.5, 3, 1.8, 0.8);

  // Whiskers.
  for (const double side : {-1.0, 1.0}) {
    for (const double tilt : {-5.0, 3.0}) {
      cairo_move_to(cr, side * 27, 12 + tilt * 0.3);
      cairo_line_to(cr, side * 50, 9 + tilt * 1.6);
    }
  }
  SetColour(cr, WithAlpha(palette::kInk, 0.6));
  SetLineWidthPixels(cr, 1.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void Head(cairo_t* cr, const RabbitPose& pose) {
  Ear(cr, -21, -0.2 + pose.earSwing);
  Ear(cr, 23, 0.26 + pose.earSwing);
  EllipsePath(cr, 0, 0, 55, 47);
  FillOutlined(cr, palette::kFur);
  Gloss(cr, -20, -30, 18, 8, 0.6);
  Face(cr, pose.mouthOpen);
}

}  // namespace

namespace Rabbit {

void DrawHead(cairo_t* cr) {
  cairo_save(cr);
  Head(cr, RabbitPose{});
  cairo_restore(cr);
}

void Draw(cairo_t* cr, const RabbitPose& pose) {
  cairo_save(cr);
  GroundShadow(cr, 0, -2, 62, 11);

  // Tail peeking out at the side.
  EllipsePath(cr, -43, -40, 15, 14);
  FillOutlined(cr, palette::kWhite);

  EllipsePath(cr, 0, -66, 44, 57);
  FillOutlined(cr, palette::kFur);
  EllipsePath(cr, 0, -58, 28, 39);
  SetColour(cr, palette::kWhite);
  cairo_fill(cr);

  for (const double side : {-1.0, 1.0}) {
    EllipsePath(cr, side * 25, -10, 25, 12);
    FillOutlined(cr, palette::kFur);
    // Toe lines.
    cairo_move_to(cr, side * 25 - 7, -6);
    cairo_line_to(cr, side * 25 - 7, -1);
    cairo_move_to(cr, side * 25 + 7, -6);
    cairo_line_to(cr, side * 25 + 7, -1);
    Outline(cr, 1.5);
  }

  // A scarf round the neck, its end hanging over the chest.
  RoundedRectPath(cr, -12, -122, 20, 44, 8);
  FillOutlined(cr, Darker(kScarf, 0.1));
  EllipsePath(cr, 0, -120, 42, 12);
  FillOutlined(cr, kScarf);

  // The left arm rests.
  Limb(cr, {{-36, -100}, {-47, -64}}, 22, palette::kFur);
  // The right arm swings up from hanging (0) to beside the head (1), the
  // forearm bending further up than the upper arm.
  const Joint shoulder{34, -102};
  const double upper = pose.armRaise * kPi * 0.75;
  const double fore = pose.armRaise * kPi * 0.95;
  const Joint elbow{shoulder.x + std::sin(upper) * 30, shoulder.y + std::cos(upper) * 30};
  const Joint hand{elbow.x + std::sin(fore) * 38, elbow.y + std::cos(fore) * 38};
  const bool waving = pose.armRaise > 0.5;
  if (!waving) Arm(cr, shoulder, elbow, hand);

  cairo_save(cr);
  cairo_translate(cr, 0, kHeadY);
  Head(cr, pose);
  cairo_restore(cr);

  // A raised paw is in front of the head.
  if (waving) {
    Arm(cr, shoulder, elbow, hand);
    for (const double r : {26.0, 35.0}) {
      cairo_new_sub_path(cr);
      cairo_arc(cr, hand.x, hand.y, r, -kPi * 0.4, kPi * 0.05);
    }
    Outline(cr, 2);
  }
  cairo_restore(cr);
}

}  // namespace Rabbit
