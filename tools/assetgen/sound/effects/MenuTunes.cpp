#include <stdexcept>

#include "Pad.h"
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

void Play(Score& score, const Instrument& instrument, std::initializer_list<Step> steps,
          double pan) {
  for (const Step& s : steps) score.Note(instrument, s.note, s.beat, s.beats, s.velocity, pan);
}

// Joins the notes in a soft room and lets the last chord ring out to `length`.
Audio Finish(const Score& score, double length, double fade) {
  Audio tune = Reverb({.room = 0.82, .damping = 0.5, .wet = 1.0, .tail = 1.6}).Apply(score.Mix());
  tune.Resize(FramesIn(length));
  tune.FadeOut(fade);
  return tune;
}

// Morning: an unhurried marimba tune in F major, F - Bb - C - F, over a
// plucked bass and a warm pad.
Audio Morning() {
  const Struck marimba = Struck::Marimba();
  const Struck bell = Struck::Bell();
  const Pluck bass(2.0, 7);
  const Pad pad;
  Score score(96.0);
  Play(score, marimba,
       {{"A5", 0.0, 1.0, 0.55},
        {"C6", 1.0, 0.5, 0.58},
        {"A5", 1.5, 0.5, 0.50},
        {"D6", 2.0, 1.0, 0.58},
        {"Bb5", 3.0, 1.0, 0.52},
        {"G5", 4.0, 0.5, 0.52},
        {"A5", 4.5, 0.5, 0.50},
        {"Bb5", 5.0, 0.5, 0.54},
        {"G5", 5.5, 0.5, 0.50},
        {"F5", 6.0, 2.5, 0.55},
        {"A5", 6.0, 2.5, 0.38}},
       -0.15);
  Play(score, bass,
       {{"F2", 0.0, 0.9, 0.7},
        {"C3", 1.0, 0.9, 0.55},
        {"Bb2", 2.0, 0.9, 0.7},
        {"F2", 3.0, 0.9, 0.55},
        {"C3", 4.0, 0.9, 0.7},
        {"G2", 5.0, 0.9, 0.55},
        {"F2", 6.0, 3.0, 0.7}},
       0.1);
  score.Chord(pad, {"F4", "A4", "C5"}, 0.0, 1.8, 0.12, 0.2);
  score.Chord(pad, {"D4", "F4", "Bb4"}, 2.0, 1.8, 0.12, 0.2);
  score.Chord(pad, {"C4", "E4", "G4"}, 4.0, 1.8, 0.12, 0.2);
  score.Chord(pad, {"F4", "A4", "C5"}, 6.0, 2.4, 0.14, 0.2);
  score.Note(bell, "F6", 6.0, 2.5, 0.20, 0.25);
  return Finish(score, 6.6, 2.0);
}

// Harp: plucked arpeggios in G major, G - Em - C - D, under a slow bell tune,
// closing on a rolled G chord.
Audio Harp() {
  const Struck bell = Struck::Bell();
  const Pluck harp(2.2, 11);
  const Pad pad(Adsr(0.5, 0.6, 0.7, 1.0));
  Score score(88.0);
  Play(score, harp,
       {{"G3", 0.0, 0.5, 0.55},
        {"D4", 0.5, 0.5, 0.45},
        {"B4", 1.0, 0.5, 0.50},
        {"D4", 1.5, 0.5, 0.45},
        {"E3", 2.0, 0.5, 0.55},
        {"B3", 2.5, 0.5, 0.45},
        {"G4", 3.0, 0.5, 0.50},
        {"B3", 3.5, 0.5, 0.45},
        {"C3", 4.0, 0.5, 0.55},
        {"G3", 4.5, 0.5, 0.45},
        {"D3", 5.0, 0.5, 0.55},
        {"A3", 5.5, 0.5, 0.45},
        {"G2", 6.0, 3.0, 0.60},
        {"D3", 6.08, 3.0, 0.50},
        {"B3", 6.16, 3.0, 0.48},
        {"G4", 6.24, 3.0, 0.46},
        {"D5", 6.32, 3.0, 0.44}},
       0.25);
  Play(score, bell,
       {{"B5", 0.0, 1.0, 0.30},
        {"D6", 1.0, 1.0, 0.28},
        {"B5", 2.0, 1.0, 0.28},
        {"G5", 3.0, 1.0, 0.28},
        {"E6", 4.0, 0.5, 0.28},
        {"D6", 4.5, 0.5, 0.26},
        {"C6", 5.0, 0.5, 0.26},
        {"A5", 5.5, 0.5, 0.26},
        {"B5", 6.0, 3.0, 0.30},
        {"G6", 6.4, 3.0, 0.14}},
       -0.2);
  score.Chord(pad, {"G3", "B3", "D4"}, 0.0, 1.8, 0.07, -0.1);
  score.Chord(pad, {"E3", "G3", "B3"}, 2.0, 1.8, 0.07, -0.1);
  score.Chord(pad, {"C4", "E4", "G4"}, 4.0, 0.9, 0.07, -0.1);
  score.Chord(pad, {"D4", "F#4", "A4"}, 5.0, 0.9, 0.07, -0.1);
  score.Chord(pad, {"G3", "B3", "D4"}, 6.0, 2.0, 0.08, -0.1);
  return Finish(score, 6.8, 2.2);
}

// Lullaby: a slow waltz in D major, D - G - A - D, the melody on marimba with
// soft chords on beats two and three and a bell on the last note.
Audio Lullaby() {
  const Struck marimba = Struck::Marimba();
  const Struck bell = Struck::Bell();
  const Pluck bass(2.2, 13);
  const Pad pad(Adsr(0.4, 0.6, 0.7, 1.0));
  Score score(108.0);
  Play(score, marimba,
       {{"F#5", 0.0, 2.0, 0.52},
        {"A5", 2.0, 1.0, 0.48},
        {"B5", 3.0, 2.0, 0.52},
        {"G5", 5.0, 1.0, 0.46},
        {"E5", 6.0, 1.0, 0.48},
        {"A5", 7.0, 1.0, 0.48},
        {"C#6", 8.0, 1.0, 0.50},
        {"D6", 9.0, 3.0, 0.52}},
       -0.1);
  // Oom-pah-pah: the chord tones a little quieter, on the right.
  Play(score, marimba,
       {{"F#4", 1.0, 0.8, 0.26},
        {"A4", 1.0, 0.8, 0.24},
        {"F#4", 2.0, 0.8, 0.24},
        {"A4", 2.0, 0.8, 0.22},
        {"G4", 4.0, 0.8, 0.26},
        {"B4", 4.0, 0.8, 0.24},
        {"G4", 5.0, 0.8, 0.24},
        {"B4", 5.0, 0.8, 0.22},
        {"E4", 7.0, 0.8, 0.26},
        {"G4", 7.0, 0.8, 0.24},
        {"E4", 8.0, 0.8, 0.24},
        {"G4", 8.0, 0.8, 0.22}},
       0.25);
  Play(score, bass,
       {{"D3", 0.0, 1.2, 0.6}, {"G2", 3.0, 1.2, 0.6}, {"A2", 6.0, 1.2, 0.6}, {"D3", 9.0, 3.0, 0.6}},
       0.0);
  score.Chord(pad, {"D4", "F#4", "A4"}, 0.0, 2.8, 0.08, -0.2);
  score.Chord(pad, {"D4", "G4", "B4"}, 3.0, 2.8, 0.08, -0.2);
  score.Chord(pad, {"C#4", "E4", "A4"}, 6.0, 2.8, 0.08, -0.2);
  score.Chord(pad, {"D4", "F#4", "A4"}, 9.0, 2.5, 0.09, -0.2);
  score.Note(bell, "D6", 9.0, 3.0, 0.22, 0.2);
  score.Note(bell, "A6", 9.3, 3.0, 0.12, -0.2);
  return Finish(score, 7.6, 2.2);
}

}  // namespace

Audio MenuTune(int variant) {
  switch (variant) {
    case 0:
      return Morning();
    case 1:
      return Harp();
    case 2:
      return Lullaby();
    default:
      throw std::invalid_argument("menu tunes are 0 to 2");
  }
}
