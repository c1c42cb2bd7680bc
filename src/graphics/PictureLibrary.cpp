#include "graphics/PictureLibrary.h"

#include <map>
#include <memory>
#include <utility>

namespace {

// A picture without transparency becomes RGB24, which Cairo draws as a plain copy.
CairoSurfacePtr ConvertForCache(CairoSurfacePtr picture) {
  cairo_surface_flush(picture.get());
  const int w = cairo_image_surface_get_width(picture.get());
  const int h = cairo_image_surface_get_height(picture.get());
  const int stride = cairo_image_surface_get_stride(picture.get());
  const unsigned char* data = cairo_image_surface_get_data(picture.get());
  for (int row = 0; row < h; ++row) {
    const auto* pixels = reinterpret_cast<const uint32_t*>(data + row * stride);
    for (int column = 0; column < w; ++column) {
      if ((pixels[column] >> 24) != 0xFF) return picture;
    }
  }
  CairoSurfacePtr opaque = PictureFile::Copy(picture.get(), CAIRO_FORMAT_RGB24);
  return cairo_surface_status(opaque.get()) == CAIRO_STATUS_SUCCESS ? std::move(opaque)
                                                                    : std::move(picture);
}

using Key = std::pair<std::wstring, bool>;

// The pictures some sprite holds; an entry leaves when its picture is freed.
std::map<Key, cairo_surface_t*>& Shelf() {
  static std::map<Key, cairo_surface_t*> pictures;
  return pictures;
}

const cairo_user_data_key_t kEntryKey = {};

struct Entry {
  Key key;
  cairo_surface_t* picture;
};

// Cairo calls this when the picture is freed, handing back the entry it kept.
void Leave(void* data) {
  const std::unique_ptr<Entry> entry(static_cast<Entry*>(data));
  auto found = Shelf().find(entry->key);
  // Only the entry of this very picture: a forgotten one may have a successor.
  if (found != Shelf().end() && found->second == entry->picture) Shelf().erase(found);
}

}  // namespace

namespace PictureLibrary {

CairoSurfacePtr Load(const std::wstring& path, bool forCopying) {
  const Key key{path, forCopying};
  if (auto found = Shelf().find(key); found != Shelf().end()) {
    return CairoSurfacePtr(cairo_surface_reference(found->second));
  }
  CairoSurfacePtr picture = PictureFile::Load(path);
  if (!picture) return nullptr;
  if (forCopying) picture = ConvertForCache(std::move(picture));
  auto entry = std::make_unique<Entry>(Entry{key, picture.get()});
  // The picture owns its entry from here on and hands it back to Leave.
  if (cairo_surface_set_user_data(picture.get(), &kEntryKey, entry.get(), Leave) ==
      CAIRO_STATUS_SUCCESS) {
    entry.release();
    Shelf()[key] = picture.get();
  }
  return picture;
}

void Forget(const std::wstring& path) {
  Shelf().erase({path, true});
  Shelf().erase({path, false});
}

}  // namespace PictureLibrary
