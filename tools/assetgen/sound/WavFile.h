#pragma once
#include <filesystem>

#include "Audio.h"

// Writes audio as a 16-bit PCM WAV file at kSampleRate with its channel count.
// Samples beyond -1..1 are held at full scale rather than wrapping around.
// The file appears whole or not at all: it is written beside its place under
// a temporary name and renamed over it. Throws std::runtime_error with the
// path when the file cannot be written.
void WriteWav(const std::filesystem::path& path, const Audio& audio);
