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

// The saucers' own voice: a sine that swoops up into its note and wobbles
// like a theremin.
Slide Swoop(double from, double glide, double wobble) {
  return Slide({.waveform = Waveform::Sine,
                .from = from,
                .glide = glide,
                .wobble = wobble,
                .wobbleRate = 9.0,
                .envelope = Adsr(0.04, 0.2, 0.75, 0.2)});
}

Audio InSpace(const Audio& dry, double seconds, double fade) {
  Audio wet = Reverb({.room = 0.85, .damping = 0.35, .wet = 0.8, .tail = 1.2}).Apply(dry);
  wet.Resize(FramesIn(seconds));
  wet.FadeOut(fade);
  return wet;
}

}  // namespace

// A saucer lights up: "woo-oo", a wobbling sine gliding up with a faint
// octave below, under a second so the next saucer's comes clear of it.
Audio UfoHum() {
  const Slide swoop = Swoop(0.6, 0.35, 1.2);
  const Slide low({.waveform = Waveform::Triangle,
                   .from = 0.6,
                   .glide = 0.35,
                   .wobble = 1.2,
                   .wobbleRate = 9.0,
                   .envelope = Adsr(0.05, 0.2, 0.6, 0.2)});
  Score score(60.0);  // beats are seconds
  score.Note(swoop, "A5", 0.0, 0.5, 0.8);
  score.Note(low, "A4", 0.0, 0.5, 0.25);
  return InSpace(score.Mix(), 0.9, 0.25);
}

// Opening the space game: a twinkle of bells over a slow pad, then the
// saucers' swoop answers twice.
Audio SpaceIntro() {
  const Struck bell = Struck::Bell();
  const Pad pad(Adsr(0.4, 0.6, 0.8, 1.0));
  const Slide swoop = Swoop(0.5, 0.4, 1.5);
  Score score(110.0);
  const Step twinkle[] = {{"E6", 0.0, 1.0, 0.5},  {"B6", 0.5, 1.0, 0.45}, {"G6", 1.0, 1.0, 0.5},
                          {"D7", 1.5, 1.0, 0.4},  {"E6", 2.0, 1.0, 0.5},  {"A6", 2.5, 1.0, 0.45},
                          {"F#6", 3.0, 1.0, 0.5}, {"B6", 3.5, 2.0, 0.45}};
  double pan = -0.5;
  for (const Step& s : twinkle) {
    score.Note(bell, s.note, s.beat, s.beats, s.velocity, pan);
    pan = -pan;
  }
  score.Chord(pad, {"E3", "B3", "G4"}, 0.0, 2.0, 0.18);
  score.Chord(pad, {"C3", "G3", "E4"}, 2.0, 2.5, 0.18);
  score.Note(swoop, "E5", 4.5, 0.8, 0.5, -0.3);
  score.Note(swoop, "B5", 5.5, 1.2, 0.55, 0.3);
  return InSpace(score.Mix(), 4.6, 1.0);
}

// The end of a space game: bells climb up the chord, the saucers swoop in
// and everything lands on one bright chord.
Audio SpaceEnd() {
  const Struck bell = Struck::Bell();
  const Struck marimba = Struck::Marimba();
  const Pad pad(Adsr(0.1, 0.4, 0.8, 0.9));
  const Slide swoop = Swoop(0.5, 0.3, 1.0);
  const Pluck bass(1.8, 9);
  Score score(140.0);
  const Step climb[] = {
      {"G5", 0.0, 0.5, 0.6}, {"B5", 0.5, 0.5, 0.62}, {"D6", 1.0, 0.5, 0.64}, {"G6", 1.5, 2.5, 0.7}};
  for (const Step& s : climb) score.Note(marimba, s.note, s.beat, s.beats, s.velocity, -0.1);
  score.Note(swoop, "D6", 0.8, 0.6, 0.35, 0.4);
  score.Note(swoop, "G6", 1.5, 1.5, 0.4, -0.4);
  score.Chord(pad, {"G3", "B3", "D4", "G4"}, 1.5, 2.0, 0.16);
  score.Note(bass, "G2", 1.5, 2.0, 0.8);
  score.Note(bell, "B6", 1.6, 2.0, 0.3, 0.3);
  score.Note(bell, "D7", 1.75, 2.0, 0.25, -0.3);
  return InSpace(score.Mix(), 2.9, 1.0);
}

// The surprises: 0 a saucer glides down and lands with a bump and a "hello"
// chirp; 1 it loops the loop, its swoop going round and round; 2 it powers
// up and rockets away, the swoop climbing out of hearing.
Audio SpaceReward(int kind) {
  Score score(60.0);  // beats are seconds
  const Struck bell = Struck::Bell();
  if (kind == 0) {
    const Slide down({.waveform = Waveform::Sine,
                      .from = 2.0,
                      .glide = 1.1,
                      .wobble = 1.0,
                      .wobbleRate = 8.0,
                      .envelope = Adsr(0.05, 0.3, 0.8, 0.2)});
    const Slide bump({.waveform = Waveform::Sine,
                      .from = 1.8,
                      .glide = 0.05,
                      .envelope = Adsr(0.002, 0.1, 0.0, 0.05)});
    const Slide chirp = Swoop(0.7, 0.08, 0.5);
    score.Note(down, "C5", 0.0, 1.2, 0.6);
    score.Note(bump, "C3", 1.25, 0.1, 0.9);
    score.Note(chirp, "G5", 1.5, 0.12, 0.5, -0.2);
    score.Note(chirp, "C6", 1.68, 0.2, 0.5, 0.2);
    score.Note(bell, "C7", 1.7, 1.0, 0.2);
  } else if (kind == 1) {
    const Slide loop = Swoop(0.5, 0.25, 2.5);
    const char* notes[] = {"C5", "G5", "C6", "G5", "C5", "G5", "E6"};
    for (int i = 0; i < 7; ++i) {
      score.Note(loop, notes[i], i * 0.28, 0.26, 0.55, i % 2 ? 0.6 : -0.6);
    }
    score.Note(bell, "E7", 1.95, 1.0, 0.3);
  } else {
    const Slide charge({.waveform = Waveform::Triangle,
                        .from = 0.5,
                        .glide = 0.9,
                        .wobble = 3.0,
                        .wobbleRate = 14.0,
                        .envelope = Adsr(0.1, 0.2, 0.8, 0.1)});
    const Slide away({.waveform = Waveform::Sine,
                      .from = 0.5,
                      .glide = 0.9,
                      .wobble = 0.8,
                      .wobbleRate = 9.0,
                      .envelope = Adsr(0.02, 0.4, 0.5, 0.6)});
    score.Note(charge, "C4", 0.0, 0.9, 0.45);
    score.Note(away, "C7", 0.9, 0.8, 0.55);
    score.Note(bell, "G6", 0.95, 1.0, 0.3, 0.4);
  }
  return InSpace(score.Mix(), 2.6, 0.8);
}
