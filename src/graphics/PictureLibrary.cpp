#include "graphics/PictureLibrary.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <utility>

#include <sys/stat.h>

#include "platform/NativePath.h"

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

// Which file, and which version of it, a picture was decoded from: a file
// written afresh through a temporary file is a new file.
struct FileStamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  int64_t modifiedNs = 0;
  bool operator==(const FileStamp&) const = default;
};

FileStamp StampOf(const std::string& native) {
  struct stat status {};
  if (stat(native.c_str(), &status) != 0) return {};
  return {status.st_dev, status.st_ino, status.st_size,
          int64_t{status.st_mtim.tv_sec} * 1'000'000'000 + status.st_mtim.tv_nsec};
}

// The same file whatever the working folder was when it was named.
std::string KeyPath(const std::wstring& path) {
  std::error_code error;
  const std::filesystem::path native = NativePath(path);
  const std::filesystem::path absolute = std::filesystem::absolute(native, error);
  return (error ? native : absolute).string();
}

struct Kept {
  CairoSurfacePtr picture;
  FileStamp stamp;
  uint64_t lastUse = 0;
};

using Key = std::pair<std::string, bool>;

struct Library {
  std::map<Key, Kept> pictures;
  uint64_t uses = 0;
};

Library& TheLibrary() {
  static Library library;
  return library;
}

size_t BytesOf(cairo_surface_t* picture) {
  return static_cast<size_t>(cairo_image_surface_get_stride(picture)) *
         static_cast<size_t>(cairo_image_surface_get_height(picture));
}

bool HeldBySprite(const Kept& kept) {
  return cairo_surface_get_reference_count(kept.picture.get()) > 1;
}

// Lets go of pictures no sprite holds, used longest ago first, until the
// library is within its budget.
void TrimToBudget() {
  Library& library = TheLibrary();
  size_t kept = PictureLibrary::KeptBytes();
  while (kept > PictureLibrary::kBudgetBytes) {
    auto oldest = library.pictures.end();
    for (auto it = library.pictures.begin(); it != library.pictures.end(); ++it) {
      if (HeldBySprite(it->second)) continue;
      if (oldest == library.pictures.end() || it->second.lastUse < oldest->second.lastUse) {
        oldest = it;
      }
    }
    if (oldest == library.pictures.end()) return;
    kept -= BytesOf(oldest->second.picture.get());
    library.pictures.erase(oldest);
  }
}

CairoSurfacePtr Find(const std::wstring& path, bool forCopying) {
  Library& library = TheLibrary();
  const Key key{KeyPath(path), forCopying};
  const FileStamp stamp = StampOf(key.first);
  if (auto found = library.pictures.find(key); found != library.pictures.end()) {
    if (found->second.stamp == stamp) {
      found->second.lastUse = ++library.uses;
      return CairoSurfacePtr(cairo_surface_reference(found->second.picture.get()));
    }
    library.pictures.erase(found);
  }
  CairoSurfacePtr picture = PictureFile::Load(path);
  if (!picture) return nullptr;
  if (forCopying) picture = ConvertForCache(std::move(picture));
  library.pictures[key] = {CairoSurfacePtr(cairo_surface_reference(picture.get())), stamp,
                           ++library.uses};
  return picture;
}

}  // namespace

namespace PictureLibrary {

CairoSurfacePtr Load(const std::wstring& path, bool forCopying) {
  CairoSurfacePtr picture = Find(path, forCopying);
  // Held now, the picture itself stays; pictures let go by the scene that
  // went make room.
  TrimToBudget();
  return picture;
}

size_t KeptBytes() {
  size_t bytes = 0;
  for (const auto& [key, kept] : TheLibrary().pictures) bytes += BytesOf(kept.picture.get());
  return bytes;
}

}  // namespace PictureLibrary
