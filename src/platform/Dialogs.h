#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// One line of a file chooser's type list: "Pictures" with "*.png *.jpg".
struct FileFilter {
  std::wstring description;
  std::wstring patterns;  // space-separated wildcard patterns
};

// The words on the dialogs' buttons, in the user's language.
struct DialogWords {
  std::wstring yes = L"Yes", no = L"No", ok = L"OK", cancel = L"Cancel";
};

// Modal questions to the user. The calling scene waits for the answer.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // Yes/no question with No preselected; true when the user chose Yes.
  virtual bool AskYesNo(const std::wstring& question, const std::wstring& caption) = 0;
  // Automatic switch scanning between the answers every intervalMs; 0 = off.
  virtual void SetScanInterval(int intervalMs) = 0;
  virtual void SetWords(const DialogWords& words) = 0;

  // An existing file to read; nothing when the user cancelled. The answer is
  // a native absolute path.
  virtual std::optional<std::filesystem::path> ChooseFileToOpen(
      const std::wstring& title, const std::vector<FileFilter>& filters) = 0;
  // A file to write, suggestedName prefilled; nothing when the user cancelled.
  virtual std::optional<std::filesystem::path> ChooseFileToSave(
      const std::wstring& title, const std::wstring& suggestedName,
      const std::vector<FileFilter>& filters) = 0;
};
