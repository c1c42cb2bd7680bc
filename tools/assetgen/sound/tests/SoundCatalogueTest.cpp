#include "SoundCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

TEST(SoundCatalogueTest, OnlyPathsInsideTheRuntimeFolderAreSafe) {
  for (const char* path : {"a.wav", "sfx/intro/splash.wav", "speech/x-1/y_2.wav"})
    EXPECT_TRUE(IsSafeAssetPath(path)) << path;
  for (const char* path : {"", ".wav", "/abs.wav", "../x.wav", "sfx/../x.wav", "sfx/./x.wav",
                           "sfx//x.wav", "sfx\\x.wav", "sfx/x.mp3", "sfx/x", "sfx/.wav",
                           "sfx/x.wav/", "sfx/ x.wav", "sfx/x.WAV", "sfx/x.wav.wav"})
    EXPECT_FALSE(IsSafeAssetPath(path)) << path;
}

// What the program will play: each sound has its own safe place, is clean
// (finite, no offset, no overload once levelled) and ends in silence.
TEST(SoundCatalogueTest, EverySoundRendersCleanlyAndEndsInSilence) {
  std::set<std::string> paths;
  for (const SoundAsset& asset : SoundCatalogue()) {
    EXPECT_TRUE(IsSafeAssetPath(asset.path)) << asset.path;
    EXPECT_TRUE(paths.insert(asset.path).second) << "twice: " << asset.path;
    EXPECT_LE(asset.peakDb, -0.5) << asset.path;
    Audio audio = asset.make();
    ASSERT_GT(audio.Frames(), FramesIn(0.05)) << asset.path;
    audio.NormalisePeak(asset.peakDb);
    double sum = 0.0;
    bool finite = true;
    for (float s : audio.Interleaved()) {
      finite = finite && std::isfinite(s);
      sum += s;
    }
    EXPECT_TRUE(finite) << asset.path;
    EXPECT_NEAR(sum / audio.Interleaved().size(), 0.0, 0.002) << asset.path;
    float tail = 0.0f;
    for (std::size_t i = audio.Frames() - FramesIn(0.01); i < audio.Frames(); ++i)
      for (int c = 0; c < audio.Channels(); ++c) tail = std::max(tail, std::fabs(audio.At(i, c)));
    EXPECT_LT(tail, 0.001f) << asset.path;
  }
}

const SoundAsset* Find(const std::vector<SoundAsset>& catalogue, const std::string& path) {
  for (const SoundAsset& asset : catalogue)
    if (asset.path == path) return &asset;
  return nullptr;
}

float PeakBetween(const Audio& audio, double from, double to) {
  float peak = 0.0f;
  for (std::size_t i = FramesIn(from); i < std::min(FramesIn(to), audio.Frames()); ++i)
    for (int c = 0; c < audio.Channels(); ++c) peak = std::max(peak, std::fabs(audio.At(i, c)));
  return peak;
}

// The sounds the scenes load, with the length each role calls for: the
// engine waits for a sound's length, so a tune that runs long stalls a game
// and a click that runs long blurs into the next can.
TEST(SoundCatalogueTest, EachSoundTheScenesPlayHasItsLengthAndLevel) {
  const struct {
    const char* path;
    double shortest;
    double longest;
  } kSounds[] = {
      {"sfx/intro/splash.wav", 4.0, 6.0},
      {"sfx/start.wav", 0.5, 0.8},
      {"sfx/coin00.wav", 0.4, 0.7},
      {"sfx/coin01.wav", 0.4, 0.7},
      {"sfx/coin02.wav", 0.4, 0.7},
      {"sfx/click.wav", 0.1, 0.2},
      {"sfx/wrong.wav", 0.5, 0.8},
      {"sfx/cans/tinright.wav", 0.2, 0.4},
      {"sfx/intro/cans.wav", 2.0, 4.0},
      {"sfx/end/cans.wav", 2.0, 3.0},
      {"sfx/cans/rewards/cactus.wav", 2.0, 3.0},
      {"sfx/cans/rewards/stars.wav", 2.0, 3.0},
      {"sfx/intro/menu00.wav", 4.0, 8.0},
      {"sfx/intro/menu01.wav", 4.0, 8.0},
      {"sfx/intro/menu02.wav", 4.0, 8.0},
  };
  const std::vector<SoundAsset> catalogue = SoundCatalogue();
  for (const auto& expected : kSounds) {
    const SoundAsset* asset = Find(catalogue, expected.path);
    ASSERT_NE(asset, nullptr) << expected.path;
    // Levelled where the program will find it: loud enough, never at full scale.
    EXPECT_GE(asset->peakDb, -3.0) << expected.path;
    EXPECT_LE(asset->peakDb, -1.0) << expected.path;
    Audio audio = asset->make();
    EXPECT_GE(audio.Seconds(), expected.shortest) << expected.path;
    EXPECT_LE(audio.Seconds(), expected.longest) << expected.path;
    // The mix itself must not have been driven far past full scale and then
    // levelled down, nor be so faint that levelling lifts it a hundredfold.
    EXPECT_LT(audio.Peak(), 4.0f) << expected.path;
    EXPECT_GT(audio.Peak(), 0.01f) << expected.path;
    audio.NormalisePeak(asset->peakDb);
    // Starts without a click and without dead air: a sound is played at the
    // moment its picture moves.
    EXPECT_LT(PeakBetween(audio, 0.0, 1.0 / kSampleRate), 0.01f) << expected.path;
    EXPECT_GT(PeakBetween(audio, 0.0, 0.02), DbToGain(-30.0)) << expected.path;
  }
}

// The coins of a run and the menu tunes are picked among variants: each must
// really be a different sound, not the same one under another name.
TEST(SoundCatalogueTest, VariantsOfASoundDiffer) {
  const std::vector<SoundAsset> catalogue = SoundCatalogue();
  for (const auto& family :
       {std::vector<std::string>{"sfx/coin00.wav", "sfx/coin01.wav", "sfx/coin02.wav"},
        std::vector<std::string>{"sfx/intro/menu00.wav", "sfx/intro/menu01.wav",
                                 "sfx/intro/menu02.wav"}}) {
    std::vector<Audio> sounds;
    for (const std::string& path : family) {
      const SoundAsset* asset = Find(catalogue, path);
      ASSERT_NE(asset, nullptr) << path;
      sounds.push_back(asset->make());
      sounds.back().NormalisePeak(-1.0);
    }
    for (std::size_t a = 0; a < sounds.size(); ++a) {
      for (std::size_t b = a + 1; b < sounds.size(); ++b) {
        double difference = 0.0;
        const std::size_t frames = std::min(sounds[a].Frames(), sounds[b].Frames());
        for (std::size_t i = 0; i < frames; ++i)
          difference += std::fabs(sounds[a].At(i, 0) - sounds[b].At(i, 0));
        EXPECT_GT(difference / frames, 0.01) << family[a] << " and " << family[b];
      }
    }
  }
}

}  // namespace
