/*
 * Finds the user's documents and data folders from HOME and the XDG environment variables, taking
 * the documents entry from the user-dirs file when it has a usable one. Without a usable HOME both
 * return nothing, except that an absolute XDG_DATA_HOME is enough for the data folder.
 */
#include "platform/UserFolders.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

std::optional<std::filesystem::path> Environment(const char* name) {
  const char* value = std::getenv(name);
  // An unset variable and one set to the empty string both count as absent.
  if (!value || !*value) return std::nullopt;
  return std::filesystem::path(value);
}

// The value of XDG_DOCUMENTS_DIR="$HOME/Documents" in a user-dirs file.
std::optional<std::filesystem::path> FromUserDirs(const std::filesystem::path& file,
                                                  const std::filesystem::path& home) {
  std::ifstream in(file);
  std::string line;
  const std::string key = "XDG_DOCUMENTS_DIR=\"";
  while (std::getline(in, line)) {
    // Only a line that starts with the key counts, and the first such line decides, even when its
    // value is unusable.
    if (line.rfind(key, 0) != 0) continue;
    std::string value = line.substr(key.size());
    const size_t end = value.rfind('"');
    if (end == std::string::npos) return std::nullopt;
    value.resize(end);
    // "$HOME/Docs" becomes the home path followed by "/Docs". A value that is neither relative to
    // $HOME nor absolute gives nothing.
    if (value.rfind("$HOME", 0) == 0) return home.string() + value.substr(5);
    if (!value.empty() && value[0] == '/') return std::filesystem::path(value);
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> DocumentsFolder() {
  const auto home = Environment("HOME");
  if (!home) return std::nullopt;
  // With HOME=/home/u and no XDG_CONFIG_HOME, the file read is /home/u/.config/user-dirs.dirs.
  // XDG_CONFIG_HOME is used as given, relative or not.
  const auto config = Environment("XDG_CONFIG_HOME").value_or(*home / ".config");
  if (auto documents = FromUserDirs(config / "user-dirs.dirs", *home)) {
    // XDG_DOCUMENTS_DIR="$HOME/" means the desktop has no documents folder.
    if (*documents != *home && *documents != *home / "") return documents;
  }
  // Also reached when the file is missing, lacks the entry, or names the home folder itself.
  return *home / "Documents";
}

std::optional<std::filesystem::path> DataHomeFolder() {
  if (const auto dataHome = Environment("XDG_DATA_HOME"); dataHome && dataHome->is_absolute()) {
    return dataHome;
  }
  const auto home = Environment("HOME");
  if (!home) return std::nullopt;
  return *home / ".local" / "share";
}
