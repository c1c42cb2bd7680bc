#pragma once
#include <string>

// Modal questions to the user. The calling scene waits for the answer.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // Yes/no question with No preselected; true when the user chose Yes.
  virtual bool AskYesNo(const std::wstring& question, const std::wstring& caption) = 0;
  // Automatic switch scanning between the answers every intervalMs; 0 = off.
  virtual void SetScanInterval(int intervalMs) = 0;
};
