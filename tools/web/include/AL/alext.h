// OpenAL Soft's loopback extension as the web build sees it: Emscripten's OpenAL (over the
// browser's audio) has none, so the silent mixer is not offered in a page; the functions are
// src/engine/platform/web/OpenAlLoopback.cpp, which opens no loopback device.
#pragma once

#include <AL/alc.h>

#define ALC_FORMAT_CHANNELS_SOFT 0x1990
#define ALC_FORMAT_TYPE_SOFT 0x1991
#define ALC_SHORT_SOFT 0x1402
#define ALC_MONO_SOFT 0x1500
#define ALC_MAX_AUXILIARY_SENDS 0x20003

#ifdef __cplusplus
extern "C" {
#endif
ALCdevice* alcLoopbackOpenDeviceSOFT(const ALCchar* deviceName);
void alcRenderSamplesSOFT(ALCdevice* device, ALCvoid* buffer, ALCsizei samples);
#ifdef __cplusplus
}
#endif
