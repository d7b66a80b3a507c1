/*
 * Passes the loader's downloads to the Http client and remembers them weakly, so a request can be
 * cancelled by its URL while something else keeps it alive.
 */
#include "flow/HttpTextDownloader.h"

#include <cmath>
#include <memory>
#include <utility>

#include "engine/core/Startup.h"
#include "flow/Loader.h"

STARTUP_HOOK(AfterSceneLoad, Brevon::HttpTextDownloader::Install);

namespace Brevon {

void HttpTextDownloader::DownloadText(const std::string& url, Completion onCompleted, float timeout,
                                      int efforts) {
  // Requests that no longer exist are dropped here, so their entries do not pile up.
  std::erase_if(requests_, [](const auto& request) { return request.expired(); });
  requests_.push_back(Http::DownloadText(url, std::move(onCompleted),
                                         static_cast<int>(std::ceil(timeout)), efforts));
}

void HttpTextDownloader::Cancel(const std::string& url) {
  for (const auto& entry : requests_) {
    // The loop does not stop at the first match, since several live requests may share a URL.
    if (const auto request = entry.lock(); request && request->url == url) Http::Cancel(request);
  }
}

void HttpTextDownloader::Install() {
  Infrastructure::Loader::SetDownloader(std::make_shared<HttpTextDownloader>());
}

}  // namespace Brevon
