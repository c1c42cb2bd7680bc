#include <stdexcept>
#include <vector>

#include "Reverb.h"
#include "Score.h"
#include "Struck.h"
#include "effects/Effects.h"

// A coin: a quick grace note into a higher bell that rings on, the way a
// coin clinks on another. The three variants change the interval and add a
// third bounce, so they are told apart but belong together.
Audio CoinClink(int variant) {
  struct Hit {
    const char* note;
    double at;
    double held;
    double velocity;
    double pan;
  };
  static const std::vector<Hit> kVariants[] = {
      {{"B5", 0.00, 0.06, 0.50, -0.1}, {"E6", 0.07, 0.45, 0.60, 0.1}},
      {{"C6", 0.00, 0.06, 0.50, 0.1}, {"G6", 0.07, 0.45, 0.55, -0.1}},
      {{"A5", 0.00, 0.04, 0.45, -0.15},
       {"D6", 0.05, 0.05, 0.50, 0.0},
       {"F#6", 0.10, 0.40, 0.55, 0.15}},
  };
  if (variant < 0 || variant > 2) throw std::invalid_argument("coin variants are 0 to 2");
  const Struck bell = Struck::Bell();
  Score score(60.0);  // beats are seconds
  for (const Hit& hit : kVariants[variant])
    score.Note(bell, hit.note, hit.at, hit.held, hit.velocity, hit.pan);

  Audio coin = Reverb({.room = 0.7, .damping = 0.4, .wet = 0.4, .tail = 0.3}).Apply(score.Mix());
  coin.Resize(FramesIn(0.6));
  coin.FadeOut(0.25);
  return coin;
}
