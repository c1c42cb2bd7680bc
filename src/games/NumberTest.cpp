/*
 * Runs the standalone number test: digits are spoken one by one and the trainee keys them back,
 * first forward and then backward, with two trials per span. Update drives a phase machine:
 * waiting for start, announce, demonstration, response, verdict and finished, and each step sets
 * phaseDeadline for the next. Each judged trial is written to the profile's trial log before Score
 * moves the span and direction or ends the test. Digit keys and Return are turned into mouse
 * presses. At the end a grade is shown, and then the scene goes back to the login.
 */
#include "games/NumberTest.h"

#include <algorithm>
#include <cstdlib>

#include "app/MainWindow.h"
#include "data/Profile.h"
#include "platform/Area.h"
#include "platform/FileUtil.h"
#include "training/DigitSequenceFile.h"

namespace {

// kAnnounceMs is the wait after the start sound. The instruction waits are a pause after a part's
// spoken instruction, or a short pause when no instruction plays.
constexpr uint32_t kAnnounceMs = 1000;
constexpr uint32_t kAfterInstructionMs = 2000, kNoInstructionMs = 500;
constexpr uint32_t kAfterPraiseMs = 500, kAfterEncouragementMs = 2000;
constexpr float kVisualFrameX = 328, kVisualFrameY = 466;
constexpr float kKeypadX = 271, kKeypadY = 185, kKeyGap = 3;
constexpr float kResultY = 520;

}  // namespace

// Each sound set is bound to the platform audio here; Load opens their files.
CNumberTest::CNumberTest(const SceneServices& services)
    : CGameBase(services),
      startSound(services.platform.audio),
      rightSound(services.platform.audio),
      wrongSound(services.platform.audio),
      numbers(services.platform.audio),
      yourTurn(services.platform.audio),
      praise(services.platform.audio),
      encourage(services.platform.audio),
      forwardInstruction(services.platform.audio),
      backwardInstruction(services.platform.audio),
      grades(services.platform.audio) {}

uint32_t CNumberTest::Now() const {
  return platform.clock.Milliseconds();
}

int CNumberTest::Load(cairo_t* back, cairo_surface_t* bitmap, Profile* trainee) {
  CGameBase::Load(back, bitmap, trainee);
  background.LoadPicture(L"gfx\\numbertest\\background.png", back, Sprite::Drawing::Cached, 0);
  keypad.Load(L"gfx\\numbertest\\", back, 0, 0, 0, 0);
  const Sprite& first = *keypad.Button(1);
  // The row step is the first key's height plus the gap, so button 1 must be loaded before the
  // keys are placed.
  keypad.PlaceInRows(kKeypadX, kKeypadY, kKeyGap, first.height + kKeyGap);
  keypad.Show(NumberKeypad::kButtons);
  hud.Load(back, profile->options, 0);
  hud.LoadVisualCue(back, profile->Language(), L"numbers", true);
  hud.visualFrame.SetPosition(kVisualFrameX, kVisualFrameY);
  hud.visualCue.SetPosition(hud.visualFrame.CenterX() - hud.visualCue.width / 2,
                            kVisualFrameY + 10);
  result.SetSurface(back);
  result.SetFont(18);
  result.SetTextColor(0xFFFFFFFF);

  const std::wstring speech = L"speech\\" + profile->Language() + L"\\";
  startSound.Open(L"sfx\\start.wav");
  rightSound.Open(L"sfx\\correct.wav");
  wrongSound.Open(L"sfx\\wrong.wav");
  numbers.OpenAll(speech + L"numbers\\*.wav");
  forwardInstruction.Open(speech + L"numbertest\\instructionf.wav");
  backwardInstruction.Open(speech + L"numbertest\\instructionr.wav");
  grades.OpenAll(speech + L"numbertest\\grade*.wav");
  yourTurn.Open(speech + L"state\\yourturn.wav");
  praise.OpenAll(speech + L"rewards\\*.wav");
  praise.Shuffle();
  encourage.OpenAll(speech + L"wrong\\*.wav");
  encourage.Shuffle();

  // The target ring steps the digit keys in order from 1. The start ring holds start, plus stop
  // when stopping is allowed. With one-contact switches both rings get scantime as their step
  // interval.
  targetRing.SetWindow(&window);
  for (int digit = 1; digit <= NumberKeypad::kButtons; ++digit)
    targetRing.Add(keypad.Button(digit));
  startRing.SetWindow(&window);
  startRing.Add(&hud.startButton);
  if (profile->options.usestop) startRing.Add(&hud.stopButton);
  if (profile->options.onecontact) {
    targetRing.SetStepInterval(profile->options.scantime);
    startRing.SetStepInterval(profile->options.scantime);
  }
  if (switches.debugMode) {
    hud.stopButton.SetFont(12);
    hud.stopButton.SetTextColor(0xFFFFFFFF);
  }
  // NewTrial runs only after the keypad and rings exist, since it hides the keys, reads a sequence
  // and selects the start ring.
  UpdateInfo();
  NewTrial();
  PlayIntro(Scene::NumberTest);
  return 1;
}

// --- the test ----------------------------------------------------------------

void CNumberTest::NewTrial() {
  // A finished test shows its grade instead of a new trial, and Update leaves for the login
  // kResultShownMs later.
  if (testFinished) {
    ShowResult();
    phaseDeadline = Now() + kResultShownMs;
    phase = kFinished;
    return;
  }
  hud.startButton.StartAnimation({.loop = true});
  phase = kWaitForStart;
  // The keys stay hidden until the response, and the start ring is reselected at its first entry.
  keypad.Show(0);
  ReadSequence();
  sequencePos = 0;
  startRing.Select(0, true);
  hud.visualCue.visible = false;
}

void CNumberTest::ReadSequence() {
  // The name comes from part, span and attempt: forward at span 3, first attempt, reads
  // data\testnumbers\fw2a.txt; backward at span 4, second attempt, reads bw3b.txt.
  const std::wstring path = std::wstring(L"data\\testnumbers\\") + (direction ? L"bw" : L"fw") +
                            std::to_wstring(span - 1) + (attempt ? L"b" : L"a") + L".txt";
  // A missing file gives no digits; the empty answer is then right at once.
  sequence = DigitSequenceFile::Read(path);
}

void CNumberTest::Score(bool right) {
  // attempt rises first, so the second call at a span closes it and the span goes up. Two scored
  // wrongs at the span, or passing the part's last span, turn forward into backward at kFirstSpan
  // or end the test after backward. wrongsAtSpan then restarts for the new span.
  ++attempt;
  // The first backward span only shows how backward goes; it is not scored.
  const bool scored = !(direction == 1 && span == kFirstSpan);
  // Rights are counted per direction for the grade, while wrongs only count within the current
  // span.
  if (scored && right) ++(direction ? rightBackward : rightForward);
  if (scored && !right) ++wrongsAtSpan;
  if (attempt == 2) {
    ++span;
    attempt = 0;
    if (wrongsAtSpan >= 2) {
      if (direction == 0) {
        direction = 1;
        span = kFirstSpan;
      } else {
        testFinished = true;
      }
    } else {
      if (direction == 0 && span > kLastForwardSpan) {
        direction = 1;
        span = kFirstSpan;
      }
      if (direction == 1 && span > kLastBackwardSpan) testFinished = true;
    }
    wrongsAtSpan = 0;
  }
  UpdateInfo();
}

int CNumberTest::Grade() const {
  const int total = RightAnswers();
  // More than 7 rights give grade 3, 4 to 7 give 2 and fewer give 1; with 5 rights the grade is 2,
  // and ShowResult plays grade sound index 1.
  return total > 7 ? 3 : total >= 4 ? 2 : 1;
}

void CNumberTest::ShowResult() {
  result.SetText(profile->Text(TextId::TestResult) + std::to_wstring(Grade()) + L".");
  result.CenterTextInWidth(Area::kWidth);
  result.SetTextPosition(result.captionX, kResultY);
  grades.Play(Grade() - 1);
}

void CNumberTest::StartTrial() {
  // The intro speech is cut off so the start sound and the digits are heard alone.
  if (introSpeech) introSpeech->Stop();
  startSound.Play(0);
  phaseDeadline = Now() + kAnnounceMs;
  phase = kAnnounce;
}

void CNumberTest::StepAnnounce() {
  const uint32_t now = Now();
  uint32_t wait = kNoInstructionMs;
  // The part's instruction, when the part begins.
  if (direction != lastDirection) {
    lastDirection = direction;
    SoundSet& instruction = direction ? backwardInstruction : forwardInstruction;
    const auto length = static_cast<uint32_t>(instruction.Length(0));
    instruction.Play(0);
    wait = length + kAfterInstructionMs;
  }
  phaseDeadline = now + wait;
  phase = kDemonstrate;
  // A fresh record for this trial; everything logged for it is gathered after this point.
  trial = TrialRecord();
}

void CNumberTest::StepDemonstration() {
  const uint32_t now = Now();
  if (!IsAfter(now, phaseDeadline)) return;
  // After the last digit's wait the response begins; an empty sequence begins it at once.
  if (sequencePos >= sequence.size()) {
    StartResponse();
    return;
  }
  const int digit = sequence[sequencePos];
  trial.shown.push_back(digit);
  // How far past its deadline this digit played, as measured at this frame.
  trial.lateMs.push_back(static_cast<int>(now - phaseDeadline));
  numbers.Play(digit);
  // Digit d shows cue frame d, but only when the cue has that many frames.
  if (digit >= 0 && digit < hud.visualCue.FrameCount()) {
    hud.visualCue.SetFrameIndex(static_cast<unsigned>(digit));
    hud.visualCue.visible = true;
  }
  ++sequencePos;
  // A short wait between digits, and a longer one after the last digit before the keys appear.
  phaseDeadline = now + (sequencePos < sequence.size() ? kBetweenDigitsMs : kAfterLastDigitMs);
}

void CNumberTest::StartResponse() {
  const uint32_t now = Now();
  // The cue's picture for "your turn" comes before its forward and backward ones.
  if (hud.visualCue.FrameCount() >= 3) {
    // With N cue frames, N−3 is the your-turn picture and N−2 and N−1 are forward and backward;
    // Update switches to one of these once the speech ends.
    hud.visualCue.SetFrameIndex(static_cast<unsigned>(hud.visualCue.FrameCount() - 3));
  }
  // A backward answer is checked against the reversed sequence, while the record keeps the digits
  // in the order they were shown.
  if (direction == 1) std::reverse(sequence.begin(), sequence.end());
  keypad.Show(NumberKeypad::kButtons);
  responseDeadline = now + kResponseMs;
  responseStartedAt = now;
  // helpAnimUntil marks the end of the your-turn speech; the help animation and the cue switch in
  // Update both wait for it.
  helpAnimUntil = now + static_cast<uint32_t>(yourTurn.Length(0));
  yourTurn.Play(0);
  targetRing.RestartScan();
  sequencePos = 0;
  phase = kRespond;
  // A missing file asks for nothing: the empty answer is complete.
  if (sequence.empty()) {
    LogTrial(TrialRecord::Result::Right);
    Score(true);
    phase = kRight;
    phaseDeadline = now + kVerdictMs;
  }
}

void CNumberTest::Judge(int digit) {
  const uint32_t now = Now();
  trial.clicked.push_back(digit);
  trial.clickMs.push_back(now - responseStartedAt);
  // Each right digit presses its key, and only the last right digit logs and scores the trial; any
  // wrong digit ends the trial at once.
  if (sequencePos < sequence.size() && sequence[sequencePos] == digit) {
    rightSound.Play(0);
    keypad.Press(digit);
    if (++sequencePos < sequence.size()) return;
    LogTrial(TrialRecord::Result::Right);
    Score(true);
    phase = kRight;
  } else {
    LogTrial(TrialRecord::Result::Wrong);
    Score(false);
    wrongSound.Play(0);
    phase = kAfterWrong;
  }
  phaseDeadline = now + kVerdictMs;
}

// After the verdict's wait: praise or encouragement, then the next trial.
void CNumberTest::StepVerdict() {
  const uint32_t now = Now();
  if (!IsAfter(now, phaseDeadline)) return;
  // kNext means the praise or encouragement has been waited out; a finished test skips them and
  // goes straight to the result.
  if (phase == kNext || testFinished) {
    NewTrial();
    return;
  }
  const bool right = phase == kRight;
  const auto length = static_cast<uint32_t>(right ? praise.PlayNext() : encourage.PlayNext());
  // Waits for the spoken line plus a pause, which is longer after encouragement.
  phaseDeadline = now + length + (right ? kAfterPraiseMs : kAfterEncouragementMs);
  phase = kNext;
}

void CNumberTest::LogTrial(TrialRecord::Result outcome) {
  // Only a profile that is stored has a log; the test makes no new files.
  if (!CFileUtil::Exists(profile->FilePath(L".pro"))) return;
  trial.when = TrialLog::TimeText(profile->now());
  trial.game = L"numbertest";
  // attempt still holds this trial's value, because every caller logs before calling Score; the
  // first attempt logs as round 1.
  trial.round = attempt + 1;
  trial.span = span;
  trial.direction = direction;
  trial.result = outcome;
  TrialLog::Append(profile->FilePath(L".csv"), trial);
}

// --- input -------------------------------------------------------------------

bool CNumberTest::AcceptClick() {
  const uint32_t now = Now();
  // The signed difference keeps the guard working when the millisecond clock wraps; each accepted
  // click blocks the next one for kClickGuardMs.
  if (static_cast<int32_t>(now - clickReadyAt) < 0) return false;
  clickReadyAt = now + kClickGuardMs;
  return true;
}

bool CNumberTest::ConfirmStop() {
  // Stopping is offered only while waiting for start.
  if (phase != kWaitForStart) return false;
  return platform.dialogs.AskYesNo(profile->Text(TextId::QuitQuestion),
                                   profile->Text(TextId::ProgramName));
}

int CNumberTest::MouseDown(int, int x, int y) {
  if (!AcceptClick()) return 1;
  const float px = static_cast<float>(x), py = static_cast<float>(y);
  // Stop is tested before start, so a press on both counts as stop; presses in phases other than
  // waiting and responding do nothing.
  if (phase == kWaitForStart && profile->options.usestop && hud.stopButton.HitTest(px, py)) {
    if (ConfirmStop()) nextScene = Scene::Login;
  } else if (phase == kWaitForStart && hud.startButton.HitTest(px, py)) {
    StartTrial();
  } else if (phase == kRespond) {
    const int digit = keypad.At(px, py);
    // Only results above 0 are digits; a press between the keys is ignored.
    if (digit > 0) Judge(digit);
  }
  return 1;
}

int CNumberTest::KeyDown(int key, int) {
  // Once keyLatch is set, every later key returns at once until it is cleared.
  if (keyLatch) return 1;
  keyLatch = true;
  if (key >= '1' && key <= '9') {
    // The digit clicks its key, so it is judged and guarded like a click.
    const Sprite& button = *keypad.Button(key - '0');
    if (phase == kRespond)
      window.SendMouseDown(static_cast<int>(button.x), static_cast<int>(button.y));
  } else if (key == 'T') {
    // T toggles the visual cue in the profile's options.
    profile->options.visual = profile->options.visual ? 0 : 1;
  } else if (key == Key::Escape) {
    if (ConfirmStop()) nextScene = Scene::Login;
  } else if (key == Key::Return) {
    // While waiting, Return presses start directly unless the pointer is on stop, in which case
    // the start ring's selected entry is activated; in the response it activates the target ring's
    // entry.
    if (phase == kWaitForStart && !pointerOnStop) {
      window.SendMouseDown(static_cast<int>(hud.startButton.x) + 1,
                           static_cast<int>(hud.startButton.y) + 1);
    } else if (phase == kWaitForStart) {
      startRing.Activate();
    } else if (phase == kRespond) {
      targetRing.Activate();
    }
  } else if (key == Key::Space) {
    // Space steps the ring that belongs to the current phase.
    if (phase == kWaitForStart) startRing.Next();
    if (phase == kRespond) targetRing.Next();
  } else if (switches.debugMode && (key == Key::NumpadAdd || key == Key::NumpadSubtract)) {
    // Debug keys score the current trial as right or wrong without playing it, then start the next
    // one.
    if (phase != kFinished) {
      Score(key == Key::NumpadAdd);
      NewTrial();
    }
  } else if (switches.debugMode && key == 'I') {
    infoOverlay = !infoOverlay;
  }
  return 1;
}

void CNumberTest::TrackPointer() {
  platform.pointer.Position(cursorX, cursorY);
  const float x = static_cast<float>(cursorX), y = static_cast<float>(cursorY);
  // Stop uses the hover test, and the Return key reads this flag to choose between start and the
  // ring.
  pointerOnStop =
      phase == kWaitForStart && profile->options.usestop && hud.stopButton.HoverTest(x, y);
  const bool over = pointerOnStop || (phase == kWaitForStart && hud.startButton.HitTest(x, y)) ||
                    (phase == kRespond && keypad.At(x, y) > 0);
  // The hand cursor and the marker show over anything pressable in this phase, and the marker
  // stays centered on the pointer.
  platform.pointer.SetCursor(over ? CursorShape::Hand : CursorShape::Arrow);
  hud.extraMarker.visible = over;
  hud.extraMarker.SetPosition(x - hud.extraMarker.width / 2, y - hud.extraMarker.height / 2);
}

TargetRing* CNumberTest::SteppedRing() {
  // Which ring may be stepped now; the other phases have none.
  if (phase == kWaitForStart) return &startRing;
  return phase == kRespond ? &targetRing : nullptr;
}

// --- every frame ---------------------------------------------------------------

SceneId CNumberTest::Update() {
  CGameBase::Update();
  const uint32_t now = Now();
  hud.startButton.Update(now);
  keypad.Update(now);
  // The help animation runs while the your-turn speech is still playing.
  hud.StepHelp(IsAfter(helpAnimUntil, now), now);
  TrackPointer();
  // A scene change requested by input is returned before any phase step runs.
  if (nextScene != Scene::Stay) return nextScene;
  switch (phase) {
    case kAnnounce:
      if (IsAfter(now, phaseDeadline)) StepAnnounce();
      break;
    case kDemonstrate:
      StepDemonstration();
      break;
    case kRespond:
      if (profile->options.visual && hud.visualCue.FrameCount() >= 2 &&
          IsAfter(now, helpAnimUntil)) {
        // After the speech, cue frame N−2 + direction shows the forward or backward picture.
        hud.visualCue.SetFrameIndex(
            static_cast<unsigned>(hud.visualCue.FrameCount() - 2 + direction));
      }
      // The time-out waits for the wrong sound plus kAnnounceMs before the verdict step.
      if (IsAfter(now, responseDeadline)) {
        // No answer counts as a wrong one, or the same trial would come back for ever.
        LogTrial(TrialRecord::Result::TimeOut);
        Score(false);
        wrongSound.Play(0);
        phase = kAfterWrong;
        phaseDeadline = now + static_cast<uint32_t>(wrongSound.Length(0)) + kAnnounceMs;
      }
      break;
    case kRight:
    case kAfterWrong:
    case kNext:
      StepVerdict();
      break;
    case kFinished:
      // Back to the login once the result has been shown for its full time.
      if (IsAfter(now, phaseDeadline)) nextScene = Scene::Login;
      break;
    default:
      break;
  }
  return nextScene;
}

void CNumberTest::UpdateInfo() {
  // Debug only: the stop button's caption shows the score, and infoText shows span, direction,
  // attempt and wrongs.
  if (!switches.debugMode) return;
  hud.stopButton.SetText(L"Score: " + std::to_wstring(RightAnswers()));
  hud.stopButton.CenterTextInWidth(Area::kWidth);
  hud.stopButton.SetTextPosition(hud.stopButton.captionX,
                                 Area::kHeight - 10 - hud.stopButton.captionHeight);
  hud.infoText.SetText(L"Antal: " + std::to_wstring(span) + L"   Riktning: " +
                       (direction ? L"Bak\u00e5t" : L"Fram\u00e5t") + L"   F\u00f6rs\u00f6k: " +
                       std::to_wstring(attempt + 1) + L"   Fel: " + std::to_wstring(wrongsAtSpan));
  hud.infoText.CenterTextInWidth(Area::kWidth);
}

int CNumberTest::Draw() {
  background.Draw();
  // Relies on the phase order: the keys are drawn in every phase after kDemonstrate except
  // kFinished.
  if (phase > kDemonstrate && phase != kFinished) keypad.Draw();
  if (phase == kWaitForStart) {
    if (profile->options.usestop) {
      hud.stopButton.Draw();
      if (hud.stopButton.hovered) hud.stopButton.DrawOutline(false);
    }
    hud.startButton.Draw();
  }
  if (profile->options.visual) {
    hud.visualFrame.Draw();
    hud.visualCue.Draw();
  }
  if ((phase == kWaitForStart || phase == kRespond) && profile->options.extraframe) {
    hud.extraMarker.Draw();
  }
  // The grade text is drawn only once the test has finished.
  if (testFinished) result.DrawText();
  if (switches.debugMode && infoOverlay) {
    hud.infoText.DrawTextOnBand(Area::kWidth);
    hud.stopButton.DrawText();
  }
  return 1;
}
