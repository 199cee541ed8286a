// Arbitrary bytes as a picture file: whatever DecodeImageFromMemory is given,
// its number afterwards holds an RGB image within the decoder's limits, or
// no image at all; the result says which. Stretching then gives exactly the
// size asked for, and a missing image stays missing.
#include <cstdint>
#include <cstdlib>

#include "platform/platform.h"
#include "platform/testing.h"

namespace {

constexpr int kImage = 3;
// The largest picture the decoder takes, far above the program's own.
constexpr int kMaxSide = 16384;
constexpr std::int64_t kMaxPixels = 50'000'000;

void Require(bool holds) {
  if (!holds) std::abort();
}

bool ImageAs(int width, int height) {
  const QImage* image = ImageForTesting(kImage);
  return image != nullptr && image->format() == QImage::Format_RGB32 &&
         image->width() == width && image->height() == height &&
         GetImageWidth(kImage) == width && GetImageHeight(kImage) == height;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Handle made = DecodeImageFromMemory(kImage, data, size);
  Require(GetImageHandle(kImage) == made);

  // The last two bytes choose the stretched size, from -1024 to 1016 on
  // each side: sizes of zero and below must change nothing.
  const int w = size < 2 ? 0 : static_cast<std::int8_t>(data[size - 2]) * 8;
  const int h = size < 2 ? 0 : static_cast<std::int8_t>(data[size - 1]) * 8;

  if (made == 0) {
    Require(ImageForTesting(kImage) == nullptr && GetImageWidth(kImage) == 0);
    RescaleImage(kImage, w, h);
    Require(GetImageHandle(kImage) == 0 && ImageForTesting(kImage) == nullptr);
    return 0;
  }
  const int width = GetImageWidth(kImage);
  const int height = GetImageHeight(kImage);
  Require(width >= 1 && width <= kMaxSide && height >= 1 && height <= kMaxSide);
  Require(std::int64_t{width} * height <= kMaxPixels);
  Require(ImageAs(width, height));

  RescaleImage(kImage, w, h);
  if (w > 0 && h > 0) {
    Require(ImageAs(w, h));
  } else {
    Require(ImageAs(width, height) && GetImageHandle(kImage) == made);
  }
  return 0;
}
