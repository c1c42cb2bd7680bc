/*
 * Runs one training game from load to exit as a timed phase machine that StepEngine drives from
 * Update each frame. Load sets up the board, HUD, sounds, start span and direction, then opens the
 * first trial. Each trial goes from waiting for start through introduction, demonstration and
 * response, then to praise and a coin, or to encouragement, and on to the next trial. Clicks and
 * keys reach JudgeItem through MouseDown, and the verdicts adapt span, direction and streaks. The
 * destructor writes the reached span and direction back to the profile for the next run's
 * ChooseStart.
 */
#include "training/TrainingGame.h"

#include <algorithm>
#include <cstdio>

#include "app/MainWindow.h"
#include "data/Profile.h"
#include "data/Saturating.h"
#include "platform/Area.h"
#include "platform/NativePath.h"
#include "platform/Random.h"

namespace {

// Delays in milliseconds that the phases add to phaseDeadline, usually on top of the length of the
// sound they just started.
constexpr uint32_t kIntroduceMs = 1000;
constexpr uint32_t kAfterInstructionMs = 2000;
constexpr uint32_t kNoInstructionMs = 500;
constexpr uint32_t kVerdictMs = 2000;
constexpr uint32_t kAfterPraiseMs = 500;
constexpr uint32_t kAfterCoinMs = 1000;
constexpr uint32_t kAfterEndSoundMs = 1000;
constexpr uint32_t kAfterEncouragementMs = 2000;
constexpr uint32_t kBagShownMs = 2000;
// AddPoints records a score only on game days below this, so the statistics keep points for the
// first 25 days.
constexpr int kStatisticsDays = 25;

// kForward and kBackward equal the direction values 0 and 1, so speech[direction] picks the
// instruction for the current direction.
enum Speech { kForward = 0, kBackward = 1, kYourTurn = 2, kEncourage = 3 };

}  // namespace

// speechWord falls back to the game's word when the entry gives no separate speech folder.
CTrainingGame::CTrainingGame(const SceneServices& services, const GameEntry& game)
    : CGameBase(services),
      gameIndex(game.id),
      folder(game.word),
      speechWord(game.speechWord ? game.speechWord : game.word),
      effects(services.platform.audio),
      board(game.makeBoard()),
      introSound(effects),
      endSound(effects),
      startSound(effects),
      coinSounds(effects),
      wrongSound(effects),
      praiseSpeech(services.platform.audio),
      overlayClock(services.platform.clock) {
  // Each of the four speech slots gets its own set, so one can be stopped or replayed without
  // touching the others.
  for (auto& clips : speech) clips = std::make_unique<SoundSet>(services.platform.audio);
}

CTrainingGame::~CTrainingGame() {
  // Without a profile, Load never ran, so there is no progress to store.
  if (!profile) return;
  platform.pointer.SetCursor(CursorShape::Wait);
  // The game-day count saturates instead of overflowing, and GameDay reads it as the current day
  // of this game.
  profile->gameDays[gameIndex] = SaturatedAdd(profile->gameDays[gameIndex], 1);
  // Saved span and direction are what ChooseStart reads at the next run.
  profile->savedSpan[gameIndex] = static_cast<int>(span);
  profile->savedDirection[gameIndex] = direction;
  profile->Save(true, false, true);
}

// --- the game start ----------------------------------------------------------

int CTrainingGame::Load(cairo_t* back, cairo_surface_t* bitmap, Profile* trainee) {
  CGameBase::Load(back, bitmap, trainee);
  StartRings();
  speechFolder = L"speech\\" + profile->Language() + L"\\";
  // Sound off silences the effects; the spoken instructions and praise stay,
  // and so does what the trainee must hear to play.
  effects.SetSilent(!profile->options.sound);
  const BoardSetup setup{back,           effects,      platform.audio,        profile->options,
                         speechFolder,   profile->level, GameDay()};
  board->Load(setup);
  // The visual cue is loaded only when the trainee has the visual option on and the board supplies
  // a cue set.
  if (profile->options.visual && board->VisualCueSet()) {
    hud.LoadVisualCue(back, profile->Language(), board->VisualCueSet(), true);
  }
  ChooseEnding(setup);
  ChooseStart();
  LoadSharedSounds();
  StartRun();
  return 1;
}

void CTrainingGame::StartRings() {
  targetRing.SetWindow(&window);
  if (profile->options.onecontact) targetRing.SetStepInterval(profile->options.scantime);
}

void CTrainingGame::ChooseEnding(const BoardSetup& setup) {
  // Example: training day 12 gives block 2 and threshold 33, so a draw of 33 or more closes the
  // run with a surprise. Blocks 0 and above 4 never give one.
  const int blocks = profile->TrainingDayReached() / 5;
  const int draw = RandomInRange(0, 100);
  static constexpr int kThreshold[] = {0, 25, 33, 66, 80};
  surpriseReward =
      profile->options.reward && blocks >= 1 && blocks <= 4 && draw >= kThreshold[blocks];
  std::wstring ending;
  if (surpriseReward) ending = board->LoadSurprise(hud.surpriseSprite, setup);
  // A board without a surprise of its own ends as usual.
  if (ending.empty()) {
    surpriseReward = false;
    ending = L"sfx\\end\\" + folder + L".wav";
  }
  endSound.Open(ending);
}

void CTrainingGame::LoadSharedSounds() {
  introSound.Open(L"sfx\\intro\\" + folder + L".wav");
  startSound.Open(L"sfx\\start.wav");
  coinSounds.OpenAll(L"sfx\\coin*.wav");
  wrongSound.Open(L"sfx\\wrong.wav");
  praiseSpeech.OpenAll(speechFolder + L"rewards\\*.wav");
  // A run that starts backward never turns forward: it needs no forward instruction.
  if (direction == 0) speech[kForward]->Open(speechFolder + speechWord + L"\\instructionf.wav");
  if (board->PlaysBackward()) {
    speech[kBackward]->Open(speechFolder + speechWord + L"\\instructionr.wav");
  }
  speech[kYourTurn]->Open(speechFolder + L"state\\yourturn.wav");
  speech[kEncourage]->OpenAll(speechFolder + L"wrong\\*.wav");
  speech[kEncourage]->Shuffle();
}

void CTrainingGame::ChooseStart() {
  // A saved span of 0 means this game has no earlier run.
  int start = profile->savedSpan[gameIndex];
  if (start != 0) {
    // One below the span last reached, and never below 2; a hand-edited
    // profile may hold the smallest int, which has nothing below it.
    start = start > 2 ? start - 1 : 2;
  } else {
    // A first run starts at span 2 on easy and 3 on any other level.
    start = profile->level == TrainingLevel::Easy ? 2 : 3;
  }
  // The lowered start is stored at once, so quitting early keeps the step down.
  profile->savedSpan[gameIndex] = start;
  // Example: saved span 6 on a board whose largest span is 4 gives start 5, clamped to 4.
  span = static_cast<unsigned>(std::clamp(start, 1, board->LargestSpan()));
  // A saved backward direction is used only if the board plays backward at all.
  const int saved = profile->savedDirection[gameIndex] == 1 && board->PlaysBackward() ? 1 : 0;
  // Any value from BeginRun other than 1 counts as forward.
  direction = board->BeginRun(static_cast<int>(span), saved, profile->level) == 1 ? 1 : 0;
}

void CTrainingGame::StartRun() {
  if (profile->options.sound) introSound.Play(0);
  // rightsToAdvance starts at 2 right trials on hard and 3 otherwise, and TrialWrong may lower it.
  roundCount = profile->roundsPerGame;
  rightsToAdvance = profile->level == TrainingLevel::Hard ? 2 : 3;
  hud.Load(backGraphics, profile->options, direction);
  startRing.SetWindow(&window);
  startRing.Clear();
  startRing.Add(&hud.startButton);
  // The stop button joins the start ring only when the option shows it, so switch stepping never
  // lands on a hidden button.
  if (profile->options.usestop) startRing.Add(&hud.stopButton);
  if (profile->options.onecontact) startRing.SetStepInterval(profile->options.scantime);
  NewTrial();
  // introStarted decides whether ClickHelp and StartTrial stop the intro speech.
  introStarted = PlayIntro(gameIndex);
}

// --- trials ------------------------------------------------------------------

bool CTrainingGame::BeginTrial() {
  // Example: with 10 rounds, calls 1 to 10 open trials and the 11th call ends the run.
  ++round;
  if (round > roundCount) {
    endSound.Play(0);
    // The bag phase waits for the end sound plus one second, and longer by the surprise's own time
    // when there is one.
    phaseDeadline = Now() + static_cast<uint32_t>(endSound.Length(0)) + kAfterEndSoundMs;
    phase = kIntoTheBag;
    board->EndRun();
    if (surpriseReward) {
      hud.helpButton.visible = false;
      // When the board does not run the surprise itself, the sprite's own animation plays once and
      // hides.
      if (!board->StartSurprise(hud.surpriseSprite)) {
        hud.surpriseSprite.StartAnimation({.hideAtEnd = true});
      }
      phaseDeadline += board->SurpriseMs();
    }
    return false;
  }
  hud.startButton.StartAnimation({.loop = true});
  phase = kWaitForStart;
  return true;
}

void CTrainingGame::NewTrial() {
  // After the last round, BeginTrial has already moved into the bag phase, so no new sequence is
  // drawn.
  if (!BeginTrial()) return;
  const std::vector<int> places = DrawPlaces();
  std::vector<Sprite*> targets;
  sequence = board->LayOutTrial(places, targets);
  hud.visualCue.visible = false;
  // Keyboard and switch users step through the items the board shows.
  targetRing.Clear();
  for (Sprite* target : targets) targetRing.Add(target);
  // The demonstration and then the response walk the sequence from its first item.
  sequencePos = 0;
}

std::vector<int> CTrainingGame::DrawPlaces() {
  const SequenceTable table = board->TableFor(static_cast<int>(span));
  std::vector<int> drawn;
  // A table without a folder means the board draws its own places; otherwise places come from the
  // sequence bank's files.
  if (table.folder.empty()) {
    drawn = board->DrawPlaces(static_cast<int>(span), table.places);
  } else {
    // The previous trial's sequence has the old span's length, so a size mismatch means the span
    // changed, or no trial ran yet, and the bank must load sequences of the new length.
    if (sequence.size() != span) {
      sequenceBank.Load(static_cast<int>(span), table.folder, table.file, table.places);
    }
    drawn = sequenceBank.Draw(static_cast<int>(span));
  }
  // Without a sequence of this span no trial can be built: back to the menu.
  if (drawn.empty()) nextScene = Scene::Menu;
  return drawn;
}

int CTrainingGame::GameDay() const {
  return profile->gameDays[gameIndex];
}

void CTrainingGame::TrialRight() {
  profile->statistics.Add(direction ? Statistics::kRightBackward : Statistics::kRightForward,
                          GameDay(), gameIndex, static_cast<int>(span), 1);
  ++rightStreak;
  // A span change may ask to keep the wrong streak; in every other case a right trial clears it.
  bool keepWrongStreak = false;
  // Example: on medium, the third right trial in a row grows the span and resets the count to 3.
  if (rightStreak == rightsToAdvance) {
    rightStreak = 0;
    rightsToAdvance = profile->level == TrainingLevel::Hard ? 2 : 3;
    keepWrongStreak = GrowSpan();
  }
  if (!keepWrongStreak) wrongStreak = 0;
}

void CTrainingGame::TrialWrong() {
  profile->statistics.Add(direction ? Statistics::kWrongBackward : Statistics::kWrongForward,
                          GameDay(), gameIndex, static_cast<int>(span), 1);
  // One wrong trial only counts; a second in a row lowers the span.
  ++wrongStreak;
  if (wrongStreak < 2) return;
  // After a drop, the span grows again sooner: 2 right trials, or 1 on hard, or on medium when 2
  // rights had already built up.
  rightsToAdvance = 2;
  if (profile->level == TrainingLevel::Medium && rightStreak >= 2) rightsToAdvance = 1;
  if (profile->level == TrainingLevel::Hard) rightsToAdvance = 1;
  // Example: span 5 becomes 4; span 2 stays 2.
  span = std::max(2u, span - 1);
  wrongStreak = 0;
  rightStreak = 0;
}

bool CTrainingGame::GrowSpan() {
  board->Notice(TrialMoment::Mastered, static_cast<int>(span));
  const SpanChange change = board->GrowSpan(static_cast<int>(span), direction, profile->level);
  span = static_cast<unsigned>(std::clamp(change.span, 1, board->LargestSpan()));
  if (change.direction != direction) {
    direction = change.direction;
    hud.SetDirection(direction);
  }
  return change.keepWrongStreak;
}

void CTrainingGame::AddPoints() {
  const int day = GameDay();
  // Each right item scores its span, plus 8 when backward: span 4 backward gives 12 points per
  // item. Spans of 10 and above score nothing.
  if (day >= kStatisticsDays || span >= 10) return;
  profile->statistics.Add(Statistics::kScore, day, gameIndex, static_cast<int>(span),
                          static_cast<int>(span) + (direction ? 8 : 0));
}

bool CTrainingGame::ConfirmQuit() {
  // Quitting is offered only while waiting for start; during a trial, Escape and the stop button
  // do nothing.
  if (phase > kWaitForStart) return false;
  return platform.dialogs.AskYesNo(profile->Text(TextId::QuitQuestion),
                                   profile->Text(TextId::ProgramName));
}

// --- input -------------------------------------------------------------------

bool CTrainingGame::AcceptClick() {
  const uint32_t now = Now();
  // The signed difference keeps the comparison correct when the millisecond clock wraps. A refused
  // click does not extend the guard.
  if (static_cast<int32_t>(now - clickReadyAt) < 0) return false;
  // Keys reach the game through SendMouseDown, so this one guard also throttles keyboard and
  // switch input.
  clickReadyAt = now + kClickGuardMs;
  return true;
}

bool CTrainingGame::ClickSharedTargets(int x, int y) {
  const float px = static_cast<float>(x), py = static_cast<float>(y);
  if (profile->options.usestop && hud.stopButton.HitTest(px, py)) {
    if (ConfirmQuit()) nextScene = Scene::Menu;
    // The stop button takes the click even when the trainee declines, so it never falls through to
    // an item.
    return true;
  }
  if (phase == kWaitForStart && hud.startButton.HitTest(px, py)) {
    StartTrial();
    return true;
  }
  return false;
}

bool CTrainingGame::ClickHelp(int x, int y) {
  if (!hud.helpButton.visible ||
      !hud.helpButton.HitTest(static_cast<float>(x), static_cast<float>(y))) {
    return false;
  }
  if (introStarted && introSpeech) introSpeech->Stop();
  // Help replays the instruction of the current direction.
  speech[direction]->Play(0);
  return true;
}

bool CTrainingGame::JudgeItem(int itemNumber) {
  // Clicks after the last item was judged are ignored.
  if (sequencePos >= sequence.size()) return false;
  trial.clicked.push_back(itemNumber);
  // Click times are measured from the start of the response phase, for the trial log.
  trial.clickMs.push_back(Now() - responseStartedAt);
  if (sequence[sequencePos] != itemNumber) {
    // After a wrong item, the item that was due is marked, and the trial ends at once.
    hud.MarkCorrect(DueItem());
    board->Notice(TrialMoment::Wrong, static_cast<int>(span));
    LogTrial(TrialRecord::Result::Wrong);
    TrialWrong();
    wrongSound.Play(0);
    phase = kAfterWrong;
    phaseDeadline = Now() + kVerdictMs;
    return false;
  }
  ConfirmItem(itemNumber);
  AddPoints();
  ++sequencePos;
  if (sequencePos == sequence.size()) {
    LogTrial(TrialRecord::Result::Right);
    board->Notice(TrialMoment::Right, static_cast<int>(span));
    TrialRight();
    phase = kRightTrial;
    // A right trial waits the verdict time plus whatever the board's celebration takes before
    // praise.
    phaseDeadline = Now() + kVerdictMs + board->CelebrateTrial();
  }
  return true;
}

void CTrainingGame::ConfirmItem(int itemNumber) {
  board->ConfirmItem(itemNumber);
  // Removing a confirmed item lets keyboard stepping skip it, unless the board keeps confirmed
  // items clickable.
  if (!board->KeepsConfirmedItems()) targetRing.Remove(board->Item(itemNumber));
}

void CTrainingGame::StartTrial() {
  // The intro and instruction sounds are cut so the start sound plays alone.
  introSound.StopAll();
  speech[direction]->StopAll();
  if (introStarted && introSpeech) introSpeech->Stop();
  startSound.Play(0);
  phaseDeadline = Now() + kIntroduceMs;
  phase = kIntroduce;
  board->Notice(TrialMoment::Started, static_cast<int>(span));
}

void CTrainingGame::ClickInside(const Sprite& button) {
  // One pixel in from the top-left corner, but never past a button whose
  // picture is missing: it keeps no size, and only its corner takes a click.
  window.SendMouseDown(static_cast<int>(button.x + std::min(1.0f, button.width)),
                       static_cast<int>(button.y + std::min(1.0f, button.height)));
}

int CTrainingGame::KeyDown(int key, int) {
  // While keyLatch is set, every key press is ignored, and each handled press sets it.
  if (keyLatch) return 1;
  keyLatch = true;
  // While the board is entering, keys are swallowed like clicks.
  if (board->Entering()) return 1;
  switch (key) {
    case Key::Return:
      // Outside the wait for start, Return activates the item the target ring points at. When
      // waiting, it activates the stop button only if the pointer is on it, and otherwise presses
      // start.
      if (phase != kWaitForStart) {
        targetRing.Activate();
      } else if (pointerOnStop) {
        startRing.Activate();
      } else {
        ClickInside(hud.startButton);
      }
      break;
    case Key::Escape:
      if (ConfirmQuit()) nextScene = Scene::Menu;
      break;
    case Key::Space:
      if (phase == kRespond) targetRing.Next();
      if (phase == kWaitForStart) startRing.Next();
      break;
    case Key::F1:
      ClickInside(hud.helpButton);
      break;
    default:
      // A key mapped to an item is handled only while responses are awaited; any other key may
      // reach the debug keys.
      if (phase == kRespond && PressItemKey(key)) break;
      if (switches.debugMode) DebugKey(key);
      break;
  }
  return 1;
}

bool CTrainingGame::PressItemKey(int key) {
  const Sprite* item = board->Item(board->ItemForKey(key));
  if (!item) return false;
  // The key clicks its item, so it is judged like a click and guarded like one.
  const float x = item->useHitBox ? item->x + item->hitX + item->hitWidth / 2 : item->CenterX();
  const float y = item->useHitBox ? item->y + item->hitY + item->hitHeight / 2 : item->CenterY();
  window.SendMouseDown(static_cast<int>(x), static_cast<int>(y));
  return true;
}

void CTrainingGame::DebugKey(int key) {
  if (key == Key::Left) {
    // Left and Right move the round counter within 0 and roundCount.
    round = std::max(0, round - 1);
  } else if (key == Key::Right) {
    round = std::min(roundCount, round + 1);
  } else if (key == 'I') {
    infoOverlay = !infoOverlay;
  } else if (key == Key::NumpadAdd && sequencePos < sequence.size()) {
    // NumpadAdd answers the due item as if it were clicked right; finishing the sequence skips
    // praise and coin phases but still adds a coin.
    ConfirmItem(sequence[sequencePos]);
    AddPoints();
    ++sequencePos;
    if (sequencePos >= sequence.size()) {
      // Counted like any trial, so the log agrees with the statistics.
      LogTrial(TrialRecord::Result::Right);
      TrialRight();
      ++coins;
      NewTrial();
    }
  } else if (key == Key::NumpadSubtract) {
    // NumpadSubtract fails the current trial at once and starts the next.
    LogTrial(TrialRecord::Result::Wrong);
    TrialWrong();
    NewTrial();
  }
}

void CTrainingGame::TrackPointer() {
  platform.pointer.Position(cursorX, cursorY);
  const float x = static_cast<float>(cursorX), y = static_cast<float>(cursorY);
  bool over = false;
  pointerOnStop = false;
  // Start and stop count as clickable only while waiting for start; help and board items count in
  // every phase.
  if (phase == kWaitForStart) {
    pointerOnStop = profile->options.usestop && hud.stopButton.HoverTest(x, y);
    over = pointerOnStop || hud.startButton.HitTest(x, y);
  }
  over = over || hud.helpButton.HitTest(x, y);
  over = over || board->ItemAt(x, y) >= 0;
  platform.pointer.SetCursor(over ? CursorShape::Hand : CursorShape::Arrow);
  // The extra frame follows the pointer while it is over something to click.
  hud.extraMarker.visible = over;
  hud.extraMarker.SetPosition(x - hud.extraMarker.width / 2, y - hud.extraMarker.height / 2);
}

TargetRing* CTrainingGame::SteppedRing() {
  // A switch user's pointer walks only while a click is awaited: never over
  // the demonstration or a verdict.
  if (phase == kWaitForStart) return &startRing;
  return phase == kRespond ? &targetRing : nullptr;
}

const Sprite* CTrainingGame::DueItem() const {
  return sequencePos < sequence.size() ? Item(sequence[sequencePos]) : nullptr;
}

// --- the phases --------------------------------------------------------------

void CTrainingGame::StepEngine() {
  const uint32_t now = Now();
  if (infoOverlay) UpdateInfoOverlay();
  hud.startButton.Update(now);
  // The help button animates while helpAnimUntil lies after now, that is, until the speech that
  // started it ends.
  hud.StepHelp(IsAfter(helpAnimUntil, now), now);
  TrackPointer();
  if (surpriseReward) hud.surpriseSprite.Update(now);
  // Once a scene change is pending, the phases stop advancing, but sprites keep animating.
  if (nextScene != Scene::Stay) return;
  // Demonstration, response and bag check their own timing; the other phases wait for
  // phaseDeadline.
  const bool due = IsAfter(now, phaseDeadline);
  switch (phase) {
    case kIntroduce:
      if (due) StepIntroduce();
      break;
    case kDemonstrate:
      StepDemonstration();
      break;
    case kRespond:
      StepResponse();
      break;
    case kRightTrial:
      if (due) StepPraise();
      break;
    case kCoin:
      if (due) StepCoin();
      break;
    case kIntoTheBag:
      StepBag();
      break;
    case kAfterWrong:
      if (due) StepAfterWrong();
      break;
    case kNext:
      if (due) NewTrial();
      break;
    case kLeave:
      if (due) nextScene = Scene::Menu;
      break;
    default:
      break;
  }
}

void CTrainingGame::StartHelp(uint32_t untilMs) {
  helpAnimUntil = untilMs;
  hud.StartHelpAnimation();
}

void CTrainingGame::StepIntroduce() {
  const uint32_t now = Now();
  uint32_t wait = kNoInstructionMs;
  // lastDirection starts at -1, so the first trial always plays the instruction, and later ones
  // only after the direction changed.
  if (direction != lastDirection) {
    lastDirection = direction;
    const auto length = static_cast<uint32_t>(speech[direction]->Length(0));
    StartHelp(now + length);
    speech[direction]->Play(0);
    // Example: a 3000 ms instruction makes the demonstration start 5000 ms later; without one it
    // starts after 500 ms.
    wait = length + kAfterInstructionMs;
  }
  phaseDeadline = now + wait;
  phase = kDemonstrate;
  sequencePos = 0;
  // Each trial gets a fresh log record before its items are shown.
  trial = TrialRecord();
}

void CTrainingGame::StepDemonstration() {
  const uint32_t now = Now();
  if (!IsAfter(now, phaseDeadline)) return;
  // After the last item has been shown for its time, the response begins.
  if (sequencePos >= sequence.size()) {
    StartResponse();
    return;
  }
  const int item = sequence[sequencePos];
  // The trial log keeps how late each item came against its deadline.
  trial.shown.push_back(item);
  // Lateness is how far this frame came after the deadline, for judging timing in the log.
  trial.lateMs.push_back(static_cast<int>(now - phaseDeadline));
  ++sequencePos;
  // ShowItem returns how long the item stays, and the last item is flagged so the board can treat
  // it differently.
  phaseDeadline = now + board->ShowItem(item, sequencePos == sequence.size());
  // A board with a visual cue shows each item's picture as it comes.
  if (board->VisualCueSet() && item >= 0 && item < hud.visualCue.FrameCount()) {
    hud.visualCue.SetFrameIndex(static_cast<unsigned>(item));
    hud.visualCue.visible = true;
  }
}

void CTrainingGame::LogTrial(TrialRecord::Result result) {
  trial.when = TrialLog::TimeText(profile->now());
  trial.game = folder;
  // The log's day is one-based and saturates like the day counter.
  trial.day = SaturatedAdd(GameDay(), 1);
  trial.round = round;
  trial.span = static_cast<int>(span);
  trial.direction = direction;
  trial.result = result;
  const std::wstring path = profile->FilePath(L".csv");
  // A profile without a file path keeps no trial log.
  if (!path.empty()) TrialLog::Append(path, trial);
}

void CTrainingGame::StartResponse() {
  const uint32_t now = Now();
  // Backward runs reverse the shown order before the board decides what order is asked.
  if (direction == 1) std::reverse(sequence.begin(), sequence.end());
  sequence = board->Ask(sequence);
  // The cue's picture for "your turn" comes before its forward and backward ones.
  if (board->VisualCueSet() && hud.visualCue.FrameCount() >= 3) {
    // Example: a cue with 5 pictures shows frame 2 for your turn; StepResponse later uses 3 for
    // forward and 4 for backward.
    hud.visualCue.SetFrameIndex(static_cast<unsigned>(hud.visualCue.FrameCount() - 3));
  }
  StartHelp(now + static_cast<uint32_t>(speech[kYourTurn]->Length(0)));
  responseDeadline = now + kResponseMs;
  // JudgeItem measures each click from this moment.
  responseStartedAt = now;
  speech[kYourTurn]->Play(0);
  // The ring's scan restarts at the first target for each response.
  targetRing.RestartScan();
  sequencePos = 0;
  phase = kRespond;
}

void CTrainingGame::StepResponse() {
  const uint32_t now = Now();
  // The direction's picture replaces the your-turn picture only once the your-turn speech is over.
  if (profile->options.visual && hud.visualCue.FrameCount() >= 2 && IsAfter(now, helpAnimUntil)) {
    hud.visualCue.visible = true;
    hud.visualCue.SetFrameIndex(static_cast<unsigned>(hud.visualCue.FrameCount() - 2 + direction));
    hud.visualCue.Update(now);
  }
  // No click for 40 s from the start of the response counts as a wrong trial.
  if (IsAfter(now, responseDeadline)) TimeOut();
}

void CTrainingGame::TimeOut() {
  hud.MarkCorrect(DueItem());
  board->Notice(TrialMoment::Wrong, static_cast<int>(span));
  LogTrial(TrialRecord::Result::TimeOut);
  TrialWrong();
  wrongSound.Play(0);
  // The wrong sound plus one second passes before encouragement.
  phaseDeadline = Now() + static_cast<uint32_t>(wrongSound.Length(0)) + kAfterCoinMs;
  phase = kAfterWrong;
}

void CTrainingGame::StepPraise() {
  const uint32_t now = Now();
  // PlayNext returns the length of the praise it started, which both the help animation and the
  // deadline use.
  const auto length = static_cast<uint32_t>(praiseSpeech.PlayNext());
  StartHelp(now + length);
  phaseDeadline = now + length + kAfterPraiseMs;
  phase = kCoin;
}

void CTrainingGame::StepCoin() {
  phaseDeadline = Now() + static_cast<uint32_t>(coinSounds.PlayNext()) + kAfterCoinMs;
  // The coin earned in the trial waits here until the bag phase pours it into the balance.
  ++coins;
  phase = kNext;
}

void CTrainingGame::StepBag() {
  hud.bag.Update(Now());
  hud.bagMoney.Update(Now());
  // Coins move one at a time, each waiting until the deadline has passed and the bag animations
  // are idle.
  if (!IsAfter(Now(), phaseDeadline) || hud.BagBusy()) return;
  if (coins > 0) {
    --coins;
    // The balance saturates instead of overflowing.
    profile->coinBalance = SaturatedAdd(profile->coinBalance, 1);
    hud.ShowBalance(profile->coinBalance);
    hud.bagMoney.SetFrameIndex(0);
    hud.bagMoney.StartAnimation({.hideAtEnd = true});
    // Without its pictures the animation cannot end by itself.
    if (hud.bagMoney.FrameCount() == 0) hud.bagMoney.visible = false;
    coinSounds.PlayNext();
    return;
  }
  // With all coins poured, the bag shows for 2 s before the game leaves.
  hud.bag.SetFrameIndex(0);
  hud.bag.visible = true;
  hud.ShowBalance(profile->coinBalance);
  phaseDeadline = Now() + kBagShownMs;
  phase = kLeave;
}

void CTrainingGame::StepAfterWrong() {
  const uint32_t now = Now();
  board->AfterWrong();
  // After the last round, no encouragement plays; the deadline already passed, so the next frame's
  // NewTrial ends the run.
  if (round < roundCount) {
    const auto length = static_cast<uint32_t>(speech[kEncourage]->PlayNext());
    phaseDeadline = now + length + kAfterEncouragementMs;
    StartHelp(now + length);
  }
  phase = kNext;
}

// --- the scene ---------------------------------------------------------------

SceneId CTrainingGame::Update() {
  // The board moves first, so the keyboard ring's pointer follows its target
  // to where it is in this frame.
  board->Update(Now());
  CGameBase::Update();
  // While the board is entering, no phase advances, no timer is checked and no input is taken.
  if (!board->Entering()) StepEngine();
  return nextScene;
}

int CTrainingGame::MouseDown(int, int x, int y) {
  // The order of the checks sets priority: guard, then stop and start, then items during the
  // response, then help.
  if (board->Entering() || !AcceptClick() || ClickSharedTargets(x, y)) return 1;
  if (phase == kRespond) {
    const int item = board->ItemAt(static_cast<float>(x), static_cast<float>(y));
    if (item >= 0) {
      JudgeItem(item);
      return 1;
    }
  }
  ClickHelp(x, y);
  return 1;
}

int CTrainingGame::Draw() {
  board->DrawBoard();
  // While the board is entering, only the board is drawn.
  if (board->Entering()) return 1;
  DrawHud();
  board->DrawOverHud();
  return 1;
}

// --- drawing -----------------------------------------------------------------

void CTrainingGame::DrawHud() const {
  HudState state;
  state.phase = phase;
  state.coins = coins;
  state.round = round;
  state.roundCount = roundCount;
  state.coinBalance = profile->coinBalance;
  state.surprise = surpriseReward;
  state.infoOverlay = infoOverlay;
  hud.Draw(state, profile->options);
}

void CTrainingGame::UpdateInfoOverlay() {
  overlayClock.Tick();
  char fps[32];
  // The frame rate is shown to at most four significant digits.
  std::snprintf(fps, sizeof fps, "%.4g", static_cast<double>(overlayClock.currentFps));
  const int day = GameDay();
  int points = 0;
  // The sum over spans 0 to 9 covers every span AddPoints can record for today.
  for (int s = 0; s < 10; ++s) {
    points += profile->statistics.At(Statistics::kScore, day, gameIndex, s);
  }
  std::wstring items;
  for (size_t i = 0; i < sequence.size(); ++i) {
    items += (i ? L"," : L"") + std::to_wstring(sequence[i]);
  }
  const std::wstring text =
      L"Dag: " + std::to_wstring(SaturatedAdd(day, 1)) + L"   Sv\u00e5righetsgrad: " +
      LevelText(profile->level) + L"   Omg\u00e5ng: " + std::to_wstring(round) + L" / " +
      std::to_wstring(roundCount) + L"   Antal: " + std::to_wstring(span) + L"   Synliga: " +
      std::to_wstring(board->VisibleItems()) + L"   Riktning: " +
      (direction ? L"Bak\u00e5t" : L"Fram\u00e5t") + L"   R\u00e4tt: " +
      std::to_wstring(rightStreak) + L" / " + std::to_wstring(rightsToAdvance) + L"   Fel: " +
      std::to_wstring(wrongStreak) + L" / 2   Spelpo\u00e4ng: " + std::to_wstring(points) +
      L"   FPS: " + FromUtf8(fps) + L"  (" + items + L")";
  hud.infoText.SetText(text);
  hud.infoText.CenterTextInWidth(Area::kWidth);
}
