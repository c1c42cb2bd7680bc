#pragma once
#include <cstddef>
#include <string>

#include "graphics/PictureFile.h"

// Pictures by file and by the way they are drawn, decoded (and, for drawing
// unscaled, converted) once per run and shared by every sprite that shows
// them, so going back to a scene seen before decodes nothing. A picture is
// known by its file's size and modification time as well as its path, so a
// file changed on the disk is read again. Pictures no sprite holds stay
// while the library is within its memory budget; past it the ones used
// longest ago go first. Shared pictures are never drawn into: a sprite that
// composes into its picture takes a copy of its own first.
namespace PictureLibrary {

// Room for the pictures of about three scenes: enough that the menu and the
// game it opens are both kept, little enough for a small laptop.
constexpr size_t kBudgetBytes = 48u << 20;

// The picture of path, or null when the file is missing or unreadable.
// forCopying: converted for drawing unscaled at whole pixels.
CairoSurfacePtr Load(const std::wstring& path, bool forCopying);
// The bytes of pixels the library keeps, held by sprites or not.
size_t KeptBytes();

}  // namespace PictureLibrary
