/*
 * Saves a file by writing all of it to a temporary file beside it, forcing that to the disk and
 * only then renaming it over the target; a failure removes the temporary file instead.
 */
#include "data/SafeFile.h"

#include <filesystem>

#include "data/TextFileException.h"
#include "data/TextFileWrite.h"
#include "platform/DurableFile.h"
#include "platform/NativePath.h"

bool WriteFileSafely(const std::wstring& path, const std::function<void(CTextFileWrite&)>& write) {
  const std::wstring temporary = DurableFile::TemporaryPath(path);
  const std::filesystem::path nativeTemporary = NativePath(temporary);
  bool written = false;
  try {
    // The writer lives inside the try block, so its descriptor is closed before the temporary file
    // is renamed or removed.
    CTextFileWrite file;
    if (file.Open(temporary, kEncodingUtf8)) {
      write(file);
      file.CloseDurably();
      written = true;
    }
  } catch (const CTextFileException&) {
  }
  if (written) return DurableFile::Replace(nativeTemporary, NativePath(path));
  std::error_code ignored;
  std::filesystem::remove(nativeTemporary, ignored);
  return false;
}
