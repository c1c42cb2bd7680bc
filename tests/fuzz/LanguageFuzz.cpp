// Gives any bytes to the language reader as both data\lang.txt (whose first
// line names the language) and the english texts it falls back to, then
// looks every text up, as the screens do by id.
#include <string>

#include "FuzzBed.h"
#include "data/LanguageTexts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::WriteInput("data/lang.txt", data, size);
  fuzz::WriteInput("data/lang/english.txt", data, size);
  LanguageTexts texts;
  fuzz::Require(texts.Load(), "data\\lang.txt exists but was not read");
  // No other language file exists, whatever the first line names.
  fuzz::Require(texts.Language() == L"english", "a language without a file was chosen");
  fuzz::Require(texts.Count() >= 1, "an existing language file gave no texts");
  for (int id = -1; id <= texts.Count(); ++id) {
    const std::wstring text = texts.Text(id);
    if (id < 0 || id == texts.Count())
      fuzz::Require(text == LanguageTexts::kMissing, "a text outside the file");
  }
  LanguageTexts again;
  again.Load();
  fuzz::Require(again.Count() == texts.Count(), "a second load read another number of texts");
  for (int id = 0; id < texts.Count(); ++id) {
    fuzz::Require(again.Text(id) == texts.Text(id), "a second load read other texts");
  }
  return 0;
}
