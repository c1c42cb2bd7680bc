#pragma once
#include <string>
#include <unordered_set>
#include <vector>

#include "Picture.h"

// The file of frame `frame` of an animation: stem + two digits + ".png", so
// the program's sorted file list keeps the frames in order.
std::string NumberedPicture(const std::string& stem, int frame);

// The pictures the generator paints, in the order they were added. A picture
// with a bad path or size is refused with a reason instead of being added, so
// a slip in a scene file stops the build rather than writing outside the
// runtime folder or over another picture.
class PictureList {
 public:
  void Add(std::string path, int width, int height, std::function<void(cairo_t*)> draw);

  const std::vector<Picture>& Pictures() const { return pictures_; }
  // One line per refused picture.
  const std::vector<std::string>& Errors() const { return errors_; }

  // Why a path cannot hold a picture, or empty when it can.
  static std::string CheckPath(const std::string& path);

 private:
  std::vector<Picture> pictures_;
  std::vector<std::string> errors_;
  std::unordered_set<std::string> keys_;  // lower-case paths already taken
};
