/*
 * Tests the headless audio, which times playback on a VirtualClock rather than a device and notes
 * each call. Length looks first in the lengths map a test fills, then at a readable WAV header,
 * and falls back to kDefaultLengthMs.
 */
#include "platform/headless/RecordingAudio.h"

#include <gtest/gtest.h>

#include "TestFolder.h"
#include "TestWav.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

class RecordingAudioTest : public testing::Test {
 protected:
  TestFolder folder;
  VirtualClock clock;
  RecordingAudio audio{clock};
};

TEST_F(RecordingAudioTest, LengthIsTheTestsThenTheWavHeadersThenTheDefault) {
  // 33075 frames at 22050 Hz give 1500 ms. The stereo file's 4410 frames at 44100 Hz give 100 ms,
  // whatever the channel count.
  folder.Write("speech/hello.wav", MakeWav(22050, 1, 33075));  // 1.5 s
  folder.Write("speech/stereo.wav", MakeWav(44100, 2, 4410));  // 0.1 s
  folder.Write("sfx/fake.wav", "not a sound");
  folder.Write("sfx/tune.mp3");
  for (const wchar_t* path :
       {L"speech\\hello.wav", L"speech\\stereo.wav", L"sfx\\fake.wav", L"sfx\\tune.mp3"}) {
    ASSERT_TRUE(audio.Open(path));
  }
  audio.lengths[L"sfx\\tune.mp3"] = 60000;
  EXPECT_EQ(audio.Length(L"speech\\hello.wav"), 1500);
  EXPECT_EQ(audio.Length(L"speech\\stereo.wav"), 100);
  EXPECT_EQ(audio.Length(L"sfx\\fake.wav"), RecordingAudio::kDefaultLengthMs);
  EXPECT_EQ(audio.Length(L"sfx\\tune.mp3"), 60000);
  // A file that was never opened has length 0.
  EXPECT_EQ(audio.Length(L"sfx\\unopened.wav"), 0);
}

TEST_F(RecordingAudioTest, AFilePlaysForWhatIsLeftAfterTheSeekPosition) {
  folder.Write("sfx/click.wav");
  audio.lengths[L"sfx\\click.wav"] = 800;
  ASSERT_TRUE(audio.Open(L"sfx\\click.wav"));
  // An 800 ms sound played from 300 ms leaves 500 ms: it is still playing at 499 and has ended at
  // 500.
  ASSERT_TRUE(audio.Seek(L"sfx\\click.wav", 300));
  ASSERT_TRUE(audio.Play(L"sfx\\click.wav"));
  clock.Advance(499);
  EXPECT_TRUE(audio.IsPlaying(L"sfx\\click.wav"));
  clock.Advance(1);
  EXPECT_FALSE(audio.IsPlaying(L"sfx\\click.wav"));

  audio.Seek(L"sfx\\click.wav", 0);
  audio.Play(L"sfx\\click.wav");
  audio.Stop(L"sfx\\click.wav");
  EXPECT_FALSE(audio.IsPlaying(L"sfx\\click.wav"));
  // Stop is the last call noted. Besides the path it holds 0, the last seek, and 500, the clock
  // time after the advances of 499 and 1.
  EXPECT_EQ(audio.calls.back(),
            (RecordingAudio::Call{RecordingAudio::Op::Stop, L"sfx\\click.wav", 0, 500}));
}

}  // namespace
