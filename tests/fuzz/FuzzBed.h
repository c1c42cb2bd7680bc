#pragma once
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "TestFolder.h"

// What every reader's fuzz harness shares: one private temporary working
// folder for the whole run, so the readers' relative paths ("data\...") and
// everything a harness saves stay inside it; writing the fuzzer's input to a
// file there; and stopping loudly when a check fails, which libFuzzer then
// keeps as a finding with the input that caused it. The run's working folder
// changes to the private one, so the corpus and findings folders given to a
// harness must be absolute paths.
namespace fuzz {

inline TestFolder& Folder() {
  static TestFolder folder;
  return folder;
}

inline void WriteInput(const std::string& relativePath, const uint8_t* data, size_t size) {
  Folder().Write(relativePath, std::string(reinterpret_cast<const char*>(data), size));
}

[[noreturn]] inline void Finding(const std::string& what) {
  std::fprintf(stderr, "\n*** reader finding: %s\n", what.c_str());
  std::fflush(stderr);
  std::abort();
}

inline void Require(bool holds, const std::string& what) {
  if (!holds) Finding(what);
}

// Files keep reals with 12 significant digits: a hand-edited value with more
// comes back rounded to that, which is the same value as far as the file goes.
inline bool SameStoredReal(double a, double b) {
  char textA[32], textB[32];
  std::snprintf(textA, sizeof textA, "%.12g", a);
  std::snprintf(textB, sizeof textB, "%.12g", b);
  return std::string(textA) == textB;
}

}  // namespace fuzz
