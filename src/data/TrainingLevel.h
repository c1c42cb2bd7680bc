#pragma once
#include <string>

// The training level a profile was made with. It sets the start span, how
// many right trials grow the span and the rounds a game has. Stored as "1",
// "2" or "3"; any other text (a hand-edited file) counts as the hardest,
// as the rounds per game have always read it.
enum class TrainingLevel : int { Easy = 1, Medium = 2, Hard = 3 };

inline TrainingLevel ParseLevel(const std::wstring& text) {
  if (text == L"1") return TrainingLevel::Easy;
  if (text == L"2") return TrainingLevel::Medium;
  return TrainingLevel::Hard;
}

inline std::wstring LevelText(TrainingLevel level) {
  return std::to_wstring(static_cast<int>(level));
}
