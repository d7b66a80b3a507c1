// The loopback device of OpenAL Soft, missing from the browser's OpenAL: none opens, so a
// page never mixes silently (tools/web/include/AL/alext.h).
#include <AL/alext.h>

extern "C" ALCdevice* alcLoopbackOpenDeviceSOFT(const ALCchar* /*deviceName*/) {
  return nullptr;
}

extern "C" void alcRenderSamplesSOFT(ALCdevice* /*device*/, ALCvoid* /*buffer*/,
                                     ALCsizei /*samples*/) {}
