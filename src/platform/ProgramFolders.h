#pragma once
#include <filesystem>
#include <optional>

// Where the program's own files are and where it may write. The data folders
// (gfx, sfx, speech, data) lie beside the executable in the build's runtime
// folder and its copies, and in ../share/velmora/ once installed; an
// installed folder is read-only, so profiles then go to the user's data
// folder instead.
namespace ProgramFolders {

// The folder holding the program's data for an executable in programFolder:
// programFolder itself when its data folder is there, else
// programFolder/../share/velmora when that one has it, else programFolder.
std::filesystem::path DataFolder(const std::filesystem::path& programFolder);

// True when this process may create files in folder (which must exist).
bool CanWriteIn(const std::filesystem::path& folder);

// The per-user profiles folder, velmora/profiles in the user's data folder;
// nothing without a home folder.
std::optional<std::filesystem::path> UserProfilesFolder();

}  // namespace ProgramFolders
