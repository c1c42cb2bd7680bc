/*
 * Converts beats to seconds at a fixed tempo and renders each note at once into one stereo mix, at
 * its start time and pan. Chord repeats Note for each pitch.
 */
#include "Score.h"

#include <stdexcept>

#include "Note.h"

// At 120 bpm a beat is 0.5 s.
Score::Score(double beatsPerMinute) : secondsPerBeat_(60.0 / beatsPerMinute) {
  if (beatsPerMinute <= 0) throw std::invalid_argument("tempo must be above 0");
}

void Score::Note(const Instrument& instrument, std::string_view note, double beat, double beats,
                 double velocity, double pan) {
  mix_.Add(instrument.Play(Frequency(note), Seconds(beats), velocity), Seconds(beat), 1.0, pan);
}

void Score::Chord(const Instrument& instrument, std::initializer_list<std::string_view> notes,
                  double beat, double beats, double velocity, double pan) {
  for (std::string_view note : notes) Note(instrument, note, beat, beats, velocity, pan);
}
