#include <cmath>
#include <cstdint>

#include "Adsr.h"
#include "OnePole.h"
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
  Audio wet = Reverb({.room = 0.75, .damping = 0.5, .wet = 0.5, .tail = 0.8}).Apply(dry);
  wet.Resize(FramesIn(seconds));
  wet.FadeOut(fade);
  return wet;
}

}  // namespace

// Opening the circle game: a merry-go-round waltz on marimba and plucked
// bass, going round once.
Audio CircleIntro() {
  const Struck marimba = Struck::Marimba();
  const Struck bell = Struck::Bell();
  const Pluck bass(1.6, 6);
  Score score(180.0);
  const Step tune[] = {{"G5", 0, 1, 0.65}, {"E5", 1, 1, 0.55}, {"F5", 2, 1, 0.55},
                       {"G5", 3, 1, 0.65}, {"C6", 4, 1, 0.7},  {"B5", 5, 1, 0.6},
                       {"A5", 6, 1, 0.65}, {"F5", 7, 1, 0.55}, {"D5", 8, 1, 0.55},
                       {"G5", 9, 1, 0.65}, {"E5", 10, 1, 0.6}, {"C5", 11, 1, 0.55},
                       {"C5", 12, 3, 0.65}};
  for (const Step& s : tune) score.Note(marimba, s.note, s.beat, s.beats, s.velocity, -0.1);
  const Step bassLine[] = {{"C3", 0, 1, 0.8},
                           {"C3", 3, 1, 0.7},
                           {"F2", 6, 1, 0.8},
                           {"G2", 9, 1, 0.8},
                           {"C3", 12, 3, 0.8}};
  for (const Step& s : bassLine) score.Note(bass, s.note, s.beat, s.beats, s.velocity, 0.15);
  // The "pah-pah" of the waltz.
  for (int bar = 0; bar < 4; ++bar) {
    const char* chord = bar == 2 ? "A4" : bar == 3 ? "B4" : "G4";
    score.Note(marimba, chord, bar * 3 + 1, 0.5, 0.3, 0.3);
    score.Note(marimba, chord, bar * 3 + 2, 0.5, 0.3, 0.3);
  }
  score.Note(bell, "C7", 12, 3, 0.25);
  return Finished(score.Mix(), 5.6, 1.0);
}

// The end of a circle game: a run round the circle and up, landing on a
// bright chord.
Audio CircleEnd() {
  const Struck marimba = Struck::Marimba();
  const Struck bell = Struck::Bell();
  const Pluck bass(1.8, 8);
  Score score(160.0);
  const char* run[] = {"C5", "D5", "E5", "F5", "G5", "A5", "B5", "C6"};
  for (int i = 0; i < 8; ++i) score.Note(marimba, run[i], i * 0.25, 0.25, 0.55 + 0.02 * i, -0.1);
  score.Chord(marimba, {"E5", "G5", "C6"}, 2.0, 2.0, 0.5, 0.1);
  score.Note(bass, "C3", 2.0, 2.0, 0.85);
  score.Note(bell, "E7", 2.05, 2.0, 0.25, 0.3);
  score.Note(bell, "G7", 2.2, 2.0, 0.2, -0.3);
  return Finished(score.Mix(), 2.6, 0.9);
}

// The snake surprise: a long, soft "hsss" that swells and fades, twice.
Audio SnakeHiss() {
  Audio hiss(1);
  uint32_t noise = 2024;
  OnePole bright(6500), dark(2500);
  const Adsr swell(0.25, 0.2, 0.8, 0.35);
  for (const double start : {0.0, 0.9}) {
    const double held = start == 0.0 ? 0.45 : 0.7;
    Signal breath(FramesIn(swell.Length(held)));
    for (std::size_t i = 0; i < breath.size(); ++i) {
      noise = noise * 1664525u + 1013904223u;
      const float white = static_cast<float>(noise >> 8) / 8388608.0f - 1.0f;
      // White noise less its lower part: the "s" of a hiss, not a rush.
      const float s = bright.Process(white) - dark.Process(white);
      const double t = static_cast<double>(i) / kSampleRate;
      breath[i] = static_cast<float>(s * swell.Level(t, held));
    }
    hiss.Add(breath, start);
  }
  hiss.Resize(FramesIn(2.1));
  hiss.FadeOut(0.2);
  return hiss;
}
