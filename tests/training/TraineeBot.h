#pragma once
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "app/MainWindow.h"
#include "platform/headless/HeadlessPlatform.h"
#include "training/TrainingGame.h"

// A trainee who plays a game run through the real scene: presses start,
// watches the demonstration, and answers by clicking the items the game
// showed (right), one it did not ask for (wrong), or nothing (time-out).
// Frames run on the virtual clock, 10 ms each. A restless trainee also
// clicks where nothing is, clicks twice, and clicks while the game shows its
// sequence: none of that may change a verdict.
class TraineeBot {
 public:
  enum class Answer { Right, Wrong, TimeOut };
  static constexpr uint32_t kFrameMs = 10;

  TraineeBot(HeadlessPlatform& platform, MainWindow& window, CTrainingGame& game)
      : platform_(platform), window_(window), game_(game) {}

  // One frame: the clock moves on, queued input is delivered, the game updates.
  SceneId Frame() {
    platform_.clock.Advance(kFrameMs);
    InputEvent event;
    while (platform_.display.PollEvent(event)) window_.Dispatch(event);
    last_ = game_.Update();
    // The first verdict of the trial, which may pass while answers are still being clicked.
    if (verdictAt_ == 0 && (game_.Phase() == CTrainingGame::kRightTrial ||
                            game_.Phase() == CTrainingGame::kAfterWrong)) {
      verdictAt_ = platform_.clock.Milliseconds();
      verdictPhase_ = game_.Phase();
    }
    return last_;
  }

  // Frames until done() or the game names another scene; false after maxMs.
  bool RunUntil(const std::function<bool()>& done, uint32_t maxMs = 120000) {
    for (uint32_t waited = 0; waited < maxMs; waited += kFrameMs) {
      if (done() || last_ != Scene::Stay) return true;
      Frame();
    }
    return false;
  }

  void MakeRestless(std::mt19937& random) { restless_ = &random; }

  void ClickOn(const Sprite& sprite) {
    const float x =
        sprite.useHitBox ? sprite.x + sprite.hitX + sprite.hitWidth / 2 : sprite.CenterX();
    const float y =
        sprite.useHitBox ? sprite.y + sprite.hitY + sprite.hitHeight / 2 : sprite.CenterY();
    platform_.Click(static_cast<int>(x), static_cast<int>(y));
    // A double click: the second one comes within the guard and must be ignored.
    if (restless_ && Chance(10)) platform_.Click(static_cast<int>(x), static_cast<int>(y));
    Frame();
    // The game takes no second click within 400 ms.
    for (int i = 0; i < 45; ++i) Frame();
  }

  // Clicks sprite where it does not lie over due (items that move may
  // overlap): a click that is wrong whatever the game makes of overlaps.
  void ClickAwayFrom(const Sprite& sprite, const Sprite& due) {
    const float left = sprite.useHitBox ? sprite.x + sprite.hitX : sprite.x;
    const float top = sprite.useHitBox ? sprite.y + sprite.hitY : sprite.y;
    const float width = sprite.useHitBox ? sprite.hitWidth : sprite.width;
    const float height = sprite.useHitBox ? sprite.hitHeight : sprite.height;
    for (int i = 0; i < 25; ++i) {
      const int x = static_cast<int>(left + width * (0.1f + 0.2f * static_cast<float>(i % 5)));
      const int y = static_cast<int>(top + height * (0.1f + 0.2f * static_cast<float>(i / 5)));
      if (due.HitTest(static_cast<float>(x), static_cast<float>(y))) continue;
      platform_.Click(x, y);
      break;
    }
    for (int i = 0; i < 46; ++i) Frame();
  }

  // Plays the trial waiting in phase 0; returns when the next one waits or
  // the run has left, with the game's verdict: right, wrong, or timed out.
  Answer PlayTrial(Answer answer) {
    // A board that is still coming on (the walk up to the ghost house) takes no start.
    RunUntil([&] {
      return game_.Phase() == CTrainingGame::kWaitForStart && !game_.Board().Entering();
    });
    if (restless_ && StrayClicks()) {
      for (int i = 0; i < 45; ++i) Frame();  // the start must not come within the click guard
    }
    platform_.PressKey(Key::Return);  // start
    if (restless_) {
      RunUntil([&] { return game_.Phase() == CTrainingGame::kDemonstrate; });
      StrayClicks();
    }
    RunUntil([&] { return game_.Phase() == CTrainingGame::kRespond; });
    if (last_ != Scene::Stay) return answer;
    const uint32_t responseFrom = platform_.clock.Milliseconds();
    verdictAt_ = 0;
    if (restless_) {
      StrayClicks();
      // A click the game took within the last 400 ms would swallow the answer's first.
      for (int i = 0; i < 45; ++i) Frame();
    }
    const std::vector<int> expected = game_.Sequence();
    if (answer == Answer::Right) {
      for (const int item : expected) ClickOn(*game_.Item(item));
    } else if (answer == Answer::Wrong) {
      // Away from the due item, which a moving item may overlap.
      ClickAwayFrom(*game_.Item(NotDue(expected)), *game_.Item(expected.front()));
    }
    RunUntil([&] { return verdictAt_ != 0; });
    RunUntil([&] {
      return game_.Phase() == CTrainingGame::kWaitForStart ||
             game_.Phase() == CTrainingGame::kIntoTheBag;
    });
    if (verdictPhase_ == CTrainingGame::kRightTrial) return Answer::Right;
    return verdictAt_ - responseFrom + 1000 >= CTrainingGame::kResponseMs ? Answer::TimeOut
                                                                           : Answer::Wrong;
  }

  // Plays every round with answers (the last one repeated) and the end of the run.
  SceneId PlayRun(const std::vector<Answer>& answers) {
    for (size_t trial = 0; last_ == Scene::Stay && game_.Phase() != CTrainingGame::kIntoTheBag;
         ++trial) {
      PlayTrial(answers[std::min(trial, answers.size() - 1)]);
    }
    RunUntil([] { return false; });
    return last_;
  }

  SceneId Last() const { return last_; }

  // None, one or two clicks where no item is (a double click now and then),
  // or, while the sequence is shown, on an item; a frame after each. The
  // number of clicks.
  int StrayClicks() {
    const int clicks = static_cast<int>((*restless_)() % 3);
    for (int click = 0; click < clicks; ++click) {
      int x = 0, y = 0;
      if (game_.Phase() == CTrainingGame::kDemonstrate && Chance(50) && ShownItem(x, y)) {
        platform_.Click(x, y);
      } else if (Nowhere(x, y)) {
        platform_.Click(x, y);
        if (Chance(30)) platform_.Click(x, y);
      }
      Frame();
    }
    return clicks;
  }

  // An item on show that is not the first due: the last one due when more
  // than one is (spans are at least 2), else any other shown item.
  int NotDue(const std::vector<int>& expected) const {
    if (expected.size() >= 2) return expected.back();
    for (int item = 0; game_.Item(item); ++item) {
      if (item != expected.front() && game_.Item(item)->visible) return item;
    }
    return expected.front();
  }

  // Gives the game verdicts, R right and W wrong, one per letter; the span
  // after each, negative while backward.
  static std::vector<int> SpansAfter(CTrainingGame& game, const std::string& verdicts) {
    std::vector<int> spans;
    for (const char verdict : verdicts) {
      if (verdict == 'R') {
        game.TrialRight();
      } else {
        game.TrialWrong();
      }
      spans.push_back(game.Direction() == 1 ? -game.Span() : game.Span());
    }
    return spans;
  }

 private:
  bool Chance(int percent) { return static_cast<int>((*restless_)() % 100) < percent; }
  // A point on the board well away from every item and from the buttons at
  // the edges; false when the draws found none.
  bool Nowhere(int& x, int& y) {
    for (int attempt = 0; attempt < 50; ++attempt) {
      x = 170 + static_cast<int>((*restless_)() % 430);
      y = 70 + static_cast<int>((*restless_)() % 430);
      bool clear = true;
      for (int item = 0; clear && game_.Item(item); ++item) {
        const Sprite& sprite = *game_.Item(item);
        for (const int dx : {-kClearance, 0, kClearance}) {
          for (const int dy : {-kClearance, 0, kClearance}) {
            if (sprite.HitTest(static_cast<float>(x + dx), static_cast<float>(y + dy))) {
              clear = false;
            }
          }
        }
        const float cx = sprite.useHitBox ? sprite.x + sprite.hitX : sprite.x;
        const float cy = sprite.useHitBox ? sprite.y + sprite.hitY : sprite.y;
        if (std::abs(cx - static_cast<float>(x)) < kClearance &&
            std::abs(cy - static_cast<float>(y)) < kClearance) {
          clear = false;
        }
      }
      if (clear) return true;
    }
    return false;
  }
  // The middle of a random item on show.
  bool ShownItem(int& x, int& y) {
    std::vector<const Sprite*> shown;
    for (int item = 0; game_.Item(item); ++item) {
      if (game_.Item(item)->visible) shown.push_back(game_.Item(item));
    }
    if (shown.empty()) return false;
    const Sprite& sprite = *shown[(*restless_)() % shown.size()];
    x = static_cast<int>(sprite.CenterX()), y = static_cast<int>(sprite.CenterY());
    return true;
  }
  static constexpr int kClearance = 40;  // moving items must not reach the point within a frame

  std::mt19937* restless_ = nullptr;
  uint32_t verdictAt_ = 1;  // when the trial's verdict came; 0 while none has
  int verdictPhase_ = 0;
  HeadlessPlatform& platform_;
  MainWindow& window_;
  CTrainingGame& game_;
  SceneId last_ = Scene::Stay;
};
