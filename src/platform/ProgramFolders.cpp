/*
 * Decides where data is read from and whether a folder can take profiles. A folder counts as
 * holding data when it has a data subfolder. The executable's own folder is checked first, then
 * the installed share location beside it. The per-user profiles folder is derived from the user's
 * data home.
 */
#include "platform/ProgramFolders.h"

#include <unistd.h>

#include "platform/UserFolders.h"

namespace ProgramFolders {

namespace {

bool HoldsData(const std::filesystem::path& folder) {
  std::error_code error;
  return std::filesystem::is_directory(folder / "data", error);
}

}  // namespace

std::filesystem::path DataFolder(const std::filesystem::path& programFolder) {
  if (HoldsData(programFolder)) return programFolder;
  const std::filesystem::path installed = programFolder / ".." / "share" / "velmora";
  // lexically_normal folds the ".." away on the text alone, without following links.
  if (HoldsData(installed)) return installed.lexically_normal();
  return programFolder;
}

// Both write and search permission are needed to create a file inside a folder.
bool CanWriteIn(const std::filesystem::path& folder) {
  // access() also answers for a read-only mount, where the mode bits would
  // still say writable.
  return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

std::optional<std::filesystem::path> UserProfilesFolder() {
  const auto dataHome = DataHomeFolder();
  if (!dataHome) return std::nullopt;
  return *dataHome / "velmora" / "profiles";
}

}  // namespace ProgramFolders
