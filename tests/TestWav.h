#pragma once
#include <cstdint>
#include <string>

// The bytes of a 16-bit PCM WAV file of silence, for tests that need a real
// sound file.
inline std::string MakeWav(uint32_t sampleRate, uint16_t channels, uint32_t frames) {
  const uint32_t dataBytes = frames * channels * 2;
  std::string bytes;
  const auto text = [&](const char* four) { bytes.append(four, 4); };
  const auto le = [&](uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
  };
  text("RIFF");
  le(36 + dataBytes, 4);
  text("WAVE");
  text("fmt ");
  le(16, 4);
  le(1, 2);  // PCM
  le(channels, 2);
  le(sampleRate, 4);
  le(sampleRate * channels * 2, 4);  // bytes per second
  le(channels * 2, 2);               // bytes per frame
  le(16, 2);
  text("data");
  le(dataBytes, 4);
  bytes.append(dataBytes, '\0');
  return bytes;
}
