#include "Reverb.h"
#include "Score.h"
#include "Slide.h"
#include "Struck.h"
#include "effects/Effects.h"

// A soft "pop" as an item lights up: a sine that drops quickly onto its note
// with a light wooden knock on top. Heard many times a trial, so it is short
// and round, with no bright edge.
Audio ShowClick() {
  const Slide pop({.waveform = Waveform::Sine,
                   .from = 1.6,
                   .glide = 0.03,
                   .envelope = Adsr(0.002, 0.06, 0.0, 0.03)});
  // A small wooden block: few partials, all dying within a tenth of a second.
  const Struck wood({{1.0, 1.0, 0.20}, {2.6, 0.25, 0.08}});
  Score score(60.0);  // beats are seconds
  score.Note(pop, "E5", 0.0, 0.06, 0.8);
  score.Note(wood, "E6", 0.0, 0.05, 0.35);

  Audio click = Reverb({.room = 0.5, .damping = 0.6, .wet = 0.3, .tail = 0.08}).Apply(score.Mix());
  click.Resize(FramesIn(0.15));
  click.FadeOut(0.05);
  return click;
}
