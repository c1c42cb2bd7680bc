#include "Pluck.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "OnePole.h"

namespace {

constexpr double kAttack = 0.003;  // a soft fingertip: the first sample is not a step
constexpr double kRelease = 0.08;  // a finger stopping the string

}  // namespace

Pluck::Pluck(double ring, unsigned seed) : ring_(ring), seed_(seed) {}

Signal Pluck::Play(double frequency, double held, double velocity) const {
  // The two-point average in the loop delays by half a sample: leave it out
  // of the line so high notes stay in tune.
  const double period = kSampleRate / frequency - 0.5;
  const auto size = static_cast<std::size_t>(std::ceil(period)) + 2;
  std::vector<float> line(size, 0.0f);

  // Excitation: noise through two low-pass stages, softer for quieter notes,
  // so the pluck has a rounded attack instead of a hiss.
  std::mt19937 random(seed_);
  std::uniform_real_distribution<float> noise(-1.0f, 1.0f);
  OnePole first(frequency * (2.0 + 6.0 * velocity));
  OnePole second(frequency * (2.0 + 6.0 * velocity));
  for (float& s : line) s = second.Process(first.Process(noise(random)));
  float peak = 0.0f;
  for (float s : line) peak = std::max(peak, std::fabs(s));
  if (peak > 0.0f)
    for (float& s : line) s /= peak;
  float mean = 0.0f;
  for (float s : line) mean += s / size;
  for (float& s : line) s -= mean;  // no offset left to thump at the end

  const double length = std::min(ring_, std::max(held, 0.0) + kRelease);
  // Loss per pass through the loop, so the note falls 60 dB over ring_.
  const double loss = std::pow(10.0, -3.0 / (ring_ * frequency));
  Signal out(FramesIn(length));
  std::size_t write = 0;
  float previous = 0.0f;
  const double fraction = period - std::floor(period);
  const auto whole = static_cast<std::size_t>(std::floor(period));
  for (std::size_t i = 0; i < out.size(); ++i) {
    // Read `period` samples back, between two stored samples.
    const std::size_t a = (write + size - whole) % size;
    const std::size_t b = (a + size - 1) % size;
    const float delayed = static_cast<float>((1.0 - fraction) * line[a] + fraction * line[b]);
    const float current = static_cast<float>(loss * 0.5 * (delayed + previous));
    previous = delayed;
    line[write] = current;
    write = (write + 1) % size;
    const double t = static_cast<double>(i) / kSampleRate;
    const double sinceEnd = t - (length - kRelease);
    double shape = std::min(1.0, t / kAttack);
    if (sinceEnd > 0) shape *= 0.5 + 0.5 * std::cos(std::numbers::pi * sinceEnd / kRelease);
    out[i] = static_cast<float>(current * velocity * shape);
  }
  return out;
}
