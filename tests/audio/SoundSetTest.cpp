/*
 * Checks SoundSet against a RecordingAudio that logs every open, seek, play, stop and close on a
 * virtual clock, inside a TestFolder that holds the sound files. Each test builds its sets on the
 * fixture's audio, so audio.calls and the helpers PathsOf, IsPlaying and OpenCount show exactly
 * what a set asked of the device. A set opens files by path or by wildcard, plays them by index or
 * in turn with PlayNext, optionally shuffled, and closes them on CloseAll or when destroyed. An
 * open count per path lets two sets share one file. Tests that shuffle or pick at random seed
 * std::rand with fixed values first.
 */
#include "audio/SoundSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <vector>

#include "TestFolder.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/RecordingAudio.h"

namespace {

using Op = RecordingAudio::Op;
using Paths = std::vector<std::wstring>;

// Each test starts in a fresh TestFolder with sfx/a.wav, sfx/b.wav and sfx/c.wav already written,
// so the opens in OpenThree find real files.
class SoundSetTest : public testing::Test {
 protected:
  SoundSetTest() {
    for (const char* name : {"a.wav", "b.wav", "c.wav"}) folder.Write(std::string("sfx/") + name);
  }
  // Opens the three test files in order.
  void OpenThree(SoundSet& set) {
    for (const wchar_t* path : {L"sfx\\a.wav", L"sfx\\b.wav", L"sfx\\c.wav"}) set.Open(path);
  }

  TestFolder folder;
  // Declared before audio on purpose: members are built in declaration order, and audio takes a
  // reference to clock while it is being built.
  VirtualClock clock;
  RecordingAudio audio{clock};
};

// Only the exact lower-case endings .wav and .mp3 map to the device types Waveaudio and mpegvideo.
// Any other path gets its last four characters as the type, so upper-case endings and .ogg come
// through as written, and the two-character path "ab" comes through whole.
TEST_F(SoundSetTest, DeviceTypeComesFromTheExactEndingOfThePath) {
  struct Case {
    const wchar_t* path;
    const wchar_t* type;
  };
  for (const Case& c : {Case{L"sfx\\click.wav", L"Waveaudio"}, Case{L"music.mp3", L"mpegvideo"},
                        Case{L"sfx\\LOUD.WAV", L".WAV"}, Case{L"sfx\\tune.MP3", L".MP3"},
                        Case{L"sfx\\x.ogg", L".ogg"}, Case{L"ab", L"ab"}}) {
    SoundSet set(audio);
    set.Open(c.path);
    EXPECT_EQ(set.DeviceType(), c.type) << c.path;
  }
  SoundSet set(audio);
  set.Open(L"sfx\\click.wav");
  // Command keeps the text of the last command; an open names the path as its own alias and asks
  // the device to wait.
  EXPECT_EQ(set.Command(), L"Open sfx\\click.wav ALIAS sfx\\click.wav TYPE Waveaudio wait");
}

// A path that does not exist adds no entry and clears LastSucceeded. A file whose open fails still
// keeps its place at index 1 with length 0, so c.wav stays at index 2; playing index 1 then fails
// and makes no sound.
TEST_F(SoundSetTest, MissingFilesAreLeftOutButFilesThatFailToOpenKeepTheirNumber) {
  audio.failingOpens.insert(L"sfx\\b.wav");
  SoundSet set(audio);
  OpenThree(set);
  set.Open(L"sfx\\missing.wav");
  EXPECT_FALSE(set.LastSucceeded());
  EXPECT_EQ(audio.PathsOf(Op::Open).size(), 4u);  // asked for all, added the existing
  ASSERT_EQ(set.Count(), 3);
  EXPECT_EQ(set.File(1), L"sfx\\b.wav");
  EXPECT_EQ(set.Length(1), 0);

  set.Play(1);
  EXPECT_FALSE(set.LastSucceeded());
  EXPECT_FALSE(audio.IsPlaying(L"sfx\\b.wav"));
  set.Play(2);
  EXPECT_TRUE(audio.IsPlaying(L"sfx\\c.wav"));
}

TEST_F(SoundSetTest, PlayRewindsFirstAndIgnoresIndexesOutsideTheSet) {
  SoundSet set(audio);
  OpenThree(set);
  audio.calls.clear();
  // Seek goes straight to the device, and Play then rewinds to 0 before it plays, which gives the
  // three recorded calls in this order.
  set.Seek(400, 1);
  set.Play(1);
  EXPECT_EQ(audio.calls, (std::vector<RecordingAudio::Call>{{Op::Seek, L"sfx\\b.wav", 400, 0},
                                                            {Op::Seek, L"sfx\\b.wav", 0, 0},
                                                            {Op::Play, L"sfx\\b.wav", 0, 0}}));
  EXPECT_EQ(set.Command(), L"Play sfx\\b.wav");

  audio.calls.clear();
  // The set holds three files, so indexes 3 and -1 lie outside it: Play, Seek and Length do
  // nothing for them, Length gives 0, and no call reaches the device.
  set.Play(3);
  set.Play(-1);
  set.Seek(0, 3);
  EXPECT_EQ(set.Length(3), 0);
  EXPECT_EQ(set.Length(-1), 0);
  EXPECT_TRUE(audio.calls.empty());
}

// PlayNext walks through indexes 0, 1 and 2. AllPlayed turns true only after the third call
// (checked at i == 3). The fourth call starts over at a.wav and clears it again, so six calls play
// the list twice.
TEST_F(SoundSetTest, PlayNextGoesThroughTheFilesInOrderAndStartsOver) {
  SoundSet set(audio);
  OpenThree(set);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(set.AllPlayed(), i == 3) << i;
    set.PlayNext();
  }
  EXPECT_TRUE(set.AllPlayed());
  EXPECT_EQ(audio.PathsOf(Op::Play), (Paths{L"sfx\\a.wav", L"sfx\\b.wav", L"sfx\\c.wav",
                                            L"sfx\\a.wav", L"sfx\\b.wav", L"sfx\\c.wav"}));
}

// With five files and seed 7, 8 * 5 = 40 calls make eight passes. Each block of five played paths,
// once sorted, must be all five files exactly once. At least two blocks must differ before
// sorting, which shows that each pass draws a fresh order.
TEST_F(SoundSetTest, ShuffledSetPlaysEachFileOncePerPassInAFreshOrder) {
  for (const char* name : {"d.wav", "e.wav"}) folder.Write(std::string("sfx/") + name);
  std::srand(7);
  SoundSet set(audio);
  set.OpenAll(L"sfx\\*.wav");
  set.Shuffle();
  const int passes = 8;
  for (int i = 0; i < passes * set.Count(); ++i) set.PlayNext();

  const Paths played = audio.PathsOf(Op::Play);
  const Paths all{L"sfx\\a.wav", L"sfx\\b.wav", L"sfx\\c.wav", L"sfx\\d.wav", L"sfx\\e.wav"};
  std::set<Paths> orders;
  for (int pass = 0; pass < passes; ++pass) {
    Paths order(played.begin() + pass * 5, played.begin() + pass * 5 + 5);
    orders.insert(order);
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, all) << "pass " << pass;
  }
  EXPECT_GT(orders.size(), 1u);
}

// LengthOfCurrent gives the length of the file the next PlayNext will play: 100, 200 and 300
// before each of the three calls, then 0.
TEST_F(SoundSetTest, LengthOfCurrentIsTheFileThatPlayNextPlays) {
  audio.lengths = {{L"sfx\\a.wav", 100}, {L"sfx\\b.wav", 200}, {L"sfx\\c.wav", 300}};
  SoundSet set(audio);
  OpenThree(set);
  std::vector<int> lengths;
  for (int i = 0; i < 3; ++i) {
    lengths.push_back(set.LengthOfCurrent());
    set.PlayNext();
  }
  lengths.push_back(set.LengthOfCurrent());  // all played: no current file
  EXPECT_EQ(lengths, (std::vector<int>{100, 200, 300, 0}));
}

// Speech waits rest on this length, also after the set has started over (in a
// fresh order when shuffled).
TEST_F(SoundSetTest, PlayNextReportsTheLengthOfTheFileItPlaysPassAfterPass) {
  audio.lengths = {{L"sfx\\a.wav", 100}, {L"sfx\\b.wav", 200}, {L"sfx\\c.wav", 300}};
  std::srand(3);
  for (const bool shuffled : {false, true}) {
    SoundSet set(audio);
    OpenThree(set);
    if (shuffled) set.Shuffle();
    audio.calls.clear();
    std::vector<int> reported, played;
    // 3 * 3 + 1 = 10 calls run past three full passes into a fourth, so the value returned right
    // after each restart, and after each reshuffle, is checked too.
    for (int i = 0; i < 3 * set.Count() + 1; ++i) reported.push_back(set.PlayNext());
    // Maps each path that was really played back to its length, which gives the value each call
    // should have returned.
    for (const auto& path : audio.PathsOf(Op::Play)) played.push_back(audio.lengths.at(path));
    EXPECT_EQ(reported, played) << (shuffled ? "shuffled" : "in order");
    EXPECT_EQ(set.Command(), L"Play " + audio.PathsOf(Op::Play).back());
  }
}

// CloseAll drops every entry and closes the files, so a.wav's open count falls to 0. Play(0) then
// lies outside the empty set and reaches no device, and an empty set counts as all played.
TEST_F(SoundSetTest, CloseAllEmptiesTheSetSoPlayDoesNothing) {
  SoundSet set(audio);
  OpenThree(set);
  set.PlayNext();
  set.CloseAll();
  EXPECT_EQ(set.Count(), 0);
  EXPECT_EQ(audio.OpenCount(L"sfx\\a.wav"), 0);
  audio.calls.clear();
  set.Play(0);
  EXPECT_TRUE(audio.calls.empty());
  EXPECT_TRUE(set.AllPlayed());
}

// StopAll stops each of the three files, played or not, and returns 3; Stopped holds until the
// next Play. When the set is destroyed it stops and then closes every file: after the calls were
// cleared, the log holds three stops and three closes, six calls in all, and b.wav's count is back
// to 0.
TEST_F(SoundSetTest, StopAllStopsEveryFileAndDestroyingAlsoClosesThem) {
  {
    SoundSet set(audio);
    OpenThree(set);
    set.Play(0);
    set.Play(2);
    EXPECT_EQ(set.StopAll(), 3);
    EXPECT_TRUE(set.Stopped());
    EXPECT_FALSE(audio.IsPlaying(L"sfx\\a.wav"));
    EXPECT_FALSE(audio.IsPlaying(L"sfx\\c.wav"));
    set.Play(1);
    EXPECT_FALSE(set.Stopped());
    audio.calls.clear();
  }
  EXPECT_EQ(audio.PathsOf(Op::Stop), (Paths{L"sfx\\a.wav", L"sfx\\b.wav", L"sfx\\c.wav"}));
  EXPECT_EQ(audio.PathsOf(Op::Close), (Paths{L"sfx\\a.wav", L"sfx\\b.wav", L"sfx\\c.wav"}));
  EXPECT_EQ(audio.calls.size(), 6u);
  EXPECT_EQ(audio.OpenCount(L"sfx\\b.wav"), 0);
}

// With one device per path and no count, the first set's Close would
// silently break the second set's sound.
TEST_F(SoundSetTest, ASharedFileStaysOpenUntilTheLastSetClosesIt) {
  // Both sets open a.wav, which raises its count to 2. Destroying the first set only lowers the
  // count to 1, so the second set can still play; its CloseAll brings the count to 0.
  auto first = std::make_unique<SoundSet>(audio);
  SoundSet second(audio);
  first->Open(L"sfx\\a.wav");
  second.Open(L"sfx\\a.wav");
  EXPECT_EQ(audio.OpenCount(L"sfx\\a.wav"), 2);
  first.reset();
  second.Play(0);
  EXPECT_TRUE(second.LastSucceeded());
  EXPECT_TRUE(audio.IsPlaying(L"sfx\\a.wav"));
  second.CloseAll();
  EXPECT_EQ(audio.OpenCount(L"sfx\\a.wav"), 0);
}

// OpenAll takes only regular files that match the wildcard: the folder sfx/coins.wav is left out,
// and the opens come as coin1 then coin2. OpenOneAtRandom opens exactly one match, and over seeds
// 1 to 20 both files must turn up. A pattern with no match, or one in a missing folder, opens
// nothing and makes no device call.
TEST_F(SoundSetTest, OpenAllTakesEveryMatchAndOpenOneAtRandomOne) {
  folder.Write("sfx/coin1.wav");
  folder.Write("sfx/coin2.wav");
  folder.MakeFolder("sfx/coins.wav");
  SoundSet all(audio);
  all.OpenAll(L"sfx\\coin*.wav");
  EXPECT_EQ(audio.PathsOf(Op::Open), (Paths{L"sfx\\coin1.wav", L"sfx\\coin2.wav"}));

  std::set<std::wstring> picked;
  for (unsigned seed = 1; seed <= 20; ++seed) {
    std::srand(seed);
    SoundSet one(audio);
    one.OpenOneAtRandom(L"sfx\\coin*.wav");
    ASSERT_EQ(one.Count(), 1);
    picked.insert(one.File(0));
  }
  EXPECT_EQ(picked, (std::set<std::wstring>{L"sfx\\coin1.wav", L"sfx\\coin2.wav"}));

  audio.calls.clear();
  SoundSet none(audio);
  none.OpenOneAtRandom(L"sfx\\tune*.wav");
  none.OpenAll(L"nowhere\\*.wav");
  EXPECT_EQ(none.Count(), 0);
  EXPECT_TRUE(audio.calls.empty());
}

}  // namespace
