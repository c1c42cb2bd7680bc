#pragma once
#include <array>
#include <memory>

#include "audio/SoundSet.h"
#include "graphics/Sprite.h"
#include "training/TrainingBoard.h"

// The pond game: up to ten fish swim to and fro in a pond, each at its own
// speed with a slow drift up or down, turning at the banks. In each trial
// some of them light up one after another, bubbles rising from their mouths,
// and the trainee clicks them back in the same order while they swim on. The
// fish of a trial are drawn at random from those on show, more fish join as
// the span grows, and once span ten is mastered harder-looking fish take
// over. A shell on the bottom opens a little with every right trial.
// Forward only.
class CThePond final : public TrainingBoard {
 public:
  static constexpr int kFish = 10;
  static constexpr int kLargestSpan = 10;
  // The water the fish keep to: from the left bank to the right, top to bottom.
  static constexpr float kLeft = 85, kRight = 780, kTop = 25, kBottom = 540;

  void Load(const BoardSetup& setup) override;
  std::wstring LoadSurprise(Sprite& surprise, const BoardSetup& setup) override;
  int LargestSpan() const override { return kLargestSpan; }
  int VisibleItems() const override { return fishShown; }
  bool PlaysBackward() const override { return false; }
  SpanChange GrowSpan(int span, int direction, TrainingLevel level) const override;
  SequenceTable TableFor(int span) const override;
  std::vector<int> LayOutTrial(const std::vector<int>& places,
                               std::vector<Sprite*>& targets) override;
  uint32_t ShowItem(int item, bool last) override;
  int ItemAt(float x, float y) const override;
  void ConfirmItem(int item) override;
  const Sprite* Item(int item) const override;
  void Notice(TrialMoment moment, int span) override;
  void Update(uint32_t nowMs) override;
  void DrawBoard() const override;

  // Fish in the pond this trial, and whether they wear the hard looks.
  int FishShown() const { return fishShown; }
  bool HardFish() const { return hardLoaded; }
  const Sprite& LitFish(int fish) const { return lit[fish]; }
  const Sprite& Bubbles() const { return bubbles; }
  const Sprite& Shell() const { return shell; }

 private:
  // Fish for a span: the even number that holds it, never fewer than before.
  int FishFor(int span) const;
  void LoadFish(bool hard);
  // One fish's turn at a bank and its drift, for a fish that keeps to the pond.
  void Steer(Sprite& fish);

  Sprite background, bubbles, shell;
  std::array<Sprite, kFish> fish, lit;
  std::array<bool, kFish> steered{};
  std::unique_ptr<SoundSet> showSound, rightItemSound;
  cairo_t* back = nullptr;
  bool showCorrect = false;
  bool hardWanted = false, hardLoaded = false;
  int fishShown = 0;
  std::vector<int> sequence;
  size_t confirmed = 0;
  uint32_t nowMs = 0;
  uint32_t litUntil = 0;
  bool moving = false;  // the pond has moved once
  uint32_t movedAt = 0;
};
