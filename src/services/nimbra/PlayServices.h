#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/AppModule.h"
#include "engine/core/Subscription.h"
#include "profile/Profile.h"

namespace OrvelNimbra {

// The profile's cloud save on the SDK's games service: sign-in, and one saved game holding
// the profile's JSON text.
class PlayServices : public Infrastructure::Profile::ISerializer {
 public:
  static constexpr const char* logName = "[Profile] [Nimbra] ";

  // Start-up hook: installs an instance as the profile's serializer, once per launch (another
  // would forget the sign-in).
  static void Install();

  // The saved game's name: the game name followed by ".profile.data".
  static std::string Filename();

  bool signedIn() const { return signedIn_; }

  void SignIn(std::function<void(bool)> callback) override;
  // Not signed in, it answers at once with no text.
  void Load(std::function<void(std::optional<std::string>)> onCompleted) override;
  // Not signed in, it sends nothing and answers nothing.
  void Save(const std::string& json, std::function<void(bool)> callback) override;

 private:
  static void LogLine(const std::string& text);

  struct State : engine::AppModule {
    bool installed = false;
  };
  static State& state();

  bool signedIn_ = false;
  // Each request replaces the handler of its answer; they go with this serializer.
  engine::Subscription signInAnswer_;
  engine::Subscription loadAnswer_;
  engine::Subscription saveAnswer_;
};

}  // namespace OrvelNimbra
