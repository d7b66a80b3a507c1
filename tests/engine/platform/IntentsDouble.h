#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/IIntents.h"
#include "engine/platform/Platform.h"

// Records views, opened addresses and sent texts; views of an app fail unless the app is installed.
class IntentsDouble : public engine::IIntents {
 public:
  std::vector<std::string> views;
  std::vector<std::string> urls;
  std::vector<std::string> sent;
  bool storeInstalled = true;

  bool View(const std::string& packageName, const std::string& uri) override {
    views.push_back(packageName + " " + uri);
    return storeInstalled;
  }
  bool OpenURL(const std::string& url) override {
    urls.push_back(url);
    return true;
  }
  bool Send(const std::string& title, const std::string& text) override {
    sent.push_back(title + ": " + text);
    return true;
  }
};

// A fixture's intents: an IntentsDouble installed for the fixture's life.
class IntentsInstalled {
 protected:
  IntentsInstalled() { engine::Platform::SetIntents(intents); }
  ~IntentsInstalled() { engine::Platform::SetIntents(nullptr); }
  IntentsInstalled(const IntentsInstalled&) = delete;
  IntentsInstalled& operator=(const IntentsInstalled&) = delete;

  std::shared_ptr<IntentsDouble> intents = std::make_shared<IntentsDouble>();
};
