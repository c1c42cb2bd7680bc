#include "Slide.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

Slide::Slide(Settings settings) : settings_(settings) {
  if (settings.from <= 0 || settings.glide <= 0)
    throw std::invalid_argument("a slide starts above 0 Hz and takes some time");
}

Signal Slide::Play(double frequency, double held, double velocity) const {
  // Pitch and wobble both fall off as exp(-5 t / glide): under 1 % of the
  // starting offset is left when the glide time is up.
  const double offset = 12.0 * std::log2(settings_.from);
  const double settle = 5.0 / settings_.glide;
  Oscillator voice(settings_.waveform, frequency * settings_.from);
  Signal out(FramesIn(settings_.envelope.Length(held)));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double fade = std::exp(-settle * t);
    const double semitones =
        fade *
        (offset + settings_.wobble * std::sin(2.0 * std::numbers::pi * settings_.wobbleRate * t));
    voice.SetFrequency(frequency * std::pow(2.0, semitones / 12.0));
    out[i] = static_cast<float>(voice.Next() * velocity * settings_.envelope.Level(t, held));
  }
  return out;
}
