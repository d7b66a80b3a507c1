/*
 * Opens the app's store page, either by a view intent aimed at the store app or as a web address
 * handed to the system. The app's identifier is appended to a fixed prefix in both cases.
 */
#include "framework/SocialAndSharing.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"

namespace Brevon {

SocialAndSharing::IntentClass& SocialAndSharing::IntentClass::SetView(const std::string& packName,
                                                                      const std::string& uri) {
  packName_ = packName;
  uri_ = uri;
  return *this;
}

SocialAndSharing::IntentClass& SocialAndSharing::IntentClass::Start() {
  // Keeps the outcome for started(), which RateUs reads at the end of the chain.
  started_ = engine::Platform::intents()->View(packName_, uri_);
  return *this;
}

void SocialAndSharing::OpenPage() {
  OpenURL(std::string(kStoreWebDetails) + engine::Application::identifier);
}

void SocialAndSharing::RateUs() {
  IntentClass intent;
  // Tries the store app first; the web page opens only when that intent did not start.
  if (intent.SetView(kStorePackage, kStoreAppDetails + std::string(engine::Application::identifier))
          .Start()
          .started()) {
    return;
  }
  engine::Log::Info("[SocialAndSharing] No store app; opening the store's web page");
  OpenPage();
}

void SocialAndSharing::OpenURL(const std::string& url) {
  engine::Platform::intents()->OpenURL(url);
}

}  // namespace Brevon
