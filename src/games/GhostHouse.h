#pragma once
#include <array>
#include <memory>
#include <vector>

#include "audio/SoundSet.h"
#include "graphics/Sprite.h"
#include "training/SpokenNumberBoard.h"

// The ghost house: after a walk up to the house (not for senior trainees)
// its windows are dark while the program says a sequence of numbers; then
// the house lights up with a numbered button in each window and the trainee
// presses the numbers backward. Each right button opens its window; when the
// whole sequence is right, a spooky sound plays and the friendly horrors
// behind the sequence's windows look out. The game always goes backward.
class CGhostHouse final : public SpokenNumberBoard {
 public:
  static constexpr int kHorrors = 18;
  // The horrors look out this long after the last right button, and for this long.
  static constexpr uint32_t kHorrorsAfterMs = 850, kHorrorsShownMs = 2000;

  CGhostHouse();
  void Load(const BoardSetup& setup) override;
  std::wstring LoadSurprise(Sprite& surprise, const BoardSetup& setup) override;
  int BeginRun(int span, int savedDirection, TrainingLevel level) override;
  std::vector<int> LayOutTrial(const std::vector<int>& places,
                               std::vector<Sprite*>& targets) override;
  void ConfirmItem(int item) override;
  // The trainee answers the whole sequence.
  std::vector<int> Ask(const std::vector<int>& shown) override;
  uint32_t CelebrateTrial() override;
  bool Entering() const override { return entering; }
  void Update(uint32_t nowMs) override;
  void DrawBoard() const override;

  // The horror standing behind a button in this trial.
  int HorrorBehind(int button) const { return horrorBehind[static_cast<size_t>(button)]; }
  const Sprite& Horror(int k) const { return horrors[static_cast<size_t>(k)]; }
  bool Lit() const { return background.frameIndex == 1; }
  bool HorrorsShown() const { return horrorsShown; }

 private:
  Sprite background, entrance;
  std::array<Sprite, kHorrors> horrors;
  std::array<int, NumberKeypad::kButtons + 1> horrorBehind{};
  std::vector<int> numbers;  // the trial's numbers, as spoken
  std::unique_ptr<SoundSet> spookySounds;
  bool entering = false;
  bool horrorsShown = false;
  uint32_t nowMs = 0;
  bool horrorsComing = false;
  uint32_t horrorsAt = 0, horrorsUntil = 0;
};
