#pragma once
#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/TrainingLevel.h"

class AudioBackend;
struct Options;
class Sprite;

// Where the sequences of a trial come from: data\pos\<game>\<layout>\<file>,
// and how many places its layout has. A table without a folder has no file:
// each trial's places are then drawn at random from all places, none twice.
struct SequenceTable {
  std::wstring folder;  // ends with a backslash
  std::wstring file;
  int places = 0;
};

// A game's span rule answers with the span and direction after enough right trials.
struct SpanChange {
  int span = 0;
  int direction = 0;  // 0 forward, 1 backward
  // A turn of direction keeps the wrong trials counted; a plain step clears them.
  bool keepWrongStreak = false;
};

// What a board may use while it loads.
struct BoardSetup {
  cairo_t* back;        // where the board draws
  AudioBackend& audio;  // for the board's own sounds
  const Options& options;
  TrainingLevel level = TrainingLevel::Medium;  // the trainee's, for boards that lay out by it
};

// The moments of a trial a board may answer on its play field.
enum class TrialMoment {
  Started,   // the trainee pressed start
  Right,     // the whole sequence was clicked back
  Wrong,     // a wrong click, or the response time ran out
  Mastered,  // enough right trials: the span rule is applied next, even at the largest span
};

// A training game as the engine sees it: the board with its items, its
// pictures and sounds, and its span rule. The engine (CTrainingGame) owns
// the run: phases and deadlines, the span and direction bookkeeping, coins,
// statistics, the trial log and saving. It calls a board in this order: Load
// once; for every trial TableFor and LayOutTrial, ShowItem for each item of
// the demonstration, ConfirmItem for each right click, Notice at the start,
// the verdict and a mastery; Update every frame, DrawBoard and DrawOverHud
// when the scene is drawn. A board answers and
// shows; it never changes the engine's state.
class TrainingBoard {
 public:
  virtual ~TrainingBoard() = default;

  // Loads the board's pictures and sounds; a missing file leaves its part empty.
  virtual void Load(const BoardSetup& setup) = 0;
  // A surprise closes this run: the board loads its animation into surprise
  // (shown by the engine at the end) and returns the sound that ends the
  // run. Without a surprise of its own it returns an empty path.
  virtual std::wstring LoadSurprise(Sprite& /*surprise*/, const BoardSetup& /*setup*/) {
    return L"";
  }

  // The largest span the board can show.
  virtual int LargestSpan() const = 0;
  // A board that plays forward only: its runs stay forward whatever the
  // profile holds, and it has no backward instruction.
  virtual bool PlaysBackward() const { return true; }
  // The span rule: where span and direction go after enough right trials.
  virtual SpanChange GrowSpan(int span, int direction, TrainingLevel level) const = 0;

  // The table a trial of span draws its places from.
  virtual SequenceTable TableFor(int span) const = 0;
  // Lays out a new trial: places holds the place of each item of the
  // sequence, in order. Returns the item numbers in the order they will be
  // shown, and fills targets with the shown items in the order keyboard and
  // switch users step through them.
  virtual std::vector<int> LayOutTrial(const std::vector<int>& places,
                                       std::vector<Sprite*>& targets) = 0;
  // Shows item of the demonstration; returns the milliseconds until the next
  // item, or after the last one until the trainee's turn.
  virtual uint32_t ShowItem(int item, bool last) = 0;
  // The shown item at (x, y), or -1.
  virtual int ItemAt(float x, float y) const = 0;
  // The trainee clicked item, and it was the one due.
  virtual void ConfirmItem(int item) = 0;
  // The sprite of an item; nullptr for a number the board does not have.
  virtual const Sprite* Item(int item) const = 0;
  // A moment of the trial of span, for boards whose play field answers to it.
  virtual void Notice(TrialMoment /*moment*/, int /*span*/) {}

  // Every frame, before the engine's step: the board's own animations, on
  // the platform clock's reading nowMs.
  virtual void Update(uint32_t /*nowMs*/) {}
  virtual void DrawBoard() const = 0;
  // Drawn over the HUD.
  virtual void DrawOverHud() const {}
};
