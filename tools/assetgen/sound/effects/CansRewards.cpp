#include "Pad.h"
#include "Reverb.h"
#include "Score.h"
#include "Slide.h"
#include "Struck.h"
#include "effects/Effects.h"

namespace {

struct Step {
  const char* note;
  double at;  // seconds
  double held;
  double velocity;
  double pan;
};

}  // namespace

// The cactus grows in three springy boings, each higher than the last, pops
// open its flower and gets a little marimba flourish.
Audio CactusReward() {
  const Slide boing({.waveform = Waveform::Triangle,
                     .from = 0.5,
                     .glide = 0.35,
                     .wobble = 2.5,
                     .wobbleRate = 11.0,
                     .envelope = Adsr(0.01, 0.15, 0.6, 0.15)});
  const Slide pop({.waveform = Waveform::Sine,
                   .from = 0.35,
                   .glide = 0.04,
                   .envelope = Adsr(0.002, 0.05, 0.0, 0.02)});
  const Struck marimba = Struck::Marimba();
  const Struck bell = Struck::Bell();
  Score score(60.0);  // beats are seconds

  const Step boings[] = {
      {"C4", 0.0, 0.3, 0.55, -0.3}, {"G4", 0.45, 0.3, 0.55, 0.0}, {"C5", 0.9, 0.35, 0.55, 0.3}};
  for (const Step& s : boings) score.Note(boing, s.note, s.at, s.held, s.velocity, s.pan);
  score.Note(pop, "G5", 1.42, 0.05, 0.9);

  const Step flourish[] = {
      {"C6", 1.52, 0.1, 0.55, -0.2}, {"E6", 1.59, 0.1, 0.58, 0.0}, {"G6", 1.66, 0.1, 0.60, 0.2}};
  for (const Step& s : flourish) score.Note(marimba, s.note, s.at, s.held, s.velocity, s.pan);
  score.Note(bell, "C7", 1.73, 0.8, 0.28, 0.2);
  score.Note(marimba, "C6", 1.73, 0.6, 0.45, 0.0);

  Audio cactus = Reverb({.room = 0.75, .damping = 0.5, .wet = 0.5, .tail = 0.8}).Apply(score.Mix());
  cactus.Resize(FramesIn(2.7));
  cactus.FadeOut(0.8);
  return cactus;
}

// Stars: a sweep of little bells up the pentatonic scale from left to right,
// then scattered twinkles over a soft chord, fading into the night.
Audio StarsReward() {
  const Struck bell = Struck::Bell();
  const Pad pad(Adsr(0.3, 0.5, 0.7, 0.8));
  Score score(60.0);  // beats are seconds

  const char* const sweep[] = {"G5", "A5", "C6", "D6", "E6", "G6", "A6", "C7", "D7", "E7"};
  for (int i = 0; i < 10; ++i)
    score.Note(bell, sweep[i], 0.07 * i, 0.8, 0.30 - 0.01 * i, -0.6 + 1.2 * i / 9.0);

  // Written out rather than drawn at random: the same twinkles on every build.
  const Step twinkles[] = {{"C7", 0.85, 0.6, 0.20, 0.5}, {"G6", 1.00, 0.6, 0.18, -0.4},
                           {"E7", 1.12, 0.6, 0.16, 0.2}, {"A6", 1.28, 0.6, 0.18, -0.6},
                           {"D7", 1.40, 0.6, 0.15, 0.6}, {"E6", 1.55, 0.6, 0.20, -0.1},
                           {"G6", 1.68, 0.6, 0.16, 0.4}, {"C7", 1.85, 0.9, 0.18, -0.3}};
  for (const Step& s : twinkles) score.Note(bell, s.note, s.at, s.held, s.velocity, s.pan);
  score.Chord(pad, {"C5", "E5", "G5"}, 0.2, 1.6, 0.10);

  Audio stars = Reverb({.room = 0.85, .damping = 0.4, .wet = 0.9, .tail = 1.2}).Apply(score.Mix());
  stars.Resize(FramesIn(2.8));
  stars.FadeOut(1.0);
  return stars;
}
