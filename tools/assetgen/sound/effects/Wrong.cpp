#include "Reverb.h"
#include "Score.h"
#include "Slide.h"
#include "Struck.h"
#include "effects/Effects.h"

// "Oops": two soft marimba notes falling a minor third, doubled by a warm
// triangle voice that sighs down into the second. Kind, not scolding: a
// child hears it after every mistake.
Audio WrongOops() {
  const Struck marimba = Struck::Marimba();
  const Slide sigh({.waveform = Waveform::Triangle,
                    .from = 1.06,
                    .glide = 0.25,
                    .envelope = Adsr(0.02, 0.15, 0.6, 0.15)});
  const Slide hum(
      {.waveform = Waveform::Triangle, .from = 1.0, .envelope = Adsr(0.02, 0.1, 0.6, 0.08)});
  Score score(60.0);  // beats are seconds
  score.Note(marimba, "G4", 0.0, 0.2, 0.6, -0.1);
  score.Note(hum, "G4", 0.0, 0.14, 0.22, -0.1);
  score.Note(marimba, "E4", 0.22, 0.4, 0.55, 0.1);
  score.Note(sigh, "E4", 0.22, 0.25, 0.25, 0.1);

  Audio oops = Reverb({.room = 0.7, .damping = 0.5, .wet = 0.5, .tail = 0.4}).Apply(score.Mix());
  oops.Resize(FramesIn(0.75));
  oops.FadeOut(0.3);
  return oops;
}
