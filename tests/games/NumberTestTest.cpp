#include "games/NumberTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TestFolder.h"
#include "TestPictures.h"
#include "screens/ProfileScreenTestBed.h"

namespace {

// The test's sequences: spans 2-5 forward and 2-6 backward, an "a" and a "b"
// trial each, digits counting down from 9 (forward) or up from 1 (backward)
// with the "b" trial one further on.
std::vector<int> TestDigits(int direction, int span, int attempt) {
  std::vector<int> digits;
  for (int i = 0; i < span; ++i) digits.push_back(direction ? 1 + attempt + i : 9 - attempt - i);
  return digits;
}

void WriteNumberTestFiles(TestFolder& folder) {
  for (int direction = 0; direction < 2; ++direction) {
    for (int span = 2; span <= (direction ? 6 : 5); ++span) {
      for (int attempt = 0; attempt < 2; ++attempt) {
        std::string text = "\xEF\xBB\xBF";
        for (const int digit : TestDigits(direction, span, attempt)) {
          text += std::to_string(digit) + "\r\n";
        }
        folder.Write(std::string("data/testnumbers/") + (direction ? "bw" : "fw") +
                         std::to_string(span - 1) + (attempt ? "b" : "a") + ".txt",
                     text);
      }
    }
  }
  for (int digit = 1; digit <= 9; ++digit) {
    for (const char* look : {"a", "b"}) {
      WritePicture(folder, "gfx/numbertest/" + std::to_string(digit) + look + ".png", 80, 80, 1, 1,
                   0);
    }
  }
  for (const char* picture : {"buttons/startbutton0", "buttons/startbutton1"}) {
    WritePicture(folder, std::string("gfx/") + picture + ".png", 120, 64, 0, 1, 0);
  }
  for (int n = 0; n <= 9; ++n) {
    folder.Write("speech/english/numbers/n" + std::to_string(n) + ".wav", "x");
  }
}

class NumberTestTest : public testing::Test, protected ProfileScreenTestBed {
 protected:
  NumberTestTest() { WriteNumberTestFiles(folder); }
  std::unique_ptr<CNumberTest> Start() {
    auto test = Open<CNumberTest>();
    return test;
  }
  SceneId Frame(CNumberTest& test) {
    platform.clock.Advance(10);
    DeliverInput();
    return test.Update();
  }
  // Frames until done() or the test leaves; false after maxMs.
  bool RunUntil(CNumberTest& test, const std::function<bool()>& done, uint32_t maxMs = 60000) {
    for (uint32_t waited = 0; waited < maxMs; waited += 10) {
      if (done()) return true;
      if (Frame(test) != Scene::Stay) return done();
    }
    return false;
  }
  // Plays the trial waiting for its start: right keys the sequence due,
  // wrong the first key wrong; returns once the verdict is given.
  void PlayTrial(CNumberTest& test, bool right) {
    RunUntil(test, [&] { return test.Phase() == CNumberTest::kWaitForStart; });
    platform.PressKey(Key::Return);
    RunUntil(test, [&] { return test.Phase() == CNumberTest::kRespond; });
    std::vector<int> keys = test.Sequence();
    if (!right) keys = {keys.back()};  // distinct digits: the last is never due first
    for (const int digit : keys) {
      platform.PressKey('0' + digit);
      for (int i = 0; i < 45; ++i) Frame(test);
    }
  }
};

// All right: forward spans 2-5, backward 2-6 with the first backward span not
// scored: 16 right answers and the top grade, shown for six seconds before
// the login comes back.
TEST_F(NumberTestTest, AllRightGivesTheTopGradeAndReturnsToTheLogin) {
  auto test = Start();
  std::vector<std::pair<int, int>> trials;  // direction, span of each trial played
  while (!test->Finished()) {
    trials.push_back({test->Direction(), test->Span()});
    PlayTrial(*test, true);
  }
  EXPECT_EQ(trials.size(), 18u);
  EXPECT_EQ(trials.front(), (std::pair{0, 2}));
  EXPECT_EQ(trials[8], (std::pair{1, 2}));
  EXPECT_EQ(trials.back(), (std::pair{1, 6}));
  EXPECT_EQ(test->RightAnswers(), 16);
  EXPECT_EQ(test->Grade(), 3);
  RunUntil(*test, [&] { return test->Phase() == CNumberTest::kFinished; });
  EXPECT_EQ(test->ResultLine(),
            L"text 85"
            L"3.");
  const uint64_t shown = platform.clock.now;
  RunUntil(
      *test, [] { return false; }, 10000);
  EXPECT_NEAR(static_cast<double>(platform.clock.now - shown), 6000, 30);
  EXPECT_EQ(Frame(*test), Scene::Login);
}

// The spoken digits, one every 1.5 seconds, in the order of the file; the
// backward part expects them reversed.
TEST_F(NumberTestTest, TheDigitsComeFromTheFilesInTime) {
  auto fresh = Start();
  EXPECT_EQ(fresh->Sequence(), TestDigits(0, 2, 0));
  Frame(*fresh);
  platform.PressKey(Key::Return);
  Frame(*fresh);
  const uint32_t started = platform.clock.Milliseconds();
  RunUntil(*fresh, [&] { return fresh->Phase() == CNumberTest::kRespond; });
  std::vector<std::pair<std::wstring, uint32_t>> said;
  for (const auto& call : platform.audio.calls) {
    if (call.op == RecordingAudio::Op::Play && call.path.find(L"numbers") != std::wstring::npos) {
      said.push_back({call.path, call.at - started});
    }
  }
  ASSERT_EQ(said.size(), 2u);
  EXPECT_EQ(said[0].first, L"speech\\english\\numbers\\n9.wav");
  EXPECT_EQ(said[1].first, L"speech\\english\\numbers\\n8.wav");
  EXPECT_NEAR(said[1].second - said[0].second, 1500, 20);
  EXPECT_NEAR(platform.clock.Milliseconds() - started - said[1].second, 2000, 20);
}

// The stop rule: two wrong at a span end the part; one wrong goes on. Trials
// as letters, R right and W wrong; after them the direction, span and
// whether the test is over.
TEST_F(NumberTestTest, TwoWrongAtASpanEndThePart) {
  const struct {
    const char* what;
    std::string verdicts;
    int direction, span;
    bool finished;
    int grade;
  } cases[] = {
      {"both wrong at forward 2", "WW", 1, 2, false, 1},
      {"one wrong goes on", "RW", 0, 3, false, 1},
      {"the first backward span is not scored", "WWWW", 1, 3, false, 1},
      {"both wrong backward ends the test", "RRRRRRRRWWWW", 1, 4, true, 3},
      {"five right: grade 2", "RRRRWWRRRWWW", 1, 5, true, 2},
      {"three right: grade 1", "RRRWWWRRWW", 1, 4, true, 1},
      {"all right", std::string(18, 'R'), 1, 7, true, 3},
  };
  for (const auto& c : cases) {
    auto test = Start();
    for (const char verdict : c.verdicts) test->Score(verdict == 'R');
    EXPECT_EQ(test->Direction(), c.direction) << c.what;
    EXPECT_EQ(test->Span(), c.span) << c.what;
    EXPECT_EQ(test->Finished(), c.finished) << c.what;
    EXPECT_EQ(test->Grade(), c.grade) << c.what;
  }
}

// Without its files the test has no digits and goes on without breaking.
TEST_F(NumberTestTest, MissingFilesGiveEmptySequencesAndNoCrash) {
  std::filesystem::remove_all("data/testnumbers");
  auto test = Start();
  EXPECT_TRUE(test->Sequence().empty());
  // Each empty trial is right at once: the test runs through every span.
  for (int trial = 0; trial < 30 && !test->Finished(); ++trial) {
    ASSERT_TRUE(RunUntil(*test, [&] { return test->Phase() == CNumberTest::kWaitForStart; }));
    platform.PressKey(Key::Return);
    ASSERT_TRUE(RunUntil(*test, [&] { return test->Phase() == CNumberTest::kRight; }));
    EXPECT_TRUE(test->Sequence().empty());
  }
  EXPECT_TRUE(test->Finished());
  EXPECT_EQ(test->Grade(), 3);
}

// The test writes no profile file: only the trial log of a stored profile
// gets its lines. No answer for 40 seconds is a wrong one.
TEST_F(NumberTestTest, NothingOfTheProfileIsWrittenButTheTrialLog) {
  StoreProfile(L"Kim");
  profile.name = L"Kim";
  const auto written = [](const char* file) {
    return std::filesystem::last_write_time(std::string("data/profiles/") + file);
  };
  const auto proBefore = written("Kim.pro"), staBefore = written("Kim.sta");
  auto test = Start();
  PlayTrial(*test, true);
  PlayTrial(*test, false);
  RunUntil(*test, [&] { return test->Phase() == CNumberTest::kWaitForStart; });
  platform.PressKey(Key::Return);
  RunUntil(*test, [&] { return test->Phase() == CNumberTest::kRespond; });
  RunUntil(
      *test, [&] { return test->Phase() == CNumberTest::kAfterWrong; }, 41000);
  EXPECT_EQ(test->Span(), 3) << "the time-out is the first answer at span 3";
  test.reset();

  EXPECT_EQ(written("Kim.pro"), proBefore);
  EXPECT_EQ(written("Kim.sta"), staBefore);
  std::ifstream log("data/profiles/Kim.csv", std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(log, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 4u) << "a header and three trials";
  EXPECT_NE(lines[1].find(",numbertest,"), std::string::npos) << lines[1];
  EXPECT_NE(lines[1].find(",right,"), std::string::npos) << lines[1];
  EXPECT_NE(lines[2].find(",wrong,"), std::string::npos) << lines[2];
  EXPECT_NE(lines[3].find(",time-out,"), std::string::npos) << lines[3];
  EXPECT_FALSE(std::filesystem::exists("data/profiles/Noname.csv"));
}

// T shows and hides the visual aid; Escape before a trial asks and, on yes,
// goes back to the login; the debug keys count a trial right or wrong.
TEST_F(NumberTestTest, TheKeysOfTheTest) {
  auto test = Start();
  platform.PressKey('T');
  Frame(*test);
  EXPECT_EQ(profile.options.visual, 1);
  platform.PressKey('T');
  Frame(*test);
  EXPECT_EQ(profile.options.visual, 0);

  platform.PressKey(Key::NumpadAdd);
  Frame(*test);
  EXPECT_EQ(test->RightAnswers(), 0) << "debug keys only in debug mode";
  switches.debugMode = true;
  auto debug = Start();
  platform.PressKey(Key::NumpadAdd);
  platform.PressKey(Key::NumpadSubtract);
  Frame(*debug);
  EXPECT_EQ(debug->RightAnswers(), 1);
  EXPECT_EQ(debug->Span(), 3);
  EXPECT_EQ(debug->Sequence(), TestDigits(0, 3, 0));

  platform.dialogs.answers.push_back(false);
  platform.PressKey(Key::Escape);
  EXPECT_EQ(Frame(*debug), Scene::Stay);
  platform.dialogs.answers.push_back(true);
  platform.PressKey(Key::Escape);
  EXPECT_EQ(Frame(*debug), Scene::Login);
}

}  // namespace
