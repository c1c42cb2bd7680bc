#pragma once
#include "Adsr.h"
#include "Instrument.h"
#include "Oscillator.h"

// A plain voice whose pitch slides into its note: it starts at `from` times
// the note and settles on it over `glide` seconds, fast at first, with an
// optional wobble that dies away over the same time. Springy boings, pops
// and little sighs; a sine or a triangle keeps it soft.
class Slide : public Instrument {
 public:
  struct Settings {
    Waveform waveform = Waveform::Sine;
    double from = 1.0;         // starting pitch as a multiple of the note
    double glide = 0.1;        // seconds until the pitch sits on the note
    double wobble = 0.0;       // vibrato depth at the start, in semitones
    double wobbleRate = 10.0;  // vibrato speed in Hz
    Adsr envelope = Adsr(0.005, 0.1, 0.7, 0.1);
  };

  explicit Slide(Settings settings);

  Signal Play(double frequency, double held, double velocity) const override;

 private:
  Settings settings_;
};
