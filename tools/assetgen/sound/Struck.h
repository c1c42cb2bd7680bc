#pragma once
#include <vector>

#include "Instrument.h"

// A struck instrument (a bar or a bell): a sum of sine partials that each
// ring down at their own rate, the higher ones faster, as wood and metal do.
// Lower notes ring longer. A note held shorter than its ring is damped
// smoothly at its end; a held note simply rings out.
class Struck : public Instrument {
 public:
  struct Partial {
    double ratio;  // frequency as a multiple of the note's
    double level;  // relative to the first partial
    double decay;  // seconds to fall by 60 dB, at middle C
  };

  explicit Struck(std::vector<Partial> partials);

  // Warm wooden bars: a strong fundamental, overtones near 4x and 10x that
  // fade at once and give the mallet's knock.
  static Struck Marimba();
  // A soft glockenspiel-like bell with a long, gently shimmering ring.
  static Struck Bell();

  Signal Play(double frequency, double held, double velocity) const override;

 private:
  std::vector<Partial> partials_;
};
