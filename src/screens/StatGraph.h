#pragma once
#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

#include "graphics/Sprite.h"

// One line graph of the statistics screen: a y axis with five grey levels up
// to the scale's top, each captioned with its value; an x axis with a number
// under each point; a caption at the end of each axis; and one or two series
// of values, each a small square per point in its colour joined by lines. A
// value below 0 has no point and the line bridges it. The graph is set up
// once per view (all text laid out then) and drawn as often as needed: the
// axes and levels on whole pixels so they stay crisp, the series smooth.
class StatGraph {
 public:
  static constexpr int kLevels = 5;

  // Where the axes lie, in back-buffer pixels: the y axis runs down the left
  // edge from top to bottom, the x axis along the bottom from left to right.
  struct Frame {
    float left = 0, top = 0, width = 0, height = 0;
    float firstPoint = 0, pointStep = 0;  // x of the points, from left
    int fontPixels = 14;
  };
  struct Series {
    std::vector<float> values;
    uint32_t color = 0xFF0000FF;
  };

  // Draws on target from now on. The x axis shows values.size() points
  // numbered from firstNumber; scaleTop is the value at the axis's top.
  void SetUp(cairo_t* target, const Frame& frame, float scaleTop, const std::wstring& xCaption,
             const std::wstring& yCaption, int firstNumber, std::vector<Series> series);
  void Draw() const;

  // Where a point lies, for tests and the caller's own placing.
  float PointX(int index) const;
  float ValueY(float value) const;
  const Frame& GetFrame() const { return frame_; }
  // The caption of level k (1..5), as shown.
  const std::wstring& LevelCaption(int level) const;

  // A level's value as the graph writes it: two significant digits, and
  // whole numbers from 100 on rather than an exponent.
  static std::wstring ScaleText(double value);

 private:
  float Bottom() const { return frame_.top + frame_.height; }
  float Right() const { return frame_.left + frame_.width; }
  // A caption laid out once, at its place.
  Sprite& AddLabel(const std::wstring& text);

  cairo_t* surface_ = nullptr;
  Frame frame_;
  float scaleTop_ = 1;
  std::vector<Series> series_;
  std::vector<Sprite> labels_;  // x caption, y caption, the five levels, then the points
  uint64_t serial_ = 0;         // new for every set-up: what the frame's signature knows it by
};
