#include "games/Cans.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "TestFolder.h"
#include "TestPictures.h"
#include "data/TextFileRead.h"
#include "games/CansFiles.h"
#include "screens/ProfileScreenTestBed.h"
#include "training/TraineeBot.h"

namespace {

using Answer = TraineeBot::Answer;

class CansTest : public testing::Test, protected ProfileScreenTestBed {
 protected:
  CansTest() {
    WriteCansFiles(folder);
    profile.name = L"Kim";
    profile.level = TrainingLevel::Medium;
    profile.roundsPerGame = 8;
  }
  std::unique_ptr<CTrainingGame> Start() {
    auto cans = OpenGame(Scene::Cans);
    bot = std::make_unique<TraineeBot>(platform, window, *cans);
    return cans;
  }
  int PlaysOf(const std::wstring& path) {
    int plays = 0;
    for (const auto& played : platform.audio.PathsOf(RecordingAudio::Op::Play)) {
      plays += played == path;
    }
    return plays;
  }

  std::unique_ptr<TraineeBot> bot;
};

TEST_F(CansTest, TheSpanAdaptsByTheRulesOfEachLevel) {
  const struct {
    const char* what;
    TrainingLevel level;
    int saved;
    std::string trials;
    std::vector<int> spans;  // after each trial; negative = backward
  } cases[] = {
      {"three rights grow the span", TrainingLevel::Medium, 0, "RRRRRR", {3, 3, 4, 4, 4, 5}},
      {"one wrong does not reset the count", TrainingLevel::Medium, 0, "RWRR", {3, 3, 3, 4}},
      {"two wrongs lower, then two rights raise", TrainingLevel::Medium, 0, "WWRR", {3, 2, 2, 3}},
      {"after at least two rights one right raises",
       TrainingLevel::Medium,
       0,
       "RRWWR",
       {3, 3, 3, 2, 3}},
      {"level 1 starts at 2 and needs three", TrainingLevel::Easy, 0, "RRRWW", {2, 2, 3, 3, 2}},
      {"level 3 needs two, one after a fall", TrainingLevel::Hard, 0, "RRWWR", {3, 4, 4, 3, 4}},
      {"never below 2", TrainingLevel::Medium, 0, "WWWWWW", {3, 2, 2, 2, 2, 2}},
      {"span 6 forward turns backward at 3",
       TrainingLevel::Medium,
       7,
       "RRRRRR",
       {6, 6, -3, -3, -3, -4}},
      {"at level 1 backward starts at 2", TrainingLevel::Easy, 7, "RRR", {6, 6, -2}},
      {"backward never turns forward again",
       TrainingLevel::Medium,
       7,
       "RRRWWWW",
       {6, 6, -3, -3, -2, -2, -2}},
      {"at most 8", TrainingLevel::Medium, 9, "RRRRRR", {8, 8, 8, 8, 8, 8}},
  };
  for (const auto& c : cases) {
    profile.level = c.level;
    profile.savedSpan[Scene::Cans] = c.saved;
    profile.savedDirection[Scene::Cans] = 0;
    auto cans = Start();
    for (size_t i = 0; i < c.trials.size(); ++i) {
      if (c.trials[i] == 'R') {
        cans->TrialRight();
      } else {
        cans->TrialWrong();
      }
      const int signedSpan = cans->Direction() == 1 ? -cans->Span() : cans->Span();
      EXPECT_EQ(signedSpan, c.spans[i]) << c.what << ", trial " << i + 1;
    }
  }
}

TEST_F(CansTest, TheTurnToBackwardKeepsTheWrongCount) {
  profile.level = TrainingLevel::Hard;
  profile.savedSpan[Scene::Cans] = 8;
  auto cans = Start();
  cans->TrialWrong();
  cans->TrialWrong();
  ASSERT_EQ(cans->Span(), 6);
  cans->TrialWrong();
  cans->TrialRight();
  EXPECT_EQ(cans->Direction(), 1);
  EXPECT_EQ(cans->Span(), 3);
  EXPECT_EQ(cans->WrongStreak(), 1);
  cans->TrialWrong();
  EXPECT_EQ(cans->Span(), 2) << "the second wrong since the last right lowers the span";
}

TEST_F(CansTest, TheDemonstrationLightsTheCansInTimeAfterTheInstruction) {
  folder.Write("speech/english/cans/instructionf.wav", "x");
  platform.audio.lengths[L"speech\\english\\cans\\instructionf.wav"] = 3000;
  auto cans = Start();
  platform.PressKey(Key::Return);
  bot->Frame();
  ASSERT_EQ(cans->Phase(), CTrainingGame::kIntroduce);
  const uint64_t started = platform.clock.now;
  std::vector<uint64_t> lit;  // when each can of the sequence turned to its lit picture
  while (cans->Phase() != CTrainingGame::kRespond && platform.clock.now - started < 20000) {
    bot->Frame();
    const size_t next = lit.size();
    if (next < cans->Sequence().size() && cans->Item(cans->Sequence()[next])->frameIndex == 1) {
      lit.push_back(platform.clock.now - started);
    }
  }
  // 1000 ms, the 3000 ms instruction and 2000 ms; then 1500 ms apart; 1800 ms
  // after the last. Each wait ends on the first 10 ms frame after its deadline.
  ASSERT_EQ(lit.size(), 3u);
  EXPECT_NEAR(static_cast<double>(lit[0]), 6000, 40);
  EXPECT_NEAR(static_cast<double>(lit[1]), 7500, 60);
  EXPECT_NEAR(static_cast<double>(lit[2]), 9000, 80);
  EXPECT_NEAR(static_cast<double>(platform.clock.now - started), 10800, 80);
  EXPECT_EQ(PlaysOf(L"speech\\english\\cans\\instructionf.wav"), 1);
}

TEST_F(CansTest, OneSwitchScanningWalksOnlyWhenAClickIsAwaited) {
  using Warp = std::pair<int, int>;
  for (const int scanSeconds : {1, 12}) {
    profile.options.onecontact = 1;
    profile.options.scantime = scanSeconds;
    profile.options.usestop = 0;
    auto cans = Start();
    // The ring's places: the shown cans from left to right, top shelf first.
    const auto ringNow = [&] {
      std::vector<Warp> centres;
      for (const int item : cans->Sequence()) {
        const Sprite& can = *cans->Item(item);
        centres.emplace_back(static_cast<int>(can.CenterX()), static_cast<int>(can.CenterY()));
      }
      std::sort(centres.begin(), centres.end(), [](Warp a, Warp b) {
        return std::pair(a.second, a.first) < std::pair(b.second, b.first);
      });
      return centres;
    };
    platform.PressKey(Key::Return);
    std::vector<Warp> inResponse, outOfTurn, ring;
    uint64_t responseAt = 0, firstStepAt = 0;
    bool judged = false;
    for (int frame = 0; frame < 10000 && !(judged && cans->Phase() == CTrainingGame::kWaitForStart);
         ++frame) {
      const int before = cans->Phase();
      const size_t seen = platform.pointer.warps.size();
      bot->Frame();
      const int after = cans->Phase();
      judged = judged || after == CTrainingGame::kAfterWrong;
      if (after == CTrainingGame::kRespond && ring.empty()) {
        ring = ringNow();
        responseAt = platform.clock.now;
      }
      const bool response = before == CTrainingGame::kRespond || after == CTrainingGame::kRespond;
      if (response && firstStepAt == 0 && platform.pointer.warps.size() > seen) {
        firstStepAt = platform.clock.now;
      }
      if (before == CTrainingGame::kWaitForStart) continue;  // the start ring's turn
      auto& into = response ? inResponse : outOfTurn;
      into.insert(into.end(), platform.pointer.warps.begin() + static_cast<long>(seen),
                  platform.pointer.warps.end());
    }
    const std::string what = "every " + std::to_string(scanSeconds) + " s";
    ASSERT_TRUE(judged) << what << ": the response timed out";
    EXPECT_EQ(outOfTurn.size(), 0u) << what << ": steps over the demonstration or the verdict";
    EXPECT_LE(firstStepAt - responseAt, TraineeBot::kFrameMs) << what << ": the scan starts late";
    ASSERT_GE(inResponse.size(), ring.size() + 1) << what;
    for (size_t i = 0; i <= ring.size(); ++i) {
      EXPECT_EQ(inResponse[i], ring[i % ring.size()]) << what << ", step " << i;
    }

    const size_t seen = platform.pointer.warps.size();
    bot->RunUntil([] { return false; }, static_cast<uint32_t>(scanSeconds) * 1000 + 20);
    EXPECT_GT(platform.pointer.warps.size(), seen) << what << ": the start ring steps";
  }
}

TEST_F(CansTest, SpeechWaitsLastAsLongAsTheClipThatPlays) {
  const struct {
    const char* file;
    int ms;
  } clips[] = {{"speech/english/rewards/great.wav", 1500},
               {"speech/english/rewards/well.wav", 2600},
               {"sfx/coin1.wav", 300},
               {"sfx/coin2.wav", 700},
               {"speech/english/wrong/again.wav", 1200},
               {"speech/english/wrong/nearly.wav", 3100}};
  for (const auto& clip : clips) {
    folder.Write(clip.file);
    std::wstring path(clip.file, clip.file + std::strlen(clip.file));
    std::replace(path.begin(), path.end(), L'/', L'\\');
    platform.audio.lengths[path] = clip.ms;
  }
  const auto played = [&](const std::wstring& folderPath) {
    for (const auto& call : platform.audio.calls) {
      if (call.op == RecordingAudio::Op::Play && call.path.starts_with(folderPath)) return call;
    }
    ADD_FAILURE() << "nothing played from " << std::string(folderPath.begin(), folderPath.end());
    return RecordingAudio::Call{};
  };
  // Waits end on the first 10 ms frame after their deadline.
  const auto expectWait = [&](uint64_t from, uint64_t to, const RecordingAudio::Call& clip,
                              int pauseMs, const std::string& what) {
    const int over = static_cast<int>(to - from) - platform.audio.lengths.at(clip.path) - pauseMs;
    EXPECT_TRUE(over > 0 && over <= 10) << what << ": " << over << " ms over the clip";
  };

  profile.roundsPerGame = 8;
  auto cans = Start();
  for (int trial = 1; trial <= 6; ++trial) {
    const bool right = trial <= 3;  // three of each, over sets of two clips
    platform.audio.calls.clear();
    bot->PlayTrial(right ? Answer::Right : Answer::Wrong);
    const std::string what = "trial " + std::to_string(trial);
    if (right) {
      const auto praise = played(L"speech\\english\\rewards\\");
      const auto coin = played(L"sfx\\coin");
      expectWait(praise.at, coin.at, praise, 500, what + ", praise to coin");
      expectWait(coin.at, platform.clock.now, coin, 1000, what + ", coin to start");
    } else {
      const auto encouragement = played(L"speech\\english\\wrong\\");
      expectWait(encouragement.at, platform.clock.now, encouragement, 2000,
                 what + ", encouragement to start");
    }
  }
}

TEST_F(CansTest, TheShowCorrectMarkerSitsOnTheCanThatWasDue) {
  profile.options.showcorrect = 1;
  constexpr int kMarker = 30;
  constexpr uint32_t kMarkerBlue = 0xFF0000FF;
  WritePicture(folder, "gfx/interface/showcorrect0.png", kMarker, kMarker, 0, 0, 1);
  WritePicture(folder, "gfx/cans/background.png", 800, 600, 1, 1, 1);
  auto cans = Start();

  const struct {
    const char* what;
    int rightCans;
    bool wrongClick;
  } cases[] = {{"the run's first time-out", 0, false},
               {"a wrong click", 0, true},
               {"a time-out after one right can", 1, false}};
  for (const auto& c : cases) {
    bot->RunUntil([&] { return cans->Phase() == CTrainingGame::kWaitForStart; });
    platform.PressKey(Key::Return);
    bot->RunUntil([&] { return cans->Phase() == CTrainingGame::kRespond; });
    const std::vector<int> sequence = cans->Sequence();
    for (int i = 0; i < c.rightCans; ++i) bot->ClickOn(*cans->Item(sequence[i]));
    if (c.wrongClick) bot->ClickOn(*cans->Item(sequence.back()));
    ASSERT_TRUE(bot->RunUntil([&] { return cans->Phase() == CTrainingGame::kAfterWrong; }))
        << c.what;
    cans->Draw();

    int left = 800, top = 600, right = -1, bottom = -1;
    for (int y = 0; y < 600; ++y) {
      for (int x = 0; x < 800; ++x) {
        if (PixelAt(back.Bitmap(), x, y) != kMarkerBlue) continue;
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
    }
    const Sprite& due = *cans->Item(sequence[static_cast<size_t>(c.rightCans)]);
    EXPECT_EQ(right - left + 1, kMarker) << c.what << ": one marker";
    EXPECT_EQ(bottom - top + 1, kMarker) << c.what << ": one marker";
    EXPECT_NEAR((left + right + 1) / 2.0, due.CenterX(), 1) << c.what;
    EXPECT_NEAR((top + bottom + 1) / 2.0, due.CenterY(), 1) << c.what;
  }
}

TEST_F(CansTest, TheDebugKeysShowTheEnginesStateAndPlayForTheTrainee) {
  switches.debugMode = true;
  auto cans = Start();
  // On a white picture, the line lies on a dark band across the top.
  const auto drawOnWhite = [&] {
    cairo_set_source_rgb(back.Graphics(), 1, 1, 1);
    cairo_paint(back.Graphics());
    cans->Draw();
  };
  drawOnWhite();
  const uint32_t plain = PixelAt(back.Bitmap(), 5, 8);
  platform.PressKey('I');
  bot->Frame();
  drawOnWhite();
  const uint32_t banded = PixelAt(back.Bitmap(), 5, 8);
  for (const int shift : {0, 8, 16}) {
    EXPECT_LE((banded >> shift & 0xFF), (plain >> shift & 0xFF) / 2) << shift;
  }
  const std::wstring info = cans->InfoText();
  const std::wstring start =
      L"Dag: 1   Sv\u00e5righetsgrad: 2   Omg\u00e5ng: 1 / 8   Antal: 3   Synliga: 0   "
      L"Riktning: Fram\u00e5t   R\u00e4tt: 0 / 3   Fel: 0 / 2   Spelpo\u00e4ng: 0   FPS: ";
  EXPECT_EQ(info.substr(0, start.size()), start);
  std::wstring items;
  for (const int item : cans->Sequence())
    items += (items.empty() ? L"" : L",") + std::to_wstring(item);
  EXPECT_EQ(info.substr(info.size() - items.size() - 4), L"  (" + items + L")");

  // Numeric-pad plus answers one item right; a whole sequence wins the trial.
  for (int i = 0; i < 3; ++i) platform.PressKey(Key::NumpadAdd);
  bot->Frame();
  EXPECT_EQ(cans->Round(), 2);
  EXPECT_EQ(cans->Coins(), 1);
  platform.PressKey(Key::NumpadSubtract);
  bot->Frame();
  EXPECT_EQ(cans->Round(), 3);
  EXPECT_EQ(cans->WrongStreak(), 1);
}

TEST_F(CansTest, FourCansStandOnOneShelfFiveOnTwo) {
  for (int saved : {5, 6}) {
    profile.savedSpan[Scene::Cans] = saved;
    auto cans = Start();
    for (const int item : cans->Sequence()) {
      const float y = cans->Item(item)->y;
      if (cans->Span() == 4) {
        EXPECT_EQ(y, 330 - 90);
      } else {
        EXPECT_TRUE(y == 200 - 90 || y == 400 - 90) << y;
      }
    }
  }
}

}  // namespace
