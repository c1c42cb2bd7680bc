/*
 * Draws outdoor scenery pieces in the house style onto a cairo context, each at a position and
 * size the caller chooses. Most pieces first build one path made of several sub-paths and then
 * fill or stroke it once with the style helpers. Cloud and Tree scale fixed shapes by u, one
 * hundredth of their size. Hill traces its ridge with SmoothCurveThrough. Sky and Sunburst create
 * a gradient pattern for one fill and destroy it afterwards.
 */
#include "Scenery.h"

#include <cmath>
#include <numbers>

using namespace style;

namespace {

constexpr double kPi = std::numbers::pi;

// A smooth curve through every point (Catmull-Rom turned into Bézier pieces).
void SmoothCurveThrough(cairo_t* cr, std::span<const Scenery::Point> points) {
  // With a current point, this joins the curve to it, as Hill does from its bottom corner. Without
  // one, cairo treats line_to as move_to. Hill only calls this with at least two points.
  cairo_line_to(cr, points[0].x, points[0].y);
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const Scenery::Point& p0 = points[i == 0 ? 0 : i - 1];
    const Scenery::Point& p1 = points[i];
    const Scenery::Point& p2 = points[i + 1];
    const Scenery::Point& p3 = points[i + 2 < points.size() ? i + 2 : i + 1];
    // Catmull-Rom control points: p1 plus a sixth of (p2 - p0), and p2 minus a sixth of (p3 - p1).
    // At each end the missing neighbour is the endpoint itself. For (0,0), (60,30), (120,0), the
    // first segment gets controls (10,5) and (40,30).
    cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                   p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
  }
}

}  // namespace

namespace Scenery {

void Sky(cairo_t* cr, double width, double horizonY, Colour top, Colour bottom) {
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, horizonY);
  cairo_pattern_add_color_stop_rgb(sky, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(sky, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, sky);
  cairo_rectangle(cr, 0, 0, width, horizonY);
  cairo_fill(cr);
  // cairo_set_source keeps its own reference to the pattern, so destroying it after the fill is
  // fine.
  cairo_pattern_destroy(sky);
}

void Sunburst(cairo_t* cr, double cx, double cy, double radius, int rays, Colour colour) {
  cairo_pattern_t* light = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
  cairo_pattern_add_color_stop_rgba(light, 0, colour.r, colour.g, colour.b, colour.a);
  cairo_pattern_add_color_stop_rgba(light, 1, colour.r, colour.g, colour.b, 0);
  cairo_set_source(cr, light);
  // Each ray covers half its step and leaves an equal gap: 12 rays make 30° steps with 15° rays.
  // All wedges are filled at once with the radial fade.
  const double step = 2 * kPi / rays;
  for (int i = 0; i < rays; ++i) {
    cairo_move_to(cr, cx, cy);
    cairo_arc(cr, cx, cy, radius, i * step, i * step + step / 2);
    cairo_close_path(cr);
  }
  cairo_fill(cr);
  cairo_pattern_destroy(light);
}

void Sun(cairo_t* cr, double cx, double cy, double radius) {
  Glow(cr, cx, cy, radius * 2.4, WithAlpha(palette::kSunflower, 0.55));
  // Rounded rays, alternating long and short.
  for (int i = 0; i < 12; ++i) {
    // Rays are 30° apart and shifted by 15°, so none lies on a horizontal or vertical axis.
    const double angle = i * kPi / 6 + kPi / 12;
    const double inner = radius * 1.12;
    const double outer = radius * (i % 2 == 0 ? 1.55 : 1.38);
    cairo_move_to(cr, cx + std::cos(angle) * inner, cy + std::sin(angle) * inner);
    cairo_line_to(cr, cx + std::cos(angle) * outer, cy + std::sin(angle) * outer);
  }
  // The rays are drawn before the disc, so the disc covers their inner ends at 1.12 radii.
  StrokeOutlined(cr, radius * 0.22, palette::kOrange);

  EllipsePath(cr, cx, cy, radius, radius);
  FillOutlined(cr, palette::kSunflower);
  Gloss(cr, cx - radius * 0.35, cy - radius * 0.45, radius * 0.35, radius * 0.2, 0.6);
  // Happy closed eyes and a smile.
  for (const double side : {-1.0, 1.0}) {
    cairo_new_sub_path(cr);
    // In cairo's y-down space, angles from 1.1π to 1.9π trace the upper half of the circle, giving
    // arched closed eyes. The smile's 0.2π to 0.8π traces the lower half.
    cairo_arc(cr, cx + side * radius * 0.33, cy - radius * 0.05, radius * 0.14, kPi * 1.1,
              kPi * 1.9);
  }
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy + radius * 0.12, radius * 0.32, kPi * 0.2, kPi * 0.8);
  Outline(cr);
  Blush(cr, cx - radius * 0.55, cy + radius * 0.2, radius * 0.17, radius * 0.11);
  Blush(cr, cx + radius * 0.55, cy + radius * 0.2, radius * 0.17, radius * 0.11);
}

void Cloud(cairo_t* cr, double cx, double cy, double width) {
  // For width 200, u is 2, so the puff {14, -12, 27} sits at (cx+28, cy-24) with radius 54. The
  // base rectangle spans cy-4 to cy+40 and gives the cloud its flat bottom.
  const double u = width / 100;
  // Puffs along a flat bottom: x, y, radius in hundredths of the width.
  constexpr double kPuffs[][3] = {
      {-32, 4, 18}, {-12, -8, 24}, {14, -12, 27}, {36, 2, 18}, {0, 8, 20}};
  for (const auto& puff : kPuffs) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + puff[0] * u, cy + puff[1] * u, puff[2] * u, 0, 2 * kPi);
  }
  RoundedRectPath(cr, cx - 46 * u, cy - 2 * u, 92 * u, 22 * u, 11 * u);
  FillMergedOutlined(cr, Mix(palette::kWhite, palette::kSky, 0.08));
  Gloss(cr, cx - 6 * u, cy - 14 * u, 22 * u, 7 * u, 0.8);
}

void Hill(cairo_t* cr, std::span<const Point> ridge, double bottomY, Colour colour) {
  if (ridge.size() < 2) return;
  cairo_new_path(cr);
  // The outline starts under the first ridge point, climbs the ridge, drops under the last point
  // and closes along bottomY.
  cairo_move_to(cr, ridge.front().x, bottomY);
  SmoothCurveThrough(cr, ridge);
  cairo_line_to(cr, ridge.back().x, bottomY);
  cairo_close_path(cr);
  FillOutlined(cr, colour);
}

void Flower(cairo_t* cr, double x, double y, double size, Colour petals) {
  const double headY = y - size * 1.1;
  cairo_move_to(cr, x, y);
  cairo_curve_to(cr, x - size * 0.2, y - size * 0.4, x + size * 0.15, headY + size * 0.4, x, headY);
  StrokeOutlined(cr, size * 0.14, Darker(palette::kLeaf, 0.15), 1.5);
  for (int i = 0; i < 5; ++i) {
    // Five petals 72° apart, the first pointing straight up because y grows downward.
    const double angle = i * 2 * kPi / 5 - kPi / 2;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + std::cos(angle) * size * 0.36, headY + std::sin(angle) * size * 0.36,
              size * 0.3, 0, 2 * kPi);
  }
  FillMergedOutlined(cr, petals, 1.5);
  EllipsePath(cr, x, headY, size * 0.2, size * 0.2);
  FillOutlined(cr, palette::kSunflower, 1.5);
}

void GrassTuft(cairo_t* cr, double x, double y, double size, Colour colour) {
  // Slim blades fanning out from one root: lean (fraction of size) and height.
  constexpr double kBlades[][2] = {
      {-0.55, 0.55}, {-0.25, 0.85}, {0.05, 1.0}, {0.3, 0.8}, {0.55, 0.5}};
  // Each blade's root is 0.14·size wide and sits a quarter of its lean from x. With size 40, the
  // blade {-0.55, 0.55} runs from a base at x-5.5 to a tip at (x-22, y-22).
  const double root = size * 0.07;
  for (const auto& blade : kBlades) {
    const double tipX = x + blade[0] * size;
    const double tipY = y - blade[1] * size;
    const double baseX = x + blade[0] * size * 0.25;
    cairo_move_to(cr, baseX - root, y);
    cairo_curve_to(cr, baseX - root, y - size * 0.3, tipX - blade[0] * size * 0.2,
                   tipY + size * 0.25, tipX, tipY);
    cairo_curve_to(cr, tipX - blade[0] * size * 0.1, tipY + size * 0.3, baseX + root,
                   y - size * 0.3, baseX + root, y);
    cairo_close_path(cr);
  }
  FillMergedOutlined(cr, colour, 1.2);
}

void Tree(cairo_t* cr, double x, double y, double height) {
  // The trunk runs from y-42u to y+2u, so it dips just below the standing point. The top puff
  // reaches y-98u, which makes the tree almost exactly `height` tall.
  const double u = height / 100;
  RoundedRectPath(cr, x - 7 * u, y - 42 * u, 14 * u, 44 * u, 4 * u);
  FillOutlined(cr, palette::kWood);
  // The crown: a few round puffs merged into one.
  constexpr double kPuffs[][3] = {{0, -72, 26}, {-20, -56, 20}, {20, -56, 20}, {0, -50, 20}};
  for (const auto& puff : kPuffs) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + puff[0] * u, y + puff[1] * u, puff[2] * u, 0, 2 * kPi);
  }
  FillMergedOutlined(cr, Darker(palette::kLeaf, 0.12));
  Gloss(cr, x - 9 * u, y - 82 * u, 10 * u, 6 * u, 0.45);
}

}  // namespace Scenery
