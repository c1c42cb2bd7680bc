#include <cmath>
#include <cstdint>
#include <numbers>

#include "OnePole.h"
#include "Oscillator.h"
#include "Pluck.h"
#include "Reverb.h"
#include "Score.h"
#include "Struck.h"
#include "effects/Effects.h"

namespace {

struct Step {
  const char* note;
  double beat;
  double beats;
  double velocity;
};

Audio Finished(const Audio& dry, double seconds, double fade) {
  Audio wet = Reverb({.room = 0.6, .damping = 0.5, .wet = 0.4, .tail = 0.6}).Apply(dry);
  wet.Resize(FramesIn(seconds));
  wet.FadeOut(fade);
  return wet;
}

// One squawk: a harsh, buzzing voice that jumps up and falls away, rasped
// by a fast flutter of its loudness, the way a parrot's throat rattles.
Signal Squawk(double seconds, double high, double low, uint32_t seed) {
  Signal out(FramesIn(seconds));
  Oscillator saw(Waveform::Saw, high), square(Waveform::Square, high * 1.01);
  OnePole upper(4200), lower(900);
  uint32_t noise = seed;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate / seconds;  // 0..1
    // Up fast over the first fifth, then down to low.
    const double pitch =
        t < 0.2 ? low + (high - low) * (t / 0.2) : high - (high - low) * (t - 0.2) / 0.8;
    saw.SetFrequency(pitch);
    square.SetFrequency(pitch * 1.01);
    noise = noise * 1664525u + 1013904223u;
    const float white = static_cast<float>(noise >> 8) / 8388608.0f - 1.0f;
    const float voice = 0.6f * saw.Next() + 0.3f * square.Next() + 0.25f * white;
    // A band of the voice, as a beak's small mouth passes it.
    const float band = upper.Process(voice) - lower.Process(voice);
    const double rasp = 0.65 + 0.35 * std::sin(2 * std::numbers::pi * 75 * t * seconds);
    const double envelope =
        std::sin(std::numbers::pi * std::min(1.0, t * 1.1)) * (t < 0.05 ? t / 0.05 : 1.0);
    out[i] = static_cast<float>(band * rasp * envelope);
  }
  return out;
}

}  // namespace

// The parrot: "rah-RAAK ... raak", two quick squawks and a longer one.
Audio ParrotSquawk() {
  Audio call(1);
  call.Add(Squawk(0.16, 1500, 1000, 11), 0.0, 0.8);
  call.Add(Squawk(0.32, 2100, 1150, 12), 0.2);
  call.Add(Squawk(0.36, 1900, 1000, 13), 0.75, 0.9);
  call.Resize(FramesIn(1.2));
  call.FadeOut(0.05);
  return call;
}

// Opening the zoo: a jaunty safari march on marimba over a plucked bass,
// with a bell calling like a bird at the end.
Audio ZooIntro() {
  const Struck marimba = Struck::Marimba();
  const Struck bell = Struck::Bell();
  const Pluck bass(1.4, 5);
  Score score(150.0);
  const Step tune[] = {{"C5", 0, 0.5, 0.6},  {"E5", 0.5, 0.5, 0.6}, {"G5", 1, 1, 0.7},
                       {"A5", 2, 0.5, 0.6},  {"G5", 2.5, 0.5, 0.6}, {"E5", 3, 1, 0.65},
                       {"F5", 4, 0.5, 0.6},  {"A5", 4.5, 0.5, 0.6}, {"C6", 5, 1, 0.7},
                       {"B5", 6, 0.5, 0.6},  {"G5", 6.5, 0.5, 0.6}, {"D5", 7, 1, 0.6},
                       {"E5", 8, 0.5, 0.65}, {"G5", 8.5, 0.5, 0.6}, {"C6", 9, 2, 0.75}};
  for (const Step& s : tune) score.Note(marimba, s.note, s.beat, s.beats, s.velocity, -0.1);
  const Step bassLine[] = {{"C3", 0, 1, 0.8}, {"G2", 1, 1, 0.7}, {"C3", 2, 1, 0.8},
                           {"G2", 3, 1, 0.7}, {"F2", 4, 1, 0.8}, {"C3", 5, 1, 0.7},
                           {"G2", 6, 1, 0.8}, {"D3", 7, 1, 0.7}, {"C3", 8, 3, 0.85}};
  for (const Step& s : bassLine) score.Note(bass, s.note, s.beat, s.beats, s.velocity, 0.15);
  score.Note(bell, "G7", 9.0, 1, 0.2, 0.4);
  score.Note(bell, "E7", 9.5, 1.5, 0.2, 0.4);
  return Finished(score.Mix(), 5.2, 0.8);
}

// The end of a zoo run: a cheerful run up to a bright chord.
Audio ZooEnd() {
  const Struck marimba = Struck::Marimba();
  const Struck bell = Struck::Bell();
  const Pluck bass(1.8, 9);
  Score score(160.0);
  const char* run[] = {"G4", "C5", "E5", "G5", "E5", "G5", "C6"};
  for (int i = 0; i < 7; ++i) score.Note(marimba, run[i], i * 0.33, 0.33, 0.55 + 0.03 * i, -0.1);
  score.Chord(marimba, {"E5", "G5", "C6"}, 2.4, 2.0, 0.55, 0.1);
  score.Note(bass, "C3", 2.4, 2.0, 0.85);
  score.Note(bell, "C7", 2.45, 2.0, 0.25, 0.3);
  return Finished(score.Mix(), 2.9, 0.9);
}
