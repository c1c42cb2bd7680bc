#pragma once
#include <string>
#include <vector>

// Every text the user sees, by id: line id + 1 of the language file
// data\lang\<language>.txt. The language is the first line of data\lang.txt,
// falling back to english when that file or the language's file is missing.
// The language also chooses the speech folder and the character rules of the
// C library's locale, which is set back to "C" when the texts go.
class LanguageTexts {
 public:
  static constexpr const wchar_t* kMissing = L"TEXT ID MISSING";

  LanguageTexts() = default;
  ~LanguageTexts();
  LanguageTexts(const LanguageTexts&) = delete;
  LanguageTexts& operator=(const LanguageTexts&) = delete;

  // Chooses the language, sets the locale and reads the texts. False when
  // data\lang.txt could not be read (english is used).
  bool Load();
  const std::wstring& Language() const { return language_; }
  std::wstring Text(int id) const;
  int Count() const { return static_cast<int>(texts_.size()); }

  // The locale names tried for a language, best first; none for "other".
  static std::vector<std::string> LocaleNames(const std::wstring& language);

 private:
  bool ChooseLanguage();
  void SetLocale();
  void ReadTexts();

  std::wstring language_ = L"english";
  std::vector<std::wstring> texts_;
  bool localeSet_ = false;
};
