#pragma once
#include <array>
#include <memory>

#include "audio/SoundSet.h"
#include "graphics/Sprite.h"
#include "training/TrainingBoard.h"

// The paint game: eight pots of paint stand in two rows in a painter's room
// (four at the start). In each trial the program names colours aloud, and
// the trainee clicks the pots of those colours back. Every right trial
// paints more of a picture on the easel, a new picture each game run, and a
// clown comes on when the run ends (not for seniors). At span 6 forward the
// game turns backward, with four pots again.
class CPaint final : public TrainingBoard {
 public:
  static constexpr int kPots = 8;
  static constexpr int kLargestSpan = 8;
  static constexpr uint32_t kPaintAfterMs = 1000;  // from the right answer to the brush stroke

  void Load(const BoardSetup& setup) override;
  int BeginRun(int span, int savedDirection, TrainingLevel level) override;
  int LargestSpan() const override { return kLargestSpan; }
  int VisibleItems() const override { return potsOut; }
  SpanChange GrowSpan(int span, int direction, TrainingLevel level) const override;
  SequenceTable TableFor(int span) const override;
  std::vector<int> LayOutTrial(const std::vector<int>& places,
                               std::vector<Sprite*>& targets) override;
  uint32_t ShowItem(int item, bool last) override;
  int ItemAt(float x, float y) const override;
  void ConfirmItem(int item) override;
  bool KeepsConfirmedItems() const override { return true; }
  const Sprite* Item(int item) const override;
  const wchar_t* VisualCueSet() const override { return L"colors"; }
  void Notice(TrialMoment moment, int span) override;
  void EndRun() override;
  void Update(uint32_t nowMs) override;
  void DrawBoard() const override;

  // Pots out in the current layout: 4 or 8.
  int PotsOut() const { return potsOut; }
  const Sprite& Picture() const { return picture; }
  const Sprite& Clown() const { return clown; }
  // The file pattern of the picture this run paints; empty when there is none.
  const std::wstring& PicturePattern() const { return picturePattern; }

 private:
  static constexpr int kFewPots = 4;
  void LoadPots(cairo_t* back, bool senior);
  void LoadPicture(cairo_t* back, int gameDays);
  // The next stroke of the picture: it appears at its first frame, then
  // each stroke shows one frame more.
  void PaintStroke();

  Sprite background, clown, picture;
  std::array<Sprite, kPots> pots;
  std::unique_ptr<SoundSet> colourWords, rightItemSound, brushSound;
  std::wstring picturePattern;
  int potsOut = kFewPots;
  // The run's direction and the trainee's level, which the span rule follows.
  int direction = 0;
  TrainingLevel level = TrainingLevel::Medium;
  bool strokeDue = false;
  uint32_t strokeAt = 0;
  uint32_t nowMs = 0;
};
