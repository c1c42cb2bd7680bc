#pragma once
#include <string_view>

// Notes by name and by MIDI number, in equal temperament with A4 = 440 Hz.
// A name is a letter A-G, any number of '#' or 'b', and an octave from -1 to
// 9 in scientific pitch notation: "C4" is middle C (MIDI 60), "F#3", "Bb5".

// Throws std::invalid_argument naming the note when it is not such a name or
// falls outside MIDI 0-127.
int MidiNumber(std::string_view name);
double Frequency(int midi);
double Frequency(std::string_view name);
