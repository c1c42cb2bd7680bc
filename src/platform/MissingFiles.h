#pragma once
#include <string>

// Missing pictures and sounds are silent for the user, but with the
// environment variable VELMORA_REPORT_MISSING=1 each failed load is named on
// stderr ("missing picture: gfx\x.png"), so tests can prove the shipped assets
// are complete.
void ReportMissing(const char* kind, const std::wstring& path);
