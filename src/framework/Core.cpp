/*
 * Settings are read from a JSON asset into one shared instance on first use, and Initialise at
 * once derives the device id, the hashed salt and the byte key from them. Encrypt and Decrypt then
 * add and subtract that key byte by byte. A failed load is logged and the game goes on with what
 * the object holds, while ConfigurationProblem loads the asset separately and reports the first
 * problem as text.
 */
#include "framework/Core.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/App.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/SystemInfo.h"
#include "framework/CommonEx.h"

namespace Brevon {

Core::State& Core::state() {
  return engine::App::Get().Module<State>();
}

namespace {

// Never gives null: without the asset the members keep their defaults, and after a read error the
// object is returned as far as it was filled.
std::unique_ptr<Core> LoadConfiguration() {
  auto core = std::make_unique<Core>();
  auto asset = engine::Resources::Load<engine::TextAsset>("Configs/Core");
  if (!asset) {
    engine::Log::Error("Configs/Core is missing; stored data uses the built-in key");
    return core;
  }
  try {
    engine::JsonUtility::FromJsonOverwrite(asset->text(), *core);
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("Configs/Core cannot be read: ") + error.what());
  }
  return core;
}

}  // namespace

std::optional<std::string> Core::ConfigurationProblem() {
  constexpr const char* kPath = "Configs/Core";
  auto asset = engine::Resources::Load<engine::TextAsset>(kPath);
  if (!asset) return std::string(kPath) + " is missing";
  std::vector<std::string> misfits;
  try {
    // Checks against a temporary Core, so the shared instance is neither loaded nor changed.
    engine::JsonUtility::FromJsonChecked(asset->text(), Core(), misfits);
  } catch (const std::exception& error) {
    return std::string(kPath) + " cannot be read: " + error.what();
  }
  if (!misfits.empty())
    return std::string(kPath) + ": " + misfits.front() + " is of the wrong type";
  const auto json = nlohmann::ordered_json::parse(asset->text());
  for (const char* member : {"cryptokey", "salt"}) {
    if (!json.contains("securityOptions") || !json["securityOptions"].contains(member)) {
      return std::string(kPath) + ": securityOptions has no " + member;
    }
  }
  return std::nullopt;
}

Core& Core::Instance() {
  if (!state().instance) {
    state().instance = LoadConfiguration();
    state().instance->Initialise();
  }
  return *state().instance;
}

// The configured key and salt are cleared last because the lines before read them. Running this
// twice on one object would derive everything from the cleared texts, so Instance calls it once,
// right after loading.
void Core::Initialise() {
  baseDeviceId = engine::SystemInfo::deviceUniqueIdentifier();
  deviceId = ComputeMD5(baseDeviceId, securityOptions.salt);
  hashsalt = ComputeMD5(securityOptions.salt, securityOptions.salt);
  const std::string keyText = CommonEx::ToAscii(securityOptions.cryptokey) + hashsalt;
  cryptoKey.assign(keyText.begin(), keyText.end());
  securityOptions.cryptokey.clear();
  securityOptions.salt.clear();
}

// Differences are gathered with "or" and tested at the end, so the loop does not stop at the first
// wrong character. A wrong length sets the result to 1 at the start, which later matches cannot
// undo, and the modulo keeps the index in range when the code is longer than the expected one.
bool Core::IsDebugAccessCode(std::string_view code) {
  const std::string& expected = Instance().securityOptions.debugAccessCode;
  unsigned difference = expected.empty() || code.size() != expected.size() ? 1u : 0u;
  for (size_t i = 0; i < code.size(); ++i) {
    const char shipped = expected.empty() ? '\0' : expected[i % expected.size()];
    difference |= static_cast<unsigned char>(code[i] ^ shipped);
  }
  return difference == 0;
}

std::string Core::GameName() {
  return GameName(engine::Application::identifier, engine::Application::productName);
}

// Empty pieces do not replace the last one found, so "a.b.oro." still gives "oro". Only an
// identifier without a single piece falls back to the product name, where "My Game" becomes
// "mygame".
std::string Core::GameName(std::string_view identifier, std::string_view productName) {
  std::string_view last;
  size_t start = 0;
  while (start <= identifier.size()) {
    const size_t dot = std::min(identifier.find('.', start), identifier.size());
    if (dot > start) last = identifier.substr(start, dot - start);
    start = dot + 1;
  }
  if (!last.empty()) return std::string(last);
  std::string name;
  for (char character : productName) {
    if (!std::isspace(static_cast<unsigned char>(character))) {
      name += static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    }
  }
  return name;
}

std::string Core::ComputeMD5(std::string_view text, std::string_view salt) {
  return CommonEx::ComputeMD5(text, salt);
}

// Sums wrap at 256: data byte 250 with key byte 10 is stored as 4, and Decrypt turns 4 - 10 = -6
// back into 250. The key repeats over longer data, and the length stays the same. Data written
// under another configured key or salt does not come back right.
std::vector<std::uint8_t> Core::Encrypt(const std::vector<std::uint8_t>& data) {
  const auto& key = CryptoKey();
  std::vector<std::uint8_t> result(data.size());
  for (size_t i = 0; i < data.size(); ++i) {
    result[i] = static_cast<std::uint8_t>(data[i] + key[i % key.size()]);
  }
  return result;
}

std::vector<std::uint8_t> Core::Decrypt(const std::vector<std::uint8_t>& data) {
  const auto& key = CryptoKey();
  std::vector<std::uint8_t> result(data.size());
  for (size_t i = 0; i < data.size(); ++i) {
    result[i] = static_cast<std::uint8_t>(data[i] - key[i % key.size()]);
  }
  return result;
}

}  // namespace Brevon
