#pragma once
#include <cairo.h>

// The rabbit who helps the trainee through the program. It stands with its
// feet centred on the origin and is kHeight units tall with its ears, so a
// picture translates and scales it into place; the pose says what it does.
struct RabbitPose {
  double armRaise = 0;   // its right arm: 0 hangs down, 1 waves beside its head
  double mouthOpen = 1;  // 0 a closed smile, 1 its wide grin; talking moves between
  double earSwing = 0;   // radians both ears lean over, positive to the picture's right
};

namespace Rabbit {

inline constexpr double kHeight = 310;
// The head's centre above the feet, for pictures that show only the head.
inline constexpr double kHeadY = -168;

void Draw(cairo_t* cr, const RabbitPose& pose);
// Head and ears only, the head's centre at the origin.
void DrawHead(cairo_t* cr);

}  // namespace Rabbit
