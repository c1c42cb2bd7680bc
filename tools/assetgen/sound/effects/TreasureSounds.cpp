/*
 * Builds the treasure game's sounds: an intro, an end fanfare and three animal rewards. Each
 * function sets up its instruments and places notes on a Score, mostly from Step tables. The
 * Score's tempo turns beats into time. Each function then hands the score to Finish, which mixes
 * it, adds reverb, cuts it to a fixed length and fades the end. The intro and end pass their own
 * room and wet amounts; the rewards keep Finish's defaults.
 */
#include "Pad.h"
#include "Pluck.h"
#include "Reverb.h"
#include "Score.h"
#include "Slide.h"
#include "Struck.h"
#include "effects/Effects.h"

namespace {

// The at and held fields count beats of the Score that plays them, so they are seconds at 60 bpm
// and 0.3 s a beat at 200 bpm.
struct Step {
  const char* note;
  double at;  // beats
  double held;
  double velocity;
  double pan;
};

// The reverb tail is tied to the fade length. FadeOut runs after Resize, so the fade shapes the
// new, cut end.
Audio Finish(const Score& score, double seconds, double fade, double room = 0.7,
             double wet = 0.45) {
  Audio audio = Reverb({.room = room, .damping = 0.5, .wet = wet, .tail = fade}).Apply(score.Mix());
  audio.Resize(FramesIn(seconds));
  audio.FadeOut(fade);
  return audio;
}

}  // namespace

// On the beach: a swaying sea-shanty tune in 6/8 on marimba over a plucked
// bass, ending on a chord with a bell on top.
Audio TreasureIntro() {
  const Struck marimba = Struck::Marimba();
  const Struck bell = Struck::Bell();
  const Pluck bass(1.6, 7);
  const Pad pad(Adsr(0.2, 0.4, 0.7, 0.6));
  // At 200 bpm a beat is 0.3 s, so the closing D5 at beat 9, held 3 beats, runs from 2.7 s to 3.6
  // s, inside the 4.2 s that Finish keeps.
  Score score(200.0);
  // The phrases land on beats 0, 3, 6 and 9, three beats apart, which gives the swaying six-eight
  // feel.
  const Step melody[] = {{"D5", 0, 1, 0.6, -0.1},     {"F5", 1, 0.5, 0.6, -0.1},
                         {"A5", 1.5, 1, 0.66, -0.1},  {"D6", 3, 1.5, 0.7, -0.1},
                         {"C6", 4.5, 0.5, 0.6, -0.1}, {"A5", 5, 1, 0.62, -0.1},
                         {"G5", 6, 1, 0.6, -0.1},     {"E5", 7, 0.5, 0.58, -0.1},
                         {"C5", 7.5, 1, 0.6, -0.1},   {"D5", 9, 3, 0.68, -0.1}};
  for (const Step& s : melody) score.Note(marimba, s.note, s.at, s.held, s.velocity, s.pan);
  // Bass notes come every 1.5 beats and are held 1.4, so each one ends just before the next
  // begins.
  const Step bassLine[] = {{"D3", 0, 1.4, 0.8, 0.1}, {"A2", 1.5, 1.4, 0.7, 0.1},
                           {"D3", 3, 1.4, 0.8, 0.1}, {"A2", 4.5, 1.4, 0.7, 0.1},
                           {"C3", 6, 1.4, 0.8, 0.1}, {"G2", 7.5, 1.4, 0.7, 0.1},
                           {"D3", 9, 3, 0.85, 0.1}};
  for (const Step& s : bassLine) score.Note(bass, s.note, s.at, s.held, s.velocity, s.pan);
  // The three pad chords cover beats 0 to 5.5, 6 to 8.8 and 9 to 11.5, leaving short gaps between
  // them.
  score.Chord(pad, {"D4", "F4", "A4"}, 0, 5.5, 0.11, 0.2);
  score.Chord(pad, {"C4", "E4", "G4"}, 6, 2.8, 0.11, 0.2);
  score.Chord(pad, {"D4", "F4", "A4", "D5"}, 9, 2.5, 0.12, 0.2);
  score.Note(bell, "A6", 9, 2, 0.25, 0.3);
  return Finish(score, 4.2, 0.9, 0.78, 0.6);
}

// The chest is full: a rising run of coins tumbling, then "ta-daa" on D major.
Audio TreasureEnd() {
  const Struck marimba = Struck::Marimba();
  const Struck bell = Struck::Bell();
  const Pluck bass(1.8, 9);
  const Pad pad(Adsr(0.08, 0.4, 0.75, 0.8));
  // At 150 bpm a beat is 0.4 s.
  Score score(150.0);
  const char* const tumble[] = {"A5", "D6", "F#6", "A6", "D7", "F#7"};
  // Coins fall a quarter beat (0.1 s) apart, each one higher, and pan moves from -0.5 to 0.5 in
  // steps of 0.2.
  for (int i = 0; i < 6; ++i) score.Note(bell, tumble[i], 0.25 * i, 0.6, 0.24, -0.5 + 0.2 * i);
  // The pickups fall on thirds of a beat (1.5, 1.83, 2.17) and lead into the held A5 at beat 2.5,
  // which is 1.0 s.
  const Step melody[] = {{"A4", 1.5, 0.33, 0.6, -0.1},
                         {"D5", 1.83, 0.33, 0.64, -0.1},
                         {"F#5", 2.17, 0.33, 0.66, -0.1},
                         {"A5", 2.5, 2.0, 0.74, -0.1}};
  for (const Step& s : melody) score.Note(marimba, s.note, s.at, s.held, s.velocity, s.pan);
  score.Chord(marimba, {"D5", "F#5"}, 2.5, 2.0, 0.4, 0.15);
  score.Note(bass, "D3", 1.5, 0.9, 0.8);
  score.Note(bass, "D3", 2.5, 2.5, 0.85);
  score.Chord(pad, {"D4", "F#4", "A4", "D5"}, 2.5, 1.5, 0.16, 0.1);
  return Finish(score, 3.4, 0.9, 0.75, 0.55);
}

// The rabbit hops out of the sand: three springy hops, then a happy squeak.
Audio TreasureRabbitReward() {
  const Slide hop({.waveform = Waveform::Triangle,
                   .from = 0.6,
                   .glide = 0.12,
                   .envelope = Adsr(0.005, 0.1, 0.3, 0.08)});
  const Slide squeak({.waveform = Waveform::Sine,
                      .from = 0.8,
                      .glide = 0.1,
                      .wobble = 1.5,
                      .wobbleRate = 14.0,
                      .envelope = Adsr(0.01, 0.1, 0.6, 0.1)});
  // At 60 bpm, at and held in the rewards below are seconds.
  Score score(60.0);
  const Step hops[] = {
      {"G4", 0.0, 0.15, 0.55, -0.4}, {"C5", 0.35, 0.15, 0.55, 0.0}, {"E5", 0.7, 0.15, 0.55, 0.4}};
  // Pan goes -0.4, 0, 0.4, so the rabbit hops from left to right.
  for (const Step& s : hops) score.Note(hop, s.note, s.at, s.held, s.velocity, s.pan);
  score.Note(squeak, "C6", 1.1, 0.25, 0.4, 0.3);
  score.Note(squeak, "G6", 1.4, 0.3, 0.35, 0.3);
  return Finish(score, 2.2, 0.6);
}

// A little bat flutters by: quick soft wing flaps and a tiny chirp.
Audio TreasureBatReward() {
  const Slide flap({.waveform = Waveform::Triangle,
                    .from = 1.3,
                    .glide = 0.05,
                    .envelope = Adsr(0.003, 0.04, 0.0, 0.02)});
  const Slide chirp({.waveform = Waveform::Sine,
                     .from = 1.5,
                     .glide = 0.08,
                     .envelope = Adsr(0.005, 0.05, 0.4, 0.05)});
  Score score(60.0);
  for (int i = 0; i < 10; ++i) {
    // Ten flaps sound 0.12 s apart, switching between C4 on even steps and E4 on odd ones. Pan
    // runs from -0.8 to 0.64 at i = 9.
    score.Note(flap, i % 2 ? "E4" : "C4", 0.12 * i, 0.05, 0.45, -0.8 + 0.16 * i);
  }
  score.Note(chirp, "E7", 0.6, 0.08, 0.25, 0.0);
  score.Note(chirp, "G7", 0.75, 0.08, 0.22, 0.2);
  score.Note(chirp, "E7", 1.3, 0.1, 0.2, 0.6);
  return Finish(score, 2.0, 0.6);
}

// The snake slides out and says hello: a soft shaker "sss" (fast flaps) and a
// gliding, wobbly low tune.
Audio TreasureSnakeReward() {
  const Slide slither({.waveform = Waveform::Sine,
                       .from = 0.7,
                       .glide = 0.4,
                       .wobble = 1.0,
                       .wobbleRate = 6.0,
                       .envelope = Adsr(0.05, 0.2, 0.7, 0.2)});
  const Struck marimba = Struck::Marimba();
  Score score(60.0);
  // Two glides of 0.6 s each run back to back, then the marimba answers from 1.3 s.
  score.Note(slither, "D4", 0.0, 0.6, 0.5, -0.4);
  score.Note(slither, "A4", 0.6, 0.6, 0.5, 0.0);
  const Step tune[] = {
      {"D5", 1.3, 0.2, 0.5, 0.2}, {"F5", 1.45, 0.2, 0.5, 0.3}, {"A5", 1.6, 0.5, 0.55, 0.4}};
  for (const Step& s : tune) score.Note(marimba, s.note, s.at, s.held, s.velocity, s.pan);
  return Finish(score, 2.6, 0.7);
}
