#pragma once
#include <string>

// The command-line switches. Each is found as a plain, case-sensitive
// substring anywhere in the command line, so "windowed" also means "window".
struct Switches {
  bool debugMode = false;
  bool windowMode = false;
  bool fullFps = false;
  bool noTopFrequency = false;
  int frameIntervalMs = 10;

  static Switches Parse(const std::wstring& commandLine);
};

// The command line as one string, the arguments joined by spaces.
std::wstring JoinCommandLine(int argc, char** argv);
