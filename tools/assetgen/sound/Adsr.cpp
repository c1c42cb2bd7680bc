/*
 * Evaluates the envelope piecewise: Held covers attack and decay while the note is held, and Level
 * adds a release curve that starts from Held at the moment of letting go.
 */
#include "Adsr.h"

#include <algorithm>
#include <stdexcept>

Adsr::Adsr(double attack, double decay, double sustain, double release)
    : attack_(attack), decay_(decay), sustain_(sustain), release_(release) {
  if (attack < 0 || decay < 0 || release < 0 || sustain < 0 || sustain > 1)
    throw std::invalid_argument("envelope times must be >= 0 and sustain within 0-1");
}

double Adsr::Held(double t) const {
  if (t < attack_) return t / attack_;
  if (t < attack_ + decay_) {
    const double left = 1.0 - (t - attack_) / decay_;
    return sustain_ + (1.0 - sustain_) * left * left;
  }
  return sustain_;
}

double Adsr::Level(double t, double held) const {
  if (t < 0) return 0.0;
  held = std::max(0.0, held);
  if (t < held) return Held(t);
  if (t >= held + release_) return 0.0;
  // With attack 0.1, decay 0.2, sustain 0.5 and release 0.3, a note held 0.05 s stands at 0.5; at
  // t = 0.2, left is 0.5, giving 0.125.
  const double left = 1.0 - (t - held) / release_;
  return Held(held) * left * left;
}
