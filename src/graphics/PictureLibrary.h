#pragma once
#include <string>

#include "graphics/PictureFile.h"

// Pictures by file and by the way they are drawn, decoded (and, for drawing
// unscaled, converted) once and shared by every sprite that shows them. A
// picture stays in the library only while some sprite holds it; saving a
// file over it drops it, so the next load reads the new file. Shared
// pictures are never drawn into: a sprite that composes into its picture
// takes a copy of its own first.
namespace PictureLibrary {

// The picture of path, or null when the file is missing or unreadable.
// forCopying: converted for drawing unscaled at whole pixels.
CairoSurfacePtr Load(const std::wstring& path, bool forCopying);
// The next load of path reads the file again.
void Forget(const std::wstring& path);

}  // namespace PictureLibrary
