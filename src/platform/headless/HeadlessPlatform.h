#pragma once
#include <cairo.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "platform/Platform.h"
#include "platform/headless/RecordingAudio.h"
#include "platform/headless/RecordingPrinter.h"

// A clock that stands still until the test advances it; Sleep advances it.
// The millisecond reading wraps at 32 bits like a tick count; the counter does not.
class VirtualClock : public Clock {
 public:
  uint32_t Milliseconds() override { return static_cast<uint32_t>(now); }
  void Sleep(uint32_t milliseconds) override { now += milliseconds; }
  uint64_t Counter() override { return highResolution ? now * 1000 : 0; }
  uint64_t CounterFrequency() override { return highResolution ? 1'000'000 : 0; }
  void Advance(uint32_t milliseconds) { now += milliseconds; }

  uint64_t now = 0;
  bool highResolution = true;
};

class HeadlessPointer : public Pointer {
 public:
  void Position(int& px, int& py) override { px = x, py = y; }
  void WarpTo(int px, int py) override;
  void SetCursor(CursorShape shape) override { cursors.push_back(shape); }

  int x = 0, y = 0;
  std::vector<std::pair<int, int>> warps;
  std::vector<CursorShape> cursors;
};

// Answers questions and file choices from a script; an unscripted question is
// answered No and an unscripted file choice is cancelled.
class HeadlessDialogs : public Dialogs {
 public:
  bool AskYesNo(const std::wstring& question, const std::wstring& caption) override;
  void SetScanInterval(int intervalMs) override { scanIntervalMs = intervalMs; }
  void SetWords(const DialogWords& dialogWords) override { words = dialogWords; }
  std::optional<std::filesystem::path> ChooseFileToOpen(
      const std::wstring& title, const std::vector<FileFilter>& filters) override;
  std::optional<std::filesystem::path> ChooseFileToSave(
      const std::wstring& title, const std::wstring& suggestedName,
      const std::vector<FileFilter>& filters) override;

  struct FileRequest {
    bool save = false;
    std::wstring title, suggestedName;
    std::vector<FileFilter> filters;
  };

  std::deque<bool> answers;
  std::vector<std::pair<std::wstring, std::wstring>> questions;  // question, caption
  int scanIntervalMs = 0;
  DialogWords words;
  std::deque<std::optional<std::filesystem::path>> fileAnswers;
  std::vector<FileRequest> fileRequests;

 private:
  std::optional<std::filesystem::path> NextFileAnswer();
};

// A display with scripted modes and input; presented frames land in an
// 800 x 600 Cairo surface that stands for the window.
class HeadlessDisplay : public Display {
 public:
  HeadlessDisplay();
  ~HeadlessDisplay() override;

  std::vector<DisplayMode> Modes() override { return modes; }
  DisplayMode CurrentMode() override { return current; }
  bool TestMode(const DisplayMode& mode, bool withRefresh) override;
  bool ApplyMode(const DisplayMode& mode, bool withRefresh) override;
  bool RestoreMode(const DisplayMode& previous) override;
  void ResetToDesktopMode() override { resetToDesktop = true; }
  void ShowWindowed() override { windowed = true; }
  void ShowWindow() override { shown = true; }
  bool PollEvent(InputEvent& event) override;
  void Present(cairo_surface_t* backBuffer) override;
  bool NeedsFrame() const override { return needsFrame; }

  std::vector<DisplayMode> modes;  // none: no mode change is possible
  std::vector<DisplayMode> failingTests;
  DisplayMode current{1024, 768, 24, 60};
  std::vector<std::pair<DisplayMode, bool>> tested, applied;  // mode, with refresh rate
  bool restored = false, resetToDesktop = false, windowed = false, shown = false;
  std::deque<InputEvent> events;
  int presentedFrames = 0;
  bool needsFrame = false;  // set by a test: the screen lost its picture
  cairo_surface_t* window;
};

// Every service without a display, a sound device or real time: its clock
// is a virtual one that tests advance.
class HeadlessPlatform {
 public:
  HeadlessPlatform() = default;
  HeadlessPlatform(const HeadlessPlatform&) = delete;
  HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

  // Queue input as the user would give it; the pointer follows the mouse.
  void MoveMouse(int x, int y);
  void Click(int x, int y);
  void PressKey(int key);
  // Text typed on the keyboard, as the window's text input delivers it.
  void TypeText(const std::string& utf8);
  // The user closes the window.
  void CloseWindow();

  VirtualClock clock;
  HeadlessPointer pointer;
  HeadlessDialogs dialogs;
  HeadlessDisplay display;
  RecordingAudio audio{clock};
  RecordingPrinter printer;
  Platform services{clock, pointer, dialogs, display, audio, printer};
};
