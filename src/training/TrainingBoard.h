#pragma once
#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/TrainingLevel.h"
#include "platform/Random.h"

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
  AudioBackend& audio;  // the board's own effects: silent while the sound option is off
  AudioBackend& voice;  // what the trainee must hear to play (spoken numbers, calls): never silent
  const Options& options;
  const std::wstring& speechFolder;  // the trainee's spoken clips: "speech\english\"
  TrainingLevel level = TrainingLevel::Medium;  // the trainee's, for boards that lay out by it
  int gameDays = 0;  // runs of this game the trainee has played before this one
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
  // How long the surprise plays on after the end sound before the coins go into the bag.
  virtual uint32_t SurpriseMs() const { return 2000; }
  // The run is over and the surprise comes on: a board that sets it moving
  // (or looping) starts it here and returns true; otherwise it plays once
  // and hides at its end.
  virtual bool StartSurprise(Sprite& /*surprise*/) { return false; }

  // The run starts at span: a board whose layout or direction follow the
  // trainee's level sets them here. Returns the direction the run starts in,
  // given the one saved from the last run (0 forward, 1 backward).
  virtual int BeginRun(int /*span*/, int savedDirection, TrainingLevel /*level*/) {
    return savedDirection;
  }

  // The largest span the board can show.
  virtual int LargestSpan() const = 0;
  // The item places of the current layout, for the debug line; 0 for a
  // board whose layout never grows.
  virtual int VisibleItems() const { return 0; }
  // A board that plays forward only: its runs stay forward whatever the
  // profile holds, and it has no backward instruction.
  virtual bool PlaysBackward() const { return true; }
  // The span rule: where span and direction go after enough right trials.
  virtual SpanChange GrowSpan(int span, int direction, TrainingLevel level) const = 0;

  // The table a trial of span draws its places from.
  virtual SequenceTable TableFor(int span) const = 0;
  // The places of a trial of span for a board whose table has no folder: by
  // default span of the table's places at random, none twice.
  virtual std::vector<int> DrawPlaces(int span, int places) { return RandomDistinct(span, places); }
  // Lays out a new trial: places holds the place of each item of the
  // sequence, in order. Returns the item numbers in the order they will be
  // shown, and fills targets with the shown items in the order keyboard and
  // switch users step through them.
  virtual std::vector<int> LayOutTrial(const std::vector<int>& places,
                                       std::vector<Sprite*>& targets) = 0;
  // Shows item of the demonstration; returns the milliseconds until the next
  // item, or after the last one until the trainee's turn.
  virtual uint32_t ShowItem(int item, bool last) = 0;
  // The trainee's turn begins: returns the items to click, in order. Most
  // boards ask for the whole sequence as shown (reversed when backward); a
  // board may instead ask one question about it, and shows the question.
  virtual std::vector<int> Ask(const std::vector<int>& shown) { return shown; }
  // The shown item at (x, y), or -1.
  virtual int ItemAt(float x, float y) const = 0;
  // The trainee clicked item, and it was the one due.
  virtual void ConfirmItem(int item) = 0;
  // The sprite of an item; nullptr for a number the board does not have.
  virtual const Sprite* Item(int item) const = 0;
  // The item a key presses (a keypad's digits), or -1.
  virtual int ItemForKey(int /*key*/) const { return -1; }
  // Whether a right item stays on the board and in the keyboard ring, to be
  // stepped to and clicked again (rightly or wrongly); otherwise it leaves both.
  virtual bool KeepsConfirmedItems() const { return false; }
  // The name of the visual cue pictures that show the demonstration's items
  // (picture n for item n), or nullptr when the board has none.
  virtual const wchar_t* VisualCueSet() const { return nullptr; }

  // The whole sequence was clicked right; returns the milliseconds the
  // board's celebration adds before the praise.
  virtual uint32_t CelebrateTrial() { return 0; }
  // The wait after a wrong answer is over.
  virtual void AfterWrong() {}
  // While the board plays its entrance the engine waits, takes no input and
  // draws nothing but the board.
  virtual bool Entering() const { return false; }
  // A moment of the trial of span, for boards whose play field answers to it.
  virtual void Notice(TrialMoment /*moment*/, int /*span*/) {}
  // The last round is over: the end sound plays, then the coins go into the
  // bag. A board that closes every run on its play field starts that here.
  virtual void EndRun() {}

  // Every frame, before the engine's step: the board's own animations, on
  // the platform clock's reading nowMs.
  virtual void Update(uint32_t /*nowMs*/) {}
  virtual void DrawBoard() const = 0;
  // Drawn over the HUD.
  virtual void DrawOverHud() const {}
};
