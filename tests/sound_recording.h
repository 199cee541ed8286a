// For the tests that listen to what the program plays: OpenAL is told to
// write its output into a file instead of a sound card, at a fixed rate, as
// 32-bit floats in two channels and without a limiter, so that the samples in
// the file are the sounds times their levels.
//
// OpenAL reads its configuration once per process, before the first output is
// opened, so a test program that records does nothing else with sound. It
// registers the environment once:
//
//   const auto* const gEnvironment =
//       ::testing::AddGlobalTestEnvironment(new sound_recording::WaveOutput("my_test"));
//
// and reads what was played after closing the output (ReleaseSounds), which
// finishes the file.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace sound_recording {

constexpr int kRate = 48000;

// Where the output writes while the test program runs.
inline std::filesystem::path gRecording;

class WaveOutput : public ::testing::Environment {
 public:
  explicit WaveOutput(std::string name) : name_(std::move(name)) {}
  void SetUp() override {
    directory_ =
        std::filesystem::temp_directory_path() / (name_ + "." + std::to_string(getpid()));
    std::filesystem::create_directories(directory_);
    gRecording = directory_ / "recording.wav";
    const auto config = directory_ / "alsoft.conf";
    std::ofstream(config) << "[general]\n"
                          << "drivers = wave\n"
                          << "channels = stereo\n"
                          << "sample-type = float32\n"
                          << "frequency = " << kRate << "\n"
                          << "output-limiter = false\n"
                          << "[wave]\n"
                          << "file = " << gRecording.string() << "\n";
    setenv("ALSOFT_CONF", config.c_str(), 1);
    // ctest chooses the null output for every test program; this one needs
    // the writer.
    setenv("ALSOFT_DRIVERS", "wave", 1);
  }
  void TearDown() override { std::filesystem::remove_all(directory_); }

 private:
  std::string name_;
  std::filesystem::path directory_;
};

// What the writer recorded, as its format chunk says and sample by sample.
struct Recorded {
  bool found = false;  // a data chunk was there
  int channels = 0, rate = 0, bits = 0;
  std::vector<float> left, right;
};

inline Recorded ReadRecording() {
  std::ifstream in(gRecording, std::ios::binary);
  const std::vector<unsigned char> file((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
  Recorded recorded;
  std::size_t at = 12;
  while (at + 8 <= file.size()) {
    std::uint32_t size;
    std::memcpy(&size, &file[at + 4], 4);
    if (std::memcmp(&file[at], "fmt ", 4) == 0 && at + 24 <= file.size()) {
      std::uint16_t channels, bits;
      std::uint32_t rate;
      std::memcpy(&channels, &file[at + 10], 2);
      std::memcpy(&rate, &file[at + 12], 4);
      std::memcpy(&bits, &file[at + 22], 2);
      recorded.channels = channels;
      recorded.rate = static_cast<int>(rate);
      recorded.bits = bits;
    }
    if (std::memcmp(&file[at], "data", 4) == 0) {
      recorded.found = true;
      // The writer leaves the size open while it writes: take what is there.
      const std::size_t frames = (file.size() - at - 8) / 8;
      recorded.left.resize(frames);
      recorded.right.resize(frames);
      for (std::size_t i = 0; i < frames; ++i) {
        std::memcpy(&recorded.left[i], &file[at + 8 + 8 * i], 4);
        std::memcpy(&recorded.right[i], &file[at + 12 + 8 * i], 4);
      }
      break;
    }
    at += 8 + size + (size & 1);
  }
  return recorded;
}

}  // namespace sound_recording
