#pragma once
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/FileChoice.h"
#include "platform/Pointer.h"

class SdlDisplay;

// Modal questions inside the program's own window: the last presented frame
// stays behind the question box, and a nested loop feeds the box with the
// window's input until it is answered. File choices go to the desktop's
// chooser (zenity) in a child process while the window stays drawn, dimmed,
// and deaf to input; without zenity the program asks for the path in a box
// of its own. Closing the window meanwhile answers No, cancels the path box
// (zenity's answer still counts), and lets the frame loop end afterwards.
class SdlDialogs : public Dialogs {
 public:
  SdlDialogs(SdlDisplay& display, Pointer& pointer, Clock& clock)
      : display_(display), pointer_(pointer), clock_(clock) {}

  bool AskYesNo(const std::wstring& question, const std::wstring& caption) override;
  void SetScanInterval(int intervalMs) override { scanIntervalMs_ = intervalMs; }
  void SetWords(const DialogWords& words) override { words_ = words; }
  std::optional<std::filesystem::path> ChooseFileToOpen(
      const std::wstring& title, const std::vector<FileFilter>& filters) override;
  std::optional<std::filesystem::path> ChooseFileToSave(
      const std::wstring& title, const std::wstring& suggestedName,
      const std::vector<FileFilter>& filters) override;

 private:
  std::optional<std::filesystem::path> ChooseFile(const FileChoice& choice);
  std::optional<std::filesystem::path> AskForPath(const FileChoice& choice);

  SdlDisplay& display_;
  Pointer& pointer_;
  Clock& clock_;
  int scanIntervalMs_ = 0;
  DialogWords words_;
};
