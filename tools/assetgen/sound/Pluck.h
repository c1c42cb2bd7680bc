#pragma once
#include "Instrument.h"

// A plucked string (Karplus-Strong): a short burst of soft noise circulating
// in a delay line one period long, losing its highs on every pass, so it
// starts bright and mellows like a harp or a bass guitar. The same seed gives
// the same note, so the generated files are reproducible.
class Pluck : public Instrument {
 public:
  // `ring`: seconds for a low note to fall by 60 dB if it is not let go.
  explicit Pluck(double ring = 2.5, unsigned seed = 1);

  Signal Play(double frequency, double held, double velocity) const override;

 private:
  double ring_;
  unsigned seed_;
};
