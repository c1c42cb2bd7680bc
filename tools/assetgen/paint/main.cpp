#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Catalogue.h"
#include "PictureWriter.h"
#include "Style.h"

// Paints every picture into the runtime folder given as the only argument.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <runtime folder>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path runtimeFolder = argv[1];
  std::error_code error;
  if (!std::filesystem::is_directory(runtimeFolder, error)) {
    std::fprintf(stderr, "%s: runtime folder %s does not exist\n", argv[0], argv[1]);
    return 2;
  }

  // Another font still paints, but the lettering then differs from what was designed.
  const std::string family = style::ResolvedFontFamily();
  if (family != style::kFontFamily && family != "DejaVu Sans") {
    std::fprintf(stderr, "%s: warning: lettering falls back to the font \"%s\"\n", argv[0],
                 family.c_str());
  }

  const PictureList pictures = AllPictures();
  if (!pictures.Errors().empty()) {
    for (const std::string& problem : pictures.Errors()) {
      std::fprintf(stderr, "%s: refused picture %s\n", argv[0], problem.c_str());
    }
    return 1;
  }
  const std::vector<std::string> failures = PictureWriter::WriteAll(pictures, runtimeFolder);
  for (const std::string& failure : failures) {
    std::fprintf(stderr, "%s: %s\n", argv[0], failure.c_str());
  }
  // Cairo and fontconfig keep font caches until exit; releasing them keeps a
  // sanitizer build of the generator (which runs during the build) quiet.
  cairo_debug_reset_static_data();
  FcFini();
  return failures.empty() ? 0 : 1;
}
