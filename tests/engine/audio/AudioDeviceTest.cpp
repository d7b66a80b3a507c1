/*
 * Checks that a headless app opens the null device, that repeated Get calls return the same device
 * and log once, and that a new App gets a device with a new generation number.
 */
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "engine/audio/AudioDevice.h"

using engine::AudioDevice;

namespace {

using AudioDeviceTest = EngineTest;

TEST_F(AudioDeviceTest, HeadlessRunsOpenTheNullDeviceAndSayItOnce) {
  AudioDevice* device = AudioDevice::Get();
  ASSERT_NE(device, nullptr);
  EXPECT_TRUE(device->usingNullDevice());
  EXPECT_EQ(AudioDevice::Get(), device);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs.front().level, engine::LogLevel::Info);
  EXPECT_NE(logs.front().message.find("null device"), std::string::npos) << logs.front().message;
}

TEST_F(AudioDeviceTest, EachAppHasItsOwnDevice) {
  const AudioDevice* first = AudioDevice::Get();
  ASSERT_NE(first, nullptr);
  // Kept as a number because a new device could be allocated at the old one's address, so
  // comparing pointers would prove nothing.
  const auto generation = first->generation();
  app.reset();
  // With the app gone, the old generation must no longer find a device.
  EXPECT_EQ(AudioDevice::Opened(generation), nullptr);
  app = std::make_unique<engine::App>();
  const AudioDevice* second = AudioDevice::Get();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second->generation(), generation);
}

}  // namespace
