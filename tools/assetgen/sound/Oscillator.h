#pragma once

enum class Waveform { Sine, Triangle, Saw, Square };

// A running oscillator at kSampleRate. Saw and square are band-limited
// (polyBLEP) so high notes do not alias into harsh whistles; the frequency may
// change between samples for slides and vibrato without a jump in phase.
class Oscillator {
 public:
  Oscillator(Waveform waveform, double frequency, double phase = 0.0);

  void SetFrequency(double frequency);
  // The next sample, within -1..1.
  float Next();

 private:
  Waveform waveform_;
  double phase_;      // in cycles, 0..1
  double increment_;  // cycles per sample
};
