#include "Reverb.h"
#include "Score.h"
#include "Struck.h"
#include "effects/Effects.h"

// Up a C major chord in sixteenths, left to right, with a bell on the top
// note: bright and over in well under a second, before the instruction.
Audio StartChime() {
  const Struck marimba = Struck::Marimba();
  const Struck bell = Struck::Bell();
  Score score(60.0);  // one beat a second: the times below are seconds
  struct Step {
    const char* note;
    double at;
    double velocity;
    double pan;
  };
  const Step steps[] = {{"C5", 0.00, 0.55, -0.3},
                        {"E5", 0.06, 0.60, -0.1},
                        {"G5", 0.12, 0.65, 0.1},
                        {"C6", 0.18, 0.72, 0.3}};
  for (const Step& s : steps)
    score.Note(marimba, s.note, s.at, s.at < 0.18 ? 0.08 : 0.35, s.velocity, s.pan);
  score.Note(bell, "G6", 0.18, 0.4, 0.22, 0.3);

  Audio chime = Reverb({.room = 0.7, .damping = 0.5, .wet = 0.5, .tail = 0.4}).Apply(score.Mix());
  chime.Resize(FramesIn(0.7));
  chime.FadeOut(0.3);
  return chime;
}
