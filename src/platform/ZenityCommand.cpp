#include "platform/ZenityCommand.h"

#include <algorithm>
#include <string_view>

#include "platform/NativePath.h"

namespace {

struct Setting {
  std::string_view name, value;
};
constexpr Setting kQuietSettings[] = {{"GSETTINGS_BACKEND", "memory"}, {"NO_AT_BRIDGE", "1"}};

bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// "*.png" as "*.[pP][nN][gG]": the chooser matches patterns case-sensitively,
// the program's own files are matched in any case, and cameras write ".JPG".
std::string AnyCase(const std::string& pattern) {
  if (pattern.find('[') != std::string::npos) return pattern;
  std::string out;
  for (char c : pattern) {
    if (!IsAsciiLetter(c)) {
      out += c;
      continue;
    }
    const char lower = static_cast<char>(c | 0x20);
    out += {'[', lower, static_cast<char>(lower & ~0x20), ']'};
  }
  return out;
}

// "Pictures | *.[pP][nN][gG] *.[jJ][pP][gG]". zenity takes the name up to the
// first bar and splits the patterns at single spaces.
std::string Filter(const FileFilter& filter) {
  std::string patterns;
  const std::string all = ToUtf8(filter.patterns);
  size_t pos = 0;
  while ((pos = all.find_first_not_of(" \t;", pos)) != std::string::npos) {
    const size_t end = std::min(all.find_first_of(" \t;", pos), all.size());
    if (!patterns.empty()) patterns += ' ';
    patterns += AnyCase(all.substr(pos, end - pos));
    pos = end;
  }
  std::string name = ToUtf8(filter.description.empty() ? filter.patterns : filter.description);
  std::replace(name.begin(), name.end(), '|', '/');
  return "--file-filter=" + name + " | " + patterns;
}

}  // namespace

namespace ZenityCommand {

std::vector<std::string> Arguments(const FileChoice& choice, unsigned long parentWindow) {
  std::vector<std::string> args{"zenity", "--file-selection", "--title=" + ToUtf8(choice.title)};
  if (choice.save) {
    args.push_back("--save");
    args.push_back("--confirm-overwrite");
  }
  if (parentWindow != 0) {
    args.push_back("--modal");
    args.push_back("--attach=" + std::to_string(parentWindow));
  }
  // A folder ending in a slash opens that folder; a name after it is prefilled.
  args.push_back("--filename=" + (choice.folder / "").string() + ToUtf8(choice.suggestedName));
  for (const FileFilter& filter : choice.filters) args.push_back(Filter(filter));
  return args;
}

std::vector<std::string> Environment(const char* const* inherited) {
  std::vector<std::string> entries;
  for (const char* const* entry = inherited; entry && *entry; ++entry) {
    const std::string_view text = *entry;
    const bool replaced =
        std::any_of(std::begin(kQuietSettings), std::end(kQuietSettings), [&](const Setting& s) {
          return text.starts_with(s.name) && text.substr(s.name.size()).starts_with('=');
        });
    if (!replaced) entries.emplace_back(text);
  }
  for (const Setting& s : kQuietSettings)
    entries.push_back(std::string(s.name) + "=" + std::string(s.value));
  return entries;
}

std::optional<std::filesystem::path> Answer(int exitCode, const std::string& output) {
  if (exitCode != 0) return std::nullopt;
  std::string path = output;
  if (!path.empty() && path.back() == '\n') path.pop_back();
  if (path.empty() || path.front() != '/') return std::nullopt;
  return std::filesystem::path(path);
}

bool CouldNotAsk(int exitCode) {
  // 0 chosen, 1 cancelled or closed, 5 timed out; anything else is a failure.
  return exitCode != 0 && exitCode != 1 && exitCode != 5;
}

}  // namespace ZenityCommand
