#pragma once

// An attack-decay-sustain-release envelope in seconds, shaping a note's
// loudness from 0 up to 1, down to the sustain level while the note is held,
// and smoothly back to exactly 0 after it is let go. Decay and release follow
// a curve that falls fast first, as strings and voices do, so notes neither
// click nor end abruptly.
class Adsr {
 public:
  Adsr(double attack, double decay, double sustain, double release);

  // The level `t` seconds after the note started, for a note held `held`
  // seconds. A note let go during its attack or decay releases from the level
  // it had reached.
  double Level(double t, double held) const;
  // How long a note held `held` seconds sounds, release included.
  double Length(double held) const { return held + release_; }

 private:
  double Held(double t) const;

  double attack_;
  double decay_;
  double sustain_;
  double release_;
};
