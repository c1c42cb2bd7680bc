#include "Struck.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

constexpr double kMiddleC = 261.63;
constexpr double kAttack = 0.002;  // a mallet's contact: long enough not to click
constexpr double kDamping = 0.06;  // how fast a stopped note dies away

}  // namespace

Struck::Struck(std::vector<Partial> partials) : partials_(std::move(partials)) {}

Struck Struck::Marimba() {
  return Struck({{1.0, 1.0, 1.6}, {3.93, 0.22, 0.35}, {9.2, 0.06, 0.12}});
}

Struck Struck::Bell() {
  // The slightly detuned octave beats slowly against the 2nd partial: shimmer.
  return Struck({{1.0, 1.0, 4.0},
                 {2.0, 0.32, 2.2},
                 {2.006, 0.12, 2.2},
                 {3.0, 0.10, 0.8},
                 {4.16, 0.06, 0.4},
                 {5.43, 0.03, 0.2}});
}

Signal Struck::Play(double frequency, double held, double velocity) const {
  const double decayScale = std::clamp(std::sqrt(kMiddleC / frequency), 0.35, 2.0);
  double ring = 0.0;
  for (const Partial& p : partials_) ring = std::max(ring, p.decay * decayScale);
  const double length = std::min(ring, std::max(held, kAttack) + kDamping);
  // All partials in phase at the strike: scaled so they never pass full scale.
  double total = 0.0;
  for (const Partial& p : partials_) total += p.level;
  Signal out(FramesIn(length));
  for (const Partial& p : partials_) {
    const double f = frequency * p.ratio;
    if (f > 0.45 * kSampleRate) continue;
    const double rate = std::log(1000.0) / (p.decay * decayScale);  // -60 dB after decay
    // Higher partials respond more to a hard strike: soft notes are mellower.
    const double brightness = p.ratio > 1.5 ? std::sqrt(velocity) : 1.0;
    const double level = p.level / total * velocity * brightness;
    const double step = 2.0 * std::numbers::pi * f / kSampleRate;
    for (std::size_t i = 0; i < out.size(); ++i) {
      const double t = static_cast<double>(i) / kSampleRate;
      out[i] += static_cast<float>(level * std::exp(-rate * t) * std::sin(step * i));
    }
  }
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    double shape = std::min(1.0, t / kAttack);
    const double sinceEnd = t - (length - kDamping);
    if (sinceEnd > 0) shape *= 0.5 + 0.5 * std::cos(std::numbers::pi * sinceEnd / kDamping);
    out[i] = static_cast<float>(out[i] * shape);
  }
  return out;
}
