#pragma once
#include <array>
#include <memory>

#include "audio/SoundSet.h"
#include "graphics/Sprite.h"
#include "training/TrainingBoard.h"

// The circle game: eight lamps stand on a circle, each hiding an animal
// (an instrument for seniors). In each trial some lamps light up clockwise
// from the top, each with its animal's call; then one of the animals heard
// appears in the middle and the trainee clicks the lamp where it was heard.
// The answer is that one click; the game stays forward.
class CTheCircle final : public TrainingBoard {
 public:
  static constexpr int kLamps = 8;
  static constexpr int kAnimals = 10;
  static constexpr int kLargestSpan = kLamps;
  static constexpr float kCentreX = 400, kCentreY = 300, kRadius = 150;

  void Load(const BoardSetup& setup) override;
  std::wstring LoadSurprise(Sprite& surprise, const BoardSetup& setup) override;
  uint32_t SurpriseMs() const override { return 3000; }
  int LargestSpan() const override { return kLargestSpan; }
  SpanChange GrowSpan(int span, int direction, TrainingLevel level) const override;
  bool PlaysBackward() const override { return false; }
  SequenceTable TableFor(int span) const override;
  std::vector<int> DrawPlaces(int span, int places) override;
  std::vector<int> LayOutTrial(const std::vector<int>& places,
                               std::vector<Sprite*>& targets) override;
  uint32_t ShowItem(int item, bool last) override;
  std::vector<int> Ask(const std::vector<int>& shown) override;
  int ItemAt(float x, float y) const override;
  void ConfirmItem(int item) override;
  bool KeepsConfirmedItems() const override { return true; }
  const Sprite* Item(int item) const override;
  void Update(uint32_t nowMs) override;
  void DrawBoard() const override;

  // The animal hidden under a lamp in this trial.
  int AnimalOf(int lamp) const { return lampAnimal[lamp]; }
  // The animal shown in the middle, or -1.
  int AnimalShown() const;
  // The lamp asked for in this trial.
  int Question() const { return question; }

 private:
  void LightLamp(int lamp);
  void ShowAnimalOf(int lamp);

  Sprite background, circle, extra;
  std::array<Sprite, kLamps> lamps;
  std::array<Sprite, kAnimals> animals;
  std::array<int, kLamps> lampAnimal{};
  std::unique_ptr<SoundSet> calls;  // entry k is the call of animal k
  int question = 0;
};
