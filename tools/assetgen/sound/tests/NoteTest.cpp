/*
 * Tests that note names map to MIDI numbers, with C4 as 60, octaves from −1 to 9, and sharps and
 * flats, and that frequencies are equal-tempered from A4 = 440 Hz.
 */
#include "Note.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

namespace {

TEST(NoteTest, NamesGiveMidiNumbers) {
  const struct {
    const char* name;
    int midi;
  } cases[] = {{"C4", 60},   {"A4", 69},  {"C#4", 61}, {"Db4", 61}, {"B#3", 60}, {"Cb4", 59},
               {"F##2", 43}, {"Bb5", 82}, {"C-1", 0},  {"G9", 127}, {"A0", 21}};
  for (const auto& c : cases) EXPECT_EQ(MidiNumber(c.name), c.midi) << c.name;
}

TEST(NoteTest, RejectsWhatIsNotANote) {
  // G#9 would be 128 and Cb-1 would be −1, both outside 0 to 127.
  for (const char* name : {"", "H4", "c4", "C", "C#", "4", "C4x", "C 4", "C+4", "C10", "G#9",
                           "Cb-1", "C99999999999"}) {
    EXPECT_THROW(MidiNumber(name), std::invalid_argument) << '"' << name << '"';
  }
}

TEST(NoteTest, EqualTemperamentFromA440) {
  EXPECT_DOUBLE_EQ(Frequency(69), 440.0);
  EXPECT_DOUBLE_EQ(Frequency(81), 880.0);
  EXPECT_DOUBLE_EQ(Frequency(57), 220.0);
  EXPECT_NEAR(Frequency("C4"), 261.626, 0.001);
  // Six semitones make a frequency ratio of √2.
  EXPECT_NEAR(Frequency("F#3") / Frequency("C3"), std::sqrt(2.0), 1e-12);
}

}  // namespace
