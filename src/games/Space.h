#pragma once
#include <array>
#include <memory>

#include "audio/SoundSet.h"
#include "graphics/Sprite.h"
#include "training/TrainingBoard.h"

// The space game: ten flying saucers hang still in a starry sky, seen from
// five sides; in each trial some of them light up one after another with a
// hum and the trainee clicks them back in the same order. At the easiest
// level only the six saucers of the two middle rows are out until the span
// passes six. The game stays forward.
class CSpace final : public TrainingBoard {
 public:
  static constexpr int kSaucers = 10;
  static constexpr int kMiddleSaucers = 6;  // saucers 0..5, the two middle rows
  static constexpr int kLargestSpan = 10;

  void Load(const BoardSetup& setup) override;
  std::wstring LoadSurprise(Sprite& surprise, const BoardSetup& setup) override;
  uint32_t SurpriseMs() const override { return 3000; }
  int LargestSpan() const override { return kLargestSpan; }
  int VisibleItems() const override { return VisibleSaucers(); }
  SpanChange GrowSpan(int span, int direction, TrainingLevel level) const override;
  bool PlaysBackward() const override { return false; }
  SequenceTable TableFor(int span) const override;
  std::vector<int> LayOutTrial(const std::vector<int>& places,
                               std::vector<Sprite*>& targets) override;
  uint32_t ShowItem(int item, bool last) override;
  int ItemAt(float x, float y) const override;
  void ConfirmItem(int item) override;
  bool KeepsConfirmedItems() const override { return true; }
  const Sprite* Item(int item) const override;
  void Update(uint32_t nowMs) override;
  void DrawBoard() const override;

  // Saucers out in the current layout: 6 or 10.
  int VisibleSaucers() const { return middleOnly ? kMiddleSaucers : kSaucers; }

 private:
  bool MiddleOnlyFor(int span) const { return middleOnly && span <= kMiddleSaucers; }

  Sprite background;
  std::array<Sprite, kSaucers> saucers;
  std::unique_ptr<SoundSet> showSound, rightItemSound;
  // The easiest level starts with the middle rows; once the span has passed
  // six, all ten saucers stay out for the rest of the run.
  bool middleOnly = false;
};
