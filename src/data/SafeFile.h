#pragma once
#include <functional>
#include <string>

class CTextFileWrite;

// Writes a UTF-8 text file so that, whatever happens on the way (a full disk,
// a failing write, the program or the machine stopping), the file at path is
// either the complete new content or the untouched old one. The content goes
// to a hidden temporary file in the same folder, is flushed to the disk and
// then renamed over the old file. False, with the old file kept and the
// temporary file removed, when anything failed.
bool WriteFileSafely(const std::wstring& path, const std::function<void(CTextFileWrite&)>& write);
