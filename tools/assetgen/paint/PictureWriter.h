#pragma once
#include <cairo.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Picture.h"
#include "PictureList.h"

// Turns pictures into files: paints each on its own transparent canvas and
// writes it as PNG or ICO under the runtime folder, creating folders as
// needed. A file is written under a temporary name and renamed into place,
// so a failed or interrupted run never leaves half a picture behind.
namespace PictureWriter {

struct SurfaceDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// The painted canvas, or null with error set when drawing failed.
SurfacePtr Paint(const Picture& picture, std::string& error);
// Paints and writes one picture; false with error set on any failure.
bool Write(const Picture& picture, const std::filesystem::path& runtimeFolder, std::string& error);
// Writes every picture, several at a time; one line per failed picture.
std::vector<std::string> WriteAll(const PictureList& pictures,
                                  const std::filesystem::path& runtimeFolder);

}  // namespace PictureWriter
