#pragma once
#include "graphics/Sprite.h"
#include "training/SpokenNumberBoard.h"

// The treasure game: a chest stands on the beach while the program says a
// sequence of numbers; then the chest opens on a keypad of numbered gold
// coins and the trainee presses the coins in the order heard, or backward.
// Trainees at the first level answer forward, the others backward.
class CTreasure final : public SpokenNumberBoard {
 public:
  static constexpr float kChestX = 200, kChestY = 60;
  static constexpr float kFirstCoinX = 345, kFirstCoinY = 185, kCoinRowStep = 55;
  // The coins show once the lid is this far open.
  static constexpr unsigned kCoinsShowAfterFrame = 2;

  CTreasure();
  void Load(const BoardSetup& setup) override;
  std::wstring LoadSurprise(Sprite& surprise, const BoardSetup& setup) override;
  int BeginRun(int span, int savedDirection, TrainingLevel level) override;
  std::vector<int> LayOutTrial(const std::vector<int>& places,
                               std::vector<Sprite*>& targets) override;
  void ConfirmItem(int item) override;
  // A pressed coin stays in the chest and can be pressed again.
  bool KeepsConfirmedItems() const override { return true; }
  // The trainee answers the whole sequence.
  std::vector<int> Ask(const std::vector<int>& shown) override;
  uint32_t CelebrateTrial() override;
  void AfterWrong() override;
  void Update(uint32_t nowMs) override;
  void DrawBoard() const override;

  const Sprite& Chest() const { return chest; }
  bool CoinsShown() const { return chest.frameIndex > kCoinsShowAfterFrame; }

 private:
  void CloseChest();

  Sprite background, chest;
};
