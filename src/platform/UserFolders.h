#pragma once
#include <filesystem>
#include <optional>

// The user's documents folder as the desktop names it: XDG_DOCUMENTS_DIR of
// the user-dirs file (in $XDG_CONFIG_HOME, else ~/.config), else ~/Documents.
// Nothing when there is no home folder to start from.
std::optional<std::filesystem::path> DocumentsFolder();
