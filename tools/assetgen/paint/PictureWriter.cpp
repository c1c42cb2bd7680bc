#include "PictureWriter.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <mutex>
#include <thread>

#include "IcoFile.h"

namespace {

bool IsIcon(const std::filesystem::path& file) {
  std::string ending = file.extension().string();
  std::transform(ending.begin(), ending.end(), ending.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ending == ".ico";
}

bool WriteBytes(const std::vector<uint8_t>& bytes, const std::filesystem::path& file) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  out.close();
  return !out.fail();
}

}  // namespace

namespace PictureWriter {

SurfacePtr Paint(const Picture& picture, std::string& error) {
  // cairo returns an error surface rather than null when creation fails, so the status check is
  // what catches a bad size.
  SurfacePtr canvas(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height));
  if (cairo_surface_status(canvas.get()) != CAIRO_STATUS_SUCCESS) {
    error = cairo_status_to_string(cairo_surface_status(canvas.get()));
    return nullptr;
  }
  cairo_t* cr = cairo_create(canvas.get());
  picture.draw(cr);
  // A drawing mistake (a bad matrix, an unbalanced restore) shows up here.
  const cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  if (status != CAIRO_STATUS_SUCCESS) {
    error = std::string("drawing failed: ") + cairo_status_to_string(status);
    return nullptr;
  }
  // Flushes pending drawing so that code reading the pixels directly, such as the ICO encoder,
  // sees the finished image.
  cairo_surface_flush(canvas.get());
  return canvas;
}

bool Write(const Picture& picture, const std::filesystem::path& runtimeFolder, std::string& error) {
  SurfacePtr canvas = Paint(picture, error);
  if (!canvas) return false;

  const std::filesystem::path file = runtimeFolder / picture.path;
  std::error_code failure;
  std::filesystem::create_directories(file.parent_path(), failure);
  if (failure) {
    error = "cannot create folder: " + failure.message();
    return false;
  }
  std::filesystem::path temporary = file;
  temporary += ".part";
  bool written = false;
  if (IsIcon(file)) {
    const std::vector<uint8_t> bytes = IcoFile::Encode(canvas.get());
    written = !bytes.empty() && WriteBytes(bytes, temporary);
  } else {
    written = cairo_surface_write_to_png(canvas.get(), temporary.c_str()) == CAIRO_STATUS_SUCCESS;
  }
  // The target is replaced only after the whole temporary file has been written; on any failure
  // the ".part" file is removed and the message is kept generic.
  if (written) std::filesystem::rename(temporary, file, failure);
  if (!written || failure) {
    std::filesystem::remove(temporary, failure);
    error = "cannot write " + file.string();
    return false;
  }
  return true;
}

std::vector<std::string> WriteAll(const PictureList& pictures,
                                  const std::filesystem::path& runtimeFolder) {
  const std::vector<Picture>& all = pictures.Pictures();
  std::vector<std::string> failures;
  std::mutex failuresLock;
  std::atomic<size_t> next = 0;
  auto work = [&] {
    // The atomic increment hands each index to exactly one thread; a thread stops at the first
    // index past the end, while the counter may go on climbing harmlessly.
    for (size_t index = next++; index < all.size(); index = next++) {
      std::string error;
      if (!Write(all[index], runtimeFolder, error)) {
        const std::lock_guard<std::mutex> lock(failuresLock);
        failures.push_back(all[index].path + ": " + error);
      }
    }
  };
  // hardware_concurrency may report 0, so the clamp keeps at least one thread and never more than
  // the number of pictures. With 8 cores and 3 pictures this gives 3: two spawned and the caller.
  const size_t threadCount =
      std::clamp<size_t>(std::thread::hardware_concurrency(), 1, std::max<size_t>(all.size(), 1));
  std::vector<std::jthread> threads;
  for (size_t i = 1; i < threadCount; ++i) threads.emplace_back(work);
  work();
  threads.clear();  // joins
  // Sorting makes the report independent of which thread finished first.
  std::sort(failures.begin(), failures.end());
  return failures;
}

}  // namespace PictureWriter
