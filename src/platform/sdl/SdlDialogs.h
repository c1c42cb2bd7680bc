#pragma once
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Pointer.h"

class SdlDisplay;

// Modal questions drawn inside the program's own window: the last presented
// frame stays behind the question box, and a nested loop feeds the box with
// the window's input until it is answered. Closing the window while asking
// answers No and lets the frame loop end afterwards.
class SdlDialogs : public Dialogs {
 public:
  SdlDialogs(SdlDisplay& display, Pointer& pointer, Clock& clock)
      : display_(display), pointer_(pointer), clock_(clock) {}

  bool AskYesNo(const std::wstring& question, const std::wstring& caption) override;
  void SetScanInterval(int intervalMs) override { scanIntervalMs_ = intervalMs; }
  std::optional<std::filesystem::path> ChooseFileToOpen(
      const std::wstring& title, const std::vector<FileFilter>& filters) override;
  std::optional<std::filesystem::path> ChooseFileToSave(
      const std::wstring& title, const std::wstring& suggestedName,
      const std::vector<FileFilter>& filters) override;

 private:
  SdlDisplay& display_;
  Pointer& pointer_;
  Clock& clock_;
  int scanIntervalMs_ = 0;
};
