#pragma once
#include <filesystem>
#include <string>

// Replacing a file so that, whatever happens on the way (a full disk, a
// failing write, the program or the machine stopping), the file is either
// its complete new content or the untouched old one: the content goes to a
// hidden temporary file in the same folder, is flushed to the disk and only
// then renamed over the old file.
namespace DurableFile {

// The temporary file for path: "." + name + ".tmp" beside it.
std::wstring TemporaryPath(const std::wstring& path);
// Renames the finished, flushed temporary file over target and makes the
// rename durable. False, with target untouched and temporary removed, when
// the rename failed.
bool Replace(const std::filesystem::path& temporary, const std::filesystem::path& target);
// Writes every byte to the open file fd, going on after partial writes;
// false when a write failed.
bool WriteAll(int fd, const std::string& bytes);
// Writes bytes as the whole new content of path (a program path); false,
// with the old file kept, when anything failed.
bool Write(const std::wstring& path, const std::string& bytes);

}  // namespace DurableFile
