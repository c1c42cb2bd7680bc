#include "Oscillator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Audio.h"

namespace {

// One second of each waveform: right pitch, within full scale, no offset.
TEST(OscillatorTest, EveryWaveformHasItsPitchRangeAndNoOffset) {
  for (Waveform waveform : {Waveform::Sine, Waveform::Triangle, Waveform::Saw, Waveform::Square}) {
    Oscillator oscillator(waveform, 441.0, 0.25);
    int rises = 0;
    double sum = 0.0;
    float peak = 0.0f;
    float previous = oscillator.Next();
    for (int i = 1; i < kSampleRate; ++i) {
      const float sample = oscillator.Next();
      if (previous < 0.0f && sample >= 0.0f) ++rises;
      sum += sample;
      peak = std::max(peak, std::fabs(sample));
      previous = sample;
    }
    const int index = static_cast<int>(waveform);
    EXPECT_NEAR(rises, 441, 1) << "waveform " << index;
    EXPECT_LE(peak, 1.0f + 1e-6f) << "waveform " << index;
    EXPECT_GT(peak, 0.9f) << "waveform " << index;
    EXPECT_NEAR(sum / kSampleRate, 0.0, 0.01) << "waveform " << index;
  }
}

// A frequency change keeps the phase: a slide has no jump in the wave, only
// steps a sine of the highest frequency reached can make (2 pi f / rate).
TEST(OscillatorTest, ChangingFrequencyKeepsTheWaveContinuous) {
  Oscillator oscillator(Waveform::Sine, 200.0);
  const float largestStep = 2.0f * std::numbers::pi_v<float> * 550.0f / kSampleRate;
  float previous = oscillator.Next();
  for (int i = 0; i < 4000; ++i) {
    if (i % 500 == 0) oscillator.SetFrequency(200.0 + i / 10.0);
    const float sample = oscillator.Next();
    EXPECT_LE(std::fabs(sample - previous), largestStep) << "at sample " << i;
    previous = sample;
  }
}

}  // namespace
