/*
 * Builds the device identifier on first request: the machine id, or a random number when there is
 * none, is hashed together with the app's identifier, and the hex result is cached in deviceId_.
 */
#include "engine/platform/SystemInfo.h"

#include <fmt/format.h>
#include <nettle/sha1.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <random>

#include "engine/platform/Application.h"

namespace engine {

namespace {

std::string ReadMachineId() {
  // The first file that yields a word wins; >> also drops the trailing newline.
  for (const char* file : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
    std::ifstream stream(file);
    std::string id;
    if (stream >> id && !id.empty()) return id;
  }
  return {};
}

// Hex SHA-1 of the app identifier and the machine id, as long as the identifiers phones give.
std::string Digest(const std::string& machineId) {
  const std::string input = std::string(Application::identifier) + ":" + machineId;
  sha1_ctx context;
  sha1_init(&context);
  sha1_update(&context, input.size(), reinterpret_cast<const std::uint8_t*>(input.data()));
  std::array<std::uint8_t, SHA1_DIGEST_SIZE> digest{};
  sha1_digest(&context, digest.size(), digest.data());
  std::string hex;
  // Two digits per byte keep leading zeros: byte 10 becomes 0a, and 20 bytes give 40 characters.
  for (std::uint8_t byte : digest) hex += fmt::format("{:02x}", byte);
  return hex;
}

}  // namespace

const std::string& SystemInfo::deviceUniqueIdentifier() {
  if (deviceId_.empty()) {
    std::string machineId = ReadMachineId();
    // This fallback differs between runs; only the cache keeps it steady within one.
    if (machineId.empty()) machineId = std::to_string(std::random_device{}());
    deviceId_ = Digest(machineId);
  }
  return deviceId_;
}

// Setting an empty string makes the next read compute the identifier again.
void SystemInfo::SetDeviceUniqueIdentifier(std::string identifier) {
  deviceId_ = std::move(identifier);
}

}  // namespace engine
