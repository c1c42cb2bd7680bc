#include "OnePole.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Audio.h"

// The cutoff is clamped to 1 Hz..Nyquist and then forms the smoothing coefficient 1 - exp(-2 pi fc
// / fs).
OnePole::OnePole(double cutoff)
    : coefficient_(1.0 - std::exp(-2.0 * std::numbers::pi *
                                  std::clamp(cutoff, 1.0, kSampleRate / 2.0) / kSampleRate)) {}

float OnePole::Process(float input) {
  // Because state_ starts at 0, the output rises from silence.
  state_ += coefficient_ * (input - state_);
  return static_cast<float>(state_);
}
