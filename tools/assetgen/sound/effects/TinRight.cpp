#include "Reverb.h"
#include "Score.h"
#include "Struck.h"
#include "effects/Effects.h"

// A right can: a light tap on thin tin. The overtones of a metal shell are
// not whole multiples of the note, which is what makes it sound like tin and
// not a bar; they are kept low and short so the tap stays sweet.
Audio TinRight() {
  const Struck tin({{1.0, 1.0, 0.9},
                    {1.51, 0.35, 0.5},
                    {2.27, 0.22, 0.35},
                    {3.12, 0.10, 0.22},
                    {4.40, 0.04, 0.12}});
  Score score(60.0);  // beats are seconds
  score.Note(tin, "E6", 0.0, 0.22, 0.8);
  score.Note(tin, "E5", 0.0, 0.22, 0.25);  // the can's body under the tap

  Audio tink = Reverb({.room = 0.6, .damping = 0.5, .wet = 0.35, .tail = 0.12}).Apply(score.Mix());
  tink.Resize(FramesIn(0.32));
  tink.FadeOut(0.1);
  return tink;
}
