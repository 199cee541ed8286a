// The 44 species pictures as the program carries them: whenever they are
// drawn anew, each must keep the one JPEG form the program ships them in, a
// progressive JFIF 1.01 picture of at most 500 x 300 pixels, colour sampled
// 2 x 2 / 1 x 1 / 1 x 1, in ten scans, without a comment or Exif block.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "content/embedded.h"

namespace {

// What the marker segments of one JPEG file say about its form.
struct JpegForm {
  bool jfif101 = false;
  bool commentOrExif = false;
  int frameMarker = 0;  // 0xC0 baseline, 0xC2 progressive
  int precision = 0;
  int width = 0;
  int height = 0;
  std::string sampling;  // "22 11 11" for luminance 2 x 2, colour 1 x 1
  int scans = 0;
};

// Walks every marker segment; the entropy-coded data after a scan header is
// skipped up to the next marker that is neither a stuffed 0xFF nor a restart.
JpegForm ReadForm(const EmbeddedFile& file) {
  JpegForm form;
  const unsigned char* d = file.data;
  const std::size_t n = file.size;
  if (n < 4 || d[0] != 0xFF || d[1] != 0xD8) return form;
  std::size_t at = 2;
  while (at + 4 <= n && d[at] == 0xFF) {
    const int marker = d[at + 1];
    if (marker == 0xD9) break;
    const std::size_t length = std::size_t{d[at + 2]} << 8 | d[at + 3];
    const unsigned char* s = d + at + 4;
    if (marker == 0xE0 && length >= 9 && std::string(reinterpret_cast<const char*>(s), 5) ==
                                             std::string("JFIF\0", 5)) {
      form.jfif101 = s[5] == 1 && s[6] == 1;
    } else if (marker == 0xFE || marker == 0xE1) {
      form.commentOrExif = true;
    } else if (marker == 0xC0 || marker == 0xC2) {
      form.frameMarker = marker;
      form.precision = s[0];
      form.height = s[1] << 8 | s[2];
      form.width = s[3] << 8 | s[4];
      for (int c = 0; c < s[5]; ++c) {
        char part[8];
        std::snprintf(part, sizeof part, "%s%x%x", c ? " " : "", s[7 + 3 * c] >> 4,
                      s[7 + 3 * c] & 0x0F);
        form.sampling += part;
      }
    }
    at += 2 + length;
    if (marker == 0xDA) {
      ++form.scans;
      while (at + 1 < n && !(d[at] == 0xFF && d[at + 1] != 0x00 &&
                             !(d[at + 1] >= 0xD0 && d[at + 1] <= 0xD7))) {
        ++at;
      }
    }
  }
  return form;
}

TEST(SpeciesPictureFiles, EachKeepsTheFormTheProgramShipsThemIn) {
  for (int number = 1; number <= 44; ++number) {
    char name[16];
    std::snprintf(name, sizeof name, "fisch%02d.jpg", number);
    SCOPED_TRACE(name);
    const EmbeddedFile file = FindEmbeddedFile(name);
    ASSERT_NE(file.data, nullptr);
    const JpegForm form = ReadForm(file);
    EXPECT_TRUE(form.jfif101);
    EXPECT_FALSE(form.commentOrExif);
    EXPECT_EQ(form.frameMarker, 0xC2);
    EXPECT_EQ(form.precision, 8);
    EXPECT_EQ(form.sampling, "22 11 11");
    EXPECT_EQ(form.scans, 10);
    EXPECT_GT(form.width, 0);
    EXPECT_LE(form.width, 500);
    EXPECT_GT(form.height, 0);
    EXPECT_LE(form.height, 300);
  }
}

}  // namespace
