// DesktopIntents in a page: an address opens in a new tab of the browser, never in this one,
// and only an http or https one (a page's window.open would run a javascript: address).
#include "engine/platform/DesktopIntents.h"

#include <emscripten/emscripten.h>

#include "engine/core/Log.h"

namespace {

EM_JS(int, OroOpenTab, (const char* url),
      { return window.open(UTF8ToString(url), '_blank', 'noopener,noreferrer') ? 1 : 0; });

}  // namespace

namespace engine {

bool DesktopIntents::View(const std::string& packageName, const std::string& uri) {
  if (packageName.find('.') != std::string::npos) {
    Log::Info("[Intent] No app " + packageName + " in the browser to view " + uri);
    return false;
  }
  return OpenURL(uri);
}

bool DesktopIntents::OpenURL(const std::string& url) {
  Log::Info("[Intent] Open " + url);
  if (!useOpener_) return false;
  if (!url.starts_with("https://") && !url.starts_with("http://")) {
    Log::Warning("[Intent] Only http and https addresses open in the browser: " + url);
    return false;
  }
  return OroOpenTab(url.c_str()) != 0;
}

bool DesktopIntents::Send(const std::string& title, const std::string& text) {
  Log::Info("[Intent] Share " + (title.empty() ? std::string() : "\"" + title + "\" ") +
            std::to_string(text.size()) + " characters of text");
  return true;
}

std::optional<std::filesystem::path> DesktopIntents::Opener() {
  return std::nullopt;
}

}  // namespace engine
