#include "SoundCatalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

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

TEST(SoundCatalogueTest, TheSplashJingleLastsFourToSixSeconds) {
  for (const SoundAsset& asset : SoundCatalogue()) {
    if (asset.path != "sfx/intro/splash.wav") continue;
    const Audio jingle = asset.make();
    EXPECT_GE(jingle.Seconds(), 4.0);
    EXPECT_LE(jingle.Seconds(), 6.0);
    return;
  }
  FAIL() << "no splash jingle in the catalogue";
}

}  // namespace
