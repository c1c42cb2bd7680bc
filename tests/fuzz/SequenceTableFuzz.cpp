// Loads any bytes as a game's sequence table for every span, then checks
// that what the bank keeps can be shown (distinct places of the layout, no
// more than the span) and that a drawn sequence is one of them.
#include <algorithm>
#include <filesystem>
#include <string>

#include "FuzzBed.h"
#include "training/SequenceBank.h"

namespace {

constexpr int kPlaces = 10;  // the largest layout of the games
constexpr const wchar_t* kFolder = L"data\\pos\\fuzz\\";
constexpr const wchar_t* kFile = L"fuzz.txt";

// Every span's table is a link to the one input file, made once for the run.
void LinkTables() {
  static const bool linked = [] {
    fuzz::Folder().MakeFolder("data/pos/fuzz");
    for (int span = 1; span <= SequenceBank::kLargestSpan; ++span) {
      std::filesystem::create_symlink("../../../input.txt",
                                      "data/pos/fuzz/" + std::to_string(span) + "fuzz.txt");
    }
    return true;
  }();
  (void)linked;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  LinkTables();
  fuzz::WriteInput("input.txt", data, size);
  SequenceBank bank;
  for (int span = 1; span <= SequenceBank::kLargestSpan; ++span) {
    fuzz::Require(bank.Load(span, kFolder, kFile, kPlaces), "an existing table was not read");
    for (const SequenceBank::Sequence& sequence : bank.Of(span)) {
      fuzz::Require(!sequence.empty() && static_cast<int>(sequence.size()) <= span,
                    "a kept sequence of the wrong length");
      SequenceBank::Sequence sorted = sequence;
      std::sort(sorted.begin(), sorted.end());
      fuzz::Require(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end() &&
                        sorted.front() >= 0 && sorted.back() < kPlaces,
                    "a kept sequence the layout cannot show");
    }
    const std::vector<SequenceBank::Sequence> kept = bank.Of(span);
    const SequenceBank::Sequence drawn = bank.Draw(span);
    fuzz::Require(drawn.empty() == kept.empty(), "a draw from a bank that has sequences failed");
    fuzz::Require(drawn.empty() || std::find(kept.begin(), kept.end(), drawn) != kept.end(),
                  "a drawn sequence the table does not hold");
  }
  return 0;
}
