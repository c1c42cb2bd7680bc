#pragma once
#include <array>
#include <string>

#include "app/SceneId.h"
#include "data/LanguageTexts.h"

// The trainee record of the run, handed to every scene: who is logged in, the
// language texts and the per-run visit counts of the scenes. Making it loads
// the language texts from the working folder.
class Profile {
 public:
  Profile() { languageTexts.Load(); }

  // The language text with the given id; "TEXT ID MISSING" when there is none.
  std::wstring Text(int id) const { return languageTexts.Text(id); }
  // Folder name of the current language under speech\ ("english").
  const std::wstring& Language() const { return languageTexts.Language(); }

  std::wstring name;
  LanguageTexts languageTexts;
  // How often each scene was entered in this run; never stored.
  std::array<int, Scene::kCount> visitCounts{};
};
