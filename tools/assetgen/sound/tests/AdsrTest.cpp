/*
 * Checks Adsr's Level(time, held) and Length(held): the envelope's value at fixed points, that it
 * has no jump wherever the note is let go, and which settings the constructor rejects.
 */
#include "Adsr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace {

// Attack 0.1 s rises to 1, decay 0.2 s falls to sustain 0.5, and held 1.0 plus release 0.4 gives
// Length 1.4. Half way up the attack (0.05 s) the level is 0.5.
TEST(AdsrTest, RisesDecaysHoldsAndReleasesToExactlyZero) {
  const Adsr envelope(0.1, 0.2, 0.5, 0.4);
  const double held = 1.0;
  EXPECT_DOUBLE_EQ(envelope.Level(-0.01, held), 0.0);
  EXPECT_DOUBLE_EQ(envelope.Level(0.0, held), 0.0);
  EXPECT_DOUBLE_EQ(envelope.Level(0.05, held), 0.5);
  EXPECT_DOUBLE_EQ(envelope.Level(0.1, held), 1.0);
  EXPECT_DOUBLE_EQ(envelope.Level(0.3, held), 0.5);
  EXPECT_DOUBLE_EQ(envelope.Level(0.9, held), 0.5);
  EXPECT_DOUBLE_EQ(envelope.Length(held), 1.4);
  EXPECT_NEAR(envelope.Level(1.4 - 1e-9, held), 0.0, 1e-12);
  EXPECT_DOUBLE_EQ(envelope.Level(1.4, held), 0.0);
  EXPECT_DOUBLE_EQ(envelope.Level(5.0, held), 0.0);
}

// A jump in level is a click: wherever the note is let go, the release must
// start from the level the note had, and decay and release only fall.
TEST(AdsrTest, NoJumpWhereverTheNoteIsLetGo) {
  const Adsr envelope(0.1, 0.2, 0.5, 0.4);
  for (double held : {0.0, 0.03, 0.1, 0.17, 0.3, 0.8}) {
    const double step = 1e-4;
    double previous = envelope.Level(0.0, held);
    // The loop steps 0.1 ms from start to just past the end. A change over 0.002 in one step fails
    // the test.
    for (double t = step; t < envelope.Length(held) + 0.01; t += step) {
      const double level = envelope.Level(t, held);
      EXPECT_LT(std::fabs(level - previous), 0.002) << "held " << held << " at " << t;
      // Once the attack is over, or the note is let go if that comes sooner, the level may never
      // rise.
      if (t > std::min(held, 0.1) + step) {
        EXPECT_LE(level, previous + 1e-12) << "held " << held;
      }
      previous = level;
    }
  }
}

TEST(AdsrTest, ZeroTimesAreAllowedNegativeOnesAreNot) {
  // With zero attack the level is full at once; with zero release it is silent as soon as the note
  // is let go.
  const Adsr organ(0.0, 0.0, 1.0, 0.0);
  EXPECT_DOUBLE_EQ(organ.Level(0.0, 1.0), 1.0);
  EXPECT_DOUBLE_EQ(organ.Level(1.0, 1.0), 0.0);
  EXPECT_THROW(Adsr(-0.1, 0.1, 0.5, 0.1), std::invalid_argument);
  EXPECT_THROW(Adsr(0.1, 0.1, 1.5, 0.1), std::invalid_argument);
  EXPECT_THROW(Adsr(0.1, 0.1, 0.5, -1.0), std::invalid_argument);
}

}  // namespace
