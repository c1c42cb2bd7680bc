#pragma once

// A gentle one-pole low-pass filter (6 dB per octave) at kSampleRate: it
// softens bright waveforms and noise into warm tones without ringing.
class OnePole {
 public:
  explicit OnePole(double cutoff);

  float Process(float input);

 private:
  double coefficient_;
  double state_ = 0.0;
};
