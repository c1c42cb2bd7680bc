#pragma once
#include <array>
#include <string>
#include <vector>

#include "app/SceneId.h"

// The trainee record of the run, handed to every scene: who is logged in, the
// language texts and the per-run visit counts of the scenes.
class Profile {
 public:
  // The language text with the given id; "TEXT ID MISSING" when there is none.
  std::wstring Text(int id) const;

  std::wstring name;
  // Folder name of the current language under speech\ ("english").
  std::wstring language = L"english";
  std::vector<std::wstring> texts;
  // How often each scene was entered in this run; never stored.
  std::array<int, Scene::kCount> visitCounts{};
};
