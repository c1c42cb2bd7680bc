#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "Adsr.h"
#include "OnePole.h"
#include "Oscillator.h"
#include "Pluck.h"
#include "Reverb.h"
#include "Score.h"
#include "Struck.h"
#include "effects/Effects.h"

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// A brass voice: a saw whose brightness follows its loudness (a low-pass
// that opens as the player blows), with a late, slow vibrato. The
// brightening attack is what makes it a trumpet and not an organ.
class Brass : public Instrument {
 public:
  Signal Play(double frequency, double held, double velocity) const override {
    const Adsr envelope(0.04, 0.15, 0.8, 0.12);
    Oscillator voice(Waveform::Saw, frequency);
    OnePole soften(frequency * 4);
    double open = 0.0;  // the opening low-pass, its cutoff moving with the level
    Signal out(FramesIn(envelope.Length(held)));
    for (std::size_t i = 0; i < out.size(); ++i) {
      const double t = static_cast<double>(i) / kSampleRate;
      const double level = envelope.Level(t, held);
      const double vibrato = t > 0.15 ? 0.15 * std::sin(kTwoPi * 5.5 * t) : 0.0;
      voice.SetFrequency(frequency * std::pow(2.0, vibrato / 12.0));
      const double cutoff = std::min(frequency * (1.5 + 6.0 * level), kSampleRate / 2.5);
      open += (1.0 - std::exp(-kTwoPi * cutoff / kSampleRate)) * (voice.Next() - open);
      out[i] = static_cast<float>(soften.Process(static_cast<float>(open)) * velocity * level);
    }
    return out;
  }
};

// A flute: a nearly pure tone with a little second and third harmonic, a
// breathy noise that is strongest at the start of each note, and a gentle
// vibrato.
class Flute : public Instrument {
 public:
  Signal Play(double frequency, double held, double velocity) const override {
    const Adsr envelope(0.06, 0.1, 0.85, 0.1);
    Oscillator base(Waveform::Sine, frequency), second(Waveform::Sine, 2 * frequency),
        third(Waveform::Sine, 3 * frequency);
    OnePole breath(1800);
    uint32_t noise = 12345;
    Signal out(FramesIn(envelope.Length(held)));
    for (std::size_t i = 0; i < out.size(); ++i) {
      const double t = static_cast<double>(i) / kSampleRate;
      const double wobble = std::pow(2.0, 0.12 * std::sin(kTwoPi * 5.0 * t) / 12.0);
      base.SetFrequency(frequency * wobble);
      second.SetFrequency(2 * frequency * wobble);
      third.SetFrequency(3 * frequency * wobble);
      noise = noise * 1664525u + 1013904223u;
      const float white = static_cast<float>(noise >> 8) / 8388608.0f - 1.0f;
      const double chiff = 0.015 + 0.2 * std::exp(-t * 25.0);
      const double tone = base.Next() + 0.22 * second.Next() + 0.06 * third.Next();
      out[i] = static_cast<float>((tone + chiff * breath.Process(white)) * velocity *
                                  envelope.Level(t, held));
    }
    return out;
  }
};

struct Step {
  const char* note;
  double at;  // seconds
  double held;
};

Audio Phrase(const Instrument& instrument, std::initializer_list<Step> steps, double velocity,
             double seconds) {
  Score score(60.0);  // beats are seconds
  for (const Step& s : steps) score.Note(instrument, s.note, s.at, s.held, velocity);
  Audio sound = Reverb({.room = 0.7, .damping = 0.5, .wet = 0.3, .tail = 0.4}).Apply(score.Mix());
  // A plucked string's noise burst leaves a slow offset; a gentle high-pass
  // (a DC blocker, below anything heard) takes it out.
  for (int channel = 0; channel < sound.Channels(); ++channel) {
    float previousIn = 0, previousOut = 0;
    for (std::size_t frame = 0; frame < sound.Frames(); ++frame) {
      const float in = sound.At(frame, channel);
      previousOut = in - previousIn + 0.995f * previousOut;
      previousIn = in;
      sound.At(frame, channel) = previousOut;
    }
  }
  sound.Resize(FramesIn(seconds));
  sound.FadeOut(0.2);
  return sound;
}

}  // namespace

// Each plays a short phrase that shows off what the instrument sounds like.
Audio InstrumentSound(InstrumentKind kind) {
  switch (kind) {
    case InstrumentKind::Marimba:
      // A bouncy run down and up on the wooden bars.
      return Phrase(Struck::Marimba(),
                    {{"G5", 0.0, 0.2},
                     {"E5", 0.15, 0.2},
                     {"C5", 0.3, 0.2},
                     {"E5", 0.45, 0.2},
                     {"G5", 0.6, 0.6}},
                    0.8, 1.5);
    case InstrumentKind::Bells:
      // The glockenspiel's high, long-ringing notes.
      return Phrase(Struck::Bell(), {{"C7", 0.0, 1.0}, {"G6", 0.3, 1.0}, {"E7", 0.6, 1.0}}, 0.7,
                    1.6);
    case InstrumentKind::Harp:
      // A sweep up the strings, each one left ringing.
      return Phrase(Pluck(3.0, 4),
                    {{"C4", 0.0, 1.4},
                     {"E4", 0.08, 1.3},
                     {"G4", 0.16, 1.2},
                     {"C5", 0.24, 1.1},
                     {"E5", 0.32, 1.0},
                     {"G5", 0.4, 0.9},
                     {"C6", 0.48, 0.9}},
                    0.7, 1.6);
    case InstrumentKind::Trumpet:
      // A fanfare call: "ta-ta-taa".
      return Phrase(Brass(), {{"G4", 0.0, 0.16}, {"G4", 0.2, 0.16}, {"C5", 0.4, 0.8}}, 0.8, 1.5);
    case InstrumentKind::Flute:
      // A little rising and falling tune.
      return Phrase(Flute(), {{"D5", 0.0, 0.3}, {"F#5", 0.32, 0.3}, {"A5", 0.64, 0.7}}, 0.7, 1.55);
  }
  return Audio();
}
