#include "Reverb.h"
#include "Score.h"
#include "Struck.h"
#include "effects/Effects.h"

// A right item: two quick bright marimba notes going up, a fifth apart, with
// a touch of bell. Cheerful, short, and never tiring when heard often.
Audio CorrectDing() {
  const Struck marimba = Struck::Marimba();
  const Struck bell = Struck::Bell();
  Score score(60.0);  // beats are seconds
  score.Note(marimba, "C6", 0.0, 0.15, 0.65, -0.1);
  score.Note(marimba, "G6", 0.08, 0.25, 0.7, 0.1);
  score.Note(bell, "G6", 0.08, 0.3, 0.18, 0.1);
  Audio ding = Reverb({.room = 0.5, .damping = 0.5, .wet = 0.3, .tail = 0.15}).Apply(score.Mix());
  ding.Resize(FramesIn(0.45));
  ding.FadeOut(0.12);
  return ding;
}
