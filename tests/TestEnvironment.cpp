#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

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

const auto* const fontCacheRelease = testing::AddGlobalTestEnvironment(new FontCacheRelease);

}  // namespace
