#pragma once
#include "Audio.h"

// A gentle room: parallel damped comb filters into all-pass diffusers per
// channel (the classic Schroeder-Moorer design), with slightly different
// delays left and right so a mono source opens up into stereo. It softens
// and joins the notes of a tune; the tail it adds is part of the result.
class Reverb {
 public:
  struct Settings {
    double room = 0.78;     // comb feedback: bigger rooms ring longer (below 1)
    double damping = 0.45;  // how fast highs die in the tail (0-1)
    double wet = 0.18;      // level of the room against the dry sound
    double tail = 1.5;      // seconds of room added after the dry sound
  };

  explicit Reverb(Settings settings);

  // The dry sound with the room added, in stereo, `tail` seconds longer.
  Audio Apply(const Audio& dry) const;

 private:
  Settings settings_;
};
