/*
 * Tests WriteWav, which turns an Audio into a 16-bit PCM WAV file. Each test runs in its own fresh
 * temporary folder, which SetUp creates and TearDown removes. The tests read the bytes back to
 * check the 44-byte header, the interleaved samples, and what is left on disk when writing fails.
 */
#include "WavFile.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;

class WavFileTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "velmora_wav_XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX in place, so pattern then holds the new folder's path.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }

  static std::string Read(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }
  // Builds the value from the last byte down, so bytes[at] ends up least significant, which reads
  // little-endian.
  static std::uint32_t Le(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
      value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
  }

  fs::path folder_;
};

TEST_F(WavFileTest, WritesA16BitPcmHeaderAndClampedSamples) {
  Audio audio(2);
  audio.Add(Signal{0.5f, 1.5f, -2.0f}, 0.0, 1.0, -1.0);  // left only
  audio.Add(Signal{-0.25f, 0.0f, 1.0f}, 0.0, 1.0, 1.0);  // right only
  const fs::path path = folder_ / "stereo.wav";
  WriteWav(path, audio);

  const std::string bytes = Read(path);
  // 44 header bytes plus 3 frames × 2 channels × 2 bytes.
  ASSERT_EQ(bytes.size(), 44u + 3 * 2 * 2);
  EXPECT_EQ(bytes.substr(0, 4), "RIFF");
  EXPECT_EQ(Le(bytes, 4, 4), bytes.size() - 8);
  EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(Le(bytes, 16, 4), 16u);
  EXPECT_EQ(Le(bytes, 20, 2), 1u);  // PCM
  EXPECT_EQ(Le(bytes, 22, 2), 2u);  // channels
  EXPECT_EQ(Le(bytes, 24, 4), 44100u);
  // The byte rate is 44100 frames × 4 bytes per stereo frame, which is the block align checked
  // next.
  EXPECT_EQ(Le(bytes, 28, 4), 44100u * 4);
  EXPECT_EQ(Le(bytes, 32, 2), 4u);
  EXPECT_EQ(Le(bytes, 34, 2), 16u);
  EXPECT_EQ(bytes.substr(36, 4), "data");
  EXPECT_EQ(Le(bytes, 40, 4), 12u);
  // Interleaved left, right; beyond full scale is held there, never wrapped.
  const std::int16_t expected[] = {16384, -8192, 32767, 0, -32767, 32767};
  // 0.5 maps to 16384 and −0.25 maps to −8192.
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(static_cast<std::int16_t>(Le(bytes, 44 + 2 * i, 2)), expected[i]) << "sample " << i;
}

TEST_F(WavFileTest, MonoReplacesAnOldFileWhole) {
  const fs::path path = folder_ / "mono.wav";
  std::ofstream(path) << std::string(1000, 'x');
  Audio audio(1);
  audio.Add(Signal{0.1f, 0.2f}, 0.0);
  WriteWav(path, audio);
  const std::string bytes = Read(path);
  // The file is 44 + 2 samples × 2 bytes, so none of the 1000 old bytes remain, and no
  // mono.wav.part is left beside it.
  EXPECT_EQ(bytes.size(), 48u);
  EXPECT_EQ(Le(bytes, 22, 2), 1u);
  EXPECT_EQ(Le(bytes, 32, 2), 2u);
  EXPECT_FALSE(fs::exists(folder_ / "mono.wav.part"));
}

TEST_F(WavFileTest, AnUnwritablePlaceThrowsAndLeavesNothing) {
  Audio audio(1);
  audio.Add(Signal{0.1f}, 0.0);
  // The parent folder does not exist, so the write fails.
  EXPECT_THROW(WriteWav(folder_ / "missing" / "x.wav", audio), std::runtime_error);
  // A folder in the way of the file: the rename fails, the folder survives.
  fs::create_directory(folder_ / "taken.wav");
  fs::create_directory(folder_ / "taken.wav" / "inside");
  EXPECT_THROW(WriteWav(folder_ / "taken.wav", audio), std::runtime_error);
  EXPECT_TRUE(fs::exists(folder_ / "taken.wav" / "inside"));
  EXPECT_FALSE(fs::exists(folder_ / "taken.wav.part"));
}

}  // namespace
