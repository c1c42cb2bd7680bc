/*
 * Parses a note name into a MIDI number and converts MIDI numbers to equal-tempered frequencies.
 */
#include "Note.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

int MidiNumber(std::string_view name) {
  const auto bad = [name](const char* why) {
    return std::invalid_argument("note \"" + std::string(name) + "\": " + why);
  };
  // Semitones of C D E F G A B above C.
  static constexpr int kLetterSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A..G
  if (name.empty() || name[0] < 'A' || name[0] > 'G') throw bad("expected a letter A-G");
  // The table is indexed by letter minus 'A', so A maps to 9 and C to 0.
  int semitone = kLetterSteps[name[0] - 'A'];
  std::size_t i = 1;
  for (; i < name.size() && (name[i] == '#' || name[i] == 'b'); ++i)
    semitone += name[i] == '#' ? 1 : -1;
  int octave = 0;
  const char* first = name.data() + i;
  const char* last = name.data() + name.size();
  const auto [end, error] = std::from_chars(first, last, octave);
  // from_chars accepts a leading '-', which allows octave -1; an empty octave or trailing text is
  // refused.
  if (first == last || error != std::errc() || end != last) throw bad("expected an octave");
  // C4 gives (4 + 1) * 12 + 0 = 60; B#9 gives 132 and is refused.
  const int midi = (octave + 1) * 12 + semitone;
  if (midi < 0 || midi > 127) throw bad("outside MIDI 0-127");
  return midi;
}

double Frequency(int midi) {
  // MIDI 69 is 440 Hz, and each semitone multiplies by the twelfth root of two, so 60 gives about
  // 261.6 Hz.
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

double Frequency(std::string_view name) {
  return Frequency(MidiNumber(name));
}
