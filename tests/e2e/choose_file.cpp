// The real dialogs' file choosers in the program's window, for the
// end-to-end test: shows a frame, asks for a file, prints the answer.
// Usage: velmora_choose_file open|save [suggested name]
#include <cairo.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/NativePath.h"

#include "platform/Area.h"
#include "platform/sdl/SdlPlatform.h"

int main(int argc, char** argv) {
  const bool save = argc > 1 && std::strcmp(argv[1], "save") == 0;
  std::string error;
  auto platform = SdlPlatform::Create(error);
  if (!platform) {
    std::fprintf(stderr, "no window: %s\n", error.c_str());
    return 2;
  }
  Platform& services = platform->Services();
  services.display.ShowWindowed();
  services.display.ShowWindow();
  // A darker frame than any chooser, so the screenshots tell which is on top.
  cairo_surface_t* frame =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Area::kWidth, Area::kHeight);
  cairo_t* cr = cairo_create(frame);
  cairo_set_source_rgb(cr, 0.25, 0.45, 0.75);
  cairo_paint(cr);
  cairo_destroy(cr);
  services.display.Present(frame);  // the display keeps its own reference
  cairo_surface_destroy(frame);

  const std::vector<FileFilter> filters{{L"Pictures", L"*.png *.jpg"}};
  const auto chosen = save ? services.dialogs.ChooseFileToSave(
                                 L"Save the picture", FromUtf8(argc > 2 ? argv[2] : ""), filters)
                           : services.dialogs.ChooseFileToOpen(L"Open a picture", filters);
  std::printf("%s\n", chosen ? chosen->c_str() : "(cancelled)");
  return 0;
}
