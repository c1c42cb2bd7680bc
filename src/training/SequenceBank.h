#pragma once
#include <array>
#include <string>
#include <vector>

// A game's pre-made item sequences, by span. Each span's sequences come from
// one file, folder + span + file name ("data\pos\cans\4pos\" "3" "cans.txt"),
// read in blocks of span lines, one item place per line; a block whose last
// line is empty is dropped, an empty line inside a block is skipped. Only
// sequences of distinct places inside the layout are kept: any other would
// ask the trainee for something the screen cannot show.
class SequenceBank {
 public:
  static constexpr int kLargestSpan = 12;
  using Sequence = std::vector<int>;

  // Replaces the sequences of span with those of its file; false, leaving
  // them as they were, when the file cannot be read. places is the number of
  // places of the layout.
  bool Load(int span, const std::wstring& folder, const std::wstring& fileName, int places);
  // The sequences of span; empty for a span outside 1..12.
  const std::vector<Sequence>& Of(int span) const;
  // A sequence of span chosen at random (the bank shuffled, its first taken);
  // empty when the span has none.
  Sequence Draw(int span);
  void Clear();

 private:
  std::array<std::vector<Sequence>, kLargestSpan + 1> banks_;
};
