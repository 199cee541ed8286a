// Numbered images: JPEG decoding from memory with libjpeg, smooth rescaling,
// and the handles that picture views and picture buttons are given.
#include <QImage>
#include <QSysInfo>

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <map>

// After <cstdio>: libjpeg's header uses FILE and size_t without including them.
#include <jpeglib.h>

#include "platform/internal.h"
#include "platform/platform.h"

namespace {

// Limits against hostile files. The program's own pictures are at most
// 1600 x 1200 with about ten scans; anything far beyond that is refused
// before it can eat the memory or the time of the start-up.
constexpr JDIMENSION kMaxSide = 16384;
constexpr std::uint64_t kMaxPixels = 50'000'000;
// libjpeg-turbo 2.1 decodes any number of progressive scans; each scan walks
// the whole picture again, so both the count and the work are capped.
constexpr int kMaxScans = 1000;
constexpr std::uint64_t kMaxScanPixels = std::uint64_t{1} << 31;
// The decoder's own buffers (the whole coefficient array of a progressive
// file) stay below this; there is no backing store to spill to.
constexpr long kMaxDecoderMemory = 512L * 1024 * 1024;

struct NumberedImage {
  QImage image;
  // Unique over the run, so that a handle given out for an earlier picture
  // under the same number never finds its successor.
  std::uint64_t serial;
};

std::map<int, NumberedImage> gImages;
std::uint64_t gLastSerial = 0;

struct DecodeErrors {
  jpeg_error_mgr manager;
  std::jmp_buf escape;
};

// libjpeg's default error handling prints and ends the process; here every
// error ends only the decode.
[[noreturn]] void Escape(j_common_ptr cinfo) {
  auto* errors = reinterpret_cast<DecodeErrors*>(cinfo->err);
  std::longjmp(errors->escape, 1);
}

// Warnings mean libjpeg is repairing the file (a truncated scan filled with
// grey, a fake end marker, bytes in the wrong place). A repaired picture is not
// the picture that was compiled in, so it is refused like a broken one.
void EscapeOnWarning(j_common_ptr cinfo, int level) {
  if (level < 0) Escape(cinfo);
}

void Silent(j_common_ptr) {}

void LimitScans(j_common_ptr common) {
  auto* cinfo = reinterpret_cast<j_decompress_ptr>(common);
  const std::uint64_t scans = static_cast<std::uint64_t>(cinfo->input_scan_number);
  const std::uint64_t pixels =
      std::uint64_t{cinfo->image_width} * std::uint64_t{cinfo->image_height};
  if (cinfo->input_scan_number > kMaxScans || scans * pixels > kMaxScanPixels) {
    Escape(common);
  }
}

// Decodes into an RGB image; a null image when the file is refused. Kept free
// of objects with destructors between setjmp and the decode, because a
// longjmp out of libjpeg skips them.
QImage Decode(const unsigned char* data, unsigned long size) {
  jpeg_decompress_struct cinfo;
  DecodeErrors errors;
  jpeg_progress_mgr progress;
  cinfo.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = Escape;
  errors.manager.emit_message = EscapeOnWarning;
  errors.manager.output_message = Silent;
  progress.progress_monitor = LimitScans;

  QImage* volatile target = nullptr;
  if (setjmp(errors.escape) != 0) {
    jpeg_destroy_decompress(&cinfo);
    QImage* failed = target;
    delete failed;
    return QImage();
  }

  jpeg_create_decompress(&cinfo);
  const auto common = reinterpret_cast<j_common_ptr>(&cinfo);
  cinfo.mem->max_memory_to_use = kMaxDecoderMemory;
  cinfo.progress = &progress;
  jpeg_mem_src(&cinfo, data, size);
  if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK) Escape(common);

  const bool usableColours = cinfo.jpeg_color_space == JCS_YCbCr ||
                             cinfo.jpeg_color_space == JCS_RGB ||
                             cinfo.jpeg_color_space == JCS_GRAYSCALE;
  const std::uint64_t pixels = std::uint64_t{cinfo.image_width} * std::uint64_t{cinfo.image_height};
  if (!usableColours || cinfo.image_width == 0 || cinfo.image_height == 0 ||
      cinfo.image_width > kMaxSide || cinfo.image_height > kMaxSide || pixels > kMaxPixels) {
    Escape(common);
  }

  // Straight into the layout that Qt paints without converting: 32-bit
  // pixels, 0xffRRGGBB in native order (libjpeg-turbo's BGRX on little-endian
  // machines, XRGB on big-endian ones).
  cinfo.out_color_space = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JCS_EXT_BGRX
                                                                         : JCS_EXT_XRGB;
  jpeg_start_decompress(&cinfo);
  if (cinfo.output_components != 4) Escape(common);

  target = new QImage(static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height),
                      QImage::Format_RGB32);
  if (target->isNull()) Escape(common);
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW row = target->scanLine(static_cast<int>(cinfo.output_scanline));
    jpeg_read_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);

  QImage decoded = std::move(*target);
  delete target;
  return decoded;
}

NumberedImage* Find(int number) {
  auto found = gImages.find(number);
  return found == gImages.end() ? nullptr : &found->second;
}

}  // namespace

Handle DecodeImageFromMemory(int number, const void* data, std::size_t size) {
  gImages.erase(number);
  static_assert(sizeof(unsigned long) >= sizeof(std::size_t));
  if (data == nullptr || size == 0) return 0;
  QImage decoded =
      Decode(static_cast<const unsigned char*>(data), static_cast<unsigned long>(size));
  if (decoded.isNull()) return 0;
  const std::uint64_t serial = ++gLastSerial;
  gImages[number] = NumberedImage{std::move(decoded), serial};
  return static_cast<Handle>(serial);
}

void RescaleImage(int number, int w, int h) {
  NumberedImage* current = Find(number);
  if (current == nullptr || w <= 0 || h <= 0) return;
  if (current->image.width() == w && current->image.height() == h) return;
  QImage scaled = current->image.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  // A size too large to allocate leaves the picture as it was.
  if (scaled.isNull()) return;
  current->image = std::move(scaled);
  current->serial = ++gLastSerial;
}

Handle GetImageHandle(int number) {
  const NumberedImage* current = Find(number);
  return current == nullptr ? 0 : static_cast<Handle>(current->serial);
}

int GetImageWidth(int number) {
  const NumberedImage* current = Find(number);
  return current == nullptr ? 0 : current->image.width();
}

int GetImageHeight(int number) {
  const NumberedImage* current = Find(number);
  return current == nullptr ? 0 : current->image.height();
}

const QImage* ImageFromHandle(Handle picture) {
  if (picture == 0) return nullptr;
  for (const auto& [number, entry] : gImages) {
    if (static_cast<Handle>(entry.serial) == picture) return &entry.image;
  }
  return nullptr;
}

void ReleaseImages() { gImages.clear(); }
