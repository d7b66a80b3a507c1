#pragma once

#include <string>

namespace Brevon {

// Sends the player to the app's own page in the store: in the browser, or in the store app
// for rating.
class SocialAndSharing {
 public:
  // A view intent, started from the current activity through the platform's intents.
  class IntentClass {
   public:
    // Views `uri`, in the app `packName` when it holds a ".".
    IntentClass& SetView(const std::string& packName, const std::string& uri);
    IntentClass& Start();
    // Whether the last Start found an app to handle the intent.
    bool started() const { return started_; }

   private:
    std::string packName_;
    std::string uri_;
    bool started_ = false;
  };

  static constexpr const char* kStorePackage = "com.android.vending";
  static constexpr const char* kStoreAppDetails = "market://details?id=";
  static constexpr const char* kStoreWebDetails = "https://play.google.com/store/apps/details?id=";

  // The store's web page of this app, through the system's URL handler.
  static void OpenPage();
  // The app's page in the store app; its web page when no store app takes the intent.
  static void RateUs();
  // Any address through the system's URL handler (a social page).
  static void OpenURL(const std::string& url);
};

}  // namespace Brevon
