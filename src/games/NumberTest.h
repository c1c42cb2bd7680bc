#pragma once
#include <string>
#include <vector>

#include "app/GameBase.h"
#include "audio/SoundSet.h"
#include "data/TrialLog.h"
#include "graphics/Sprite.h"
#include "training/NumberKeypad.h"
#include "training/TrainingHud.h"

// The spoken digit-span test, started from the login screen: every trainee
// hears the same fixed sequences of digits, one every 1.5 seconds, and keys
// them in on a keypad of 3 x 3 digits, first in the same order (spans 2 to
// 5), then backward (spans 2 to 6), two trials a span. A part ends early when
// both trials of a span are wrong. The right answers give a grade of 1 to 3,
// shown for a while before the test returns to the login screen. The test
// changes nothing of the profile; its trials go to the chosen profile's trial
// log, so a therapist sees them beside the training.
class CNumberTest final : public CGameBase {
 public:
  enum Phase {
    kWaitForStart = 0,
    kAnnounce = 1,
    kDemonstrate = 2,
    kRespond = 3,
    kRight = 4,
    kAfterWrong = 7,
    kNext = 8,
    kFinished = 9,
  };
  static constexpr uint32_t kBetweenDigitsMs = 1500, kAfterLastDigitMs = 2000;
  static constexpr uint32_t kResponseMs = 40000, kVerdictMs = 2000, kResultShownMs = 6000;
  static constexpr uint32_t kClickGuardMs = 400;
  static constexpr int kFirstSpan = 2, kLastForwardSpan = 5, kLastBackwardSpan = 6;

  explicit CNumberTest(const SceneServices& services);

  int Load(cairo_t* back, cairo_surface_t* bitmap, Profile* trainee) override;
  SceneId Update() override;
  int Draw() override;
  int MouseDown(int keys, int x, int y) override;
  int KeyDown(int key, int keyData) override;
  void TrackPointer() override;

  // A trial's verdict: counts it and moves the test on by span and part.
  void Score(bool right);
  // 3, 2 or 1 by the right answers.
  int Grade() const;

  // Read by tests.
  int Phase() const { return phase; }
  int Span() const { return span; }
  int Direction() const { return direction; }
  int RightAnswers() const { return rightForward + rightBackward; }
  bool Finished() const { return testFinished; }
  const std::vector<int>& Sequence() const { return sequence; }
  const std::wstring& ResultLine() const { return result.GetText(); }
  const Sprite* Key(int digit) const { return keypad.Button(digit); }

 private:
  void NewTrial();
  // The fixed sequence of this span, part and trial, or nothing when its file is missing.
  void ReadSequence();
  void StartTrial();
  void StepAnnounce();
  void StepDemonstration();
  void StartResponse();
  void Judge(int digit);
  void StepVerdict();
  bool AcceptClick();
  // The stop question before a trial; true when the trainee said yes.
  bool ConfirmStop();
  void ShowResult();
  void LogTrial(TrialRecord::Result outcome);
  void UpdateInfo();
  TargetRing* SteppedRing() override;
  uint32_t Now() const;

  int phase = kWaitForStart;
  int span = kFirstSpan;
  int direction = 0;
  int lastDirection = -1;
  int attempt = 0;
  int wrongsAtSpan = 0;
  int rightForward = 0, rightBackward = 0;
  bool testFinished = false;
  bool infoOverlay = false;
  bool pointerOnStop = false;
  std::vector<int> sequence;
  unsigned sequencePos = 0;
  uint32_t phaseDeadline = 0, responseDeadline = 0, clickReadyAt = 0, helpAnimUntil = 0;
  uint32_t responseStartedAt = 0;
  TrialRecord trial;

  Sprite background, result;
  NumberKeypad keypad;
  TrainingHud hud;
  SoundSet startSound, rightSound, wrongSound, numbers, yourTurn, praise, encourage;
  SoundSet forwardInstruction, backwardInstruction;
  SoundSet grades;  // the spoken result, grade 1 first
};
