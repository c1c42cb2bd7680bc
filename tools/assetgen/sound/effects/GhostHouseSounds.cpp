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
  double at;  // beats
  double held;
  double velocity;
  double pan;
};

Audio Finish(const Score& score, double seconds, double fade, double room = 0.85,
             double wet = 0.6) {
  Audio audio =
      Reverb({.room = room, .damping = 0.45, .wet = wet, .tail = fade}).Apply(score.Mix());
  audio.Resize(FramesIn(seconds));
  audio.FadeOut(fade);
  return audio;
}

}  // namespace

// Up to the old house: a tiptoeing minor tune, plucked low notes stepping
// carefully, a marimba answering, and a wobbly "oooh" at the end that is
// more funny than scary.
Audio GhostHouseIntro() {
  const Pluck bass(1.4, 11);
  const Struck marimba = Struck::Marimba();
  const Slide ooh({.waveform = Waveform::Sine,
                   .from = 0.8,
                   .glide = 0.5,
                   .wobble = 0.8,
                   .wobbleRate = 5.5,
                   .envelope = Adsr(0.25, 0.3, 0.8, 0.5)});
  Score score(150.0);
  const Step steps[] = {{"A2", 0, 0.4, 0.8, -0.2}, {"C3", 1, 0.4, 0.7, -0.1},
                        {"E3", 2, 0.4, 0.75, 0.0}, {"D#3", 3, 0.4, 0.7, 0.1},
                        {"E3", 4, 0.4, 0.75, 0.0}, {"C3", 5, 0.4, 0.7, -0.1},
                        {"A2", 6, 0.9, 0.8, -0.2}};
  for (const Step& s : steps) score.Note(bass, s.note, s.at, s.held, s.velocity, s.pan);
  const Step answer[] = {{"E5", 0.5, 0.3, 0.45, 0.3},
                         {"C5", 2.5, 0.3, 0.45, 0.3},
                         {"B4", 4.5, 0.3, 0.45, 0.3},
                         {"A4", 6.5, 0.5, 0.5, 0.3}};
  for (const Step& s : answer) score.Note(marimba, s.note, s.at, s.held, s.velocity, s.pan);
  score.Note(ooh, "E4", 7.5, 2.5, 0.35, -0.3);
  score.Note(ooh, "A3", 7.6, 2.5, 0.25, 0.3);
  return Finish(score, 4.8, 1.2);
}

// The run is over: the tiptoe tune turns major and jumps up with a bell.
Audio GhostHouseEnd() {
  const Pluck bass(1.6, 13);
  const Struck marimba = Struck::Marimba();
  const Struck bell = Struck::Bell();
  const Pad pad(Adsr(0.08, 0.4, 0.75, 0.8));
  Score score(150.0);
  const Step melody[] = {{"A4", 0, 0.33, 0.6, -0.1},
                         {"C#5", 0.33, 0.33, 0.62, -0.1},
                         {"E5", 0.67, 0.33, 0.64, -0.1},
                         {"A5", 1.0, 2.0, 0.72, -0.1}};
  for (const Step& s : melody) score.Note(marimba, s.note, s.at, s.held, s.velocity, s.pan);
  score.Note(bass, "A2", 0, 0.9, 0.8);
  score.Note(bass, "A2", 1.0, 2.0, 0.85);
  score.Chord(pad, {"A3", "C#4", "E4", "A4"}, 1.0, 1.6, 0.15, 0.1);
  score.Note(bell, "E7", 1.1, 1.5, 0.22, 0.3);
  return Finish(score, 3.0, 0.9, 0.75, 0.5);
}

// A spooky chord: a low organ-like cluster that swells and a ghostly slide on top.
Audio SpookyChord() {
  const Pad organ(Adsr(0.15, 0.4, 0.8, 0.9));
  const Slide whoo({.waveform = Waveform::Sine,
                    .from = 0.6,
                    .glide = 0.6,
                    .wobble = 1.2,
                    .wobbleRate = 6.0,
                    .envelope = Adsr(0.2, 0.3, 0.7, 0.5)});
  Score score(60.0);
  score.Chord(organ, {"D3", "F3", "G#3", "B3"}, 0, 1.4, 0.22, 0.0);
  score.Note(whoo, "D5", 0.2, 1.2, 0.3, 0.4);
  return Finish(score, 2.2, 0.8);
}

// An old door creaking open: a scratchy rising sawtooth that wobbles.
Audio DoorCreak() {
  const Slide creak({.waveform = Waveform::Saw,
                     .from = 0.55,
                     .glide = 0.9,
                     .wobble = 3.0,
                     .wobbleRate = 23.0,
                     .envelope = Adsr(0.05, 0.2, 0.6, 0.25)});
  const Pad low(Adsr(0.1, 0.3, 0.7, 0.6));
  Score score(60.0);
  score.Note(creak, "A3", 0.0, 1.0, 0.18, -0.3);
  score.Chord(low, {"D3", "A3"}, 0.6, 0.8, 0.15, 0.2);
  return Finish(score, 1.9, 0.6, 0.7, 0.45);
}

// The pumpkin bounces in and lights up: three boings and a bright chord.
Audio PumpkinReward() {
  const Slide boing({.waveform = Waveform::Triangle,
                     .from = 0.5,
                     .glide = 0.3,
                     .wobble = 2.0,
                     .wobbleRate = 10.0,
                     .envelope = Adsr(0.01, 0.15, 0.5, 0.12)});
  const Struck bell = Struck::Bell();
  Score score(60.0);
  const Step boings[] = {
      {"C4", 0.0, 0.25, 0.5, -0.3}, {"E4", 0.4, 0.25, 0.5, 0.0}, {"G4", 0.8, 0.25, 0.5, 0.3}};
  for (const Step& s : boings) score.Note(boing, s.note, s.at, s.held, s.velocity, s.pan);
  score.Chord(bell, {"C6", "E6", "G6"}, 1.25, 1.0, 0.22, 0.1);
  return Finish(score, 2.5, 0.7, 0.7, 0.45);
}

// The spider slides down its thread (a falling whistle) and waves with a plink.
Audio SpiderReward() {
  const Slide thread({.waveform = Waveform::Sine,
                      .from = 2.0,
                      .glide = 1.0,
                      .envelope = Adsr(0.02, 0.2, 0.6, 0.2)});
  const Struck marimba = Struck::Marimba();
  Score score(60.0);
  score.Note(thread, "C5", 0.0, 1.1, 0.3, 0.0);
  const Step plinks[] = {
      {"G5", 1.3, 0.15, 0.5, 0.2}, {"C6", 1.45, 0.15, 0.5, 0.3}, {"E6", 1.6, 0.4, 0.55, 0.4}};
  for (const Step& s : plinks) score.Note(marimba, s.note, s.at, s.held, s.velocity, s.pan);
  return Finish(score, 2.6, 0.7, 0.7, 0.45);
}

// The ghost floats up saying a friendly "whoo-hoo" and is gone.
Audio WaveReward() {
  const Slide whoo({.waveform = Waveform::Sine,
                    .from = 0.75,
                    .glide = 0.35,
                    .wobble = 1.0,
                    .wobbleRate = 6.0,
                    .envelope = Adsr(0.1, 0.2, 0.7, 0.3)});
  const Struck bell = Struck::Bell();
  Score score(60.0);
  score.Note(whoo, "G4", 0.0, 0.6, 0.4, -0.3);
  score.Note(whoo, "C5", 0.7, 0.8, 0.4, 0.3);
  score.Note(bell, "G6", 1.4, 1.0, 0.18, 0.4);
  return Finish(score, 2.6, 0.8);
}
