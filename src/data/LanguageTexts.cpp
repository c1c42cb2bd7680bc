/*
 * Loads the user-visible texts in three steps that Load runs in order: ChooseLanguage picks the
 * language name, SetLocale sets the C library's character rules for it, and ReadTexts fills texts_
 * from that language's file. The destructor puts LC_CTYPE back only when SetLocale succeeded.
 */
#include "data/LanguageTexts.h"

#include <clocale>

#include "data/TextFileException.h"
#include "data/TextFileRead.h"
#include "platform/FileUtil.h"
#include "platform/NativePath.h"

LanguageTexts::~LanguageTexts() {
  if (localeSet_) std::setlocale(LC_CTYPE, "C");
}

bool LanguageTexts::Load() {
  const bool chosen = ChooseLanguage();
  SetLocale();
  ReadTexts();
  return chosen;
}

std::wstring LanguageTexts::Text(int id) const {
  if (id < 0 || id >= Count()) return kMissing;
  return texts_[id];
}

bool LanguageTexts::ChooseLanguage() {
  // Set before any early return, so an unreadable data\lang.txt still leaves english.
  language_ = L"english";
  CTextFileRead file;
  if (!file.Open(L"data\\lang.txt")) return false;
  std::wstring name;
  try {
    file.ReadLine(name);
  } catch (const CTextFileException&) {
    return false;
  }
  // Only ASCII capitals are folded: "Swedish" becomes "swedish" and is looked for as
  // data\lang\swedish.txt.
  for (wchar_t& c : name) {
    if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
  }
  // The name becomes part of paths: one that would leave its folder is refused.
  const bool plainName = !name.empty() && name.find_first_of(L"\\/:*?") == std::wstring::npos &&
                         name.find(L"..") == std::wstring::npos;
  if (plainName && CFileUtil::Exists(L"data\\lang\\" + name + L".txt")) language_ = name;
  // True here even when the named language has no file and english was kept.
  return true;
}

std::vector<std::string> LanguageTexts::LocaleNames(const std::wstring& language) {
  if (language == L"other") return {};
  static const struct {
    const wchar_t* language;
    const char* locale;
  } kKnown[] = {
      {L"english", "en_US.UTF-8"}, {L"english", "en_GB.UTF-8"}, {L"swedish", "sv_SE.UTF-8"},
      {L"swedish", "sv_FI.UTF-8"}, {L"danish", "da_DK.UTF-8"},  {L"norwegian", "nb_NO.UTF-8"},
      {L"finnish", "fi_FI.UTF-8"}, {L"german", "de_DE.UTF-8"},  {L"french", "fr_FR.UTF-8"},
      {L"spanish", "es_ES.UTF-8"}, {L"dutch", "nl_NL.UTF-8"},   {L"italian", "it_IT.UTF-8"},
  };
  std::vector<std::string> names;
  for (const auto& known : kKnown) {
    // Several entries can match one language; they keep table order, so english tries en_US before
    // en_GB.
    if (language == known.language) names.push_back(known.locale);
  }
  // Every Debian system has C.UTF-8, whose character rules cover all languages.
  names.push_back("C.UTF-8");
  return names;
}

void LanguageTexts::SetLocale() {
  for (const std::string& name : LocaleNames(language_)) {
    // The first name the system accepts wins; when none does, the locale and localeSet_ stay as
    // they were.
    if (std::setlocale(LC_CTYPE, name.c_str())) {
      localeSet_ = true;
      // Dates follow the user's own settings.
      std::setlocale(LC_TIME, "");
      return;
    }
  }
}

void LanguageTexts::ReadTexts() {
  // Cleared first so a second Load replaces rather than appends; a missing file leaves no texts,
  // and Text then gives kMissing for every id.
  texts_.clear();
  CTextFileRead file;
  if (!file.Open(L"data\\lang\\" + language_ + L".txt")) return;
  std::wstring line;
  try {
    while (file.ReadLine(line)) texts_.push_back(line);
  } catch (const CTextFileException&) {
    // Keep the texts read before the failure; the rest read as missing.
  }
}
