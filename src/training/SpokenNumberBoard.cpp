/*
 * Shares the keypad logic of the spoken-number games. ChooseKeypad picks six or nine buttons when
 * a run starts, TableFor and LayOutKeypad follow the span, and ShowItem speaks each number and
 * sets the pause after it.
 */
#include "training/SpokenNumberBoard.h"

#include <algorithm>

SpokenNumberBoard::SpokenNumberBoard(std::wstring game, std::wstring tableFile)
    : game(std::move(game)), tableFile(std::move(tableFile)) {}

void SpokenNumberBoard::LoadSounds(const BoardSetup& setup) {
  // The clips list as n0 .. n9, so clip n says the number n.
  numberWords = std::make_unique<SoundSet>(setup.voice);
  numberWords->OpenAll(setup.speechFolder + L"numbers\\*.wav");
  rightItemSound = std::make_unique<SoundSet>(setup.audio);
  rightItemSound->Open(L"sfx\\correct.wav");
}

void SpokenNumberBoard::ChooseKeypad(int span, TrainingLevel level) {
  // Easy with span 4 gives 6 buttons; Medium with span 4, or Easy with span 7, gives 9.
  keypadSize =
      level == TrainingLevel::Easy && span <= kSmallKeypad ? kSmallKeypad : NumberKeypad::kButtons;
}

int SpokenNumberBoard::KeypadFor(int span) const {
  // Span 7 on a six-button keypad gives 9; once the keypad is 9, every span gives 9.
  return span > keypadSize ? NumberKeypad::kButtons : keypadSize;
}

SpanChange SpokenNumberBoard::GrowSpan(int span, int direction, TrainingLevel) const {
  // Grows by one up to 9 and keeps the direction; at 9 the span stays 9.
  return {std::min(kLargestSpan, span + 1), direction, false};
}

SequenceTable SpokenNumberBoard::TableFor(int span) const {
  const int places = KeypadFor(span);
  // A six-button keypad reads the 6pos tables, and a nine-button one the 9pos tables.
  return {L"data\\pos\\" + game + (places == kSmallKeypad ? L"\\6pos\\" : L"\\9pos\\"), tableFile,
          places};
}

std::vector<int> SpokenNumberBoard::LayOutKeypad(const std::vector<int>& places,
                                                 std::vector<Sprite*>& targets) {
  // Once grown the keypad stays big, even when the span falls back.
  keypadSize = KeypadFor(static_cast<int>(places.size()));
  keypad.Show(keypadSize);
  for (int number = 1; number <= keypadSize; ++number) targets.push_back(keypad.Button(number));
  std::vector<int> numbers;
  // Place 0..8 becomes number 1..9, the number of the matching button.
  for (const int place : places) numbers.push_back(place + 1);
  return numbers;
}

uint32_t SpokenNumberBoard::ShowItem(int item, bool last) {
  numberWords->Play(item);
  // The longer pause after the last number leads into the trainee's turn.
  return last ? kAfterLastNumberMs : kBetweenNumbersMs;
}

int SpokenNumberBoard::ItemAt(float x, float y) const {
  return answering ? keypad.At(x, y) : -1;
}
