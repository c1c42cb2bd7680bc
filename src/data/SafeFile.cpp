#include "data/SafeFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "data/TextFileException.h"
#include "data/TextFileWrite.h"
#include "platform/NativePath.h"

namespace {

// Makes the rename itself durable; a folder that cannot be synced is no reason to fail.
void SyncFolderOf(const std::filesystem::path& file) {
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::wstring SafeFileTemporaryPath(const std::wstring& path) {
  const size_t slash = path.find_last_of(L"\\/");
  const size_t nameStart = slash == std::wstring::npos ? 0 : slash + 1;
  return path.substr(0, nameStart) + L"." + path.substr(nameStart) + L".tmp";
}

bool WriteFileSafely(const std::wstring& path, const std::function<void(CTextFileWrite&)>& write) {
  const std::wstring temporary = SafeFileTemporaryPath(path);
  const std::filesystem::path nativeTemporary = NativePath(temporary);
  bool written = false;
  try {
    CTextFileWrite file;
    if (file.Open(temporary, kEncodingUtf8)) {
      write(file);
      file.CloseDurably();
      written = true;
    }
  } catch (const CTextFileException&) {
  }
  if (written) {
    const std::filesystem::path target = NativePath(path);
    if (std::rename(nativeTemporary.c_str(), target.c_str()) == 0) {
      SyncFolderOf(target);
      return true;
    }
  }
  std::error_code ignored;
  std::filesystem::remove(nativeTemporary, ignored);
  return false;
}
