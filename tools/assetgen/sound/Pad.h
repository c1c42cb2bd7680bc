#pragma once
#include "Adsr.h"
#include "Instrument.h"

// A soft synth pad: three slightly detuned saws, so the chord slowly moves,
// through two gentle low-pass stages that keep only the warm lower harmonics,
// shaped by a slow envelope. For chords under a tune.
class Pad : public Instrument {
 public:
  explicit Pad(Adsr envelope = Adsr(0.35, 0.6, 0.75, 0.9));

  Signal Play(double frequency, double held, double velocity) const override;

 private:
  Adsr envelope_;
};
