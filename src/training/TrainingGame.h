#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/GameBase.h"
#include "audio/SilenceableAudio.h"
#include "audio/SoundSet.h"
#include "data/TrialLog.h"
#include "graphics/FrameTimer.h"
#include "training/GameRegistry.h"
#include "training/SequenceBank.h"
#include "training/TrainingHud.h"

// The engine every training game runs on, and the scene of every training
// game. A game run is a number of rounds; each round is one trial: the
// trainee presses start, hears the instruction when the direction changed,
// watches the demonstration of a sequence of items and clicks them back, in
// the same order or in reverse, within 40 seconds. A right trial earns praise
// and a coin, a wrong one encouragement; the span adapts after every trial.
// At the end the coins are poured into the bag, and leaving the game stores
// the progress and the statistics. What is the game's own (its board, items,
// demonstration and span rule) comes from its TrainingBoard; the engine owns
// everything else and is the only one to change it.
class CTrainingGame final : public CGameBase {
 public:
  enum Phase {
    kWaitForStart = 0,
    kIntroduce = 1,
    kDemonstrate = 2,
    kRespond = 3,
    kRightTrial = 4,
    kCoin = 5,
    kIntoTheBag = 6,
    kAfterWrong = 7,
    kNext = 8,
    kLeave = 9,
  };
  static constexpr uint32_t kResponseMs = 40000;
  static constexpr uint32_t kClickGuardMs = 400;

  CTrainingGame(const SceneServices& services, const GameEntry& game);
  // Stores the progress of the run and saves the profile and statistics.
  ~CTrainingGame() override;

  int Load(cairo_t* back, cairo_surface_t* bitmap, Profile* trainee) override;
  SceneId Update() override;
  int Draw() override;
  int MouseDown(int keys, int x, int y) override;
  int KeyDown(int key, int keyData) override;
  void TrackPointer() override;

  // The verdicts on a trial: statistics and the span rules.
  void TrialRight();
  void TrialWrong();

  // Read by tests and the trainee bot.
  int Phase() const { return phase; }
  int Span() const { return static_cast<int>(span); }
  int Direction() const { return direction; }
  int Round() const { return round; }
  int RoundCount() const { return roundCount; }
  int Coins() const { return coins; }
  int RightStreak() const { return rightStreak; }
  int WrongStreak() const { return wrongStreak; }
  int RightsToAdvance() const { return rightsToAdvance; }
  const std::vector<int>& Sequence() const { return sequence; }
  bool SurpriseReward() const { return surpriseReward; }
  const Sprite& Surprise() const { return hud.surpriseSprite; }
  const std::wstring& InfoText() const { return hud.infoText.GetText(); }
  // The item sprite of an item number, for clicking it.
  const Sprite* Item(int itemNumber) const { return board->Item(itemNumber); }
  const TrainingBoard& Board() const { return *board; }

 private:
  // --- the game start -------------------------------------------------------
  void StartRings();
  // Decides whether a surprise closes this run, and loads it or the usual end.
  void ChooseEnding(const BoardSetup& setup);
  // Start span and direction, from the last run, the trainee's level and the board.
  void ChooseStart();
  void LoadSharedSounds();
  // Rounds, the HUD, the rings, the first trial, the intro speech.
  void StartRun();

  // --- the engine -----------------------------------------------------------
  // The common steps of every frame: overlay, help, pointer, the phase.
  void StepEngine();
  void StartTrial();
  // The 400 ms click guard every click asks first.
  bool AcceptClick();
  // The stop and start buttons, which come before the items; true when one took the click.
  bool ClickSharedTargets(int x, int y);
  // The help button, which comes after the items: the instruction again.
  bool ClickHelp(int x, int y);
  // Judges a click on a shown item in the response phase; true when it was
  // the one due (the board then confirms it on screen).
  bool JudgeItem(int itemNumber);
  // A right item: the board shows it, the ring lets it go.
  void ConfirmItem(int itemNumber);
  // The span grows by the board's rule; true when the wrong streak is kept.
  bool GrowSpan();
  void NewTrial();
  // A new trial's common part; false when the run is over (phase 6 began).
  bool BeginTrial();
  // The trial's sequence of places for the current span, reloading the bank
  // when the span changed; empty when the bank has none (the run then ends).
  std::vector<int> DrawPlaces();
  void StepDemonstration();
  // The end of the demonstration: reverse for backward, your turn, 40 seconds.
  void StartResponse();
  void AddPoints();
  bool ConfirmQuit();
  void DrawHud() const;
  void UpdateInfoOverlay();
  void StartHelp(uint32_t untilMs);
  uint32_t Now() const { return platform.clock.Milliseconds(); }
  int GameDay() const;

  TargetRing* SteppedRing() override;
  // The sprite of the item the trainee was to click next; nullptr when none is due.
  const Sprite* DueItem() const;

  void StepIntroduce();
  void StepResponse();
  void StepPraise();
  void StepCoin();
  void StepBag();
  void StepAfterWrong();
  void TimeOut();
  // The keyboard's click on a button: just inside its top-left corner.
  void ClickInside(const Sprite& button);
  // A key that stands for an item clicks it; false when it stands for none.
  bool PressItemKey(int key);
  void DebugKey(int key);
  // Appends the finished trial to the profile's trial log.
  void LogTrial(TrialRecord::Result result);

  const int gameIndex;
  const std::wstring folder;
  const std::wstring speechWord;  // the folder of the spoken instructions
  std::wstring speechFolder;      // the trainee's language: "speech\english\"
  // Every sound but speech, silent while the sound option is off; made
  // before the board and its sounds, and gone after them.
  SilenceableAudio effects;
  std::unique_ptr<TrainingBoard> board;
  int phase = kWaitForStart;
  int coins = 0;
  int round = 0;
  int roundCount = 0;
  unsigned sequencePos = 0;
  unsigned span = 0;
  int rightStreak = 0;
  int wrongStreak = 0;
  int rightsToAdvance = 0;
  int direction = 0;
  int lastDirection = -1;
  uint32_t phaseDeadline = 0;
  uint32_t responseDeadline = 0;
  uint32_t helpAnimUntil = 0;
  uint32_t clickReadyAt = 0;
  bool introStarted = false;
  bool surpriseReward = false;
  bool infoOverlay = false;
  bool pointerOnStop = false;
  std::vector<int> sequence;
  SequenceBank sequenceBank;
  TrainingHud hud;
  TrialRecord trial;
  uint32_t responseStartedAt = 0;

  SoundSet introSound, endSound, startSound, coinSounds, wrongSound, praiseSpeech;
  std::array<std::unique_ptr<SoundSet>, 4> speech;
  FrameTimer overlayClock;  // the frame rate the info overlay shows
};
