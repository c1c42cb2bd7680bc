#pragma once
#include <cairo.h>

#include <string>

#include "graphics/Sprite.h"

struct Options;

// What the HUD shows of the engine's state in one frame.
struct HudState {
  int phase = 0;
  int coins = 0;
  int round = 0;
  int roundCount = 0;
  int coinBalance = 0;
  bool surprise = false;
  bool infoOverlay = false;
};

// The heads-up display around every training game: start and stop buttons,
// the help button or rabbit, the coin bar, the bag the coins are poured into,
// the round lamps, the direction sign, and the aids the trainee's options ask
// for (a marker following the pointer, a marker on the right answer after a
// wrong one, a visual cue). The engine decides, by its phase, what is shown.
struct TrainingHud {
  static constexpr int kRoundLedY = 585;
  static constexpr int kLedGap = 10;

  // Loads and places every sprite on back.
  void Load(cairo_t* back, const Options& options, int direction);
  // The cue frame and pictures of a game with a visual cue.
  void LoadVisualCue(cairo_t* back, const std::wstring& language, const std::wstring& name,
                     bool framed);
  void Draw(const HudState& state, const Options& options) const;
  void SetDirection(int direction);
  // The help button (or rabbit) talks while a clip plays.
  void StartHelpAnimation();
  // Advances the help animation while it runs, else rests it; advances the marker.
  void StepHelp(bool helpRunning, uint32_t nowMs);
  // Centres the show-correct marker on the item that was due; without one
  // (nullptr) the marker stays hidden, so it never points at a stale place.
  void MarkCorrect(const Sprite* item);
  bool BagBusy() const { return bag.visible || bagMoney.visible; }
  // The coin total written on the bag, centred on its label.
  void ShowBalance(int coinBalance);

  Sprite stopButton, borders, coinBar, coinPicture, coinBarTop, bag, bagMoney, roundLeds,
      directionSign, helpButton, startButton, showCorrectMarker, extraMarker, visualFrame,
      visualCue, surpriseSprite, infoText;
  bool rabbit = false;
};
