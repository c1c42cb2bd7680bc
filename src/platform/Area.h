#pragma once

// The program's drawing area: every picture, position and click is in pixels
// of this rectangle, origin top-left, wherever it sits on the screen.
namespace Area {
constexpr int kWidth = 800;
constexpr int kHeight = 600;
}  // namespace Area
