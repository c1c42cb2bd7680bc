/*
 * Builds the fair's music and its fireworks effect. Each function sets up a few instruments,
 * places notes on a Score by beat, runs the mix through Reverb, then cuts it to a fixed length
 * with Resize and fades out the end. WheelMusic picks one of three lists of bars and hands it to
 * Waltz, which lays each bar three beats after the one before. The Score is built with a tempo,
 * and at 60 a beat is one second.
 */
#include <array>
#include <string>

#include "Pad.h"
#include "Pluck.h"
#include "Reverb.h"
#include "Score.h"
#include "Slide.h"
#include "Struck.h"
#include "effects/Effects.h"

namespace {

// One bar of a waltz: the melody's notes (in beats from the bar's start) and
// the chord the band plays "oom-pah-pah" under it.
struct Note {
  // The note name passed to Score, or nullptr for a rest.
  const char* name;
  // The start, counted in beats from the bar's first beat, and the length in beats.
  double beat, beats;
};
struct Bar {
  // Bars with fewer than three melody notes fill the unused slots with nullptr entries.
  std::array<Note, 3> melody;  // a name of nullptr is a rest
  const char* bass;
  std::array<const char*, 3> chord;
};

// A fairground waltz: marimba and bell on the tune, a plucked bass on one,
// soft chords on two and three.
Audio Waltz(const std::vector<Bar>& bars, double tempo, double seconds) {
  const Struck marimba = Struck::Marimba();
  const Struck bell = Struck::Bell();
  const Pluck bass(1.4, 7);
  const Pad pad(Adsr(0.02, 0.2, 0.4, 0.2));
  Score score(tempo);
  for (size_t b = 0; b < bars.size(); ++b) {
    // Bars are three beats long, so bar 2 starts at beat 6, and its note at beat 1 sounds at beat
    // 7.
    const double start = 3.0 * static_cast<double>(b);
    const Bar& bar = bars[b];
    for (const Note& n : bar.melody) {
      // Rests are skipped, so a nullptr name never reaches Score::Note.
      if (!n.name) continue;
      score.Note(marimba, n.name, start + n.beat, n.beats, 0.62, -0.15);
      // The bell doubles every melody note at about a fifth of the marimba's velocity (0.12
      // against 0.62), adding shine without a second voice being heard.
      score.Note(bell, n.name, start + n.beat, n.beats, 0.12, -0.15);
    }
    // The bass plays only on the bar's first beat and is held 0.9 beats.
    score.Note(bass, bar.bass, start, 0.9, 0.8, 0.1);
    // The pad chord sounds on beats two and three, each for half a beat, which gives the
    // "pah-pah".
    for (const double beat : {1.0, 2.0}) {
      score.Chord(pad, {bar.chord[0], bar.chord[1], bar.chord[2]}, start + beat, 0.5, 0.1, 0.2);
    }
  }
  Audio tune = Reverb({.room = 0.7, .damping = 0.5, .wet = 0.5, .tail = 0.8}).Apply(score.Mix());
  tune.Resize(FramesIn(seconds));
  tune.FadeOut(1.0);
  return tune;
}

}  // namespace

// The wheel's music, three fairground waltzes in turn, one for each trial.
Audio WheelMusic(int variant) {
  using B = Bar;
  // The first tune has eight bars (24 beats) and the other two have seven (21 beats). Waltz trims
  // every tune to the same 10.5 seconds.
  const std::vector<Bar> tunes[] = {
      {B{{{{"C5", 0, 1}, {"E5", 1, 1}, {"G5", 2, 1}}}, "C3", {"E4", "G4", "C5"}},
       B{{{{"A5", 0, 2}, {"G5", 2, 1}, {nullptr, 0, 0}}}, "F2", {"F4", "A4", "C5"}},
       B{{{{"F5", 0, 1}, {"E5", 1, 1}, {"D5", 2, 1}}}, "G2", {"D4", "G4", "B4"}},
       B{{{{"G5", 0, 3}, {nullptr, 0, 0}, {nullptr, 0, 0}}}, "C3", {"E4", "G4", "C5"}},
       B{{{{"E5", 0, 1}, {"G5", 1, 1}, {"C6", 2, 1}}}, "A2", {"E4", "A4", "C5"}},
       B{{{{"B5", 0, 2}, {"A5", 2, 1}, {nullptr, 0, 0}}}, "D3", {"D4", "F4", "A4"}},
       B{{{{"G5", 0, 1}, {"F5", 1, 1}, {"D5", 2, 1}}}, "G2", {"D4", "G4", "B4"}},
       B{{{{"C5", 0, 3}, {nullptr, 0, 0}, {nullptr, 0, 0}}}, "C3", {"E4", "G4", "C5"}}},
      {B{{{{"G5", 0, 1}, {"F#5", 1, 1}, {"G5", 2, 1}}}, "G2", {"B3", "D4", "G4"}},
       B{{{{"B5", 0, 2}, {"A5", 2, 1}, {nullptr, 0, 0}}}, "D3", {"C4", "D4", "F#4"}},
       B{{{{"A5", 0, 1}, {"G#5", 1, 1}, {"A5", 2, 1}}}, "D3", {"C4", "D4", "F#4"}},
       B{{{{"C6", 0, 2}, {"B5", 2, 1}, {nullptr, 0, 0}}}, "G2", {"B3", "D4", "G4"}},
       B{{{{"E5", 0, 1}, {"G5", 1, 1}, {"E5", 2, 1}}}, "C3", {"C4", "E4", "G4"}},
       B{{{{"D5", 0, 1}, {"F#5", 1, 1}, {"A5", 2, 1}}}, "D3", {"C4", "D4", "F#4"}},
       B{{{{"G5", 0, 3}, {nullptr, 0, 0}, {nullptr, 0, 0}}}, "G2", {"B3", "D4", "G4"}}},
      {B{{{{"A4", 0, 1}, {"C5", 1, 1}, {"E5", 2, 1}}}, "F2", {"F4", "A4", "C5"}},
       B{{{{"F5", 0, 2}, {"E5", 2, 1}, {nullptr, 0, 0}}}, "F2", {"F4", "A4", "C5"}},
       B{{{{"D5", 0, 1}, {"F5", 1, 1}, {"Bb5", 2, 1}}}, "Bb2", {"F4", "Bb4", "D5"}},
       B{{{{"A5", 0, 2}, {"G5", 2, 1}, {nullptr, 0, 0}}}, "C3", {"E4", "G4", "Bb4"}},
       B{{{{"G5", 0, 1}, {"A5", 1, 1}, {"G5", 2, 1}}}, "C3", {"E4", "G4", "Bb4"}},
       B{{{{"E5", 0, 1}, {"C5", 1, 1}, {"E5", 2, 1}}}, "C3", {"E4", "G4", "C5"}},
       B{{{{"F5", 0, 3}, {nullptr, 0, 0}, {nullptr, 0, 0}}}, "F2", {"F4", "A4", "C5"}}},
  };
  // The modulo wraps larger counts, so variant 3 plays tune 0 and variant 4 plays tune 1.
  return Waltz(tunes[variant % 3], 150.0, 10.5);
}

// Arriving at the fair: a bright fanfare run up to the wheel's waltz.
Audio ParisWheelIntro() {
  const Struck marimba = Struck::Marimba();
  const Struck bell = Struck::Bell();
  const Pluck bass(1.6, 3);
  const Pad pad(Adsr(0.1, 0.4, 0.7, 0.6));
  Score score(150.0);
  const Note run[] = {{"G4", 0, 0.5}, {"C5", 0.5, 0.5}, {"E5", 1, 0.5}, {"G5", 1.5, 0.5},
                      {"C6", 2, 1},   {"B5", 3, 1},     {"A5", 4, 1},   {"G5", 5, 1},
                      {"E5", 6, 1},   {"C6", 7, 2}};
  for (const Note& n : run) score.Note(marimba, n.name, n.beat, n.beats, 0.66, -0.1);
  score.Note(bell, "C7", 7, 2, 0.2, 0.2);
  // The accompaniment starts under the run at beat 2. Bar 0 puts C3 at beat 2 with chords at 3 and
  // 4, bar 1 puts G2 at 5 with chords at 6 and 7, and bar 2 puts C3 at 8 with chords at 9 and 10.
  for (int bar = 0; bar < 3; ++bar) {
    score.Note(bass, bar == 1 ? "G2" : "C3", 2 + bar * 3, 0.9, 0.8, 0.1);
    score.Chord(pad, {"E4", "G4", "C5"}, 3 + bar * 3, 0.5, 0.1, 0.2);
    score.Chord(pad, {"E4", "G4", "C5"}, 4 + bar * 3, 0.5, 0.1, 0.2);
  }
  Audio tune = Reverb({.room = 0.75, .damping = 0.5, .wet = 0.6, .tail = 1.0}).Apply(score.Mix());
  tune.Resize(FramesIn(4.2));
  tune.FadeOut(1.0);
  return tune;
}

// The end of a run at the fair: the waltz's last phrase and a ringing chord.
Audio ParisWheelEnd() {
  const Struck marimba = Struck::Marimba();
  const Struck bell = Struck::Bell();
  const Pluck bass(1.8, 5);
  const Pad pad(Adsr(0.08, 0.4, 0.75, 0.8));
  Score score(150.0);
  const Note phrase[] = {{"E5", 0, 1}, {"G5", 1, 1}, {"C6", 2, 1},
                         {"B5", 3, 1}, {"D6", 4, 1}, {"C6", 5, 3}};
  for (const Note& n : phrase) score.Note(marimba, n.name, n.beat, n.beats, 0.7, -0.1);
  // An E5 and G5 under the final C6 fill out a C major chord on the marimba.
  score.Chord(marimba, {"E5", "G5"}, 5, 3, 0.4, 0.15);
  score.Note(bass, "G2", 3, 1.8, 0.8);
  score.Note(bass, "C3", 5, 3, 0.85);
  score.Chord(pad, {"C4", "E4", "G4", "C5"}, 5, 2.5, 0.16, 0.1);
  score.Note(bell, "C7", 5.2, 2, 0.2, 0.3);
  Audio tune = Reverb({.room = 0.78, .damping = 0.5, .wet = 0.65, .tail = 1.0}).Apply(score.Mix());
  tune.Resize(FramesIn(4.0));
  tune.FadeOut(1.0);
  return tune;
}

// Fireworks: rockets whistle up one after another, burst with a soft boom,
// and bells sparkle as they fall.
Audio FireworksReward() {
  const Slide whistle({.waveform = Waveform::Sine,
                       .from = 0.4,
                       .glide = 0.5,
                       .envelope = Adsr(0.05, 0.3, 0.5, 0.05)});
  const Slide boom({.waveform = Waveform::Sine,
                    .from = 2.5,
                    .glide = 0.12,
                    .envelope = Adsr(0.003, 0.35, 0.0, 0.1)});
  const Struck bell = Struck::Bell();
  Score score(60.0);  // beats are seconds
  const double pans[] = {-0.5, 0.4, -0.1, 0.6};
  const char* sparkles[] = {"E7", "G7", "C7", "A6"};
  for (int i = 0; i < 4; ++i) {
    // Rockets start 0.7 seconds apart, at 0, 0.7, 1.4 and 2.1 seconds.
    const double at = i * 0.7;
    // Rockets alternate between A5 (even i) and C6 (odd i). Each whistle is held 0.5 seconds, so
    // the boom at +0.55 follows just after it.
    score.Note(whistle, i % 2 ? "C6" : "A5", at, 0.5, 0.25, pans[i]);
    score.Note(boom, "C2", at + 0.55, 0.4, 0.9, pans[i]);
    for (int s = 0; s < 3; ++s) {
      // The index rotates through the list, so rocket 1 sparkles G7, C7, A6. Each sparkle comes
      // 0.09 seconds after the last and sits 0.1 further right, so rocket 3 moves from pan 0.6 to
      // 0.8.
      score.Note(bell, sparkles[(i + s) % 4], at + 0.62 + s * 0.09, 0.6, 0.15, pans[i] + s * 0.1);
    }
  }
  Audio bang = Reverb({.room = 0.85, .damping = 0.4, .wet = 0.6, .tail = 1.2}).Apply(score.Mix());
  // The last sparkle starts at 2.1 + 0.62 + 0.18 = 2.9 seconds, which leaves about a second to
  // ring before the 4-second cut.
  bang.Resize(FramesIn(4.0));
  bang.FadeOut(1.0);
  return bang;
}
