// What the candidate hears: sounds are played through OpenAL's wave writer
// into a file, and the levels are measured in what it recorded. A program of
// its own, because OpenAL reads its configuration once per process, before
// the first output is opened.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/internal.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "sound_recording.h"

namespace {

using Bytes = std::vector<unsigned char>;
using sound_recording::kRate;
constexpr double kPi = 3.14159265358979323846;

const auto* const gEnvironment =
    ::testing::AddGlobalTestEnvironment(new sound_recording::WaveOutput("sound_level_test"));

void Put16(Bytes& out, unsigned value) {
  out.push_back(static_cast<unsigned char>(value));
  out.push_back(static_cast<unsigned char>(value >> 8));
}
void Put32(Bytes& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8)
    out.push_back(static_cast<unsigned char>(value >> shift));
}

// A 16-bit PCM file with `channels` copies of each sample.
Bytes Wave(const std::vector<float>& samples, unsigned channels) {
  const std::uint32_t dataSize = static_cast<std::uint32_t>(samples.size() * channels * 2);
  Bytes file;
  for (char c : std::string("RIFF")) file.push_back(static_cast<unsigned char>(c));
  Put32(file, 36 + dataSize);
  for (char c : std::string("WAVEfmt ")) file.push_back(static_cast<unsigned char>(c));
  Put32(file, 16);
  Put16(file, 1);
  Put16(file, channels);
  Put32(file, kRate);
  Put32(file, kRate * channels * 2);
  Put16(file, channels * 2);
  Put16(file, 16);
  for (char c : std::string("data")) file.push_back(static_cast<unsigned char>(c));
  Put32(file, dataSize);
  for (float sample : samples) {
    const auto value = static_cast<std::int16_t>(std::lround(sample * 32767.0f));
    for (unsigned channel = 0; channel < channels; ++channel)
      Put16(file, static_cast<std::uint16_t>(value));
  }
  return file;
}

// A whole number of periods, so that the tone loops without a click.
std::vector<float> Tone(double frequency, double seconds, double amplitude = 1.0) {
  std::vector<float> samples(static_cast<std::size_t>(seconds * kRate));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] = static_cast<float>(amplitude *
                                    std::sin(2 * kPi * frequency * static_cast<double>(i) / kRate));
  }
  return samples;
}

std::vector<float> Noise(double seconds) {
  std::mt19937 generator(7);
  std::uniform_real_distribution<float> uniform(-0.5f, 0.5f);
  std::vector<float> samples(static_cast<std::size_t>(seconds * kRate));
  for (float& sample : samples) sample = uniform(generator);
  return samples;
}

void Make(int number, const std::vector<float>& samples, unsigned channels = 1) {
  const Bytes file = Wave(samples, channels);
  ASSERT_NE(MakeSoundFromWave(number, file.data(), file.size()), 0u);
}

void Wait(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

// The recording as 10 ms windows of the RMS of each channel.
struct Window {
  double left;
  double right;
  double both() const { return std::sqrt((left * left + right * right) / 2); }
};
constexpr int kWindow = kRate / 100;

// Opens the output, runs `play`, and closes the output so that the writer
// finishes its file; returns what it recorded.
std::vector<Window> Record(const std::function<void()>& play) {
  EXPECT_TRUE(OpenSoundOutput());
  play();
  ReleaseSounds();

  const sound_recording::Recorded recorded = sound_recording::ReadRecording();
  EXPECT_TRUE(recorded.found) << "no recording in " << sound_recording::gRecording;
  EXPECT_EQ(recorded.channels, 2);
  EXPECT_EQ(recorded.rate, kRate);
  EXPECT_EQ(recorded.bits, 32);
  std::vector<Window> windows;
  const std::size_t frames = recorded.left.size();
  for (std::size_t start = 0; start + kWindow <= frames; start += kWindow) {
    double left = 0, right = 0;
    for (std::size_t i = start; i < start + kWindow; ++i) {
      left += double{recorded.left[i]} * recorded.left[i];
      right += double{recorded.right[i]} * recorded.right[i];
    }
    windows.push_back({std::sqrt(left / kWindow), std::sqrt(right / kWindow)});
  }
  return windows;
}

// A stretch of the recording in which something sounds, by window index.
struct Stretch {
  std::size_t first;
  std::size_t last;
  std::size_t length() const { return last - first + 1; }
};
constexpr double kSilence = 1e-4;  // -80 dB of full scale

std::vector<Stretch> SoundingStretches(const std::vector<Window>& windows) {
  std::vector<Stretch> stretches;
  for (std::size_t i = 0; i < windows.size(); ++i) {
    if (windows[i].both() <= kSilence) continue;
    if (!stretches.empty() && stretches.back().last + 1 == i) {
      stretches.back().last = i;
    } else {
      stretches.push_back({i, i});
    }
  }
  return stretches;
}

// The level of a stretch without its first and last windows, where the
// sound fades in and out.
Window Level(const std::vector<Window>& windows, std::size_t first, std::size_t last) {
  double left = 0, right = 0;
  std::size_t count = 0;
  for (std::size_t i = first + 2; i + 2 <= last; ++i) {
    left += windows[i].left * windows[i].left;
    right += windows[i].right * windows[i].right;
    ++count;
  }
  if (count == 0) return {0, 0};
  return {std::sqrt(left / count), std::sqrt(right / count)};
}
Window Level(const std::vector<Window>& windows, const Stretch& s) {
  return Level(windows, s.first, s.last);
}

double Decibels(double level, double reference) { return 20 * std::log10(level / reference); }

TEST(SoundLevelTest, LevelsAttenuateByTwentyTimesTheLogOfTheirFraction) {
  const auto windows = Record([] {
    Make(1, Tone(1000, 0.3));
    for (int percent : {100, 30, 10, 0}) {
      SetSoundLevel(1, percent);
      StartSound(1, kPlayOnce);
      Wait(0.6);
    }
  });
  const auto stretches = SoundingStretches(windows);
  ASSERT_EQ(stretches.size(), 3u) << "level 0 must be silent";
  const double full = Level(windows, stretches[0]).both();
  EXPECT_NEAR(Decibels(Level(windows, stretches[1]).both(), full), -10.46, 0.2);
  EXPECT_NEAR(Decibels(Level(windows, stretches[2]).both(), full), -20.0, 0.2);
}

TEST(SoundLevelTest, ALevelTakesEffectWhileTheSoundPlays) {
  const auto windows = Record([] {
    Make(3, Tone(1000, 0.1));
    StartSound(3, kPlayLooping);
    Wait(0.5);
    SetSoundLevel(3, 10);
    Wait(0.5);
  });
  const auto stretches = SoundingStretches(windows);
  ASSERT_EQ(stretches.size(), 1u);
  const Stretch s = stretches[0];
  ASSERT_GT(s.length(), 80u);
  const double before = Level(windows, s.first, s.first + 30).both();
  const double after = Level(windows, s.last - 30, s.last).both();
  EXPECT_NEAR(Decibels(after, before), -20.0, 0.2);
}

TEST(SoundLevelTest, MonoAndStereoFilesSoundAlike) {
  const auto windows = Record([] {
    Make(1, Tone(1000, 0.3), 1);
    Make(3, Tone(1000, 0.3), 2);
    StartSound(1, kPlayOnce);
    Wait(0.6);
    StartSound(3, kPlayOnce);
    Wait(0.6);
  });
  const auto stretches = SoundingStretches(windows);
  ASSERT_EQ(stretches.size(), 2u);
  const Window mono = Level(windows, stretches[0]);
  const Window stereo = Level(windows, stretches[1]);
  EXPECT_NEAR(Decibels(mono.left, stereo.left), 0.0, 0.2);
  EXPECT_NEAR(Decibels(mono.right, stereo.right), 0.0, 0.2);
  EXPECT_NEAR(Decibels(mono.left, mono.right), 0.0, 0.2) << "mono is heard in the middle";
}

TEST(SoundLevelTest, StartingAPlayingSoundRestartsItInsteadOfPlayingItTwice) {
  // Noise: two overlapping copies of it would be 3 dB louder.
  const auto windows = Record([] {
    Make(1, Noise(1.0));
    StartSound(1, kPlayOnce);
    Wait(0.3);
    StartSound(1, kPlayOnce);
    Wait(1.5);
  });
  const auto stretches = SoundingStretches(windows);
  ASSERT_EQ(stretches.size(), 1u);
  const Stretch s = stretches[0];
  EXPECT_GT(s.length(), 110u) << "the second start must begin the sound again";
  const double single = Level(windows, s.first, s.first + 20).both();
  for (std::size_t i = s.first + 2; i + 2 <= s.last; ++i) {
    EXPECT_LT(Decibels(windows[i].both(), single), 1.5) << "window " << i;
  }
}

TEST(SoundLevelTest, SoundsPlayTogether) {
  const auto windows = Record([] {
    Make(1, Tone(500, 0.4));
    Make(2, Tone(1500, 0.4));
    StartSound(1, kPlayOnce);
    Wait(0.7);
    StartSound(1, kPlayOnce);
    StartSound(2, kPlayOnce);
    Wait(0.7);
  });
  const auto stretches = SoundingStretches(windows);
  ASSERT_EQ(stretches.size(), 2u);
  // Two tones of equal level add their powers: 3 dB above one of them.
  EXPECT_NEAR(Decibels(Level(windows, stretches[1]).both(), Level(windows, stretches[0]).both()),
              3.01, 0.2);
}

}  // namespace
