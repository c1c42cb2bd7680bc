/*
 * Builds the whole file in memory: a 44-byte RIFF header, then one signed 16-bit little-endian
 * value per interleaved sample. It writes this to the path with ".part" appended, then renames it
 * into place.
 */
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

// WAV is little-endian whatever the machine is.
void PutLe(std::string& out, std::uint32_t value, int bytes) {
  // Low byte first: 0x1234 over 2 bytes gives 0x34 then 0x12.
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

std::string Encode(const Audio& audio) {
  const std::vector<float>& samples = audio.Interleaved();
  const auto channels = static_cast<std::uint32_t>(audio.Channels());
  const std::uint32_t blockAlign = channels * 2;
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  // The RIFF size counts everything after its own 8 bytes: 36 header bytes plus the samples.
  PutLe(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  PutLe(out, 16, 4);  // size of the PCM format block
  PutLe(out, 1, 2);   // PCM
  PutLe(out, channels, 2);
  PutLe(out, kSampleRate, 4);
  PutLe(out, kSampleRate * blockAlign, 4);
  PutLe(out, blockAlign, 2);
  PutLe(out, 16, 2);
  out += "data";
  PutLe(out, dataBytes, 4);
  for (float s : samples) {
    // Full scale +1 becomes 32767 and -1 becomes -32767. The int16 then uint32 casts keep the
    // two's-complement bits that PutLe writes.
    const long value = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    PutLe(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(value)), 2);
  }
  return out;
}

}  // namespace

void WriteWav(const std::filesystem::path& path, const Audio& audio) {
  const std::string bytes = Encode(audio);
  std::filesystem::path temporary = path;
  temporary += ".part";
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing first makes a failed write show in the stream state checked below. The enclosing
    // scope closes the file before the rename.
    file.flush();
    if (!file) {
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      throw std::runtime_error("cannot write " + path.string());
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    throw std::runtime_error("cannot write " + path.string());
  }
}
