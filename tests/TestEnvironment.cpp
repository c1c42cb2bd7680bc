#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace {

// Cairo and fontconfig keep font caches until exit; releasing them after the
// last test lets the leak checker see only real leaks.
class FontCacheRelease : public testing::Environment {
 public:
  void TearDown() override {
    cairo_debug_reset_static_data();
    FcFini();
  }
};

// A profile whose program folder cannot be written keeps its files in the
// user's data folder: during the tests that is a temporary one, never the
// home of whoever runs them.
class UserDataFolder : public testing::Environment {
 public:
  void SetUp() override {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "velmora-data-home-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return;
    folder_ = pattern;
    setenv("XDG_DATA_HOME", pattern.c_str(), 1);
  }
  void TearDown() override {
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }

 private:
  std::filesystem::path folder_;
};

const auto* const fontCacheRelease = testing::AddGlobalTestEnvironment(new FontCacheRelease);
const auto* const userDataFolder = testing::AddGlobalTestEnvironment(new UserDataFolder);

}  // namespace
