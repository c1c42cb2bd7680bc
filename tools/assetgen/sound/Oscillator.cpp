/*
 * Generates sine, triangle, polyBLEP saw and polyBLEP square samples from a phase accumulator kept
 * within 0..1 cycles.
 */
#include "Oscillator.h"

#include <cmath>
#include <numbers>

#include "Audio.h"

namespace {

// The correction that rounds off a saw's jump at phase 0 over one sample each
// side, which removes most of its aliasing.
double PolyBlep(double phase, double increment) {
  if (phase < increment) {
    const double x = phase / increment;
    return x + x - x * x - 1.0;
  }
  if (phase > 1.0 - increment) {
    const double x = (phase - 1.0) / increment;
    return x * x + x + x + 1.0;
  }
  return 0.0;
}

}  // namespace

Oscillator::Oscillator(Waveform waveform, double frequency, double phase)
    : waveform_(waveform), phase_(phase - std::floor(phase)), increment_(0.0) {
  SetFrequency(frequency);
}

void Oscillator::SetFrequency(double frequency) {
  increment_ = frequency / kSampleRate;
}

float Oscillator::Next() {
  double value = 0.0;
  switch (waveform_) {
    case Waveform::Sine:
      value = std::sin(2.0 * std::numbers::pi * phase_);
      break;
    case Waveform::Triangle:
      value = 1.0 - 4.0 * std::fabs(phase_ - 0.5);
      break;
    case Waveform::Saw:
      // At phase 0 PolyBlep gives -1, so the saw gives 0, the middle of its jump from 1 to -1.
      value = 2.0 * phase_ - 1.0 - PolyBlep(phase_, increment_);
      break;
    case Waveform::Square: {
      // The square jumps up at phase 0 and down at 0.5, so a second correction is taken at the
      // phase shifted by half a cycle.
      double half = phase_ + 0.5;
      half -= std::floor(half);
      value =
          (phase_ < 0.5 ? 1.0 : -1.0) + PolyBlep(phase_, increment_) - PolyBlep(half, increment_);
      break;
    }
  }
  phase_ += increment_;
  // Wrapping after each step keeps the phase continuous when SetFrequency changes the increment.
  phase_ -= std::floor(phase_);
  return static_cast<float>(value);
}
