/*
 * Tests for Audio, a buffer of one or two channels of float frames: Add mixes a signal or another
 * Audio in at a start in seconds, with optional gain and pan, growing the buffer and summing where
 * sounds overlap, then NormalisePeak and FadeOut reshape the mix.
 */
#include "Audio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace {

TEST(AudioTest, AddingPastTheEndGrowsAndSums) {
  Audio audio(1);
  audio.Add(Signal{0.5f, 0.5f}, 0.0);
  // With gain 2 from frame 1, frame 1 sums 0.5 + 0.25 × 2 = 1.0 and frame 3 holds 0.5, four frames
  // in all.
  audio.Add(Signal{0.25f, 0.25f, 0.25f}, 1.0 / kSampleRate, 2.0);
  ASSERT_EQ(audio.Frames(), 4u);
  EXPECT_FLOAT_EQ(audio.At(0, 0), 0.5f);
  EXPECT_FLOAT_EQ(audio.At(1, 0), 1.0f);
  EXPECT_FLOAT_EQ(audio.At(3, 0), 0.5f);

  Audio other(1);
  other.Add(Signal{0.1f}, 0.0);
  // Frame 5 lies past the end, so frame 4 is padded with silence.
  audio.Add(other, 5.0 / kSampleRate, 3.0);
  ASSERT_EQ(audio.Frames(), 6u);
  EXPECT_FLOAT_EQ(audio.At(4, 0), 0.0f);
  EXPECT_FLOAT_EQ(audio.At(5, 0), 0.3f);
  EXPECT_THROW(audio.Add(Audio(2), 0.0), std::invalid_argument);
  EXPECT_THROW(Audio(3), std::invalid_argument);
}

TEST(AudioTest, PanKeepsThePowerAndPlacesTheSound) {
  const struct {
    double pan;
    float left;
    float right;
  } cases[] = {{-1.0, 1.0f, 0.0f},
               {0.0, std::sqrt(0.5f), std::sqrt(0.5f)},
               {1.0, 0.0f, 1.0f},
               {-7.0, 1.0f, 0.0f}};
  for (const auto& c : cases) {
    Audio audio(2);
    // The squares of the two gains sum to one, and a pan beyond −1 is held at full left.
    audio.Add(Signal{1.0f}, 0.0, 1.0, c.pan);
    EXPECT_NEAR(audio.At(0, 0), c.left, 1e-6) << "pan " << c.pan;
    EXPECT_NEAR(audio.At(0, 1), c.right, 1e-6) << "pan " << c.pan;
  }
  Audio mono(1);
  mono.Add(Signal{0.5f}, 0.0, 1.0, 1.0);
  EXPECT_FLOAT_EQ(mono.At(0, 0), 0.5f);
}

TEST(AudioTest, NormalisesThePeakAndLeavesSilenceAlone) {
  Audio audio(2);
  audio.Add(Signal{0.1f, -0.4f, 0.2f}, 0.0, 1.0, -1.0);
  // The 0.4 peak becomes −1 dB, about 0.891251, and 0.1 scales to a quarter of that.
  audio.NormalisePeak(-1.0);
  EXPECT_NEAR(audio.Peak(), 0.891251f, 1e-5);
  EXPECT_NEAR(audio.At(1, 0), -0.891251f, 1e-5);
  EXPECT_NEAR(audio.At(0, 0), 0.891251f / 4, 1e-5);

  Audio silence(1);
  silence.Resize(10);
  silence.NormalisePeak(-1.0);
  EXPECT_EQ(silence.Peak(), 0.0f);
  EXPECT_FALSE(std::isnan(silence.At(0, 0)));
}

TEST(AudioTest, FadeOutTouchesOnlyTheEndAndReachesZero) {
  Audio audio(2);
  audio.Add(Signal(1000, 0.5f), 0.0);
  // A 100-frame fade covers frames 900 to 999, and frame 899 keeps the centre-pan gain √0.5.
  audio.FadeOut(100.0 / kSampleRate);
  EXPECT_FLOAT_EQ(audio.At(899, 0), 0.5f * std::sqrt(0.5f));
  EXPECT_LT(audio.At(900, 1), audio.At(899, 1));
  EXPECT_EQ(audio.At(999, 0), 0.0f);
  EXPECT_EQ(audio.At(999, 1), 0.0f);
  for (std::size_t i = 901; i < 1000; ++i) EXPECT_LE(audio.At(i, 0), audio.At(i - 1, 0));

  Audio shorter(1);
  shorter.Add(Signal(10, 1.0f), 0.0);
  shorter.FadeOut(1.0);  // longer than the sound: fades all of it
  EXPECT_LT(shorter.At(0, 0), 1.0f);
  EXPECT_EQ(shorter.At(9, 0), 0.0f);
}

}  // namespace
