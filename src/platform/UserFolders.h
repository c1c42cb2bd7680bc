#pragma once
#include <filesystem>
#include <optional>

// The user's folders as the desktop names them. Nothing when there is no
// home folder to start from.

// XDG_DOCUMENTS_DIR of the user-dirs file (in $XDG_CONFIG_HOME, else
// ~/.config), else ~/Documents.
std::optional<std::filesystem::path> DocumentsFolder();
// Where programs keep the user's data: $XDG_DATA_HOME, else ~/.local/share.
// A relative XDG_DATA_HOME is ignored, as the XDG rules say.
std::optional<std::filesystem::path> DataHomeFolder();
