#pragma once
#include "Audio.h"

// Something that plays notes: each note comes back as its own signal, ring or
// release included, for the caller to place into a mix.
class Instrument {
 public:
  virtual ~Instrument() = default;
  // A note of `frequency` Hz held for `held` seconds at `velocity` (0-1).
  virtual Signal Play(double frequency, double held, double velocity) const = 0;
};
