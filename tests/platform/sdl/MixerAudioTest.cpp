/*
 * Tests MixerAudio on SDL's dummy audio driver, which the fixture sets before each test builds its
 * MixerAudio. Sounds are named by backslash paths that are found in any case. Open loads a sound
 * and counts each open; Play, Seek, Stop and Length act on an open sound, and each Close undoes
 * one open.
 */
#include "platform/sdl/MixerAudio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "TestFolder.h"
#include "TestWav.h"

namespace {

class MixerAudioTest : public testing::Test {
 protected:
  // The hint is set in the constructor, so it applies before the tests' MixerAudio opens the
  // device.
  MixerAudioTest() { SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE); }

  TestFolder folder;
};

TEST_F(MixerAudioTest, PlaysAWavAndReportsItsLengthAfterConversionToTheDevice) {
  folder.Write("Speech/Hello.wav", MakeWav(22050, 1, 11025));  // 500 ms, resampled on load
  MixerAudio audio;
  ASSERT_TRUE(audio.HasDevice());
  const std::wstring path = L"speech\\hello.wav";  // found in another case
  ASSERT_TRUE(audio.Open(path));
  // 11025 frames at 22050 Hz give 500 ms; the 2 ms margin allows for rounding after conversion to
  // the device's rate.
  EXPECT_NEAR(audio.Length(path), 500, 2);
  EXPECT_TRUE(audio.Play(path));
  EXPECT_TRUE(audio.Play(path));  // again, from the start
  EXPECT_TRUE(audio.Seek(path, 250));
  EXPECT_TRUE(audio.Play(path));  // the rest of the samples
  // A seek past the end still succeeds; only the negative position below is refused.
  EXPECT_TRUE(audio.Seek(path, 5000));
  EXPECT_TRUE(audio.Play(path));  // past the end: nothing to hear
  EXPECT_FALSE(audio.Seek(path, -1));
  EXPECT_TRUE(audio.Stop(path));
  EXPECT_TRUE(audio.Close(path));
  // After the last Close the sound is gone: Play fails and Length gives 0.
  EXPECT_FALSE(audio.Play(path));
  EXPECT_EQ(audio.Length(path), 0);
}

TEST_F(MixerAudioTest, ManySoundsAtOnceEachOnItsOwnChannel) {
  MixerAudio audio;
  // Forty sounds play at once, so each Play must get a channel of its own.
  for (int i = 0; i < 40; ++i) {
    const std::string name = "sfx/s" + std::to_string(i) + ".wav";
    folder.Write(name, MakeWav(44100, 2, 441));
    const std::wstring path = L"sfx\\s" + std::to_wstring(i) + L".wav";
    ASSERT_TRUE(audio.Open(path)) << i;
    EXPECT_TRUE(audio.Play(path)) << i;
  }
  EXPECT_TRUE(audio.Stop(L"sfx\\s0.wav"));
  for (int i = 0; i < 40; ++i) EXPECT_TRUE(audio.Close(L"sfx\\s" + std::to_wstring(i) + L".wav"));
}

TEST_F(MixerAudioTest, ASharedFileIsReleasedOnItsLastClose) {
  folder.Write("sfx/click.wav", MakeWav(44100, 2, 4410));
  MixerAudio audio;
  ASSERT_TRUE(audio.Open(L"sfx\\click.wav"));
  ASSERT_TRUE(audio.Open(L"sfx\\click.wav"));
  // Two opens need two closes. After the first Close the sound still plays and has 100 ms, from
  // 4410 frames at 44100 Hz; a third Close fails.
  EXPECT_TRUE(audio.Close(L"sfx\\click.wav"));
  EXPECT_TRUE(audio.Play(L"sfx\\click.wav"));
  EXPECT_EQ(audio.Length(L"sfx\\click.wav"), 100);
  EXPECT_TRUE(audio.Close(L"sfx\\click.wav"));
  EXPECT_FALSE(audio.Play(L"sfx\\click.wav"));
  EXPECT_FALSE(audio.Close(L"sfx\\click.wav"));
}

TEST_F(MixerAudioTest, MissingAndCorruptFilesFailCleanly) {
  // A WAV that stops after its first bytes and an MP3 with no music must fail like a missing file,
  // and every later call on them fails or gives 0.
  folder.Write("sfx/broken.wav", "RIFF but nothing more");
  folder.Write("sfx/broken.mp3", "not music");
  MixerAudio audio;
  for (const wchar_t* path : {L"sfx\\missing.wav", L"sfx\\broken.wav", L"sfx\\broken.mp3"}) {
    EXPECT_FALSE(audio.Open(path)) << path;
    EXPECT_EQ(audio.Length(path), 0) << path;
    EXPECT_FALSE(audio.Play(path)) << path;
    EXPECT_FALSE(audio.Stop(path)) << path;
    EXPECT_FALSE(audio.Close(path)) << path;
  }
}

}  // namespace
