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
  double at;  // seconds
  double held;
  double velocity;
};

// The sound of one bubble: a sine that rises quickly through its note.
Slide Bloop() {
  return Slide({.waveform = Waveform::Sine,
                .from = 0.55,
                .glide = 0.07,
                .envelope = Adsr(0.003, 0.06, 0.0, 0.03)});
}

}  // namespace

// A fish lights up: three little bubbles, each a bit higher.
Audio BubbleBloops() {
  const Slide bloop = Bloop();
  Score score(60.0);  // beats are seconds
  score.Note(bloop, "A5", 0.0, 0.07, 0.7, -0.2);
  score.Note(bloop, "D6", 0.12, 0.07, 0.6, 0.0);
  score.Note(bloop, "F#6", 0.22, 0.07, 0.55, 0.2);
  Audio bubbles =
      Reverb({.room = 0.6, .damping = 0.6, .wet = 0.35, .tail = 0.15}).Apply(score.Mix());
  bubbles.Resize(FramesIn(0.5));
  bubbles.FadeOut(0.15);
  return bubbles;
}

// Diving into the pond: bubbles, then a lazy, swaying tune in D on marimba
// over soft chords, like water moving.
Audio ThePondIntro() {
  const Slide bloop = Bloop();
  const Struck marimba = Struck::Marimba();
  const Pluck bass(2.2, 4);
  const Pad pad(Adsr(0.4, 0.6, 0.7, 0.8));
  Score score(60.0);
  for (int i = 0; i < 5; ++i)
    score.Note(bloop, i % 2 ? "E6" : "B5", i * 0.1, 0.07, 0.5, -0.4 + i * 0.2);
  const Step tune[] = {{"D5", 0.7, 0.4, 0.6},  {"F#5", 1.0, 0.4, 0.62}, {"A5", 1.3, 0.6, 0.66},
                       {"B5", 1.9, 0.3, 0.6},  {"A5", 2.2, 0.3, 0.6},   {"F#5", 2.5, 0.5, 0.6},
                       {"E5", 3.0, 0.4, 0.58}, {"D5", 3.4, 1.0, 0.62}};
  for (const Step& s : tune) score.Note(marimba, s.note, s.at, s.held, s.velocity, -0.1);
  score.Note(bass, "D3", 0.7, 1.2, 0.7);
  score.Note(bass, "A2", 1.9, 1.0, 0.65);
  score.Note(bass, "D3", 3.0, 1.5, 0.7);
  score.Chord(pad, {"D4", "F#4", "A4"}, 0.7, 3.5, 0.13, 0.2);
  Audio intro = Reverb({.room = 0.8, .damping = 0.6, .wet = 0.7, .tail = 1.0}).Apply(score.Mix());
  intro.Resize(FramesIn(4.8));
  intro.FadeOut(1.0);
  return intro;
}

// The end of a run in the pond: the tune's rising close and a splash of bubbles.
Audio ThePondEnd() {
  const Slide bloop = Bloop();
  const Struck marimba = Struck::Marimba();
  const Struck bell = Struck::Bell();
  const Pad pad(Adsr(0.1, 0.4, 0.75, 0.8));
  Score score(60.0);
  const Step tune[] = {{"A5", 0.0, 0.25, 0.62},
                       {"B5", 0.25, 0.25, 0.64},
                       {"C#6", 0.5, 0.25, 0.66},
                       {"D6", 0.75, 1.6, 0.74}};
  for (const Step& s : tune) score.Note(marimba, s.note, s.at, s.held, s.velocity);
  score.Chord(marimba, {"F#5", "A5"}, 0.75, 1.6, 0.4, 0.1);
  score.Chord(pad, {"D4", "F#4", "A4", "D5"}, 0.75, 1.5, 0.15, 0.1);
  score.Note(bell, "D7", 0.8, 1.5, 0.2, 0.3);
  for (int i = 0; i < 6; ++i)
    score.Note(bloop, i % 2 ? "A6" : "E6", 1.0 + i * 0.08, 0.07, 0.4, -0.5 + i * 0.2);
  Audio end = Reverb({.room = 0.78, .damping = 0.5, .wet = 0.65, .tail = 1.0}).Apply(score.Mix());
  end.Resize(FramesIn(3.2));
  end.FadeOut(0.9);
  return end;
}

// The crab's dance: a plucky sideways shuffle with claws clicking.
Audio CrabReward() {
  const Pluck pluck(1.2, 9);
  const Struck click({{1.0, 1.0, 0.04}, {2.7, 0.4, 0.02}});
  Score score(140.0);
  const Step steps[] = {{"E4", 0, 0.5, 0.8},    {"G4", 0.5, 0.5, 0.75}, {"E4", 1, 0.5, 0.8},
                        {"G4", 1.5, 0.5, 0.75}, {"A4", 2, 0.5, 0.8},    {"G4", 2.5, 0.5, 0.75},
                        {"E4", 3, 0.5, 0.8},    {"D4", 3.5, 0.5, 0.75}, {"E4", 4, 1.5, 0.85}};
  for (const Step& s : steps) score.Note(pluck, s.note, s.at, s.held, s.velocity, s.at / 3 - 0.6);
  for (int i = 0; i < 8; ++i)
    score.Note(click, "C7", i * 0.5 + 0.25, 0.05, 0.5, i % 2 ? 0.5 : -0.5);
  Audio crab = Reverb({.room = 0.6, .damping = 0.5, .wet = 0.35, .tail = 0.5}).Apply(score.Mix());
  crab.Resize(FramesIn(3.0));
  crab.FadeOut(0.6);
  return crab;
}

// The starfish hops: springy boings going up, and a twinkle at the top.
Audio StarfishReward() {
  const Slide boing({.waveform = Waveform::Triangle,
                     .from = 0.5,
                     .glide = 0.3,
                     .wobble = 2.0,
                     .wobbleRate = 10.0,
                     .envelope = Adsr(0.01, 0.15, 0.6, 0.15)});
  const Struck bell = Struck::Bell();
  Score score(60.0);
  const Step hops[] = {{"D4", 0.0, 0.3, 0.55}, {"A4", 0.45, 0.3, 0.55}, {"D5", 0.9, 0.35, 0.55}};
  for (const Step& s : hops) score.Note(boing, s.note, s.at, s.held, s.velocity);
  for (int i = 0; i < 4; ++i)
    score.Note(bell, i % 2 ? "A6" : "D7", 1.4 + i * 0.12, 0.8, 0.22, -0.3 + i * 0.2);
  Audio star = Reverb({.room = 0.75, .damping = 0.5, .wet = 0.5, .tail = 0.8}).Apply(score.Mix());
  star.Resize(FramesIn(2.8));
  star.FadeOut(0.8);
  return star;
}
