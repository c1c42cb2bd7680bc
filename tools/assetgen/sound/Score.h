#pragma once
#include <initializer_list>
#include <string_view>

#include "Audio.h"
#include "Instrument.h"

// A tune written on a beat grid: notes by name ("C5"), placed by beat and
// length in beats, each with its instrument, loudness and pan, into one
// stereo mix. Lets a jingle read like its sheet music.
class Score {
 public:
  explicit Score(double beatsPerMinute);

  double Seconds(double beats) const { return beats * secondsPerBeat_; }
  // Velocity 0-1; pan -1 (left) to 1 (right).
  void Note(const Instrument& instrument, std::string_view note, double beat, double beats,
            double velocity, double pan = 0.0);
  // The notes together, each at `velocity`.
  void Chord(const Instrument& instrument, std::initializer_list<std::string_view> notes,
             double beat, double beats, double velocity, double pan = 0.0);
  const Audio& Mix() const { return mix_; }

 private:
  double secondsPerBeat_;
  Audio mix_{2};
};
