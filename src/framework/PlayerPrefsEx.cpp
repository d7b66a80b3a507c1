#include "framework/PlayerPrefsEx.h"

#include <nettle/base64.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"
#include "framework/Core.h"

namespace Brevon {

namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) {
  return {text.begin(), text.end()};
}

std::string Base64(const std::vector<std::uint8_t>& bytes) {
  if (bytes.empty()) return {};
  std::string encoded(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
  base64_encode_raw(encoded.data(), bytes.size(), bytes.data());
  return encoded;
}

std::filesystem::path DataPath(const std::string& path) {
  return engine::Application::persistentDataPath() / path;
}

// Removes every entry of a folder, files first, skipping what cannot be removed.
void EmptyFolder(const std::filesystem::path& folder) {
  std::error_code error;
  std::vector<std::filesystem::path> folders;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.is_directory(error)) {
      folders.push_back(entry.path());
    } else {
      std::filesystem::remove(entry.path(), error);
    }
  }
  for (const auto& path : folders) std::filesystem::remove_all(path, error);
}

}  // namespace

std::string PlayerPrefsEx::EncryptString(std::string_view value) {
  return Base64(Core::Encrypt(Bytes(value)));
}

std::string PlayerPrefsEx::EncryptName(std::string_view value) {
  std::string name = EncryptString(value);
  for (char& character : name) {
    if (character == '+') character = 's';
    if (character == '/') character = 'g';
    if (character == '=') character = 'n';
  }
  return name;
}

void PlayerPrefsEx::SetObject(std::string_view key, const ISerializable& value) {
  SaveJson(key, value.ToJsonObject());
}

bool PlayerPrefsEx::GetObject(std::string_view key, ISerializable& value) {
  const auto json = LoadJson(key);
  if (!json) return false;
  value.FromJsonObject(*json);
  return true;
}

void PlayerPrefsEx::SaveJson(std::string_view key, const nlohmann::ordered_json& json) {
  const std::string text =
      json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  SaveData(FileName(key), Core::Encrypt(Bytes(text)));
}

std::optional<nlohmann::ordered_json> PlayerPrefsEx::LoadJson(std::string_view key) {
  const auto bytes = LoadData(FileName(key));
  if (!bytes || bytes->empty()) return std::nullopt;
  const auto plain = Core::Decrypt(*bytes);
  auto json = nlohmann::ordered_json::parse(plain.begin(), plain.end(), nullptr, false);
  if (!json.is_object()) {
    engine::Log::Error("Stored data " + FileName(key) + " does not decode; using the default");
    return std::nullopt;
  }
  return json;
}

void PlayerPrefsEx::SaveData(const std::string& path, const std::vector<std::uint8_t>& data) {
  const std::string_view bytes(reinterpret_cast<const char*>(data.data()), data.size());
  errno = 0;
  if (!engine::AtomicFile::Write(DataPath(path), bytes)) {
    engine::Log::Error(std::string("Can't save the file: ") + DataPath(path).string() + ": " +
                       std::strerror(errno ? errno : EIO));
  }
}

std::optional<std::vector<std::uint8_t>> PlayerPrefsEx::LoadData(const std::string& path) {
  const auto file = DataPath(path);
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return std::nullopt;
  errno = 0;
  const auto content = engine::AtomicFile::Read(file);
  if (!content) {
    engine::Log::Error(std::string("Can't read file: ") + file.string() + ": " +
                       std::strerror(errno ? errno : EIO));
    return std::nullopt;
  }
  return Bytes(*content);
}

void PlayerPrefsEx::ClearData() {
  EmptyFolder(engine::Application::persistentDataPath());
  EmptyFolder(engine::Application::temporaryCachePath());
}

}  // namespace Brevon
