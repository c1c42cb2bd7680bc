#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/FileChoice.h"

// zenity's file chooser as a child process sees it: the argument list, the
// environment, and the reading of its answer. zenity is started without a
// shell, so titles and names go through as they are (UTF-8) and need no
// quoting; only the filter syntax's own separators are kept out of them.
namespace ZenityCommand {

// argv for choice, "zenity" first. A nonzero parentWindow (an X11 window id)
// keeps the chooser above the program's window, also when that covers the
// whole screen.
std::vector<std::string> Arguments(const FileChoice& choice, unsigned long parentWindow);
// The NAME=value entries of inherited (null-terminated, like environ) with
// GSETTINGS_BACKEND=memory and NO_AT_BRIDGE=1, which silence zenity's
// warnings about the desktop services it does not need.
std::vector<std::string> Environment(const char* const* inherited);
// The chosen path from zenity's exit code and standard output; nothing when
// the user cancelled or zenity failed.
std::optional<std::filesystem::path> Answer(int exitCode, const std::string& output);
// True when zenity could not ask at all (it failed or was killed), as
// opposed to an answer or the user's cancel: the program then asks itself.
bool CouldNotAsk(int exitCode);

}  // namespace ZenityCommand
