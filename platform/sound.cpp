// Numbered sounds over OpenAL: one buffer and one source per sound, played
// flat (no distance, no position), so that a level is a plain gain.
#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <map>
#include <vector>

#include "platform/internal.h"
#include "platform/platform.h"

namespace {

struct NumberedSound {
  ALuint source;
  ALuint buffer;
  int starts;
  Handle serial;
};

ALCdevice* gDevice = nullptr;
ALCcontext* gContext = nullptr;
std::map<int, NumberedSound> gSounds;
Handle gLastSerial = 0;

void Delete(NumberedSound& sound) {
  alSourceStop(sound.source);
  alSourcei(sound.source, AL_BUFFER, 0);
  alDeleteSources(1, &sound.source);
  alDeleteBuffers(1, &sound.buffer);
}

NumberedSound* Find(int number) {
  auto found = gSounds.find(number);
  return found == gSounds.end() ? nullptr : &found->second;
}

// Little-endian fields of the file; the caller has checked the bounds.
std::uint32_t Read32(const unsigned char* at) {
  return std::uint32_t{at[0]} | std::uint32_t{at[1]} << 8 | std::uint32_t{at[2]} << 16 |
         std::uint32_t{at[3]} << 24;
}
std::uint16_t Read16(const unsigned char* at) {
  return static_cast<std::uint16_t>(at[0] | at[1] << 8);
}

struct PcmSamples {
  ALenum format;
  ALsizei rate;
  // Always two channels: a mono file is doubled, because OpenAL would place a
  // mono source in space and give it a lower level than a stereo one.
  std::vector<unsigned char> bytes8;
  std::vector<std::int16_t> samples16;
};

// Reads the one layout the program's sounds have: the RIFF header, the "fmt "
// chunk right behind it and the "data" chunk right behind that. Every field is
// checked against the end of the file before it is read.
bool ReadWave(const unsigned char* file, std::size_t size, PcmSamples& out) {
  constexpr std::size_t kRiffHeader = 12;
  constexpr std::size_t kChunkHeader = 8;
  constexpr std::size_t kPcmFormat = 16;
  if (size < kRiffHeader + kChunkHeader) return false;
  if (std::memcmp(file, "RIFF", 4) != 0 || std::memcmp(file + 8, "WAVE", 4) != 0) return false;
  if (std::uint64_t{Read32(file + 4)} + 8 > size) return false;

  const unsigned char* fmt = file + kRiffHeader;
  if (std::memcmp(fmt, "fmt ", 4) != 0) return false;
  const std::uint64_t fmtSize = Read32(fmt + 4);
  if (fmtSize < kPcmFormat || kRiffHeader + kChunkHeader + fmtSize > size) return false;
  const unsigned char* format = fmt + kChunkHeader;
  const unsigned tag = Read16(format);
  const unsigned channels = Read16(format + 2);
  const std::uint32_t rate = Read32(format + 4);
  const std::uint32_t bytesPerSecond = Read32(format + 8);
  const unsigned blockAlign = Read16(format + 12);
  const unsigned bits = Read16(format + 14);
  if (tag != 1 || (channels != 1 && channels != 2) || (bits != 8 && bits != 16)) return false;
  if (rate == 0 || rate > INT_MAX || blockAlign != channels * bits / 8 ||
      bytesPerSecond != std::uint64_t{rate} * blockAlign) {
    return false;
  }

  // Chunks start on even offsets: an odd format chunk is followed by a pad byte.
  const std::uint64_t dataAt = kRiffHeader + kChunkHeader + fmtSize + (fmtSize & 1);
  if (dataAt + kChunkHeader > size) return false;
  const unsigned char* chunk = file + dataAt;
  if (std::memcmp(chunk, "data", 4) != 0) return false;
  const std::uint64_t dataSize = Read32(chunk + 4);
  if (dataSize == 0 || dataSize % blockAlign != 0 || dataAt + kChunkHeader + dataSize > size) {
    return false;
  }
  // Two channels of it must still fit OpenAL's signed size.
  if (dataSize * (3 - channels) > INT_MAX) return false;

  const unsigned char* data = chunk + kChunkHeader;
  const std::size_t frames = dataSize / blockAlign;
  out.rate = static_cast<ALsizei>(rate);
  if (bits == 8) {
    out.format = AL_FORMAT_STEREO8;
    out.bytes8.resize(frames * 2);
    for (std::size_t frame = 0; frame < frames; ++frame) {
      out.bytes8[2 * frame] = data[frame * channels];
      out.bytes8[2 * frame + 1] = data[frame * channels + channels - 1];
    }
  } else {
    out.format = AL_FORMAT_STEREO16;
    out.samples16.resize(frames * 2);
    for (std::size_t frame = 0; frame < frames; ++frame) {
      const unsigned char* left = data + frame * blockAlign;
      const unsigned char* right = left + blockAlign - 2;
      out.samples16[2 * frame] = static_cast<std::int16_t>(Read16(left));
      out.samples16[2 * frame + 1] = static_cast<std::int16_t>(Read16(right));
    }
  }
  return true;
}

}  // namespace

bool OpenSoundOutput() {
  if (gContext != nullptr) return true;
  gDevice = alcOpenDevice(nullptr);
  if (gDevice == nullptr) return false;
  gContext = alcCreateContext(gDevice, nullptr);
  if (gContext == nullptr || alcMakeContextCurrent(gContext) != ALC_TRUE) {
    if (gContext != nullptr) alcDestroyContext(gContext);
    alcCloseDevice(gDevice);
    gContext = nullptr;
    gDevice = nullptr;
    return false;
  }
  // Sounds are not placed in space: a level is the only thing that makes
  // one louder or quieter.
  alDistanceModel(AL_NONE);
  alListenerf(AL_GAIN, 1.0f);
  return true;
}

Handle MakeSoundFromWave(int number, const void* data, std::size_t size) {
  if (NumberedSound* old = Find(number)) {
    Delete(*old);
    gSounds.erase(number);
  }
  if (gContext == nullptr || data == nullptr) return 0;

  PcmSamples pcm;
  if (!ReadWave(static_cast<const unsigned char*>(data), size, pcm)) return 0;

  alGetError();
  NumberedSound sound{};
  alGenBuffers(1, &sound.buffer);
  if (alGetError() != AL_NO_ERROR) return 0;
  if (pcm.format == AL_FORMAT_STEREO8) {
    alBufferData(sound.buffer, pcm.format, pcm.bytes8.data(),
                 static_cast<ALsizei>(pcm.bytes8.size()), pcm.rate);
  } else {
    alBufferData(sound.buffer, pcm.format, pcm.samples16.data(),
                 static_cast<ALsizei>(pcm.samples16.size() * sizeof(std::int16_t)), pcm.rate);
  }
  if (alGetError() != AL_NO_ERROR) {
    alDeleteBuffers(1, &sound.buffer);
    return 0;
  }
  alGenSources(1, &sound.source);
  if (alGetError() != AL_NO_ERROR) {
    alDeleteBuffers(1, &sound.buffer);
    return 0;
  }
  alSourcei(sound.source, AL_BUFFER, static_cast<ALint>(sound.buffer));
  alSourcei(sound.source, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(sound.source, AL_POSITION, 0.0f, 0.0f, 0.0f);
  alSourcef(sound.source, AL_ROLLOFF_FACTOR, 0.0f);
  alSourcef(sound.source, AL_GAIN, 1.0f);
  alSourcei(sound.source, AL_LOOPING, AL_FALSE);
  if (alGetError() != AL_NO_ERROR) {
    Delete(sound);
    return 0;
  }
  sound.serial = ++gLastSerial;
  gSounds[number] = sound;
  return sound.serial;
}

void SetSoundLevel(int number, int percent) {
  NumberedSound* sound = Find(number);
  if (sound == nullptr) return;
  const int level = std::clamp(percent, 0, 100);
  alSourcef(sound->source, AL_GAIN, static_cast<float>(level) / 100.0f);
}

void StartSound(int number, SoundMode mode) {
  NumberedSound* sound = Find(number);
  if (sound == nullptr) return;
  alSourceStop(sound->source);
  alSourceRewind(sound->source);
  alSourcei(sound->source, AL_LOOPING, mode == kPlayLooping ? AL_TRUE : AL_FALSE);
  alSourcePlay(sound->source);
  ++sound->starts;
}

void ReleaseSounds() {
  for (auto& [number, sound] : gSounds) Delete(sound);
  gSounds.clear();
  if (gContext != nullptr) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(gContext);
    gContext = nullptr;
  }
  if (gDevice != nullptr) {
    alcCloseDevice(gDevice);
    gDevice = nullptr;
  }
}

bool SoundSourceOf(int number, unsigned* source, int* starts) {
  const NumberedSound* sound = Find(number);
  if (sound == nullptr) return false;
  *source = sound->source;
  *starts = sound->starts;
  return true;
}
