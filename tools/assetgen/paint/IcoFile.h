#pragma once
#include <cairo.h>

#include <cstdint>
#include <vector>

// Windows ICO files holding one 32-bit picture with alpha, stored the classic
// BMP way (not PNG-compressed) because that is what SDL2_image reads.
namespace IcoFile {

// The whole file for an ARGB32 image surface of at most 256 x 256 pixels;
// empty for anything else.
std::vector<uint8_t> Encode(cairo_surface_t* picture);

}  // namespace IcoFile
