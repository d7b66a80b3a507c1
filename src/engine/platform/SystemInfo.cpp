#include "engine/platform/SystemInfo.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <fstream>
#include <random>

#include "engine/platform/Application.h"

namespace engine {

namespace {

std::string ReadMachineId() {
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
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  EVP_Digest(input.data(), input.size(), digest.data(), &length, EVP_sha1(), nullptr);
  std::string hex;
  for (unsigned int i = 0; i < length; ++i) hex += fmt::format("{:02x}", digest[i]);
  return hex;
}

}  // namespace

const std::string& SystemInfo::deviceUniqueIdentifier() {
  if (deviceId_.empty()) {
    std::string machineId = ReadMachineId();
    if (machineId.empty()) machineId = std::to_string(std::random_device{}());
    deviceId_ = Digest(machineId);
  }
  return deviceId_;
}

void SystemInfo::SetDeviceUniqueIdentifier(std::string identifier) {
  deviceId_ = std::move(identifier);
}

}  // namespace engine
