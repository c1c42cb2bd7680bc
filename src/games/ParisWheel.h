#pragma once
#include <array>
#include <memory>

#include "audio/SoundSet.h"
#include "graphics/Sprite.h"
#include "training/TrainingBoard.h"

// The Paris wheel game: a Ferris wheel with six or eight wagons turns over a
// fairground at night. From the start of a trial it turns while wagons light
// up one after another, and the trainee clicks them back in the same order
// wherever the wheel has carried them. The wheel turns faster at the higher
// levels and once more when the longest sequence has been mastered twice; a
// moon fills with every right trial. Forward only.
class CParisWheel final : public TrainingBoard {
 public:
  static constexpr int kWagons = 8;
  static constexpr int kLargestSpan = 8;
  static constexpr float kCenterX = 400, kCenterY = 260, kRadius = 155;

  void Load(const BoardSetup& setup) override;
  std::wstring LoadSurprise(Sprite& surprise, const BoardSetup& setup) override;
  int LargestSpan() const override { return kLargestSpan; }
  int VisibleItems() const override { return wagonCount; }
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

  // Wagons on the wheel: 6 or 8.
  int WagonCount() const { return wagonCount; }
  // Degrees a second the wheel turns in this trial, and whether it turns now.
  float TrialSpeed() const { return trialSpeed; }
  bool Turning() const { return turning; }
  // How far the wheel has turned, degrees clockwise.
  double Angle() const { return angle; }
  const Sprite& Moon() const { return moon; }
  const Sprite& Wheel() const { return turnedWheel; }

 private:
  // Wagons for a span: eight once a span above six was reached (or from the start above level 1).
  int WagonsFor(int span) const;
  // Loads the wheel picture for count wagons and turns it back to its start.
  void BuildWheel(int count);
  // Shows the wheel and its wagons at the angle it has turned to, in whole
  // steps: turning the big picture costs milliseconds, so it is turned into
  // a picture of its own only when it has moved a step, and every frame in
  // between shows that picture as it is.
  void ShowTurn();

  Sprite background, moon;
  Sprite wheel;  // the wheel's picture as painted, turned into turnedWheel
  Sprite turnedWheel;
  std::array<Sprite, kWagons> wagons;
  std::array<Sprite, 3> palms;
  std::unique_ptr<SoundSet> showSound, rightItemSound, music;
  cairo_t* back = nullptr;
  bool musicOn = false;
  bool eightWagons = false;  // sticky: the wheel never shrinks again in a run
  int wagonCount = 0;
  float speed = 0;       // degrees a second for the next trial
  float trialSpeed = 0;  // and for this one
  int topSpanMasteries = 0;
  bool turning = false;
  double angle = 0;
  double shownAngle = -1;  // the angle turnedWheel shows; none yet
  bool clockStarted = false;
  uint32_t lastMs = 0;
};
