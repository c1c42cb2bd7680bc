#pragma once
#include <memory>
#include <string>
#include <vector>

#include "audio/SoundSet.h"
#include "training/NumberKeypad.h"
#include "training/TrainingBoard.h"

// What the games of spoken numbers share: the program says a sequence of
// numbers from 1 to 9 and the trainee answers on a keypad of nine numbered
// buttons, or with the keys 1 to 9. A trainee at the first level starts with
// six buttons, which grow to nine once a span passes six. Spans grow by one
// up to nine. The sequences of a span come from the game's tables for six or
// nine buttons, whose places 0..8 are the numbers 1..9. Each game adds its
// scene around the keypad.
class SpokenNumberBoard : public TrainingBoard {
 public:
  static constexpr int kLargestSpan = 9;
  static constexpr int kSmallKeypad = 6;
  static constexpr uint32_t kBetweenNumbersMs = 1500, kAfterLastNumberMs = 2000;

  int LargestSpan() const override { return kLargestSpan; }
  int VisibleItems() const override { return keypadSize; }
  SpanChange GrowSpan(int span, int direction, TrainingLevel level) const override;
  SequenceTable TableFor(int span) const override;
  // Says the number.
  uint32_t ShowItem(int item, bool last) override;
  // A button answers only while it is the trainee's turn.
  int ItemAt(float x, float y) const override;
  const Sprite* Item(int item) const override { return keypad.Button(item); }
  int ItemForKey(int key) const override { return keypad.ForKey(key); }
  const wchar_t* VisualCueSet() const override { return L"numbers"; }

  // How many buttons the keypad shows.
  int KeypadSize() const { return keypadSize; }
  const NumberKeypad& Keypad() const { return keypad; }

 protected:
  // The tables are data\pos\<game>\6pos\ or 9pos\, then the span and file.
  SpokenNumberBoard(std::wstring game, std::wstring tableFile);
  // The spoken numbers and the sound of a right button.
  void LoadSounds(const BoardSetup& setup);
  // The keypad a run starts with.
  void ChooseKeypad(int span, TrainingLevel level);
  // Shows the keypad for a trial of span (nine buttons once span passes the
  // six) and hands its buttons to keyboard and switch users in number order;
  // returns the trial's numbers, one more than its places.
  std::vector<int> LayOutKeypad(const std::vector<int>& places, std::vector<Sprite*>& targets);
  void PlayRightButton() { rightItemSound->Play(0); }

  NumberKeypad keypad;
  bool answering = false;  // the keypad takes clicks

 private:
  int KeypadFor(int span) const;

  const std::wstring game, tableFile;
  int keypadSize = NumberKeypad::kButtons;
  std::unique_ptr<SoundSet> numberWords, rightItemSound;
};
