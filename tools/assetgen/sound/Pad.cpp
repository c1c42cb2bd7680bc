/*
 * Plays a pad note as three slightly detuned saws, summed, low-passed twice and shaped by velocity
 * and the envelope.
 */
#include "Pad.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "OnePole.h"
#include "Oscillator.h"

Pad::Pad(Adsr envelope) : envelope_(envelope) {}

Signal Pad::Play(double frequency, double held, double velocity) const {
  struct Voice {
    double cents;
    double phase;
  };
  // Detuning by -6, 0 and +6 cents with staggered starting phases keeps the three voices from
  // starting in step.
  constexpr std::array<Voice, 3> kVoices = {{{-6.0, 0.0}, {0.0, 0.37}, {6.0, 0.71}}};
  std::vector<Oscillator> voices;
  for (const Voice& v : kVoices)
    voices.emplace_back(Waveform::Saw, frequency * std::pow(2.0, v.cents / 1200.0), v.phase);
  // Brighter for louder notes, never harsh.
  const double cutoff = std::min(frequency * (2.0 + 2.0 * velocity), 2500.0);
  // For 220 Hz at velocity 0.5 the cutoff is 660 Hz; the two poles in series give a 12 dB per
  // octave slope.
  OnePole first(cutoff);
  OnePole second(cutoff);
  // The signal is sized for held plus release, so the whole release tail is included.
  Signal out(FramesIn(envelope_.Length(held)));
  for (std::size_t i = 0; i < out.size(); ++i) {
    float sum = 0.0f;
    for (Oscillator& voice : voices) sum += voice.Next();
    const double t = static_cast<double>(i) / kSampleRate;
    const float filtered = second.Process(first.Process(sum / 3.0f));
    out[i] = static_cast<float>(filtered * velocity * envelope_.Level(t, held));
  }
  return out;
}
