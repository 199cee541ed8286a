/*
 * Hands each of the two volume variables to the sound levels they govern.
 */
#include "shell/volumes.h"

#include "platform/platform.h"
#include "shell/state.h"

void ApplyVolumes() {
  SetSoundLevel(BackgroundSound, BackgroundVolume);
  SetSoundLevel(CorrectSound, VoiceVolume);
  SetSoundLevel(WrongSound, VoiceVolume);
}
