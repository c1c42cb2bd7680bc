/*
 * Writes a file's new content to a hidden temporary file beside it, flushes that to disk, then
 * renames it over the target and syncs the folder. A crash therefore leaves either the old file or
 * the new one. Write drives these steps in order, and the helpers can also be used alone.
 */
#include "platform/DurableFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/NativePath.h"

namespace DurableFile {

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

bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
    // Interrupted by a signal before anything was written: the same write is simply tried again.
    if (wrote < 0 && errno == EINTR) continue;
    // A return of 0 would never advance done, so it counts as a failure rather than looping
    // forever.
    if (wrote <= 0) return false;
    done += static_cast<size_t>(wrote);
  }
  return true;
}

std::wstring TemporaryPath(const std::wstring& path) {
  const size_t slash = path.find_last_of(L"\\/");
  const size_t nameStart = slash == std::wstring::npos ? 0 : slash + 1;
  // Both separators count, so "save\a.dat" gives "save\.a.dat.tmp" and a bare "a.dat" gives
  // ".a.dat.tmp".
  return path.substr(0, nameStart) + L"." + path.substr(nameStart) + L".tmp";
}

bool Replace(const std::filesystem::path& temporary, const std::filesystem::path& target) {
  if (std::rename(temporary.c_str(), target.c_str()) == 0) {
    SyncFolderOf(target);
    return true;
  }
  std::error_code ignored;
  std::filesystem::remove(temporary, ignored);
  return false;
}

bool Write(const std::wstring& path, const std::string& bytes) {
  const std::filesystem::path temporary = NativePath(TemporaryPath(path));
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  // The descriptor is closed even after a failed write, and a failing close also discards the
  // temporary file, because the data may not have reached the disk.
  if (::close(fd) != 0 || !written) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return false;
  }
  return Replace(temporary, NativePath(path));
}

}  // namespace DurableFile
