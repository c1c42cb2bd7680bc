#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Dialogs.h"

// What a file chooser is asked: a file to read or to write, under a title,
// with the types on offer, starting in folder with suggestedName (for
// writing) prefilled.
struct FileChoice {
  bool save = false;
  std::wstring title;
  std::vector<FileFilter> filters;
  std::filesystem::path folder;
  std::wstring suggestedName;
};
