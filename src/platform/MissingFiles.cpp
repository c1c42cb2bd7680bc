/*
 * Names a failed load's kind and path on stderr, but only when the reporting variable is exactly
 * "1".
 */
#include "platform/MissingFiles.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/NativePath.h"

void ReportMissing(const char* kind, const std::wstring& path) {
  const char* report = std::getenv("VELMORA_REPORT_MISSING");
  if (report && std::strcmp(report, "1") == 0) {
    std::fprintf(stderr, "missing %s: %s\n", kind, ToUtf8(path).c_str());
  }
}
