#pragma once
#include <array>

#include "training/TrainingGame.h"

// The cans game: tin cans stand on one shelf (spans up to 4) or two (longer
// spans); in each trial some of them light up one after another and the
// trainee clicks them back. At span 6 forward the game turns to backward.
class CCans : public CTrainingGame {
 public:
  static constexpr int kCans = 8;
  static constexpr int kLargestSpan = 8;

  explicit CCans(const SceneServices& services);
  int Load(cairo_t* back, cairo_surface_t* bitmap, Profile* trainee) override;
  SceneId Update() override;
  int Draw() override;
  int MouseDown(int keys, int x, int y) override;
  void NewTrial() override;
  const Sprite* Item(int itemNumber) const override;

  // The top-left corner of a layout place of the current trial.
  float PlaceX(int place) const;
  float PlaceY(int place) const;
  bool TwoShelves() const { return span > 4; }

 protected:
  bool AdvanceSpan() override;
  int LargestSpan() const override { return kLargestSpan; }
  void StepDemonstration() override;
  bool PointerOnItem(float x, float y) const override;

 private:
  enum Prop { kUpperLeft = kCans, kLowerLeft, kUpperRight, kLowerRight };
  void ChooseProps();
  void LoadSurprise();

  Sprite background;
  std::array<Sprite, 2> shelves;
  std::array<Sprite, 12> cans;  // 0..7 the cans, then the four props
};
