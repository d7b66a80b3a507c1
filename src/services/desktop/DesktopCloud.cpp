/*
 * Imitates sign-in and saved games with files in a local folder. Each request does its work at
 * once, then hands the result to Answer, which sends it to the game later through the SDK host, so
 * callers get a message and not a return value.
 */
#include "services/desktop/DesktopCloud.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/JavaBridge.h"
#include "services/desktop/DesktopSdkHost.h"
#include "services/nimbra/OrvelNimbra.h"

namespace OrvelNimbra::Desktop {

std::filesystem::path DesktopCloud::folder() const {
  if (!settings_.cloudDir.empty()) return settings_.cloudDir;
  return engine::Application::persistentDataPath() / "cloud";
}

void DesktopCloud::Answer(const char* message, std::string argument) {
  // The argument moves into the closure because the caller's string is gone by then; message stays
  // a bare pointer and must be a literal.
  DesktopSdkHost::Get().After(kAnswerSeconds, [message, argument = std::move(argument)] {
    engine::JavaBridge::SendMessage(OrvelNimbra::kObjectName, message, argument);
  });
}

void DesktopCloud::SignIn() const {
  Answer("OnSignInResult", settings_.signIn ? "true" : "false");
}

void DesktopCloud::Load(const std::string& filename) const {
  // A file that cannot be read is answered with an empty text.
  Answer("OnLoadResult", engine::AtomicFile::Read(folder() / filename).value_or(""));
}

void DesktopCloud::Save(const std::string& filename, const std::string& data) const {
  const bool saved = engine::AtomicFile::Write(folder() / filename, data);
  if (!saved) engine::Log::Error("[Nimbra] Cannot save " + (folder() / filename).string());
  Answer("OnSaveResult", saved ? "true" : "false");
}

}  // namespace OrvelNimbra::Desktop
