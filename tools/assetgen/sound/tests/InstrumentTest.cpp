#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "Note.h"
#include "Pad.h"
#include "Pluck.h"
#include "Slide.h"
#include "Struck.h"

namespace {

// The frequency within a semitone of `near` where the first `seconds` of the
// signal have the most energy, to a cent (Hann-windowed single-bin DFT). A
// short window merges close partials, such as detuned voices, into one peak
// at their centre.
double StrongestFrequency(const Signal& signal, double near, double seconds) {
  const std::size_t n = std::min(signal.size(), FramesIn(seconds));
  double best = near;
  double bestPower = -1.0;
  for (int cents = -100; cents <= 100; ++cents) {
    const double f = near * std::pow(2.0, cents / 1200.0);
    double re = 0.0;
    double im = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
      const double window = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / n);
      const double angle = 2.0 * std::numbers::pi * f * i / kSampleRate;
      re += signal[i] * window * std::cos(angle);
      im += signal[i] * window * std::sin(angle);
    }
    if (re * re + im * im > bestPower) {
      bestPower = re * re + im * im;
      best = f;
    }
  }
  return best;
}

double Cents(double f, double reference) {
  return 1200.0 * std::log2(f / reference);
}

struct Named {
  std::string name;
  std::shared_ptr<Instrument> instrument;
  double tuningCents;   // the pad's detuned voices spread it by design
  double settle = 0.0;  // seconds before the pitch sits on the note
};

// A slide that starts a fifth below, wobbling on the way up, as a boing does.
Slide::Settings Boing() {
  return {.waveform = Waveform::Triangle, .from = 2.0 / 3.0, .glide = 0.2, .wobble = 2.0};
}

std::vector<Named> Instruments() {
  return {{"marimba", std::make_shared<Struck>(Struck::Marimba()), 3.0},
          {"bell", std::make_shared<Struck>(Struck::Bell()), 3.0},
          {"pluck", std::make_shared<Pluck>(), 3.0},
          {"pad", std::make_shared<Pad>(), 7.0},
          {"slide", std::make_shared<Slide>(Boing()), 3.0, 0.2}};
}

// Out of tune notes spoil every tune; the plucked string is the one whose
// tuning comes from a delay length rather than a formula.
TEST(InstrumentTest, NotesAreInTune) {
  for (const Named& named : Instruments()) {
    for (const char* note : {"C3", "A4", "E6"}) {
      const double f = Frequency(note);
      const Signal played = named.instrument->Play(f, 0.5, 0.8);
      const Signal signal(played.begin() + FramesIn(named.settle), played.end());
      EXPECT_NEAR(Cents(StrongestFrequency(signal, f, 0.15), f), 0.0, named.tuningCents)
          << named.name << " " << note;
    }
  }
}

// Every note starts and ends at silence (no click), stays within full scale
// and lasts no longer than its hold and release.
TEST(InstrumentTest, NotesStartAndEndQuietlyWithinFullScale) {
  for (const Named& named : Instruments()) {
    for (double held : {0.05, 0.4, 3.0}) {
      const Signal signal = named.instrument->Play(Frequency("G4"), held, 1.0);
      const std::string what = named.name + " held " + std::to_string(held);
      ASSERT_GT(signal.size(), 100u) << what;
      EXPECT_LT(std::fabs(signal.front()), 0.01f) << what;
      EXPECT_LT(std::fabs(signal.back()), 0.001f) << what;
      float peak = 0.0f;
      for (float s : signal) peak = std::max(peak, std::fabs(s));
      EXPECT_LE(peak, 1.0f) << what;
      if (held >= 0.4) {
        EXPECT_GT(peak, 0.2f) << what;
      }
      EXPECT_LE(signal.size(), FramesIn(held + 1.0)) << what;
    }
  }
}

TEST(InstrumentTest, SofterNotesAreQuieter) {
  for (const Named& named : Instruments()) {
    const auto energy = [&](double velocity) {
      double sum = 0.0;
      for (float s : named.instrument->Play(Frequency("C5"), 0.3, velocity)) sum += s * s;
      return sum;
    };
    EXPECT_LT(energy(0.3), energy(0.9) / 4) << named.name;
  }
}

// A slide begins at its starting pitch, not on the note, and gets there:
// the pitch of a sine from its rising zero crossings, early and late.
TEST(InstrumentTest, ASlideGoesFromItsStartingPitchToTheNote) {
  const auto pitch = [](const Signal& signal, double from, double to) {
    std::vector<double> crossings;
    for (std::size_t i = FramesIn(from); i + 1 < std::min(FramesIn(to), signal.size()); ++i)
      if (signal[i] <= 0.0f && signal[i + 1] > 0.0f)
        crossings.push_back(i + signal[i] / (signal[i] - signal[i + 1]));
    return (crossings.size() - 1) * kSampleRate / (crossings.back() - crossings.front());
  };
  const double f = Frequency("A5");
  for (double from : {0.5, 1.5}) {
    const Slide slide({.waveform = Waveform::Sine, .from = from, .glide = 2.0});
    const Signal signal = slide.Play(f, 2.5, 0.8);
    EXPECT_NEAR(Cents(pitch(signal, 0.002, 0.014), f * from), 0.0, 40.0) << from;
    EXPECT_NEAR(Cents(pitch(signal, 2.0, 2.4), f), 0.0, 15.0) << from;
  }
}

}  // namespace
