#include "training/TrainingGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "training/GameTestBed.h"
#include "training/StubBoard.h"
#include "training/TraineeBot.h"

// The engine's own rules, proved once on a game made for the test: the start
// span, the run and its coins, saving, the trial log, time-outs, stopping,
// the click guard, switch scanning, the waits for speech, the debug keys.
namespace {

using Answer = TraineeBot::Answer;
constexpr SceneId kStub = 1;

class TrainingGameTest : public testing::Test, protected GameTestBed {
 protected:
  TrainingGameTest() { WriteStubFiles(folder); }
  std::unique_ptr<CTrainingGame> Start() { return StartGame(StubGame()); }
};

// What a board may add to a trial: keys that press its items (judged as
// clicks), a celebration that holds back the praise, its own steps
// when the answer starts and after a wrong answer, and an entrance during
// which the game takes no input.
TEST_F(TrainingGameTest, ABoardMayAddKeysACelebrationAndAnEntrance) {
  bool entering = true;
  const GameEntry entry{kStub,
                        L"stub",
                        [&entering] {
                          auto board = std::make_unique<StubBoard>();
                          board->keys = true;
                          board->celebrationMs = 850;
                          board->entering = &entering;
                          return board;
                        },
                        {0}};
  auto game = StartGame(entry);
  const auto& board = dynamic_cast<const StubBoard&>(game->Board());
  platform.PressKey(Key::Return);
  bot->Frame();
  EXPECT_EQ(game->Phase(), CTrainingGame::kWaitForStart) << "no start during the entrance";
  entering = false;
  platform.PressKey(Key::Return);
  bot->RunUntil([&] { return game->Phase() == CTrainingGame::kRespond; });
  EXPECT_EQ(board.responsesStarted, 1);

  const std::vector<int> items = game->Sequence();
  platform.PressKey('1' + items[0]);
  bot->Frame();
  bot->RunUntil([] { return false; }, 400);
  for (size_t i = 1; i < items.size(); ++i) {
    platform.PressKey('1' + items[i]);
    bot->Frame();
    if (i + 1 < items.size()) bot->RunUntil([] { return false; }, 400);
  }
  ASSERT_EQ(game->Phase(), CTrainingGame::kRightTrial);
  const uint64_t answered = platform.clock.now;
  bot->RunUntil([&] { return game->Phase() == CTrainingGame::kCoin; });
  EXPECT_NEAR(static_cast<double>(platform.clock.now - answered), 2000 + 850, 20);

  bot->PlayTrial(Answer::Wrong);
  EXPECT_EQ(board.afterWrongs, 1);
  EXPECT_EQ(board.responsesStarted, 2);
}

// A surprise that closes a run plays once and hides at its end, unless the
// board starts it itself (to set it moving or looping).
TEST_F(TrainingGameTest, TheEndsSurprisePlaysOnceUnlessTheBoardStartsIt) {
  profile.roundsPerGame = 1;
  for (const auto kind :
       {StubBoard::Surprise::PlayedOnce, StubBoard::Surprise::StartedByTheBoard}) {
    const GameEntry entry{kStub,
                          L"stub",
                          [kind] {
                            auto board = std::make_unique<StubBoard>();
                            board->SetSurprise(kind);
                            return board;
                          },
                          {0}};
    std::unique_ptr<CTrainingGame> game;
    // In the second week a surprise comes three times in four.
    for (int start = 0; start < 50 && !(game && game->SurpriseReward()); ++start) {
      profile.gameDays[kStub] = 7;
      game = StartGame(entry);
    }
    ASSERT_TRUE(game->SurpriseReward());
    const auto& board = dynamic_cast<const StubBoard&>(game->Board());
    EXPECT_FALSE(game->Surprise().visible);
    bot->PlayTrial(Answer::Wrong);
    ASSERT_EQ(game->Phase(), CTrainingGame::kIntoTheBag);
    const bool byBoard = kind == StubBoard::Surprise::StartedByTheBoard;
    EXPECT_TRUE(game->Surprise().visible);
    EXPECT_EQ(board.surprisesStarted, byBoard ? 1 : 0);
    EXPECT_EQ(game->Surprise().loop, byBoard);
    EXPECT_EQ(game->Surprise().hideAtEnd, !byBoard);
  }
}

TEST_F(TrainingGameTest, TheStartSpanFollowsTheLevelAndTheSpanLastReached) {
  const struct {
    TrainingLevel level;
    int saved, span;
  } cases[] = {{TrainingLevel::Easy, 0, 2},      {TrainingLevel::Medium, 0, 3},
               {TrainingLevel::Hard, 0, 3},      {TrainingLevel::Medium, 5, 4},
               {TrainingLevel::Medium, 2, 2},    {TrainingLevel::Easy, 12, 8},
               {TrainingLevel::Hard, INT_MIN, 2}};
  for (const auto& c : cases) {
    profile.level = c.level;
    profile.savedSpan[kStub] = c.saved;
    auto game = Start();
    EXPECT_EQ(game->Span(), c.span) << c.saved;
    EXPECT_EQ(game->Sequence().size(), static_cast<size_t>(c.span));
  }
}

// The adaptation rules of each level. Trials as letters: R right, W wrong;
// after each, the span.
TEST_F(TrainingGameTest, TheSpanAdaptsByTheRulesOfEachLevel) {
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
  };
  for (const auto& c : cases) {
    profile.level = c.level;
    profile.savedSpan[kStub] = c.saved;
    profile.savedDirection[kStub] = 0;
    auto game = Start();
    EXPECT_EQ(TraineeBot::SpansAfter(*game, c.trials), c.spans) << c.what;
  }
}

TEST_F(TrainingGameTest, AWholeRunAllRightPoursEightCoinsIntoTheBagAndStoresTheProgress) {
  profile.coinBalance = 5;
  auto game = Start();
  const auto& board = dynamic_cast<const StubBoard&>(game->Board());
  while (game->Phase() != CTrainingGame::kIntoTheBag) {
    EXPECT_EQ(board.runsEnded, 0) << "round " << game->Round();
    bot->PlayTrial(Answer::Right);
  }
  EXPECT_EQ(board.runsEnded, 1) << "the board hears of the end as the bag's phase begins";
  EXPECT_EQ(game->Coins(), 8);
  EXPECT_EQ(profile.coinBalance, 5) << "nothing in the bag before the end";
  // The coins go into the bag one by one.
  std::vector<int> balances{profile.coinBalance};
  while (bot->Frame() == Scene::Stay) {
    if (profile.coinBalance != balances.back()) balances.push_back(profile.coinBalance);
  }
  EXPECT_EQ(bot->Last(), Scene::Menu);
  EXPECT_EQ(board.runsEnded, 1);
  EXPECT_EQ(balances, (std::vector<int>{5, 6, 7, 8, 9, 10, 11, 12, 13}));
  EXPECT_EQ(game->Coins(), 0);
  const int finalSpan = game->Span();
  game.reset();

  EXPECT_EQ(profile.gameDays[kStub], 1);
  EXPECT_EQ(profile.savedSpan[kStub], finalSpan);
  Profile stored;
  stored.name = L"Kim";
  stored.Load(true, false, true);
  EXPECT_EQ(stored.gameDays[kStub], 1);
  EXPECT_EQ(stored.coinBalance, 13);
  int rights = 0;
  for (int span = 0; span < 10; ++span) {
    rights += stored.statistics.At(Statistics::kRightForward, 0, kStub, span);
  }
  EXPECT_EQ(rights, 8);
  EXPECT_EQ(stored.statistics.At(Statistics::kScore, 0, kStub, 3), 3 * 3 * 3)
      << "three trials of three right items at span 3";
}

// Values a hand-edited profile may hold: a whole run neither breaks nor overflows.
TEST_F(TrainingGameTest, AHandEditedProfileAtTheEndsOfItsRangesStillPlays) {
  profile.gameDays[kStub] = INT_MAX;
  profile.savedSpan[kStub] = -3;
  profile.savedDirection[kStub] = 5;
  profile.coinBalance = INT_MAX - 2;
  auto game = Start();
  EXPECT_EQ(game->Span(), 2);
  EXPECT_EQ(game->Direction(), 0);
  EXPECT_EQ(bot->PlayRun({Answer::Right}), Scene::Menu);
  EXPECT_EQ(profile.coinBalance, INT_MAX);
  game.reset();
  EXPECT_EQ(profile.gameDays[kStub], INT_MAX);
}

TEST_F(TrainingGameTest, AllWrongOrTimedOutEarnsNothingAndLowersTheSpan) {
  for (Answer answer : {Answer::Wrong, Answer::TimeOut}) {
    profile.coinBalance = 0;
    profile.savedSpan[kStub] = 5;
    auto game = Start();
    EXPECT_EQ(bot->PlayRun({answer}), Scene::Menu);
    EXPECT_EQ(profile.coinBalance, 0);
    EXPECT_EQ(game->Span(), 2);
    const int wrongs =
        profile.statistics.At(Statistics::kWrongForward, profile.gameDays[kStub], kStub, 4) +
        profile.statistics.At(Statistics::kWrongForward, profile.gameDays[kStub], kStub, 3) +
        profile.statistics.At(Statistics::kWrongForward, profile.gameDays[kStub], kStub, 2);
    EXPECT_EQ(wrongs, 8);
  }
}

TEST_F(TrainingGameTest, EveryFinishedTrialIsAppendedToTheTrialLog) {
  folder.Write("data/profiles/Kim.csv",
               "\xEF\xBB\xBF"
               "earlier lines stay\r\n");
  auto game = Start();
  bot->PlayTrial(Answer::Right);
  const std::vector<int> second = game->Sequence();
  bot->PlayTrial(Answer::Wrong);
  bot->PlayTrial(Answer::TimeOut);

  std::ifstream file("data/profiles/Kim.csv", std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0],
            "\xEF\xBB\xBF"
            "earlier lines stay\r");
  const auto cells = [](const std::string& line) {
    std::vector<std::string> out(1);
    for (const char c : line) {
      if (c == ',') {
        out.emplace_back();
      } else if (c != '\r') {
        out.back() += c;
      }
    }
    return out;
  };
  const auto right = cells(lines[1]), wrong = cells(lines[2]), timeOut = cells(lines[3]);
  ASSERT_EQ(right.size(), 11u);
  EXPECT_EQ(right[1], "stub");
  EXPECT_EQ(right[2], "1") << "the first training day";
  EXPECT_EQ(right[3], "1") << "round";
  EXPECT_EQ(right[4], "3") << "span";
  EXPECT_EQ(right[5], "forward");
  EXPECT_EQ(right[6], right[7]) << "clicked as shown";
  EXPECT_EQ(right[8], "right");
  EXPECT_EQ(wrong[8], "wrong");
  EXPECT_EQ(wrong[7], std::to_string(second.back())) << "the one wrong click";
  EXPECT_EQ(timeOut[8], "time-out");
  EXPECT_EQ(timeOut[7], "");
  // Each item came on the first frame after its deadline.
  for (const std::string& late : {right[10], wrong[10]}) {
    std::istringstream values(late);
    int count = 0;
    for (int ms; values >> ms; ++count) EXPECT_LE(ms, 10);
    EXPECT_EQ(count, 3);
  }
}

// Without its picture the start button has no size; Enter used to press one
// pixel beside it, so the trial could not be started from the keyboard.
TEST_F(TrainingGameTest, EnterStartsTheTrialWhenTheStartButtonHasNoPicture) {
  for (const char* picture : {"startbutton0", "startbutton1"}) {
    std::filesystem::remove(folder.Root() / "gfx/buttons" / (std::string(picture) + ".png"));
  }
  auto game = Start();
  bot->RunUntil([] { return false; }, 100);
  platform.PressKey(Key::Return);
  bot->Frame();
  EXPECT_EQ(game->Phase(), CTrainingGame::kIntroduce);
}

TEST_F(TrainingGameTest, NoAnswerForFortySecondsIsAWrongTrial) {
  auto game = Start();
  bot->RunUntil([] { return false; }, 100);
  platform.PressKey(Key::Return);
  bot->RunUntil([&] { return game->Phase() == CTrainingGame::kRespond; });
  bot->RunUntil([] { return false; }, CTrainingGame::kResponseMs - 20);
  EXPECT_EQ(game->Phase(), CTrainingGame::kRespond);
  bot->RunUntil([&] { return game->Phase() == CTrainingGame::kAfterWrong; }, 100);
  EXPECT_EQ(game->Phase(), CTrainingGame::kAfterWrong);
  EXPECT_EQ(game->WrongStreak(), 1);
}

// A board hears of each start and verdict with the trial's span, and of
// mastery before its span rule applies (here the third right trial at 3).
TEST_F(TrainingGameTest, TheBoardIsToldOfEachStartVerdictAndMastery) {
  auto game = Start();
  for (const Answer answer :
       {Answer::Right, Answer::Right, Answer::Right, Answer::Wrong, Answer::TimeOut}) {
    bot->PlayTrial(answer);
  }
  using M = TrialMoment;
  const std::vector<std::pair<TrialMoment, int>> expected = {
      {M::Started, 3}, {M::Right, 3},   {M::Started, 3},  {M::Right, 3},
      {M::Started, 3}, {M::Right, 3},   {M::Mastered, 3}, {M::Started, 4},
      {M::Wrong, 4},   {M::Started, 4}, {M::Wrong, 4}};
  EXPECT_EQ(dynamic_cast<const StubBoard&>(game->Board()).moments, expected);
}

// Without sequence files each trial takes different places at random, and
// in time every place.
TEST_F(TrainingGameTest, ABoardWithoutTablesGetsDifferentPlacesAtRandom) {
  std::array<int, StubBoard::kItems> seen{};
  for (int run = 0; run < 200; ++run) {
    profile.savedSpan[kStub] = 5;  // starts at 4
    auto game = StartGame(StubGameWith({.withoutTables = true}));
    std::vector<int> places = game->Sequence();
    ASSERT_EQ(places.size(), 4u);
    for (const int place : places) ++seen[static_cast<size_t>(place)];
    std::sort(places.begin(), places.end());
    EXPECT_EQ(std::adjacent_find(places.begin(), places.end()), places.end()) << "a place twice";
  }
  for (const int count : seen) EXPECT_GT(count, 50);
}

TEST_F(TrainingGameTest, StopOnlyBeforeTheStartAndOnlyAfterYes) {
  auto game = Start();
  platform.PressKey(Key::Escape);  // answered No
  bot->Frame();
  EXPECT_EQ(bot->Frame(), Scene::Stay);
  platform.dialogs.answers.push_back(true);
  platform.PressKey(Key::Escape);
  bot->Frame();
  EXPECT_EQ(bot->Last(), Scene::Menu);
  EXPECT_EQ(platform.dialogs.questions.size(), 2u);

  auto again = Start();
  platform.PressKey(Key::Return);
  bot->RunUntil([&] { return again->Phase() == CTrainingGame::kDemonstrate; });
  platform.dialogs.answers.push_back(true);
  platform.PressKey(Key::Escape);
  bot->Frame();
  EXPECT_EQ(bot->Frame(), Scene::Stay) << "no question during the demonstration";
  EXPECT_EQ(platform.dialogs.questions.size(), 2u);
}

TEST_F(TrainingGameTest, OnlyAShownStopButtonAsksToStop) {
  WritePicture(folder, "gfx/buttons/stop.png", 64, 64, 1, 0, 0);
  for (const int usestop : {1, 0}) {
    profile.options.usestop = usestop;
    platform.dialogs.questions.clear();
    auto game = Start();
    platform.Click(42, 52);
    DeliverInput();
    EXPECT_EQ(game->Update(), Scene::Stay);
    EXPECT_EQ(platform.dialogs.questions.size(), usestop ? 1u : 0u);
  }
}

TEST_F(TrainingGameTest, ClicksCloserThan400MsAreIgnored) {
  auto game = Start();
  bot->RunUntil([] { return false; }, 500);
  platform.PressKey(Key::Return);
  bot->RunUntil([&] { return game->Phase() == CTrainingGame::kRespond; });
  const Sprite& first = *game->Item(game->Sequence()[0]);
  const Sprite& last = *game->Item(game->Sequence().back());
  game->MouseDown(0, static_cast<int>(first.x + 50), static_cast<int>(first.y + 50));
  platform.clock.Advance(300);
  game->MouseDown(0, static_cast<int>(last.x + 50), static_cast<int>(last.y + 50));
  EXPECT_EQ(game->Phase(), CTrainingGame::kRespond) << "the wrong click came too soon";
  platform.clock.Advance(200);
  game->MouseDown(0, static_cast<int>(last.x + 50), static_cast<int>(last.y + 50));
  EXPECT_EQ(game->Phase(), CTrainingGame::kAfterWrong);
}

// A game that never runs backward opens no backward instruction and runs
// forward even when a hand-edited profile says backward.
TEST_F(TrainingGameTest, AGameThatNeverRunsBackwardRunsForward) {
  folder.Write("speech/english/stub/instructionr.wav");
  profile.savedDirection[kStub] = 1;
  EXPECT_EQ(Start()->Direction(), 1);
  const auto opened = [&] {
    const auto paths = platform.audio.PathsOf(RecordingAudio::Op::Open);
    return std::count(paths.begin(), paths.end(), L"speech\\english\\stub\\instructionr.wav");
  };
  EXPECT_EQ(opened(), 1);
  auto forward = StartGame(StubGameWith({.playsBackward = false}));
  EXPECT_EQ(forward->Direction(), 0);
  EXPECT_EQ(opened(), 1) << "no second opening";
}

// Right items leave the keyboard ring with the board, or stay in it with
// the board: a switch user can step to them (and click them, wrongly).
TEST_F(TrainingGameTest, RightItemsLeaveTheRingOnlyWhenTheyLeaveTheBoard) {
  for (const bool leave : {true, false}) {
    auto game = StartGame(StubGameWith({.keepsConfirmedItems = !leave}));
    platform.PressKey(Key::Return);
    bot->RunUntil([&] { return game->Phase() == CTrainingGame::kRespond; });
    const Sprite& first = *game->Item(game->Sequence()[0]);
    bot->ClickOn(first);
    bool reached = false;
    for (size_t step = 0; step < game->Sequence().size(); ++step) {
      platform.PressKey(Key::Space);
      bot->Frame();
      const auto [x, y] = platform.pointer.warps.back();
      reached = reached || first.HitTest(static_cast<float>(x), static_cast<float>(y));
    }
    EXPECT_EQ(reached, !leave) << (leave ? "items leave" : "items stay");
  }
}

// A board may ask one question about the sequence instead of all of it: one
// click on the item asked for is a right trial, any other a wrong one.
TEST_F(TrainingGameTest, AQuestionAboutTheSequenceIsJudgedByOneClick) {
  auto game = StartGame(StubGameWith({.asks = 1}));
  const auto respond = [&] {
    bot->RunUntil([&] { return game->Phase() == CTrainingGame::kWaitForStart; });
    platform.PressKey(Key::Return);
    bot->RunUntil([&] { return game->Phase() == CTrainingGame::kRespond; });
  };
  const std::vector<int> shown = game->Sequence();
  respond();
  EXPECT_EQ(game->Sequence(), std::vector<int>{shown[1]});
  bot->ClickOn(*game->Item(shown[1]));
  EXPECT_EQ(game->RightStreak(), 1) << "one click was the whole answer";
  EXPECT_EQ(game->Coins(), 0);

  bot->RunUntil([&] { return game->Phase() == CTrainingGame::kWaitForStart; });
  const std::vector<int> next = game->Sequence();
  respond();
  bot->ClickOn(*game->Item(next[0]));
  EXPECT_EQ(game->Phase(), CTrainingGame::kAfterWrong);
  EXPECT_EQ(game->WrongStreak(), 1);

  std::ifstream file("data/profiles/Kim.csv", std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 3u) << "the header and two trials";
  EXPECT_NE(lines[1].find(",right,"), std::string::npos) << lines[1];
  EXPECT_NE(lines[2].find(",wrong,"), std::string::npos) << lines[2];
}

// A board without sequence tables draws a trial's places itself.
TEST_F(TrainingGameTest, ABoardWithoutTablesDrawsItsOwnPlaces) {
  std::filesystem::remove_all("data/pos");
  auto game = StartGame(StubGameWith({.ownPlaces = true}));
  EXPECT_EQ(game->Sequence(), (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(bot->PlayRun({Answer::Right}), Scene::Menu);
  EXPECT_EQ(game->Coins(), 0);
  EXPECT_GT(profile.coinBalance, 0);
}

// Sound off silences every effect of a run, the end's included; the spoken
// instructions and praise carry the task and stay.
TEST_F(TrainingGameTest, WithSoundOffNoEffectIsHeardButTheSpeechIs) {
  for (const char* file :
       {"sfx/intro/stub.wav", "sfx/end/stub.wav", "sfx/start.wav", "sfx/coin00.wav",
        "sfx/wrong.wav", "speech/english/state/yourturn.wav", "speech/english/rewards/super.wav"}) {
    folder.Write(file);
  }
  for (const int sound : {1, 0}) {
    profile.options.sound = sound;
    platform.audio.calls.clear();
    auto game = Start();
    EXPECT_EQ(bot->PlayRun({Answer::Right, Answer::Wrong}), Scene::Menu);
    int effects = 0, speech = 0;
    for (const std::wstring& path : platform.audio.PathsOf(RecordingAudio::Op::Play)) {
      (path.starts_with(L"sfx") ? effects : speech) += 1;
    }
    EXPECT_EQ(effects > 0, sound == 1) << effects;
    EXPECT_GT(speech, 0) << sound;
  }
}

TEST_F(TrainingGameTest, WithoutASequenceTableTheGameGoesBackToTheMenu) {
  std::filesystem::remove_all("data/pos");
  auto game = Start();
  EXPECT_EQ(game->Update(), Scene::Menu);
}

// A switch user's pointer walks over the items only in the response, from the
// first item on as soon as it begins, and over the start ring between trials;
// it holds still while the items are being shown and through the verdict.
// Scanning faster than the demonstration and slower than it.
TEST_F(TrainingGameTest, OneSwitchScanningWalksOnlyWhenAClickIsAwaited) {
  using Warp = std::pair<int, int>;
  for (const int scanSeconds : {1, 12}) {
    profile.options.onecontact = 1;
    profile.options.scantime = scanSeconds;
    profile.options.usestop = 0;
    auto game = Start();
    // The ring's places: the shown items from left to right, top row first.
    const auto ringNow = [&] {
      std::vector<Warp> centres;
      for (const int item : game->Sequence()) {
        const Sprite& shown = *game->Item(item);
        centres.emplace_back(static_cast<int>(shown.CenterX()), static_cast<int>(shown.CenterY()));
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
    for (int frame = 0; frame < 10000 && !(judged && game->Phase() == CTrainingGame::kWaitForStart);
         ++frame) {
      const int before = game->Phase();
      const size_t seen = platform.pointer.warps.size();
      bot->Frame();
      const int after = game->Phase();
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

// Each wait after praise, a coin or encouragement lasts as long as the clip
// that plays, also once a set has played all its clips and starts over.
TEST_F(TrainingGameTest, SpeechWaitsLastAsLongAsTheClipThatPlays) {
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
  auto game = Start();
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

TEST_F(TrainingGameTest, TheDebugKeysShowTheEnginesStateAndPlayForTheTrainee) {
  switches.debugMode = true;
  auto game = Start();
  // On a white picture, the line lies on a dark band across the top.
  const auto drawOnWhite = [&] {
    cairo_set_source_rgb(back.Graphics(), 1, 1, 1);
    cairo_paint(back.Graphics());
    game->Draw();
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
  const std::wstring info = game->InfoText();
  const std::wstring start =
      L"Dag: 1   Sv\u00e5righetsgrad: 2   Omg\u00e5ng: 1 / 8   Antal: 3   Synliga: 8   "
      L"Riktning: Fram\u00e5t   R\u00e4tt: 0 / 3   Fel: 0 / 2   Spelpo\u00e4ng: 0   FPS: ";
  EXPECT_EQ(info.substr(0, start.size()), start);
  std::wstring items;
  for (const int item : game->Sequence())
    items += (items.empty() ? L"" : L",") + std::to_wstring(item);
  EXPECT_EQ(info.substr(info.size() - items.size() - 4), L"  (" + items + L")");

  // Numeric-pad plus answers one item right; a whole sequence wins the trial.
  for (int i = 0; i < 3; ++i) platform.PressKey(Key::NumpadAdd);
  bot->Frame();
  EXPECT_EQ(game->Round(), 2);
  EXPECT_EQ(game->Coins(), 1);
  platform.PressKey(Key::NumpadSubtract);
  bot->Frame();
  EXPECT_EQ(game->Round(), 3);
  EXPECT_EQ(game->WrongStreak(), 1);
  // The trials they judge are logged as the statistics count them.
  std::ifstream file("data/profiles/Kim.csv", std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 3u) << "the header and two trials";
  EXPECT_NE(lines[1].find(",right,"), std::string::npos) << lines[1];
  EXPECT_NE(lines[2].find(",wrong,"), std::string::npos) << lines[2];
}

}  // namespace
