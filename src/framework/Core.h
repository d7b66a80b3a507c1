#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AppModule.h"

namespace Brevon {

// The framework's core settings (Configs/Core): the scrambling key and salt, the online
// options, and the device identity derived from them at first use. The key and salt are
// cleared from memory once the byte key is made and are never logged.
class Core {
 public:
  struct SecurityOptions {
    std::string cryptokey = "Replace this sentence with the game's own crypto key text";
    std::string salt = "Replace this sentence with the game's own salt";
    // Typed in the settings, switches the debug mode on; empty matches nothing.
    std::string debugAccessCode;
    template <class F>
    void Fields(F& f) {
      f("cryptokey", cryptokey);
      f("salt", salt);
      f("debugAccessCode", debugAccessCode);
    }
  };

  struct OnlineOptions {
    int gameId = 0;
    std::string onlineDomain = "https://online.brevon.invalid";
    template <class F>
    void Fields(F& f) {
      f("gameId", gameId);
      f("onlineDomain", onlineDomain);
    }
  };

  SecurityOptions securityOptions;
  OnlineOptions onlineOptions;
  std::string baseDeviceId;
  std::string deviceId;
  std::string hashsalt;
  std::vector<std::uint8_t> cryptoKey;

  template <class F>
  void Fields(F& f) {
    f("securityOptions", securityOptions);
    f("onlineOptions", onlineOptions);
  }

  // Loads and initialises Configs/Core on first use.
  static Core& Instance();
  // Why Configs/Core cannot give the scrambling key (missing, malformed, a member of the wrong
  // type, no key or salt), naming members only, never their values; none when it can.
  static std::optional<std::string> ConfigurationProblem();
  static int GameId() { return Instance().onlineOptions.gameId; }
  static const std::string& OnlineDomain() { return Instance().onlineOptions.onlineDomain; }
  static const std::string& BaseDeviceId() { return Instance().baseDeviceId; }
  static const std::string& DeviceId() { return Instance().deviceId; }
  // The hashed salt, never the configured one.
  static const std::string& Salt() { return Instance().hashsalt; }
  static const std::vector<std::uint8_t>& CryptoKey() { return Instance().cryptoKey; }
  // Whether `code` is the debug access code, compared in time that depends only on lengths.
  static bool IsDebugAccessCode(std::string_view code);
  // The last piece of the app identifier ("oro"), or the product name without blanks.
  static std::string GameName();
  static std::string GameName(std::string_view identifier, std::string_view productName);

  static std::string ComputeMD5(std::string_view text, std::string_view salt);
  static std::vector<std::uint8_t> Encrypt(const std::vector<std::uint8_t>& data);
  static std::vector<std::uint8_t> Decrypt(const std::vector<std::uint8_t>& data);

  // Forgets the loaded settings; the next use loads them again (tests).
  static void Unload() { state().instance.reset(); }

 private:
  void Initialise();

  struct State : engine::AppModule {
    std::unique_ptr<Core> instance;
  };
  static State& state();
};

}  // namespace Brevon
