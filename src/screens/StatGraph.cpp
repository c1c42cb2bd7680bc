/*
 * Lays out and draws one line graph on a cairo context. SetUp stores the frame, scale and series
 * and builds every text label once, in a fixed order that LevelCaption relies on. Draw strokes the
 * axes, level lines and series each time, or, when the context carries a DrawSignature, only adds
 * the graph's serial to it; the labels are drawn in both cases. PointX and ValueY are the one
 * mapping from point index and value to pixels.
 */
#include "screens/StatGraph.h"

#include <cmath>
#include <cstdio>

#include "graphics/DrawSignature.h"
#include "platform/NativePath.h"

namespace {

constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kGrey = 0xFF808080;
constexpr double kPen = 2;
constexpr double kSquare = 6;
constexpr float kCaptionGap = 10, kLevelGap = 5;
constexpr float kTick = 2;

// The colour is ARGB with alpha in the top byte; 0xFF808080 gives red, green and blue of 128/255
// and alpha 1.
void SetColor(cairo_t* cr, uint32_t argb) {
  cairo_set_source_rgba(cr, ((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0,
                        (argb & 0xFF) / 255.0, (argb >> 24) / 255.0);
}

// A straight line of the pen; on whole pixels it covers exactly two rows or columns.
void Line(cairo_t* cr, double x1, double y1, double x2, double y2, uint32_t color) {
  cairo_new_path(cr);
  cairo_move_to(cr, x1, y1);
  cairo_line_to(cr, x2, y2);
  SetColor(cr, color);
  cairo_set_line_width(cr, kPen);
  cairo_stroke(cr);
}

// Each SetUp takes the next number, starting at 1, so a graph that was set up never has the
// default serial 0.
uint64_t NextSerial() {
  static uint64_t last = 0;
  return ++last;
}

}  // namespace

std::wstring StatGraph::ScaleText(double value) {
  char text[32];
  // %.2g would print 1e+02 for values from 99.5 up, so those are written whole: 1.2 gives "1.2",
  // 150 gives "150".
  std::snprintf(text, sizeof text, std::fabs(value) >= 99.5 ? "%.0f" : "%.2g", value);
  return FromUtf8(text);
}

Sprite& StatGraph::AddLabel(const std::wstring& text) {
  Sprite& label = labels_.emplace_back();
  label.SetSurface(surface_);
  label.SetFont(frame_.fontPixels);
  label.SetTextColor(kBlack);
  label.SetText(text);
  return label;
}

void StatGraph::SetUp(cairo_t* target, const Frame& frame, float scaleTop,
                      const std::wstring& xCaption, const std::wstring& yCaption, int firstNumber,
                      std::vector<Series> series) {
  surface_ = target;
  frame_ = frame;
  // A scale top of zero or below becomes 1, so ValueY never divides by zero.
  scaleTop_ = scaleTop > 0 ? scaleTop : 1;
  series_ = std::move(series);
  serial_ = NextSerial();
  labels_.clear();
  // The x-axis labels follow the first series' length; with no series there are no point labels.
  const size_t points = series_.empty() ? 0 : series_.front().values.size();
  // Reserves exactly what SetUp adds: two captions, the levels and one number per point.
  labels_.reserve(2 + kLevels + points);

  // The x caption sits past the axis's right end, raised by the gap.
  AddLabel(xCaption).SetTextPosition(Right() + kCaptionGap, Bottom() - kCaptionGap);
  Sprite& y = AddLabel(yCaption);
  y.SetTextPosition(frame_.left, frame_.top - y.captionHeight - kCaptionGap);
  for (int k = 1; k <= kLevels; ++k) {
    // Level k shows scaleTop·k/5; a top of 8 gives 1.6, 3.2, 4.8, 6.4 and 8.
    Sprite& level = AddLabel(ScaleText(scaleTop_ * k / kLevels));
    const float levelY = Bottom() - frame_.height * k / kLevels;
    // Right-aligned a gap to the left of the y axis and centred on the level's line.
    level.SetTextPosition(frame_.left - kLevelGap - level.captionWidth,
                          levelY - level.captionHeight / 2);
  }
  for (size_t i = 0; i < points; ++i) {
    Sprite& number = AddLabel(std::to_wstring(firstNumber + static_cast<int>(i)));
    // Centred under its point, starting at the x axis.
    number.SetTextPosition(PointX(static_cast<int>(i)) - number.captionWidth / 2, Bottom());
  }
}

float StatGraph::PointX(int index) const {
  // With left 100, firstPoint 12 and pointStep 24, index 3 lies at 100 + 12 + 72 = 184.
  return frame_.left + frame_.firstPoint + frame_.pointStep * static_cast<float>(index);
}

float StatGraph::ValueY(float value) const {
  // Value 0 lies on the x axis and scaleTop on the frame's top; with height 100 and top 8, value 2
  // lies 25 pixels above the bottom.
  return Bottom() - value / scaleTop_ * frame_.height;
}

const std::wstring& StatGraph::LevelCaption(int level) const {
  // Labels hold the x caption at 0 and the y caption at 1, then the levels, so level k is at 1 +
  // k; at() throws for a level outside the labels, as before any SetUp.
  return labels_.at(1 + level).GetText();
}

void StatGraph::Draw() const {
  // Nothing is drawn before SetUp has given a target.
  if (!surface_) return;
  cairo_t* cr = surface_;
  // Under a signature the lines are not drawn; only this set-up's serial is recorded, while the
  // labels below still draw.
  if (DrawSignature* signature = DrawSignature::Of(cr)) {
    signature->Add(serial_);
  } else {
    // Saved and restored so the line cap, join, width and colour set here do not leak to later
    // drawing.
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    // Rounded ends and butt caps keep each 2-pixel line exactly on whole pixels.
    const double left = std::round(frame_.left), bottom = std::round(Bottom());
    const double right = std::round(Right());
    for (int k = 1; k <= kLevels; ++k) {
      const double y = std::round(Bottom() - frame_.height * k / kLevels);
      Line(cr, left, y, left + kTick, y, kBlack);
      // Each level gets a short black tick at the axis, then a grey line stopping one tick short
      // of the right end.
      Line(cr, left + kTick, y, right - kTick, y, kGrey);
    }
    Line(cr, left, std::round(frame_.top), left, bottom, kBlack);
    Line(cr, left, bottom, right, bottom, kBlack);

    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (const Series& series : series_) {
      // Points on whole pixels so the squares are sharp; the lines meet their centres.
      cairo_new_path(cr);
      for (size_t i = 0; i < series.values.size(); ++i) {
        const float value = series.values[i];
        // cairo_line_to with no current point acts as a move, so the first shown value starts the
        // line and a skipped one is bridged.
        if (value < 0) continue;
        const double x = std::round(PointX(static_cast<int>(i)));
        const double y = std::round(ValueY(value));
        cairo_line_to(cr, x, y);
      }
      SetColor(cr, series.color);
      cairo_set_line_width(cr, kPen);
      // Stroking clears the path, so the squares below are built as a new path and filled in the
      // series' colour in one go.
      cairo_stroke(cr);
      for (size_t i = 0; i < series.values.size(); ++i) {
        const float value = series.values[i];
        if (value < 0) continue;
        const double x = std::round(PointX(static_cast<int>(i)));
        const double y = std::round(ValueY(value));
        // A 6-pixel square centred on the point.
        cairo_rectangle(cr, x - kSquare / 2, y - kSquare / 2, kSquare, kSquare);
      }
      cairo_fill(cr);
    }
    cairo_restore(cr);
  }
  // Labels come last so text lies over the lines.
  for (const Sprite& label : labels_) label.DrawText();
}
