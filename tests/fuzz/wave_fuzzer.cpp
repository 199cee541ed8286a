// Arbitrary bytes as a sound file: whatever MakeSoundFromWave is given, its
// number afterwards holds a sound, stopped, not looping and at full level,
// or no sound at all; the result says which.
#include <cstdint>
#include <cstdlib>

#include "platform/platform.h"
#include "platform/testing.h"

namespace {

constexpr int kSound = 1;

void Require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // OpenAL's silent output: a sound cannot be made without an output.
  setenv("ALSOFT_DRIVERS", "null", 1);
  Require(OpenSoundOutput());
  std::atexit(ShutdownPlatform);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Every input replaces the sound of the one before it.
  const Handle made = MakeSoundFromWave(kSound, data, size);
  Require(SoundExists(kSound) == (made != 0));
  if (made == 0) return 0;
  Require(!SoundIsPlaying(kSound) && !SoundIsLooping(kSound));
  Require(SoundGain(kSound) == 1.0f);
  SetSoundLevel(kSound, 40);
  Require(SoundGain(kSound) == 0.40f);
  return 0;
}
