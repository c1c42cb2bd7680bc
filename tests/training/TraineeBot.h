#pragma once
#include <functional>
#include <string>
#include <vector>

#include "app/MainWindow.h"
#include "platform/headless/HeadlessPlatform.h"
#include "training/TrainingGame.h"

// A trainee who plays a game run through the real scene: presses start,
// watches the demonstration, and answers by clicking the items the game
// showed (right), one it did not ask for (wrong), or nothing (time-out).
// Frames run on the virtual clock, 10 ms each.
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
    return last_ = game_.Update();
  }

  // Frames until done() or the game names another scene; false after maxMs.
  bool RunUntil(const std::function<bool()>& done, uint32_t maxMs = 120000) {
    for (uint32_t waited = 0; waited < maxMs; waited += kFrameMs) {
      if (done() || last_ != Scene::Stay) return true;
      Frame();
    }
    return false;
  }

  void ClickOn(const Sprite& sprite) {
    const float x =
        sprite.useHitBox ? sprite.x + sprite.hitX + sprite.hitWidth / 2 : sprite.CenterX();
    const float y =
        sprite.useHitBox ? sprite.y + sprite.hitY + sprite.hitHeight / 2 : sprite.CenterY();
    platform_.Click(static_cast<int>(x), static_cast<int>(y));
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

  // Plays the trial waiting in phase 0; returns when the next one waits or the run has left.
  void PlayTrial(Answer answer) {
    // A board that is still coming on (the walk up to the ghost house) takes no start.
    RunUntil([&] {
      return game_.Phase() == CTrainingGame::kWaitForStart && !game_.Board().Entering();
    });
    platform_.PressKey(Key::Return);  // start
    RunUntil([&] { return game_.Phase() == CTrainingGame::kRespond; });
    if (last_ != Scene::Stay) return;
    const std::vector<int> expected = game_.Sequence();
    if (answer == Answer::Right) {
      for (const int item : expected) ClickOn(*game_.Item(item));
    } else if (answer == Answer::Wrong) {
      // Away from the due item, which a moving item may overlap.
      ClickAwayFrom(*game_.Item(NotDue(expected)), *game_.Item(expected.front()));
    }
    RunUntil([&] {
      return game_.Phase() == CTrainingGame::kWaitForStart ||
             game_.Phase() == CTrainingGame::kIntoTheBag;
    });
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
  HeadlessPlatform& platform_;
  MainWindow& window_;
  CTrainingGame& game_;
  SceneId last_ = Scene::Stay;
};
