/*
 * Turns objects into scrambled files and back. A save goes from JSON text through Core::Encrypt
 * and SaveData to the writer's queue; a load goes through ReadData, Core::Decrypt and the parser.
 * Both build the file name from the key with FileName, so they meet on the same file. A Stored
 * value handed down the load path tells a missing record from a failed one, and a record that does
 * not decode is moved aside before the caller falls back.
 */
#include "framework/PlayerPrefsEx.h"

#include <nettle/base64.h>

#include <utility>

#include "engine/core/JsonDepth.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/KeptCopy.h"
#include "engine/platform/SaveWriter.h"
#include "framework/Core.h"

namespace Brevon {

namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) {
  return {text.begin(), text.end()};
}

std::string Base64(const std::vector<std::uint8_t>& bytes) {
  if (bytes.empty()) return {};
  // The length includes padding, so 5 bytes take 8 characters; base64_encode_raw fills exactly
  // that many and adds no terminator.
  std::string encoded(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
  base64_encode_raw(encoded.data(), bytes.size(), bytes.data());
  return encoded;
}

std::filesystem::path DataPath(const std::string& path) {
  return engine::Application::persistentDataPath() / path;
}

// Removes every entry of a folder, files first, skipping what cannot be removed.
void EmptyFolder(const std::filesystem::path& folder) {
  // Errors are collected here but not acted on: a folder that does not exist simply gives an empty
  // walk.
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

// One-way, since the letters put in also occur in ordinary Base64: encoded text "a+b/c=" becomes
// "asbgcn". Changing a substitution changes file names, and records saved under the old ones are
// no longer found.
std::string PlayerPrefsEx::EncryptName(std::string_view value) {
  std::string name = EncryptString(value);
  for (char& character : name) {
    if (character == '+') character = 's';
    if (character == '/') character = 'g';
    if (character == '=') character = 'n';
  }
  return name;
}

void PlayerPrefsEx::SetObject(std::string_view key, const ISerializable& value, OnSaved onSaved) {
  SaveJson(key, value.ToJsonObject(), std::move(onSaved));
}

PlayerPrefsEx::Stored PlayerPrefsEx::ReadObject(std::string_view key, ISerializable& value) {
  Stored found = Stored::Absent;
  const auto json = LoadJson(key, found);
  if (!json) return found;
  // The JSON is an object by now, but a member may still not fit; such a file is moved aside like
  // one that failed to parse.
  if (const auto misfit = value.FromJsonObject(*json)) {
    found = Stored::Undecodable;
    KeepUndecodable(key, " (" + *misfit + ")");
  }
  return found;
}

void PlayerPrefsEx::SaveJson(std::string_view key, const nlohmann::ordered_json& json,
                             OnSaved onSaved) {
  // Invalid UTF-8 is written as the replacement character; the default handler would throw.
  const std::string text =
      json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  SaveData(FileName(key), Core::Encrypt(Bytes(text)), std::move(onSaved));
}

std::optional<nlohmann::ordered_json> PlayerPrefsEx::LoadJson(std::string_view key, Stored& found) {
  const auto bytes = ReadData(FileName(key), found);
  // An empty file counts as no record: found keeps the caller's Absent and nothing is moved.
  if (!bytes || bytes->empty()) return std::nullopt;
  const auto plain = Core::Decrypt(*bytes);
  const std::string_view text(reinterpret_cast<const char*>(plain.data()), plain.size());
  // Depth is checked first, so text nested too deeply never reaches the parser. The null value
  // used instead, the discarded value parse returns for bad text, and valid JSON such as 5 or [1]
  // all fail is_object below.
  auto json = engine::JsonDepth::Within(text) ? nlohmann::ordered_json::parse(text, nullptr, false)
                                              : nlohmann::ordered_json();
  if (!json.is_object()) {
    found = Stored::Undecodable;
    KeepUndecodable(key, "");
    return std::nullopt;
  }
  found = Stored::Decoded;
  return json;
}

void PlayerPrefsEx::KeepUndecodable(std::string_view key, const std::string& why) {
  std::error_code error;
  // Once moved, the key has no file, so the next read finds it absent instead of failing on the
  // same bytes.
  const auto kept = engine::KeptCopy::MoveAside(DataPath(FileName(key)), kUndecodableSuffix, error);
  if (error) {
    engine::Log::Error("Stored data " + FileName(key) + " does not decode" + why +
                       " and cannot be kept aside (" + error.message() + "); using the default");
    return;
  }
  engine::Log::Error("Stored data " + FileName(key) + " does not decode" + why + "; kept it as " +
                     kept.filename().string() + "; using the default");
}

void PlayerPrefsEx::SaveData(const std::string& path, const std::vector<std::uint8_t>& data,
                             OnSaved onSaved) {
  const std::string_view bytes(reinterpret_cast<const char*>(data.data()), data.size());
  const auto file = DataPath(path);
  // The callback owns its path and onSaved, as it may run after this call has returned.
  engine::SaveWriter::Write(file, bytes,
                            [file, onSaved = std::move(onSaved)](std::error_code error) {
                              if (error) {
                                engine::Log::Error(std::string("Can't save the file: ") +
                                                   file.string() + ": " + error.message());
                              }
                              if (onSaved) onSaved(!error);
                            });
}

std::optional<std::vector<std::uint8_t>> PlayerPrefsEx::LoadData(const std::string& path) {
  Stored found = Stored::Absent;
  return ReadData(path, found);
}

std::optional<std::vector<std::uint8_t>> PlayerPrefsEx::ReadData(const std::string& path,
                                                                 Stored& found) {
  engine::SaveWriter::Flush();  // a read sees every save queued before it
  const auto file = DataPath(path);
  std::error_code error;
  const auto content = engine::AtomicFile::Read(file, error);
  if (error) {
    // Set on failure only; a missing file leaves found as the caller initialised it, hence the
    // Absent at the start of each load.
    found = Stored::Unreadable;
    engine::Log::Error(std::string("Can't read file: ") + file.string() + ": " + error.message());
  }
  if (!content) return std::nullopt;
  return Bytes(*content);
}

void PlayerPrefsEx::ClearData() {
  engine::SaveWriter::Flush();  // queued saves land before the folders are emptied, never after
  EmptyFolder(engine::Application::persistentDataPath());
  EmptyFolder(engine::Application::temporaryCachePath());
}

}  // namespace Brevon
