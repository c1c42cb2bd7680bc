/*
 * Reads the switches by substring search over the joined command line.
 */
#include "app/Switches.h"

#include "platform/NativePath.h"

Switches Switches::Parse(const std::wstring& commandLine) {
  auto has = [&](const std::wstring& word) { return commandLine.find(word) != std::wstring::npos; };
  Switches s;
  s.debugMode = has(L"debug");
  s.windowMode = has(L"window");
  s.fullFps = has(L"fullfps");
  s.noTopFrequency = has(L"notopfreq");
  // From 60 down, so a two-digit rate is found before its one-digit prefix.
  for (int fps = 60; fps >= 5; --fps) {
    if (has(L"setfps" + std::to_wstring(fps))) {
      // Integer division: setfps30 gives 33 ms and setfps7 gives 142 ms.
      s.frameIntervalMs = 1000 / fps;
      break;
    }
  }
  return s;
}

std::wstring JoinCommandLine(int argc, char** argv) {
  std::wstring line;
  // argv[0] is skipped, so no arguments give an empty line and every switch keeps its default.
  for (int i = 1; i < argc; ++i) {
    if (i > 1) line += L' ';
    line += FromUtf8(argv[i]);
  }
  return line;
}
