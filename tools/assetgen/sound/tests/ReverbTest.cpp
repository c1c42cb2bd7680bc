#include "Reverb.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace {

double Energy(const Audio& audio, double from, double to, int channel) {
  double sum = 0.0;
  for (std::size_t i = FramesIn(from); i < FramesIn(to) && i < audio.Frames(); ++i)
    sum += audio.At(i, channel) * audio.At(i, channel);
  return sum;
}

// A click through the room: the dry click stays, a decaying tail follows that
// differs between left and right, and it fits in the added length.
TEST(ReverbTest, AClickGetsADecayingStereoTail) {
  Audio click(1);
  click.Add(Signal{1.0f}, 0.0);
  const Audio wet = Reverb({.room = 0.8, .damping = 0.4, .wet = 0.5, .tail = 2.0}).Apply(click);
  ASSERT_EQ(wet.Channels(), 2);
  EXPECT_EQ(wet.Frames(), 1u + FramesIn(2.0));
  EXPECT_FLOAT_EQ(wet.At(0, 0), 1.0f);
  EXPECT_FLOAT_EQ(wet.At(0, 1), 1.0f);
  const double early = Energy(wet, 0.01, 0.3, 0);
  EXPECT_GT(early, 1e-5);
  EXPECT_LT(Energy(wet, 1.7, 2.0, 0), early / 1000);
  EXPECT_NE(Energy(wet, 0.01, 0.3, 0), Energy(wet, 0.01, 0.3, 1));
}

TEST(ReverbTest, RefusesARoomThatWouldRingForever) {
  EXPECT_THROW(Reverb({.room = 1.0}), std::invalid_argument);
  EXPECT_THROW(Reverb({.damping = 1.5}), std::invalid_argument);
}

}  // namespace
