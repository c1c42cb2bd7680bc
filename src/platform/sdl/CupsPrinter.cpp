/*
 * Prints one picture on the CUPS default destination. It looks that destination up and lays the
 * picture out as a one-page PDF on the destination's default paper. It writes the PDF to a
 * temporary file, submits that file as a job with the destination's own options, and then deletes
 * the file.
 */
#include "platform/sdl/CupsPrinter.h"

#include <cups/cups.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "graphics/PdfPage.h"
#include "platform/DurableFile.h"
#include "platform/NativePath.h"

namespace {

// CUPS gives paper sizes in hundredths of a millimetre, and 2540 of them make an inch of 72
// points, so an A4 width of 21000 becomes about 595.3 points.
constexpr double kPointsPerHundredthMm = 72.0 / 2540.0;

// Frees the single destination that cupsGetNamedDest returns.
struct DestFree {
  void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
struct InfoFree {
  void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};

// The destination's default paper and its unprintable margins; A4 with the
// usual margins when the printer does not say.
PageLayout LayoutFor(cups_dest_t* dest) {
  PageLayout layout;
  std::unique_ptr<cups_dinfo_t, InfoFree> info(cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest));
  cups_size_t size{};
  if (!info || !cupsGetDestMediaDefault(CUPS_HTTP_DEFAULT, dest, info.get(), 0, &size) ||
      size.width <= 0 || size.length <= 0)
    return layout;
  layout.width = size.width * kPointsPerHundredthMm;
  layout.height = size.length * kPointsPerHundredthMm;
  layout.left = size.left * kPointsPerHundredthMm;
  layout.right = size.right * kPointsPerHundredthMm;
  layout.top = size.top * kPointsPerHundredthMm;
  layout.bottom = size.bottom * kPointsPerHundredthMm;
  return layout;
}

// The document in a fresh file in the temporary folder that only this user
// can read; empty when it could not be written.
std::filesystem::path WriteTemporaryPdf(const std::string& document) {
  std::error_code error;
  std::filesystem::path folder = std::filesystem::temp_directory_path(error);
  if (error) folder = "/tmp";
  // mkstemps replaces the six X's and keeps the last 4 characters, the .pdf suffix, unchanged.
  std::string pattern = (folder / "velmora-page-XXXXXX.pdf").string();
  const int fd = mkstemps(pattern.data(), 4);
  if (fd < 0) return {};
  const bool written = DurableFile::WriteAll(fd, document);
  close(fd);
  if (written) return pattern;
  // A partly written file is not left behind.
  std::filesystem::remove(pattern, error);
  return {};
}

}  // namespace

bool CupsPrinter::PrintPicture(cairo_surface_t* picture, const std::wstring& documentName) {
  std::unique_ptr<cups_dest_t, DestFree> dest(
      cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr));
  if (!dest) return false;
  const std::string document = PicturePagePdf(picture, LayoutFor(dest.get()));
  if (document.empty()) return false;
  const std::filesystem::path pdf = WriteTemporaryPdf(document);
  if (pdf.empty()) return false;
  const std::string title = ToUtf8(documentName);
  const bool sent =
      cupsPrintFile(dest->name, pdf.c_str(), title.c_str(), dest->num_options, dest->options) > 0;
  std::error_code ignored;
  std::filesystem::remove(pdf, ignored);
  return sent;
}
