/*
 * Passes the profile's sign-in, loads and saves to the SDK's games service through the calls and
 * events of OrvelNimbra. Each request puts its callback in a shared slot and subscribes a handler
 * before it calls the SDK; the answer empties the slot and runs the callback. The last sign-in
 * result decides whether loads and saves reach the SDK, so signing in has to come first.
 */
#include "services/nimbra/PlayServices.h"

#include <memory>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Startup.h"
#include "framework/Core.h"
#include "services/nimbra/OrvelNimbra.h"

STARTUP_HOOK(AfterSceneLoad, OrvelNimbra::PlayServices::Install);

namespace OrvelNimbra {

namespace {

const char* TrueFalse(bool value) {
  return value ? "True" : "False";
}

// Calls the callback held in `slot` once; a second answer for it is logged and ignored.
template <class Callback, class... Args>
void AnswerOnce(const std::shared_ptr<Callback>& slot, const char* what, Args&&... args) {
  // Emptying the slot before the call means that an answer arriving while the callback runs
  // already finds it used.
  auto callback = std::exchange(*slot, nullptr);
  if (!callback) {
    engine::Log::Warning(std::string(PlayServices::logName) + "A second " + what +
                         " answer; ignored");
    return;
  }
  callback(std::forward<Args>(args)...);
}

}  // namespace

PlayServices::State& PlayServices::state() {
  return engine::App::Get().Module<State>();
}

void PlayServices::Install() {
  if (std::exchange(state().installed, true)) return;
  Infrastructure::Profile::SetSerializer(std::make_shared<PlayServices>());
}

std::string PlayServices::Filename() {
  return Brevon::Core::GameName() + ".profile.data";
}

void PlayServices::LogLine(const std::string& text) {
  engine::Log::Info(logName + text);
}

void PlayServices::SignIn(std::function<void(bool)> callback) {
  LogLine("Signing in play services!");
  auto slot = std::make_shared<std::function<void(bool)>>(std::move(callback));
  // Subscribes before asking, so that an answer raised during the request itself is heard. The
  // handler writes to this object, so its subscription is a member and ends with it.
  signInAnswer_ =
      OrvelNimbra::Events::OnPlayServiceSigninResult().Subscribe([this, slot](bool result) {
        // Stored before the callback runs, so that a callback which loads or saves straight away
        // sees the new state.
        signedIn_ = result;
        LogLine(std::string("Signing in play services result = ") + TrueFalse(result));
        AnswerOnce(slot, "sign-in", signedIn_);
      });
  OrvelNimbra::PlayServices::SignIn();
}

void PlayServices::Load(std::function<void(std::optional<std::string>)> onCompleted) {
  LogLine("Loading from play services...");
  auto slot =
      std::make_shared<std::function<void(std::optional<std::string>)>>(std::move(onCompleted));
  loadAnswer_ =
      OrvelNimbra::Events::OnPlayServiceLoadData().Subscribe([slot](const std::string& json) {
        LogLine("Data loaded from play services. json: " + OrvelNimbra::Abridged(json));
        auto callback = std::exchange(*slot, nullptr);
        if (!callback) {
          engine::Log::Warning(std::string(logName) + "A second load answer; ignored");
          return;
        }
        // A callback that throws on the text is called a second time with no text, which is why
        // this handler keeps its own copy instead of using AnswerOnce.
        try {
          callback(json);
        } catch (...) {
          engine::Log::Exception(std::current_exception());
          callback(std::nullopt);
        }
      });
  // This answer comes before Load returns and uses up the slot, so load data arriving later is
  // logged and ignored.
  if (!signedIn_) {
    LogLine("Not signed in: no saved game to load");
    return AnswerOnce(slot, "load", std::nullopt);
  }
  OrvelNimbra::PlayServices::Load(Filename());
}

void PlayServices::Save(const std::string& json, std::function<void(bool)> callback) {
  LogLine(std::string("Save data to play services. signedIn = ") + TrueFalse(signedIn_));
  auto slot = std::make_shared<std::function<void(bool)>>(std::move(callback));
  saveAnswer_ = OrvelNimbra::Events::OnPlayServiceSaveResult().Subscribe([slot](bool result) {
    LogLine(std::string("Save data to play services result = ") + TrueFalse(result));
    AnswerOnce(slot, "save", result);
  });
  if (signedIn_) OrvelNimbra::PlayServices::Save(Filename(), json, "Automated saved data");
}

}  // namespace OrvelNimbra
