#include <cmath>
#include <cstdint>

#include "OnePole.h"
#include "Pad.h"
#include "Pluck.h"
#include "Reverb.h"
#include "Score.h"
#include "Slide.h"
#include "Struck.h"
#include "effects/Effects.h"

namespace {

struct Step {
  const char* note;
  double beat;
  double beats;
  double velocity;
};

// One sweep of a soft brush over canvas: noise, softened and swelling in
// and out over `seconds`. The noise is seeded, so every build sounds the same.
Signal Sweep(double seconds, double cutoff, uint32_t seed) {
  const std::size_t frames = FramesIn(seconds);
  Signal sweep(frames);
  OnePole soften(cutoff), again(cutoff * 1.5);
  for (std::size_t i = 0; i < frames; ++i) {
    seed = seed * 1664525u + 1013904223u;
    const float noise = static_cast<float>(seed >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
    const double t = static_cast<double>(i) / static_cast<double>(frames);
    const double swell = std::sin(t * 3.14159265358979) * std::sin(t * 3.14159265358979);
    sweep[i] = again.Process(soften.Process(noise)) * static_cast<float>(swell);
  }
  return sweep;
}

// The slide whistle a clown plays: a sine gliding into its note.
Slide Whistle(double from, double glide) {
  return Slide({.waveform = Waveform::Sine,
                .from = from,
                .glide = glide,
                .wobble = 0.4,
                .wobbleRate = 6.0,
                .envelope = Adsr(0.02, 0.1, 0.8, 0.1)});
}

Audio InTheRoom(const Audio& dry, double seconds, double fade) {
  Audio wet = Reverb({.room = 0.6, .damping = 0.5, .wet = 0.4, .tail = 0.6}).Apply(dry);
  wet.Resize(FramesIn(seconds));
  wet.FadeOut(fade);
  return wet;
}

}  // namespace

// The picture gets a bit more paint: swish-swish of a brush, and a little
// bell as the colour lands.
Audio BrushStrokes() {
  Audio brush;
  brush.Add(Sweep(0.28, 2500, 7), 0.0, 0.9, -0.3);
  brush.Add(Sweep(0.34, 3200, 11), 0.3, 0.9, 0.3);
  Score score(60.0);  // beats are seconds
  score.Note(Struck::Bell(), "E6", 0.62, 0.6, 0.22);
  brush.Add(score.Mix(), 0.0);
  return InTheRoom(brush, 1.1, 0.3);
}

// Opening the paint game: a bouncy little tune on marimba with plucked
// bass, and a slide whistle that says "whee".
Audio PaintIntro() {
  const Struck marimba = Struck::Marimba();
  const Pluck bass(1.6, 5);
  const Pad pad(Adsr(0.2, 0.4, 0.7, 0.6));
  Score score(150.0);
  const Step tune[] = {{"C5", 0, 0.5, 0.6},    {"E5", 0.5, 0.5, 0.6},  {"G5", 1, 1, 0.65},
                       {"A5", 2, 0.5, 0.6},    {"G5", 2.5, 0.5, 0.6},  {"E5", 3, 1, 0.6},
                       {"F5", 4, 0.5, 0.6},    {"A5", 4.5, 0.5, 0.62}, {"C6", 5, 1, 0.66},
                       {"B5", 6, 0.5, 0.6},    {"D6", 6.5, 0.5, 0.6},  {"C6", 7, 2, 0.7}};
  for (const Step& s : tune) score.Note(marimba, s.note, s.beat, s.beats, s.velocity, 0.1);
  for (int bar = 0; bar < 4; ++bar) {
    const char* roots[] = {"C3", "A2", "F2", "G2"};
    score.Note(bass, roots[bar], bar * 2.0, 0.9, 0.7, -0.1);
    score.Note(bass, roots[bar], bar * 2.0 + 1.0, 0.9, 0.5, -0.1);
  }
  score.Chord(pad, {"E4", "G4", "C5"}, 7.0, 2.0, 0.12);
  score.Note(Whistle(0.5, 0.4), "C6", 7.2, 1.0, 0.35, 0.3);
  return InTheRoom(score.Mix(), 4.6, 0.8);
}

// The clown's tune at the end of a run: an oom-pah galop on marimba and
// bass, a slide whistle swooping up and down, and a bell on the last chord.
Audio PaintEnd() {
  const Struck marimba = Struck::Marimba();
  const Struck bell = Struck::Bell();
  const Pluck bass(1.4, 3);
  const Pad pad(Adsr(0.05, 0.3, 0.8, 0.7));
  Score score(176.0);
  const Step tune[] = {{"G5", 0, 0.5, 0.6},   {"E5", 0.5, 0.5, 0.55}, {"G5", 1, 0.5, 0.6},
                       {"E5", 1.5, 0.5, 0.55}, {"G5", 2, 0.5, 0.6},    {"A5", 2.5, 0.5, 0.6},
                       {"G5", 3, 1, 0.62},     {"F5", 4, 0.5, 0.6},    {"D5", 4.5, 0.5, 0.55},
                       {"F5", 5, 0.5, 0.6},    {"D5", 5.5, 0.5, 0.55}, {"F5", 6, 0.5, 0.6},
                       {"G5", 6.5, 0.5, 0.6},  {"F5", 7, 1, 0.62},     {"E5", 8, 0.5, 0.6},
                       {"G5", 8.5, 0.5, 0.62}, {"C6", 9, 0.5, 0.66},   {"E6", 9.5, 0.5, 0.66},
                       {"C6", 10, 2, 0.72}};
  for (const Step& s : tune) score.Note(marimba, s.note, s.beat, s.beats, s.velocity, 0.1);
  const char* roots[] = {"C3", "G2", "G2", "C3", "C3"};
  const char* fifths[] = {"G3", "D3", "D3", "G3", "G3"};
  for (int bar = 0; bar < 5; ++bar) {
    score.Note(bass, roots[bar], bar * 2.0, 0.5, 0.75, -0.15);
    score.Note(bass, fifths[bar], bar * 2.0 + 1.0, 0.5, 0.55, -0.15);
  }
  score.Note(Whistle(0.5, 0.45), "G6", 3.0, 1.0, 0.3, 0.35);
  score.Note(Whistle(1.8, 0.45), "G5", 7.0, 1.0, 0.3, -0.35);
  score.Chord(pad, {"C4", "E4", "G4", "C5"}, 10.0, 2.0, 0.14);
  score.Note(bell, "G6", 10.0, 2.0, 0.3, 0.3);
  score.Note(bell, "C7", 10.25, 2.0, 0.25, -0.3);
  return InTheRoom(score.Mix(), 4.9, 0.9);
}
