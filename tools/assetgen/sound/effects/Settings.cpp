#include "Reverb.h"
#include "Score.h"
#include "Slide.h"
#include "Struck.h"
#include "effects/Effects.h"

// A settings button pressed: a crisp, friendly "tock" of a small wooden key
// with a touch of pitch drop, shorter than the item pop so it reads as a
// control, not as part of a game.
Audio ButtonClick() {
  const Slide knock({.waveform = Waveform::Sine,
                     .from = 1.3,
                     .glide = 0.015,
                     .envelope = Adsr(0.001, 0.035, 0.0, 0.02)});
  const Struck key({{1.0, 1.0, 0.12}, {3.2, 0.35, 0.05}});
  Score score(60.0);  // beats are seconds
  score.Note(knock, "A5", 0.0, 0.04, 0.7);
  score.Note(key, "A6", 0.0, 0.03, 0.4);
  Audio click = Reverb({.room = 0.35, .damping = 0.7, .wet = 0.2, .tail = 0.05}).Apply(score.Mix());
  click.Resize(FramesIn(0.14));
  click.FadeOut(0.06);
  return click;
}

// One automatic step of switch scanning: a very soft, high wooden tick, so a
// switch user hears the pointer move without it becoming tiring every few
// seconds.
Audio ScanTick() {
  const Struck tick({{1.0, 1.0, 0.06}, {2.4, 0.2, 0.03}});
  Score score(60.0);
  score.Note(tick, "E6", 0.0, 0.03, 0.5);
  Audio sound = score.Mix();
  sound.Resize(FramesIn(0.08));
  sound.FadeOut(0.02);
  return sound;
}
