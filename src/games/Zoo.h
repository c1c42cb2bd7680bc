#pragma once
#include <array>
#include <memory>

#include "audio/SoundSet.h"
#include "graphics/Sprite.h"
#include "training/TrainingBoard.h"

// The zoo game: ten animals live at fixed places in a zoo. In each trial
// some of them are out (6, 8 or 10, more as the trainee masters the longest
// sequence they allow); a sequence of them moves one after another, each
// with its own call, and the trainee clicks them back in the same order.
// Forward only.
class CZoo final : public TrainingBoard {
 public:
  static constexpr int kAnimals = 10;
  static constexpr int kLargestSpan = kAnimals;
  // Animals 0..9: parrot, lion, camel, elephant, monkey, wasp, zebra, owl, frog, snake.
  static const char* const kNames[kAnimals];

  void Load(const BoardSetup& setup) override;
  std::wstring LoadSurprise(Sprite& surprise, const BoardSetup& setup) override;
  bool StartSurprise(Sprite& surprise) override;
  int BeginRun(int span, int savedDirection, TrainingLevel level) override;
  int LargestSpan() const override { return kLargestSpan; }
  int VisibleItems() const override { return visibleCount; }
  bool PlaysBackward() const override { return false; }
  SpanChange GrowSpan(int span, int direction, TrainingLevel level) const override;
  SequenceTable TableFor(int span) const override;
  std::vector<int> LayOutTrial(const std::vector<int>& places,
                               std::vector<Sprite*>& targets) override;
  uint32_t ShowItem(int item, bool last) override;
  int ItemAt(float x, float y) const override;
  void ConfirmItem(int item) override;
  bool KeepsConfirmedItems() const override { return true; }
  const Sprite* Item(int item) const override;
  void Notice(TrialMoment moment, int span) override;
  void Update(uint32_t nowMs) override;
  void DrawBoard() const override;

 private:
  // Plays an animal's moving pose once, back to its resting frame at the end.
  void Move(int animal);

  Sprite background;
  std::array<Sprite, kAnimals> animals;
  std::array<std::unique_ptr<SoundSet>, kAnimals> calls;
  std::unique_ptr<SoundSet> rightItemSound;
  int visibleCount = 0;  // animals out in each trial: 6, 8 or 10; only grows during a run
  float surpriseSpeed = 0;
};
