/*
 * Reads one file for each span into a bank of place sequences and hands out one at random for each
 * trial. Usable keeps only sequences the layout can show.
 */
#include "training/SequenceBank.h"

#include <algorithm>
#include <set>

#include "data/FieldReader.h"
#include "data/TextFileException.h"
#include "data/TextFileRead.h"
#include "platform/Random.h"

namespace {

bool Usable(const SequenceBank::Sequence& sequence, int places) {
  std::set<int> seen;
  for (const int place : sequence) {
    // insert reports false on a repeat: with 4 places, {0,3,3} and {0,4} are both rejected.
    if (place < 0 || place >= places || !seen.insert(place).second) return false;
  }
  return !sequence.empty();
}

}  // namespace

bool SequenceBank::Load(int span, const std::wstring& folder, const std::wstring& fileName,
                        int places) {
  if (span < 1 || span > kLargestSpan) return false;
  CTextFileRead file;
  if (!file.Open(folder + std::to_wstring(span) + fileName)) return false;
  std::vector<Sequence>& bank = banks_[span];
  bank.clear();
  try {
    std::wstring line;
    bool more = true;
    while (more) {
      Sequence sequence;
      bool lastEmpty = true;
      // more turns false when the file ends inside a block, so a partial final block is never
      // kept.
      for (int i = 0; i < span && (more = file.ReadLine(line)); ++i) {
        lastEmpty = line.empty();
        // A skipped empty line shortens the sequence: with span 3, the lines "2", "" and "5" give
        // {2,5}.
        if (!lastEmpty) sequence.push_back(ParseInt(line));
      }
      if (more && !lastEmpty && Usable(sequence, places)) bank.push_back(std::move(sequence));
    }
  } catch (const CTextFileException&) {
  }
  return true;
}

const std::vector<SequenceBank::Sequence>& SequenceBank::Of(int span) const {
  static const std::vector<Sequence> kNone;
  return span >= 1 && span <= kLargestSpan ? banks_[span] : kNone;
}

SequenceBank::Sequence SequenceBank::Draw(int span) {
  if (span < 1 || span > kLargestSpan || banks_[span].empty()) return {};
  std::vector<Sequence>& bank = banks_[span];
  // Shuffles the whole bank in place, and the shuffled order stays for the next Draw.
  for (size_t i = bank.size() - 1; i > 0; --i) {
    std::swap(bank[i], bank[static_cast<size_t>(RandomBelow(static_cast<int>(i) + 1))]);
  }
  return bank.front();
}

void SequenceBank::Clear() {
  for (auto& bank : banks_) bank.clear();
}
