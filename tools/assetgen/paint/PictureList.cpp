/*
 * Collects the pictures the generator will paint and refuses any whose path, size or drawing
 * function is unusable. Add runs CheckPath, then a size limit chosen by the file ending, then a
 * missing-function check, then a case-insensitive duplicate check. The first failure becomes a
 * line in errors_ and the picture is dropped; a picture that passes is appended to pictures_ in
 * call order. NumberedPicture builds the file names of animation frames.
 */
#include "PictureList.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string_view>

namespace {

// The largest canvas anyone should need; also keeps a typo from asking for gigabytes.
constexpr int kMaxSide = 4096;
// An ICO entry stores its size in one byte.
constexpr int kMaxIconSide = 256;

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

bool EndsWith(const std::string& text, std::string_view ending) {
  return text.size() >= ending.size() &&
         text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

}  // namespace

std::string PictureList::CheckPath(const std::string& path) {
  if (path.empty()) return "empty path";
  if (path.find('\\') != std::string::npos) return "backslash in path (use '/')";
  if (path.front() == '/') return "absolute path";
  for (const char c : path) {
    if (static_cast<unsigned char>(c) < 0x20 || c == ':') return "control character or ':' in path";
  }
  size_t start = 0;
  // Splits on '/' and ends the last part at path.size(), since find returns npos there. For
  // "gfx//a.png" the part at offset 4 is empty, and a trailing '/' leaves an empty last part, so
  // both are refused.
  while (start <= path.size()) {
    const size_t end = std::min(path.find('/', start), path.size());
    const std::string_view part(path.data() + start, end - start);
    if (part.empty() || part == "." || part == "..") return "empty, '.' or '..' folder in path";
    start = end + 1;
  }
  const std::string lower = Lower(path);
  if (!EndsWith(lower, ".png") && !EndsWith(lower, ".ico")) return "not a .png or .ico file";
  return {};
}

void PictureList::Add(std::string path, int width, int height, std::function<void(cairo_t*)> draw) {
  std::string problem = CheckPath(path);
  const bool icon = EndsWith(Lower(path), ".ico");
  const int maxSide = icon ? kMaxIconSide : kMaxSide;
  if (problem.empty() && (width < 1 || height < 1 || width > maxSide || height > maxSide)) {
    problem = "size " + std::to_string(width) + " x " + std::to_string(height) + " outside 1.." +
              std::to_string(maxSide);
  }
  if (problem.empty() && !draw) problem = "no drawing function";
  // The program finds files case-insensitively, so two names differing only
  // in case would be the same picture there.
  if (problem.empty() && !keys_.insert(Lower(path)).second) problem = "added twice";
  // Each check runs only while problem is still empty, so the first reason wins. A refused path
  // never enters keys_, so it does not block a later, correct Add of the same name.
  if (!problem.empty()) {
    errors_.push_back(path + ": " + problem);
    return;
  }
  pictures_.push_back({std::move(path), width, height, std::move(draw)});
}

std::string NumberedPicture(const std::string& stem, int frame) {
  char digits[16];
  // Pads to at least two digits: frame 7 gives "walk07.png", while frame 123 gives three digits.
  std::snprintf(digits, sizeof digits, "%02d", frame);
  return stem + digits + ".png";
}
