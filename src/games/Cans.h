#pragma once
#include <array>
#include <memory>

#include "audio/SoundSet.h"
#include "graphics/Sprite.h"
#include "training/TrainingBoard.h"

// The cans game: tin cans stand on one shelf (spans up to 4) or two (longer
// spans); in each trial some of them light up one after another and the
// trainee clicks them back. At span 6 forward the game turns to backward.
class CCans final : public TrainingBoard {
 public:
  static constexpr int kCans = 8;
  static constexpr int kLargestSpan = 8;

  void Load(const BoardSetup& setup) override;
  std::wstring LoadSurprise(Sprite& surprise, const BoardSetup& setup) override;
  int LargestSpan() const override { return kLargestSpan; }
  SpanChange GrowSpan(int span, int direction, TrainingLevel level) const override;
  SequenceTable TableFor(int span) const override;
  std::vector<int> LayOutTrial(const std::vector<int>& places,
                               std::vector<Sprite*>& targets) override;
  uint32_t ShowItem(int item, bool last) override;
  int ItemAt(float x, float y) const override;
  void ConfirmItem(int item) override;
  const Sprite* Item(int item) const override;
  void Update(uint32_t nowMs) override;
  void DrawBoard() const override;
  void DrawOverHud() const override;

  // The top-left corner of a layout place of the current trial.
  float PlaceX(int place) const;
  float PlaceY(int place) const;
  bool TwoShelves() const { return twoShelves; }

 private:
  enum Prop { kUpperLeft = kCans, kLowerLeft, kUpperRight, kLowerRight };
  static bool TwoShelvesFor(int span) { return span > 4; }
  void ChooseProps();

  Sprite background;
  std::array<Sprite, 2> shelves;
  std::array<Sprite, 12> cans;  // 0..7 the cans, then the four props
  std::unique_ptr<SoundSet> showSound, rightItemSound;
  bool twoShelves = false;
};
