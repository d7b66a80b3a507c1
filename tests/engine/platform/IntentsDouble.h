#pragma once

#include <string>
#include <vector>

#include "engine/platform/IIntents.h"

// Records views and opened addresses; views of an app fail unless the app is installed.
class IntentsDouble : public engine::IIntents {
 public:
  std::vector<std::string> views;
  std::vector<std::string> urls;
  bool storeInstalled = true;

  bool View(const std::string& packageName, const std::string& uri) override {
    views.push_back(packageName + " " + uri);
    return storeInstalled;
  }
  bool OpenURL(const std::string& url) override {
    urls.push_back(url);
    return true;
  }
};
