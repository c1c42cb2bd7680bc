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

}  // namespace

// Opening the shop: the door bell rings twice, then a bouncy marimba tune in
// F major over a plucked bass walks in and comes to rest.
Audio CansIntro() {
  const Struck marimba = Struck::Marimba();
  const Struck bell = Struck::Bell();
  const Pluck bass(1.6, 3);
  const Pad pad(Adsr(0.15, 0.4, 0.7, 0.6));
  Score score(140.0);

  score.Note(bell, "G6", 0.0, 0.5, 0.42, 0.3);
  score.Note(bell, "E6", 0.5, 1.0, 0.38, 0.3);

  const Step melody[] = {{"C5", 1.0, 0.5, 0.62}, {"F5", 1.5, 0.5, 0.66}, {"A5", 2.0, 0.5, 0.70},
                         {"G5", 2.5, 0.5, 0.60}, {"F5", 3.0, 0.5, 0.64}, {"A5", 3.5, 0.5, 0.66},
                         {"C6", 4.0, 0.5, 0.72}, {"A5", 4.5, 0.5, 0.62}, {"Bb5", 5.0, 0.5, 0.66},
                         {"G5", 5.5, 0.5, 0.62}, {"F5", 6.0, 2.0, 0.68}};
  for (const Step& s : melody) score.Note(marimba, s.note, s.beat, s.beats, s.velocity, -0.15);
  score.Note(marimba, "A5", 6.0, 2.0, 0.40, -0.15);

  const Step bassLine[] = {{"F2", 1.0, 0.8, 0.85}, {"C3", 2.0, 0.8, 0.7},  {"F2", 3.0, 0.8, 0.8},
                           {"C3", 4.0, 0.8, 0.7},  {"Bb2", 5.0, 0.4, 0.8}, {"C3", 5.5, 0.4, 0.7},
                           {"F2", 6.0, 2.0, 0.8}};
  for (const Step& s : bassLine) score.Note(bass, s.note, s.beat, s.beats, s.velocity, 0.1);

  score.Chord(pad, {"F4", "A4", "C5"}, 1.0, 3.8, 0.12, 0.2);
  score.Chord(pad, {"D4", "F4", "Bb4"}, 5.0, 0.9, 0.12, 0.2);
  score.Chord(pad, {"F4", "A4", "C5"}, 6.0, 1.6, 0.13, 0.2);

  Audio tune = Reverb({.room = 0.78, .damping = 0.5, .wet = 0.7, .tail = 1.0}).Apply(score.Mix());
  tune.Resize(FramesIn(3.7));
  tune.FadeOut(0.9);
  return tune;
}

// The end of a game run: "ta-da-da-daa!" up the C chord to a held top note
// with the whole band and a bell sparkle on it.
Audio CansEnd() {
  const Struck marimba = Struck::Marimba();
  const Struck bell = Struck::Bell();
  const Pluck bass(1.8, 5);
  const Pad pad(Adsr(0.08, 0.4, 0.75, 0.8));
  Score score(150.0);

  const Step melody[] = {{"C5", 0.0, 0.33, 0.62},   {"E5", 0.333, 0.33, 0.64},
                         {"G5", 0.667, 0.33, 0.66}, {"C6", 1.0, 0.7, 0.74},
                         {"G5", 1.75, 0.25, 0.60},  {"C6", 2.0, 2.0, 0.76}};
  for (const Step& s : melody) score.Note(marimba, s.note, s.beat, s.beats, s.velocity, -0.15);
  score.Chord(marimba, {"E5", "G5"}, 2.0, 2.0, 0.42, 0.15);

  score.Note(bass, "C3", 0.0, 0.9, 0.8);
  score.Note(bass, "G2", 1.0, 0.9, 0.75);
  score.Note(bass, "C3", 2.0, 2.5, 0.85);
  score.Chord(pad, {"C4", "E4", "G4", "C5"}, 2.0, 1.5, 0.16, 0.1);

  // The sparkle runs up and across, left to right.
  const Step sparkle[] = {{"G6", 2.1, 2.0, 0.22}, {"C7", 2.25, 2.0, 0.20}, {"E7", 2.4, 2.0, 0.18}};
  double pan = -0.3;
  for (const Step& s : sparkle) {
    score.Note(bell, s.note, s.beat, s.beats, s.velocity, pan);
    pan += 0.3;
  }
  score.Note(bell, "C6", 2.0, 2.0, 0.30, 0.1);

  Audio fanfare = Reverb({.room = 0.8, .damping = 0.5, .wet = 0.8, .tail = 1.0}).Apply(score.Mix());
  fanfare.Resize(FramesIn(2.8));
  fanfare.FadeOut(1.0);
  return fanfare;
}
