#include "Reverb.h"
#include "Score.h"
#include "Struck.h"
#include "effects/Effects.h"

// A right item in games whose items stay where they are: a quick, bright
// two-note bell "ding-ding" up a fifth, light enough to hear after every click.
Audio CorrectDing() {
  const Struck bell = Struck::Bell();
  Score score(60.0);  // beats are seconds
  score.Note(bell, "C6", 0.0, 0.3, 0.6, -0.1);
  score.Note(bell, "G6", 0.09, 0.3, 0.65, 0.1);
  Audio ding = Reverb({.room = 0.6, .damping = 0.5, .wet = 0.3, .tail = 0.2}).Apply(score.Mix());
  ding.Resize(FramesIn(0.5));
  ding.FadeOut(0.2);
  return ding;
}
