// The two volumes as the levels of the three sounds.
#pragma once

// Sets the background sound to BackgroundVolume and both answer sounds to
// VoiceVolume. The start-up and the options screen both go through here, so
// that a volume always reaches every sound it governs.
void ApplyVolumes();
