#include "Audio.h"
#include "Pad.h"
#include "Pluck.h"
#include "Reverb.h"
#include "Score.h"
#include "Struck.h"
#include "effects/Effects.h"

// A bright marimba tune over a I-IV-V-I cadence in C major, a bouncing plucked
// bass and a soft pad, landing on a bell sparkle that rings out: cheerful but
// calm, about five seconds.
Audio SplashJingle() {
  const Struck marimba = Struck::Marimba();
  const Struck bell = Struck::Bell();
  const Pluck bass(1.8);
  const Pad pad;
  Score score(120.0);

  // Melody: up the C chord, a turn around F, a lift over G, home on E6.
  struct Step {
    const char* note;
    double beat;
    double velocity;
  };
  const Step melody[] = {{"C5", 0.0, 0.70}, {"E5", 0.5, 0.62}, {"G5", 1.0, 0.68},
                         {"C6", 1.5, 0.74}, {"A5", 2.0, 0.70}, {"G5", 2.5, 0.60},
                         {"F5", 3.0, 0.64}, {"A5", 3.5, 0.70}, {"G5", 4.0, 0.70},
                         {"B5", 4.5, 0.64}, {"D6", 5.0, 0.70}, {"F6", 5.5, 0.66}};
  for (const Step& s : melody) score.Note(marimba, s.note, s.beat, 0.5, s.velocity, -0.2);
  score.Chord(marimba, {"C6", "E6"}, 6.0, 2.0, 0.45, -0.2);

  const Step bassLine[] = {{"C3", 0.0, 0.9}, {"G2", 1.0, 0.7},  {"F2", 2.0, 0.85},
                           {"C3", 3.0, 0.7}, {"G2", 4.0, 0.85}, {"D3", 5.0, 0.7}};
  for (const Step& s : bassLine) score.Note(bass, s.note, s.beat, 0.8, s.velocity);
  score.Note(bass, "C3", 6.0, 3.0, 0.75);

  score.Chord(pad, {"E4", "G4", "C5"}, 0.0, 1.8, 0.16, 0.15);
  score.Chord(pad, {"F4", "A4", "C5"}, 2.0, 1.8, 0.16, 0.15);
  score.Chord(pad, {"D4", "G4", "B4"}, 4.0, 1.8, 0.16, 0.15);
  score.Chord(pad, {"C4", "E4", "G4", "C5"}, 6.0, 2.8, 0.2, 0.15);

  // The sparkle: a quick bell arpeggio across the stereo field.
  const Step sparkle[] = {
      {"G6", 6.15, 0.30}, {"C7", 6.3, 0.26}, {"E7", 6.45, 0.22}, {"G7", 6.6, 0.18}};
  double pan = -0.1;
  for (const Step& s : sparkle) {
    score.Note(bell, s.note, s.beat, 3.0, s.velocity, pan);
    pan += 0.15;
  }
  score.Note(bell, "C6", 6.0, 3.0, 0.32, 0.1);

  Audio jingle = Reverb({.room = 0.8, .damping = 0.5, .wet = 0.9, .tail = 1.2}).Apply(score.Mix());
  jingle.Resize(FramesIn(5.5));
  jingle.FadeOut(1.5);
  return jingle;
}
